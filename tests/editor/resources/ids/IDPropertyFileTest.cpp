/*
 * Writes and reads the managers' ID files in memory and checks the text, the numbering and the
 * refusals. A manager streams its IDs while a CGUIStreamWriterXML or CGUIStreamReaderXML exists
 * around the call; the fixture's helpers set one up for one call each. File contents come either
 * from WriteIDs or from a text put in by Fill, which allows broken or odd files. Names and
 * contents are stored but no numbers, so a read numbers the IDs anew. A manager with sets stores
 * one record per set for each ID.
 */
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "EditorFolderTest.h"
#include "IDManagerTestSupport.h"
#include "IllegalResourceIDException.h"
#include "MemFile.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Heard = RecordingIDObserver::Heard_t;
// Handed over without the angle brackets that surround it in the file.
const Qo_String HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

// The first Rewind puts the text at the start of a file used before, the second lets the next read
// begin there.
void Fill(qev::MemFile& file, const std::string& text)
{
    file.Rewind();
    file.Write(text.data(), static_cast<unsigned>(text.size()));
    file.Rewind();
}

// An object file with the given version and ID names, all user-defined.
std::string ObjectFile(int version, const std::vector<std::string>& names)
{
    // The count is taken from the list, so it fits the entries unless a test edits the text
    // afterwards. A name given twice is written twice, which the test for repeated names relies
    // on.
    std::vector<std::string> lines = {"<!-- QEV workspace file. Do not modify. -->", "<ObjectHandles>",
                                      "<FileVersion>" + std::to_string(version) + "</FileVersion>",
                                      "<ObjectIDManagerClassVersion>1</ObjectIDManagerClassVersion>",
                                      "<IDManagerClassVersion>1</IDManagerClassVersion>",
                                      "<NumberOfIDs>" + std::to_string(names.size()) + "</NumberOfIDs>", "<IDnames>"};
    for (const std::string& name : names)
    {
        for (const std::string& line : {"<ID>" + name + "</ID>", std::string("<IDContent>"),
                                        std::string("<DefinedByUser>true</DefinedByUser>"), std::string("</IDContent>")})
            lines.push_back(line);
    }
    lines.push_back("</IDnames>");
    lines.push_back("</ObjectHandles>");
    return JoinedLines(lines);
}

// The stream writer and reader that the workspace sets up around its files.
class IDPropertyFileTest : public EditorFolderTest
{
protected:
    // The writer is not an argument of WriteIDs, so it is constructed first and has to live until
    // the call returns.
    void Write(qev::IDManager& manager, qev::MemFile& file, const char* rootTag)
    {
        CGUIStreamWriterXML writer;
        manager.WriteIDs(&file, Qo_String(rootTag), HEADER_COMMENT);
    }
    // An exception from ReadIDs passes through to the test and the reader is destroyed on the way,
    // so a later Read starts with a new one.
    void Read(qev::IDManager& manager, qev::MemFile& file, const char* rootTag)
    {
        CGUIStreamReaderXML reader;
        manager.ReadIDs(&file, Qo_String(rootTag), HEADER_COMMENT);
    }
};

TEST_F(IDPropertyFileTest, AnObjectFileHoldsTheProjectIDsInTheCommonFrame)
{
    qev::ObjectIDManager objects;
    // ID 0 is a standard ID and is not written, which is why the file counts one ID and not two.
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    objects.AddObjectID(Qo_String("AID_X"), true);
    qev::MemFile file(Qo_String("ObjectHandles.xml"));
    Write(objects, file, "ObjectHandles");
    EXPECT_EQ(FileLines(file),
              (std::vector<std::string>{"<!-- QEV workspace file. Do not modify. -->", "<ObjectHandles>",
                                        "<FileVersion>23</FileVersion>",
                                        "<ObjectIDManagerClassVersion>1</ObjectIDManagerClassVersion>",
                                        "<IDManagerClassVersion>1</IDManagerClassVersion>",
                                        "<NumberOfIDs>1</NumberOfIDs>", "<IDnames>", "<ID>AID_X</ID>", "<IDContent>",
                                        "<DefinedByUser>true</DefinedByUser>", "</IDContent>", "</IDnames>",
                                        "</ObjectHandles>"}));
    // WriteIDs leaves the file at its start, so it can be read without a Rewind.
    EXPECT_EQ(file.GetCurrentPos(), 0u);
    EXPECT_TRUE(m_Log.lines.empty());

    // Writing to the same file replaces the longer contents: thirteen lines become nine, as the
    // four lines of AID_X are gone. The ID list keeps its opening and closing tag even when empty.
    qev::ObjectIDManager empty;
    Write(empty, file, "ObjectHandles");
    const std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[5], "<NumberOfIDs>0</NumberOfIDs>");
    EXPECT_EQ(lines[6], "<IDnames>");
    EXPECT_EQ(lines[7], "</IDnames>");
}

