/*
 * Checks a table view whose rows form a tree: which rows are shown after collapsing, filtering and
 * model changes, and where their cells then stand. Each model row has a level, and a row belongs
 * to the nearest row above it with a lower level. Tests fill m_Model with texts and levels, build
 * a tree through the fixture and compare its rows as short strings. ShownRows cross-checks the
 * view's row state against the cells' controls, so an update that reaches just one of them is
 * noticed. Tests that loop over several trees call DropTree between them, because the model is
 * shared.
 */
#include "CGUICheckBox.h"
#include "CGUIImage.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUITreeView.h"
#include "CGUIViewItemGeneratorTreeElement.h"
#include "CGUIViewItemTreeElement.h"
#include "TableTestSupport.h"

namespace
{
class TreeViewTest : public TableTest
{
protected:
    // The tree view, 300 x 200 at (10, 10), one column of 100 per model
    // column, rows 20 high, grid lines 1 and gaps 2 as the table view's
    // defaults give them.
    CGUITreeView& MakeTree(bool bAttach = true)
    {
        // The tree is stored in both pointers: the helpers here use m_pTree, the inherited ones
        // m_pView.
        m_pTree = new CGUITreeView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        m_pView = m_pTree;
        for (Qo_UInt32 c = 0; c < m_Model.GetColumnCount(); ++c)
            m_pTree->AddColumn(c, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
        if (bAttach)
            m_pTree->SetModel(&m_Model);
        return *m_pTree;
    }

    // The rows that are shown, "0,1,3"; a row counts only when the row and
    // the controls of all its cells agree.
    std::string ShownRows() const
    {
        std::string result;
        for (Qo_UInt32 r = 0; r < m_pTree->GetRowCount(); ++r)
        {
            // Both flags start as true and each control can clear one of them, so a row without
            // controls agrees with either state. A shown row with one visible and one invisible
            // cell clears both and appears as "mixed1" for row 1, which no expected string
            // contains.
            bool bControlsShown = true;
            bool bControlsHidden = true;
            for (Qo_UInt32 c = 0; c < m_pTree->GetColumnCount(); ++c)
            {
                CGUIViewItem* pItem = m_pTree->GetViewItem(CGUIViewIndex(c, r));
                const CGUIObject* pControl = pItem != nullptr ? pItem->GetObject() : nullptr;
                if (pControl == nullptr)
                    continue;
                bControlsShown = bControlsShown && !pControl->IsInvisible();
                bControlsHidden = bControlsHidden && pControl->IsInvisible();
            }
            if (!m_pTree->IsRowHidden(r) && bControlsShown)
                result += (result.empty() ? "" : ",") + std::to_string(r);
            else if (!m_pTree->IsRowHidden(r) || !bControlsHidden)
                result += (result.empty() ? "" : ",") + std::string("mixed") + std::to_string(r);
        }
        return result;
    }

    std::string ExpandedRows() const
    {
        std::string result;
        for (Qo_UInt32 r = 0; r < m_pTree->GetRowCount(); ++r)
            if (m_pTree->IsRowExpanded(r))
                result += (result.empty() ? "" : ",") + std::to_string(r);
        return result;
    }

    // The tree and the model's rows and columns go, for the next case.
    void DropTree()
    {
        // The order matters: the view lets go of the model before it is deleted, so that emptying
        // the model afterwards does not notify a deleted view. Both pointers are cleared because
        // they name the same object.
        m_pTree->SetModel(nullptr);
        delete m_pTree;
        m_pTree = nullptr;
        m_pView = nullptr;
        m_Model.RemoveAllRows();
        m_Model.RemoveAllColumns();
    }

    // Looks in column 0, the tree column. The result is null if there is no item or if it is
    // another kind of item, so it has to be checked where that can happen.
    CGUIViewItemTreeElement* Element(Qo_UInt32 uiRow) const
    {
        return dynamic_cast<CGUIViewItemTreeElement*>(m_pTree->GetViewItem(CGUIViewIndex(0, uiRow)));
    }

    CGUITreeView* m_pTree = nullptr;
};
} // namespace

TEST_F(TreeViewTest, CollapsedRowsHideTheirBranchesUntilExpandedAgain)
{
    // The levels make row 0 the root, rows 1 and 3 its children and row 2 the child of row 1.
    FillLetters(4, {0, 1, 2, 1});
    CGUITreeView& tree = MakeTree();
    struct Case
    {
        const char* name;
        void (*step)(CGUITreeView&);
        const char* shown;
        const char* expanded;
    };
    // The steps build on each other, so their order is part of the test. Collapsing a branch also
    // collapses the rows inside it: after branch 1 rows 1 and 2 are collapsed and "0,3" remains.
    // Expanding row 0 alone leaves row 1 collapsed, whereas expanding the branch opens them all. A
    // list of states shorter than the rows changes the first ones and leaves the rest, so {false}
    // keeps rows 2 and 3 expanded though they are out of view.
    const Case cases[] = {
        {"start", [](CGUITreeView&) {}, "0,1,2,3", "0,1,2,3"},
        {"collapse branch 1", [](CGUITreeView& t) { t.CollapseBranch(1); }, "0,1,3", "0,3"},
        {"collapse branch 0", [](CGUITreeView& t) { t.CollapseBranch(0); }, "0", ""},
        // Row 1 is still collapsed, so row 2 stays hidden.
        {"expand row 0", [](CGUITreeView& t) { t.SetRowExpanded(0, true); }, "0,1,3", "0"},
        {"expand row 0 again", [](CGUITreeView& t) { t.SetRowExpanded(0, true); }, "0,1,3", "0"},
        {"expand branch 0", [](CGUITreeView& t) { t.ExpandBranch(0); }, "0,1,2,3", "0,1,2,3"},
        {"collapse row 2 without children", [](CGUITreeView& t) { t.SetRowExpanded(2, false); }, "0,1,2,3",
         "0,1,3"},
        {"a row beyond the rows", [](CGUITreeView& t) { t.SetRowExpanded(9, false); }, "0,1,2,3", "0,1,3"},
        // Every row's state at once, as the branch changes would leave them.
        {"all states at once", [](CGUITreeView& t) { t.SetExpandedStates({true, false, true, true}); }, "0,1,3",
         "0,2,3"},
        {"states of the first rows", [](CGUITreeView& t) { t.SetExpandedStates({false}); }, "0", "2,3"},
    };
    for (const Case& c : cases)
    {
        c.step(tree);
        EXPECT_EQ(ShownRows(), c.shown) << c.name;
        EXPECT_EQ(ExpandedRows(), c.expanded) << c.name;
    }
    EXPECT_FALSE(tree.IsRowExpanded(9));
}

TEST_F(TreeViewTest, EveryShownCellStandsBelowTheShownRowsBeforeItAfterEveryChange)
{
    FillLetters(6, {0, 1, 2, 1, 0, 1});
    CGUITreeView& tree = MakeTree();
    struct Case
    {
        const char* name;
        void (*step)(CGUITreeView&, CGUITableModel&);
    };
    // Changes of the rows and of their visibility in every order: the view keeps how many shown rows stand
    // before each row, which every cell's place reads.
    const Case cases[] = {
        {"start", [](CGUITreeView&, CGUITableModel&) {}},
        {"collapse row 1", [](CGUITreeView& t, CGUITableModel&) { t.SetRowExpanded(1, false); }},
        {"row inserted above", [](CGUITreeView&, CGUITableModel& m) { m.InsertRow(0, 0); }},
        {"row hidden", [](CGUITreeView& t, CGUITableModel&) { t.HideRow(5, true); }},
        {"rows removed", [](CGUITreeView&, CGUITableModel& m) { m.RemoveRows(1, 2); }},
        {"states at once", [](CGUITreeView& t, CGUITableModel&) { t.SetExpandedStates({true, false, true}); }},
        {"filter", [](CGUITreeView& t, CGUITableModel&) { t.SetFilter(Qo_String("f")); }},
        {"filter cleared", [](CGUITreeView& t, CGUITableModel&) { t.SetFilter(Qo_String()); }},
        {"row appended", [](CGUITreeView&, CGUITableModel& m) { m.AddRow(); }},
        {"row shown again", [](CGUITreeView& t, CGUITableModel&) { t.HideRow(t.GetRowCount() - 1, false); }},
    };
    for (const Case& c : cases)
    {
        c.step(tree, m_Model);
        Qo_UInt32 uiShownBefore = 0;
        for (Qo_UInt32 r = 0; r < tree.GetRowCount(); ++r)
        {
            // With n shown rows before it, a row starts below n rows of 20 and n + 1 grid lines;
            // for n = 2 that is 43. A hidden row is measured as well: its rectangle starts where
            // the next shown row will stand, and it does not raise the count.
            const float fTop = static_cast<float>(uiShownBefore) * 20.0f + static_cast<float>(uiShownBefore + 1);
            EXPECT_EQ(tree.GetCellRect(CGUIViewIndex(0, r)).y1, fTop) << c.name << ", row " << r;
            if (!tree.IsRowHidden(r))
            {
                EXPECT_EQ(Element(r)->GetObject()->GetYPos(), fTop) << c.name << ", row " << r;
                ++uiShownBefore;
            }
        }
    }
}

TEST_F(TreeViewTest, HiddenRowsTakeNoPlaceAndTheExpandBoxFollowsTheRow)
{
    FillLetters(4, {0, 1, 2, 1});
    CGUITreeView& tree = MakeTree();
    tree.SetRowExpanded(1, false);
    // Row 3 takes row 2's place: two rows of 20 and three grid lines above.
    EXPECT_EQ(Element(3)->GetObject()->GetYPos(), 2.0f * 20.0f + 3.0f);
    EXPECT_FALSE(Element(1)->GetExpandBox()->IsSelected());
    EXPECT_FALSE(Element(1)->GetExpandBox()->IsInvisible());
    EXPECT_TRUE(Element(0)->GetExpandBox()->IsSelected());
    // Leaves have no box.
    EXPECT_TRUE(Element(2)->GetExpandBox()->IsInvisible());
    EXPECT_TRUE(Element(3)->GetExpandBox()->IsInvisible());

    tree.SetRowExpanded(1, true);
    EXPECT_TRUE(Element(1)->GetExpandBox()->IsSelected());
    // Row 2 is back, so three rows and four grid lines stand above row 3: 64 instead of 43.
    EXPECT_EQ(Element(3)->GetObject()->GetYPos(), 3.0f * 20.0f + 4.0f);

    // Row 1 loses its only child and with it the box.
    m_Model.RemoveRow(2);
    EXPECT_TRUE(Element(1)->GetExpandBox()->IsInvisible());
}

TEST_F(TreeViewTest, TogglingTheExpandBoxExpandsOrCollapsesItsRow)
{
    FillLetters(3, {0, 1, 1});
    CGUITreeView& tree = MakeTree();
    CGUICheckBox* pBox = Element(0)->GetExpandBox();
    const struct Case
    {
        bool selected;
        const char* shown;
    } cases[] = {{false, "0"}, {false, "0"}, {true, "0,1,2"}};
    // The second false repeats the state already set and must change nothing. The last case leaves
    // the row expanded, which the click below needs in order to collapse it.
    for (const Case& c : cases)
    {
        pBox->SetSelected(c.selected);
        EXPECT_EQ(ShownRows(), c.shown) << "box " << c.selected;
        EXPECT_EQ(tree.IsRowExpanded(0), c.selected) << "box " << c.selected;
    }
    // A click on the box does the same as input would.
    Refresh();
    const int iX = static_cast<int>(pBox->GetCurrentAbsXPos() + pBox->GetWidth() / 2.0f);
    const int iY = static_cast<int>(pBox->GetCurrentAbsYPos() + pBox->GetHeight() / 2.0f);
    Press(iX, iY);
    Release(iX, iY);
    EXPECT_FALSE(tree.IsRowExpanded(0));
    EXPECT_EQ(ShownRows(), "0");
}

TEST_F(TreeViewTest, NewRowsUnderACollapsedAncestorStartHidden)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned> levels;
        Qo_UInt32 collapsed;
        Qo_UInt32 parent;
        const char* shown;
    };
    // A new row is shown when all its ancestors are expanded, not just its parent. In the second
    // case row 1 is expanded, but row 0 above it is not, so the new row 2 stays hidden. In the
    // last case row 1 was collapsed while it had no children, and it keeps that state for its
    // first child.
    const Case cases[] = {
        {"child of a collapsed row", {0, 1}, 0, 0, "0"},
        {"child of an expanded row under a collapsed one", {0, 1}, 0, 1, "0"},
        {"child of an expanded row beside a collapsed one", {0, 1, 0}, 0, 2, "0,2,3"},
        {"child of a collapsed leaf", {0, 0}, 1, 1, "0,1"},
    };
    for (const Case& c : cases)
    {
        FillLetters(static_cast<unsigned>(c.levels.size()), c.levels);
        CGUITreeView& tree = MakeTree();
        tree.SetRowExpanded(c.collapsed, false);
        m_Model.AddChildRow(c.parent);
        EXPECT_EQ(ShownRows(), c.shown) << c.name;
        // The parent's element now offers its box, with the parent's state.
        CGUIViewItemTreeElement* pParent = Element(c.parent);
        EXPECT_FALSE(pParent->GetExpandBox()->IsInvisible()) << c.name;
        EXPECT_EQ(pParent->GetExpandBox()->IsSelected(), tree.IsRowExpanded(c.parent)) << c.name;
        // Each case has its own levels, so the tree and the model's contents must go before the
        // next fill.
        DropTree();
    }
}

