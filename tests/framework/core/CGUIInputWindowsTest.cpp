/*
 * Feeds hand-built window messages to CGUIInputWindows and checks the event that comes back, or
 * that none does. Translate wraps one message and owns the result; Pointer packs a finger's ID,
 * primary flag and position and goes through Translate. Key and gesture state are reached through
 * static calls and outlive a test, so the fixture resets them. In the mouse and finger tests the
 * order of messages matters, because positions, held buttons and gesture references carry over
 * from one message to the next.
 */
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGestureEvent.h"
#include "CGUIInputWindows.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "Qo_KeyState.h"
#include "Qo_Message.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The translation without a window: positions stay as given.
class InputWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Qo_KeyState::ReleaseAll();
        CGUIInputWindows::ResetGestures();
    }
    void TearDown() override { Qo_KeyState::ReleaseAll(); }

    std::unique_ptr<CGUIEvent> Translate(Qo_UInt32 uiMessage, Qo_UInt64 wParam, Qo_Int64 lParam)
    {
        Qo_Message message;
        message.uiMessage = uiMessage;
        message.wParam = wParam;
        message.lParam = lParam;
        // A null result means that the message made no event. The unique_ptr deletes the others,
        // so a test may ignore what it gets.
        return std::unique_ptr<CGUIEvent>(media.ProcessMessage(&message));
    }
    static void Hold(std::initializer_list<Qo_UInt32> keys)
    {
        // Releasing first makes the listed keys the whole set, with nothing left over from the
        // previous row.
        Qo_KeyState::ReleaseAll();
        for (Qo_UInt32 uiKey : keys)
            Qo_KeyState::SetKeyDown(uiKey, true);
    }
    std::unique_ptr<CGUIEvent> Pointer(Qo_UInt32 uiMessage, Qo_UInt32 uiID, bool bPrimary, int iX, int iY)
    {
        // The high word carries the flags and the low word the finger's ID, so uiID must stay
        // below 65536 or it would spill into the flags.
        return Translate(uiMessage, (Qo_UInt64(bPrimary ? Qo_UInt32(QO_POINTER_FLAG_PRIMARY) : 0u) << 16) | uiID,
                         Qo_MakeLParam(iX, iY));
    }

    CGUIInputWindows media{nullptr};
};

TEST_F(InputWindowsTest, KeysGiveTheirIdentifiersAndControlAloneMakesTheShortcuts)
{
    struct Case
    {
        const char* name;
        std::initializer_list<Qo_UInt32> held;
        Qo_UInt32 uiKey;
        int expectedKey;
        int expectedModifiers;
    };
    // Modifiers add up: shift 1, control 2, alt 4, system key 8, so Ctrl+Shift gives 3 and
    // Ctrl+Alt gives 6. The shortcut identifiers appear with a sum of exactly 2; at 3 or 6 the
    // letter keeps its plain identifier. A key without an identifier still makes an event, with
    // GK_NONE.
    const Case cases[] = {
        {"Ctrl+C", {QO_VK_LCONTROL}, 'C', GK_COPY, 2},
        {"Ctrl+Shift+C", {QO_VK_LCONTROL, QO_VK_RSHIFT}, 'C', GK_C, 3},
        {"Ctrl+A", {QO_VK_RCONTROL}, 'A', GK_SELECT_ALL, 2},
        {"Ctrl+V", {QO_VK_LCONTROL}, 'V', GK_PASTE, 2},
        {"Ctrl+X", {QO_VK_LCONTROL}, 'X', GK_CUT, 2},
        {"Ctrl+Alt+C", {QO_VK_LCONTROL, QO_VK_LMENU}, 'C', GK_C, 6},
        {"Z", {}, 'Z', GK_Z, 0},
        {"0", {}, '0', GK_0, 0},
        {"9 with the system key", {QO_VK_LWIN}, '9', GK_9, 8},
        {"numpad 0", {}, QO_VK_NUMPAD0, GK_NUMPAD0, 0},
        {"divide", {}, QO_VK_DIVIDE, GK_DIVIDE, 0},
        {"F10", {}, QO_VK_F10, GK_F10, 0},
        {"F11 has no identifier", {}, QO_VK_F10 + 1, GK_NONE, 0},
        {"return", {}, QO_VK_RETURN, GK_ACTION, 0},
        {"page up", {}, QO_VK_PRIOR, GK_PAGEUP, 0},
        {"page down", {}, QO_VK_NEXT, GK_PAGEDOWN, 0},
        {"insert", {}, QO_VK_INSERT, GK_INSERT, 0},
        {"plus", {}, QO_VK_OEM_PLUS, GK_PLUS, 0},
        {"period", {}, QO_VK_OEM_PERIOD, GK_PERIOD, 0},
        {"shift itself", {QO_VK_LSHIFT}, QO_VK_SHIFT, GK_NONE, 1},
    };
    for (const Case& c : cases)
    {
        Hold(c.held);
        for (Qo_UInt32 uiMessage : {QO_WM_KEYDOWN, QO_WM_SYSKEYDOWN, QO_WM_KEYUP, QO_WM_SYSKEYUP})
        {
            std::unique_ptr<CGUIEvent> pEvent = Translate(uiMessage, c.uiKey, 0);
            auto* pKey = dynamic_cast<CGUIKeyboardEvent*>(pEvent.get());
            ASSERT_NE(pKey, nullptr) << c.name;
            const bool bDown = uiMessage == QO_WM_KEYDOWN || uiMessage == QO_WM_SYSKEYDOWN;
            EXPECT_EQ(pKey->GetType(), bDown ? CGUIEvent::KEY_DOWN : CGUIEvent::KEY_UP) << c.name;
            EXPECT_EQ(pKey->GetKeyIdentifier(), c.expectedKey) << c.name;
            // The content stays the raw key code even for a shortcut: Ctrl+C gives GK_COPY with
            // the content 'C'.
            EXPECT_EQ(pKey->GetKeyContent(), static_cast<int>(c.uiKey)) << c.name;
            EXPECT_EQ(pKey->GetModifiers(), c.expectedModifiers) << c.name;
        }
    }
}

