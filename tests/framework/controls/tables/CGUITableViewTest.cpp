/*
 * Checks how a table view turns a model's rows and columns into cells, header, selection and grid
 * lines, and how it writes and reads itself as a stream. A typical test fills the shared m_Model,
 * attaches a view, changes one side and reads back texts, rectangles or controls. The helpers read
 * m_pView, so a view built by hand must be stored there first. Expected positions build on rows of
 * 20, grid lines of 1, side gaps of 2 and columns of 50. The second fixture uses 1000 rows with
 * controls made near the visible area, and calls Refresh after scrolling or hiding before it looks
 * at them.
 */
#include "CGUIScrollBar.h"
#include "CGUIHeaderItem.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIStreamingException.h"
#include "TableTestSupport.h"

namespace
{
// A view that counts its selection-changed hook.
class CountingView : public CGUITableView
{
public:
    using CGUITableView::CGUITableView;
    // Counts the call without passing it on to the base class. The tests set changes back to 0
    // once their starting selection is made, so that the count afterwards belongs to the model
    // change alone.
    void SelectionChanged() override { ++changes; }
    int changes = 0;
};

class TableViewTest : public TableTest
{
protected:
    // Gives the view one column of width 50 per model column, with view column c showing model
    // column c. The view is stored in m_pView because Selection, ItemIndexes and the inherited
    // text helpers read it from there.
    CountingView& MakeCountingView(unsigned uiColumns, Qo_UInt32 uiSelectionTrigger = CGUITableView::TRIGGER_CLICK)
    {
        auto* pView = new CountingView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        for (Qo_UInt32 c = 0; c < uiColumns; ++c)
            pView->AddColumn(c, 50.0f, 10.0f, uiSelectionTrigger, 0);
        pView->SetModel(&m_Model);
        m_pView = pView;
        return *pView;
    }

    // Joins the selected cells as "column,row" in the order GetSelection yields them, so an
    // expected string for several cells depends on that order too. An empty selection gives an
    // empty string.
    std::string Selection() const
    {
        std::string result;
        for (const CGUIViewIndex& index : m_pView->GetSelection())
            result += (result.empty() ? "" : " ") + std::to_string(index.column) + "," + std::to_string(index.row);
        return result;
    }

    // Every cell's view index as the view's lists hold it, "c,r" per cell.
    std::string ItemIndexes(Qo_UInt32 uiColumn) const
    {
        std::string result;
        for (Qo_UInt32 r = 0; r < m_pView->GetRowCount(); ++r)
        {
            // The item is looked up by its place, but the text shows the index the item itself
            // stores. If rows shift and an item is not renumbered, the two disagree: the fourth
            // entry would read "0,2" instead of "0,3".
            const CGUIViewItem* pItem = m_pView->GetViewItem(CGUIViewIndex(uiColumn, r));
            result += (r > 0 ? " " : "") + (pItem == nullptr ? std::string("none")
                                                              : std::to_string(pItem->GetViewIndex().column) + "," +
                                                                    std::to_string(pItem->GetViewIndex().row));
        }
        return result;
    }
};
} // namespace

TEST_F(TableViewTest, AModelShowsInTextCellsUnderItsHeader)
{
    Fill({{"A", "1"}, {"B", "2"}});
    CGUITableView& view = MakeView();
    EXPECT_EQ(view.GetRowCount(), 2u);
    EXPECT_EQ(ColumnTexts(0), "A,B");
    EXPECT_EQ(ColumnTexts(1), "1,2");
    ASSERT_NE(view.GetHeaderItem(1), nullptr);
    EXPECT_EQ(ToUtf8(view.GetHeaderItem(1)->GetLabel()->GetText()), "Column1");
    EXPECT_EQ(view.GetHeader()->GetTagName(), Qo_String("GUITableHeader"));
    EXPECT_EQ(view.GetTagName(), Qo_String("GUITableView"));
    // The cells' controls live in the body, not in the scrolled container.
    CGUIObject* pControl = view.GetViewItem(CGUIViewIndex(0, 0))->GetObject();
    EXPECT_EQ(pControl->GetParent(), view.GetBody());

    // The model takes the row first, while CGUIViewIndex and CellText take the column first. Here
    // both are 1, but further down SetValue(700, 0) belongs to CellText(0, 700).
    m_Model.SetValue(1, 1, CGUIValue(Qo_String("changed"), CGUIValue::STRING));
    EXPECT_EQ(CellText(1, 1), "changed");
    // A row added without values shows "0" in its text cell, which is where the third entry in the
    // next check comes from.
    m_Model.AddRow();
    EXPECT_EQ(ColumnTexts(0), "A,B,0");
}

