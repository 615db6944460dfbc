/*
 * Turns input events into behaviour callbacks and keeps the pointer, press, focus, highlight and
 * modal state between them. HandleEvent stores the event position, offers the event to the focused
 * object's chain, then switches on its type; pointer events find their object by hit test, key
 * events start at the focused one. Both travel through Deliver, which climbs from an object to its
 * parents until a callback returns true. A callback may delete objects, so the raw pointers kept
 * here depend on ForgetObject being called from the object's destructor, and code that follows a
 * callback has to read the member again.
 */
#include "CGUIEventHandler.h"

#include "CGUI.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGestureEvent.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIObject.h"
#include "CGUITimer.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_TSafeIterator.h"

#include <cstdlib>

// Makes a walk's cursor the handler's propagation cursor and puts the cursor
// of the walk it interrupted back at its end, also when a callback throws.
class CGUIEventHandler::PropagationScope
{
public:
    // The frame lives on the stack of its walk and is linked into m_pOuterFrames, where
    // ForgetObject can reach the cursor of each interrupted walk. Scopes end in reverse order,
    // which keeps the list intact.
    explicit PropagationScope(CGUIEventHandler& handler)
        : m_Handler(handler), m_Frame{handler.m_pPropagationCursor, handler.m_pOuterFrames}
    {
        m_Handler.m_pOuterFrames = &m_Frame;
    }
    ~PropagationScope()
    {
        m_Handler.m_pPropagationCursor = m_Frame.pSavedCursor;
        m_Handler.m_pOuterFrames = m_Frame.pOuter;
    }
    PropagationScope(const PropagationScope&) = delete;
    PropagationScope& operator=(const PropagationScope&) = delete;

private:
    CGUIEventHandler& m_Handler;
    PropagationFrame m_Frame;
};

void CGUIEventHandler::CreateInstance()
{
    CGUIComponentRegistry::GetInstance()->SetEventHandler(new CGUIEventHandler());
}

// A position of -1 stands for none. m_bLongClickDone starts as true because no press is waiting,
// and the null m_pLastClickObject keeps the first click from counting as a second one, whatever
// the timer says.
CGUIEventHandler::CGUIEventHandler()
    : m_pPreviousObjectUnderPointer(nullptr), m_pFocussedObject(nullptr), m_pHighlightedObject(nullptr),
      m_pPressedObject(nullptr), m_pPressCandidate(nullptr), m_pDragObject(nullptr),
      m_pObjectUnderPointer(nullptr), m_bLeftButtonHeld(false), m_bRightButtonHeld(false), m_iLastX(-1),
      m_iLastY(-1), m_bLastInputWasPointer(true), m_bInputLocked(false), m_pPropagationCursor(nullptr),
      m_pOuterFrames(nullptr), m_pCurrentEvent(nullptr), m_pFocusNotifyCursor(nullptr),
      m_pFocusNotifyPrevious(nullptr), m_iPressX(-1), m_iPressY(-1), m_iDragThreshold(40), m_iEventX(-1),
      m_iEventY(-1), m_fEventX(-1.0f), m_fEventY(-1.0f), m_bMovedBeyondThreshold(false), m_uiLastClickTime(0),
      m_iLastClickX(-1), m_iLastClickY(-1), m_uiPressTime(0), m_bLongClickDone(true), m_pLastClickObject(nullptr)
{
}

CGUIEventHandler::~CGUIEventHandler() = default;

void CGUIEventHandler::Invalidate(CGUIObject* pObject)
{
    if (pObject != nullptr)
        pObject->InvalidateArea();
}

unsigned CGUIEventHandler::Now()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}

CGUIObject* CGUIEventHandler::HitTest(float fX, float fY)
{
    CGUI* pGui = CGUI::GetInstance();
    return pGui != nullptr ? pGui->GetObjectAt(fX, fY) : nullptr;
}

// Left and top edges belong to the object, right and bottom ones do not, so neighbours share no
// point: with x1 = 10 and x2 = 20, 10 is inside and 20 outside. The point tested is the stored
// event position.
bool CGUIEventHandler::IsInside(const CGUIObject* pObject) const
{
    const CGUIRect rect = pObject->GetCurrentAbsRect();
    return rect.valid && rect.x1 <= m_fEventX && m_fEventX < rect.x2 && rect.y1 <= m_fEventY &&
           m_fEventY < rect.y2;
}

