/*
 * Checks how a table view selects cells, sorts by header clicks and opens, commits and ends the
 * editor over a cell. MakeGrid fills the model and sets a view on it, input reaches that view as
 * mouse events or as direct trigger calls, and the results are read from the selection list, the
 * cell styles and the model. Most cell texts name their own place as column,row, so a wrong cell
 * shows up at once. View indexes take the column first, while the model's calls take the row
 * first.
 */
#include "CGUIBaseInputField.h"
#include "CGUIHeaderItem.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "TableTestSupport.h"

namespace
{
// Counts the calls of the selection hook, so that a test can tell one call per change from one per
// cell or none.
class SelectionView : public CGUITableView
{
public:
    using CGUITableView::CGUITableView;
    void SelectionChanged() override { ++changes; }
    int changes = 0;
};

class TableSelectionTest : public TableTest
{
protected:
    // Five rows of three columns "c,r"; every column selects on a click.
    SelectionView& MakeGrid(Qo_UInt32 uiMode, Qo_UInt32 uiEditTrigger = 0)
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < 5; ++r)
            rows.push_back({"0," + std::to_string(r), "1," + std::to_string(r), "2," + std::to_string(r)});
        Fill(rows);
        // Built by hand rather than by MakeView, because the tests need the counting hook and
        // their own triggers. The inherited helpers reach it through m_pView, which is set below.
        auto* pView = new SelectionView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        for (Qo_UInt32 c = 0; c < 3; ++c)
            pView->AddColumn(c, 50.0f, 10.0f, CGUITableView::TRIGGER_CLICK, uiEditTrigger);
        pView->SetSelectionMode(uiMode);
        pView->SetModel(&m_Model);
        m_pView = pView;
        Refresh();
        return *pView;
    }

    // A click at the centre of the cell's control, with the modifiers.
    void ClickCell(Qo_UInt32 uiColumn, Qo_UInt32 uiRow, int iModifiers = 0)
    {
        // The rectangle is read anew for each click, as sorting, hiding or added columns can move
        // the cells.
        const CGUIRect area = m_pView->GetViewItem(CGUIViewIndex(uiColumn, uiRow))->GetObject()->GetCurrentAbsRect();
        ClickAt(static_cast<int>((area.x1 + area.x2) / 2), static_cast<int>((area.y1 + area.y2) / 2), iModifiers);
    }
    void ClickAt(int x, int y, int iModifiers = 0)
    {
        // Far enough from the previous click not to make a double click.
        m_Clock.Advance(2000);
        MoveTo(x, y);
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, x, y, false, false));
    }

    // Lists the cells in the order the view keeps them, which is the order of selecting and not
    // that of the rows, so the expected texts check that order too.
    std::string Selection() const
    {
        std::string result;
        for (const CGUIViewIndex& index : m_pView->GetSelection())
            result += (result.empty() ? "" : " ") + std::to_string(index.column) + "," + std::to_string(index.row);
        return result;
    }

    // The cells "c,r" of a selection text in row order.
    static std::string RowMajor(const std::string& cells)
    {
        std::vector<std::pair<int, int>> parsed;
        for (size_t start = 0; start < cells.size();)
        {
            const size_t comma = cells.find(',', start);
            size_t end = cells.find(' ', comma);
            end = end == std::string::npos ? cells.size() : end;
            // The row goes first in the pair, so that the sort goes by row and then by column:
            // "1,4 0,2" is stored as (4,1) and (2,0) and comes out as "0,2 1,4". Reading the
            // column stops at the comma, so the rest of the text does no harm.
            parsed.push_back({std::stoi(cells.substr(comma + 1, end - comma - 1)), std::stoi(cells.substr(start))});
            start = end + 1;
        }
        std::sort(parsed.begin(), parsed.end());
        std::string result;
        for (const auto& [row, column] : parsed)
            result += (result.empty() ? "" : " ") + std::to_string(column) + "," + std::to_string(row);
        return result;
    }

    // The selected style of the text generator on the cells that show it.
    std::string StyledCells() const
    {
        std::string result;
        // Rows form the outer loop, so the result is in row order whatever the order of selecting.
        // The cast below needs text controls in all cells, as the grids here have.
        for (Qo_UInt32 r = 0; r < m_pView->GetRowCount(); ++r)
            for (Qo_UInt32 c = 0; c < m_pView->GetColumnCount(); ++c)
            {
                const auto* pField =
                    static_cast<const CGUIBaseTextField*>(m_pView->GetViewItem(CGUIViewIndex(c, r))->GetObject());
                if (pField->GetBackgroundColor() == 0xFF0000FFu)
                    result += (result.empty() ? "" : " ") + std::to_string(c) + "," + std::to_string(r);
            }
        return result;
    }
};
} // namespace