TEST_F(TableViewTest, CellsFollowColumnWidthsGridLinesGapsAndHiddenRows)
{
    Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    CGUITableView& view = MakeView();
    view.SetColumnWidth(0, 50.0f, true);
    view.SetColumnWidth(1, 70.0f, true);
    struct Case
    {
        const char* name;
        bool hideRow1;
        Qo_UInt32 column;
        Qo_UInt32 row;
        std::string rect;
    };
    // For cell 1,2 the left edge is 1 + 50 + 1 + 2 = 54 and the right edge 52 + 70 - 2 = 120. The
    // top is two rows of 20 and three grid lines, 43. With row 1 hidden, one row and one line drop
    // out, which leaves 22.
    const Case cases[] = {
        {"cell 1,2", false, 1, 2, "54,43,120,63"},
        {"cell 0,0", false, 0, 0, "3,1,49,21"},
        {"cell 1,2, row 1 hidden", true, 1, 2, "54,22,120,42"},
    };
    for (const Case& c : cases)
    {
        // Runs on each pass, so every case sets the state it needs instead of inheriting it. The
        // last case leaves row 1 hidden, and the final check after the loop relies on that.
        view.HideRow(1, c.hideRow1);
        const CGUIViewIndex index(c.column, c.row);
        EXPECT_EQ(RectOf(view.GetCellRect(index)), c.rect) << c.name;
        // A text cell fills its cell.
        const CGUIRect cell = view.GetCellRect(index);
        EXPECT_EQ(GeometryOf(view.GetViewItem(index)->GetObject()),
                  RecordingGfxWrap::Join({cell.x1, cell.y1, cell.x2 - cell.x1, cell.y2 - cell.y1}))
            << c.name;
    }
    // Both columns and the three grid lines around them make up the body: 1 + 50 + 1 + 70 + 1 =
    // 123. The side gaps lie inside the columns and add nothing.
    EXPECT_EQ(view.GetBody()->GetWidth(), 123.0f);
    EXPECT_TRUE(view.GetViewItem(CGUIViewIndex(0, 1))->GetObject()->IsInvisible());
}

TEST_F(TableViewTest, TheHitTestSkipsHiddenRowsAndNamesHeaderColumns)
{
    Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    CGUITableView& view = MakeView();
    view.SetColumnWidth(1, 70.0f, true);
    view.HideRow(1, true);
    // The absolute positions below are read after the refresh, so that they reflect the new column
    // width and the hidden row.
    Refresh();
    const float fBodyX = view.GetBody()->GetCurrentAbsXPos();
    const float fBodyY = view.GetBody()->GetCurrentAbsYPos();
    const float fHeaderY = view.GetHeader()->GetCurrentAbsYPos();
    struct Case
    {
        const char* name;
        float x;
        float y;
        Qo_UInt32 column;
        Qo_UInt32 row;
    };
    const Qo_UInt32 NONE = CGUIViewIndex::INVALID;
    // With row 1 hidden, row 0 covers 1 to 21 and row 2 covers 22 to 42, so y 30 meets row 2 and y
    // 50 meets nothing. Column 1 starts at 52, so x 60 lies in it. In the header, 122.5 is past
    // the end of column 1 at 122 but still within the width of 123, and gives column 2, the column
    // count. Header hits carry no row.
    const Case cases[] = {
        {"relative y 30 with row 1 hidden", fBodyX + 60.0f, fBodyY + 30.0f, 1, 2},
        {"first cell", fBodyX + 1.0f, fBodyY + 1.0f, 0, 0},
        {"below the rows", fBodyX + 1.0f, fBodyY + 50.0f, NONE, NONE},
        {"beyond the columns", fBodyX + 130.0f, fBodyY + 1.0f, NONE, NONE},
        {"header of column 1", fBodyX + 60.0f, fHeaderY + 5.0f, 1, NONE},
        {"header beyond the columns", fBodyX + 122.5f, fHeaderY + 5.0f, 2, NONE},
    };
    for (const Case& c : cases)
    {
        const CGUIViewIndex index = view.GetViewIndexAtPosition(c.x, c.y);
        EXPECT_EQ(index.column, c.column) << c.name;
        EXPECT_EQ(index.row, c.row) << c.name;
    }
}