bool CGUIEventHandler::MeetsCondition(CGUIObject* pObject, Condition_t condition)
{
    switch (condition)
    {
    case CONDITION_ACCESSIBLE:
        return pObject->IsAccessible();
    case CONDITION_INTERACTIVE:
        return pObject->IsInteractive();
    default:
        return true;
    }
}

// Asks each object from pFrom upward, its behaviour before the object itself: for a button in a
// panel the order is button behaviour, button, panel behaviour, panel. True from a callback ends
// the walk; a null pFrom gives false. An object that fails the condition is passed over, but its
// parents are still asked.
template <typename Callback>
bool CGUIEventHandler::Deliver(CGUIObject* pFrom, Condition_t condition, Callback callback)
{
    PropagationScope scope(*this);
    m_pPropagationCursor = pFrom;
    while (m_pPropagationCursor != nullptr)
    {
        // A Deliver nested in a callback moves the cursor too, but its scope puts it back, so a
        // cursor that differs from pCurrent afterwards means deletion.
        CGUIObject* pCurrent = m_pPropagationCursor;
        if (MeetsCondition(pCurrent, condition))
        {
            CGUIBehaviour* pBehaviour = pCurrent->GetBehaviour();
            if (pBehaviour != nullptr && callback(*pBehaviour))
                return true;
            // ForgetObject cleared the cursor: the object is gone.
            if (m_pPropagationCursor != pCurrent)
                return false;
            if (callback(static_cast<CGUIBehaviour&>(*pCurrent)))
                return true;
            if (m_pPropagationCursor != pCurrent)
                return false;
        }
        m_pPropagationCursor = pCurrent->GetParent();
    }
    return false;
}

// --- dispatch ------------------------------------------------------------------------

void CGUIEventHandler::HandleEvent(CGUIEvent* pEvent)
{
    // Comes before the lock and null tests, so a lost focus is asked for again even in a turn
    // without usable input.
    if (m_pFocussedObject == nullptr && CGUI::GetInstance() != nullptr)
        CGUI::GetInstance()->RequestFocusRecursive();
    if (m_bInputLocked)
        return;
    // Checked before the event is handled, so a button-up that arrives after the time has run out
    // still gets its long click first. A null event is enough to let this check run.
    if (IsButtonHeld() && !m_bLongClickDone)
        CheckLongClick();
    if (pEvent == nullptr)
        return;

    const int iType = pEvent->GetType();
    const CGUIMouseEvent* pMouse = dynamic_cast<const CGUIMouseEvent*>(pEvent);
    const bool bPointerType = iType == CGUIEvent::MOUSE_MOVE || iType == CGUIEvent::MOUSE_WHEEL ||
                              iType == CGUIEvent::LBUTTON_UP || iType == CGUIEvent::LBUTTON_DOWN ||
                              iType == CGUIEvent::RBUTTON_UP || iType == CGUIEvent::RBUTTON_DOWN;
    if (bPointerType && pMouse != nullptr)
    {
        m_iEventX = pMouse->GetX();
        m_iEventY = pMouse->GetY();
        m_fEventX = static_cast<float>(m_iEventX);
        m_fEventY = static_cast<float>(m_iEventY);
    }
    else
    {
        m_iEventX = -1;
        m_iEventY = -1;
        m_fEventX = -1.0f;
        m_fEventY = -1.0f;
    }

    // The current event is cleared however the dispatch ends.
    struct CurrentEventScope
    {
        CGUIEvent*& rCurrent;
        ~CurrentEventScope() { rCurrent = nullptr; }
    } currentScope{m_pCurrentEvent};
    m_pCurrentEvent = pEvent;
    const CGUIEvent& event = *pEvent;
    // The focused chain has first refusal: true from DoUserEvent ends the dispatch, and the switch
    // below, with its button flags, is not reached.
    if (Deliver(m_pFocussedObject, CONDITION_NONE, [&](CGUIBehaviour& b) { return b.DoUserEvent(event); }))
        return;

    // A pointer code on an event of another class cannot be dispatched as
    // pointer input; it went to the user-event callbacks only.
    if (bPointerType && pMouse == nullptr)
        return;
    switch (iType)
    {
    case CGUIEvent::KEY_DOWN:
        OnKeyDown(event);
        break;
    case CGUIEvent::KEY_UP:
        OnKeyUp(event);
        break;
    case CGUIEvent::CHARACTER:
        OnChar(event);
        break;
    case CGUIEvent::MOUSE_MOVE:
        OnMouseMove(event);
        break;
    case CGUIEvent::MOUSE_WHEEL:
        OnWheel(event);
        break;
    case CGUIEvent::RBUTTON_UP:
        m_bRightButtonHeld = false;
        OnButtonUp(event);
        break;
    case CGUIEvent::LBUTTON_UP:
        OnButtonUp(event);
        break;
    case CGUIEvent::RBUTTON_DOWN:
        m_bRightButtonHeld = true;
        OnButtonDown(event);
        break;
    case CGUIEvent::LBUTTON_DOWN:
        OnButtonDown(event);
        break;
    case CGUIEvent::GESTURE_SCALE:
        OnGesture(event);
        break;
    default:
        break;
    }
}

