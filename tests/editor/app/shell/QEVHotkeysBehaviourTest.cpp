/*
 * Tests how the editor's hot keys reach the buttons they are mapped to, and when a gate keeps them
 * from acting. The fixture starts the application object and gives the buttons commands that write
 * a name into a shared list of notes. Press() sends a key down to the hot-key behaviour, lets the
 * command handler run what was queued and returns the notes, so a test sees which button was
 * pressed. Modal dialogs and grayed targets close the gate; the last test follows the effect of
 * the keys on an open menu.
 */
#include "MyGUITestSupport.h"

#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMenu.h"
#include "CGUIMenuItem.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVMenuBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Notes its name when it runs.
class HotkeyNoteCmd : public CGUICommand
{
  public:
    HotkeyNoteCmd(std::vector<std::string>& notes, const char* pName)
        : CGUICommand(0, 0, true), m_Notes(notes), m_pName(pName)
    {
    }
    void Do() override
    {
        m_Notes.push_back(m_pName);
    }

  private:
    // A reference to the fixture's list, which must therefore outlive every run of the command.
    std::vector<std::string>& m_Notes;
    // The pointer is kept without a copy of the text, so pass string literals.
    const char* m_pName;
};

// The application object whose dialog buttons 75 and 76 and a mapped test
// button 960 (Control+J) note their clicks.
class QEVHotkeysBehaviourTest : public MyGUITest
{
  protected:
    // The base set-up and Start() come first, because the buttons are looked up in the running
    // application object.
    void SetUp() override
    {
        MyGUITest::SetUp();
        qev::MyGUI& gui = Start();
        // The first pair spells out its type so that the plain braces of the second can convert to
        // it.
        for (const auto& [id, pName] : {std::pair<ObjectHandle_t, const char*>{75, "previous"}, {76, "next"}})
        {
            auto* pButton = dynamic_cast<CGUIButton*>(gui.GetObjectByID(id, false));
            ASSERT_NE(pButton, nullptr) << id;
            // Replaces the command of the button, so a press leaves a note instead of changing
            // dialogs.
            pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new HotkeyNoteCmd(m_Notes, pName)));
        }
        m_pTarget = new CGUIButton(&gui, 0.0f, 0.0f, 10.0f, 10.0f, Qo_String(),
                                   NSmartPtr::SharedPtr<CGUICommand>(new HotkeyNoteCmd(m_Notes, "target")), 960);
        // The mapping carries no command of its own, so the note "target" can come only from the
        // button with ID 960.
        Hotkeys().AddKeyMapping(GK_J, CGUIEvent::MOD_CONTROL, true, 960, true, NSmartPtr::SharedPtr<CGUICommand>(),
                                true);
    }
    void TearDown() override
    {
        // Dialogs a test left open are taken off the event handler, and waiting commands are
        // dropped, while the application is still there; the base tear-down has to come last.
        for (CGUICompositeObject* pDialog : m_Modal)
            Registry()->GetEventHandler()->RemoveModalDialog(pDialog);
        Registry()->GetCommandHandler()->RemoveAllCommands();
        MyGUITest::TearDown();
    }

    qev::QEVHotkeysBehaviour& Hotkeys()
    {
        return *m_pGui->GetHotkeysBehaviour();
    }
    // The notes of the commands the key down queued.
    std::vector<std::string> Press(int iKey, int iModifiers, bool& bHandled)
    {
        // Old notes go first, so the result belongs to this key press alone.
        m_Notes.clear();
        bHandled = Hotkeys().DoKeyDown(iKey, iModifiers);
        // The key down only queues the button's command; without this call the notes would stay
        // empty.
        Registry()->GetCommandHandler()->Process();
        return m_Notes;
    }
    // Opens a modal dialog below the given parent and remembers it for TearDown(). Whoever closes
    // it earlier must also take it out of m_Modal, or it would be removed twice.
    CGUICompositeObject* OpenModal(CGUICompositeObject* pParent)
    {
        auto* pDialog = new CGUICompositeObject(pParent, 0.0f, 0.0f, 50.0f, 50.0f, 0);
        Registry()->GetEventHandler()->AddModalDialog(pDialog);
        m_Modal.push_back(pDialog);
        return pDialog;
    }

    std::vector<std::string> m_Notes;
    // The dialogs still registered as modal, the latest at the back.
    std::vector<CGUICompositeObject*> m_Modal;
    CGUIButton* m_pTarget = nullptr;
};