TEST_F(TableViewTest, ColumnsInsertedInFrontRenumberTheColumnsBehind)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 5; ++r)
        rows.push_back({"a" + std::to_string(r), "b" + std::to_string(r), "c" + std::to_string(r)});
    Fill(rows);
    CGUITableView& view = MakeView();
    // The arguments are view position, model column, width, minimum width, selection trigger and
    // edit trigger. The new column shows model column 2, which the last view column shows as well,
    // so one model column now appears twice.
    ASSERT_TRUE(view.InsertColumn(0, 2, 40.0f, 10.0f, 1, 0));
    ASSERT_EQ(view.GetColumnCount(), 4u);
    EXPECT_EQ(ColumnTexts(0), "c0,c1,c2,c3,c4");
    EXPECT_EQ(ItemIndexes(0), "0,0 0,1 0,2 0,3 0,4");
    const Qo_UInt32 expectedModelColumns[] = {2, 0, 1, 2};
    for (Qo_UInt32 c = 0; c < 4; ++c)
    {
        // The view column is stored in three places: the column list, the header item and the
        // index in each cell. After an insert in front all three must agree, or a header or cell
        // would act on its old neighbour.
        EXPECT_EQ(view.GetColumnInfo(c)->modelColumn, expectedModelColumns[c]) << "column " << c;
        CGUIHeaderItem* pHeader = view.GetHeaderItem(c);
        ASSERT_NE(pHeader, nullptr) << "column " << c;
        EXPECT_EQ(pHeader->GetViewColumn(), c) << "column " << c;
        EXPECT_EQ(pHeader->GetModelColumn(), expectedModelColumns[c]) << "column " << c;
        for (Qo_UInt32 r = 0; r < 5; ++r)
            EXPECT_EQ(view.GetViewItem(CGUIViewIndex(c, r))->GetViewIndex(), CGUIViewIndex(c, r))
                << "cell " << c << "," << r;
    }
    EXPECT_EQ(view.GetHeader()->GetChildCount(), 4u);
    EXPECT_EQ(ColumnTexts(3), "c0,c1,c2,c3,c4");
    EXPECT_EQ(ColumnTexts(1), "a0,a1,a2,a3,a4");
    // The cells of the old first column moved right by the new column.
    EXPECT_EQ(view.GetViewItem(CGUIViewIndex(1, 0))->GetObject()->GetXPos(), 1.0f + 41.0f + 2.0f);
}

TEST_F(TableViewTest, InsertColumnAppendsAtTheCountAndRefusesBeyond)
{
    FillLetters(2);
    CGUITableView& view = MakeView();
    // The view has one column, so position 1 is the highest that can be used and 3 would leave a
    // hole. The header's child count shows that a refused insert leaves no header cell behind.
    EXPECT_FALSE(view.InsertColumn(3, 0, 40.0f, 10.0f, 1, 0));
    EXPECT_EQ(view.GetHeader()->GetChildCount(), 1u);
    EXPECT_TRUE(view.InsertColumn(1, 0, 40.0f, 10.0f, 1, 0));
    EXPECT_EQ(view.GetHeader()->GetChildCount(), 2u);
    EXPECT_EQ(ColumnTexts(1), "A,B");

    EXPECT_TRUE(view.RemoveColumn(0));
    // Removing column 0 moved the other column to position 0, so position 1 no longer exists and
    // the same kind of call now fails.
    EXPECT_FALSE(view.RemoveColumn(1));
    EXPECT_EQ(view.GetColumnCount(), 1u);
    EXPECT_EQ(view.GetHeader()->GetChildCount(), 1u);
    EXPECT_EQ(ItemIndexes(0), "0,0 0,1");
    // Two rows in one remaining column leave two controls. A count of 4 would mean that the
    // removed column's controls had stayed in the body.
    EXPECT_EQ(view.GetBody()->GetChildCount(), 2u);
}

TEST_F(TableViewTest, InsertedRowsShiftTheCellsBelowAndTheSelection)
{
    FillLetters(4);
    CountingView& view = MakeCountingView(1);
    ASSERT_TRUE(view.AddToSelection(CGUIViewIndex(0, 3)));
    view.changes = 0;
    // Row 2 is inserted above the selected cell, so the selection has to move from row 3 to row 4
    // to stay on "D". The move is reported through the hook once.
    m_Model.InsertRow(2);
    EXPECT_EQ(ItemIndexes(0), "0,0 0,1 0,2 0,3 0,4");
    EXPECT_EQ(ColumnTexts(), "A,B,0,C,D");
    EXPECT_EQ(Selection(), "0,4");
    EXPECT_EQ(view.changes, 1);
    // The cells below moved down by one row and a grid line.
    EXPECT_EQ(view.GetViewItem(CGUIViewIndex(0, 4))->GetObject()->GetYPos(), 4 * 20.0f + 5.0f);
    // A row below the selection leaves it alone.
    m_Model.AddRow();
    EXPECT_EQ(view.changes, 1);
}

