/*
 * Turns the window's messages into GUI events. The wait loop of the base class calls StoreEvents,
 * which pulls messages, lets ProcessMessage translate each one, dispatches it to the window and
 * queues the resulting event. Keyboard and mouse messages map to events directly, while pointer
 * messages pass through one process-wide recognizer that turns two or more fingers into scale or
 * wheel events. That recognizer keeps its touches and mode between messages, so it depends on
 * seeing downs, updates and ups in order. StopWaiting sets a wake timer besides the stop flag, and
 * ProcessMessage kills that timer when its message arrives.
 */
#include "CGUIInputWindows.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGestureEvent.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUITrace.h"
#include "Qo_KeyState.h"
#include "Qo_Window.h"

#include <cfloat>
#include <cmath>
#include <new>

namespace
{
// The modifiers are read from the key state while the message is being handled, not from the
// message itself. Either Windows key sets MOD_SYSTEM.
int CurrentModifiers()
{
    int iModifiers = 0;
    if (Qo_KeyState::IsKeyDown(QO_VK_SHIFT))
        iModifiers |= CGUIEvent::MOD_SHIFT;
    if (Qo_KeyState::IsKeyDown(QO_VK_CONTROL))
        iModifiers |= CGUIEvent::MOD_CONTROL;
    if (Qo_KeyState::IsKeyDown(QO_VK_MENU))
        iModifiers |= CGUIEvent::MOD_ALT;
    if (Qo_KeyState::IsKeyDown(QO_VK_LWIN) || Qo_KeyState::IsKeyDown(QO_VK_RWIN))
        iModifiers |= CGUIEvent::MOD_SYSTEM;
    return iModifiers;
}

// Named keys are looked up first, then the contiguous ranges are shifted by a fixed offset: '0'
// (48) gives 46, 'A' (65) gives 20 and 'Z' (90) gives 45. The offsets rely on the GK_ values
// running in the same order as the key codes, so neither side may be reordered alone. A key
// outside the table and the ranges yields GK_NONE.
int KeyIdentifierOf(Qo_UInt32 uiKey, int iModifiers)
{
    switch (uiKey)
    {
    case QO_VK_BACK: return GK_BACKSPACE;
    case QO_VK_TAB: return GK_TAB;
    case QO_VK_RETURN: return GK_ACTION;
    case QO_VK_ESCAPE: return GK_ESCAPE;
    case QO_VK_SPACE: return GK_SPACE;
    case QO_VK_PRIOR: return GK_PAGEUP;
    case QO_VK_NEXT: return GK_PAGEDOWN;
    case QO_VK_END: return GK_END;
    case QO_VK_HOME: return GK_HOME;
    case QO_VK_LEFT: return GK_LEFT;
    case QO_VK_UP: return GK_UP;
    case QO_VK_RIGHT: return GK_RIGHT;
    case QO_VK_DOWN: return GK_DOWN;
    case QO_VK_INSERT: return GK_INSERT;
    case QO_VK_DELETE: return GK_DELETE;
    case QO_VK_OEM_PLUS: return GK_PLUS;
    case QO_VK_OEM_COMMA: return GK_COMMA;
    case QO_VK_OEM_MINUS: return GK_MINUS;
    case QO_VK_OEM_PERIOD: return GK_PERIOD;
    default: break;
    }
    if (uiKey >= '0' && uiKey <= '9')
        return static_cast<int>(uiKey) - 2;
    if (uiKey >= 'A' && uiKey <= 'Z')
    {
        // Control alone makes the editing shortcuts.
        if (iModifiers == CGUIEvent::MOD_CONTROL)
        {
            // The test above is for equality, so Control+Shift+C stays the plain letter, and so
            // does Control with a letter not listed here.
            switch (uiKey)
            {
            case 'A': return GK_SELECT_ALL;
            case 'C': return GK_COPY;
            case 'V': return GK_PASTE;
            case 'X': return GK_CUT;
            default: break;
            }
        }
        return static_cast<int>(uiKey) - 45;
    }
    if (uiKey >= QO_VK_NUMPAD0 && uiKey <= QO_VK_F10)
        return static_cast<int>(uiKey) - 24;
    return GK_NONE;
}

// The two-finger recognizer; one for the process, used on the GUI thread.
class GestureRecognizer
{
public:
    // Downs and ups tell the primary finger from the others, since a primary down starts a new set
    // of touches; moves of any finger share UPDATE.
    enum Kind_t
    {
        PRIMARY_DOWN = 0,
        PRIMARY_UP = 1,
        OTHER_DOWN = 2,
        OTHER_UP = 3,
        UPDATE = 4
    };

