/*
 * Checks the table of global properties: its valid IDs, typed values, observers, dynamic entries
 * and loading from a file. The first tests work on the table in memory, where a change notifies
 * the observers of that one ID. The file tests write XML or binary files into a temporary folder
 * and read them through whichever stream reader was created last, so a reader has to exist before
 * each load. Errors are mostly reported as trace lines, which the fixture captures, and reading an
 * invalid ID also throws.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIObserver.h"
#include "CGUIProperties.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_PlatformFile.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Counts the data-less notifications and the subjects that left it.
class CountingObserver : public CGUIObserver
{
public:
    void OnNotification() override { ++notifications; }
    using CGUIObserver::OnNotification;
    // Forwarding to the base class is necessary: it drops the subject from the observer's own
    // list, which would otherwise keep a pointer to a subject that is gone.
    void RemoveSubject(CGUISubject* pSubject) override
    {
        ++forgotten;
        CGUIObserver::RemoveSubject(pSubject);
    }

    int notifications = 0;
    int forgotten = 0;
};

class CGUIPropertiesTest : public ::testing::Test
{
protected:
    CGUIPropertiesTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    // Detaches the log before the members are destroyed, since the trace belongs to the registry
    // and lives on.
    ~CGUIPropertiesTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    // Builds the complete trace line, so the tests can compare for equality and also catch a wrong
    // operation name.
    static std::string InvalidID(const char* operation, int id)
    {
        return std::string("ERROR: CGUIProperties::") + operation + ": Invalid property ID " + std::to_string(id) +
               ".\n";
    }

    LogCapture m_Log;
    CGUIProperties m_Properties;
};

TEST_F(CGUIPropertiesTest, TheEditorTableHoldsTheIDsMinus18To58)
{
    // 18 negative IDs, zero and 58 positive ones make 77.
    EXPECT_EQ(m_Properties.GetEntryCount(), 77u);
    struct Case
    {
        int id;
        bool valid;
    };
    // Both edges are tested from either side, and -2000000 lies far outside, where a missing range
    // check would read foreign memory.
    const Case cases[] = {{-19, false}, {-18, true}, {-1, true}, {0, true}, {58, true}, {59, false}, {-2000000, false}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        if (c.valid)
        {
            // A preset entry starts as the integer 0, not as an empty value.
            EXPECT_EQ(m_Properties.GetGlobalProperty(c.id).GetType(), CGUIValue::INT) << c.id;
            EXPECT_EQ(m_Properties.GetGlobalPropertyInt(c.id), 0) << c.id;
            EXPECT_TRUE(m_Log.lines.empty()) << c.id;
        }
        else
        {
            EXPECT_THROW(m_Properties.GetGlobalProperty(c.id), CGUIException) << c.id;
            EXPECT_THROW(m_Properties.GetGlobalPropertyBool(c.id), CGUIException) << c.id;
            // Two failing reads leave two lines. Only the first is compared, as it comes from
            // GetGlobalProperty itself.
            ASSERT_EQ(m_Log.lines.size(), 2u) << c.id;
            EXPECT_EQ(m_Log.lines[0], InvalidID("GetGlobalProperty", c.id)) << c.id;
        }
    }
}

TEST_F(CGUIPropertiesTest, InvalidIDsAreLoggedByEveryOtherOperationWithoutThrowing)
{
    // Stays unregistered throughout, because both observer calls use an invalid ID.
    CountingObserver observer;
    m_Properties.SetGlobalProperty(59, CGUIValue(1));
    m_Properties.SetGlobalProperty(-19, true);
    // The three setter calls use three different overloads: a value, a bool, and a value with a
    // type. Each has to check the ID itself or through another one.
    m_Properties.SetGlobalProperty(59, CGUIValue(1), CGUIValue::FLOAT);
    m_Properties.AddObserver(59, &observer);
    m_Properties.RemoveObserver(-19, &observer);
    m_Properties.RemoveDynamicProperty(59);
    const std::vector<std::string> expected = {
        InvalidID("SetGlobalProperty", 59),   InvalidID("SetGlobalProperty", -19),
        InvalidID("SetGlobalProperty", 59),   InvalidID("AddObserver", 59),
        InvalidID("RemoveObserver", -19),     InvalidID("RemoveDynamicProperty", 59)};
    // Comparing the whole list proves that a failing call logs exactly one line and that the order
    // is kept.
    EXPECT_EQ(m_Log.lines, expected);
    // Writing to 59, the first ID past the end, must not make the table grow.
    EXPECT_EQ(m_Properties.GetEntryCount(), 77u);
}

TEST_F(CGUIPropertiesTest, SettersStoreTheValueAndNotifyTheObserversOnce)
{
    CountingObserver observer;
    m_Properties.AddObserver(3, &observer);

    m_Properties.SetGlobalProperty(3, CGUIValue(0xFF00FF00u));
    EXPECT_EQ(observer.notifications, 1);
    EXPECT_EQ(m_Properties.GetGlobalProperty(3).GetType(), CGUIValue::UINT);
    // The value does not fit into a signed int, so it is cast back to unsigned for the comparison.
    EXPECT_EQ(static_cast<unsigned>(m_Properties.GetGlobalPropertyInt(3)), 0xFF00FF00u);

    m_Properties.SetGlobalProperty(3, true);
    EXPECT_EQ(observer.notifications, 2);
    EXPECT_TRUE(m_Properties.GetGlobalPropertyBool(3));

    // The editor sets its standard properties with a kind of their own.
    m_Properties.SetGlobalProperty(3, CGUIValue(7), CGUIValue::FLOAT);
    EXPECT_EQ(observer.notifications, 3);
    // The third argument wins over the type of the value: the integer 7 is stored as the float
    // 7.0.
    EXPECT_EQ(m_Properties.GetGlobalProperty(3).GetType(), CGUIValue::FLOAT);
    EXPECT_FLOAT_EQ(m_Properties.GetGlobalPropertyFloat(3), 7.0f);

    // Other properties have subjects of their own.
    m_Properties.SetGlobalProperty(4, CGUIValue(1));
    // Property 4 was changed, but the observer is registered with 3, so its count stays.
    EXPECT_EQ(observer.notifications, 3);

    m_Properties.RemoveObserver(3, &observer);
    m_Properties.SetGlobalProperty(3, CGUIValue(2));
    EXPECT_EQ(observer.notifications, 3);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUIPropertiesTest, DynamicPropertiesFollowThePresetOnesInBlocksOfTen)
{
    // Preset IDs end at 58, so the first dynamic property gets 59.
    EXPECT_EQ(m_Properties.AddDynamicProperty(CGUIValue(100)), 59);
    // The table grew by ten entries although one was needed: 77 + 10 = 87.
    EXPECT_EQ(m_Properties.GetEntryCount(), 87u);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(59), 100);
    // IDs 60 to 68 use up the nine entries left in the block, so the count must not change.
    for (int expected = 60; expected <= 68; ++expected)
    {
        EXPECT_EQ(m_Properties.AddDynamicProperty(CGUIValue(expected)), expected);
        EXPECT_EQ(m_Properties.GetEntryCount(), 87u) << expected;
    }
    // The values survive the growth of the table.
    EXPECT_EQ(m_Properties.AddDynamicProperty(CGUIValue(69)), 69);
    // ID 69 is the eleventh dynamic property and forces the next block: 87 + 10 = 97.
    EXPECT_EQ(m_Properties.GetEntryCount(), 97u);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(59), 100);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(68), 68);

    CountingObserver observer;
    m_Properties.AddObserver(60, &observer);
    m_Properties.RemoveDynamicProperty(60);
    // Removing the property ends its subject, which signs off from the observer.
    EXPECT_EQ(observer.forgotten, 1);
    // A freed entry can still be read and holds an unsigned 0, unlike a new preset entry, which is
    // an INT.
    EXPECT_EQ(m_Properties.GetGlobalProperty(60).GetType(), CGUIValue::UINT);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(60), 0);
    // The gap at 60 is filled before the unused entries from 70 on, and no growth is needed.
    EXPECT_EQ(m_Properties.AddDynamicProperty(CGUIValue(5)), 60);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(60), 5);
    EXPECT_EQ(m_Properties.GetEntryCount(), 97u);
}

TEST_F(CGUIPropertiesTest, ARemovedPresetEntryTakesValuesSilentlyAndIsNeverHandedOut)
{
    CountingObserver observer;
    m_Properties.AddObserver(5, &observer);
    // The call also accepts a preset ID. The entry stays in the table but loses its subject.
    m_Properties.RemoveDynamicProperty(5);
    EXPECT_EQ(observer.forgotten, 1);

    m_Properties.SetGlobalProperty(5, CGUIValue(42));
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(5), 42);
    // The value was stored, but with the subject gone there is nobody to tell.
    EXPECT_EQ(observer.notifications, 0);
    // A free entry ignores observers.
    m_Properties.AddObserver(5, &observer);
    m_Properties.SetGlobalProperty(5, CGUIValue(43));
    EXPECT_EQ(observer.notifications, 0);

    // Entry 5 is free, yet the new property gets 59: removed preset IDs are not reused for dynamic
    // properties.
    EXPECT_EQ(m_Properties.AddDynamicProperty(CGUIValue(1)), 59);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUIPropertiesTest, TheRegistryCreatesOneTableAndDeleteAllRemovesIt)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIProperties* pProperties = pRegistry->GetProperties();
    ASSERT_NE(pProperties, nullptr);
    EXPECT_TRUE(pRegistry->HasProperties());
    // A second call must return the same table and not create another.
    EXPECT_EQ(pRegistry->GetProperties(), pProperties);
    pRegistry->DeleteAll();
    // Asked through HasProperties, because GetProperties would create a new table.
    EXPECT_FALSE(pRegistry->HasProperties());
}

// The properties file, read through the resource-file handler from a folder
// of the test's own with the current stream reader.
class PropertiesFileTest : public CGUIPropertiesTest
{
protected:
    // One property block as the XML reader expects it. The tests use type 0 for an integer, 2 for
    // a text and 3 for a hexadecimal value. The value is inserted as it is, so special characters
    // must already be escaped by the caller.
    static std::string Property(int type, const std::string& value, const std::string& comment = "")
    {
        return "<GlobalProp>\n<ClassVersion>2</ClassVersion>\n<PropertyType>" + std::to_string(type) +
               "</PropertyType>\n<PropertyValue>" + value + "</PropertyValue>\n<Comment>" + comment +
               "</Comment>\n</GlobalProp>\n";
    }
    // Version, first ID and count are free arguments and not derived from the blocks, so a test
    // can also write a header that the table must refuse.
    static std::string File(int version, int first, int count, const std::string& properties)
    {
        return "<Properties>\n<FileVersion>" + std::to_string(version) + "</FileVersion>\n<IDofFirstProp>" +
               std::to_string(first) + "</IDofFirstProp>\n<PropertyCount>" + std::to_string(count) +
               "</PropertyCount>\n" + properties + "</Properties>\n";
    }

    // Makes its folder the resource path, so the tests can load by bare file name.
    TempResourceFolder m_Folder;
};

TEST_F(PropertiesFileTest, AVersion2FileSetsThePropertiesFromItsFirstID)
{
    // Creating the reader makes it the current one, which the properties then use without being
    // given it.
    CGUIStreamReaderXML reader;
    // With -2 as the first ID the three blocks go to -2, -1 and 0, across the border between
    // negative and positive IDs.
    m_Folder.Write("Global.xml", File(2, -2, 3,
                                      Property(0, "17", "a count") + Property(2, "Hello &amp; bye") +
                                          Property(3, "0xFF00FF00", "a colour")));
    CountingObserver observer;
    m_Properties.AddObserver(0, &observer);

    m_Properties.ReadGlobalPropertiesFromFile(Qo_String("Global.xml"));

    // The message after << is evaluated only if the check fails, so lines[0] exists whenever it is
    // read.
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines[0];
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(-2), 17);
    // The reader has turned the entity back into a plain ampersand.
    EXPECT_EQ(m_Properties.GetGlobalProperty(-1).ToString(), Qo_String("Hello & bye"));
    EXPECT_EQ(m_Properties.GetGlobalProperty(0).GetType(), CGUIValue::HEX);
    EXPECT_EQ(static_cast<unsigned>(m_Properties.GetGlobalPropertyInt(0)), 0xFF00FF00u);
    // Loading goes through the notifying path: the observer of ID 0 is told once, and the other
    // two entries do not reach it.
    EXPECT_EQ(observer.notifications, 1);
    EXPECT_EQ(m_Properties.GetEntryCount(), 77u);
    EXPECT_EQ(m_Properties.GetFileName(), Qo_String("Global.xml"));
}

TEST_F(PropertiesFileTest, PropertiesWithoutALiveEntryBecomeDynamicPropertiesWithTheNextFreeIDs)
{
    CGUIStreamReaderXML reader;
    struct Case
    {
        const char* name;
        int first;
        bool removeFirst;
    };
    const Case cases[] = {{"beyond the table", 100, false}, {"a removed preset entry", 58, true}};
    for (const Case& c : cases)
    {
        // A table of its own for each case, since the dynamic entries of the first would shift the
        // IDs of the second.
        CGUIProperties properties;
        if (c.removeFirst)
            properties.RemoveDynamicProperty(c.first);
        m_Folder.Write("Global.xml", File(2, c.first, 2, Property(0, "1") + Property(0, "2")));

        properties.ReadGlobalPropertiesFromFile(Qo_String("Global.xml"));

        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        // In the first case the file's IDs 100 and 101 become 59 and 60. In the second, 58 is free
        // and the first value moves to 59. The next block's own ID is 59 as well, but it must not
        // overwrite that value and goes to 60.
        EXPECT_EQ(properties.GetGlobalPropertyInt(59), 1) << c.name;
        EXPECT_EQ(properties.GetGlobalPropertyInt(60), 2) << c.name;
        EXPECT_EQ(properties.GetEntryCount(), 87u) << c.name;
    }
}

TEST_F(PropertiesFileTest, AVersion1FileIsRefusedAndLeavesTheTableUnchanged)
{
    CGUIStreamReaderXML reader;
    // Apart from its version the file is well formed and names a valid ID, so the version alone
    // can be the reason for the refusal.
    m_Folder.Write("Old.xml", File(1, -18, 1, Property(0, "5")));

    m_Properties.ReadGlobalPropertiesFromFile(Qo_String("Old.xml"));

    const std::vector<std::string> expected = {
        "ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Invalid file version, got version 1, expected "
        "version 2.\n",
        "ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n"};
    EXPECT_EQ(m_Log.lines, expected);
    // The file held 5 for this ID; 0 shows that reading stopped at the header.
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(-18), 0);
    EXPECT_TRUE(m_Properties.GetFileName().IsEmpty());
    // The reader has let go of the file.
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &reader);
}

TEST_F(PropertiesFileTest, AMissingFileIsLogged)
{
    CGUIStreamReaderXML reader;
    m_Properties.ReadGlobalPropertiesFromFile(Qo_String("Missing.xml"));
    ASSERT_FALSE(m_Log.lines.empty());
    // Only the last line is compared, because the resource-file handler reports its own failed
    // attempts before it.
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Could not open file Missing.xml.\n");
    EXPECT_TRUE(m_Properties.GetFileName().IsEmpty());
}

TEST_F(PropertiesFileTest, ACutFileKeepsThePropertiesReadBeforeTheCut)
{
    CGUIStreamReaderXML reader;
    const std::string whole = File(2, 1, 2, Property(0, "8") + Property(0, "9"));
    // The cut comes after the second property's type and before its value, so the reader runs out
    // of data in the middle of a block although the header promises two.
    m_Folder.Write("Cut.xml", whole.substr(0, whole.find("<PropertyValue>9")));

    m_Properties.ReadGlobalPropertiesFromFile(Qo_String("Cut.xml"));

    // The first property was stored as soon as its block was complete and is not taken back; the
    // second keeps its initial 0.
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(1), 8);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(2), 0);
    ASSERT_FALSE(m_Log.lines.empty());
    const std::string& last = m_Log.lines.back();
    const std::string start = "ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Caught a streaming exception.";
    // Only the start is fixed, since the text of the exception follows it.
    EXPECT_EQ(last.substr(0, start.size()), start) << last;
    // The exception names the file that was opened.
    EXPECT_NE(last.find("Cut.xml"), std::string::npos) << last;
    // The file name is recorded only after a complete read, so a partly read file leaves it empty.
    EXPECT_TRUE(m_Properties.GetFileName().IsEmpty());
}

TEST_F(PropertiesFileTest, TheBinaryFormCarriesTheSameValuesWithoutTags)
{
    {
        // The inner block ends the writer and closes the file before the reader opens it.
        Qo_PlatformFile file(m_Folder.PathOf("Global.bin").c_str(), Qo_File::MODE_WRITE);
        ASSERT_TRUE(file.IsOpen());
        CGUIStreamWriterBinary writer;
        writer.SetStreamingFile(&file);
        writer.WriteCommentTag("Properties");
        writer.WriteStreamingFileHeader(2);
        // The binary form has no names to search for, so the order of these calls is the format:
        // header, first ID, count, then the properties.
        writer.WriteInt(-18, "IDofFirstProp");
        writer.WriteInt(2, "PropertyCount");
        for (int i = 0; i < 2; ++i)
        {
            writer.WriteCommentTag("GlobalProp");
            // Writes through the current writer, which is why none is passed.
            CGUIValue(30 + i).WriteToStream(false);
            // The comment has to be there although no check looks at it: without it the reader
            // would take the start of the next property for the comment.
            writer.WriteString(Qo_String("comment"), "Comment");
            writer.WriteCommentTag("/GlobalProp");
        }
        writer.WriteCommentTag("/Properties");
    }
    // Created after the writer is gone and makes the load below read the binary form. The table
    // itself is called exactly as for XML.
    CGUIStreamReaderBinary reader;

    m_Properties.ReadGlobalPropertiesFromFile(Qo_String("Global.bin"));

    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines[0];
    // Two properties starting at -18 take the IDs -18 and -17 with the values 30 + 0 and 30 + 1.
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(-18), 30);
    EXPECT_EQ(m_Properties.GetGlobalPropertyInt(-17), 31);
}

} // namespace
