/*
 * Checks that the editor's data pool manager and the framework's data pool stay in step while
 * entries are added, sized, bound to objects, renamed, removed, written and read. The text helpers
 * put together files of several versions, and the fixture passes them to the workspace's manager
 * through memory files. Bound, SizeOf and Cell ask the framework directly, so a test can compare
 * its answer with the manager's. The framework's pool is reached through static calls and is
 * therefore shared, which is why set-up, tear-down and tests with several cases reset it before
 * they count on ID 2 for the first entry.
 */
#include "DataPoolIDManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "ChangeStateManager.h"
#include "HeadlessEditorTestSupport.h"
#include "IDManagerTestSupport.h"
#include "IllegalResourceIDException.h"
#include "LogCapture.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace data_pool_id_manager_test
{

using Heard = RecordingIDObserver::Heard_t;
const Qo_String DATA_POOL_HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

// The lines of one cell. The block begins with its class version line, so a reader that wants a
// further cell and finds none misses the tag ClassVersion; the test of too large counts relies on
// that.
std::vector<std::string> ValueBlock(int value)
{
    return {"<ClassVersion>2</ClassVersion>", "<PropertyType>0</PropertyType>",
            "<PropertyValue>" + std::to_string(value) + "</PropertyValue>"};
}

// A data-pool file of the given file version; the class version line leads
// the ID list when given.
std::string DataPoolFile(int fileVersion, const char* classVersionLine,
                         const std::vector<std::pair<std::string, std::vector<std::string>>>& entries)
{
    // With a null pointer the lead stays empty, which gives the form of the files of versions 20
    // and 21 used below.
    std::vector<std::string> lead;
    if (classVersionLine != nullptr)
        lead.push_back(classVersionLine);
    std::vector<IDFileEntry> idEntries;
    for (const auto& entry : entries)
        idEntries.push_back(IDFileEntry{entry.first, entry.second});
    return IDFile("DataPoolProperties", fileVersion, lead, idEntries);
}

// The head of an entry's content: description and bound objects.
std::vector<std::string> EntryHead(const std::string& description, const std::vector<std::string>& observers)
{
    // The count is taken from the list itself, so it agrees with the number of names that follow.
    // An empty list still gives the count 0 and an empty pair of Observers tags.
    std::vector<std::string> lines = {"<Description>" + description + "</Description>",
                                      "<NumberOfObservers>" + std::to_string(observers.size()) +
                                          "</NumberOfObservers>",
                                      "<Observers>"};
    for (const std::string& observer : observers)
        lines.push_back("<ObserverObjectID>" + observer + "</ObserverObjectID>");
    lines.push_back("</Observers>");
    return lines;
}

// Takes the first list by value and extends that copy, so the caller's list stays as it was and
// calls can be nested.
std::vector<std::string> Joined(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The application object with its workspace, whose object IDs name the
// bound objects; the data pool starts with its two standard entries.
class DataPoolIDManagerTest : public ::testing::Test
{
protected:
    // The editor comes up before the application object, and tear-down takes them away in the
    // reverse order. The log is attached after both, so messages from their start are not in
    // m_Log.
    void SetUp() override
    {
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        qev::ObjectIDManager* pObjects = m_pGui->GetWorkspace()->GetObjectIDM();
        // Files name bound objects by text while the framework binds by number, so both need a
        // known pair: 5 is OBJ_FIVE and 6 is OBJ_SIX.
        pObjects->AddID(5, Qo_String("OBJ_FIVE"), false);
        pObjects->AddID(6, Qo_String("OBJ_SIX"), false);
        Pool().Reset();
    }
    void TearDown() override
    {
        // Has to run while m_pGui still exists, because Pool() reaches the manager through its
        // workspace. The log is detached before the editor goes.
        Pool().Reset();
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        m_pGui.reset();
        m_pEditor.reset();
    }

    qev::DataPoolIDManager& Pool() { return *m_pGui->GetWorkspace()->GetDataPoolIDM(); }
    // Walks the framework's list from its first node, so the result keeps the order of binding and
    // tests can check that order as well as the members.
    static std::vector<int> Bound(int id)
    {
        std::vector<int> objects;
        const Qo_TListDoubleLinked<ObjectHandle_t> list = CGUIDataPool::GetRegisteredObjects(id);
        for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            objects.push_back(pNode->m_Element);
        return objects;
    }
    // GetMaxSize fills columns first, but the result gives rows first, like the manager's GetSize.
    // A table 3 wide and 2 high comes back as 2, 3.
    static std::vector<unsigned> SizeOf(int id)
    {
        unsigned columns = 0;
        unsigned rows = 0;
        CGUIDataPool::GetMaxSize(id, columns, rows);
        return {rows, columns};
    }
    // x is the column and y the row, so Cell(2, 0, 1) is the first cell of the second row of entry
    // 2.
    static int Cell(int id, unsigned x, unsigned y)
    {
        CGUIValue value;
        CGUIDataPool::Get(id, value, x, y);
        return value.ToInt();
    }
    std::vector<std::string> Write()
    {
        qev::MemFile file(Qo_String("DataPoolProperties.xml"));
        CGUIStreamWriterXML writer;
        Pool().WriteIDs(&file, Qo_String("DataPoolProperties"), DATA_POOL_HEADER_COMMENT);
        return FileLines(file);
    }
    void Read(const std::string& bytes)
    {
        qev::MemFile file(Qo_String("DataPoolProperties.xml"));
        file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        CGUIStreamReaderXML reader;
        Pool().ReadIDs(&file, Qo_String("DataPoolProperties"), DATA_POOL_HEADER_COMMENT);
    }

    // Members are destroyed in reverse order, so the application object goes before the editor and
    // the log goes last, even if TearDown did not get to reset the pointers.
    LogCapture m_Log;
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

TEST_F(DataPoolIDManagerTest, EntriesAreNumberedAfterTheStandardOnes)
{
    EXPECT_EQ(ToUtf8(Pool().GetIDName(0)), "DUMMY_DATAPOOLRESOURCE");
    EXPECT_EQ(ToUtf8(Pool().GetIDName(1)), "DATA_USER_START_TAG_DATAPOOLRESOURCE");
    EXPECT_EQ(Pool().GetNumberOfUserIDs(), 0u);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(0)), "DUMMY_DATAPOOLRESOURCE_DESCRIPTION");
    EXPECT_EQ(ToUtf8(Pool().GetDescription(1)), "DATA_USER_START_TAG_DATAPOOLRESOURCE_DESCRIPTION");

    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    Pool().AddObserver(&observer);
    // IDs 0 and 1 belong to the standard entries, so the first entry of a project gets 2. The
    // three calls leave one journal line each.
    EXPECT_EQ(Pool().AddDataPoolEntry(Qo_String("DP_A"), Qo_String("first")), 2);
    EXPECT_EQ(Pool().AddDataPoolEntry(Qo_String("DP_B"), Qo_String("second")), 3);
    EXPECT_EQ(Pool().AddDataPoolEntry(Qo_String("DP_C"), Qo_String("third")), 4);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(3)), "second");
    EXPECT_EQ(Pool().GetSize(2), (std::pair<Qo_UInt32, Qo_UInt32>(1, 1)));
    EXPECT_EQ(SizeOf(2), (std::vector<unsigned>{1, 1}));
    EXPECT_EQ(ToUtf8(Pool().GetDescription(7)), "illegal DataID");
    EXPECT_EQ(ToUtf8(Pool().GetDescription(-1)), "illegal DataID");
    EXPECT_EQ(journal.size(), 3u);

    // Description and size: only inside the table, only a real change tells.
    journal.clear();
    // Two of these five calls tell the observer. The new description and the size 4 by 2 are real
    // changes; 7 and 9 lie outside the table, and 1 by 1 is the size the entry has already.
    Pool().SetDescription(2, Qo_String("changed"));
    Pool().SetDescription(7, Qo_String("lost"));
    Pool().SetSize(2, 1, 1);
    Pool().SetSize(2, 4, 2);
    Pool().SetSize(9, 4, 2);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(2)), "changed");
    EXPECT_EQ(Pool().GetSize(2), (std::pair<Qo_UInt32, Qo_UInt32>(4, 2)));
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_DATAPOOL, qev::CHANGE_ID_MODIFIED},
                                           {"o", qev::KIND_DATAPOOL, qev::CHANGE_ID_MODIFIED}}));

    // A name in use is refused; the framework entry made for it stays.
    EXPECT_THROW(Pool().AddDataPoolEntry(Qo_String("DP_A"), Qo_String("again")), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::AddID: ID DP_A already exists.\n"}));
    // Two standard entries, three added ones and the one left by the refused call make 6.
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 6u);
    // The observer is a local object while the manager lives on into TearDown, so it has to be
    // taken off the manager's list before the test ends.
    Pool().RemoveObserver(&observer);

    // A reset cuts the framework's pool back as well.
    Pool().Reset();
    EXPECT_EQ(Pool().GetNumberOfUserIDs(), 0u);
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 2u);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(2)), "illegal DataID");
    EXPECT_EQ(Pool().AddDataPoolEntry(Qo_String("DP_NEW"), Qo_String("")), 2);
}

