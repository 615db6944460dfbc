/*
 * Checks how the property manager keeps its table of names and IDs, the records of its property
 * sets and the framework's global property entries in step. Adding a property takes a free
 * framework entry from 59 on and puts a record into the existing sets. Changing one touches the
 * active set and its entry, and selecting a set pushes that set's values into the entries. The
 * fixture reads the records through ValueIn and the entries through Framework, so a test can tell
 * which of the two moved. Files are built as XML text and read from memory.
 */
#include "PropertyIDManager.h"

#include "CGUIModelItem.h"
#include "CGUIProperties.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITableModel.h"
#include "ControlTestSupport.h"
#include "IDManagerTestSupport.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace property_id_manager_test
{

using Heard = RecordingIDObserver::Heard_t;
// Given without the angle brackets. Writing and reading are handed the same text.
const Qo_String PROPERTY_HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

// A property file of the sets and of integer properties that hold, per set,
// the set's position times 10 plus the property's; a record class version
// other than 2 goes into the last property's first record.
std::string PropertyFile(const std::vector<std::string>& sets, const std::vector<std::string>& names,
                         int lastRecordClassVersion = 2)
{
    // The manager's own class version comes first and the sets after it, ahead of the IDs; the
    // writing test below finds the same order in the written lines.
    std::vector<std::string> lead = {"<PropertyClassVersion>1</PropertyClassVersion>"};
    const std::vector<std::string> setLines = SetLines(sets);
    lead.insert(lead.end(), setLines.begin(), setLines.end());
    std::vector<IDFileEntry> entries;
    for (size_t i = 0; i < names.size(); ++i)
    {
        IDFileEntry entry{names[i], {}};
        // The content of an ID is one record per set, in the order of the sets.
        for (size_t s = 0; s < sets.size(); ++s)
        {
            // The odd version goes into the first set's record of the last property, so the
            // properties before it can still be read whole. With PROP_A and PROP_B and version 3,
            // PROP_A is intact and PROP_B fails at its first record.
            const bool bLast = i + 1 == names.size() && s == 0;
            entry.content.push_back("<ClassVersion>" + std::to_string(bLast ? lastRecordClassVersion : 2) +
                                    "</ClassVersion>");
            // Type code 0 is INT, as the test of the type names shows.
            entry.content.push_back("<PropertyType>0</PropertyType>");
            // For example, PROP_B (i = 1) in the second set (s = 1) holds 10 * 1 + 1 = 11, so a
            // value tells both its set and its property.
            entry.content.push_back("<PropertyValue>" + std::to_string(10 * s + i) + "</PropertyValue>");
        }
        entries.push_back(entry);
    }
    return IDFile("Properties", 23, lead, entries);
}

// One row of the property table: per column the text and its flags (e
// editable, s selectable).
std::string PropertyRowText(const CGUITableModel& model, Qo_UInt32 row)
{
    // A row reads like "PROP_A(es) | 5(e) | INT(e)": the name can be edited and selected, the
    // value and the type can be edited.
    std::string text;
    for (Qo_UInt32 column = 0; column < model.GetColumnCount(); ++column)
    {
        const CGUIModelItem* pItem = model.GetItemAt(model.GetIndex(row, column));
        text += (column == 0 ? "" : " | ") + ToUtf8(pItem->GetValue().ToString()) + "(" +
                (pItem->IsEditable() ? "e" : "") + (pItem->IsSelectable() ? "s" : "") + ")";
    }
    return text;
}

// Fresh framework services in every test: the property table holds no
// dynamic properties, so the first one is 59.
class PropertyIDManagerTest : public ControlTest
{
protected:
    std::string ValueIn(const char* set, const char* name)
    {
        auto& records = m_Properties.GetPropertyMap(Qo_String(set));
        const auto found = records.find(Qo_String(name));
        return found != records.end() ? ToUtf8(found->second.GetValue().ToString()) : "<none>";
    }
    static CGUIValue& Framework(int id) { return Properties()->GetGlobalProperty(id); }
    void Write(qev::PropertyIDManager& properties, qev::MemFile& file)
    {
        // The writer is not passed on to WriteIDs. It does its part by being alive during the
        // call, so it has to be declared before it.
        CGUIStreamWriterXML writer;
        properties.WriteIDs(&file, Qo_String("Properties"), PROPERTY_HEADER_COMMENT);
    }
    void Read(qev::PropertyIDManager& properties, const std::string& bytes)
    {
        qev::MemFile file(Qo_String("Properties.xml"));
        file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        // As with the writer, the reader works through its lifetime: it must exist before ReadIDs
        // is called and until it returns.
        CGUIStreamReaderXML reader;
        properties.ReadIDs(&file, Qo_String("Properties"), PROPERTY_HEADER_COMMENT);
    }

    // Must stay declared before m_Observer, which is constructed with it; members are initialised
    // in the order of their declaration.
    std::vector<Heard> m_Journal;
    RecordingIDObserver m_Observer{"o", m_Journal};
    qev::PropertyIDManager m_Properties;
};

TEST_F(PropertyIDManagerTest, CreateValueParsesTheTextAsTheNamedType)
{
    struct Case
    {
        const char* text;
        const char* type;
        // The type that results, which can differ from the one named: USHORT gives a WCHAR, and
        // POINTER as well as the lower-case "int" give a STRING, so names are matched with their
        // case.
        CGUIValue::ValueType_t expectedType;
        // Numbers are read from the leading part of the text, with 0 when there is none. Narrow
        // types wrap: -1 as UBYTE is 255, and 70000 as SHORT is 4464. BOOL is 1 for "true" but 0
        // for "TRUE". For strings this is what ToInt reads from the text, 12 for "12" and 0 for
        // "hello".
        int expectedInt;
        const char* expectedText; // checked when not null
    };
    const Case cases[] = {
        {"12", "USHORT", CGUIValue::WCHAR, 12, nullptr},
        {"12ab", "INT", CGUIValue::INT, 12, nullptr},
        {"abc", "INT", CGUIValue::INT, 0, nullptr},
        {"", "UINT", CGUIValue::UINT, 0, nullptr},
        {"-3", "BYTE", CGUIValue::BYTE, -3, nullptr},
        {"-1", "UBYTE", CGUIValue::UBYTE, 255, nullptr},
        {"70000", "SHORT", CGUIValue::SHORT, 70000 - 65536, nullptr},
        {"true", "BOOL", CGUIValue::BOOL, 1, nullptr},
        {"TRUE", "BOOL", CGUIValue::BOOL, 0, nullptr},
        {"2.5x", "FLOAT", CGUIValue::FLOAT, 2, nullptr},
        {"0x1F", "HEX", CGUIValue::HEX, 31, nullptr},
        {"hello", "POINTER", CGUIValue::STRING, 0, "hello"},
        {"12", "STRING", CGUIValue::STRING, 12, "12"},
        {"12", "int", CGUIValue::STRING, 12, "12"},
    };
    for (const Case& c : cases)
    {
        const CGUIValue value = qev::PropertyIDManager::CreateValue(Qo_String(c.text), Qo_String(c.type));
        EXPECT_EQ(value.GetType(), c.expectedType) << c.text << " as " << c.type;
        // A wide character's number is the character itself.
        const int number = value.GetType() == CGUIValue::WCHAR ? static_cast<int>(value.ToWChar()) : value.ToInt();
        EXPECT_EQ(number, c.expectedInt) << c.text << " as " << c.type;
        if (c.expectedText != nullptr)
        {
            EXPECT_EQ(ToUtf8(value.ToString()), c.expectedText) << c.text << " as " << c.type;
        }
    }
    // ToInt cut the value to 2 in the table, so the fraction needs a check of its own.
    EXPECT_FLOAT_EQ(qev::PropertyIDManager::CreateValue(Qo_String("2.5x"), Qo_String("FLOAT")).ToFloat(), 2.5f);
}

TEST_F(PropertyIDManagerTest, TypeNamesFollowTheValueTypeCodes)
{
    // The position in this list is the type code, so the order is part of what is checked.
    const char* const names[] = {"INT",  "FLOAT", "STRING", "HEX",  "BOOL", "BYTE",  "UBYTE",  "CHAR",
                                 "WCHAR", "SHORT", "USHORT", "UINT", "VALUE", "FIXED", "POINTER"};
    for (int code = 0; code < 15; ++code)
        EXPECT_EQ(ToUtf8(m_Properties.GetTypeName(code)), names[code]) << code;
    EXPECT_EQ(ToUtf8(m_Properties.GetTypeName(15)), "");
    // The same unknown code is asked for again, so an answer that changed through the first lookup
    // would show.
    EXPECT_EQ(ToUtf8(m_Properties.GetTypeName(15)), "");
    EXPECT_EQ(ToUtf8(m_Properties.GetActiveSetName()), "Default");
    EXPECT_EQ(m_Properties.GetNumberOfSets(), 1u);
    EXPECT_EQ(m_Properties.GetNumberOfUserIDs(), 0u);
}

TEST_F(PropertyIDManagerTest, AddedPropertiesTakeDynamicEntriesAndAreInEverySet)
{
    // The second set exists before the properties do, so adding has to reach a set that is not
    // active.
    m_Properties.AddSet(Qo_String("Night"), Qo_String(""));
    m_Properties.AddObserver(&m_Observer);
    // The number returned is both the property's ID and the index of its framework entry, which
    // Framework(59) relies on below.
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(7), Qo_String("PROP_WIDTH")), 59u);
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(Qo_String("x"), CGUIValue::STRING), Qo_String("PROP_TEXT")), 60u);
    EXPECT_EQ(Framework(59).ToInt(), 7);
    EXPECT_EQ(ToUtf8(Framework(60).ToString()), "x");
    for (const char* set : {"Default", "Night"})
    {
        EXPECT_EQ(ValueIn(set, "PROP_WIDTH"), "7") << set;
        EXPECT_EQ(ValueIn(set, "PROP_TEXT"), "x") << set;
    }
    // One notification per added property, not one per set: two calls with two sets give two
    // entries.
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_PROPERTY, qev::CHANGE_ID_ADDED},
                                             {"o", qev::KIND_PROPERTY, qev::CHANGE_ID_ADDED}}));

    // A name in use is refused, and its entry is handed out again.
    EXPECT_THROW(m_Properties.AddProperty(CGUIValue(1), Qo_String("PROP_WIDTH")), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::AddID: ID PROP_WIDTH already exists.\n"}));
    EXPECT_EQ(ValueIn("Default", "PROP_WIDTH"), "7");
    // 59 and 60 are in use, so getting 61 shows that the refused call kept no entry.
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(2), Qo_String("PROP_NEXT")), 61u);
    m_Properties.RemoveObserver(&m_Observer);
}

