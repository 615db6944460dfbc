/*
 * Turns clicks, drags, wheel turns and keys on a strip into a new cursor time, a scroll or a zoom.
 * TimeAt maps the pointer to a time, and SetTime passes it to the cursor, whose tick observers
 * hear it, and to the optional time text. Scrolls and zooms go to the shared TimelineRange, and
 * its window comes back through OnVisibleRangeChanged to the ruler and both cursors. Input the
 * strip does not use itself is handed to the pointer target. The single cursor and the span cursor
 * replace each other: showing one hides the other.
 */
#include "TimelineNavigation.h"

#include "CGUIBaseTextField.h"
#include "ControlHelpers.h"
#include "TimelineCursor.h"
#include "TimelineNavigationObserver.h"
#include "TimelineRange.h"
#include "TimelineRangeCursor.h"
#include "TimelineRuler.h"

#include <cmath>
#include <cstdio>

namespace
{
bool NavigationContains(const CGUIObject* pObject, float fX, float fY)
{
    // The right and bottom edges are outside, so a point on the border of two touching areas
    // belongs to one of them. An invalid rectangle contains nothing.
    const CGUIRect rect = pObject->GetCurrentAbsRect();
    return rect.valid && rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2;
}
} // namespace

namespace qev
{

TimelineNavigation::TimelineNavigation(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                       float fHeight, ObjectHandle_t objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_fRulerHeight(RULER_HEIGHT),
      m_pPointerTarget(nullptr), m_bSnapping(false), m_bDraggingCursor(false), m_bCursorMovable(true),
      m_pRuler(nullptr), m_pCursor(nullptr), m_pSpanCursor(nullptr), m_pRange(nullptr), m_pTimeText(nullptr)
{
    SetClickThrough(true);
    m_pRuler = new TimelineRuler(this, 0.0f, 0.0f, fWidth, m_fRulerHeight, 0);
    ControlHelpers::AnchorObject(m_pRuler, true, false, true, true);
    // The cursors take no pointer input: the strip decides what a press
    // means.
    m_pCursor = new TimelineCursor(this, 0.0f, 0.0f, fWidth, fHeight, EDIT_HEAD_IMAGE, 0);
    ControlHelpers::AnchorObject(m_pCursor, true, true, true, true);
    m_pCursor->SetDisabled(true);
    m_pSpanCursor = new TimelineRangeCursor(this, 0.0f, 0.0f, fWidth, fHeight, 0);
    ControlHelpers::AnchorObject(m_pSpanCursor, true, true, true, true);
    m_pSpanCursor->SetDisabled(true);
    m_pSpanCursor->SetInvisible(true);
}

TimelineNavigation::~TimelineNavigation()
{
    // The range is not owned but is used here, so it has to outlive the strip or be given up first
    // with SetTimelineRange(nullptr).
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

// --- set-up -------------------------------------------------------------------------

void TimelineNavigation::SetTimelineRange(TimelineRange* pRange)
{
    // A range given up must not keep telling the strip.
    if (m_pRange != nullptr && m_pRange != pRange)
        m_pRange->RemoveObserver(this);
    m_pRange = pRange;
    if (m_pRange == nullptr)
        return;
    m_pRange->AddObserver(this);
    // The window is taken over at once instead of at the range's next change. Giving up the range
    // leaves the ruler and the cursors with the last window.
    SetVisibleRange(m_pRange->GetVisibleStart(), m_pRange->GetVisibleEnd());
}

void TimelineNavigation::AddObserver(TimelineNavigationObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void TimelineNavigation::RemoveObserver(TimelineNavigationObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void TimelineNavigation::RemoveAllObservers()
{
    m_Observers.Clear();
}

void TimelineNavigation::NotifyDragStarted()
{
    m_Observers.ForEach([](TimelineNavigationObserver& observer) { observer.OnCursorDragStarted(); });
}

void TimelineNavigation::NotifyDragFinished()
{
    m_Observers.ForEach([](TimelineNavigationObserver& observer) { observer.OnCursorDragFinished(); });
}

// --- time and span ------------------------------------------------------------------

const unsigned& TimelineNavigation::GetTime() const
{
    return m_pCursor->GetTime();
}

void TimelineNavigation::SetTime(const unsigned& uiTime)
{
    m_pSpanCursor->SetInvisible(true);
    m_pCursor->SetInvisible(false);
    m_pCursor->SetTime(uiTime);
    if (m_pTimeText != nullptr)
    {
        // The time is read back from the cursor, because a tick observer may have moved it again
        // during SetTime; the text then shows where it ended up.
        m_pTimeText->SetLabel(FormatTime(m_pCursor->GetTime()));
        m_pTimeText->InvalidateArea();
    }
}

void TimelineNavigation::ShowSpan(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_pSpanCursor->SetTimes(uiStart, uiEnd);
    m_pSpanCursor->SetInvisible(false);
    // The hidden cursor keeps its time, so GetTime still returns it and HideSpan brings the cursor
    // back at the same place.
    m_pCursor->SetInvisible(true);
    WriteSpanText();
}

void TimelineNavigation::MoveSpan(const int& iDelta)
{
    m_pSpanCursor->MoveBy(iDelta);
    m_pSpanCursor->SetInvisible(false);
    m_pCursor->SetInvisible(true);
    WriteSpanText();
}

void TimelineNavigation::HideSpan()
{
    m_pSpanCursor->SetInvisible(true);
    m_pCursor->SetInvisible(false);
}

void TimelineNavigation::WriteSpanText()
{
    if (m_pTimeText == nullptr)
        return;
    m_pTimeText->SetLabel(FormatTime(m_pSpanCursor->GetStartTime()) + " - " +
                          FormatTime(m_pSpanCursor->GetEndTime()));
    m_pTimeText->InvalidateArea();
}

void TimelineNavigation::SetVisibleRange(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_pRuler->SetRange(uiStart, uiEnd);
    m_pCursor->SetRange(uiStart, uiEnd);
    // SetRange on the cursor only stores the window, so without this call the line would stay at
    // its place in the old one. The time does not change and no tick observer is told.
    m_pCursor->UpdatePosition();
    m_pSpanCursor->SetRange(uiStart, uiEnd);
    m_pSpanCursor->UpdatePosition();
}

void TimelineNavigation::OnVisibleRangeChanged()
{
    if (m_pRange != nullptr)
        SetVisibleRange(m_pRange->GetVisibleStart(), m_pRange->GetVisibleEnd());
}

void TimelineNavigation::SetWidth(const float& fWidth)
{
    CGUICompositeObject::SetWidth(fWidth);
    if (m_pRange == nullptr)
        return;
    SetVisibleRange(m_pRange->GetVisibleStart(), m_pRange->GetVisibleEnd());
    // The snap interval is a copy of the ruler's tick step held by the range, so it is renewed
    // whenever the ruler may have chosen another step.
    if (m_bSnapping)
        SnapToTicks();
}

Qo_String TimelineNavigation::FormatTime(const unsigned& uiTime)
{
    // Each part is taken off before the next is divided: 3723456 leaves 456 milliseconds, then 3
    // seconds, then 2 minutes, and gives "02:03:456". Whole hours are dropped, so minutes stay
    // below 60 and the text needs at most 10 of the 16 characters, its end included.
    const unsigned uiMilliseconds = uiTime % 1000;
    const unsigned uiSeconds = ((uiTime - uiMilliseconds) % 60000) / 1000;
    const unsigned uiMinutes = ((uiTime - uiMilliseconds - 1000 * uiSeconds) % 3600000) / 60000;
    char text[16];
    std::snprintf(text, sizeof(text), "%.2u:%.2u:%.3u", uiMinutes, uiSeconds, uiMilliseconds);
    return Qo_String(text);
}

// --- snapping and zoom --------------------------------------------------------------

void TimelineNavigation::ToggleSnapping()
{
    m_bSnapping = !m_bSnapping;
    if (m_pRange == nullptr)
        return;
    // Switching off sets an interval of 1, which is every millisecond. Without a range only the
    // flag changes.
    if (m_bSnapping)
        SnapToTicks();
    else
        m_pRange->SetSnapInterval(1);
}

void TimelineNavigation::SnapToTicks()
{
    // Before the ruler had a window its step is 0, and bars snapping to a
    // grid of 0 would divide by it: they snap to every millisecond instead.
    const unsigned uiStep = m_pRuler->GetTickStep();
    // Needs a range; the callers here test for one first.
    m_pRange->SetSnapInterval(uiStep != 0 ? uiStep : 1);
}

void TimelineNavigation::ZoomAt(float fX, float fFactor)
{
    if (m_pRange == nullptr)
        return;
    const float fWidth = GetWidth();
    // The pivot is the time under the pointer. With the strip at 100 and 400 wide, a pointer at
    // 200 gives 0.25, and in a window of length 4000 starting at 1000 the pivot is 2000. A strip
    // without width zooms around the window's start.
    const float fOffset = fWidth > 0.0f ? (fX - GetAbsXPos()) / fWidth : 0.0f;
    const float fPivot = std::trunc(static_cast<float>(m_pRange->GetVisibleStart()) +
                                    fOffset * static_cast<float>(m_pRange->GetVisibleLength()));
    // A negative float has no defined conversion to unsigned, so the pivot stops at 0. The snap
    // interval is renewed after the zoom because the tick step belongs to the new window.
    m_pRange->Zoom(fPivot > 0.0f ? static_cast<unsigned>(fPivot) : 0u, fFactor);
    if (m_bSnapping)
        SnapToTicks();
}

// Only the x counts here, so zooming in also works with the pointer below the ruler, while ZoomOut
// wants the pointer inside the ruler itself.
bool TimelineNavigation::ZoomIn(const float& fX, const float& /*fY*/)
{
    if (!IsWithinRulerWidth(fX))
        return false;
    ZoomAt(fX, ZOOM_IN_FACTOR);
    return true;
}

bool TimelineNavigation::ZoomOut(const float& fX, const float& fY)
{
    if (!IsInRuler(fX, fY))
        return false;
    ZoomAt(fX, ZOOM_OUT_FACTOR);
    return true;
}

// --- pointer and keys ---------------------------------------------------------------

unsigned TimelineNavigation::TimeAt(float fX) const
{
    const float fLeft = GetAbsXPos();
    const float fWidth = GetWidth();
    // A pointer at or left of the strip's edge gives time 0, not the start of the window. The
    // negated comparison also catches a width that is not a number.
    if (m_pRange == nullptr || fX <= fLeft || !(fWidth > 0.0f))
        return 0;
    // With the strip at 100 and 400 wide, a pointer at 300 is halfway, so a window of length 4000
    // starting at 1000 gives 3000. Floats hold every whole millisecond only up to 16777216, about
    // 4 hours and 39 minutes; later times are rounded.
    const float fTime = std::trunc((fX - fLeft) / fWidth * static_cast<float>(m_pRange->GetVisibleLength())) +
                        static_cast<float>(m_pRange->GetVisibleStart());
    // A pointer dragged far beyond the strip stops at the latest time.
    constexpr float LATEST = 4294967040.0f;
    // The limit is the largest float below 2^32. A larger one has no defined conversion to
    // unsigned, so the comparison has to come before the cast.
    return fTime < LATEST ? static_cast<unsigned>(fTime) : static_cast<unsigned>(LATEST);
}

bool TimelineNavigation::IsInRuler(float fX, float fY) const
{
    return NavigationContains(m_pRuler, fX, fY);
}

bool TimelineNavigation::IsWithinRulerWidth(float fX) const
{
    const CGUIRect rect = m_pRuler->GetCurrentAbsRect();
    return rect.valid && rect.x1 <= fX && fX < rect.x2;
}

CGUIObject* TimelineNavigation::GetObjectAt(const float& fX, const float& fY)
{
    // The ruler is claimed by the strip itself, so that clicks and drags there reach the methods
    // below. Elsewhere the target picks the object, and a point outside both belongs to nobody.
    if (IsInRuler(fX, fY))
        return this;
    if (m_pPointerTarget != nullptr && !m_pPointerTarget->IsInvisible() &&
        NavigationContains(m_pPointerTarget, fX, fY))
        return m_pPointerTarget->GetObjectAt(fX, fY);
    return nullptr;
}

bool TimelineNavigation::DoClick(const float& fX, const float& /*fY*/)
{
    if (!m_bCursorMovable)
        return false;
    SetTime(TimeAt(fX));
    return true;
}

bool TimelineNavigation::DoButtonDown(const float& fX, const float& fY)
{
    if (m_pPointerTarget == nullptr)
        return false;
    // The cursor is disabled and gets no press of its own, so its head is tested here. A press on
    // the head starts a drag and still goes on to the target, whose answer is returned.
    if (!m_pCursor->IsInvisible() && NavigationContains(m_pCursor->GetHead(), fX, fY))
    {
        NotifyDragStarted();
        m_bDraggingCursor = true;
    }
    return m_pPointerTarget->DoButtonDown(fX, fY);
}

bool TimelineNavigation::DoButtonUp(const float& fX, const float& fY)
{
    // A drag can end here or in DoDragEnd. Whichever comes first clears the flag, so the other
    // does not report the finish again.
    if (m_bDraggingCursor)
    {
        NotifyDragFinished();
        m_bDraggingCursor = false;
    }
    return m_pPointerTarget != nullptr && m_pPointerTarget->DoButtonUp(fX, fY);
}

bool TimelineNavigation::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    // The cursor drag is tested first, so it goes on when the pointer leaves the ruler.
    if (m_bDraggingCursor && m_bCursorMovable)
    {
        SetTime(TimeAt(fX));
        return true;
    }
    // Taking off the step gives the point where it began, and that decides whether the ruler is
    // dragged. At 10 milliseconds per unit of width, a step of 10 to the right from time 3000
    // gives 3000 - 3100; the unsigned difference wraps, and the cast to int makes it -100.
    if (IsInRuler(fX - fDx, fY - fDy))
    {
        // Dragging the ruler rightwards brings earlier times into view.
        if (m_pRange != nullptr)
            m_pRange->ScrollBy(static_cast<int>(TimeAt(fX) - TimeAt(fX + fDx)));
        return true;
    }
    return m_pPointerTarget != nullptr && m_pPointerTarget->DoDrag(fDx, fDy, fX, fY);
}

bool TimelineNavigation::DoDragEnd(const float& fX, const float& fY)
{
    if (m_bDraggingCursor)
    {
        m_bDraggingCursor = false;
        NotifyDragFinished();
    }
    return m_pPointerTarget != nullptr && m_pPointerTarget->DoDragEnd(fX, fY);
}

bool TimelineNavigation::DoDecrease()
{
    // The time is unsigned, so taking STEP from a smaller one would wrap to a huge value. The step
    // is refused instead, and nobody is notified.
    if (GetTime() < STEP)
        return false;
    NotifyDragStarted();
    SetTime(GetTime() - STEP);
    NotifyDragFinished();
    return true;
}

bool TimelineNavigation::DoIncrease()
{
    if (GetTime() >= STEP_LIMIT)
        return false;
    // A key step is reported as a complete drag, so observers that act when a drag starts or
    // finishes treat both alike.
    NotifyDragStarted();
    SetTime(GetTime() + STEP);
    NotifyDragFinished();
    return true;
}

bool TimelineNavigation::DoMouseWheel(const float& fX, const float& fY, const float& fDelta,
                                      const bool& bHorizontal)
{
    // The wheel's modifier turns it into horizontal scrolling, which is the
    // timeline list's.
    if (bHorizontal || m_pPointerTarget == nullptr)
        return false;
    // A negative delta zooms in, and zero or a positive one zooms out. The result is false when
    // the pointer is outside the area the chosen zoom accepts.
    return fDelta < 0.0f ? ZoomIn(fX, fY) : ZoomOut(fX, fY);
}

} // namespace qev