// The file holds no numbers, so 905, 909 and 940 come back as 905, 906 and 907. Only the middle ID
// is written as not user-defined, to show that the flag stays with its name.
TEST_F(IDPropertyFileTest, ReadIDsAreNumberedDenselyInFileOrder)
{
    qev::ObjectIDManager written;
    for (const int id : {905, 909, 940})
        written.AddObjectID(Qo_String("AID_") + Qo_String(id), id, id != 909);
    qev::MemFile file(Qo_String("ObjectHandles.xml"));
    Write(written, file, "ObjectHandles");

    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    qev::ObjectIDManager objects;
    objects.AddObjectID(Qo_String("NO_HANDLE"), 0, false);
    objects.AddObserver(&observer);
    Read(objects, file, "ObjectHandles");
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(objects.GetReadClassVersion(), 1);
    struct Case
    {
        int id;
        const char* name;
        bool bDefinedByUser;
    };
    const Case cases[] = {{905, "AID_905", true}, {906, "AID_909", false}, {907, "AID_940", true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(objects.GetIDName(c.id)), c.name) << c.id;
        EXPECT_EQ(objects.IsDefinedByUser(c.id), c.bDefinedByUser) << c.id;
    }
    // Reading leaves the standard ID in place, and the next number handed out follows the last one
    // read, 907.
    EXPECT_TRUE(objects.HasName(Qo_String("NO_HANDLE")));
    EXPECT_EQ(objects.AddObjectID(Qo_String("AID_NEW"), false), 908);
    EXPECT_EQ(file.GetCurrentPos(), 0u);
}

