/*
 * Checks the table model's columns, rows, level hierarchy, moves, sorting and item access, and
 * what an attached view gets to see of them. Rows form a flat list in which a level number per row
 * makes the tree, so parents, siblings and branches follow from the order and the levels alone.
 * Many tests compare the model's texts with the view's cells after a change, and the notes of a
 * recording view with the rows expected to be told. Tests that loop over cases on the shared model
 * empty its rows and columns and refill it for each case, but keep the one view.
 */
#include "CGUIException.h"
#include "CGUITreeModel.h"
#include "TableTestSupport.h"

namespace
{
class TableModelTest : public TableTest
{
};

CGUIValue Text(const char* pText)
{
    return CGUIValue(Qo_String(pText), CGUIValue::STRING);
}
} // namespace

// Columns added after the view was made reach the rows but not the view: the model ends with 4
// columns while the view still has 1 and no note is taken. A view column has to be added to the
// view itself.
TEST_F(TableModelTest, ColumnsGiveEveryRowDefaultItemsAndTellNoView)
{
    FillLetters(2);
    MakeView();
    Noting();
    m_Model.AddColumn(Qo_String("Extra"));
    m_Model.AddColumn(ImageResource_t(-5));
    m_Model.AddColumn(CGUITableModel::TextID_t(7));
    ASSERT_EQ(m_Model.GetColumnCount(), 4u);
    for (Qo_UInt32 r = 0; r < 2; ++r)
    {
        // Column 3 is the last one added, so both rows, which are older than the column, must have
        // been given an item for it.
        const CGUIModelItem* pItem = m_Model.GetItemAt(m_Model.GetIndex(r, 3));
        EXPECT_EQ(pItem->GetValue().GetType(), CGUIValue::INT);
        EXPECT_EQ(pItem->GetValue().ToInt(), 0);
        EXPECT_TRUE(pItem->IsEditable());
        EXPECT_TRUE(pItem->IsSelectable());
    }
    EXPECT_EQ(ToUtf8(m_Model.GetColumnName(1)), "Extra");
    EXPECT_EQ(m_Model.GetColumnImage(2), -5);
    EXPECT_EQ(m_Model.GetColumnTextID(3), 7);
    EXPECT_TRUE(m_pNoting->notes.empty());
    EXPECT_EQ(m_pView->GetColumnCount(), 1u);

    EXPECT_TRUE(m_Model.RemoveColumn());
    EXPECT_EQ(m_Model.GetRow(0)->GetItemCount(), 3u);
    // The rows outlive their columns: they stay in the model with no items, as the check of row 1
    // below shows.
    m_Model.RemoveAllColumns();
    EXPECT_EQ(m_Model.GetColumnCount(), 0u);
    EXPECT_FALSE(m_Model.RemoveColumn());
    EXPECT_EQ(m_Model.GetRow(1)->GetItemCount(), 0u);
}

TEST_F(TableModelTest, ColumnGettersBeyondTheColumnsLogAndGiveDefaults)
{
    m_Model.AddColumn(Qo_String("Only"));
    EXPECT_EQ(ToUtf8(m_Model.GetColumnName(3)), "");
    EXPECT_EQ(m_Model.GetColumnTextID(3), 0);
    EXPECT_EQ(m_Model.GetColumnImage(3), 0);
    EXPECT_TRUE(Logged("ERROR: CGUITableModel::GetColumnName: Invalid column index 3, returning empty string.\n"));
    EXPECT_TRUE(Logged("ERROR: CGUITableModel::GetColumnName: Invalid column index 3, returning DUMMY_TEXT.\n"));
    // One line for each of the three getters, which proves that the image getter logs as well
    // without naming its text.
    EXPECT_EQ(m_Log.lines.size(), 3u);
}

TEST_F(TableModelTest, InsertRowPlacesAppendsAndKeepsTheLevel)
{
    FillLetters(3);
    struct Case
    {
        Qo_UInt32 index;
        Qo_UInt32 level;
        Qo_UInt32 expectedRow;
    };
    // The inserts add up on A,B,C. Index 7 lies past the end and appends at row 3, then index 0
    // puts a row before A, then index 2 puts one between A and B. The new rows show 0, the value
    // of a default item.
    const Case cases[] = {{7, 2, 3}, {0, 1, 0}, {2, 0, 2}};
    for (const Case& c : cases)
    {
        const Qo_UInt32 uiRow = m_Model.InsertRow(c.index, c.level);
        EXPECT_EQ(uiRow, c.expectedRow) << "index " << c.index;
        EXPECT_EQ(m_Model.GetLevel(uiRow), c.level) << "index " << c.index;
        EXPECT_EQ(m_Model.GetRow(uiRow)->GetItemCount(), 1u) << "index " << c.index;
    }
    EXPECT_EQ(ModelTexts(), "0,A,0,B,C,0");
}