TEST_F(PropertyIDManagerTest, StandardPropertiesLieBelowTheUserStartTag)
{
    struct Case
    {
        int id;
        bool bAdded;
    };
    // 58 is the border and is refused itself; 57 is the highest number this overload takes.
    // Negative numbers are valid too.
    const Case cases[] = {{-18, true}, {0, true}, {57, true}, {58, false}, {59, false}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // Adding 100 keeps a minus sign out of the names: -18 becomes PROP_82 and 59 becomes
        // PROP_159.
        const Qo_String name(("PROP_" + std::to_string(c.id + 100)).c_str());
        if (c.bAdded)
        {
            m_Properties.AddProperty(name, c.id);
            EXPECT_TRUE(m_Log.lines.empty()) << c.id;
        }
        else
        {
            // The refusal has to come before the name is registered, as HasName checks after the
            // branches.
            EXPECT_THROW(m_Properties.AddProperty(name, c.id), qev::IllegalResourceIDException) << c.id;
            EXPECT_EQ(m_Log.lines, (std::vector<std::string>{
                                       "ERROR: PropertyIDManager::AddProperty(name, ID): This method must not be "
                                       "called for non-standard property IDs. Use AddProperty(value, name) "
                                       "instead.\n"}))
                << c.id;
        }
        EXPECT_EQ(m_Properties.HasName(name), c.bAdded) << c.id;
    }
    // Standard properties have no records.
    EXPECT_TRUE(m_Properties.GetPropertyMap(Qo_String("Default")).empty());
}