// Versions 20 and 23 are read quietly, the newer 24 is read with an error in the log, and 19 is
// refused with an error and an exception that carries the file name. The manager of a refused file
// stays without the ID.
TEST_F(IDPropertyFileTest, TheFileVersionDecidesWhetherTheFileIsRead)
{
    struct Case
    {
        int version;
        bool bRefused;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {23, false, {}},
        {20, false, {}},
        {24, false, {"ERROR: IDManager::ReadIDs: Incompatible file version. Current version: 23, read version: 24.\n"}},
        {19,
         true,
         {"ERROR: IDManager::ReadIDs: Incompatible file version in: 'project/ObjectHandles.xml'.\nVersions before 20 "
          "are not supported anymore. Current version is 23, read version is 19.\nTo solve this problem, please run "
          "the QEV converter.\n"}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        qev::ObjectIDManager objects;
        qev::MemFile file(Qo_String("project/ObjectHandles.xml"));
        Fill(file, ObjectFile(c.version, {"AID_A"}));
        if (c.bRefused)
        {
            try
            {
                Read(objects, file, "ObjectHandles");
                ADD_FAILURE() << c.version << " was read";
            }
            catch (const CGUIStreamingException& exception)
            {
                EXPECT_EQ(ToUtf8(exception.GetFileName()), "project/ObjectHandles.xml") << c.version;
            }
        }
        else
            Read(objects, file, "ObjectHandles");
        EXPECT_EQ(m_Log.lines, c.log) << c.version;
        EXPECT_EQ(objects.HasName(Qo_String("AID_A")), !c.bRefused) << c.version;
    }
}

// Each broken text ends in a CGUIStreamingException that names the file. Here one reader serves
// both reads of a row, unlike in the helper, so the good file can only be read if the failed read
// has let go of the reader.
TEST_F(IDPropertyFileTest, AMalformedFileIsRefusedWithItsNameAndLeavesTheReaderFree)
{
    const std::string good = ObjectFile(23, {"AID_A", "AID_B"});
    struct Case
    {
        const char* what;
        std::string text;
        // Empty where the exception's tag is not compared.
        const char* expectedTag;
    };
    // Changes the first occurrence only and needs the text to be there: find would otherwise give
    // npos and replace would throw. The root tag with its opening bracket matches the opening tag,
    // not the closing one.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The good text holds two IDs, so a count of 3 makes the read look for a third where the list
    // ends.
    const Case cases[] = {
        {"other root tag", replaced("<ObjectHandles>", "<ImageProperties>"), "ObjectHandles"},
        {"missing comment", good.substr(good.find('\n') + 1), ""},
        {"negative count", replaced("<NumberOfIDs>2<", "<NumberOfIDs>-2<"), "NumberOfIDs"},
        {"count beyond the IDs", replaced("<NumberOfIDs>2<", "<NumberOfIDs>3<"), ""},
        {"cut short", good.substr(0, good.size() / 2), ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
    {
        qev::ObjectIDManager objects;
        qev::MemFile file(Qo_String("ObjectHandles.xml"));
        Fill(file, c.text);
        CGUIStreamReaderXML reader;
        try
        {
            objects.ReadIDs(&file, Qo_String("ObjectHandles"), HEADER_COMMENT);
            ADD_FAILURE() << c.what << " was read";
        }
        catch (const CGUIStreamingException& exception)
        {
            EXPECT_EQ(ToUtf8(exception.GetFileName()), "ObjectHandles.xml") << c.what;
            if (c.expectedTag[0] != '\0')
            {
                EXPECT_EQ(ToUtf8(exception.GetExpectedTag()), c.expectedTag) << c.what;
            }
        }
        // The reader is free again: a good file reads.
        qev::ObjectIDManager again;
        Fill(file, good);
        again.ReadIDs(&file, Qo_String("ObjectHandles"), HEADER_COMMENT);
        EXPECT_EQ(again.GetNumberOfUserIDs(), 2u) << c.what;
    }
    // Other rows may log lines of their own, so the line for the negative count is only searched
    // for.
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(), "ERROR: IDManager::ReadIDs: Invalid NumberOfIDs -2.\n"),
              m_Log.lines.end());
}

// A read is not undone when it stops: the first AID_A stays as 905, the second is refused by
// AddID, and AID_C is not reached. The exception is that of the refused ID, not the streaming
// exception of a malformed file.
TEST_F(IDPropertyFileTest, ATwiceNamedIDStopsTheReadAfterTheFirst)
{
    qev::ObjectIDManager objects;
    qev::MemFile file(Qo_String("ObjectHandles.xml"));
    Fill(file, ObjectFile(23, {"AID_A", "AID_A", "AID_C"}));
    EXPECT_THROW(Read(objects, file, "ObjectHandles"), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::AddID: ID AID_A already exists.\n"}));
    EXPECT_EQ(ToUtf8(objects.GetIDName(905)), "AID_A");
    EXPECT_FALSE(objects.HasName(Qo_String("AID_C")));

    // The reader was let go: it reads the next file.
    qev::ObjectIDManager again;
    Fill(file, ObjectFile(23, {"AID_A"}));
    Read(again, file, "ObjectHandles");
    EXPECT_TRUE(again.HasName(Qo_String("AID_A")));
}

// A null file is logged, not thrown, and a read without a file clears nothing. The blocks end the
// writer before the reader is made.
TEST_F(IDPropertyFileTest, NoFileIsLoggedAndTouchesNothing)
{
    qev::ObjectIDManager objects;
    objects.AddObjectID(Qo_String("AID_A"), false);
    {
        CGUIStreamWriterXML writer;
        objects.WriteIDs(nullptr, Qo_String("ObjectHandles"), HEADER_COMMENT);
    }
    {
        CGUIStreamReaderXML reader;
        objects.ReadIDs(nullptr, Qo_String("ObjectHandles"), HEADER_COMMENT);
    }
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::WriteIDs: pkFile = NULL! \n",
                                                     "ERROR: IDManager::ReadIDs: pkFile = NULL! \n"}));
    EXPECT_TRUE(objects.HasName(Qo_String("AID_A")));
}