TEST_F(TableModelTest, BranchEndsParentsAndSiblingsFollowTheLevels)
{
    struct Case
    {
        std::vector<unsigned> levels;
        Qo_UInt32 row;
        // The last row of the branch, itself included, not the row after it; a row without
        // children is its own branch end.
        Qo_UInt32 branchEnd;
        Qo_UInt32 parent;
        int previousSibling; // row, -1 for none
        int nextSibling;
        bool hasChildren;
    };
    const Qo_UInt32 NONE = CGUITableModel::NO_INDEX;
    // In the seven-row tree, row 4 has level 1. Its branch runs to row 5, whose level 3 makes it a
    // descendant although level 2 is left out. Row 6 has the lower level 0, so it ends the branch
    // and row 4 has no next sibling, while row 1 is its previous one, found past the deeper rows 2
    // and 3.
    const Case cases[] = {
        {{0, 1, 2, 2, 1, 3, 0}, 2, 2, 1, -1, 3, false},
        {{0, 1, 2, 2, 1, 3, 0}, 4, 5, 0, 1, -1, true},
        {{0, 1, 2, 2, 1, 3, 0}, 0, 5, NONE, -1, 6, true},
        {{0, 1, 2, 1, 0}, 1, 2, 0, -1, 3, true},
        {{0, 1, 1}, 1, 1, 0, -1, 2, false},
        {{0, 1, 1}, 2, 2, 0, 1, -1, false},
        {{1, 1}, 1, 1, 0, 0, -1, false},
    };
    for (const Case& c : cases)
    {
        CGUITableModel model;
        model.AddColumn(Qo_String("Name"));
        for (size_t i = 0; i < c.levels.size(); ++i)
            model.InsertRow(static_cast<Qo_UInt32>(i), c.levels[i]);
        const std::string name = "levels of " + std::to_string(c.levels.size()) + " rows, row " +
                                 std::to_string(c.row);
        const CGUITableModel::CGUIModelRow* pRow = model.GetRow(c.row);
        EXPECT_EQ(model.GetBranchEnd(c.row), c.branchEnd) << name;
        EXPECT_EQ(model.GetParentRowIndex(c.row), c.parent) << name;
        // The pointers are compared, so the lookup must give the model's own row object and not an
        // equal copy.
        EXPECT_EQ(model.GetPreviousSibling(pRow), c.previousSibling < 0 ? nullptr : model.GetRow(c.previousSibling))
            << name;
        EXPECT_EQ(model.GetNextSibling(pRow), c.nextSibling < 0 ? nullptr : model.GetRow(c.nextSibling)) << name;
        EXPECT_EQ(model.HasChildren(c.row), c.hasChildren) << name;
        EXPECT_EQ(model.HasChildren(pRow), c.hasChildren) << name;
        EXPECT_EQ(model.GetFirstChild(pRow) != nullptr, c.hasChildren) << name;
    }
}

TEST_F(TableModelTest, ChildRowsGoToTheEndOfTheParentsSubtree)
{
    CGUITreeModel model;
    model.AddColumn(Qo_String("Name"));
    for (unsigned level : {0u, 1u, 2u, 0u})
        model.InsertRow(model.GetRowCount(), level);
    // The cast picks the overload that takes a row index, since a plain 0 could also mean a null
    // row pointer. The child lands after rows 1 and 2, the parent's whole subtree, and not right
    // behind its parent.
    EXPECT_EQ(model.AddChildRow(Qo_UInt32(0)), 3u);
    EXPECT_EQ(model.GetLevel(3), 1u);
    // Taken after the insert above, which moved the last row from 3 to 4.
    CGUITableModel::CGUIModelRow* pLast = model.GetRow(4);
    CGUITableModel::CGUIModelRow* pChild = model.AddChildRow(pLast);
    EXPECT_EQ(model.GetRowIndex(pChild), 5u);
    EXPECT_EQ(pChild->level, 1u);
    // Nothing can be inserted before the first row; the call gives null and leaves the rows as
    // they were, so row 2 is still the same row below.
    EXPECT_EQ(model.InsertRowBefore(model.GetRow(0)), nullptr);
    CGUITableModel::CGUIModelRow* pBefore = model.InsertRowBefore(model.GetRow(2));
    EXPECT_EQ(model.GetRowIndex(pBefore), 2u);
    // The new row takes the level of the row it was put before.
    EXPECT_EQ(pBefore->level, 2u);
    EXPECT_EQ(model.GetNextRow(model.GetRow(model.GetRowCount() - 1)), nullptr);
    EXPECT_EQ(model.GetNextRow(model.GetFirstRow()), model.GetRow(1));
}