// --- keys ----------------------------------------------------------------------------

void CGUIEventHandler::OnKeyDown(const CGUIEvent& event)
{
    // With no button held, this press comes from a key whose up has not arrived, as when a held
    // key repeats. Dropping it lets the new key show its own.
    if (m_pPressedObject != nullptr && !IsButtonHeld())
        ReleasePressedObject();
    m_bLastInputWasPointer = false;
    if (m_pFocussedObject == nullptr)
        return;
    const CGUIKeyboardEvent* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    if (pKey == nullptr)
        return;
    const int iKey = pKey->GetKeyIdentifier();
    const int iModifiers = pKey->GetModifiers();
    if (Deliver(m_pFocussedObject, CONDITION_NONE,
                [&](CGUIBehaviour& b) { return b.DoKeyDown(iKey, iModifiers); }))
        return;
    // Default actions, reached only when no callback took the key. A callback may have cleared the
    // focus; Press and Deliver both accept null.
    switch (iKey)
    {
    case GK_ACTION:
    case GK_SPACE:
        Press(m_pFocussedObject);
        // A key click has no pointer position, hence -1. It comes at key down already, while the
        // press stays until the key goes up.
        Deliver(m_pFocussedObject, CONDITION_ACCESSIBLE, [](CGUIBehaviour& b) { return b.DoClick(-1.0f, -1.0f); });
        break;
    case GK_ESCAPE:
        Press(m_pFocussedObject);
        break;
    case GK_LEFT:
    case GK_RIGHT:
    case GK_UP:
    case GK_DOWN:
        if (CGUI::GetInstance() != nullptr)
        {
            const Qo_UInt32 uiDirection = iKey == GK_LEFT ? 0 : iKey == GK_RIGHT ? 1 : iKey == GK_UP ? 2 : 3;
            CGUI::GetInstance()->MoveFocus(uiDirection);
        }
        break;
    case GK_PAGEDOWN:
        Deliver(m_pFocussedObject, CONDITION_NONE, [](CGUIBehaviour& b) { return b.DoDecrease(); });
        break;
    case GK_PAGEUP:
        Deliver(m_pFocussedObject, CONDITION_NONE, [](CGUIBehaviour& b) { return b.DoIncrease(); });
        break;
    default:
        break;
    }
}

void CGUIEventHandler::OnKeyUp(const CGUIEvent& event)
{
    const CGUIKeyboardEvent* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    if (pKey == nullptr)
        return;
    const int iKey = pKey->GetKeyIdentifier();
    const int iModifiers = pKey->GetModifiers();
    // A key up must not end a press the pointer is still making, hence the test for a held button.
    if (m_pPressedObject != nullptr && !IsButtonHeld() &&
        (iKey == GK_ACTION || iKey == GK_ESCAPE || iKey == GK_SPACE))
        ReleasePressedObject();
    Deliver(m_pFocussedObject, CONDITION_NONE, [&](CGUIBehaviour& b) { return b.DoKeyUp(iKey, iModifiers); });
}

void CGUIEventHandler::OnChar(const CGUIEvent& event)
{
    const CGUIKeyboardEvent* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    if (pKey == nullptr)
        return;
    const int iChar = pKey->GetKeyContent();
    const int iKey = pKey->GetKeyIdentifier();
    const int iModifiers = pKey->GetModifiers();
    Deliver(m_pFocussedObject, CONDITION_NONE,
            [&](CGUIBehaviour& b) { return b.DoChar(iChar, iKey, iModifiers); });
}

// --- buttons -------------------------------------------------------------------------