TEST_F(InputWindowsTest, ACharacterCarriesItsUnitAndNoIdentifier)
{
    // The unit needs more than 8 bits: cut to one byte it would arrive as 0xAC and fail here.
    std::unique_ptr<CGUIEvent> pEvent = Translate(QO_WM_CHAR, 0x20AC, 0);
    auto* pKey = dynamic_cast<CGUIKeyboardEvent*>(pEvent.get());
    ASSERT_NE(pKey, nullptr);
    EXPECT_EQ(pKey->GetType(), CGUIEvent::CHARACTER);
    EXPECT_EQ(pKey->GetKeyContent(), 0x20AC);
    EXPECT_EQ(pKey->GetKeyIdentifier(), 0);
}

TEST_F(InputWindowsTest, MouseMessagesCarryThePositionAndTheHeldButtons)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiMessage;
        int iX, iY;
        bool bEvent;
        int expectedType;
        bool bLeft, bRight;
    };
    // The rows are one sequence on one media. A move is reported when it differs from the last
    // move, so the final row gives nothing although both buttons went up in between. The x of -5
    // must be read from its 16-bit word as signed, or it would come out as 65531.
    const Case cases[] = {
        {"move", QO_WM_MOUSEMOVE, 10, 20, true, CGUIEvent::MOUSE_MOVE, false, false},
        {"move to the same place", QO_WM_MOUSEMOVE, 10, 20, false, 0, false, false},
        {"left down", QO_WM_LBUTTONDOWN, 10, 20, true, CGUIEvent::LBUTTON_DOWN, true, false},
        {"right down", QO_WM_RBUTTONDOWN, 11, 20, true, CGUIEvent::RBUTTON_DOWN, true, true},
        {"move left of the window", QO_WM_MOUSEMOVE, -5, 7, true, CGUIEvent::MOUSE_MOVE, true, true},
        {"left up", QO_WM_LBUTTONUP, -5, 7, true, CGUIEvent::LBUTTON_UP, false, true},
        {"right up", QO_WM_RBUTTONUP, -5, 7, true, CGUIEvent::RBUTTON_UP, false, false},
        {"a button does not move the last position", QO_WM_MOUSEMOVE, -5, 7, false, 0, false, false},
    };
    for (const Case& c : cases)
    {
        // wParam is 0 in every row, so the held buttons can't come from the message's key flags;
        // they follow from the downs and ups of earlier rows.
        std::unique_ptr<CGUIEvent> pEvent = Translate(c.uiMessage, 0, Qo_MakeLParam(c.iX, c.iY));
        ASSERT_EQ(pEvent != nullptr, c.bEvent) << c.name;
        if (!c.bEvent)
            continue;
        auto* pMouse = dynamic_cast<CGUIMouseEvent*>(pEvent.get());
        ASSERT_NE(pMouse, nullptr) << c.name;
        EXPECT_EQ(pMouse->GetType(), c.expectedType) << c.name;
        EXPECT_EQ(pMouse->GetX(), c.iX) << c.name;
        EXPECT_EQ(pMouse->GetY(), c.iY) << c.name;
        EXPECT_EQ(pMouse->IsLeftButtonDown(), c.bLeft) << c.name;
        EXPECT_EQ(pMouse->IsRightButtonDown(), c.bRight) << c.name;
        EXPECT_EQ(pMouse->GetWheelDelta(), 0.0f) << c.name;
    }
}

