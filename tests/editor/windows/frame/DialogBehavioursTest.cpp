/*
 * Tests the behaviours that give dialogs their keyboard and mouse handling: walking the tab order,
 * clicking a button by key or double click, and closing a message box. The fixture puts a counting
 * behaviour on four buttons, so a click shows up as a number without a real command. Keys are sent
 * as events and not by direct calls, because the tab behaviour answers only while an event is
 * dispatched. The last test follows a box from the click to its deferred deletion.
 */
#include "ControlTestSupport.h"

#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CSafeGUIObjectPtr.h"
#include "CloseMessageBoxBehaviour.h"
#include "DoubleClickBehaviour.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>

namespace dialog_behaviours_test
{

// Counts the clicks that reach the object it sits on, and takes them.
class CountingClickBehaviour : public CGUIBehaviourDecorator
{
public:
    explicit CountingClickBehaviour(CGUIObject* pObject) : CGUIBehaviourDecorator(pObject) {}
    bool DoClick(const float&, const float&) override
    {
        ++clicks;
        return true;
    }
    int clicks = 0;
};

// Counts its runs.
class CountingCmd : public CGUICommand
{
public:
    CountingCmd() : CGUICommand(0, 0, true) {}
    void Do() override { ++runs; }
    int runs = 0;
};

// A dialog (ID 500) with the buttons 501 to 504 in tab order; 504 is the
// cancel button, 501 the confirm button.
class DialogBehavioursTest : public ControlTest
{
protected:
    DialogBehavioursTest()
    {
        m_pDialog = new CGUICompositeObject(Root(), 10, 10, 300, 200, 500);
        for (int i = 0; i < 4; ++i)
        {
            m_pButtons[i] = new CGUIButton(m_pDialog, 10.0f + 60.0f * i, 10, 50, 20, Qo_String("B"),
                                           NSmartPtr::SharedPtr<CGUICommand>(), 501 + i);
            m_pCounters[i] = new CountingClickBehaviour(m_pButtons[i]);
        }
        // Takes the cancel ID first and the confirm ID second. The tab order is separate and
        // follows the sequence of the AddObjectID() calls.
        m_pTabs = new qev::TabFocusingBHVR(504, 501);
        for (int i = 0; i < 4; ++i)
            m_pTabs->AddObjectID(501 + i);
        m_pTabs->SetAssociatedObject(m_pDialog);
        Refresh();
    }
    void Key(int iKey, int iModifiers)
    {
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey));
    }
    ObjectHandle_t Focussed() const
    {
        CGUIObject* pFocussed = EventHandler()->GetFocussedObject();
        // 0 means that no object has the focus, or one without an ID.
        return pFocussed != nullptr ? pFocussed->GetObjectID() : 0;
    }

    CGUICompositeObject* m_pDialog = nullptr;
    CGUIButton* m_pButtons[4] = {};
    CountingClickBehaviour* m_pCounters[4] = {};
    qev::TabFocusingBHVR* m_pTabs = nullptr;
};

// Modifier 1 is Shift and walks backwards, 2 is Control, 3 is both. From 503 with Shift and 502
// grayed out, the walk passes 502 and ends at 501. With all others blocked it comes round to the
// start and the focus stays.
TEST_F(DialogBehavioursTest, TabWalksTheTabOrderAndWrapsAtBothEnds)
{
    enum Blocked
    {
        NONE,
        GRAYED,
        INVISIBLE,
        DISABLED
    };
    struct Case
    {
        const char* name;
        ObjectHandle_t from;
        int modifiers;
        Blocked blocked; // applied to button 502 and, with bAll, to all but from
        bool all;
        ObjectHandle_t expected;
    };
    const Case cases[] = {
        {"next", 501, 0, NONE, false, 502},
        {"last to first", 504, 0, NONE, false, 501},
        {"previous", 503, 1, NONE, false, 502},
        {"first to last", 501, 1, NONE, false, 504},
        {"grayed out is skipped", 501, 0, GRAYED, false, 503},
        {"invisible is skipped", 501, 0, INVISIBLE, false, 503},
        {"disabled is skipped", 501, 0, DISABLED, false, 503},
        {"skipped backwards too", 503, 1, GRAYED, false, 501},
        {"nothing else can take it", 501, 0, GRAYED, true, 501},
        {"Control+Tab is not ours", 501, 2, NONE, false, 501},
        {"Shift+Control+Tab neither", 501, 3, NONE, false, 501},
    };
    for (const Case& c : cases)
    {
        // The buttons are shared by all cases, so the state left by the one before is cleared
        // first.
        for (CGUIButton* pButton : m_pButtons)
        {
            pButton->SetGrayedOut(false);
            pButton->SetInvisible(false);
            pButton->SetDisabled(false);
        }
        for (CGUIButton* pButton : m_pButtons)
        {
            const bool bBlock = c.all ? pButton->GetObjectID() != c.from : pButton->GetObjectID() == 502;
            if (!bBlock)
                continue;
            if (c.blocked == GRAYED)
                pButton->SetGrayedOut(true);
            else if (c.blocked == INVISIBLE)
                pButton->SetInvisible(true);
            else if (c.blocked == DISABLED)
                pButton->SetDisabled(true);
        }
        ASSERT_TRUE(m_pDialog->GetObjectByID(c.from, false)->RequestFocus()) << c.name;
        Key(GK_TAB, c.modifiers);
        EXPECT_EQ(Focussed(), c.expected) << c.name;
    }
}