void CGUIEventHandler::OnButtonDown(const CGUIEvent& event)
{
    if (event.GetType() == CGUIEvent::LBUTTON_DOWN)
    {
        // A second down without an up in between.
        if (m_bLeftButtonHeld)
            return;
        m_bLeftButtonHeld = true;
    }
    // The time and place stored here are what the long click, the drag threshold and the double
    // click are measured against. Clearing m_bLongClickDone arms the one long click of this press.
    m_bLastInputWasPointer = true;
    m_uiPressTime = Now();
    m_iPressX = m_iEventX;
    m_iPressY = m_iEventY;
    m_bLongClickDone = false;
    Invalidate(m_pPressedObject);

    CGUIObject* pHit = HitTest(m_fEventX, m_fEventY);
    m_pObjectUnderPointer = pHit;
    m_pPreviousObjectUnderPointer = pHit;
    // Two different tests: IsObjectAccessible asks whether the modal dialogs let input through,
    // IsAccessible asks the object itself. A hit object that fails only the second is not pressed,
    // yet Deliver still offers the button to its parents.
    if (IsObjectAccessible(pHit))
    {
        UpdateDragObject(pHit);
        // The focus callbacks may delete the hit object.
        CSafeGUIObjectPtr hit(pHit);
        if (pHit->IsAccessible())
        {
            Press(pHit);
            pHit->RequestFocus();
        }
        const float fX = m_fEventX;
        const float fY = m_fEventY;
        Deliver(hit.Get(), CONDITION_ACCESSIBLE, [&](CGUIBehaviour& b) { return b.DoButtonDown(fX, fY); });
    }
    else
    {
        ReleasePressedObject();
    }
    // The first drag step is measured from here: a press at (100, 50) and a move to (103, 50) give
    // DoDrag a delta of (3, 0).
    m_iLastX = m_iEventX;
    m_iLastY = m_iEventY;
}

// The drag goes to the nearest accessible object from the hit one upward, so a label that is not
// accessible leaves it to the button around it. The climb can leave the modal dialog, so the
// result is tested against the dialogs again.
void CGUIEventHandler::UpdateDragObject(CGUIObject* pHit)
{
    if (pHit != m_pDragObject)
        Invalidate(m_pDragObject);
    CGUIObject* pCandidate = pHit;
    while (pCandidate != nullptr && !pCandidate->IsAccessible())
        pCandidate = pCandidate->GetParent();
    if (pCandidate != nullptr && IsObjectAccessible(pCandidate))
    {
        m_pDragObject = pCandidate;
        Invalidate(pCandidate);
    }
    else
    {
        m_pDragObject = nullptr;
    }
}

void CGUIEventHandler::OnButtonUp(const CGUIEvent& event)
{
    if (event.GetType() == CGUIEvent::LBUTTON_UP)
        m_bLeftButtonHeld = false;
    m_bLastInputWasPointer = true;
    Invalidate(m_pPressedObject);

    const float fX = m_fEventX;
    const float fY = m_fEventY;
    CGUIObject* pHit = HitTest(fX, fY);
    m_pObjectUnderPointer = pHit;
    if (IsObjectAccessible(pHit))
        Deliver(pHit, CONDITION_ACCESSIBLE, [&](CGUIBehaviour& b) { return b.DoButtonUp(fX, fY); });

    // A click needs a release inside the pressed object and no move past the threshold in between.
    // The modal test is made anew because a dialog may have opened since the press.
    if (m_pPressedObject != nullptr && !m_bMovedBeyondThreshold && IsObjectAccessible(m_pPressedObject) &&
        m_pPressedObject->IsAccessible() && IsInside(m_pPressedObject))
    {
        const unsigned uiNow = Now();
        // The second press may land, at the same place, inside the object
        // the first one clicked: an input field's click lets the pointer
        // reach its edit. A press elsewhere inside it (a menu title's click,
        // then an entry of the menu it opened) is a click of its own.
        const bool bSamePlace = std::abs(m_iPressX - m_iLastClickX) < m_iDragThreshold &&
                                std::abs(m_iPressY - m_iLastClickY) < m_iDragThreshold;
        // With the threshold at 40, a second press 39 to the right of the first is at the same
        // place, one 40 away is not. The distance matters only for a descendant; the same object
        // counts wherever it is hit.
        const bool bSameTarget = m_pLastClickObject != nullptr &&
                                 (m_pLastClickObject == m_pPressedObject ||
                                  (bSamePlace && CGUIObject::IsDescendantOf(m_pPressedObject, m_pLastClickObject)));
        // The unsigned difference stays right when the counter wraps past zero. The second click
        // of a pair gives DoDoubleClick and then DoClick too.
        if (uiNow - m_uiLastClickTime < DOUBLE_CLICK_TIME && bSameTarget)
            Deliver(m_pPressedObject, CONDITION_ACCESSIBLE,
                    [&](CGUIBehaviour& b) { return b.DoDoubleClick(fX, fY); });
        // The double click may have deleted the object.
        if (m_pPressedObject != nullptr)
        {
            // Recorded before DoClick: if that deletes the object, ForgetObject still clears
            // m_pLastClickObject, whereas storing it afterwards would keep a dead pointer. Each
            // click can start the next pair, so three quick clicks give two double clicks.
            m_pLastClickObject = m_pPressedObject;
            m_uiLastClickTime = uiNow;
            m_iLastClickX = m_iPressX;
            m_iLastClickY = m_iPressY;
            Deliver(m_pPressedObject, CONDITION_ACCESSIBLE, [&](CGUIBehaviour& b) { return b.DoClick(fX, fY); });
        }
    }

    // The press already set the drag object, so DoDragEnd can also follow a plain click with no
    // DoDrag before it. It carries no condition, so an object that became inaccessible during the
    // drag still learns of the end.
    if (m_pDragObject != nullptr)
    {
        Deliver(m_pDragObject, CONDITION_NONE, [&](CGUIBehaviour& b) { return b.DoDragEnd(fX, fY); });
        Invalidate(m_pDragObject);
        m_pDragObject = nullptr;
    }
    m_bMovedBeyondThreshold = false;
    m_iPressX = -1;
    m_iPressY = -1;
    ReleasePressedObject();
}

