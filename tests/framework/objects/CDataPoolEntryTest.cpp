/*
 * Tests one data pool entry through the static CGUIDataPool calls: which sets queue a change, how
 * cells are addressed, what a resize does to the contents, and how entries are bound and
 * destroyed. The fixture adds an entry to the pool for each test and keeps its ID, which the
 * helpers use to fill and measure the grid. Set only queues a change and DeliverChanges empties
 * the queue. HasPendingChanges speaks for the pool as a whole, so a check of it needs a queue that
 * was drained just before.
 */
#include "DataPoolTestSupport.h"

#include <cmath>
#include <limits>

namespace
{
const char* const MIN_DIMENSION_MESSAGE =
    "ERROR: DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. \n";

class DataPoolEntryTest : public DataPoolTest
{
protected:
    DataPoolEntryTest() : m_ID(CGUIDataPool::AddEntry()) {}

    // Fills a grid with 10 y + x + 1, so that every cell tells its place.
    void FillGrid(unsigned columns, unsigned rows)
    {
        // The cells may keep their old values here, since a resize to the same extents leaves them
        // alone; the loop below overwrites each one anyway.
        CGUIDataPool::SetMaxSize(m_ID, columns, rows, false);
        for (unsigned y = 0; y < rows; ++y)
            for (unsigned x = 0; x < columns; ++x)
                CGUIDataPool::Set(m_ID, CGUIValue(int(10 * y + x + 1)), x, y);
        // Empties the queue, so that a later HasPendingChanges tells only of the test's own step.
        CGUIDataPool::DeliverChanges();
    }

    std::pair<unsigned, unsigned> Size() const
    {
        unsigned columns = 0;
        unsigned rows = 0;
        CGUIDataPool::GetMaxSize(m_ID, columns, rows);
        return {columns, rows};
    }

    DataPoolResource_t m_ID;
};
} // namespace

TEST_F(DataPoolEntryTest, ASetQueuesAChangeUnlessTheCellHoldsAnEqualValueOfTheSameKind)
{
    // NaN compares unequal even to itself, so an equality check can't hold back a second NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        CGUIValue initial;
        CGUIValue next;
        bool queued;
    };
    // The kind counts as well as the value: 1 and 1.0, or true and 1, are numerically equal and
    // still queue a change.
    const Case cases[] = {
        {"equal INT", CGUIValue(5), CGUIValue(5), false},
        {"other INT", CGUIValue(5), CGUIValue(6), true},
        {"INT 1 on FLOAT 1.0", CGUIValue(1.0), CGUIValue(1), true},
        {"FLOAT NaN on NaN", CGUIValue(nan), CGUIValue(nan), true},
        {"equal STRING", CGUIValue("a"), CGUIValue("a"), false},
        {"BOOL true on INT 1", CGUIValue(1), CGUIValue(true), true},
    };
    for (const Case& c : cases)
    {
        // Brings the cell to the initial value whatever the case before left in it. Delivering
        // then makes sure that a pending change below can only come from c.next.
        CGUIDataPool::Set(m_ID, c.initial, 0, 0);
        CGUIDataPool::DeliverChanges();
        ASSERT_FALSE(CGUIDataPool::HasPendingChanges()) << c.name;
        CGUIDataPool::Set(m_ID, c.next, 0, 0);
        EXPECT_EQ(CGUIDataPool::HasPendingChanges(), c.queued) << c.name;
        CGUIDataPool::DeliverChanges();
    }
}

TEST_F(DataPoolEntryTest, ANaNIsDeliveredEveryTimeItIsSet)
{
    Probe("p", 10);
    CGUIDataPool::Register(m_ID, 10);
    // Drops whatever the registration itself noted, so that the count below covers the three sets
    // alone.
    m_Log.clear();
    for (int turn = 0; turn < 3; ++turn)
    {
        CGUIDataPool::Set(m_ID, CGUIValue(std::numeric_limits<double>::quiet_NaN()), 0, 0);
        CGUIDataPool::DeliverChanges();
    }
    EXPECT_EQ(m_Log.size(), 3u);
}