TEST_F(TableViewTest, RemovedRowsDropTheirSelectionAndShiftTheRest)
{
    Fill({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    CountingView& view = MakeCountingView(2);
    view.AddToSelection(CGUIViewIndex(0, 4));
    view.AddToSelection(CGUIViewIndex(1, 2));
    view.changes = 0;
    // The end is exclusive: rows 1 and 2, "B" and "C", go. The selected cell 1,2 disappears with
    // its row, and 0,4 becomes 0,2 because two rows above it went. Both effects together raise a
    // single change.
    m_Model.RemoveRows(1, 3);
    EXPECT_EQ(Selection(), "0,2");
    EXPECT_EQ(view.changes, 1);
    EXPECT_EQ(ColumnTexts(), "A,D,E");
    EXPECT_EQ(ItemIndexes(1), "1,0 1,1 1,2");
    // Three rows in two columns leave six controls, so the four controls of the removed rows are
    // gone from the body.
    EXPECT_EQ(view.GetBody()->GetChildCount(), 6u);
}

TEST_F(TableViewTest, IndexMappingFindsTheFirstColumnShowingAModelColumn)
{
    Fill({{"a", "b", "c"}});
    CGUITableView& view = MakeView(false);
    // The model is attached after the columns are rearranged. View columns 0, 1 and 2 then show
    // model columns 0, 1 and 0, while model column 2 is shown nowhere.
    view.RemoveColumn(2);
    view.AddColumn(0, 30.0f, 10.0f, 1, 0);
    view.SetModel(&m_Model);
    struct Case
    {
        Qo_UInt32 modelColumn;
        Qo_UInt32 viewColumn;
        Qo_UInt32 row;
    };
    // Model column 0 is shown in view columns 0 and 2, and the lower one is returned. For model
    // column 2 both parts of the index come back as 0xFFFFFFFF, so a caller has to test for that
    // before using it.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const Case& c : cases)
    {
        const CGUIViewIndex index = view.GetViewIndex(m_Model.GetIndex(0, c.modelColumn));
        EXPECT_EQ(index.column, c.viewColumn) << "model column " << c.modelColumn;
        EXPECT_EQ(index.row, c.row) << "model column " << c.modelColumn;
    }
    EXPECT_TRUE(Logged("ERROR: CGUITableView::GetViewIndex: ModelColumn 2 is not part of View\n"));
    EXPECT_EQ(view.GetModelIndex(CGUIViewIndex(2, 0)).column, 0u);
    // An unknown view column gives model column 0 together with a logged error. The result alone
    // looks like a valid index, so the log is what tells the two apart.
    EXPECT_EQ(view.GetModelIndex(CGUIViewIndex(5, 0)).column, 0u);
    EXPECT_TRUE(Logged("ERROR: CGUITableView::GetModelIndex: ViewColumn 5 is not part of View\n"));
    // A model column shown twice changes both cells.
    m_Model.SetValue(0, 0, CGUIValue(Qo_String("x"), CGUIValue::STRING));
    EXPECT_EQ(CellText(0, 0), "x");
    EXPECT_EQ(CellText(2, 0), "x");
}

TEST_F(TableViewTest, BadRowAndColumnArgumentsAreLoggedAndChangeNothing)
{
    FillLetters(3);
    CGUITableView& view = MakeView();
    struct Case
    {
        Qo_UInt32 first;
        Qo_UInt32 last;
    };
    // Both ends are inclusive, so with three rows the highest allowed index is 2. The cases are a
    // reversed range, a range whose end is one too far, and a range that lies wholly past the
    // rows.
    const Case cases[] = {{2, 1}, {0, 3}, {3, 3}};
    for (const Case& c : cases)
    {
        // Without clearing, the message logged for an earlier case would satisfy the check for a
        // later one.
        m_Log.lines.clear();
        EXPECT_FALSE(view.HideRows(c.first, c.last, true)) << c.first << ".." << c.last;
        EXPECT_TRUE(Logged("ERROR: CGUITableView::HideRows: Invalid row index.\n")) << c.first << ".." << c.last;
    }
    for (Qo_UInt32 r = 0; r < 3; ++r)
        EXPECT_FALSE(view.IsRowHidden(r));
    EXPECT_FALSE(view.IsRowHidden(3));
    EXPECT_TRUE(Logged("ERROR: CGUITableView::IsRowHidden: Invalid row index.\n"));
    view.RegenerateViewItem(CGUIViewIndex(4, 0));
    EXPECT_TRUE(Logged("ERROR: CGUITableView::RegenerateViewItem: Column 4 is not part of View\n"));
    view.RegenerateViewItems(4);
    EXPECT_TRUE(Logged("ERROR: CGUITableView::RegenerateViewItems: Column 4 is not part of View\n"));
    view.RepositionViewItem(nullptr);
    EXPECT_TRUE(Logged("ERROR: CGUITableView::RepositionViewItem: Pointer to ViewItem is NULL.\n"));
    EXPECT_EQ(ColumnTexts(), "A,B,C");
    // Column 1 does not exist, and 5 lies below the minimum width of 10. Both calls return false,
    // column 0 keeps its 50, and asking for the width of the missing column gives 0.
    EXPECT_FALSE(view.SetColumnWidth(1, 60.0f, true));
    EXPECT_FALSE(view.SetColumnWidth(0, 5.0f, true));
    EXPECT_EQ(view.GetColumnWidth(0), 50.0f);
    EXPECT_EQ(view.GetColumnWidth(1), 0.0f);
}

TEST_F(TableViewTest, HiddenRowsStayHiddenWhenTheirCellsAreMadeAgain)
{
    FillLetters(3);
    CGUITableView& view = MakeView();
    view.HideRow(1, true);
    // Setting the generator makes the cells again. The new control of row 1 has to pick up the
    // hidden state from the row, as the old control that carried it is replaced.
    view.SetDefaultViewItemGenerator(new CGUIViewItemGeneratorText());
    EXPECT_TRUE(view.GetViewItem(CGUIViewIndex(0, 1))->GetObject()->IsInvisible());
    EXPECT_FALSE(view.GetViewItem(CGUIViewIndex(0, 2))->GetObject()->IsInvisible());
    // With row 1 hidden, row 2 stands below one row and two grid lines: 20 + 2 = 22. The child
    // count of 3 shows that the old controls did not stay beside the new ones.
    EXPECT_EQ(view.GetViewItem(CGUIViewIndex(0, 2))->GetObject()->GetYPos(), 22.0f);
    EXPECT_EQ(view.GetBody()->GetChildCount(), 3u);
}

TEST_F(TableViewTest, AutoResizeColumnsTakeTheWidthTheViewGains)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    // The body fills the visible area exactly, so no free width is
    // remembered.
    const float fFill = view.GetClippingContainer()->GetWidth() - 2.0f;
    view.SetColumnWidth(0, fFill, false);
    view.UpdateTableSize();
    view.AddAutoResizeColumn(0);
    // The same column is registered twice on purpose. It must still gain the 100 once, not once
    // per registration.
    view.AddAutoResizeColumn(0);
    view.SetWidth(view.GetWidth() + 100.0f);
    EXPECT_EQ(view.GetColumnWidth(0), fFill + 100.0f);
    // A column at its minimum keeps its width.
    view.SetColumnWidth(0, 10.0f, true);
    view.SetWidth(view.GetWidth() - 100.0f);
    EXPECT_EQ(view.GetColumnWidth(0), 10.0f);
    // A shrink past the minimum stops there: the column does not stay as
    // wide as the widest view it ever filled.
    view.SetColumnWidth(0, 150.0f, true);
    view.SetWidth(view.GetWidth() - 300.0f);
    EXPECT_EQ(view.GetColumnWidth(0), 10.0f);
}

TEST_F(TableViewTest, GridLinesRunAlongTheColumnsAndRows)
{
    Fill({{"a", "b"}, {"c", "d"}});
    CGUITableView& view = MakeView();
    view.SetColumnWidth(1, 70.0f, true);
    view.SetGridLineColor(0xFF102030u);
    Refresh();
    // Calls recorded by the refresh are dropped, so the list compared below holds what this one
    // DoDraw produces.
    m_Gfx.calls.clear();
    EXPECT_TRUE(view.DoDraw());
    // The body lies below the 20 px header of the view at (10, 10); the
    // visible area ends at the view's bottom, 210.
    const std::vector<std::string> expected = {
        "LineWidth 1",          "Color ff102030",       "Line 10,30,10,210",    "Line 61,30,61,210",
        "Line 132,30,132,210",  "Line 10,30,133,30",    "Line 10,51,133,51",    "Line 10,72,133,72",
    };
    EXPECT_EQ(m_Gfx.Drawing(), expected);

    view.SetGridLines(false, false);
    m_Gfx.calls.clear();
    // With both kinds of lines off, DoDraw returns false and sends no drawing calls at all, not
    // even the line width or colour.
    EXPECT_FALSE(view.DoDraw());
    EXPECT_TRUE(m_Gfx.Drawing().empty());
}

TEST_F(TableViewTest, TheHeaderHeightMovesTheBody)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    view.SetHeaderHeight(30.0f);
    EXPECT_EQ(view.GetHeader()->GetHeight(), 30.0f);
    EXPECT_EQ(view.GetBody()->GetYPos(), 31.0f);
    EXPECT_EQ(view.GetHeaderItem(0)->GetHeight(), 30.0f);
    EXPECT_EQ(view.GetViewportYBorder(), 30.0f);
}