// Tries once per press: the flag is set before the other tests, so a pointer too far away at that
// moment gets no long click later, even if it returns. The last position is used because the event
// at hand has not stored its own yet.
void CGUIEventHandler::CheckLongClick()
{
    if (Now() - m_uiPressTime < LONG_CLICK_TIME)
        return;
    m_bLongClickDone = true;
    if (std::abs(m_iPressX - m_iLastX) >= m_iDragThreshold || std::abs(m_iPressY - m_iLastY) >= m_iDragThreshold)
        return;
    const float fX = static_cast<float>(m_iLastX);
    const float fY = static_cast<float>(m_iLastY);
    CGUIObject* pHit = HitTest(fX, fY);
    if (pHit == nullptr)
        return;
    Invalidate(pHit);
    if (pHit != m_pPressedObject || !IsObjectAccessible(m_pPressedObject))
        return;
    Deliver(m_pPressedObject, CONDITION_ACCESSIBLE, [&](CGUIBehaviour& b) { return b.DoLongClick(fX, fY); });
}

// --- pointer movement, wheel and gestures --------------------------------------------

void CGUIEventHandler::OnMouseMove(const CGUIEvent& /*event*/)
{
    m_bLastInputWasPointer = true;
    const float fX = m_fEventX;
    const float fY = m_fEventY;
    CGUIObject* pHit = HitTest(fX, fY);
    m_pObjectUnderPointer = pHit;

    if (IsObjectAccessible(pHit))
    {
        SetHighlightedObject(pHit);
    }
    else
    {
        Invalidate(m_pHighlightedObject);
        m_pHighlightedObject = nullptr;
    }

    // The candidate remembers where the press began, while m_pPressedObject follows the pointer:
    // null outside the object, set again on return. A release outside therefore finds nothing to
    // click.
    if (m_pPressCandidate != nullptr)
    {
        if (IsInside(m_pPressCandidate))
        {
            if (m_pPressedObject != m_pPressCandidate)
            {
                Invalidate(m_pPressedObject);
                Invalidate(m_pPressCandidate);
                m_pPressedObject = m_pPressCandidate;
            }
        }
        else if (m_pPressedObject != nullptr)
        {
            Invalidate(m_pPressedObject);
            m_pPressedObject = nullptr;
        }
    }

    if (pHit != m_pPreviousObjectUnderPointer)
    {
        Deliver(m_pPreviousObjectUnderPointer, CONDITION_INTERACTIVE,
                [&](CGUIBehaviour& b) { return b.DoMouseLeave(fX, fY); });
        // The leave callbacks may have deleted the hit object.
        if (m_pObjectUnderPointer == pHit)
            Deliver(pHit, CONDITION_INTERACTIVE, [&](CGUIBehaviour& b) { return b.DoMouseEnter(fX, fY); });
        // Taken from the member, not from pHit, which may by now point to a deleted object;
        // ForgetObject has made the member null in that case.
        m_pPreviousObjectUnderPointer = m_pObjectUnderPointer;
    }
    pHit = m_pObjectUnderPointer;

    if (!IsButtonHeld())
    {
        if (IsObjectAccessible(pHit))
            Deliver(pHit, CONDITION_NONE, [&](CGUIBehaviour& b) { return b.DoMouseMove(fX, fY); });
    }
    else
    {
        // Latched until the button goes up: with the threshold at 40, a move from x = 100 to 139
        // still allows a click, one to 140 rules it out, even after a return to 100. DoDrag does
        // not wait for it.
        if (std::abs(m_iPressX - m_iEventX) >= m_iDragThreshold ||
            std::abs(m_iPressY - m_iEventY) >= m_iDragThreshold)
            m_bMovedBeyondThreshold = true;
        if (m_pDragObject != nullptr && IsObjectAccessible(m_pDragObject))
        {
            const float fDx = static_cast<float>(m_iEventX - m_iLastX);
            const float fDy = static_cast<float>(m_iEventY - m_iLastY);
            Deliver(m_pDragObject, CONDITION_ACCESSIBLE,
                    [&](CGUIBehaviour& b) { return b.DoDrag(fDx, fDy, fX, fY); });
        }
    }
    m_iLastX = m_iEventX;
    m_iLastY = m_iEventY;
}

