// The project history window as the designer uses it: its entries name what
// each change did, it follows the current entry, and a click on any entry
// takes the project there, as often as the designer likes.

#include "EditingSessionTest.h"

#include "CGUIButton.h"
#include "CGUIListBox.h"
#include "ControlHelpers.h"
#include "CGUIListItem.h"
#include "DeleteSelectedObjectsCmd.h"
#include "SaveProjectCmd.h"
#include "ShowWindowCmd.h"
#include "UndoActionsWindow.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace project_history_test
{

// No pointer to the window or its entries is kept between steps: the helpers fetch both again on
// each call, so commands that rebuild the list cannot leave a stale item behind in the fixture.
class ProjectHistoryTest : public EditingSessionTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the command needs the running editor; the window must
        // be open before a test calls List().
        EditingSessionTest::SetUp();
        qev::ShowWindowCmd(HISTORY_WINDOW_ID).Do();
        Turns();
    }
    static constexpr Qo_Int32 HISTORY_WINDOW_ID = 901;
    CGUIListBox& List()
    {
        // Expects the dialog to be registered under this id as an UndoActionsWindow, which the
        // command in SetUp() sees to.
        auto* pWindow = dynamic_cast<qev::UndoActionsWindow*>(m_pGui->GetDialogManager()->GetDialog(HISTORY_WINDOW_ID));
        return *pWindow->GetHistoryList();
    }
    // Gives the labels in list order, the oldest change first; undone entries are listed too, as
    // they stay in the list.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
            entries.push_back(ToUtf8(List().GetItem(i)->GetLabel()->GetText()));
        return entries;
    }
    void Run(CGUICommand* pCommand)
    {
        // The shared pointer made here takes over the command, so callers pass a fresh one from
        // new and neither delete nor reuse it.
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        Turns();
    }
    // A click on the entry, scrolled into the list's view first as the
    // designer would.
    void ClickEntry(Qo_UInt32 uiEntry)
    {
        CGUIListItem* pItem = List().GetItem(uiEntry);
        // A fatal failure in a helper ends the helper alone; the calling test runs on after it.
        ASSERT_NE(pItem, nullptr) << "no entry " << uiEntry;
        // Scrolling moves the item, so the geometry is updated before the click takes its position
        // from it.
        List().ScrollToObject(pItem);
        m_pGui->UpdateGeometryRecursive();
        ClickOn(*pItem);
    }
    // The entry lies inside the list's visible area.
    bool InSight(Qo_UInt32 uiEntry)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect view = List().GetClippingContainer()->GetAbsRect();
        const CGUIRect item = List().GetItem(uiEntry)->GetAbsRect();
        // Just the vertical extent counts. An entry cut off at either edge is out of sight, one
        // that ends exactly on the edge is in sight.
        return item.y1 >= view.y1 && item.y2 <= view.y2;
    }
    // Nothing of the list is left grayed out.
    bool Usable()
    {
        if (List().IsGrayedOut())
            return false;
        // One grayed item is enough for false even while the list itself is enabled; an empty list
        // passes.
        for (Qo_UInt32 i = 0; i < List().GetNumberOfItems(); ++i)
            if (List().GetItem(i)->IsGrayedOut())
                return false;
        return true;
    }
};

// Selecting and copying leave no entry, so the steps below make six. Duplicating is listed as
// "Add", like placing a new object.
TEST_F(ProjectHistoryTest, EachEntryNamesTheObjectAndTheAttributeOrTheCommand)
{
    Place("Textfield", 40.0f, 60.0f);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    TypeAttribute("XPos", "50");
    TypeAttribute("Alpha", "100");
    Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::COPY));
    Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE));
    Run(new qev::DeleteSelectedObjectsCmd(&Hierarchy()));
    // The deletion took the selected objects away, so the text field is selected anew before it
    // can be duplicated.
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::DUPLICATE));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Add: AID_TEXTFIELD_1", "AID_TEXTFIELD_1: XPos",
                                                   "AID_TEXTFIELD_1: Alpha", "Paste: AID_TEXTFIELD_1",
                                                   "Delete: AID_TEXTFIELD_1", "Add: AID_TEXTFIELD_1"}));
}