TEST_F(PropertyIDManagerTest, SetPropertyChangesTheActiveSetAndTheFrameworkEntry)
{
    m_Properties.AddProperty(CGUIValue(7), Qo_String("PROP_WIDTH"));
    // Night starts as a copy of Default and so holds 7 too. It has to be made before the change
    // below, or the copy would hold 9.
    m_Properties.AddSet(Qo_String("Night"), Qo_String("Default"));
    // Attached after the setup, so the journal holds what SetProperty reports and nothing from
    // adding the property or the set.
    m_Properties.AddObserver(&m_Observer);

    EXPECT_TRUE(m_Properties.SetProperty(Qo_String("PROP_WIDTH"), CGUIValue(9)));
    EXPECT_EQ(ValueIn("Default", "PROP_WIDTH"), "9");
    EXPECT_EQ(ValueIn("Night", "PROP_WIDTH"), "7");
    EXPECT_EQ(Framework(59).ToInt(), 9);
    // Filled by GetProperty, which hands the record out through this argument and reports success
    // as its result.
    qev::PropertyResourceProperties record;
    EXPECT_TRUE(m_Properties.GetProperty(Qo_String("PROP_WIDTH"), record));
    EXPECT_EQ(record.GetValue().ToInt(), 9);
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_PROPERTY, qev::CHANGE_ID_MODIFIED}}));

    // Selecting the other set pushes its values.
    m_Properties.SelectSet(Qo_String("Night"));
    // Night still holds the old 7, so the entry goes back from 9 without a call to SetProperty.
    EXPECT_EQ(Framework(59).ToInt(), 7);

    // A name without an ID changes no set, no entry and tells nobody.
    m_Journal.clear();
    EXPECT_THROW(m_Properties.SetProperty(Qo_String("PROP_NONE"), CGUIValue(1)), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'PROP_NONE' found.\n"}));
    EXPECT_EQ(ValueIn("Night", "PROP_NONE"), "<none>");
    EXPECT_TRUE(m_Journal.empty());
    // The log was compared above, so what GetProperty traces for an unknown name is not part of
    // this check.
    EXPECT_THROW(m_Properties.GetProperty(Qo_String("PROP_NONE"), record), qev::InvalidIDException);
    m_Properties.RemoveObserver(&m_Observer);
}