TEST_F(InputWindowsTest, WheelNotchesBecomeWheelDeltas)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiMessage;
        int iDelta;
        Qo_UInt32 uiKeys;
        float expectedDelta;
        int expectedModifiers;
    };
    // A notch is 120 units, so 60 gives half a step. The vertical wheel flips the sign, forward
    // being negative; the horizontal one keeps it and is marked by modifier 1.
    const Case cases[] = {
        {"one notch forward", QO_WM_MOUSEWHEEL, 120, 0, -1.0f, 0},
        {"one notch back with the left button", QO_WM_MOUSEWHEEL, -120, QO_MK_LBUTTON, 1.0f, 0},
        {"half a notch", QO_WM_MOUSEWHEEL, 60, 0, -0.5f, 0},
        {"horizontal", QO_WM_MOUSEHWHEEL, 120, QO_MK_RBUTTON, 1.0f, 1},
    };
    for (const Case& c : cases)
    {
        // The delta sits in the high word, above the key flags. Going through 16 bits turns -120
        // into 0xFF88 and keeps its sign bits out of the rest of wParam.
        const Qo_UInt64 wParam = (static_cast<Qo_UInt64>(static_cast<Qo_UInt16>(c.iDelta)) << 16) | c.uiKeys;
        std::unique_ptr<CGUIEvent> pEvent = Translate(c.uiMessage, wParam, Qo_MakeLParam(30, 40));
        auto* pMouse = dynamic_cast<CGUIMouseEvent*>(pEvent.get());
        ASSERT_NE(pMouse, nullptr) << c.name;
        EXPECT_EQ(pMouse->GetType(), CGUIEvent::MOUSE_WHEEL) << c.name;
        EXPECT_EQ(pMouse->GetWheelDelta(), c.expectedDelta) << c.name;
        EXPECT_EQ(pMouse->GetModifiers(), c.expectedModifiers) << c.name;
        EXPECT_EQ(pMouse->IsLeftButtonDown(), (c.uiKeys & QO_MK_LBUTTON) != 0) << c.name;
        EXPECT_EQ(pMouse->IsRightButtonDown(), (c.uiKeys & QO_MK_RBUTTON) != 0) << c.name;
        EXPECT_EQ(pMouse->GetX(), 30) << c.name;
        EXPECT_EQ(pMouse->GetY(), 40) << c.name;
    }
}

TEST_F(InputWindowsTest, TimerCloseAndOtherMessagesMakeNoEvent)
{
    for (Qo_UInt32 uiMessage : {QO_WM_TIMER, QO_WM_PAINT, QO_WM_SIZE, QO_WM_ACTIVATE, QO_WM_CLOSE})
        EXPECT_EQ(Translate(uiMessage, QO_WAKE_TIMER_ID, 0), nullptr) << uiMessage;
}

TEST_F(InputWindowsTest, TwoFingersMovingApartScaleAfterTheSpreadGrewBy20)
{
    // The fingers lie on one line, so the spread equals their distance: 10, 25, 35, then 45. At 25
    // it has grown by 15, too little. At 35 the centre has also moved 12.5 px, more than starts
    // scrolling in the next test, so scaling must win when both limits are reached.
    EXPECT_EQ(Pointer(QO_WM_POINTERDOWN, 1, true, 100, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERDOWN, 2, false, 110, 100), nullptr);
    // Spread = 2 x mean distance from the centre: 10 now, the reference.
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 125, 100), nullptr);
    // 35 - 10 >= 20: scale mode, still no event.
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 135, 100), nullptr);
    // Entering scale mode leaves the reference at 10, so the first event reports the whole growth,
    // 45 - 10 = 35, not the last step of 10.
    std::unique_ptr<CGUIEvent> pEvent = Pointer(QO_WM_POINTERUPDATE, 2, false, 145, 100);
    auto* pGesture = dynamic_cast<CGUIGestureEvent*>(pEvent.get());
    ASSERT_NE(pGesture, nullptr);
    EXPECT_EQ(pGesture->GetType(), CGUIEvent::GESTURE_SCALE);
    // The position is that of the primary finger, not the centre, which is at 122.5.
    EXPECT_EQ(pGesture->GetX(), 100);
    EXPECT_EQ(pGesture->GetY(), 100);
    // The reference was 10 when scale mode began.
    EXPECT_FLOAT_EQ(pGesture->GetScaleDelta(), 35.0f);
    EXPECT_FLOAT_EQ(pGesture->GetSpreadX(), 22.5f);
    EXPECT_FLOAT_EQ(pGesture->GetSpreadY(), 0.0f);
    // Each scale event makes its own spread the new reference, so this delta is 44 - 45 = -1.
    pEvent = Pointer(QO_WM_POINTERUPDATE, 2, false, 144, 100);
    pGesture = dynamic_cast<CGUIGestureEvent*>(pEvent.get());
    ASSERT_NE(pGesture, nullptr);
    EXPECT_FLOAT_EQ(pGesture->GetScaleDelta(), -1.0f);
    // A change below half a pixel makes nothing.
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 144, 100), nullptr);
    // Lifting the primary finger ends the gesture.
    EXPECT_EQ(Pointer(QO_WM_POINTERUP, 1, true, 100, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 170, 100), nullptr);
}

