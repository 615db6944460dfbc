/*
 * Loads the data pool from files and checks the resulting entries, grid sizes, values, object
 * bindings and log lines, for sound files as well as old, damaged or missing ones. A test
 * describes its file as a DataPoolFile, and Read turns that into text, writes it to the temporary
 * folder and loads it. The pool is reached through static functions, so Cell, Size and Bound query
 * it by entry ID afterwards. A refused file logs the specific reason first and the caught
 * exception second.
 */
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIObject.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "ExportedFiles.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char* const FILE_NAME = "datapool.xml";
// Stops just before the line number, so a test can match it as a prefix or append an exact
// position such as "2) ".
const std::string CAUGHT = "ERROR: CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception.Problem "
                           "encountered while streaming file datapool.xml (Line ";

// Records the values the data pool hands it.
class CValueRecorder : public CGUIObject
{
public:
    CValueRecorder(CGUICompositeObject* pParent, ObjectHandle_t id) : CGUIObject(pParent, 0, 0, 10, 10, id) {}
    bool SetValue(const CGUIValue& value) override
    {
        values.push_back(value.ToInt());
        return false;
    }
    // Holds the values in the order of delivery, so back() is the latest one.
    std::vector<int> values;
};

// A data-pool file in a folder of its own, read with the XML reader while an
// application object holds the data pool, with the log captured.
class DataPoolFileTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    // The suffix flag lives in the shared registry and would otherwise carry over into the next
    // test. The log is a member of the fixture, so the trace must let go of it before the fixture
    // is destroyed.
    void TearDown() override
    {
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->SetFileSuffixFlag(false);
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    }

    // Clears the log after writing the file, so that the lines left afterwards come from this load
    // alone. Returns what the loader returns.
    bool Read(const DataPoolFile& file)
    {
        folder.Write(FILE_NAME, DataPoolFileText(file));
        log.lines.clear();
        return CGUIDataPool::ReadDataPoolFromFile(Qo_String(FILE_NAME));
    }

    // x is the column and y the row. The value starts at -1, so a Get that leaves it untouched is
    // not mistaken for a cell holding 0.
    static int Cell(DataPoolResource_t id, unsigned x, unsigned y)
    {
        CGUIValue value(-1);
        CGUIDataPool::Get(id, value, x, y);
        return value.ToInt();
    }
    // Gives columns before rows: an entry of 2 rows with 3 columns reads "3x2".
    static std::string Size(DataPoolResource_t id)
    {
        unsigned columns = 0;
        unsigned rows = 0;
        CGUIDataPool::GetMaxSize(id, columns, rows);
        return std::to_string(columns) + "x" + std::to_string(rows);
    }
    // Collects the bound object IDs in list order, so comparing with a vector checks their order
    // too.
    static std::vector<int> Bound(DataPoolResource_t id)
    {
        std::vector<int> ids;
        const Qo_TListDoubleLinked<ObjectHandle_t> objects = CGUIDataPool::GetRegisteredObjects(id);
        for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            ids.push_back(pNode->m_Element);
        return ids;
    }

    // Members are built in this order and destroyed in reverse, so the application object exists
    // before the reader and outlives it.
    CGUI gui{0, 0, 100, 100, 0};
    CGUIStreamReaderXML reader;
    TempResourceFolder folder;
    LogCapture log;
};

std::vector<CGUIValue> Numbers(std::vector<int> numbers)
{
    return std::vector<CGUIValue>(numbers.begin(), numbers.end());
}
} // namespace