TEST_F(DataPoolEntryTest, CellsAreAddressedByColumnAndRowAndNothingOutsideIsWritten)
{
    FillGrid(2, 2);
    struct Case
    {
        const char* name;
        unsigned x;
        unsigned y;
        int changedIndex; // -1: nothing changes
    };
    // With two columns a cell's index is x + 2 y: (1, 1) gives 3, (0, 1) gives 2, and (2, 1) gives
    // 4, one past the last cell. For the huge y, 0x80000000 x 2 would wrap to 0 in 32 bits and hit
    // the first cell.
    const Case cases[] = {
        {"(1, 1)", 1, 1, 3},
        {"(0, 1)", 0, 1, 2},
        // A column beyond the grid reads on in the next row.
        {"(3, 0)", 3, 0, 3},
        {"(2, 1) is past the cells", 2, 1, -1},
        {"(0, 2) is past the cells", 0, 2, -1},
        // 0xFFFFFFFF + 1 x 2 would wrap to 1 in 32 bits.
        {"huge x", 0xFFFFFFFFu, 1, -1},
        {"huge y", 0, 0x80000000u, -1},
    };
    for (const Case& c : cases)
    {
        // Takes back the 77 that the previous case may have written.
        FillGrid(2, 2);
        CGUIDataPool::Set(m_ID, CGUIValue(77), c.x, c.y);
        EXPECT_EQ(CGUIDataPool::HasPendingChanges(), c.changedIndex >= 0) << c.name;
        const int expected[] = {1, 2, 11, 12};
        for (int i = 0; i < 4; ++i)
        {
            const int want = i == c.changedIndex ? 77 : expected[i];
            EXPECT_EQ(CellAsInt(m_ID, unsigned(i % 2), unsigned(i / 2)), want) << c.name << " cell " << i;
        }
        // A read outside the grid gives the first cell.
        EXPECT_EQ(CellAsInt(m_ID, c.x, c.y), c.changedIndex >= 0 ? 77 : 1) << c.name;
        CGUIDataPool::DeliverChanges();
    }
}

TEST_F(DataPoolEntryTest, AZeroExtentIsLoggedAndIgnored)
{
    FillGrid(2, 3);
    struct Case
    {
        unsigned columns;
        unsigned rows;
    };
    const Case cases[] = {{0, 5}, {5, 0}, {0, 0}};
    for (const Case& c : cases)
    {
        m_Trace.lines.clear();
        CGUIDataPool::SetMaxSize(m_ID, c.columns, c.rows, true);
        ASSERT_EQ(m_Trace.lines.size(), 1u) << c.columns << "x" << c.rows;
        EXPECT_EQ(m_Trace.lines[0], MIN_DIMENSION_MESSAGE);
        EXPECT_EQ(Size(), std::make_pair(2u, 3u));
        // The last cell of the 2 x 3 grid holds 10 x 2 + 1 + 1 = 22 and shows that the contents
        // survived along with the extents.
        EXPECT_EQ(CellAsInt(m_ID, 1, 2), 22);
    }
}

TEST_F(DataPoolEntryTest, AGridTooLargeToCountIsRefused)
{
    FillGrid(2, 2);
    // 65536 x 65536 is 2^32, one more than 32 bits can hold; the product would wrap to 0 cells.
    CGUIDataPool::SetMaxSize(m_ID, 65536, 65536, false);
    ASSERT_EQ(m_Trace.lines.size(), 1u);
    EXPECT_EQ(m_Trace.lines[0], "ERROR: DataPoolEntry::SetMaxSize: Too many cells. Ignored. \n");
    EXPECT_EQ(Size(), std::make_pair(2u, 2u));
    EXPECT_EQ(CellAsInt(m_ID, 1, 1), 12);
}