TEST_F(InputWindowsTest, TwoFingersMovingSideBySideScrollInPixels)
{
    // The centre starts at x 110. Finger 1 takes it to 115, finger 2 to 120, where the spread is
    // back at 20: 10 px of travel without growth picks scrolling.
    Pointer(QO_WM_POINTERDOWN, 1, true, 100, 100);
    Pointer(QO_WM_POINTERDOWN, 2, false, 120, 100);
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 1, true, 110, 100), nullptr);
    // The centre moved 5 and then 5 more: scroll mode, no event yet.
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 130, 100), nullptr);
    struct Case
    {
        Qo_UInt32 uiID;
        bool bPrimary;
        int iX, iY;
        float expectedDelta;
        int expectedModifiers;
        int expectedX, expectedY;
    };
    // Deltas count from the centre where scroll mode began, x 120, unlike scaling: (114 + 130) / 2
    // = 122 gives 2. The second row moves the centre by 2 across and 15 down; the larger axis wins
    // and modifier 1 is absent. The reference still follows on both axes, so the last row gives
    // 119 - 124 = -5.
    const Case cases[] = {
        {1, true, 114, 100, 2.0f, 1, 122, 100},
        {2, false, 134, 130, 15.0f, 0, 124, 115},
        {1, true, 104, 100, -5.0f, 1, 119, 115},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEvent> pEvent = Pointer(QO_WM_POINTERUPDATE, c.uiID, c.bPrimary, c.iX, c.iY);
        auto* pWheel = dynamic_cast<CGUIMouseEvent*>(pEvent.get());
        ASSERT_NE(pWheel, nullptr) << c.iX;
        EXPECT_EQ(pWheel->GetType(), CGUIEvent::MOUSE_WHEEL);
        EXPECT_FLOAT_EQ(pWheel->GetWheelDelta(), c.expectedDelta) << c.iX;
        EXPECT_EQ(pWheel->GetModifiers(), c.expectedModifiers) << c.iX;
        EXPECT_EQ(pWheel->GetX(), c.expectedX) << c.iX;
        EXPECT_EQ(pWheel->GetY(), c.expectedY) << c.iX;
        EXPECT_FALSE(pWheel->IsLeftButtonDown());
    }
}

TEST_F(InputWindowsTest, AnotherFingerRestartsTheDecisionAndAFourthOrUnknownOneIsIgnored)
{
    Pointer(QO_WM_POINTERDOWN, 1, true, 100, 100);
    Pointer(QO_WM_POINTERDOWN, 2, false, 120, 100);
    Pointer(QO_WM_POINTERUPDATE, 2, false, 132, 100);
    // Scroll mode would have begun with 10 more; a third finger restarts.
    EXPECT_EQ(Pointer(QO_WM_POINTERDOWN, 3, false, 140, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERDOWN, 4, false, 150, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 9, false, 150, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERUP, 9, false, 150, 100), nullptr);
    // Lifting the third finger restarts again; two fingers stay.
    EXPECT_EQ(Pointer(QO_WM_POINTERUP, 3, false, 140, 100), nullptr);
    // With fingers at 100 and 132 the new reference is centre 116, spread 32. The centre goes to
    // 119, then 123, 7 px away and too little; at 128 it is 12 away with the spread up by 12, so
    // scrolling starts silently. Counted from the first centre, 110, the 123 would already have
    // started it and the move to 150 would make an event.
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 1, true, 106, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 140, 100), nullptr);
    EXPECT_EQ(Pointer(QO_WM_POINTERUPDATE, 2, false, 150, 100), nullptr);
    // The centre goes from 128 to 130, hence a delta of 2.
    std::unique_ptr<CGUIEvent> pEvent = Pointer(QO_WM_POINTERUPDATE, 2, false, 154, 100);
    auto* pWheel = dynamic_cast<CGUIMouseEvent*>(pEvent.get());
    ASSERT_NE(pWheel, nullptr);
    EXPECT_FLOAT_EQ(pWheel->GetWheelDelta(), 2.0f);
}
}