TEST_F(TableSelectionTest, ClicksSelectByModeAndModifiers)
{
    struct Step
    {
        Qo_UInt32 column;
        Qo_UInt32 row;
        int modifiers;
        std::string selection;
        // The anchor after the click, as column,row, or none while the view has no valid one.
        std::string anchor;
    };
    struct Case
    {
        const char* name;
        Qo_UInt32 mode;
        std::vector<Step> steps;
    };
    const int SHIFT = CGUIEvent::MOD_SHIFT;
    const int CONTROL = CGUIEvent::MOD_CONTROL;
    // A plain or control click moves the anchor, a shift click keeps it. In mode 2, shift on 2,0
    // replaces the earlier range with columns 0 to 2 and rows 0 to 1, measured again from 0,1. The
    // second control click on 1,4 takes that cell out, yet it stays the anchor. In mode 3 a
    // control click acts on the whole row: 2,0 adds row 0 and 1,0 takes it out again.
    const Case cases[] = {
        {"no selection", 0, {{1, 1, 0, "", "none"}}},
        {"single: a click moves the selection",
         1,
         {{1, 1, 0, "1,1", "1,1"}, {1, 1, 0, "1,1", "1,1"}, {2, 3, 0, "2,3", "2,3"}, {2, 3, CONTROL, "", "2,3"}}},
        {"several: shift spans the rectangle from the anchor, control adds",
         2,
         {{0, 1, 0, "0,1", "0,1"},
          {1, 2, SHIFT, "0,1 1,1 0,2 1,2", "0,1"},
          {2, 0, SHIFT, "0,0 1,0 2,0 0,1 1,1 2,1", "0,1"},
          {1, 4, CONTROL, "0,0 1,0 2,0 0,1 1,1 2,1 1,4", "1,4"},
          {1, 4, CONTROL, "0,0 1,0 2,0 0,1 1,1 2,1", "1,4"},
          {2, 2, 0, "2,2", "2,2"}}},
        {"rows: a click selects the whole row",
         3,
         {{1, 4, 0, "0,4 1,4 2,4", "1,4"},
          // The range spans the columns from the anchor's to the target's.
          {0, 2, SHIFT, "0,2 1,2 0,3 1,3 0,4 1,4", "1,4"},
          {2, 0, CONTROL, "0,2 1,2 0,3 1,3 0,4 1,4 0,0 1,0 2,0", "2,0"},
          {1, 0, CONTROL, "0,2 1,2 0,3 1,3 0,4 1,4", "1,0"},
          {2, 3, 0, "0,3 1,3 2,3", "2,3"}}},
    };
    for (const Case& c : cases)
    {
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
        // The old view goes before MakeGrid builds the next one with the same handle 5. In the
        // first round the pointer is null, which delete allows.
        delete m_pView;
        MakeGrid(c.mode);
        int step = 0;
        for (const Step& s : c.steps)
        {
            ClickCell(s.column, s.row, s.modifiers);
            EXPECT_EQ(Selection(), s.selection) << c.name << ", step " << step;
            // The styles are read in row order, so the expected selection is sorted the same way
            // before comparing.
            EXPECT_EQ(StyledCells(), RowMajor(s.selection)) << c.name << ", step " << step;
            const CGUIViewIndex& anchor = m_pView->GetAnchor();
            EXPECT_EQ(anchor.IsValid() ? std::to_string(anchor.column) + "," + std::to_string(anchor.row) : "none",
                      s.anchor)
                << c.name << ", step " << step;
            ++step;
        }
    }
}

