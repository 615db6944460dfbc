#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "ComboBoxItemTexts.h"
#include "EditorWindowTest.h"
#include "FindUnusedResourcesCmd.h"
#include "FindUnusedResourcesTableView.h"
#include "HideModalDialogCmd.h"
#include "RemoveUnusedIDCmd.h"
#include "ShowModalDialogCmd.h"
#include "ViewItemGeneratorRemoveIDButton.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace find_unused_resources_dialog_test
{

constexpr Qo_Int32 FIND_WINDOW = 247;

// The find-unused-resources window as the menu shows it, texts "T<n>" of a
// numbered language file; clicks and keys go through the event handler.
class FindUnusedResourcesDialogTest : public EditorWindowTest
{
protected:
    void Show()
    {
        Driver().Execute(new qev::ShowModalDialogCmd(FIND_WINDOW, 0, 4));
        ASSERT_TRUE(Driver().IsOpen(FIND_WINDOW));
    }
    template <typename T>
    T* Control(ObjectHandle_t id)
    {
        return Driver().Control<T>(FIND_WINDOW, id);
    }
    qev::FindUnusedResourcesTableView& Table() { return *Control<qev::FindUnusedResourcesTableView>(248); }
    CGUIObject& NothingFound() { return *Control<CGUIObject>(251); }
    // As the search lists them: the name in both columns.
    void List(const std::vector<std::string>& names)
    {
        CGUITableModel& model = *Table().GetModel();
        for (const std::string& name : names)
        {
            const Qo_UInt32 row = model.AddRow();
            model.SetItem(row, 0, new CGUIModelItem(CGUIValue(Utf8Text(name), CGUIValue::STRING), false, true));
            model.SetItem(row, 1, new CGUIModelItem(CGUIValue(Utf8Text(name), CGUIValue::STRING), false, true));
        }
    }
    // The user picks the kind from the combo box's open list.
    void ChooseKind(int iIndex)
    {
        CGUIComboBox& kinds = *Control<CGUIComboBox>(226);
        Driver().ClickObject(kinds);
        Driver().Run();
        ASSERT_TRUE(kinds.IsOpen());
        Driver().ClickObject(*kinds.GetListBox()->GetItem(static_cast<Qo_UInt32>(iIndex)));
        Driver().Run();
        ASSERT_EQ(kinds.GetSelection(), iIndex);
    }
};

TEST_F(FindUnusedResourcesDialogTest, TheWindowHoldsTheKindsTheListAndItsButtons)
{
    Show();
    auto* pWindow = dynamic_cast<qev::Window*>(&Driver().Window(FIND_WINDOW));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetMinWidth(), 610.0f);
    EXPECT_EQ(pWindow->GetMinHeight(), 380.0f);

    CGUIComboBox& kinds = *Control<CGUIComboBox>(226);
    EXPECT_EQ(ComboBoxItemTexts(kinds), "T870 T871 T872 T873 T874 T875 T877");
    EXPECT_EQ(kinds.GetSelection(), 0);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_EQ(Label(&NothingFound()), "T147");

    qev::FindUnusedResourcesTableView& table = Table();
    EXPECT_EQ(table.GetModel()->GetColumnCount(), 2u);
    EXPECT_EQ(table.GetColumnCount(), 2u);
    EXPECT_EQ(table.GetHeaderFont(), 5);
    EXPECT_EQ(table.GetSelectionMode(), static_cast<Qo_UInt32>(CGUITableView::SELECTION_MULTIPLE));
    EXPECT_TRUE(table.HasHorizontalGridLines());
    EXPECT_FALSE(table.HasVerticalGridLines());
    EXPECT_EQ(table.GetColumnWidth(1), 25.0f);
    EXPECT_EQ(table.GetYPos(), kinds.GetYPos() + kinds.GetHeight() + 8.0f);
    EXPECT_EQ(NothingFound().GetYPos(), table.GetYPos() + table.GetHeaderHeight() + 8.0f);
    List({"IMG_LOGO"});
    EXPECT_NE(dynamic_cast<qev::ViewItemGeneratorRemoveIDButton*>(
                  table.GetGenerators().GetGenerator(CGUIViewIndex(1, 0))),
              nullptr);

    struct Button
    {
        ObjectHandle_t id;
        const char* label;
        Qo_Int32 iRemoveMode;
    };
    for (const Button& button : {Button{252, "T154", 2}, Button{253, "T155", 1}})
    {
        const auto* pRemove =
            dynamic_cast<const qev::RemoveUnusedIDCmd*>(Control<CGUIBaseButton>(button.id)->GetCommand());
        ASSERT_NE(pRemove, nullptr) << button.id;
        EXPECT_EQ(pRemove->GetTableView(), &table) << button.id;
        EXPECT_EQ(pRemove->GetItem(), nullptr) << button.id;
        EXPECT_EQ(pRemove->GetMode(), button.iRemoveMode) << button.id;
        EXPECT_EQ(Label(Control<CGUIObject>(button.id)), button.label) << button.id;
    }
    const auto* pSearch =
        dynamic_cast<const qev::FindUnusedResourcesCmd*>(Control<CGUIBaseButton>(249)->GetCommand());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->GetIDManager(), nullptr);
    EXPECT_EQ(Label(Control<CGUIObject>(249)), "T132");
    const auto* pClose = dynamic_cast<const qev::HideModalDialogCmd*>(Control<CGUIBaseButton>(250)->GetCommand());
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->GetDialogID(), FIND_WINDOW);
    EXPECT_EQ(Label(Control<CGUIObject>(250)), "T7");

    ObjectHandle_t cancelID = 0;
    EXPECT_EQ(TabOrderAround(&kinds, cancelID), (std::vector<ObjectHandle_t>{226, 252, 253, 249, 250}));
    EXPECT_EQ(cancelID, 250);
}