TEST_F(QEVHotkeysBehaviourTest, TheDialogKeysPressTheHiddenButtonsWhileTheGateIsOpen)
{
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        bool bModal;
        bool bGrayTarget;
        // Compared only where it is false; where it is true, the notes alone decide the case.
        bool bHandled;
        std::vector<std::string> notes;
    };
    const int CTRL = CGUIEvent::MOD_CONTROL;
    const int SHIFT = CGUIEvent::MOD_SHIFT;
    // Modifiers must match exactly: Control+Alt+Tab holds Control, yet it fits neither the mapping
    // for Control nor the one for Control+Shift, so no note appears.
    const Case cases[] = {
        {"Control+Tab", GK_TAB, CTRL, false, false, true, {"next"}},
        {"Control+Shift+Tab", GK_TAB, CTRL | SHIFT, false, false, true, {"previous"}},
        {"Tab alone", GK_TAB, 0, false, false, false, {}},
        {"Control+Alt+Tab", GK_TAB, CTRL | CGUIEvent::MOD_ALT, false, false, false, {}},
        {"Control+Tab under a modal dialog", GK_TAB, CTRL, true, false, false, {}},
        {"Control+J", GK_J, CTRL, false, false, true, {"target"}},
        {"Control+J on a grayed target", GK_J, CTRL, false, true, false, {}},
        {"Control+J under a modal dialog", GK_J, CTRL, true, false, false, {}},
    };
    for (const Case& c : cases)
    {
        if (c.bModal)
            OpenModal(m_pGui.get());
        // Set in every case, true or false, because the cases share one target button.
        m_pTarget->SetGrayedOut(c.bGrayTarget);
        bool bHandled = false;
        EXPECT_EQ(Press(c.key, c.modifiers, bHandled), c.notes) << c.name;
        // A closed gate leaves the key unhandled; an open one answers as the
        // clicked button does.
        if (!c.bHandled)
        {
            EXPECT_FALSE(bHandled) << c.name;
        }
        if (c.bModal)
        {
            Registry()->GetEventHandler()->RemoveModalDialog(m_Modal.back());
            m_Modal.pop_back();
        }
        // The release follows the same gate.
        EXPECT_FALSE(c.bModal && Hotkeys().DoKeyUp(c.key, c.modifiers)) << c.name;
    }
    m_pTarget->SetGrayedOut(false);
}

TEST_F(QEVHotkeysBehaviourTest, AModalDialogThatHoldsTheApplicationObjectLeavesTheKeysAlive)
{
    // The application object itself is the modal dialog: it lies inside it.
    Registry()->GetEventHandler()->AddModalDialog(m_pGui.get());
    // This test does not close the dialog itself; the entry lets TearDown() do it.
    m_Modal.push_back(m_pGui.get());
    bool bHandled = false;
    // With a dialog that is a child of the application object the same key leaves no note, so the
    // place of the dialog in the object tree decides.
    EXPECT_EQ(Press(GK_TAB, CGUIEvent::MOD_CONTROL, bHandled), std::vector<std::string>{"next"});
}

TEST_F(QEVHotkeysBehaviourTest, OneGrayedTargetOfAKeyKeepsEveryMappingOfItFromActing)
{
    // A second mapping of Control+J onto a grayed object.
    auto* pGrayed = new CGUIButton(m_pGui.get(), 0.0f, 0.0f, 10.0f, 10.0f, Qo_String(),
                                   NSmartPtr::SharedPtr<CGUICommand>(new HotkeyNoteCmd(m_Notes, "grayed")), 961);
    pGrayed->SetGrayedOut(true);
    // Same key and modifiers as the mapping from SetUp(), whose target 960 is not grayed. Still,
    // neither "target" nor "grayed" may be noted.
    Hotkeys().AddKeyMapping(GK_J, CGUIEvent::MOD_CONTROL, true, 961, true, NSmartPtr::SharedPtr<CGUICommand>(), true);
    bool bHandled = true;
    EXPECT_TRUE(Press(GK_J, CGUIEvent::MOD_CONTROL, bHandled).empty());
    EXPECT_FALSE(bHandled);
    EXPECT_FALSE(Hotkeys().IsGateOpen(GK_J, CGUIEvent::MOD_CONTROL));
    // The gate is judged for each key: the grayed button blocks Control+J but not Control+Tab.
    EXPECT_TRUE(Hotkeys().IsGateOpen(GK_TAB, CGUIEvent::MOD_CONTROL));
}

TEST_F(QEVHotkeysBehaviourTest, AHotKeyClosesTheOpenMenuOfTheMainMenuBarEvenWhenItDoesNotAct)
{
    auto* pBar = dynamic_cast<qev::QEVMenuBar*>(m_pGui->GetObjectByID(131, false));
    ASSERT_NE(pBar, nullptr);
    ASSERT_GT(pBar->GetEntries().GetCount(), 0u);
    const CGUIMenuAndItem file = pBar->GetEntries().GetFirstNode()->m_Element;
    CGUIMenuItem* pItem = file.pItem;
    ASSERT_NE(file.pSubMenu, nullptr);
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        bool bModal;
        bool bClosed;
    };
    const Case cases[] = {
        {"Control+Tab", GK_TAB, CGUIEvent::MOD_CONTROL, false, true},
        {"Control+Tab under a modal dialog", GK_TAB, CGUIEvent::MOD_CONTROL, true, true},
        {"a key without mapping", GK_B, CGUIEvent::MOD_CONTROL, false, false},
    };
    for (const Case& c : cases)
    {
        // The menu is opened anew for each case, and before any modal dialog, so that the key
        // press finds it open.
        ASSERT_TRUE(pBar->SelectItem(pItem)) << c.name;
        pBar->OpenMenu(file.pSubMenu, pItem);
        ASSERT_NE(pBar->GetSelectedIndex(), -1) << c.name;
        if (c.bModal)
            OpenModal(m_pGui.get());
        bool bHandled = false;
        Press(c.key, c.modifiers, bHandled);
        // An index of -1 means that no entry is selected. The bar and the submenu are checked
        // separately, since both must agree on whether the menu is closed.
        EXPECT_EQ(pBar->GetSelectedIndex() == -1, c.bClosed) << c.name;
        EXPECT_EQ(file.pSubMenu->IsInvisible(), c.bClosed) << c.name;
        if (c.bModal)
        {
            Registry()->GetEventHandler()->RemoveModalDialog(m_Modal.back());
            m_Modal.pop_back();
        }
        // A key without mapping leaves the menu open, so it is closed here before another case
        // could start.
        pBar->CloseMenus();
    }
}

} // namespace