TEST_F(TableSelectionTest, CellsThatMayNotBeSelectedStayOut)
{
    SelectionView& view = MakeGrid(2);
    // Row 1, column 1 gets an item that may be edited but not selected.
    m_Model.SetItem(1, 1, new CGUIModelItem(CGUIValue(Qo_String("fixed"), CGUIValue::STRING), true, false));
    // View column 3 shows model column 0 once more, with no selection trigger, which keeps its
    // cells out of any selection.
    view.AddColumn(0, 30.0f, 10.0f, 0, 0);
    Refresh();
    ClickCell(1, 1);
    EXPECT_EQ(Selection(), "");
    EXPECT_FALSE(view.AddToSelection(CGUIViewIndex(3, 2)));
    EXPECT_FALSE(view.SelectItem(CGUIViewIndex(1, 1)));
    // The range covers 4 columns and 2 rows, 8 cells. Cell 1,1 and the two cells of column 3 drop
    // out, so 5 remain, and the call does not fail because of them.
    view.SelectRange(CGUIViewIndex(0, 0), CGUIViewIndex(3, 1));
    EXPECT_EQ(Selection(), "0,0 1,0 2,0 0,1 2,1");
    // The selectable cells of row 1 are in the selection already and must not be entered twice.
    view.SelectRow(1);
    EXPECT_EQ(Selection(), "0,0 1,0 2,0 0,1 2,1");
}

TEST_F(TableSelectionTest, RangesSkipHiddenRowsAndTheHookRunsPerChange)
{
    SelectionView& view = MakeGrid(2);
    view.HideRow(2, true);
    // Set back here, so that calls of the hook while the grid was set up do not count.
    view.changes = 0;
    EXPECT_TRUE(view.SelectRange(CGUIViewIndex(0, 1), CGUIViewIndex(0, 3)));
    EXPECT_EQ(Selection(), "0,1 0,3");
    // One call for the whole range, not one for each cell.
    EXPECT_EQ(view.changes, 1);
    // Column 5 does not exist, so the whole range is refused and nothing is added.
    EXPECT_FALSE(view.SelectRange(CGUIViewIndex(0, 1), CGUIViewIndex(5, 3)));
    // Cells that are selected already give true without a call of the hook, since nothing changes.
    EXPECT_TRUE(view.SelectItems({CGUIViewIndex(0, 1), CGUIViewIndex(0, 3)}));
    EXPECT_EQ(view.changes, 1);
    EXPECT_TRUE(view.SelectItems({CGUIViewIndex(1, 1)}));
    EXPECT_EQ(Selection(), "0,1 0,3 1,1");
    EXPECT_EQ(view.changes, 2);
    // With false the selection and its styles go silently, and the count stays at 2.
    view.ClearSelection(false);
    EXPECT_EQ(view.changes, 2);
    EXPECT_EQ(StyledCells(), "");
    EXPECT_TRUE(view.SelectItem(CGUIViewIndex(2, 4)));
    EXPECT_TRUE(view.SelectItem(CGUIViewIndex(2, 4)));
    EXPECT_EQ(view.changes, 3);
}

TEST_F(TableSelectionTest, HeaderClicksSortTurningTheDirection)
{
    SelectionView& view = MakeGrid(1);
    view.SetSortByHeaderClick(true);
    m_Model.SetValue(0, 1, CGUIValue(Qo_String("b"), CGUIValue::STRING));
    m_Model.SetValue(1, 1, CGUIValue(Qo_String("d"), CGUIValue::STRING));
    m_Model.SetValue(2, 1, CGUIValue(Qo_String("a"), CGUIValue::STRING));
    m_Model.SetValue(3, 1, CGUIValue(Qo_String("e"), CGUIValue::STRING));
    m_Model.SetValue(4, 1, CGUIValue(Qo_String("c"), CGUIValue::STRING));
    // Selects a cell first, so that the empty selection checked after the first sort shows that
    // sorting clears it.
    ClickCell(0, 0);
    const CGUIRect header1 = view.GetHeaderItem(1)->GetCurrentAbsRect();
    const CGUIRect header2 = view.GetHeaderItem(2)->GetCurrentAbsRect();
    struct Case
    {
        CGUIRect header;
        Qo_UInt32 sortedColumn;
        bool ascending;
        std::string column1;
    };
    // Column 1 starts as b,d,a,e,c. Its header sorts ascending, then descending when clicked
    // again; another header starts ascending. Sorting by column 2 brings the rows back to their
    // first order, hence b,d,a,e,c.
    const Case cases[] = {{header1, 1, true, "a,b,c,d,e"},
                          {header1, 1, false, "e,d,c,b,a"},
                          // Column 2 was in row order before the first sort.
                          {header2, 2, true, "b,d,a,e,c"}};
    int step = 0;
    for (const Case& c : cases)
    {
        // 10 px from the header's left edge keeps the click away from the resize grip at its right
        // end.
        ClickAt(static_cast<int>(c.header.x1 + 10), static_cast<int>(c.header.y1 + 5));
        // Sorting by one header must take the mark from the others.
        for (Qo_UInt32 h = 0; h < 3; ++h)
            EXPECT_EQ(view.GetHeaderItem(h)->IsSorted(), h == c.sortedColumn) << "click " << step << ", header " << h;
        EXPECT_EQ(view.GetHeaderItem(c.sortedColumn)->IsAscending(), c.ascending) << "click " << step;
        EXPECT_EQ(ColumnTexts(1), c.column1) << "click " << step;
        EXPECT_EQ(Selection(), "") << "click " << step;
        ++step;
    }
}