TEST_F(TreeViewTest, TreeCellsAreIndentedByTheirLevelAndOtherCellsAreNot)
{
    Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}}, {0, 1, 2});
    CGUITreeView& tree = MakeTree();
    EXPECT_EQ(tree.GetIndentWidth(), 20.0f);
    const CGUIObject* pTop = Element(0)->GetObject();
    const CGUIObject* pDeep = Element(2)->GetObject();
    // Row 2 has level 2, so it is moved in by 2 x 20 = 40. The next check compares right edges:
    // the cell gets narrower by the same 40 and does not run into the next column.
    EXPECT_EQ(pDeep->GetXPos() - pTop->GetXPos(), 40.0f);
    EXPECT_EQ(pDeep->GetXPos() + pDeep->GetWidth(), pTop->GetXPos() + pTop->GetWidth());
    // The first cell starts after the grid line and the gap: 1 + 2.
    EXPECT_EQ(pTop->GetXPos(), 3.0f);
    EXPECT_EQ(pTop->GetWidth(), 100.0f - 2.0f * 2.0f);

    const CGUIObject* pOther0 = tree.GetViewItem(CGUIViewIndex(1, 0))->GetObject();
    const CGUIObject* pOther2 = tree.GetViewItem(CGUIViewIndex(1, 2))->GetObject();
    EXPECT_EQ(pOther0->GetXPos(), pOther2->GetXPos());
    EXPECT_EQ(pOther0->GetWidth(), pOther2->GetWidth());
    // Only the tree column holds tree elements.
    EXPECT_NE(dynamic_cast<CGUIViewItemText*>(tree.GetViewItem(CGUIViewIndex(1, 0))), nullptr);
    EXPECT_EQ(dynamic_cast<CGUIViewItemTreeElement*>(tree.GetViewItem(CGUIViewIndex(1, 0))), nullptr);
}