    void ClearTouches()
    {
        for (Touch_t& touch : m_Touches)
            touch = Touch_t();
        m_iTouchCount = 0;
    }

    // Forgets the gesture but keeps the touches, so that fingers still down can begin a new one.
    // FLT_MAX marks the reference spread as not yet taken.
    void Reset()
    {
        m_Mode = UNDECIDED;
        m_fReferenceSpread = FLT_MAX;
        m_fPanX = m_fPanY = 0.0f;
        m_fDeviationX = m_fDeviationY = 0.0f;
        m_fSpread = 0.0f;
        m_fCentreX = m_fCentreY = m_fPreviousX = m_fPreviousY = 0.0f;
    }

    // Updates the touch table first, then the gesture. The result is a new event for the caller to
    // own, or null when the message completes no step of a gesture.
    CGUIEvent* Process(int iKind, Qo_UInt32 uiPointerID, bool bPrimary, int iX, int iY)
    {
        if (iKind == PRIMARY_DOWN)
        {
            // Touches whose up message never arrived are dropped here, so they can't count as
            // fingers of the new gesture.
            ClearTouches();
            m_iFirstX = iX;
            m_iFirstY = iY;
        }
        if (iKind == PRIMARY_DOWN || iKind == OTHER_DOWN)
        {
            Touch_t* pFree = nullptr;
            for (Touch_t& touch : m_Touches)
                if (!touch.bInUse && pFree == nullptr)
                    pFree = &touch;
            // A fourth finger finds no slot and is ignored; returning before Reset lets the
            // running gesture go on undisturbed.
            if (pFree == nullptr)
                return nullptr;
            *pFree = Touch_t{true, bPrimary, uiPointerID, iX, iY};
            ++m_iTouchCount;
        }
        else
        {
            // Cleared slots hold pointer ID 0 and are searched as well.
            Touch_t* pFound = nullptr;
            for (Touch_t& touch : m_Touches)
                if (touch.uiPointerID == uiPointerID && pFound == nullptr)
                    pFound = &touch;
            if (pFound == nullptr)
                return nullptr;
            if (iKind == UPDATE)
            {
                pFound->iX = iX;
                pFound->iY = iY;
            }
            else
            {
                // The count drops only for a slot in use, which keeps it equal to the number of
                // used slots.
                if (pFound->bInUse)
                    --m_iTouchCount;
                *pFound = Touch_t();
            }
        }
        if (iKind == PRIMARY_UP)
        {
            Reset();
            return nullptr;
        }
        // Any change in the number of fingers starts the decision between scale and scroll afresh,
        // because centre and spread jump when a finger joins or leaves.
        if (iKind != UPDATE)
            Reset();
        if (m_iTouchCount < 2)
            return nullptr;

        ComputeCentre();
        // After a down or up the previous centre is set to the new one, so the jump caused by the
        // changed set of fingers isn't taken for a pan.
        if (iKind != UPDATE)
        {
            m_fPreviousX = m_fCentreX;
            m_fPreviousY = m_fCentreY;
        }
        CGUIEvent* pEvent = nullptr;
        switch (m_Mode)
        {
        case UNDECIDED:
            ComputeSpread();
            // The first spread measured after a Reset becomes the reference against which the
            // fingers must open or close.
            if (m_fReferenceSpread == FLT_MAX)
                m_fReferenceSpread = m_fSpread;
            // The spread is tested before the pan, so scaling wins when both would pass. The
            // reference stays as it was: with 100 at the start, a spread of 120 selects SCALE, and
            // a next spread of 121 reports a delta of 21, including the way to the threshold.
            if (std::fabs(m_fSpread - m_fReferenceSpread) >= 20.0f)
            {
                m_Mode = SCALE;
            }
            else
            {
                // The pan is a signed sum, so trembling back and forth cancels out. Two fingers
                // moving 10 down shift the centre by 5 with each one's message, and the second
                // message selects SCROLL. The message that decides produces no event itself.
                m_fPanX += m_fCentreX - m_fPreviousX;
                m_fPanY += m_fCentreY - m_fPreviousY;
                if (std::fabs(m_fPanX) >= 10.0f || std::fabs(m_fPanY) >= 10.0f)
                    m_Mode = SCROLL;
            }
            break;
        case SCALE:
        {
            ComputeSpread();
            const float fDelta = m_fSpread - m_fReferenceSpread;
            // The reference moves only when an event is sent, so slow changes add up: from 100.0,
            // a spread of 100.3 sends nothing and 100.6 sends 0.6.
            if (std::fabs(fDelta) >= 0.5f)
            {
                pEvent = new CGUIGestureEvent(0, m_iFirstX, m_iFirstY, fDelta, m_fDeviationX, m_fDeviationY);
                m_fReferenceSpread = m_fSpread;
            }
            break;
        }
        case SCROLL:
        {
            const float fDx = m_fCentreX - m_fPreviousX;
            const float fDy = m_fCentreY - m_fPreviousY;
            // Only the larger axis is reported, in pixels, with Shift marking it as horizontal. A
            // shift of (3, -8) gives a vertical -8; on a tie both lines choose horizontal.
            const bool bHorizontal = std::fabs(fDy) <= std::fabs(fDx);
            const float fDelta = std::fabs(fDx) < std::fabs(fDy) ? fDy : fDx;
            pEvent = new CGUIMouseEvent(CGUIEvent::MOUSE_WHEEL, bHorizontal ? CGUIEvent::MOD_SHIFT : 0,
                                        static_cast<int>(m_fCentreX), static_cast<int>(m_fCentreY), false, false,
                                        fDelta);
            break;
        }
        }
        m_fPreviousX = m_fCentreX;
        m_fPreviousY = m_fCentreY;
        return pEvent;
    }

private:
    // Once SCALE or SCROLL is chosen it holds until Reset, so a pinch can't turn into scrolling
    // midway.
    enum Mode_t
    {
        UNDECIDED,
        SCALE,
        SCROLL
    };
    struct Touch_t
    {
        bool bInUse = false;
        bool bPrimary = false;
        Qo_UInt32 uiPointerID = 0;
        int iX = 0;
        int iY = 0;
    };