TEST_F(TableSelectionTest, ADoubleClickOpensTheGeneratorsEditorOverTheCell)
{
    SelectionView& view = MakeGrid(1, CGUITableView::TRIGGER_DOUBLE_CLICK);
    CGUIObject* pControl = view.GetViewItem(CGUIViewIndex(1, 2))->GetObject();
    Refresh();
    // No pointer event comes before the direct trigger call, so the test names the highlighted
    // cell itself.
    EventHandler()->SetHighlightedObject(pControl);
    const CGUIRect area = pControl->GetCurrentAbsRect();
    EXPECT_TRUE(view.HandleTrigger(area.x1 + 3, area.y1 + 3, CGUITableView::TRIGGER_DOUBLE_CLICK, 0));
    auto* pEditor = dynamic_cast<CGUIBaseInputField*>(view.GetEditor());
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(ToUtf8(pEditor->GetText()), "1,2");
    // The editor covers the cell exactly and lies in the body beside the cell controls.
    EXPECT_EQ(GeometryOf(pEditor), GeometryOf(pControl));
    EXPECT_EQ(pEditor->GetParent(), view.GetBody());
    EXPECT_EQ(view.GetEditedItem(), view.GetViewItem(CGUIViewIndex(1, 2)));

    // A commit of a new text goes to the model and ends the edit; the focus
    // going back to the cell commits the same text once more, which is no
    // edit.
    pEditor->SetText(Qo_String("new"));
    // Hands over the commit as the notification of an editor would arrive, at the view item being
    // edited.
    view.GetEditedItem()->OnNotification(CGUIValue(Qo_String("new"), CGUIValue::STRING), pEditor, 0, 0);
    EXPECT_EQ(CellText(1, 2), "new");
    // The model index is row 2, column 1: the same cell as the view index 1,2 above.
    EXPECT_EQ(ToUtf8(m_Model.GetItemAt(m_Model.GetIndex(2, 1))->GetValue().ToString()), "new");
    // The editor is hidden and not deleted, so the pointer is still good here.
    EXPECT_TRUE(pEditor->IsInvisible());
    EXPECT_EQ(view.GetEditedItem(), nullptr);
}

TEST_F(TableSelectionTest, AnUnchangedValueEndsTheEditWithoutAnEdit)
{
    // Counts the edits that reach the view and passes them on, so that the view behaves as before.
    class EditCountingView : public SelectionView
    {
    public:
        using SelectionView::SelectionView;
        void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override
        {
            ++edits;
            SelectionView::ItemEdited(index, value);
        }
        int edits = 0;
    };
    FillLetters(2);
    auto* pView = new EditCountingView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
    // This column has no selection trigger, so the click does nothing but open the editor.
    pView->AddColumn(0, 50.0f, 10.0f, 0, CGUITableView::TRIGGER_CLICK);
    pView->SetModel(&m_Model);
    m_pView = pView;
    Refresh();
    CGUIObject* pControl = pView->GetViewItem(CGUIViewIndex(0, 1))->GetObject();
    EventHandler()->SetHighlightedObject(pControl);
    ASSERT_TRUE(pView->HandleTrigger(pControl->GetCurrentAbsXPos() + 1, pControl->GetCurrentAbsYPos() + 1,
                                     CGUITableView::TRIGGER_CLICK, 0));
    ASSERT_NE(pView->GetEditor(), nullptr);
    // Row 1 holds B already. The equal value must end the edit before ItemEdited is reached, hide
    // the editor and give the focus back to the cell.
    pView->GetEditedItem()->OnNotification(CGUIValue(Qo_String("B"), CGUIValue::STRING), nullptr, 0, 0);
    EXPECT_EQ(pView->edits, 0);
    EXPECT_TRUE(pView->GetEditor()->IsInvisible());
    EXPECT_EQ(pView->GetEditedItem(), nullptr);
    EXPECT_TRUE(pControl->IsFocussed());
}