void CGUIEventHandler::OnWheel(const CGUIEvent& event)
{
    m_bLastInputWasPointer = true;
    const float fX = m_fEventX;
    const float fY = m_fEventY;
    CGUIObject* pHit = HitTest(fX, fY);
    m_pObjectUnderPointer = pHit;
    if (!IsObjectAccessible(pHit))
        return;
    // The cast needs no check: HandleEvent returns before the switch when a pointer type comes
    // without a CGUIMouseEvent.
    const float fDelta = static_cast<const CGUIMouseEvent&>(event).GetWheelDelta();
    const bool bHorizontal = event.GetModifiers() == HORIZONTAL_WHEEL_MODIFIERS;
    Deliver(pHit, CONDITION_ACCESSIBLE,
            [&](CGUIBehaviour& b) { return b.DoMouseWheel(fX, fY, fDelta, bHorizontal); });
}

void CGUIEventHandler::OnGesture(const CGUIEvent& event)
{
    const CGUIGestureEvent* pGesture = dynamic_cast<const CGUIGestureEvent*>(&event);
    if (pGesture == nullptr)
        return;
    CGUIObject* pHit = HitTest(static_cast<float>(pGesture->GetX()), static_cast<float>(pGesture->GetY()));
    m_pObjectUnderPointer = pHit;
    const float fDelta = pGesture->GetScaleDelta();
    Deliver(pHit, CONDITION_NONE, [&](CGUIBehaviour& b) { return b.DoScale(fDelta); });
}

// --- press, focus and highlight ------------------------------------------------------

void CGUIEventHandler::Press(CGUIObject* pObject)
{
    if (pObject == m_pPressedObject)
        return;
    Invalidate(m_pPressedObject);
    Invalidate(pObject);
    m_pPressCandidate = pObject;
    m_pPressedObject = pObject;
}

void CGUIEventHandler::ReleasePressedObject()
{
    Invalidate(m_pPressedObject);
    // Without this the next move inside the object would bring the press back.
    m_pPressCandidate = nullptr;
    m_pPressedObject = nullptr;
}

bool CGUIEventHandler::SimulateClick(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return false;
    // The object that showed the press before gets it back without a
    // repaint, unless it went away meanwhile.
    CSafeGUIObjectPtr previous(m_pPressedObject);
    m_pPressedObject = pObject;
    bool bConsumed = false;
    if (pObject->IsAccessible())
    {
        // The click lands in the middle: an object at x = 10 that is 40 wide gets 30.
        const float fX = pObject->GetCurrentAbsXPos() + pObject->GetCurrentWidth() * 0.5f;
        const float fY = pObject->GetCurrentAbsYPos() + pObject->GetCurrentHeight() * 0.5f;
        bConsumed = Deliver(pObject, CONDITION_ACCESSIBLE, [&](CGUIBehaviour& b) { return b.DoClick(fX, fY); });
    }
    m_pPressedObject = previous.Get();
    return bConsumed;
}