// Sets are stored in name order, B_Set before Default, and an ID's records follow the same order:
// "in B" first, "default" second. ChangeText touches the active set, so B_Set has to be selected
// before it. The dummy with ID 0 is not stored.
TEST_F(IDPropertyFileTest, ASetKindStoresEverySetAndReadsThemInPlaceOfItsOwn)
{
    TestSetManager written;
    written.AddID(0, Qo_String("DUMMY_TEXT"), false);
    written.AddID(11, Qo_String("TXT_A"), TestRecord());
    written.AddSet(Qo_String("B_Set"), Qo_String("Default"));
    written.SelectSet(Qo_String("B_Set"));
    TestRecord record;
    record.value = "in B";
    written.ChangeText(Qo_String("TXT_A"), record);
    qev::MemFile file(Qo_String("TextProperties.xml"));
    Write(written, file, "TextProperties");
    EXPECT_EQ(FileLines(file),
              (std::vector<std::string>{
                  "<!-- QEV workspace file. Do not modify. -->", "<TextProperties>", "<FileVersion>23</FileVersion>",
                  "<TestClassVersion>1</TestClassVersion>", "<NumberOfSets>2</NumberOfSets>", "<ResourcePropertySet>",
                  "<SetName>B_Set</SetName>", "</ResourcePropertySet>", "<ResourcePropertySet>",
                  "<SetName>Default</SetName>", "</ResourcePropertySet>",
                  "<IDManagerClassVersion>1</IDManagerClassVersion>", "<NumberOfIDs>1</NumberOfIDs>", "<IDnames>",
                  "<ID>TXT_A</ID>", "<IDContent>", "<Value>in B</Value>", "<Value>default</Value>", "</IDContent>",
                  "</IDnames>", "</TextProperties>"}));

    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    TestSetManager read;
    // An ID with the same number and a set unknown to the file show that both are replaced: 11
    // becomes TXT_A and Gone disappears.
    read.AddID(11, Qo_String("TXT_OLD"), TestRecord());
    read.AddSet(Qo_String("Gone"), Qo_String(""));
    read.AddObserver(&observer);
    Read(read, file, "TextProperties");
    EXPECT_TRUE(m_Log.lines.empty());
    // The project IDs went first; the file's come without notification.
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_REMOVED}}));
    EXPECT_FALSE(read.HasSet(Qo_String("Gone")));
    EXPECT_EQ(read.GetNumberOfSets(), 2u);
    EXPECT_EQ(ToUtf8(read.GetIDName(11)), "TXT_A");
    EXPECT_EQ(read.GetPropertyMap(Qo_String("B_Set")).at(Qo_String("TXT_A")).value, "in B");
    EXPECT_EQ(read.GetPropertyMap(Qo_String("B_Set")).at(Qo_String("TXT_A")).readVersion, 23);
    EXPECT_EQ(read.GetPropertyMap(Qo_String("Default")).at(Qo_String("TXT_A")).value, "default");
    // The active set is not taken from the file: B_Set was selected when writing, yet Default is
    // active after the read.
    EXPECT_EQ(ToUtf8(read.GetActiveSetName()), "Default");

    // The first selection after the read loads the resources, even of the
    // set that is active already; the next ones do not.
    read.SelectSet(Qo_String("Default"));
    read.SelectSet(Qo_String("B_Set"));
    ASSERT_EQ(read.activations.size(), 2u);
    EXPECT_TRUE(read.activations[0].bRequest);
    EXPECT_FALSE(read.activations[1].bRequest);
}

// With a count of 0 the manager ends up without sets: the Default set it was built with is gone
// and none is put in its place, so SelectSet throws even for that name.
TEST_F(IDPropertyFileTest, ASetKindFileWithoutSetsLeavesNoSetToSelect)
{
    const std::string text = JoinedLines({"<!-- QEV workspace file. Do not modify. -->", "<TextProperties>",
                                     "<FileVersion>23</FileVersion>", "<TestClassVersion>1</TestClassVersion>",
                                     "<NumberOfSets>0</NumberOfSets>", "<IDManagerClassVersion>1</IDManagerClassVersion>",
                                     "<NumberOfIDs>0</NumberOfIDs>", "<IDnames>", "</IDnames>", "</TextProperties>"});
    qev::MemFile file(Qo_String("TextProperties.xml"));
    Fill(file, text);
    TestSetManager manager;
    Read(manager, file, "TextProperties");
    EXPECT_EQ(manager.GetNumberOfSets(), 0u);
    EXPECT_THROW(manager.SelectSet(Qo_String("Default")), qev::InvalidSetNameException);
}

} // namespace