TEST_F(DataPoolIDManagerTest, AnEntryWritesItsObserversSizeAndCellsRowByRow)
{
    const int id = Pool().AddDataPoolEntry(Qo_String("DP_TABLE"), Qo_String("a table"));
    // Width before height: 3 columns and 2 rows. The size and the cells are set on the framework,
    // past the manager, and still have to turn up in the file.
    CGUIDataPool::SetMaxSize(id, 3, 2, false);
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 3; ++x)
            CGUIDataPool::Set(id, CGUIValue(static_cast<int>(10 * y + x)), x, y);
    // Bound in the order 6, 5, so that a list sorted by ID would not pass.
    Pool().AddObserver(id, 6);
    Pool().AddObserver(id, 5);

    std::vector<std::string> content = EntryHead("a table", {"OBJ_SIX", "OBJ_FIVE"});
    content.push_back("<RowCount>2</RowCount>");
    content.push_back("<ColumnCount>3</ColumnCount>");
    // The cells hold 10 * y + x, so row 0 gives 0, 1, 2 and row 1 gives 10, 11, 12. Written column
    // by column they would start 0, 10, 1.
    for (int value : {0, 1, 2, 10, 11, 12})
        content = Joined(content, ValueBlock(value));
    // Never read: the class version is still 0.
    const std::string expected =
        DataPoolFile(23, "<ResourceClassVersion>0</ResourceClassVersion>", {{"DP_TABLE", content}});
    const std::vector<std::string> lines = Write();
    EXPECT_EQ(JoinedLines(lines), expected);

    // Read back unchanged, into a reset pool.
    Pool().Reset();
    Read(expected);
    EXPECT_EQ(Pool().GetID(Qo_String("DP_TABLE"), true), 2);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(2)), "a table");
    EXPECT_EQ(Bound(2), (std::vector<int>{6, 5}));
    EXPECT_EQ(SizeOf(2), (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(Pool().GetSize(2), (std::pair<Qo_UInt32, Qo_UInt32>(2, 3)));
    EXPECT_EQ(Cell(2, 2, 0), 2);
    EXPECT_EQ(Cell(2, 0, 1), 10);
    EXPECT_EQ(Cell(2, 2, 1), 12);
    EXPECT_TRUE(m_Log.lines.empty());
    // The file's class version is written back as it was: a save after
    // reading changes nothing. A file that has none is written with 1.
    EXPECT_EQ(JoinedLines(Write()), expected);
    Pool().Reset();
    Read(DataPoolFile(21, nullptr, {}));
    // Index 3 is the fourth line, after the header comment, the root tag and the file version.
    EXPECT_EQ(Write()[3], "<ResourceClassVersion>1</ResourceClassVersion>");
}

TEST_F(DataPoolIDManagerTest, OlderFilesGiveOneValueOrNone)
{
    struct Case
    {
        const char* label;
        int fileVersion;
        const char* classVersionLine;
        // The lines that follow the entry's head; description and observers have the same form in
        // the four cases.
        std::vector<std::string> tail;
        std::vector<unsigned> size;
        int cell;
    };
    const std::vector<std::string> initialValue = Joined(Joined({"<InitialValue>"}, ValueBlock(42)), {"</InitialValue>"});
    const std::vector<std::string> sized =
        Joined({"<RowCount>1</RowCount>", "<ColumnCount>2</ColumnCount>"}, Joined(ValueBlock(42), ValueBlock(43)));
    // Version 20 has no value, which leaves one cell holding 0. Version 21 wraps a single value in
    // InitialValue. From 22 on, row and column counts come first and the cells follow, here one
    // row of two. The size is given as rows, then columns.
    const Case cases[] = {
        {"version 20", 20, nullptr, {}, {1, 1}, 0},
        {"version 21", 21, nullptr, initialValue, {1, 1}, 42},
        {"version 22, class version 0", 22, "<ResourceClassVersion>0</ResourceClassVersion>", sized, {1, 2}, 42},
        {"version 23, class version 1", 23, "<ResourceClassVersion>1</ResourceClassVersion>", sized, {1, 2}, 42},
    };
    for (const Case& c : cases)
    {
        Pool().Reset();
        Read(DataPoolFile(c.fileVersion, c.classVersionLine, {{"DP_A", Joined(EntryHead("d", {}), c.tail)}}));
        EXPECT_EQ(Pool().GetID(Qo_String("DP_A"), true), 2) << c.label;
        EXPECT_EQ(ToUtf8(Pool().GetDescription(2)), "d") << c.label;
        EXPECT_EQ(SizeOf(2), c.size) << c.label;
        EXPECT_EQ(Cell(2, 0, 0), c.cell) << c.label;
        EXPECT_TRUE(m_Log.lines.empty()) << c.label;
    }
}

TEST_F(DataPoolIDManagerTest, AnObserverTheProjectLacksIsLoggedAndDropped)
{
    const std::vector<std::string> tail = Joined({"<RowCount>1</RowCount>", "<ColumnCount>1</ColumnCount>"}, ValueBlock(1));
    // The unknown name stands between two known ones, so OBJ_SIX being bound shows that the read
    // went on after it. Two lines are logged: one from the name lookup, one from the data pool
    // manager about the observer.
    Read(DataPoolFile(23, "<ResourceClassVersion>1</ResourceClassVersion>",
                      {{"DP_A", Joined(EntryHead("d", {"OBJ_FIVE", "OBJ_GONE", "OBJ_SIX"}), tail)}}));
    EXPECT_EQ(Bound(2), (std::vector<int>{5, 6}));
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'OBJ_GONE' found.\n",
                                                     "ERROR: Could not register DataPool observer with ID: OBJ_GONE \n"}));
}