TEST_F(DataPoolFileTest, AGridIsSetRowByRowIntoItsColumnsAndRows)
{
    DataPoolFile file;
    file.firstID = 1;
    DataPoolFileEntry entry;
    entry.observers = {40, 41};
    entry.rows = 2;
    entry.columns = 3;
    // The values run row by row: with 3 columns, the fourth value, 20, lands in column 0 of row 1.
    entry.values = Numbers({10, 11, 12, 20, 21, 22});
    file.entries = {entry};
    ASSERT_TRUE(Read(file));
    // Entry 0 counts too: first ID 1 plus one entry from the file gives 2.
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 2u);
    EXPECT_EQ(Size(1), "3x2");
    struct Case
    {
        unsigned column;
        unsigned row;
        int value;
    };
    const Case cases[] = {{0, 0, 10}, {1, 0, 11}, {2, 0, 12}, {0, 1, 20}, {1, 1, 21}, {2, 1, 22}};
    for (const Case& c : cases)
        EXPECT_EQ(Cell(1, c.column, c.row), c.value) << "(" << c.column << ", " << c.row << ")";
    EXPECT_EQ(Bound(1), (std::vector<int>{40, 41}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DataPoolFileTest, OlderVersionsReadWhatTheyHold)
{
    struct Case
    {
        int version;
        int expectedCell; // at (0, 0) of the second entry
    };
    // Version 2: one value per entry at (0, 0); 0 and 1: bindings only.
    const Case cases[] = {{2, 77}, {1, 0}, {0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("version " + std::to_string(c.version));
        DataPoolFile file;
        file.version = c.version;
        // Two entries from ID 2 on get the IDs 2 and 3, so the pool holds 2 + 2 = 4 entries, with
        // 0 and 1 below those of the file.
        file.firstID = 2;
        DataPoolFileEntry first;
        first.observers = {7};
        first.values = Numbers({66});
        DataPoolFileEntry second;
        second.values = Numbers({77});
        file.entries = {first, second};
        ASSERT_TRUE(Read(file));
        EXPECT_EQ(CGUIDataPool::GetEntryCount(), 4u);
        // In versions 0 and 1 the cell stays at 0 although the description above names 77.
        EXPECT_EQ(Cell(3, 0, 0), c.expectedCell);
        EXPECT_EQ(Size(3), "1x1");
        EXPECT_EQ(Bound(2), (std::vector<int>{7}));
        EXPECT_TRUE(Bound(3).empty());
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(DataPoolFileTest, AnEmptyFileLeavesEntryZeroAlone)
{
    // Gives the load something to remove: five entries and a binding on the last one.
    CGUIDataPool::Resize(5);
    CGUIDataPool::Register(4, 9);
    DataPoolFile file;
    file.firstID = 1;
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 1u);
    // ID 4 now lies beyond the single remaining entry; asking for its bindings gives an empty
    // list.
    EXPECT_TRUE(Bound(4).empty());
}

TEST_F(DataPoolFileTest, TheBinaryFileOfAPoolWithoutEntriesIsRead)
{
    // What a binary export writes for a project without data-pool entries:
    // the file header, first ID 1 and count 0, and nothing after them.
    const unsigned char bytes[] = {0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    // The length is passed along because the data starts with a zero byte, at which a plain C
    // string would end. After the four header bytes, the first ID and the count take four bytes
    // each, high byte first.
    folder.Write("datapool.bin", std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    // Nothing hands this reader to the load; constructing it is enough for the binary file to be
    // read, although the fixture's XML reader still exists.
    CGUIStreamReaderBinary binary;
    log.lines.clear();
    EXPECT_TRUE(CGUIDataPool::ReadDataPoolFromFile(Qo_String("datapool.bin")));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 1u);
}

TEST_F(DataPoolFileTest, AnEntryWithoutObserversGetsOnlyItsValues)
{
    DataPoolFile file;
    DataPoolFileEntry entry;
    entry.values = Numbers({5});
    file.entries = {entry};
    ASSERT_TRUE(Read(file));
    // No first ID was set in the description, and the entry is found at 1, not at 0.
    EXPECT_EQ(Cell(1, 0, 0), 5);
    EXPECT_TRUE(Bound(1).empty());
}

TEST_F(DataPoolFileTest, TheOldBindingsGoAndTheNewOnesReachTheirObjects)
{
    // Entry 0 stays through the reading; its connection must not.
    CValueRecorder* pOld = new CValueRecorder(&gui, 30);
    CValueRecorder* pNew = new CValueRecorder(&gui, 31);
    CGUIDataPool::Register(0, 30);
    // Delivers what the registration may have left pending, so that after the clear below,
    // anything pOld receives comes from the load or later.
    CGUIDataPool::DeliverChanges();
    pOld->values.clear();

    DataPoolFile file;
    DataPoolFileEntry entry;
    entry.observers = {31};
    entry.values = Numbers({8});
    file.entries = {entry};
    ASSERT_TRUE(Read(file));
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(pNew->values.back(), 8);
    // Changes entry 0, to which object 30 was bound before the load. If that binding had survived,
    // the next delivery would reach pOld.
    CGUIDataPool::Set(0, CGUIValue(3), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_TRUE(pOld->values.empty());
    EXPECT_TRUE(Bound(0).empty());
}

TEST_F(DataPoolFileTest, TheSuffixFlagAddsTheReadersSuffix)
{
    CGUIComponentRegistry::GetInstance()->GetResourceManager()->SetFileSuffixFlag(true);
    DataPoolFile file;
    DataPoolFileEntry entry;
    entry.values = Numbers({6});
    file.entries = {entry};
    // Written by hand because Read passes the full file name, while here the name has to go in
    // without its suffix.
    folder.Write(FILE_NAME, DataPoolFileText(file));
    EXPECT_TRUE(CGUIDataPool::ReadDataPoolFromFile(Qo_String("datapool")));
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 2u);
    // With the flag on, the suffix is added even to a name that already has it, so the loader
    // looks for datapool.xml.xml.
    EXPECT_FALSE(CGUIDataPool::ReadDataPoolFromFile(Qo_String(FILE_NAME)));
    EXPECT_EQ(log.lines.back(),
              "ERROR: CGUIDataPool::ReadDataPoolFromFile: Could not load file 'datapool.xml.xml'.\n");
}

TEST_F(DataPoolFileTest, AMissingFileLeavesOneEntryWithoutBindings)
{
    // Entries and a binding from before must be gone even though no file could be opened.
    CGUIDataPool::Resize(3);
    CGUIDataPool::Register(2, 12);
    log.lines.clear();
    EXPECT_FALSE(CGUIDataPool::ReadDataPoolFromFile(Qo_String("missing.xml")));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "ERROR: CGUIDataPool::ReadDataPoolFromFile: Could not load file 'missing.xml'.\n");
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 1u);
    EXPECT_TRUE(Bound(2).empty());
}

TEST_F(DataPoolFileTest, ANewerVersionIsRefused)
{
    DataPoolFile file;
    file.version = 4;
    EXPECT_FALSE(Read(file));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "ERROR: CGUIDataPool::ReadDataPoolFromFile: Invalid file version 4.\n");
    EXPECT_EQ(log.lines[1], CAUGHT + "2) \n");
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 1u);
}