TEST_F(TableModelTest, RemovingRowsTakesTheirDescendantsAndTellsTheWidenedRange)
{
    struct Case
    {
        std::vector<unsigned> levels;
        Qo_UInt32 first;
        Qo_UInt32 end;
        bool result;
        std::vector<std::string> notes;
        std::string remaining;
    };
    // The end is exclusive. In the first case 1..2 names row B alone, but C at level 2 lies below
    // it and goes too, so the notes tell rows 1 and 2 and A,D,E remain. The notes use the row
    // numbers from before the removal. A range that is empty or starts past the last row removes
    // nothing and gives false.
    const Case cases[] = {
        {{0, 1, 2, 1, 0}, 1, 2, true, {"-1", "-2"}, "A,D,E"},
        {{0, 1, 2, 1, 0}, 0, 1, true, {"-0", "-1", "-2", "-3"}, "E"},
        {{0, 0, 0}, 1, 3, true, {"-1", "-2"}, "A"},
        // An end past the rows removes up to the last row.
        {{0, 0, 0}, 2, 9, true, {"-2"}, "A,B"},
        {{0, 0, 0}, 3, 4, false, {}, "A,B,C"},
        {{0, 0, 0}, 1, 1, false, {}, "A,B,C"},
    };
    for (const Case& c : cases)
    {
        const std::string name = "remove " + std::to_string(c.first) + ".." + std::to_string(c.end);
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
        FillLetters(static_cast<unsigned>(c.levels.size()), c.levels);
        // The view is made once, after the first fill. Later rounds can reuse it because the
        // model's column changes do not reach it, so its column stays.
        if (m_pView == nullptr)
            MakeView();
        // Called after the refill, so that the notes compared below hold this removal and not the
        // set-up.
        Noting();
        EXPECT_EQ(m_Model.RemoveRows(c.first, c.end), c.result) << name;
        EXPECT_EQ(m_pNoting->notes, c.notes) << name;
        EXPECT_EQ(ModelTexts(), c.remaining) << name;
        EXPECT_EQ(ColumnTexts(), c.remaining) << name;
    }
}

TEST_F(TableModelTest, MovesTellRemovedRowsFirstThenInsertedOnes)
{
    struct Case
    {
        const char* name;
        bool block;
        Qo_UInt32 first;
        Qo_UInt32 last;
        Qo_UInt32 to;
        bool result;
        std::vector<std::string> notes;
        std::string order;
    };
    // Removed rows are numbered as before the move, inserted ones as after it. The target is the
    // place of the block's leading row in the direction of the move: rows 0..1 moved down to 3 end
    // at 2 and 3, while rows 2..3 moved up to 0 end at 0 and 1. A target inside the block is
    // refused.
    const Case cases[] = {
        {"row 0 to 2", false, 0, 0, 2, true, {"-0", "+2"}, "B,C,A,D"},
        {"row 2 to 0", false, 2, 2, 0, true, {"-2", "+0"}, "C,A,B,D"},
        {"row to itself", false, 1, 1, 1, false, {}, "A,B,C,D"},
        {"row beyond", false, 1, 1, 4, false, {}, "A,B,C,D"},
        {"rows 0..1 to 3", true, 0, 1, 3, true, {"-0", "-1", "+2", "+3"}, "C,D,A,B"},
        {"rows 2..3 to 0", true, 2, 3, 0, true, {"-2", "-3", "+0", "+1"}, "C,D,A,B"},
        {"rows into themselves", true, 0, 2, 1, false, {}, "A,B,C,D"},
        {"rows beyond", true, 2, 4, 0, false, {}, "A,B,C,D"},
    };
    for (const Case& c : cases)
    {
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
        FillLetters(4);
        if (m_pView == nullptr)
            MakeView();
        Noting();
        const bool bResult = c.block ? m_Model.MoveRows(c.first, c.last, c.to) : m_Model.MoveRow(c.first, c.to);
        EXPECT_EQ(bResult, c.result) << c.name;
        EXPECT_EQ(m_pNoting->notes, c.notes) << c.name;
        EXPECT_EQ(ModelTexts(), c.order) << c.name;
        EXPECT_EQ(ColumnTexts(), c.order) << c.name;
    }
}

