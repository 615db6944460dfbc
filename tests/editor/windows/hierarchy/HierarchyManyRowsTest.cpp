// A dialog of hundreds of controls has as many rows in the hierarchy window:
// their cells' controls are made for the rows in sight alone, and scrolling,
// selecting and renaming show the right names on the rows that come into
// sight.

#include "EditingSessionTest.h"

#include "CGUIBaseTextField.h"
#include "CGUIScrollBar.h"
#include "CGUIText.h"
#include "CGUITreeView.h"
#include "CGUIViewItemTreeElement.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hierarchy_many_rows_test
{

class HierarchyManyRowsTest : public EditingSessionTest
{
protected:
    // 256 text fields: one placed, then the whole dialog copied and pasted
    // until there are so many.
    void SetUp() override
    {
        EditingSessionTest::SetUp();
        ASSERT_NE(Place("Textfield", 10.0f, 10.0f), nullptr);
        while (Dialog()->GetChildCount() < kFields)
        {
            Qo_TListDoubleLinked<CGUIObject*> all;
            for (auto* pNode = Dialog()->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                all.AddAtEnd(pNode->m_Element);
            Hierarchy().SetSelection(all);
            Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::COPY));
            Hierarchy().SelectObject(nullptr);
            Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE));
        }
        ASSERT_EQ(Dialog()->GetChildCount(), kFields);
        // Each copy takes an ID of its own, so that each row has its own name.
        int i = 0;
        for (auto* pNode = Dialog()->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++i)
            pNode->m_Element->SetObjectID(
                ObjectHandle_t(IDs().AddObjectID(Qo_String(("AID_ROW_" + std::to_string(i)).c_str()), true)));
        Hierarchy().TriggerRebuild();
        Turns();
        const std::vector<std::string> rows = HierarchyRows();
        ASSERT_EQ(rows.size(), kFields + 1);
        // The topmost object first.
        ASSERT_EQ(rows[1], "AID_ROW_" + std::to_string(kFields - 1));
        ASSERT_EQ(rows[kFields], "AID_ROW_0");
    }

    void Run(CGUICommand* pCommand)
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        Turns();
    }

    // The rows whose name cell has a control.
    Qo_UInt32 RowsWithControls()
    {
        Qo_UInt32 count = 0;
        for (Qo_UInt32 r = 0; r < HierarchyView().GetRowCount(); ++r)
            for (Qo_UInt32 c = 0; c < HierarchyView().GetColumnCount(); ++c)
                if (CGUIViewItem* pItem = HierarchyView().GetViewItem(CGUIViewIndex(c, r)))
                    if (pItem->GetObject() != nullptr)
                    {
                        ++count;
                        break;
                    }
        return count;
    }

    // The name the row's cell shows; "none" without its control.
    std::string Shown(Qo_UInt32 row)
    {
        auto* pItem = dynamic_cast<CGUIViewItemTreeElement*>(HierarchyView().GetViewItem(CGUIViewIndex(0, row)));
        if (pItem == nullptr || pItem->GetObject() == nullptr || pItem->GetTextField() == nullptr ||
            pItem->GetTextField()->GetLabel() == nullptr)
            return "none";
        return ToUtf8(pItem->GetTextField()->GetLabel()->GetText());
    }

    static constexpr Qo_UInt32 kFields = 256;
};

TEST_F(HierarchyManyRowsTest, OnlyTheRowsInSightHaveCellsAndEachShowsItsObjectsName)
{
    const std::vector<std::string> rows = HierarchyRows();
    // The window shows some 20 rows; a margin above and below keeps a few
    // dozen more.
    EXPECT_LT(RowsWithControls(), 100u);
    EXPECT_EQ(Shown(1), rows[1]);
    EXPECT_EQ(Shown(kFields), "none");
    // The body is as high as every row, so the bar reaches the last.
    CGUITableView& view = HierarchyView();
    EXPECT_GE(view.GetBody()->GetHeight(), view.GetCellRect(CGUIViewIndex(0, kFields)).y2);

    struct Case
    {
        const char* what;
        Qo_UInt32 row;
    };
    const Case cases[] = {{"the middle row", kFields / 2}, {"the last row", kFields}, {"the dialog's row", 0}};
    for (const Case& c : cases)
    {
        view.GetVerticalScrollBar()->SetValue(CGUIValue(static_cast<int>(view.GetCellRect(CGUIViewIndex(0, c.row)).y1)));
        Turns();
        EXPECT_EQ(Shown(c.row), rows[c.row]) << c.what;
        EXPECT_LT(RowsWithControls(), 100u) << c.what;
    }
}

TEST_F(HierarchyManyRowsTest, SelectingARowOutOfSightScrollsToItAndItStaysSelected)
{
    const std::vector<std::string> rows = HierarchyRows();
    // A click on the last row, scrolled to as the designer does.
    SelectInHierarchy(rows[kFields]);
    ASSERT_EQ(Hierarchy().GetSelection().GetCount(), 1u);
    EXPECT_EQ(Shown(kFields), rows[kFields]);
    EXPECT_EQ(Shown(1), "none");
    // Back to the top and down again: the row made anew is still selected.
    CGUITableView& view = HierarchyView();
    view.GetVerticalScrollBar()->SetValue(CGUIValue(0));
    Turns();
    EXPECT_EQ(Shown(kFields), "none");
    EXPECT_TRUE(view.IsSelected(CGUIViewIndex(0, kFields)));
    view.ScrollToRow(kFields);
    Turns();
    EXPECT_EQ(Shown(kFields), rows[kFields]);
    EXPECT_TRUE(view.IsSelected(CGUIViewIndex(0, kFields)));
}

} // namespace

namespace hierarchy_many_rows_test
{

TEST_F(HierarchyManyRowsTest, AFilterShowsTheMatchingRowsWithTheirNamesAndClearingItShowsTheTopAgain)
{
    const std::vector<std::string> rows = HierarchyRows();
    auto& tree = dynamic_cast<CGUITreeView&>(HierarchyView());
    // The rows of AID_ROW_25 and AID_ROW_250 to 255, under the dialog's.
    tree.SetFilter(Qo_String("aid_row_25"));
    Turns();
    EXPECT_EQ(RowsWithControls(), 8u);
    for (Qo_UInt32 r = 0; r < rows.size(); ++r)
    {
        if (tree.IsRowHidden(r))
            continue;
        EXPECT_EQ(Shown(r), rows[r]) << "row " << r;
    }
    tree.SetFilter(Qo_String());
    Turns();
    EXPECT_LT(RowsWithControls(), 100u);
    EXPECT_EQ(Shown(1), rows[1]);
}

} // namespace
