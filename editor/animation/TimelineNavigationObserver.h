#ifndef TIMELINENAVIGATIONOBSERVER_H
#define TIMELINENAVIGATIONOBSERVER_H

namespace qev
{

// Told when the user begins and ends moving the timeline's time cursor (by
// its head, or a step of the keys). Every notification does nothing unless
// the observer says otherwise; observers are not owned and never deleted
// through this interface.
class TimelineNavigationObserver
{
public:
    virtual void OnCursorDragStarted() {}
    virtual void OnCursorDragFinished() {}

protected:
    TimelineNavigationObserver() = default;
    TimelineNavigationObserver(const TimelineNavigationObserver&) = default;
    TimelineNavigationObserver& operator=(const TimelineNavigationObserver&) = default;
    ~TimelineNavigationObserver() = default;
};

} // namespace qev

#endif
