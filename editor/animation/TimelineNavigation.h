#ifndef TIMELINENAVIGATION_H
#define TIMELINENAVIGATION_H

#include "CGUICompositeObject.h"
#include "ObserverList.h"
#include "Qo_String.h"
#include "TimelineRangeObserver.h"

class CGUIBaseTextField;

namespace qev
{

class TimelineCursor;
class TimelineNavigationObserver;
class TimelineRange;
class TimelineRangeCursor;
class TimelineRuler;

// The strip over the animation editor's timeline list: the time ruler
// across its top, the time cursor of the chain's current time and the
// marker of the selected animations' span. A click on the ruler sets the
// time, the cursor's head drags it, the step keys move it by 10 ms, a drag
// on the ruler scrolls the visible window and the wheel over it zooms; the
// current time (or the span) is written into the view's time text. Below
// the ruler the strip is not there for the pointer: the timeline list under
// it gets every event. Times map to pixels through the range's visible
// window across the strip's width. It observes the range and leaves it when
// it goes, so it must go before the range. GUI thread only.
class TimelineNavigation : public CGUICompositeObject, public TimelineRangeObserver
{
public:
    static constexpr float RULER_HEIGHT = 50.0f;
    static constexpr int EDIT_HEAD_IMAGE = 705;
    // One step of the keys, ms; stepping forward ends at STEP_LIMIT.
    static constexpr unsigned STEP = 10;
    static constexpr unsigned STEP_LIMIT = 5000;
    static constexpr float ZOOM_IN_FACTOR = 0.9f;
    static constexpr float ZOOM_OUT_FACTOR = 1.1f;

    TimelineNavigation(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                       ObjectHandle_t objectID);
    TimelineNavigation(const TimelineNavigation&) = delete;
    TimelineNavigation& operator=(const TimelineNavigation&) = delete;
    // Leaves the range.
    ~TimelineNavigation() override;

    // --- pointer and keys -----------------------------------------------------

    // Sets the time under the pointer, unless the cursor is not movable
    // (not handled then).
    bool DoClick(const float& fX, const float& fY) override;
    // A press on the cursor's head begins dragging it; the press goes on to
    // the pointer target, whose answer counts (not handled without one).
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Ends dragging the cursor; then to the pointer target.
    bool DoButtonUp(const float& fX, const float& fY) override;
    // The dragged cursor follows the pointer; a drag from within the ruler
    // scrolls the window so that the timeline follows the pointer; any other
    // drag goes to the pointer target.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // One step back or forward, bracketed as a cursor drag; not handled at
    // the ends (before 10 ms, from STEP_LIMIT on).
    bool DoDecrease() override;
    bool DoIncrease() override;
    // Over the ruler, turned towards the user zooms in about the pointer,
    // away zooms out; not handled with the wheel's modifier held, without
    // pointer target or elsewhere.
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;
    // The ruler and the cursors follow the new width.
    void SetWidth(const float& fWidth) override;
    // The strip on the ruler; below it whatever the pointer target holds
    // there, else nothing.
    CGUIObject* GetObjectAt(const float& fX, const float& fY) override;

    // The range's window changed: the ruler and the cursors follow.
    void OnVisibleRangeChanged() override;

    // --- set-up ---------------------------------------------------------------

    // Observes the range (leaving the one before) and shows its window.
    void SetTimelineRange(TimelineRange* pRange);
    TimelineRange* GetTimelineRange() const { return m_pRange; }
    // Not owned; may be null.
    void SetTimeText(CGUIBaseTextField* pTimeText) { m_pTimeText = pTimeText; }
    // The object below the strip (the timeline list); not owned, may be null.
    void SetPointerTarget(CGUIObject* pTarget) { m_pPointerTarget = pTarget; }
    // Not owned.
    void AddObserver(TimelineNavigationObserver* pObserver);
    void RemoveObserver(TimelineNavigationObserver* pObserver);
    void RemoveAllObservers();
    // Whether clicks and cursor drags may set the time (not while playing).
    void SetCursorMovable(bool bMovable) { m_bCursorMovable = bMovable; }
    bool IsCursorMovable() const { return m_bCursorMovable; }
    bool IsDraggingCursor() const { return m_bDraggingCursor; }

    // --- time and span --------------------------------------------------------

    const unsigned& GetTime() const;
    TimelineCursor* GetCursor() const { return m_pCursor; }
    TimelineRangeCursor* GetSpanCursor() const { return m_pSpanCursor; }
    TimelineRuler* GetRuler() const { return m_pRuler; }
    // The time cursor (in place of the span marker) moves to the time and
    // tells its tick observers; the time text shows it.
    void SetTime(const unsigned& uiTime);
    // The span marker in place of the time cursor; the time text shows the
    // span.
    void ShowSpan(const unsigned& uiStart, const unsigned& uiEnd);
    void MoveSpan(const int& iDelta);
    void HideSpan();
    // The ruler and both cursors show the window.
    void SetVisibleRange(const unsigned& uiStart, const unsigned& uiEnd);

    // --- snapping and zoom ----------------------------------------------------

    bool IsSnapping() const { return m_bSnapping; }
    // While on, dragged bars snap to the ruler's tick step.
    void ToggleSnapping();
    // As the wheel over the ruler at (x, y); true when the point was there
    // and the range was asked to zoom.
    bool ZoomIn(const float& fX, const float& fY);
    bool ZoomOut(const float& fX, const float& fY);

    // "mm:ss:mmm" of the milliseconds; the minutes start again after 59.
    static Qo_String FormatTime(const unsigned& uiTime);

private:
    // The time at the absolute x within the visible window: 0 at and left
    // of the strip's left edge.
    unsigned TimeAt(float fX) const;
    bool IsInRuler(float fX, float fY) const;
    bool IsWithinRulerWidth(float fX) const;
    // Zooms the range about the time at x; the snap interval follows the
    // ruler's new step while snapping.
    void ZoomAt(float fX, float fFactor);
    // The snap interval of the range follows the ruler's tick step.
    void SnapToTicks();
    void WriteSpanText();
    void NotifyDragStarted();
    void NotifyDragFinished();

    float m_fRulerHeight;
    CGUIObject* m_pPointerTarget;
    bool m_bSnapping;
    bool m_bDraggingCursor;
    bool m_bCursorMovable;
    TimelineRuler* m_pRuler;
    TimelineCursor* m_pCursor;
    TimelineRangeCursor* m_pSpanCursor;
    TimelineRange* m_pRange;
    CGUIBaseTextField* m_pTimeText;
    ObserverList<TimelineNavigationObserver> m_Observers;
};

} // namespace qev

#endif