TEST_F(DataPoolIDManagerTest, CountsBeyondTheCellsThereEndTheReadBeforeTheEntryIsSized)
{
    struct Case
    {
        const char* rows;
        const char* columns;
    };
    // Neither the 32-bit product nor its full value may size anything.
    const Case cases[] = {{"4294967295", "4294967295"}, {"65536", "65536"}, {"2", "2"}};
    for (const Case& c : cases)
    {
        Pool().Reset();
        m_Log.lines.clear();
        const std::vector<std::string> tail = Joined(
            {std::string("<RowCount>") + c.rows + "</RowCount>", std::string("<ColumnCount>") + c.columns + "</ColumnCount>"},
            Joined(ValueBlock(1), ValueBlock(2)));
        // The reader names the file and the tag it missed.
        try
        {
            Read(DataPoolFile(23, "<ResourceClassVersion>1</ResourceClassVersion>",
                              {{"DP_A", Joined(EntryHead("d", {}), tail)}}));
            ADD_FAILURE() << c.rows << ": read without failure";
        }
        catch (CGUIStreamingException& exception)
        {
            EXPECT_EQ(ToUtf8(exception.GetFileName()), "DataPoolProperties.xml") << c.rows;
            // The two cells present are read first; the tag missed is the first line of a third
            // one.
            EXPECT_EQ(ToUtf8(exception.GetExpectedTag()), "ClassVersion") << c.rows;
        }
        // The entry was already added with its first size, 1 by 1, when the read broke off, and
        // the counts from the file have not been applied to it.
        EXPECT_EQ(SizeOf(2), (std::vector<unsigned>{1, 1})) << c.rows;
        EXPECT_EQ(Pool().GetSize(2), (std::pair<Qo_UInt32, Qo_UInt32>(1, 1))) << c.rows;
    }
}