TEST_F(TreeViewTest, ATreeElementIsABoxAndATextInARow)
{
    FillLetters(2, {0, 1});
    MakeTree();
    // The cell is 96 x 20 (gaps of 2 beside it); box and icon are squares
    // of 0.8 x 20 = 16, centred vertically; the text fills the rest of the
    // cell from where it starts, beside the box or in its place.
    struct Case
    {
        Qo_UInt32 row;
        bool boxShown;
        float textX;
    };
    // Row 0 has a child, so its box is shown and the text starts at 16 + 2 = 18. Row 1 has none,
    // and its text starts at 0. The box keeps its geometry of 0,2,16,16 even when it is invisible,
    // with 2 coming from (20 - 16) / 2.
    const Case cases[] = {{0, true, 16.0f + 2.0f}, {1, false, 0.0f}};
    for (const Case& c : cases)
    {
        CGUIViewItemTreeElement* pElement = Element(c.row);
        ASSERT_NE(pElement, nullptr) << "row " << c.row;
        EXPECT_EQ(GeometryOf(pElement->GetExpandBox()), "0,2,16,16") << "row " << c.row;
        EXPECT_EQ(pElement->GetExpandBox()->IsInvisible(), !c.boxShown) << "row " << c.row;
        EXPECT_TRUE(pElement->GetIcon()->IsInvisible()) << "row " << c.row;
        EXPECT_EQ(pElement->GetIcon()->GetYPos(), 2.0f) << "row " << c.row;
        EXPECT_EQ(pElement->GetTextField()->GetXPos(), c.textX) << "row " << c.row;
        // The width is taken from the element's own control rather than as a fixed 96, because row
        // 1 is indented and therefore narrower.
        EXPECT_EQ(pElement->GetTextField()->GetWidth(), pElement->GetObject()->GetWidth() - c.textX)
            << "row " << c.row;
        EXPECT_EQ(pElement->GetTextField()->GetHeight(), 20.0f) << "row " << c.row;
        EXPECT_EQ(pElement->GetTextField()->GetLabel()->GetVerticalAlignment(), CGUIText::V_CENTERED);
        EXPECT_TRUE(pElement->GetTextField()->IsFocussable());
        EXPECT_FALSE(pElement->HandlesEditing());
    }
    EXPECT_EQ(ToUtf8(Element(1)->GetTextField()->GetLabel()->GetText()), "B");
    m_Model.SetValue(1, 0, CGUIValue(Qo_String("renamed"), CGUIValue::STRING));
    EXPECT_EQ(ToUtf8(Element(1)->GetTextField()->GetLabel()->GetText()), "renamed");
}