TEST_F(TableSelectionTest, AnEditOfACellThatMayNotBeEditedShowsTheModelValueAgain)
{
    // An edit trigger of 0 makes the columns read-only, although the model would take the value.
    SelectionView& view = MakeGrid(1, 0);
    auto* pField = static_cast<CGUIBaseTextField*>(view.GetViewItem(CGUIViewIndex(0, 1))->GetObject());
    pField->SetLabel(Qo_String("typed"));
    view.ItemEdited(CGUIViewIndex(0, 1), CGUIValue(Qo_String("typed"), CGUIValue::STRING));
    EXPECT_EQ(CellText(0, 1), "0,1");
    // These are the five texts 0,0 to 0,4 joined by commas, with nothing changed in the model.
    EXPECT_EQ(ModelTexts(0), "0,0,0,1,0,2,0,3,0,4");
    EXPECT_TRUE(Logged("ERROR: CGUITableView::ItemEdited: Editing of this value is prohibited. Please check "
                       "ModelItem and ViewColumn properties.\n"));
}

TEST_F(TableSelectionTest, RemovingTheEditedRowHidesTheEditor)
{
    SelectionView& view = MakeGrid(1, CGUITableView::TRIGGER_DOUBLE_CLICK);
    // This cell lies below the rows to be removed, to show that the selection moves along with its
    // row.
    view.AddToSelection(CGUIViewIndex(0, 4));
    CGUIObject* pControl = view.GetViewItem(CGUIViewIndex(1, 2))->GetObject();
    EventHandler()->SetHighlightedObject(pControl);
    view.HandleTrigger(pControl->GetCurrentAbsXPos() + 1, pControl->GetCurrentAbsYPos() + 1,
                       CGUITableView::TRIGGER_DOUBLE_CLICK, 0);
    ASSERT_NE(view.GetEditor(), nullptr);
    // Removes rows 1 and 2, as the end is exclusive. The edited row 2 is among them, so the editor
    // has to let go of its item, and the selected row 4 becomes row 2.
    m_Model.RemoveRows(1, 3);
    EXPECT_TRUE(view.GetEditor()->IsInvisible());
    EXPECT_EQ(view.GetEditedItem(), nullptr);
    EXPECT_EQ(Selection(), "0,2");
}

TEST_F(TableSelectionTest, TheActionKeyTriggersOnTheHighlightedCell)
{
    SelectionView& view = MakeGrid(1);
    // A column that selects on the action key, added as view column 3 because the grid's own
    // columns answer to clicks.
    view.AddColumn(0, 50.0f, 10.0f, CGUITableView::TRIGGER_ACTION_KEY, 0);
    Refresh();
    // The key brings no position, so the highlighted object decides which cell is meant.
    EventHandler()->SetHighlightedObject(view.GetViewItem(CGUIViewIndex(3, 2))->GetObject());
    EXPECT_TRUE(view.DoKeyDown(GK_ACTION, 0));
    EXPECT_EQ(Selection(), "3,2");
    // Another key is no trigger; false tells that the view did not use it.
    EXPECT_FALSE(view.DoKeyDown(GK_DOWN, 0));
    EventHandler()->SetHighlightedObject(view.GetViewItem(CGUIViewIndex(0, 1))->GetObject());
    // Column 0 selects on clicks only.
    EXPECT_FALSE(view.DoKeyDown(GK_ACTION, 0));
    EXPECT_EQ(Selection(), "3,2");
}