TEST_F(ProjectHistoryTest, TheListFollowsTheCurrentEntryAndAClickOnAnyEntryGoesThere)
{
    Place("Textfield", 40.0f, 60.0f);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    const int iEdits = 40;
    for (int i = 1; i <= iEdits; ++i)
        TypeAttribute("XPos", std::to_string(i));
    // Placing the field makes entry 0 and the forty edits make entries 1 to 40, so there are 41.
    // Entry 0 stands for x 40, entry 30 for the edit that set x to 30.
    const Qo_UInt32 uiEntries = List().GetNumberOfItems();
    ASSERT_EQ(uiEntries, static_cast<Qo_UInt32>(iEdits + 1));
    EXPECT_TRUE(InSight(uiEntries - 1)) << "the newest entry is out of sight";

    // Back and forth, to undone entries and to done ones.
    struct Case
    {
        Qo_UInt32 entry;
        float x; // the text field's x position there
    };
    // From entry 0 to 30 thirty steps are redone, from 30 to 10 twenty are undone. The last case
    // leaves entry 2 current, which the two undos after the loop count on.
    const Case cases[] = {{0, 40.0f}, {30, 30.0f}, {10, 10.0f}, {40, 40.0f}, {1, 1.0f}, {39, 39.0f}, {2, 2.0f}};
    for (const Case& c : cases)
    {
        ClickEntry(c.entry);
        // The undo index counts the steps that are done, so it is one above the current entry: at
        // entry 0 the placing is still done and the index is 1.
        EXPECT_EQ(Undo().GetUndoIndex(), c.entry + 1) << "after a click on entry " << c.entry;
        EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetXPos(), c.x) << "after a click on entry " << c.entry;
        EXPECT_EQ(List().GetSelectedIndex(), c.entry);
        EXPECT_TRUE(Usable()) << "after a click on entry " << c.entry;
    }
    // The menu's undo moves the list along with it.
    for (int i = 0; i < 2; ++i)
        Undo().Undo(true);
    // Two undos from entry 2 make entry 0 current, and the list has to scroll up to it without a
    // click.
    EXPECT_TRUE(InSight(0));

    // Saved and opened again, the new history is usable as well.
    qev::SaveProjectCmd().Do();
    // Saving has to come before closing, as the text field selected below exists only through the
    // edits of this session.
    Workspace().Close(false);
    OpenAll(PathOf("list/List"), "List");
    ASSERT_FALSE(Workspace().IsUninitialized());
    Dialogs().ShowDialog(Utf8Text("HOME"));
    Turns();
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    TypeAttribute("XPos", "70");
    TypeAttribute("XPos", "80");
    // One step back and one forward again: x goes to 70 and returns to 80.
    ClickEntry(List().GetNumberOfItems() - 2);
    ClickEntry(List().GetNumberOfItems() - 1);
    EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetXPos(), 80.0f);
    EXPECT_TRUE(Usable()) << "after the reopen";
}

// The expected look is taken from a button that ControlHelpers makes on the spot, so a new skin
// there needs no change here.
TEST_F(ProjectHistoryTest, TheClearButtonWearsTheEditorsSkin)
{
    auto* pWindow = dynamic_cast<qev::UndoActionsWindow*>(m_pGui->GetDialogManager()->GetDialog(HISTORY_WINDOW_ID));
    CGUIButton* pClear = pWindow->GetClearButton();
    // Created without a parent, so the unique_ptr is what deletes it.
    std::unique_ptr<CGUIButton> pSkinned(
        ControlHelpers::CreateButton(nullptr, 0.0f, 0.0f, 95.0f, 22.0f, 923, 0, Qo_String(), ControlHelpers::Command_t()));
    ASSERT_TRUE(pClear != nullptr && pClear->GetLabel() != nullptr);
    for (int state : {CGUIText::TEXT_COLOR_STANDARD, CGUIText::TEXT_COLOR_HIGHLIGHTED, CGUIText::TEXT_COLOR_GRAYED_OUT,
                      CGUIText::TEXT_COLOR_PRESSED})
        EXPECT_EQ(pClear->GetLabel()->GetColor(state), pSkinned->GetLabel()->GetColor(state)) << state;
    EXPECT_EQ(pClear->GetLabel()->GetFont(), pSkinned->GetLabel()->GetFont());
    EXPECT_FALSE(pClear->IsGrayedOut());
}

} // namespace