    // Divides by the touch count, so it may run only after Process has checked that at least two
    // fingers are down.
    void ComputeCentre()
    {
        float fX = 0.0f, fY = 0.0f;
        for (const Touch_t& touch : m_Touches)
        {
            if (!touch.bInUse)
                continue;
            fX += static_cast<float>(touch.iX);
            fY += static_cast<float>(touch.iY);
        }
        m_fCentreX = fX / static_cast<float>(m_iTouchCount);
        m_fCentreY = fY / static_cast<float>(m_iTouchCount);
    }

    // Needs the current centre, so ComputeCentre must run first. The spread is twice the mean
    // deviation on both axes combined, which for two fingers is their distance: (100,100) and
    // (200,100) have deviations 50 and 0, hence a spread of 100.
    void ComputeSpread()
    {
        float fX = 0.0f, fY = 0.0f;
        for (const Touch_t& touch : m_Touches)
        {
            if (!touch.bInUse)
                continue;
            fX += std::fabs(static_cast<float>(touch.iX) - m_fCentreX);
            fY += std::fabs(static_cast<float>(touch.iY) - m_fCentreY);
        }
        m_fDeviationX = fX / static_cast<float>(m_iTouchCount);
        m_fDeviationY = fY / static_cast<float>(m_iTouchCount);
        m_fSpread = std::sqrt((2.0f * m_fDeviationY) * (2.0f * m_fDeviationY) +
                              (2.0f * m_fDeviationX) * (2.0f * m_fDeviationX));
    }

    Touch_t m_Touches[3];
    int m_iTouchCount = 0;
    // Where the primary finger went down; updates leave it alone, so the scale events of a gesture
    // all carry the same position.
    int m_iFirstX = 0;
    int m_iFirstY = 0;
    float m_fCentreX = 0.0f;
    float m_fCentreY = 0.0f;
    float m_fPreviousX = 0.0f;
    float m_fPreviousY = 0.0f;
    Mode_t m_Mode = UNDECIDED;
    float m_fPanX = 0.0f;
    float m_fPanY = 0.0f;
    float m_fSpread = 0.0f;
    float m_fReferenceSpread = FLT_MAX;
    float m_fDeviationX = 0.0f;
    float m_fDeviationY = 0.0f;
};

GestureRecognizer& Gestures()
{
    static GestureRecognizer s_Recognizer;
    return s_Recognizer;
}
}