TEST_F(TableViewTest, AppearanceReachesTheHeaderCells)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    view.SetHeaderColor(0xFF445566u);
    view.SetHeaderTextColor(0xFF778899u);
    view.SetHeaderFont(TEST_FONT);
    CGUIHeaderItem* pHeader = view.GetHeaderItem(0);
    EXPECT_EQ(pHeader->GetBackgroundColor(), 0xFF445566u);
    EXPECT_EQ(pHeader->GetLabel()->GetColor(CGUIText::TEXT_COLOR_PRESSED), 0xFF778899u);
    // A header cell made later takes the same look.
    view.AddColumn(0, 40.0f, 10.0f, 1, 0);
    EXPECT_EQ(view.GetHeaderItem(1)->GetBackgroundColor(), 0xFF445566u);
    EXPECT_EQ(view.GetHeaderItem(1)->GetLabel()->GetColor(CGUIText::TEXT_COLOR_STANDARD), 0xFF778899u);
    // Header cells are as wide as their columns, plus the grid lines.
    EXPECT_EQ(view.GetHeaderItem(0)->GetWidth(), 52.0f);
    EXPECT_EQ(view.GetHeaderItem(1)->GetWidth(), 41.0f);
    EXPECT_EQ(view.GetHeaderItem(1)->GetXPos(), 52.0f);
}