TEST_F(TableModelTest, SetValueReportsWhetherTheModelTookTheValue)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 row;
        bool editable;
        const char* value;
        bool result;
        std::string shown;
    };
    // The result tells whether the model holds the value after the call, not whether anything
    // changed. Setting A on a locked item that already is A therefore gives true, while X gives
    // false.
    const Case cases[] = {
        {"editable, new value", 0, true, "X", true, "X"},
        {"editable, same value", 0, true, "A", true, "A"},
        {"not editable, new value", 0, false, "X", false, "A"},
        {"not editable, same value", 0, false, "A", true, "A"},
        {"row that does not exist", 5, true, "X", false, "A"},
    };
    for (const Case& c : cases)
    {
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
        FillLetters(1);
        m_Model.SetItem(0, 0, new CGUIModelItem(Text("A"), c.editable, true));
        if (m_pView == nullptr)
            MakeView();
        // The view shows an edit the model may refuse.
        static_cast<CGUIBaseTextField*>(m_pView->GetViewItem(CGUIViewIndex(0, 0))->GetObject())
            ->SetLabel(Qo_String("typed"));
        const bool bResult = m_Model.SetValue(c.row, 0, Text(c.value));
        EXPECT_EQ(bResult, c.result) << c.name;
        EXPECT_EQ(ModelTexts(), c.shown) << c.name;
        // A differing value for an existing row refreshes the cell even when the model refuses it:
        // X on the locked item takes the cell from typed back to A. With an equal value, or a row
        // that is not there, typed stays.
        const bool bRefreshed = c.row == 0 && std::string(c.value) != "A";
        EXPECT_EQ(CellText(0, 0), bRefreshed ? c.shown : "typed") << c.name;
    }
}

TEST_F(TableModelTest, SetValueThroughAnIndexOfAnotherModelIsRefused)
{
    FillLetters(1);
    CGUITableModel other;
    other.AddColumn(Qo_String("Other"));
    other.AddRow();
    // Row 0 and column 0 exist in both models, so the model pointer carried by the index is all
    // that can tell them apart.
    EXPECT_FALSE(m_Model.SetValue(other.GetIndex(0, 0), Text("X")));
    EXPECT_TRUE(m_Model.SetValue(m_Model.GetIndex(0, 0), Text("X")));
    EXPECT_EQ(ModelTexts(), "X");
}

TEST_F(TableModelTest, SetItemClampsReplacesAndRefusesBadInput)
{
    FillLetters(2);
    MakeView();
    // Row 9 and column 9 are clamped to the last ones, row 1 and column 0, so Z replaces B.
    EXPECT_TRUE(m_Model.SetItem(9, 9, new CGUIModelItem(Text("Z"), true, true)));
    EXPECT_EQ(ModelTexts(), "A,Z");
    EXPECT_EQ(CellText(0, 1), "Z");
    EXPECT_FALSE(m_Model.SetItem(0, 0, nullptr));
    // Setting by an index object checks it and does not clamp. The index is made valid and then
    // changed by hand, because GetIndex itself would clamp row 2 back to 1.
    CGUITableModelIndex beyond = m_Model.GetIndex(0, 0);
    beyond.row = 2;
    // This item lives on the stack and goes into refused calls, which must neither keep nor delete
    // it.
    CGUIModelItem kept(Text("K"), true, true);
    EXPECT_FALSE(m_Model.SetItem(beyond, &kept));
    EXPECT_TRUE(Logged("ERROR: CGUITableModel::SetItem: Invalid index.\n"));
    beyond.row = 0;
    beyond.column = 1;
    EXPECT_FALSE(m_Model.SetItem(beyond, &kept));
    EXPECT_EQ(ModelTexts(), "A,Z");

    EXPECT_TRUE(m_Model.SetRowItem(m_Model.GetRow(0), 0, new CGUIModelItem(Text("R"), true, true)));
    EXPECT_EQ(CellText(0, 0), "R");
    EXPECT_FALSE(m_Model.SetRowItem(nullptr, 0, &kept));
    // Unlike SetItem with a row and a column, this refuses a column past the end instead of
    // clamping it.
    EXPECT_FALSE(m_Model.SetRowItem(m_Model.GetRow(0), 1, &kept));
}