// Queued and not externally fed, so GetEvent itself calls StoreEvents. The last position of -1
// keeps a first move to (0,0) from being dropped as a repeat.
CGUIInputWindows::CGUIInputWindows(Qo_Window* pWindow)
    : CGUIInputMedia(true, false), m_pWindow(pWindow), m_iLastMouseX(-1), m_iLastMouseY(-1), m_bLeftHeld(false),
      m_bRightHeld(false)
{
    SetDebugMode(true);
}

CGUIInputWindows::~CGUIInputWindows()
{
    m_pWindow = nullptr;
}

// Does nothing when an input media is already registered. If the allocation fails, the registry is
// left without one and no error is raised.
void CGUIInputWindows::CreateInstance(Qo_Window* pWindow)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasInputMedia())
        return;
    CGUIInputWindows* pMedia = new (std::nothrow) CGUIInputWindows(pWindow);
    if (pMedia != nullptr)
        pRegistry->SetInputMedia(pMedia);
}

// Both calls are needed: Reset alone would keep the fingers, ClearTouches alone the mode. The
// recognizer is shared, so this affects the whole process.
void CGUIInputWindows::ResetGestures()
{
    Gestures().ClearTouches();
    Gestures().Reset();
}

void CGUIInputWindows::StoreEvents()
{
    if (m_pWindow == nullptr)
        return;
    Qo_Message message;
    // Messages that yield no event are worked off in one go, but the loop ends at the first event,
    // leaving later messages for the next call. Dispatching comes before that return, so the
    // window still gets the message that made the event.
    while (m_pWindow->PeekMessage(message))
    {
        CGUIEvent* pEvent = ProcessMessage(&message);
        m_pWindow->DispatchMessage(message);
        if (pEvent != nullptr)
        {
            StoreEvent(pEvent);
            return;
        }
    }
}

void CGUIInputWindows::StopWaiting()
{
    // A failed timer is only logged; the stop flag is set below in either case.
    if (m_pWindow == nullptr || !m_pWindow->SetWakeTimer())
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "CGUIInputWindows::Could not create timer! \n",
                                                              "", "");
    CGUIInputMedia::StopWaiting();
}