TEST_F(TreeViewTest, TheTextOfATreeElementTakesTheGeneratorsStyle)
{
    FillLetters(1);
    CGUITreeView& tree = MakeTree(false);
    auto* pGenerator = new CGUIViewItemGeneratorTreeElement();
    pGenerator->SetBackgroundColor(0xFF010101u);
    pGenerator->SetTextColors(0xFF000011u, 0xFF000022u, 0xFF000033u, 0xFF000044u);
    pGenerator->SetSelectedStyle(0xFF0000AAu, 0xFF0000BBu, 0);
    // The generator is set before the model is attached, so the elements are made by it from the
    // start. The check on GetGenerator below confirms which one was used.
    tree.SetColumnViewItemGenerator(0, pGenerator);
    tree.SetModel(&m_Model);
    CGUIViewItemTreeElement* pElement = Element(0);
    ASSERT_NE(pElement, nullptr);
    EXPECT_EQ(pElement->GetGenerator(), pGenerator);
    const CGUIBaseTextField* pField = pElement->GetTextField();
    const struct Case
    {
        bool selected;
        Qo_UInt32 background;
        Qo_UInt32 text;
    } cases[] = {{false, 0xFF010101u, 0xFF000011u}, {true, 0xFF0000AAu, 0xFF0000BBu}, {false, 0xFF010101u, 0xFF000011u}};
    for (const Case& c : cases)
    {
        // SetSelected(false) is called just when the background differs from the expected one. The
        // first case therefore sees the element as it was made, while the third really deselects
        // it and checks that the normal colours return.
        if (c.selected)
            pElement->SetSelected(true);
        else if (pField->GetBackgroundColor() != c.background)
            pElement->SetSelected(false);
        EXPECT_EQ(pField->GetBackgroundColor(), c.background) << "selected " << c.selected;
        EXPECT_EQ(pField->GetLabel()->GetColor(CGUIText::TEXT_COLOR_STANDARD), c.text) << "selected " << c.selected;
    }
}