// Requests are worked off one at a time, so the chains hear of one change in full before the next
// starts. Moving the focus from A to B, both directly in panel P, calls LoseFocus on A and P, then
// GetFocus on B and P. Null takes the focus away.
void CGUIEventHandler::SetFocus(CGUIObject* pObject)
{
    if (pObject == m_pFocussedObject)
        return;
    m_PendingFocusRequests.AddAtEnd(pObject);
    // A change is already running further up the call stack; it takes this
    // request when it has told everybody of its own.
    if (m_PendingFocusRequests.GetCount() > 1)
        return;

    Qo_TSafeIterator<CGUIObject*> it(m_PendingFocusRequests);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        CGUIObject* pOld = m_pFocussedObject;
        Invalidate(pOld);
        // Set before the callbacks, so LoseFocus already sees the new focus. If that object dies
        // in them, ForgetObject clears the member and the GetFocus loop has nothing to walk.
        m_pFocussedObject = *it;

        // Every object of each chain is told; ForgetObject clears the cursor
        // when an object dies in its callback, which ends that chain.
        m_pFocusNotifyPrevious = pOld;
        for (m_pFocusNotifyCursor = pOld; m_pFocusNotifyCursor != nullptr;)
        {
            CGUIObject* pCurrent = m_pFocusNotifyCursor;
            if (pCurrent->GetBehaviour() != nullptr)
                pCurrent->GetBehaviour()->LoseFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                pCurrent->LoseFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                m_pFocusNotifyCursor = pCurrent->GetParent();
        }

        Invalidate(m_pFocussedObject);
        for (m_pFocusNotifyCursor = m_pFocussedObject; m_pFocusNotifyCursor != nullptr;)
        {
            CGUIObject* pCurrent = m_pFocusNotifyCursor;
            if (pCurrent->GetBehaviour() != nullptr)
                pCurrent->GetBehaviour()->GetFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                pCurrent->GetFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                m_pFocusNotifyCursor = pCurrent->GetParent();
        }
        m_pFocusNotifyPrevious = nullptr;
        // Removed only now: while it is listed, the count tells a nested SetFocus that a change is
        // running.
        m_PendingFocusRequests.RemoveAt(it);
    }
}

void CGUIEventHandler::SetHighlightedObject(CGUIObject* pObject)
{
    if (pObject == m_pHighlightedObject)
        return;
    Invalidate(m_pHighlightedObject);
    if (pObject != nullptr && pObject->IsInteractive() && IsObjectAccessible(pObject))
    {
        m_pHighlightedObject = pObject;
        Invalidate(pObject);
    }
    else
    {
        m_pHighlightedObject = nullptr;
    }
}

bool CGUIEventHandler::IsInDialog(const CGUIObject* pObject, const CGUICompositeObject* pDialog)
{
    return pObject == pDialog || CGUIObject::IsDescendantOf(pObject, pDialog);
}

// --- modal dialogs -------------------------------------------------------------------

void CGUIEventHandler::AddModalDialog(CGUICompositeObject* pDialog)
{
    if (pDialog == nullptr)
        return;
    // The end of the list is the top dialog. Removing first brings a dialog that is already listed
    // to the top without listing it twice.
    m_ModalDialogs.Remove(pDialog);
    m_ModalDialogs.AddAtEnd(pDialog);
    if (m_pPressedObject != nullptr && !IsInDialog(m_pPressedObject, pDialog))
        ReleasePressedObject();
    if (m_pFocussedObject != nullptr && !IsInDialog(m_pFocussedObject, pDialog))
    {
        if (!pDialog->RequestFocusRecursive())
            ReleaseFocus();
    }
}

void CGUIEventHandler::RemoveModalDialog(CGUICompositeObject* pDialog)
{
    if (pDialog == nullptr || !m_ModalDialogs.Remove(pDialog))
        return;
    // Adding the new top again changes no order, but applies the press and focus rules to it.
    if (m_ModalDialogs.GetCount() > 0)
        AddModalDialog(m_ModalDialogs.GetLast());
}

CGUICompositeObject* CGUIEventHandler::GetTopModalDialog() const
{
    return m_ModalDialogs.GetCount() > 0 ? m_ModalDialogs.GetLast() : nullptr;
}

void CGUIEventHandler::AddModalExemption(CGUICompositeObject* pComposite)
{
    if (pComposite == nullptr)
        return;
    if (FindComposite(m_ModalExemptions, pComposite) == nullptr)
        m_ModalExemptions.AddAtEnd(pComposite);
}

