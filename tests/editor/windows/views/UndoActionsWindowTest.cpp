/*
 * Drives the editor's own undo history window and checks it against the workspace's undo manager.
 * Actions added to the manager appear as rows of the window's list; selecting a row makes the
 * manager undo or redo up to it, and the actions write each call into a shared vector of notes.
 * Clicks and commands take effect through the global event and command handlers, which the tests
 * process by hand before they look at the result.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIButton.h"
#include "CGUIEventHandler.h"
#include "CGUIMouseEvent.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILocalisationHandler.h"
#include "ClearUndoListCmd.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "ShowWindowCmd.h"
#include "UndoAction.h"
#include "UndoActionsWindow.h"
#include "Window.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// An action that notes what it was asked to do.
class HistoryWindowTestAction : public qev::UndoAction
{
public:
    // Keeps a reference to the notes, so the vector must outlive each action that the undo manager
    // still holds.
    HistoryWindowTestAction(std::vector<std::string>& notes, const std::string& name) : m_Notes(notes), m_Name(name)
    {
        m_Description = Qo_String(name.c_str());
    }
    bool Undo() override
    {
        m_Notes.push_back("undo " + m_Name);
        return true;
    }
    bool Redo() override
    {
        m_Notes.push_back("redo " + m_Name);
        return true;
    }

private:
    std::vector<std::string>& m_Notes;
    std::string m_Name;
};

class UndoActionsWindowTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as the lines below use its GUI and workspace.
        OpenEditorTest::SetUp();
        // The application's own history window, which it made at start-up.
        m_pWindow = dynamic_cast<qev::UndoActionsWindow*>(m_pGui->GetDialogManager()->GetDialog(901));
        // Null when dialog 901 is missing or is of another type; the tests use the pointer
        // unchecked.
        ASSERT_NE(m_pWindow, nullptr);
        Undo().SetRecording(true);
    }
    void TearDown() override
    {
        // The presenter of the clear test captures locals by reference, so it must not stay
        // installed after the test body.
        qev::MessageBoxCmd::ResetPresenter();
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    // The manager gets a raw pointer, which the fixture does not delete.
    void Add(const std::string& name) { Undo().AddUndoAction(new HistoryWindowTestAction(m_Notes, name)); }
    CGUIListBox& List() { return *m_pWindow->GetHistoryList(); }

    // Borrowed from the dialog manager, not deleted here.
    qev::UndoActionsWindow* m_pWindow = nullptr;
    std::vector<std::string> m_Notes;
};

TEST_F(UndoActionsWindowTest, TheHistoryListIsTheOneTheUndoManagerFills)
{
    ASSERT_NE(m_pWindow->GetHistoryList(), nullptr);
    ASSERT_NE(m_pWindow->GetClearButton(), nullptr);
    EXPECT_EQ(List().GetObjectID(), 902);
    EXPECT_EQ(m_pWindow->GetClearButton()->GetObjectID(), 903);
    Add("a");
    Add("b");
    Add("c");
    EXPECT_EQ(List().GetNumberOfItems(), 3u);
    // Rows count from 0, so the newest of three actions is row 2.
    EXPECT_EQ(List().GetSelectedIndex(), 2u);
}

TEST_F(UndoActionsWindowTest, SelectingARowMovesTheProjectToTheStateAfterIt)
{
    Add("a");
    Add("b");
    Add("c");
    m_Notes.clear();
    // Row n stands for undo index n + 1. Row 0 therefore means index 1: c and b are undone, newest
    // first, and a stays done.
    List().SelectItem(0);
    EXPECT_EQ(Undo().GetUndoIndex(), 1u);
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"undo c", "undo b"}));

    m_Notes.clear();
    // Back to index 3, with the redos in the original order.
    List().SelectItem(2);
    EXPECT_EQ(Undo().GetUndoIndex(), 3u);
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"redo b", "redo c"}));
}

TEST_F(UndoActionsWindowTest, AnEmptySelectionOrAnotherSenderChangesNothing)
{
    Add("a");
    Add("b");
    m_Notes.clear();
    List().DeselectAllItems();
    // Calls the handler directly, with the right sender but no selected row.
    m_pWindow->OnNotification(&List());
    EXPECT_EQ(Undo().GetUndoIndex(), 2u);

    // Has the same object ID as the history list, but is another object.
    CGUIListBox other(m_pGui.get(), 0.0f, 0.0f, 100.0f, 100.0f, 0, false, 902);
    m_pWindow->OnNotification(&other);
    m_pWindow->OnNotification(nullptr);
    EXPECT_EQ(Undo().GetUndoIndex(), 2u);
    // Empty notes also rule out an undo and a redo that cancel each other out.
    EXPECT_TRUE(m_Notes.empty());
}

TEST_F(UndoActionsWindowTest, TheClearButtonAsksAndOnlyItsFirstAnswerClears)
{
    struct Case
    {
        int answer;
        Qo_UInt32 rowsAfter;
    };
    // The answer is the index of the pressed button. Answer 0 empties the list; 1 and -1 keep both
    // rows.
    const Case cases[] = {{0, 0u}, {1, 2u}, {-1, 2u}};
    for (const Case& c : cases)
    {
        // Each round needs an empty history, or the rows kept by answer 1 would be counted again
        // in the round for -1.
        ForgetEditing();
        Undo().SetRecording(true);
        Add("a");
        Add("b");
        std::vector<std::string> asked;
        // Stands in for the box: it notes icon, title, message and buttons as one text, with a +
        // after the ID of a button that has a command.
        qev::MessageBoxCmd::SetPresenter([&](const qev::MessageBoxCmd& box) {
            std::string text = std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                text += " [" + std::to_string(button.iTextID) + (button.pCommand ? "+" : "") + "]";
            asked.push_back(text);
            return c.answer;
        });
        m_pWindow->GetClearButton()->GetCommand()->Do();
        // No main loop runs here, so the handler is processed by hand to get the question asked
        // and its answer carried out.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        ASSERT_EQ(asked.size(), 1u) << c.answer;
        CGUILocalisationHandler* pTexts = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
        // The texts come from the localisation handler, so the check does not depend on the
        // language.
        EXPECT_EQ(asked[0], "523 " + ToUtf8(pTexts->GetText(924)) + "/" + ToUtf8(pTexts->GetText(925)) + " [8+] [9]");
        EXPECT_EQ(List().GetNumberOfItems(), c.rowsAfter) << c.answer;
        EXPECT_EQ(Undo().GetUndoIndex(), c.rowsAfter) << c.answer;
    }
}

// The window that the Windows menu shows ends again by the close button of
// its title bar.
TEST_F(UndoActionsWindowTest, TheWindowsMenuShowsItAndItsCloseButtonEndsIt)
{
    auto* pWindow = dynamic_cast<qev::Window*>(m_pWindow->GetMainObject());
    ASSERT_NE(pWindow, nullptr);
    // A screen as large as a designer's, so that the whole window is on it.
    m_pGui->SetWidth(1600.0f);
    m_pGui->SetHeight(1000.0f);
    qev::ShowWindowCmd(901).Do();
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    ASSERT_FALSE(pWindow->IsInvisible());
    // Each bit of the mask has to be set; further flags are allowed.
    EXPECT_EQ(pWindow->GetFlags() & 0x371u, 0x371u);
    ASSERT_NE(pWindow->GetWindowBar(), nullptr);
    CGUIButton* pClose = pWindow->GetWindowBar()->GetCloseButton();
    ASSERT_NE(pClose, nullptr);

    // The new screen size has to reach the button's rectangle before the click point is taken from
    // it.
    m_pGui->UpdateGeometryRecursive();
    const CGUIRect area = pClose->GetCurrentAbsRect();
    const int x = static_cast<int>((area.x1 + area.x2) / 2);
    const int y = static_cast<int>((area.y1 + area.y2) / 2);
    for (CGUIEvent* pEvent : {static_cast<CGUIEvent*>(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false)),
                              static_cast<CGUIEvent*>(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false))})
    {
        // The event handler gets a raw pointer; the event is deleted here after each turn.
        std::unique_ptr<CGUIEvent> owner(pEvent);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(pEvent);
    }
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_TRUE(pWindow->IsInvisible());
}

// Uses no fixture, so no editor is set up. Coming back from Do() is the whole check.
TEST(ClearUndoListCmdTest, WithoutAnEditorItDoesNothing)
{
    qev::ClearUndoListCmd command;
    command.Do();
    SUCCEED();
}

} // namespace