TEST_F(PropertyIDManagerTest, RemovePropertyTakesOnlyProjectProperties)
{
    struct Case
    {
        const char* name;
        bool result;
        std::vector<std::string> log;
    };
    // RemoveProperty turns the exception of RemoveID into false, which is why a refusal leaves two
    // lines: the cause from RemoveID and the one from RemoveProperty's own catch.
    const Case cases[] = {
        {"DUMMY_PROPERTY", false,
         {"ERROR: IDManager::RemoveID: ID DUMMY_PROPERTY is not an application ID.\n",
          "ERROR: PropertyIDManager::RemoveProperty: Caught an exception. Wrong ID?\n"}},
        {"PROP_NONE", false,
         {"ERROR: IDManager::RemoveID: No ID PROP_NONE found.\n",
          "ERROR: PropertyIDManager::RemoveProperty: Caught an exception. Wrong ID?\n"}},
        {"PROP_A", true, {}},
    };
    m_Properties.AddProperty(Qo_String("DUMMY_PROPERTY"), 0);
    m_Properties.AddProperty(CGUIValue(1), Qo_String("PROP_A"));
    m_Properties.AddProperty(CGUIValue(2), Qo_String("PROP_B"));
    // Copies the records of PROP_A and PROP_B, so the removal must also clear a set that is not
    // active.
    m_Properties.AddSet(Qo_String("Night"), Qo_String("Default"));
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(m_Properties.RemoveProperty(Qo_String(c.name)), c.result) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
    }
    EXPECT_TRUE(m_Properties.HasName(Qo_String("DUMMY_PROPERTY")));
    EXPECT_EQ(ValueIn("Default", "PROP_A"), "<none>");
    EXPECT_EQ(ValueIn("Night", "PROP_A"), "<none>");
    EXPECT_EQ(ValueIn("Night", "PROP_B"), "2");
    // The freed entry is handed out again.
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(3), Qo_String("PROP_C")), 59u);
}