TEST_F(DataPoolFileTest, CountsTheFileCannotHoldAreRefusedBeforeAnythingGrows)
{
    struct Case
    {
        const char* what;
        // Changes one sound file description into the bad one. The lambdas capture nothing, so
        // they convert to a plain function pointer.
        void (*spoil)(DataPoolFile& file);
        const char* line; // after "ERROR: CGUIDataPool::ReadDataPoolFromFile: "
        // 1 when the header counts are refused, before the pool grows past entry 0; 2 when the
        // header was accepted and the counts inside entry 1 fail.
        unsigned entriesAfter;
    };
    const Case cases[] = {
        {"a negative first ID", [](DataPoolFile& f) { f.firstID = -1; }, "IDofFirstEntry -1 is below 0.\n", 1},
        {"a negative entry count", [](DataPoolFile& f) { f.entryCount = -2; }, "NumberOfEntries -2 is below 0.\n",
         1},
        {"a first ID far beyond the file", [](DataPoolFile& f) { f.firstID = 2000000000; },
         "IDofFirstEntry + NumberOfEntries exceeds the ", 1},
        {"more entries than bytes", [](DataPoolFile& f) { f.entryCount = 100000; },
         "IDofFirstEntry + NumberOfEntries exceeds the ", 1},
        {"more observers than bytes", [](DataPoolFile& f) { f.entries[0].observerCount = 1000000; },
         "NumberOfObservers exceeds the ", 2},
        {"more cells than bytes",
         [](DataPoolFile& f) {
             // Each count fits the bytes left, their product does not.
             f.entries[0].rows = 60;
             // 60 x 60 asks for 3600 cells, while either 60 alone would pass.
             f.entries[0].columns = 60;
         },
         "RowCount x ColumnCount exceeds the ", 2},
        // Their product 0 fits any file; the rows alone would be read one
        // by one.
        {"2^32 - 1 rows of no columns",
         [](DataPoolFile& f) {
             f.entries[0].rows = 0xFFFFFFFFu;
             f.entries[0].columns = 0;
         },
         "RowCount exceeds the ", 2},
        {"2^32 - 1 columns of no rows",
         [](DataPoolFile& f) {
             f.entries[0].rows = 0;
             f.entries[0].columns = 0xFFFFFFFFu;
         },
         "ColumnCount exceeds the ", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DataPoolFile file;
        DataPoolFileEntry entry;
        entry.values = Numbers({1});
        file.entries = {entry};
        // Runs after the entry is in place, since several of the functions change entries[0].
        c.spoil(file);
        EXPECT_FALSE(Read(file));
        ASSERT_EQ(log.lines.size(), 2u);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means "starts with".
        EXPECT_EQ(log.lines[0].rfind(std::string("ERROR: CGUIDataPool::ReadDataPoolFromFile: ") + c.line, 0), 0u)
            << log.lines[0];
        EXPECT_EQ(log.lines[1].rfind(CAUGHT, 0), 0u) << log.lines[1];
        EXPECT_EQ(CGUIDataPool::GetEntryCount(), c.entriesAfter);
        // Entry 1 exists only if the pool has grown; its refused counts must not have changed its
        // size.
        if (c.entriesAfter > 1)
        {
            EXPECT_EQ(Size(1), "1x1");
        }
    }
}

TEST_F(DataPoolFileTest, ACutFileKeepsWhatWasRead)
{
    DataPoolFile file;
    DataPoolFileEntry first;
    first.observers = {50};
    first.values = Numbers({4});
    DataPoolFileEntry second = first;
    file.entries = {first, second};
    std::string text = DataPoolFileText(file);
    // Finds the start of the second entry by searching from the end of the first. The opening tag
    // has 15 characters, so 20 keeps it and five more, and the file breaks off inside the second
    // entry.
    text.resize(text.find("<DataPoolEntry>", text.find("</DataPoolEntry>")) + 20);
    folder.Write(FILE_NAME, text);
    log.lines.clear();
    EXPECT_FALSE(CGUIDataPool::ReadDataPoolFromFile(Qo_String(FILE_NAME)));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().rfind(CAUGHT, 0), 0u) << log.lines.back();
    // The pool has its full size, entry 0 plus the two announced, although the second entry was
    // never read to its end.
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 3u);
    EXPECT_EQ(Cell(1, 0, 0), 4);
    EXPECT_EQ(Bound(1), (std::vector<int>{50}));
}