TEST_F(DialogBehavioursTest, EscapeActionAndSpaceClickTheirObjects)
{
    struct Case
    {
        const char* name;
        int key;
        bool cancelGrayed;
        int expected[4];
    };
    // The focus is on 502.
    const Case cases[] = {
        {"Escape clicks the cancel button", GK_ESCAPE, false, {0, 0, 0, 1}},
        {"Escape with a grayed cancel button does nothing", GK_ESCAPE, true, {0, 0, 0, 0}},
        {"the action key clicks the confirm button", GK_ACTION, false, {1, 0, 0, 0}},
        {"Space clicks the focussed button", GK_SPACE, false, {0, 1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        for (CountingClickBehaviour* pCounter : m_pCounters)
            pCounter->clicks = 0;
        // Set in both directions, which also undoes the grayed state of the previous case.
        m_pButtons[3]->SetGrayedOut(c.cancelGrayed);
        ASSERT_TRUE(m_pButtons[1]->RequestFocus()) << c.name;
        Key(c.key, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m_pCounters[i]->clicks, c.expected[i]) << c.name << ", button " << 501 + i;
    }
}

// Calls the handler directly, outside any dispatch. It must decline the key and leave focus and
// clicks as they were.
TEST_F(DialogBehavioursTest, KeysAreOnlyAnsweredWhileAnEventIsDispatched)
{
    ASSERT_TRUE(m_pButtons[0]->RequestFocus());
    EXPECT_FALSE(m_pTabs->DoKeyDown(GK_TAB, 0));
    EXPECT_FALSE(m_pTabs->DoKeyDown(GK_ESCAPE, 0));
    EXPECT_EQ(Focussed(), 501);
    EXPECT_EQ(m_pCounters[3]->clicks, 0);
}

// 502 is already there and keeps its place; 600 is added twice and appears once, although no
// object has that ID.
TEST_F(DialogBehavioursTest, AnIDIsInTheTabOrderOnce)
{
    m_pTabs->AddObjectID(502);
    m_pTabs->AddObjectID(600);
    m_pTabs->AddObjectID(600);
    std::string order;
    for (auto* pNode = m_pTabs->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        order += std::to_string(pNode->m_Element) + " ";
    EXPECT_EQ(order, "501 502 503 504 600 ");
}

// After 504 comes 600, which has no object, so the walk wraps round to 501.
TEST_F(DialogBehavioursTest, AnIDThatNamesNoObjectIsPassedOver)
{
    m_pTabs->AddObjectID(600);
    ASSERT_TRUE(m_pButtons[3]->RequestFocus());
    Key(GK_TAB, 0);
    EXPECT_EQ(Focussed(), 501);
}

TEST_F(DialogBehavioursTest, WithoutTabOrderTheFocussedObjectWalksOnItsOwn)
{
    // Both IDs are 0 and no order is added, so this behaviour has neither a button to click nor a
    // next object to offer.
    auto* pOther = new qev::TabFocusingBHVR(0, 0);
    pOther->SetAssociatedObject(m_pDialog);
    ASSERT_TRUE(m_pButtons[0]->RequestFocus());
    Key(GK_TAB, 0);
    // The framework's own walk goes on from the focussed button.
    EXPECT_NE(Focussed(), 501);
    // Escape without a cancel ID clicks nothing.
    Key(GK_ESCAPE, 0);
    for (CountingClickBehaviour* pCounter : m_pCounters)
        EXPECT_EQ(pCounter->clicks, 0);
}

// The target is looked up by its ID, and 503 is the third button. The behaviour returns false even
// after clicking it, so the double click is passed on; an unknown ID is ignored.
TEST_F(DialogBehavioursTest, ADoubleClickClicksTheTargetAndGoesOn)
{
    struct Case
    {
        const char* name;
        Qo_Int32 target;
        int expected;
    };
    const Case cases[] = {
        {"the target exists", 503, 1},
        {"a target that does not exist", 999, 0},
    };
    for (const Case& c : cases)
    {
        m_pCounters[2]->clicks = 0;
        qev::DoubleClickBehaviour behaviour(nullptr, c.target);
        EXPECT_FALSE(behaviour.DoDoubleClick(5, 5)) << c.name;
        EXPECT_EQ(m_pCounters[2]->clicks, c.expected) << c.name;
    }
}

TEST_F(DialogBehavioursTest, AMessageBoxButtonRunsItsCommandAndClosesTheBox)
{
    auto* pBox = new qev::Window(Root(), 20, 20, 200, 100, Qo_String("Box"), 0x0, 0);
    auto* pCommand = new CountingCmd();
    // Shares ownership of the command, which keeps pCommand readable after the box and its button
    // are deleted.
    NSmartPtr::SharedPtr<CGUICommand> command(pCommand);
    auto* pOk = new CGUIButton(pBox->GetClientArea(), 10, 10, 50, 20, Qo_String("OK"), command, 0);
    new qev::CloseMessageBoxBehaviour(pOk, pBox);
    EventHandler()->AddModalDialog(pBox);
    // Becomes null when the box is deleted, so it can be asked afterwards where pBox would dangle.
    CSafeGUIObjectPtr box(pBox);

    ClickCentre(*pOk);
    // The box is no longer modal at once, and deleted after the callback.
    EXPECT_EQ(EventHandler()->GetTopModalDialog(), nullptr);
    ASSERT_NE(box.Get(), nullptr);
    // Carries out the pending deletion. The box must survive until here, because the click
    // callback still runs inside one of its buttons.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(box.Get(), nullptr);
    EXPECT_EQ(pCommand->runs, 1);
}

} // namespace dialog_behaviours_test