TEST_F(PropertyIDManagerTest, ThePropertyTableListsTheStandardIDsAndThenTheActiveSetByName)
{
    const CGUITableModel& table = *m_Properties.GetPropertyTableModel();
    ASSERT_EQ(table.GetColumnCount(), 3u);
    EXPECT_EQ(ToUtf8(table.GetColumnName(0)), "Property ID");
    EXPECT_EQ(ToUtf8(table.GetColumnName(1)), "Value");
    EXPECT_EQ(ToUtf8(table.GetColumnName(2)), "Type");

    m_Properties.AddProperty(Qo_String("DUMMY_PROPERTY"), 0);
    m_Properties.AddProperty(Qo_String("GUI_PROP_DEFAULT_LINE_WIDTH"), -18);
    // Standard properties have no record in a set, so the value shown in the table is set in the
    // framework's entry.
    Properties()->SetGlobalProperty(-18, CGUIValue(3));
    m_Properties.UpdatePropertyTable();
    // The rows follow the numbers -18 to 0, which makes 19, although just two of these have a name
    // here. Row and number differ by 18: -18 is row 0 and 0 is row 18.
    ASSERT_EQ(table.GetRowCount(), 19u);
    EXPECT_EQ(PropertyRowText(table, 0), "GUI_PROP_DEFAULT_LINE_WIDTH(es) | 3(e) | INT(e)");
    // Only the name cell is compared, as this test does not set the value of entry 0.
    EXPECT_EQ(PropertyRowText(table, 18).substr(0, 19), "DUMMY_PROPERTY(es) ");

    // Project properties follow in name order, with the names of their
    // types: the dialogs' USHORT is a WCHAR.
    m_Properties.AddProperty(qev::PropertyIDManager::CreateValue(Qo_String("12"), Qo_String("USHORT")),
                             Qo_String("PROP_Z"));
    // Added after PROP_Z but listed before it: the row order comes from the name, not from the ID.
    m_Properties.AddProperty(CGUIValue(5), Qo_String("PROP_A"));
    m_Properties.UpdatePropertyTable();
    ASSERT_EQ(table.GetRowCount(), 21u);
    EXPECT_EQ(PropertyRowText(table, 19), "PROP_A(es) | 5(e) | INT(e)");
    EXPECT_EQ(PropertyRowText(table, 20).substr(0, 10), "PROP_Z(es)");
    // The value 12 is held as a wide character here, so the type is checked and the value cell is
    // left out.
    EXPECT_EQ(ToUtf8(table.GetItemAt(table.GetIndex(20, 2))->GetValue().ToString()), "WCHAR");
}

TEST_F(PropertyIDManagerTest, ReadPropertiesHoldAPlaceholderUntilTheActiveSetIsSelected)
{
    // Holds entry 59 when the read begins. PROP_A can get 59 below only if the read drops the old
    // property and frees its entry first.
    m_Properties.AddProperty(CGUIValue(1), Qo_String("PROP_OLD"));
    Read(m_Properties, PropertyFile({"Default", "Night"}, {"PROP_A", "PROP_B", "PROP_C"}));
    EXPECT_FALSE(m_Properties.HasName(Qo_String("PROP_OLD")));
    for (int id = 59; id <= 61; ++id)
    {
        EXPECT_EQ(Framework(id).GetType(), CGUIValue::UINT) << id;
        // The records are complete after the read, but the entries carry this placeholder until
        // SelectSet pushes a set into them, even though Default is already the active one.
        EXPECT_EQ(Framework(id).ToInt(), 0xABCDEF) << id;
    }
    EXPECT_EQ(m_Properties.GetID(Qo_String("PROP_A"), true), 59);
    EXPECT_EQ(m_Properties.GetID(Qo_String("PROP_C"), true), 61);
    EXPECT_EQ(ValueIn("Night", "PROP_B"), "11");
    m_Properties.UpdatePropertyTable();
    // The 19 standard rows are present although this test names no standard property; the three
    // read ones follow them.
    EXPECT_EQ(m_Properties.GetPropertyTableModel()->GetRowCount(), 19u + 3u);

    m_Properties.SelectSet(Qo_String("Night"));
    // In Night PROP_A holds 10 * 1 + 0 = 10 and PROP_C 10 * 1 + 2 = 12; in Default, selected next,
    // PROP_B holds 1.
    EXPECT_EQ(Framework(59).ToInt(), 10);
    EXPECT_EQ(Framework(61).ToInt(), 12);
    m_Properties.SelectSet(Qo_String("Default"));
    EXPECT_EQ(Framework(60).ToInt(), 1);
    EXPECT_TRUE(m_Log.lines.empty());

    // Closing the project frees the entries, so the next project's
    // properties number from 59 again.
    m_Properties.Reset();
    EXPECT_EQ(m_Properties.GetNumberOfUserIDs(), 0u);
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(4), Qo_String("PROP_NEW")), 59u);
}