TEST_F(DataPoolFileTest, AnEmptyGridReadsNoValuesAndTheEntryKeepsItsSize)
{
    // The export writes 0 x 0 for an entry it has no values for.
    DataPoolFile file;
    DataPoolFileEntry empty;
    empty.observers = {60};
    empty.rows = 0;
    empty.columns = 0;
    DataPoolFileEntry next;
    next.values = Numbers({9});
    file.entries = {empty, next};
    // The load succeeds even though the 0 x 0 size is logged as an error: the size is ignored and
    // reading goes on.
    ASSERT_TRUE(Read(file));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. \n");
    EXPECT_EQ(Size(1), "1x1");
    EXPECT_EQ(Bound(1), (std::vector<int>{60}));
    // The right value here shows that the empty grid took nothing from the data of the entry after
    // it.
    EXPECT_EQ(Cell(2, 0, 0), 9);
}

TEST_F(DataPoolFileTest, AGridCountTheFileCannotHoldKeepsTheEntriesBeforeIt)
{
    DataPoolFile file;
    DataPoolFileEntry first;
    first.observers = {70};
    first.values = Numbers({3});
    DataPoolFileEntry spoilt;
    // The product with 0 columns is 0, so only a check of the rows by themselves can refuse this
    // entry.
    spoilt.rows = 0xFFFFFFFFu;
    spoilt.columns = 0;
    file.entries = {first, spoilt};
    EXPECT_FALSE(Read(file));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].rfind("ERROR: CGUIDataPool::ReadDataPoolFromFile: RowCount exceeds the ", 0), 0u)
        << log.lines[0];
    EXPECT_EQ(log.lines[1].rfind(CAUGHT, 0), 0u) << log.lines[1];
    // Both entries exist because the header was sound; the first keeps the value and binding read
    // before the refusal.
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 3u);
    EXPECT_EQ(Cell(1, 0, 0), 3);
    EXPECT_EQ(Bound(1), (std::vector<int>{70}));
}