// Returns a new event that the caller owns, or null when the message makes none.
CGUIEvent* CGUIInputWindows::ProcessMessage(Qo_Message* pMessage)
{
    const int iModifiers = CurrentModifiers();
    const Qo_UInt64 wParam = pMessage->wParam;
    const Qo_UInt64 lParam = static_cast<Qo_UInt64>(pMessage->lParam);
    // The words are read as signed because coordinates can be negative, as on a screen left of the
    // main one or during a mouse capture.
    const int iX = Qo_SignedLoWord(lParam);
    const int iY = Qo_SignedHiWord(lParam);
    switch (pMessage->uiMessage)
    {
    case QO_WM_CLOSE:
        // The close itself reaches the program through the window
        // procedure; here it only ends the wait.
        m_bStopWaiting = true;
        return nullptr;
    case QO_WM_QUIT:
    {
        m_bStopWaiting = true;
        CGUI* pApplication = CGUI::GetInstance();
        // The qualified call runs CGUI's own Quit even if a derived application overrides it.
        if (pApplication != nullptr)
            pApplication->CGUI::Quit();
        return nullptr;
    }
    case QO_WM_KEYDOWN:
    case QO_WM_SYSKEYDOWN:
    {
        const int iKey = KeyIdentifierOf(static_cast<Qo_UInt32>(wParam), iModifiers);
        // Translation is what makes Windows post the character message, which comes back later as
        // a separate CHARACTER event.
        if (m_pWindow != nullptr)
            m_pWindow->TranslateMessage(*pMessage);
        return new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, static_cast<int>(wParam), iKey);
    }
    case QO_WM_KEYUP:
    case QO_WM_SYSKEYUP:
        return new CGUIKeyboardEvent(CGUIEvent::KEY_UP, iModifiers, static_cast<int>(wParam),
                                     KeyIdentifierOf(static_cast<Qo_UInt32>(wParam), iModifiers));
    case QO_WM_CHAR:
        return new CGUIKeyboardEvent(CGUIEvent::CHARACTER, iModifiers, static_cast<int>(wParam & 0xFFFFu), 0);
    case QO_WM_TIMER:
        if (wParam == QO_WAKE_TIMER_ID && m_pWindow != nullptr)
            m_pWindow->KillWakeTimer();
        return nullptr;
    case QO_WM_MOUSEMOVE:
        // Windows also sends moves when the pointer hasn't moved; dropping them keeps them from
        // filling the bounded queue.
        if (iX == m_iLastMouseX && iY == m_iLastMouseY)
            return nullptr;
        m_iLastMouseX = iX;
        m_iLastMouseY = iY;
        return new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, iModifiers, iX, iY, m_bLeftHeld, m_bRightHeld, 0.0f);
    case QO_WM_LBUTTONDOWN:
        // With the capture the window still gets the button-up when the pointer is released
        // outside it, so the held flag is cleared.
        if (m_pWindow != nullptr)
            m_pWindow->SetCapture();
        m_bLeftHeld = true;
        return new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, iX, iY, m_bLeftHeld, m_bRightHeld, 0.0f);
    case QO_WM_LBUTTONUP:
        if (m_pWindow != nullptr)
            m_pWindow->ReleaseCapture();
        m_bLeftHeld = false;
        return new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, iX, iY, m_bLeftHeld, m_bRightHeld, 0.0f);
    case QO_WM_RBUTTONDOWN:
        m_bRightHeld = true;
        return new CGUIMouseEvent(CGUIEvent::RBUTTON_DOWN, iModifiers, iX, iY, m_bLeftHeld, m_bRightHeld, 0.0f);
    case QO_WM_RBUTTONUP:
        m_bRightHeld = false;
        return new CGUIMouseEvent(CGUIEvent::RBUTTON_UP, iModifiers, iX, iY, m_bLeftHeld, m_bRightHeld, 0.0f);
    case QO_WM_MOUSEWHEEL:
    case QO_WM_MOUSEHWHEEL:
    {
        // Wheel messages carry screen coordinates, unlike the button and move messages, so they
        // are converted to the window's own.
        int iClientX = iX, iClientY = iY;
        if (m_pWindow != nullptr)
            m_pWindow->ScreenToClient(iClientX, iClientY);
        const int iDelta = Qo_SignedHiWord(wParam);
        const Qo_UInt32 uiKeys = Qo_LoWord(wParam);
        const bool bHorizontal = pMessage->uiMessage == QO_WM_MOUSEHWHEEL;
        // One notch is 120. Turning the wheel one notch away from the user gives -1.0, while a
        // horizontal 120 gives +1.0 and carries Shift, as the recognizer's horizontal scroll does.
        const float fDelta = bHorizontal ? static_cast<float>(iDelta) / 120.0f : -static_cast<float>(iDelta) / 120.0f;
        return new CGUIMouseEvent(CGUIEvent::MOUSE_WHEEL, bHorizontal ? (iModifiers | CGUIEvent::MOD_SHIFT) : iModifiers,
                                  iClientX, iClientY, (uiKeys & QO_MK_LBUTTON) != 0, (uiKeys & QO_MK_RBUTTON) != 0,
                                  fDelta);
    }
    case QO_WM_POINTERDOWN:
    case QO_WM_POINTERUP:
    case QO_WM_POINTERUPDATE:
    {
        int iClientX = iX, iClientY = iY;
        if (m_pWindow != nullptr)
            m_pWindow->ScreenToClient(iClientX, iClientY);
        // The low word of wParam is the pointer's ID and the high word its flags; the position is
        // in screen coordinates and converted above.
        const Qo_UInt32 uiPointerID = Qo_LoWord(wParam);
        const bool bPrimary = (Qo_HiWord(wParam) & QO_POINTER_FLAG_PRIMARY) != 0;
        int iKind = GestureRecognizer::UPDATE;
        if (pMessage->uiMessage == QO_WM_POINTERDOWN)
            iKind = bPrimary ? GestureRecognizer::PRIMARY_DOWN : GestureRecognizer::OTHER_DOWN;
        else if (pMessage->uiMessage == QO_WM_POINTERUP)
            iKind = bPrimary ? GestureRecognizer::PRIMARY_UP : GestureRecognizer::OTHER_UP;
        return Gestures().Process(iKind, uiPointerID, bPrimary, iClientX, iClientY);
    }
    default:
        return nullptr;
    }
}