TEST_F(TableViewTest, AStreamKeepsEveryAttributeOfTheBlock)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    view.SetHeaderHeight(24.0f);
    view.SetHeaderTextColor(0xFF010203u);
    view.SetHeaderColor(0xFF040506u);
    view.SetRowHeight(18.0f);
    view.SetGridLines(false, true);
    view.SetGridLineWidth(2.0f);
    view.SetViewItemsGap(3.0f);
    view.SetViewItemsGapVertical(1.0f);
    view.SetGridLineColor(0xFF070809u);
    view.SetSelectionMode(2);
    // The second column has a different value in each numeric field, so two fields swapped in
    // writing or reading would be noticed.
    view.InsertColumn(1, 0, 33.0f, 11.0f, 2, 16);
    const std::string xml = WritePart(view, false);
    EXPECT_EQ(ElementOf(xml, "GridLineColor"), "0xff070809");

    CGUITableView copy;
    ReadPart(copy, xml);
    EXPECT_EQ(copy.GetHeaderHeight(), 24.0f);
    EXPECT_EQ(copy.GetHeaderTextColor(), 0xFF010203u);
    EXPECT_EQ(copy.GetHeaderColor(), 0xFF040506u);
    EXPECT_EQ(copy.GetRowHeight(), 18.0f);
    EXPECT_FALSE(copy.HasHorizontalGridLines());
    EXPECT_TRUE(copy.HasVerticalGridLines());
    EXPECT_EQ(copy.GetGridLineWidth(), 2.0f);
    EXPECT_EQ(copy.GetViewItemsGap(), 3.0f);
    EXPECT_EQ(copy.GetViewItemsGapVertical(), 1.0f);
    EXPECT_EQ(copy.GetGridLineColor(), 0xFF070809u);
    EXPECT_EQ(copy.GetSelectionMode(), 2u);
    ASSERT_EQ(copy.GetColumnCount(), 2u);
    const CGUITableView::ColumnInfo* pColumn = copy.GetColumnInfo(1);
    EXPECT_EQ(pColumn->width, 33.0f);
    EXPECT_EQ(pColumn->minWidth, 11.0f);
    EXPECT_EQ(pColumn->modelColumn, 0u);
    EXPECT_EQ(pColumn->selectionTrigger, 2u);
    EXPECT_EQ(pColumn->editTrigger, 16u);
    EXPECT_TRUE(pColumn->visible);
    ASSERT_NE(copy.GetHeader(), nullptr);
    EXPECT_EQ(copy.GetHeader()->GetChildCount(), 2u);
    ASSERT_NE(copy.GetBody(), nullptr);
    // The copy has no model, so it has its header and an empty body: the stream carries the
    // columns but not the cells.
    EXPECT_EQ(copy.GetBody()->GetChildCount(), 0u);
    // Writing the copy gives the same block again.
    const std::string written = WritePart(copy, false);
    // The comparison starts at the table view's own tag, so the text written before that block has
    // no influence on it.
    EXPECT_EQ(written.substr(written.find("<GUITableView>")), xml.substr(xml.find("<GUITableView>")));
    // The original keeps its header and body where they were.
    EXPECT_EQ(view.GetBody()->GetParent(), view.GetScrolledContainer());
    EXPECT_EQ(view.GetHeader()->GetParent(), view.GetScrolledContainer());
    EXPECT_EQ(ColumnTexts(0), "A");
}

TEST_F(TableViewTest, ADumpOfWhatRunsShowsTheCellsThatADesignLeavesOut)
{
    Fill({{"Name", "Value"}});
    CGUITableView& view = MakeView();
    const auto cellsIn = [](const std::string& xml) {
        return xml.find("<Text>Name</Text>") != std::string::npos && xml.find("<Text>Value</Text>") != std::string::npos;
    };
    EXPECT_FALSE(cellsIn(WritePart(view, false))) << "a design rebuilds its cells from the model";
    // The third argument asks for the dump of the running view, which includes the controls of the
    // cells and the header. Without it the same view writes neither cell text, as the check before
    // this shows.
    const std::string dump = WritePart(view, false, true);
    EXPECT_TRUE(cellsIn(dump)) << "a remote client reads the cells' texts";
    EXPECT_NE(dump.find("<Text>Column1</Text>"), std::string::npos) << "and the header's";
    // The view is left as it was.
    EXPECT_EQ(view.GetBody()->GetParent(), view.GetScrolledContainer());
    EXPECT_EQ(view.GetHeader()->GetParent(), view.GetScrolledContainer());
    EXPECT_EQ(ColumnTexts(1), "Value");
}