TEST_F(TreeViewTest, TheFilterShowsMatchingRowsWithTheirAncestors)
{
    Fill({{"root"}, {"xAb"}, {"c"}, {"d"}}, {0, 1, 1, 2});
    CGUITreeView& tree = MakeTree();
    tree.SetRowExpanded(0, false);
    struct Case
    {
        const char* filter;
        const char* shown;
    };
    // Row texts are compared in lower case; the filter is taken as given.
    const Case cases[] = {
        {"ab", "0,1"}, {"AB", ""}, {"d", "0,2,3"}, {"o", "0"}, {"zz", ""}, {"", "0,1,2,3"},
    };
    for (const Case& c : cases)
    {
        tree.SetFilter(Qo_String(c.filter));
        EXPECT_EQ(ShownRows(), c.shown) << "filter " << c.filter;
        // Row 0 was collapsed before the loop, yet all rows are expanded from the first filter on.
        // They stay so after the filter is cleared, so the earlier collapsed state does not come
        // back.
        EXPECT_EQ(ExpandedRows(), "0,1,2,3") << "filter " << c.filter;
        EXPECT_EQ(tree.IsFiltered(), *c.filter != 0) << "filter " << c.filter;
        EXPECT_EQ(ToUtf8(tree.GetFilter()), c.filter);
    }
}

