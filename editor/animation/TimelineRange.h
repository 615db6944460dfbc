#ifndef TIMELINERANGE_H
#define TIMELINERANGE_H

#include "AnimationModifierObserver.h"
#include "ObserverList.h"

#include <vector>

namespace qev
{

class AnimationModifier;
class TimelineRangeObserver;

// What the timeline shows, in milliseconds: the visible window, the span
// that the active chain's animations cover (it observes their modifiers),
// the total length of the timeline (the later of the visible end and the
// content end), the scrollable area that represents it and the grid that
// dragged bars snap to. The rows, bars, ruler and cursor read it; it tells
// its observers when the total length or the window changed, and ignores
// every change asked for while it tells them. GUI thread only.
class TimelineRange : public AnimationModifierObserver
{
public:
    TimelineRange();
    TimelineRange(const TimelineRange&) = delete;
    TimelineRange& operator=(const TimelineRange&) = delete;
    // Does not unregister from the modifiers: they go first.
    virtual ~TimelineRange();

    // A modifier moved by a bar changes the content span.
    void OnMoveRequested(AnimationModifier* pModifier, const int& delta) override;
    void OnMoveFinished(AnimationModifier* pModifier) override;

    // Observes the modifier, appends it and recomputes the content span.
    void AddModifier(AnimationModifier* pModifier);
    // The first occurrence is no longer observed and goes; the content span
    // follows. A modifier not held is ignored.
    void RemoveModifier(AnimationModifier* pModifier);
    // Every modifier is no longer observed and goes; the content span stays
    // as it was until the next modifier comes.
    void ClearModifiers();

    // Not owned.
    void AddObserver(TimelineRangeObserver* pObserver);
    // The first registration goes.
    void RemoveObserver(TimelineRangeObserver* pObserver);

    unsigned GetVisibleStart() const { return m_uiVisibleStart; }
    unsigned GetVisibleEnd() const { return m_uiVisibleEnd; }
    unsigned GetVisibleLength() const { return m_uiVisibleLength; }
    unsigned GetSnapInterval() const { return m_uiSnapInterval; }
    unsigned GetContentStart() const { return m_uiContentStart; }
    unsigned GetContentEnd() const { return m_uiContentEnd; }
    unsigned GetContentLength() const { return m_uiContentLength; }
    // The time at the left edge of the scrollable area.
    unsigned GetOrigin() const { return m_uiOrigin; }
    unsigned GetTotalLength() const { return m_uiTotalLength; }
    // The length the horizontal scroll area represents.
    unsigned GetScrollLength() const { return m_uiScrollLength; }

    // The grid dragged bars snap to; no notification.
    void SetSnapInterval(unsigned uiSnapInterval) { m_uiSnapInterval = uiSnapInterval; }

    // Moves the window by the milliseconds; refused below 0, and forwards
    // once the window starts past the content and ends past the timeline.
    // A window ending past the timeline lengthens it.
    void ScrollBy(const int& iDelta);
    // The window, keeping its length, starts at the time; refused before the
    // origin, when it would end past the timeline or not move.
    void ScrollTo(const unsigned& uiStart);
    // Scales the window about the pivot, which keeps its place on the screen:
    // a factor below 1 zooms in, above 1 out. Refused for a pivot outside the
    // window, for a window of 300 ms or less, and for zooming out when all of
    // the content is visible with room to spare already.
    void Zoom(const unsigned& uiPivot, const float& fFactor);

    // The time at a pixel offset into a strip of the given width that spans
    // the scrollable length from the origin, as rows and bars map the
    // pointer: trunc(offset / width x scroll length) + origin; 0 at and left
    // of the strip's left edge (and for a strip without width).
    unsigned TimeAtOffset(float fOffset, float fWidth) const;

private:
    // Sets the notifying flag for its lifetime, also when an observer throws.
    class NotifyingScope
    {
    public:
        explicit NotifyingScope(bool& bNotifying) : m_bNotifying(bNotifying) { m_bNotifying = true; }
        ~NotifyingScope() { m_bNotifying = false; }
        NotifyingScope(const NotifyingScope&) = delete;
        NotifyingScope& operator=(const NotifyingScope&) = delete;

    private:
        bool& m_bNotifying;
    };

    // The smallest start and the largest finish of the modifiers; when they
    // changed, the total length follows.
    void UpdateContentSpan();
    // The later of the visible end and (with modifiers) the content end; a
    // change, or an origin other than 0, resets the origin and tells the
    // observers.
    void UpdateTotalLength();
    // OnVisibleRangeChanged to every observer.
    void NotifyVisibleRange();

    unsigned m_uiVisibleStart;
    unsigned m_uiVisibleEnd;
    unsigned m_uiVisibleLength;
    unsigned m_uiSnapInterval;
    unsigned m_uiContentStart;
    unsigned m_uiContentEnd;
    unsigned m_uiContentLength;
    unsigned m_uiOrigin;
    unsigned m_uiTotalLength;
    unsigned m_uiScrollLength;
    bool m_bNotifying;
    ObserverList<TimelineRangeObserver> m_Observers;
    std::vector<AnimationModifier*> m_Modifiers;
};

} // namespace qev

#endif