TEST_F(TableModelTest, GetIndexClampsToTheLastRowAndColumn)
{
    struct Case
    {
        unsigned rows;
        Qo_UInt32 row;
        Qo_UInt32 column;
        Qo_UInt32 expectedRow;
        Qo_UInt32 expectedColumn;
    };
    // With 3 rows, row 7 becomes 2, and column 4 becomes 0 as there is one column. An empty model
    // has no last row: row 0 stays 0, while row 5 becomes 0xFFFFFFFF, which is 0 - 1 in 32
    // unsigned bits.
    const Case cases[] = {{3, 1, 0, 1, 0}, {3, 7, 4, 2, 0}, {0, 0, 0, 0, 0}, {0, 5, 0, 0xFFFFFFFFu, 0}};
    for (const Case& c : cases)
    {
        CGUITableModel model;
        model.AddColumn(Qo_String("Name"));
        for (unsigned i = 0; i < c.rows; ++i)
            model.AddRow();
        const CGUITableModelIndex index = model.GetIndex(c.row, c.column);
        EXPECT_EQ(index.model, &model);
        EXPECT_EQ(index.row, c.expectedRow) << c.rows << " rows, row " << c.row;
        EXPECT_EQ(index.column, c.expectedColumn) << c.rows << " rows, row " << c.row;
    }
}

TEST_F(TableModelTest, ReadingAnInvalidIndexLogsAndThrows)
{
    FillLetters(2);
    CGUITableModel other;
    other.AddColumn(Qo_String("Other"));
    other.AddRow();
    // Row 2 is one past the two rows, the nearest index that must fail. It is set by hand, since
    // GetIndex would clamp it.
    CGUITableModelIndex atEnd = m_Model.GetIndex(0, 0);
    atEnd.row = 2;
    // Reading throws where setting just gives false, so a caller that is unsure of an index has to
    // ask IsValid first.
    EXPECT_THROW(m_Model.GetItemAt(other.GetIndex(0, 0)), CGUIException);
    EXPECT_THROW(m_Model.GetItemAt(atEnd), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUITableModel::GetItemAt: Invalid index.\n"));
    EXPECT_THROW(m_Model.GetRow(0)->GetItem(1), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIModelRow::GetItem: column index out of range.\n"));
    EXPECT_FALSE(atEnd.IsValid());
    EXPECT_TRUE(m_Model.GetIndex(1, 0).IsValid());
}

TEST_F(TableModelTest, SortingOrdersTheRowsAndRefreshesEveryCell)
{
    struct Case
    {
        bool ascending;
        std::string order;
        std::string second;
    };
    // The second column shows that whole rows move: the numbers 3,1,2 belong to a,b,c, so
    // ascending gives b,c,a and descending a,c,b.
    const Case cases[] = {{true, "1,2,3", "b,c,a"}, {false, "3,2,1", "a,c,b"}};
    for (const Case& c : cases)
    {
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
        m_Model.AddColumn(Qo_String("Number"));
        m_Model.AddColumn(Qo_String("Name"));
        const int values[] = {3, 1, 2};
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
        {
            m_Model.AddRow();
            m_Model.SetValue(i, 0, CGUIValue(values[i]));
            m_Model.SetValue(i, 1, Text(names[i]));
        }
        if (m_pView == nullptr)
            MakeView();
        m_Model.SortByColumn(0, c.ascending);
        EXPECT_EQ(ModelTexts(0), c.order) << (c.ascending ? "ascending" : "descending");
        EXPECT_EQ(ColumnTexts(0), c.order) << (c.ascending ? "ascending" : "descending");
        EXPECT_EQ(ColumnTexts(1), c.second) << (c.ascending ? "ascending" : "descending");
    }
    // No column means no sorting, so the order of the last descending sort remains.
    m_Model.SortByColumn(CGUITableModel::NO_INDEX, true);
    EXPECT_EQ(ModelTexts(0), "3,2,1");
}

TEST_F(TableModelTest, TheModelsEndLetsGoOfItsViews)
{
    // On the heap, so that the test can end the model while the view still lives.
    auto pModel = std::make_unique<CGUITableModel>();
    pModel->AddColumn(Qo_String("Name"));
    pModel->AddRow();
    CGUITableView view(Root(), 0.0f, 0.0f, 100.0f, 100.0f, ObjectHandle_t(6));
    view.AddColumn(0, 50.0f, 10.0f, 1, 0);
    pModel->AttachView(&view);
    // Attaching the same view again must not count twice.
    pModel->AttachView(&view);
    EXPECT_EQ(pModel->GetViewCount(), 1u);
    EXPECT_EQ(view.GetModel(), pModel.get());
    EXPECT_EQ(view.GetRowCount(), 1u);
    // The dying model has to detach its views, or the view would keep a dangling pointer. The view
    // also drops its rows and the cell controls in its body.
    pModel.reset();
    EXPECT_EQ(view.GetModel(), nullptr);
    EXPECT_EQ(view.GetRowCount(), 0u);
    EXPECT_EQ(view.GetViewItem(CGUIViewIndex(0, 0)), nullptr);
    EXPECT_EQ(view.GetBody()->GetChildCount(), 0u);
}