TEST_F(TreeViewTest, RowsCannotBeCollapsedWhileFiltered)
{
    Fill({{"root"}, {"xab"}, {"c"}}, {0, 1, 1});
    CGUITreeView& tree = MakeTree();
    tree.SetFilter(Qo_String("x"));
    // The call is ignored while a filter is set, so row 0 stays expanded. The same call takes
    // effect once the filter is empty, which shows that the filter was the reason.
    tree.SetRowExpanded(0, false);
    EXPECT_TRUE(tree.IsRowExpanded(0));
    EXPECT_EQ(ShownRows(), "0,1");
    tree.SetFilter(Qo_String(""));
    tree.SetRowExpanded(0, false);
    EXPECT_EQ(ShownRows(), "0");
}

TEST_F(TreeViewTest, TheFilterFollowsLevelsThatJumpByMoreThanOne)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<std::string>> texts;
        std::vector<unsigned> levels;
        const char* filter;
        const char* shown;
    };
    // An ancestor is found by its lower level, not by a level exactly one less. With levels 0, 2,
    // 0 the hit at level 2 still brings in row 0. With 0, 2, 1, 0 the row at level 1 comes after
    // the hit and is no ancestor of it. A first row at level 1 has nothing above it and is shown
    // alone.
    const Case cases[] = {
        {"back over two levels", {{"a"}, {"b"}, {"hit"}, {"e"}}, {0, 1, 2, 0}, "hit", "0,1,2"},
        {"back over two levels, match after", {{"a"}, {"b"}, {"c"}, {"hit"}}, {0, 1, 2, 0}, "hit", "3"},
        {"down by two and back", {{"a"}, {"hit"}, {"c"}}, {0, 2, 0}, "hit", "0,1"},
        {"down by two, back by one", {{"a"}, {"hit"}, {"c"}, {"d"}}, {0, 2, 1, 0}, "hit", "0,1"},
        {"a sibling branch", {{"r"}, {"x"}, {"y"}, {"hit"}}, {0, 1, 1, 2}, "hit", "0,2,3"},
        {"first row below the top", {{"hit"}, {"b"}, {"c"}}, {1, 0, 1}, "hit", "0"},
    };
    for (const Case& c : cases)
    {
        Fill(c.texts, c.levels);
        CGUITreeView& tree = MakeTree();
        tree.SetFilter(Qo_String(c.filter));
        EXPECT_EQ(ShownRows(), c.shown) << c.name;
        DropTree();
    }
}

TEST_F(TreeViewTest, AddedAndRemovedColumnsKeepHiddenRowsHidden)
{
    Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}}, {0, 1, 0});
    m_pTree = new CGUITreeView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
    m_pView = m_pTree;
    CGUITreeView& tree = *m_pTree;
    tree.AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
    tree.SetModel(&m_Model);
    tree.SetRowExpanded(0, false);
    ASSERT_EQ(ShownRows(), "0,2");
    // The column is added while row 1 is hidden, so its new control for that row has to start
    // invisible. Otherwise ShownRows would report "mixed1".
    tree.AddColumn(1, 60.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
    EXPECT_EQ(ShownRows(), "0,2");
    EXPECT_TRUE(tree.GetViewItem(CGUIViewIndex(1, 1))->GetObject()->IsInvisible());
    // Removes the tree column itself. The second column moves to position 0, and the row's hidden
    // state must not depend on the controls that went with the first.
    tree.RemoveColumn(0);
    EXPECT_EQ(ShownRows(), "0,2");
}

TEST_F(TreeViewTest, FilterAndVisibilityNeedAModelAndRows)
{
    FillLetters(2, {0, 1});
    // The tree has a column but no model, so there are no rows and row 0 in the calls below does
    // not exist. They must return without touching a row, and the filter is still kept.
    CGUITreeView& tree = MakeTree(false);
    tree.SetFilter(Qo_String("a"));
    tree.UpdateVisibility(0);
    tree.RefreshTree();
    tree.CollapseBranch(0);
    EXPECT_EQ(tree.GetRowCount(), 0u);
    EXPECT_TRUE(tree.IsFiltered());
}