TEST_F(DataPoolEntryTest, AResizeKeepsTheOverlapAtItsPlacesOrClearsAllAndQueuesNothing)
{
    struct Case
    {
        const char* name;
        unsigned columns;
        unsigned rows;
        bool keep;
        std::vector<int> cells; // row by row in the new layout
    };
    // Values keep their column and row, not their index: from 1 2 / 11 12 the reshape to 4x1 keeps
    // only row 0, although four cells would have room for all four values. Equal extents change
    // nothing, even without keeping.
    const Case cases[] = {
        {"grow 2x2 to 3x3 keeping", 3, 3, true, {1, 2, 0, 11, 12, 0, 0, 0, 0}},
        {"grow 2x2 to 3x3 clearing", 3, 3, false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"shrink to 1x2 keeping", 1, 2, true, {1, 11}},
        {"reshape to 4x1 keeping", 4, 1, true, {1, 2, 0, 0}},
        {"same extents without keeping", 2, 2, false, {1, 2, 11, 12}},
    };
    for (const Case& c : cases)
    {
        FillGrid(2, 2);
        CGUIDataPool::SetMaxSize(m_ID, c.columns, c.rows, c.keep);
        EXPECT_FALSE(CGUIDataPool::HasPendingChanges()) << c.name;
        EXPECT_EQ(Size(), std::make_pair(c.columns, c.rows)) << c.name;
        std::vector<int> cells;
        for (unsigned y = 0; y < c.rows; ++y)
            for (unsigned x = 0; x < c.columns; ++x)
                cells.push_back(CellAsInt(m_ID, x, y));
        EXPECT_EQ(cells, c.cells) << c.name;
        // The last cell is new in the growing cases. Its type is checked too, because a cell of
        // another kind could also read as 0.
        CGUIValue corner;
        CGUIDataPool::Get(m_ID, corner, c.columns - 1, c.rows - 1);
        EXPECT_EQ(corner.GetType(), CGUIValue::INT) << c.name;
    }
}

TEST_F(DataPoolEntryTest, CopiedConnectionsBindTheCopyBothWays)
{
    // Static, so that the lambda can use it without a capture; only a lambda without captures
    // converts to a plain function pointer.
    static CDataPoolEntry* s_pCalled = nullptr;
    CValueProbe* pProbe = Probe("p", 10);
    // Starts with an ID other than the source's, so that taking over m_ID shows.
    CDataPoolEntry copy(42);
    CDataPoolEntry source(m_ID);
    source.SetCallback([](CDataPoolEntry* pEntry) { s_pCalled = pEntry; });
    // Two separate links: here the source listens to the probe's connector, and in the next line
    // the connector listens to the source. CopyConnections has to repeat both for the copy.
    pProbe->GetDataPoolConnector()->AddObserver(&source);
    source.AddObserver(pProbe->GetDataPoolConnector());
    copy.CopyConnections(source);

    EXPECT_EQ(copy.GetDataPoolID(), m_ID);
    ASSERT_NE(copy.GetCallback(), nullptr);
    copy.GetCallback()(&copy);
    EXPECT_EQ(s_pCalled, &copy);
    // The copy's observers are the source's: the probe's connector.
    EXPECT_TRUE(pProbe->GetDataPoolConnector()->IsObserving(&copy));
    // The copy observes what the source observes: a published value lands in it.
    pProbe->CGUIObject::SetValue(CGUIValue(9));
    EXPECT_EQ(copy.Get(0, 0).ToInt(), 9);
    EXPECT_EQ(source.Get(0, 0).ToInt(), 9);
    // Delivers what the published value queued while the two local entries are still alive.
    CGUIDataPool::DeliverChanges();
}

TEST_F(DataPoolEntryTest, AStandaloneEntryDestroyedWhileQueuedLeavesTheQueue)
{
    {
        CDataPoolEntry entry(9);
        entry.Set(CGUIValue(3), 0, 0);
        EXPECT_TRUE(CGUIDataPool::HasPendingChanges());
    }
    // The destructor has to take the entry out of the queue; otherwise the delivery below would
    // reach a dead object.
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
    CGUIDataPool::DeliverChanges();
}