// Another kind empties the list and hides the nothing-found line without
// searching; the same kind again changes nothing.
TEST_F(FindUnusedResourcesDialogTest, AnotherKindEmptiesTheList)
{
    Show();
    List({"IMG_A", "IMG_B"});
    NothingFound().SetInvisible(false);
    ChooseKind(2);
    EXPECT_EQ(Table().GetModel()->GetRowCount(), 0u);
    EXPECT_EQ(Table().GetRowCount(), 0u);
    EXPECT_TRUE(NothingFound().IsInvisible());
    EXPECT_TRUE(Driver().IsOpen(FIND_WINDOW));
}

// Close hides the nothing-found line first; shown again, the window keeps
// the old rows without the line. Escape closes it as well.
TEST_F(FindUnusedResourcesDialogTest, ClosingHidesTheNothingFoundLineAndKeepsTheRows)
{
    Show();
    List({"TXT_A"});
    NothingFound().SetInvisible(false);
    Driver().Click(FIND_WINDOW, 250);
    EXPECT_FALSE(Driver().IsOpen(FIND_WINDOW));
    EXPECT_TRUE(NothingFound().IsInvisible());

    Show();
    EXPECT_EQ(Table().GetModel()->GetRowCount(), 1u);
    EXPECT_TRUE(NothingFound().IsInvisible());
    Driver().Key(FIND_WINDOW, GK_ESCAPE);
    EXPECT_FALSE(Driver().IsOpen(FIND_WINDOW));
}

// The window grows, not shrinks below its first size; the list grows with
// it, the buttons keep to their corners.
TEST_F(FindUnusedResourcesDialogTest, TheListGrowsWithTheWindow)
{
    Show();
    auto& window = dynamic_cast<qev::Window&>(Driver().Window(FIND_WINDOW));
    CGUIObject& close = *Control<CGUIObject>(250);
    CGUIObject& search = *Control<CGUIObject>(249);
    const float fTableWidth = Table().GetWidth();
    const float fTableHeight = Table().GetHeight();
    const auto closeRight = [&] { return window.GetAbsRect().x2 - close.GetAbsRect().x2; };
    const auto closeBottom = [&] { return window.GetAbsRect().y2 - close.GetAbsRect().y2; };
    const auto searchBottom = [&] { return window.GetAbsRect().y2 - search.GetAbsRect().y2; };
    const auto searchLeft = [&] { return search.GetAbsRect().x1 - window.GetAbsRect().x1; };
    const float fCloseRight = closeRight();
    const float fCloseBottom = closeBottom();
    const float fSearchBottom = searchBottom();
    const float fSearchLeft = searchLeft();

    window.SetWidth(window.GetWidth() + 100.0f);
    window.SetHeight(window.GetHeight() + 50.0f);
    m_pGui->RunOnce();
    EXPECT_EQ(Table().GetWidth(), fTableWidth + 100.0f);
    EXPECT_EQ(Table().GetHeight(), fTableHeight + 50.0f);
    EXPECT_EQ(closeRight(), fCloseRight);
    EXPECT_EQ(closeBottom(), fCloseBottom);
    EXPECT_EQ(searchBottom(), fSearchBottom);
    EXPECT_EQ(searchLeft(), fSearchLeft);

    window.SetWidth(300.0f);
    window.SetHeight(200.0f);
    EXPECT_EQ(window.GetWidth(), 610.0f);
    EXPECT_EQ(window.GetHeight(), 380.0f);
}

} // namespace find_unused_resources_dialog_test