TEST_F(TableViewTest, AnOldStreamReadsItsValuesBeforeTheScrollView)
{
    CGUITableView view(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(7));
    view.AddColumn(0, 33.0f, 11.0f, 1, 2);
    view.SetViewItemsGapVertical(4.0f);
    view.SetHeaderTextColor(0xFF123456u);
    std::string xml = WritePart(view, false);
    // The version 2 layout: the values first, without group tags, header
    // text colour and vertical gap, then the scroll view's block.
    const size_t blockStart = xml.find("<GUITableView>");
    const size_t blockEnd = xml.find("</GUITableView>");
    ASSERT_NE(blockStart, std::string::npos);
    // Cuts out the block's content: the closing tag is left out here, and the next line drops the
    // opening tag's line.
    std::string values = xml.substr(blockStart, blockEnd - blockStart);
    values = values.substr(values.find('\n') + 1);
    values = WithoutElement(WithoutElement(values, "HeaderTextColor"), "ViewItemsGapVertical");
    // Removes one opening and one closing tag, which is enough because the view has a single
    // column. If a tag were not found, erase would throw std::out_of_range and the test would fail
    // here rather than pass on a wrong text.
    for (const char* pTag : {"<TableColumn>\n", "</TableColumn>\n"})
        values.erase(values.find(pTag), std::string(pTag).size());
    // The first line of the new stream is skipped, because the old text gets its own version line
    // in front.
    const size_t scrollStart = xml.find('\n') + 1;
    const std::string scroll = xml.substr(scrollStart, blockStart - scrollStart);
    const std::string old = "<ClassVersion>2</ClassVersion>\n" + values + scroll;

    CGUITableView copy;
    ReadPart(copy, old);
    // The written view had 0xFF123456 and a gap of 4. Getting opaque black and 0 instead shows
    // that values absent from the old layout come from defaults.
    EXPECT_EQ(copy.GetHeaderTextColor(), 0xFF000000u);
    EXPECT_EQ(copy.GetViewItemsGapVertical(), 0.0f);
    ASSERT_EQ(copy.GetColumnCount(), 1u);
    EXPECT_EQ(copy.GetColumnInfo(0)->width, 33.0f);
    EXPECT_EQ(copy.GetColumnInfo(0)->editTrigger, 2u);
}

TEST_F(TableViewTest, BadStreamsAreRefusedWithAClearError)
{
    CGUITableView view(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(7));
    view.AddColumn(0, 33.0f, 11.0f, 1, 2);
    const std::string xml = WritePart(view, false);
    struct Case
    {
        const char* name;
        std::string text;
        const char* line;
    };
    // Each case spoils one thing in a stream that is otherwise as written. Versions 1 and 5 are
    // both refused, while the test above reads version 2. A null line means that the exception is
    // checked but no particular message is expected.
    const Case cases[] = {
        {"selection mode 4", WithElement(xml, "SelectionMode", "4"),
         "ERROR: CGUITableView::ReadFromStream: Read invalid selection mode with value 4.\n"},
        {"version 5", WithClassVersion(xml, 5), nullptr},
        {"version 1", WithClassVersion(xml, 1), nullptr},
        {"column block missing", WithoutElement(xml, "EditTrigger"), nullptr},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // A fresh view per case, so that a read which stops halfway cannot influence the next one.
        CGUITableView copy;
        EXPECT_THROW(ReadPart(copy, c.text), CGUIStreamingException) << c.name;
        if (c.line != nullptr)
        {
            EXPECT_TRUE(Logged(c.line)) << c.name;
        }
    }
}

namespace
{
// A view of many rows that makes its cells' controls only in sight.
class TableViewInSightTest : public TableTest
{
protected:
    static constexpr unsigned kRows = 1000;

    CGUITableView& MakeLongView()
    {
        std::vector<std::vector<std::string>> rows;
        for (unsigned r = 0; r < kRows; ++r)
            rows.push_back({"R" + std::to_string(r)});
        Fill(rows);
        // The view is made without a model, so that the switch to controls in sight is set before
        // there are any rows to make controls for.
        CGUITableView& view = MakeView(false);
        view.SetControlsInSightOnly(true);
        view.SetModel(&m_Model);
        return view;
    }

    // The rows whose cell has a control, as "first-last" runs.
    std::string RowsWithControls() const
    {
        std::string result;
        Qo_UInt32 uiStart = 0;
        bool bInRun = false;
        // The loop goes one step past the last row on purpose. That row has no item, which closes
        // a run reaching the end; without the extra step "959-999" would be missing from the
        // result.
        for (Qo_UInt32 r = 0; r <= m_pView->GetRowCount(); ++r)
        {
            const CGUIViewItem* pItem = m_pView->GetViewItem(CGUIViewIndex(0, r));
            const bool bHas = pItem != nullptr && const_cast<CGUIViewItem*>(pItem)->GetObject() != nullptr;
            if (bHas && !bInRun)
                uiStart = r;
            if (!bHas && bInRun)
                result += (result.empty() ? "" : " ") + std::to_string(uiStart) + "-" + std::to_string(r - 1);
            bInRun = bHas;
        }
        return result;
    }