// Only the top dialog and the exempted composites, with their descendants, take input: with dialog
// A open and then B, A is shut out until B is removed, unless it lies in one of those. Null gives
// false, so a failed hit test can be passed in.
bool CGUIEventHandler::IsObjectAccessible(const CGUIObject* pObject) const
{
    if (pObject == nullptr)
        return false;
    if (m_ModalDialogs.GetCount() == 0)
        return true;
    if (IsInDialog(pObject, m_ModalDialogs.GetLast()))
        return true;
    for (auto* pNode = m_ModalExemptions.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (IsInDialog(pObject, pNode->m_Element))
            return true;
    }
    return false;
}

// --- state ---------------------------------------------------------------------------

void CGUIEventHandler::SetInputLock(bool bLocked)
{
    m_bInputLocked = bLocked;
    // HandleEvent drops events under the lock, so the up that would have ended a press may never
    // have been seen.
    if (!bLocked)
        ReleasePressedObject();
}

void CGUIEventHandler::GetLastMousePosition(int& iX, int& iY) const
{
    iX = m_iLastX;
    iY = m_iLastY;
}

// Has to run before the object's memory goes: the walks compare their cursor after each callback
// and touch the object again only if it is unchanged.
void CGUIEventHandler::ForgetObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    if (m_pHighlightedObject == pObject)
    {
        Invalidate(pObject);
        m_pHighlightedObject = nullptr;
    }
    if (m_pFocussedObject == pObject)
        m_pFocussedObject = nullptr;
    if (m_pPreviousObjectUnderPointer == pObject)
        m_pPreviousObjectUnderPointer = nullptr;
    if (m_pPressedObject == pObject)
        ReleasePressedObject();
    if (m_pObjectUnderPointer == pObject)
        m_pObjectUnderPointer = nullptr;
    if (m_pPropagationCursor == pObject)
        m_pPropagationCursor = nullptr;
    // An interrupted walk keeps its cursor in a frame. Left alone, a dead one would be restored
    // when the inner walk ends and pass the outer walk's test.
    for (PropagationFrame* pFrame = m_pOuterFrames; pFrame != nullptr; pFrame = pFrame->pOuter)
    {
        if (pFrame->pSavedCursor == pObject)
            pFrame->pSavedCursor = nullptr;
    }
    if (m_pFocusNotifyCursor == pObject)
        m_pFocusNotifyCursor = nullptr;
    if (m_pFocusNotifyPrevious == pObject)
        m_pFocusNotifyPrevious = nullptr;
    if (m_pDragObject == pObject)
    {
        Invalidate(pObject);
        m_pDragObject = nullptr;
    }
    // Needed apart from the pressed object, which is null while the pointer is outside the
    // candidate.
    if (m_pPressCandidate == pObject)
        m_pPressCandidate = nullptr;
    // A later object at the same address would otherwise count as the target of a double click.
    if (m_pLastClickObject == pObject)
        m_pLastClickObject = nullptr;
    // Called from the object's destructor, where the object no longer
    // answers as a composite: the lists are searched by address.
    if (CGUICompositeObject* pDialog = FindComposite(m_ModalDialogs, pObject))
        RemoveModalDialog(pDialog);
    if (CGUICompositeObject* pExemption = FindComposite(m_ModalExemptions, pObject))
        m_ModalExemptions.Remove(pExemption);
}

// The listed pointer is converted to the base for the comparison, since the dying object can no
// longer be cast down.
CGUICompositeObject* CGUIEventHandler::FindComposite(const Qo_TListDoubleLinked<CGUICompositeObject*>& list,
                                                     const CGUIObject* pObject)
{
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (static_cast<const CGUIObject*>(pNode->m_Element) == pObject)
            return pNode->m_Element;
    }
    return nullptr;
}

// Time left until a waiting long click is due, so that a caller can run HandleEvent again in time.
// With none waiting it is the full LONG_CLICK_TIME, as a press made from now on cannot be due
// sooner. After a quarter of that time, three quarters remain; an overdue one gives 0, where the
// unsigned subtraction would wrap.
unsigned CGUIEventHandler::GetNextDueTime() const
{
    if (m_bLongClickDone || !IsButtonHeld())
        return LONG_CLICK_TIME;
    const unsigned uiHeld = Now() - m_uiPressTime;
    return uiHeld >= LONG_CLICK_TIME ? 0 : LONG_CLICK_TIME - uiHeld;
}