TEST_F(PropertyIDManagerTest, SetsAndValuesSurviveWritingAndReading)
{
    m_Properties.AddProperty(CGUIValue(7), Qo_String("PROP_WIDTH"));
    // The < has to be escaped in XML, so the text comes back unchanged only when writer and reader
    // agree on that.
    m_Properties.AddProperty(CGUIValue(Qo_String("a<b"), CGUIValue::STRING), Qo_String("PROP_TEXT"));
    m_Properties.AddSet(Qo_String("Night"), Qo_String("Default"));
    m_Properties.SelectSet(Qo_String("Night"));
    // Changes Night alone, and with a fractional number: the same property now differs between the
    // sets in value and can differ in type. That is why the comparison at the end goes set by set.
    m_Properties.SetProperty(Qo_String("PROP_WIDTH"), CGUIValue(2.5));
    qev::MemFile file(Qo_String("Properties.xml"));
    Write(m_Properties, file);
    const std::vector<std::string> lines = FileLines(file);
    // Stops the test before the fixed indexes below could reach past the end of a short file.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "<PropertyClassVersion>1</PropertyClassVersion>");
    EXPECT_EQ(lines[4], "<NumberOfSets>2</NumberOfSets>");

    // m_Properties is still alive and keeps its framework entries, so the second manager cannot be
    // expected to get the same IDs. Sets, types and values are compared instead.
    qev::PropertyIDManager read;
    const char* pData = static_cast<const char*>(file.GetDataPtr());
    Read(read, std::string(pData, pData + file.GetFileSize()));
    EXPECT_EQ(read.GetSetNames(), m_Properties.GetSetNames());
    for (const char* set : {"Default", "Night"})
    {
        for (const char* name : {"PROP_WIDTH", "PROP_TEXT"})
        {
            const auto& records = read.GetPropertyMap(Qo_String(set));
            const auto found = records.find(Qo_String(name));
            // Ends the test on a missing record, because the iterator is dereferenced right after.
            ASSERT_NE(found, records.end()) << set << " " << name;
            EXPECT_EQ(found->second.GetValue().GetType(),
                      m_Properties.GetPropertyMap(Qo_String(set)).at(Qo_String(name)).GetValue().GetType())
                << set << " " << name;
            EXPECT_EQ(ToUtf8(found->second.GetValue().ToString()), ValueIn(set, name)) << set << " " << name;
        }
    }
}

TEST_F(PropertyIDManagerTest, ARecordOfANewerClassVersionEndsTheReadButKeepsEachIDsEntry)
{
    EXPECT_THROW(Read(m_Properties, PropertyFile({"Default"}, {"PROP_A", "PROP_B"}, 3)), CGUIStreamingException);
    EXPECT_FALSE(m_Log.lines.empty());
    // The IDs read before the failure have entries of their own.
    EXPECT_EQ(m_Properties.GetNumberOfUserIDs(), 2u);
    // Must free the entries of both, including the one whose record failed, or the next property
    // would not get 59.
    m_Properties.Reset();
    EXPECT_EQ(m_Properties.AddProperty(CGUIValue(4), Qo_String("PROP_NEW")), 59u);
}

} // namespace property_id_manager_test