    void ScrollTo(float fY)
    {
        // ASSERT_NE can be used here because the method returns void. A failure leaves ScrollTo
        // but not the calling test, which carries on with the old scroll position.
        ASSERT_NE(m_pView->GetVerticalScrollBar(), nullptr);
        m_pView->GetVerticalScrollBar()->SetValue(CGUIValue(static_cast<int>(fY)));
        Refresh();
    }
};
} // namespace

TEST_F(TableViewInSightTest, OnlyTheRowsInSightHaveControlsAndScrollingShowsTheRightNames)
{
    CGUITableView& view = MakeLongView();
    Refresh();
    // 200 high, a header of 20 and rows of 21: 9 rows in sight, one more
    // partly, and a margin of 32 below.
    EXPECT_EQ(RowsWithControls(), "0-41");
    EXPECT_EQ(CellText(0, 0), "R0");
    EXPECT_EQ(CellText(0, 41), "R41");
    // The body is as high as all the rows, so the bar scrolls over them all.
    EXPECT_EQ(view.GetBody()->GetHeight(), view.GetCellRect(CGUIViewIndex(0, kRows)).y1);

    struct Case
    {
        const char* name;
        Qo_UInt32 topRow;
        std::string rows;
    };
    // The margin of 32 rows applies on both sides: 500 - 32 = 468 and 500 + 9 + 32 = 541. Row 991
    // gives 959 at the top, and the run is cut at the last row, 999. At the start nothing lies
    // above row 0, so the run begins there.
    const Case cases[] = {
        {"to row 500", 500, "468-541"},
        {"to the last rows", kRows - 9, "959-999"},
        {"back to the top", 0, "0-41"},
    };
    for (const Case& c : cases)
    {
        ScrollTo(view.GetCellRect(CGUIViewIndex(0, c.topRow)).y1 - view.GetViewItemsGapVertical());
        EXPECT_EQ(RowsWithControls(), c.rows) << c.name;
        EXPECT_EQ(CellText(0, c.topRow), "R" + std::to_string(c.topRow)) << c.name;
        // Each control stands at its row's place.
        const CGUIRect cell = view.GetCellRect(CGUIViewIndex(0, c.topRow));
        EXPECT_EQ(GeometryOf(view.GetViewItem(CGUIViewIndex(0, c.topRow))->GetObject()),
                  RecordingGfxWrap::Join({cell.x1, cell.y1, cell.x2 - cell.x1, cell.y2 - cell.y1}))
            << c.name;
    }
}

TEST_F(TableViewInSightTest, RowsOutOfSightKeepTheirValuesSelectionAndVisibility)
{
    CGUITableView& view = MakeLongView();
    view.SetSelectionMode(CGUITableView::SELECTION_SINGLE);
    // A change out of sight makes no control; the row shows it once in sight.
    m_Model.SetValue(700, 0, CGUIValue(Qo_String("renamed"), CGUIValue::STRING));
    EXPECT_EQ(CellText(0, 700), "none");
    // Selecting the row scrolls it into sight.
    ASSERT_TRUE(view.SelectItem(CGUIViewIndex(0, 700)));
    // SelectItem by itself is not relied on to move the view: the scroll is asked for here, and
    // the refresh then makes the controls around row 700.
    view.ScrollToLastSelected();
    Refresh();
    EXPECT_EQ(CellText(0, 700), "renamed");
    EXPECT_EQ(CellText(0, 0), "none");
    ScrollTo(0.0f);
    EXPECT_EQ(CellText(0, 700), "none");
    // The selection belongs to the view, not to the control, so it outlasts the control that was
    // dropped when the row left the visible area.
    EXPECT_TRUE(view.IsSelected(CGUIViewIndex(0, 700)));
    // Hidden rows take no place and have no controls; the rows after them
    // come into sight.
    view.HideRows(0, 99, true);
    Refresh();
    EXPECT_EQ(RowsWithControls(), "100-141");
    EXPECT_EQ(CellText(0, 100), "R100");
    EXPECT_EQ(view.GetBody()->GetHeight(), view.GetCellRect(CGUIViewIndex(0, kRows)).y1);
    view.HideRows(0, 99, false);
    Refresh();
    EXPECT_EQ(RowsWithControls(), "0-41");
    // Rows inserted and removed above move the controls with their rows.
    m_Model.InsertRow(0, 0);
    m_Model.SetValue(0, 0, CGUIValue(Qo_String("new"), CGUIValue::STRING));
    Refresh();
    EXPECT_EQ(CellText(0, 0), "new");
    EXPECT_EQ(CellText(0, 1), "R0");
    EXPECT_EQ(RowsWithControls(), "0-41");
    // Takes out "new" and "R0", as the end is exclusive, so "R1" moves to the top. The run stays
    // "0-41" because it depends on the place in the view, not on which rows stand there.
    m_Model.RemoveRows(0, 2);
    Refresh();
    EXPECT_EQ(CellText(0, 0), "R1");
    EXPECT_EQ(RowsWithControls(), "0-41");
}
