#ifndef TIMELINEBAROBSERVER_H
#define TIMELINEBAROBSERVER_H

namespace qev
{

class TimelineBar;

// Told what the user does with a timeline bar. Every notification does
// nothing unless the observer says otherwise; observers are not owned.
class TimelineBarObserver
{
public:
    // The bar needs another height (its attribute lines were shown or hidden).
    virtual void OnBarHeightChanged(TimelineBar* /*pBar*/) {}
    virtual void OnBarPressed(TimelineBar* /*pBar*/) {}
    virtual void OnBarDragFinished(TimelineBar* /*pBar*/) {}

protected:
    TimelineBarObserver() = default;
    TimelineBarObserver(const TimelineBarObserver&) = default;
    TimelineBarObserver& operator=(const TimelineBarObserver&) = default;
    ~TimelineBarObserver() = default;
};

} // namespace qev

#endif