TEST_F(DataPoolIDManagerTest, EntriesOfAnObjectAreListedByName)
{
    Pool().AddDataPoolEntry(Qo_String("DP_B"), Qo_String(""));
    Pool().AddDataPoolEntry(Qo_String("DP_A"), Qo_String(""));
    Pool().AddDataPoolEntry(Qo_String("DP_C"), Qo_String(""));
    // DP_B has ID 2, DP_A has 3 and DP_C has 4. Object 5 is bound to 2 and 3.
    Pool().AddObserver(2, 5);
    Pool().AddObserver(3, 5);
    Pool().AddObserver(4, 6);
    struct Case
    {
        ObjectHandle_t object;
        std::vector<std::string> names;
    };
    // The names come sorted by text, so object 5 gives DP_A before DP_B although DP_B has the
    // lower ID. Object 7 has no entries and its list is emptied, while handle 0 returns with the
    // caller's list as it was.
    const Case cases[] = {{5, {"DP_A", "DP_B"}}, {6, {"DP_C"}}, {7, {}}, {0, {"untouched"}}};
    for (const Case& c : cases)
    {
        std::vector<Qo_String> names = {Qo_String("untouched")};
        Pool().GetEntriesOfObject(c.object, names);
        std::vector<std::string> texts;
        for (const Qo_String& name : names)
            texts.push_back(ToUtf8(name));
        EXPECT_EQ(texts, c.names) << c.object;
    }
    Pool().RemoveObserver(3, 5);
    std::vector<Qo_String> names;
    Pool().GetEntriesOfObject(5, names);
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(DataPoolIDManagerTest, RemovingAndRenamingRefuseUnknownAndBadNames)
{
    Pool().AddDataPoolEntry(Qo_String("DP_A"), Qo_String("kept"));
    Pool().AddObserver(2, 5);
    struct Case
    {
        const char* oldName;
        const char* newName;
        bool result;
        const char* nameAfter; // the name of ID 2 afterwards
    };
    // The cases build on one another: the first two must leave DP_A in place, or the third would
    // not find it. The second fails on the new name, which starts with a digit.
    const Case renames[] = {
        {"DP_NONE", "DP_X", false, "DP_A"}, {"DP_A", "9bad", false, "DP_A"}, {"DP_A", "DP_RENAMED", true, "DP_RENAMED"}};
    for (const Case& c : renames)
    {
        EXPECT_EQ(Pool().RenameDataPoolEntry(Qo_String(c.oldName), Qo_String(c.newName)), c.result) << c.newName;
        EXPECT_EQ(ToUtf8(Pool().GetIDName(2)), c.nameAfter) << c.newName;
    }
    EXPECT_TRUE(m_pGui->GetWorkspace()->GetStateManager()->GetIDsChanged());

    m_Log.lines.clear();
    EXPECT_FALSE(Pool().RemoveDataPoolEntry(Qo_String("DP_NONE")));
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'DP_NONE' found.\n"}));
    // The standard entry exists, yet it cannot be removed by name.
    EXPECT_FALSE(Pool().RemoveDataPoolEntry(Qo_String("DUMMY_DATAPOOLRESOURCE")));
    EXPECT_TRUE(Pool().HasID(0));
    EXPECT_TRUE(Pool().RemoveDataPoolEntry(Qo_String("DP_RENAMED")));
    EXPECT_FALSE(Pool().HasID(2));
    // Object 5 was bound to the entry at the start and is no longer bound after the removal.
    EXPECT_TRUE(Bound(2).empty());
    // The framework entry and its description stay.
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 3u);
    EXPECT_EQ(ToUtf8(Pool().GetDescription(2)), "kept");
}

} // namespace data_pool_id_manager_test
