#ifndef TIMELINERANGEOBSERVER_H
#define TIMELINERANGEOBSERVER_H

namespace qev
{

// Told when the timeline's total length or its visible window changed.
// Every notification does nothing unless the observer says otherwise; a
// change the observer asks for from inside a notification is ignored.
class TimelineRangeObserver
{
public:
    virtual void OnTotalLengthChanged() {}
    virtual void OnVisibleRangeChanged() {}

protected:
    TimelineRangeObserver() = default;
    TimelineRangeObserver(const TimelineRangeObserver&) = default;
    TimelineRangeObserver& operator=(const TimelineRangeObserver&) = default;
    ~TimelineRangeObserver() = default;
};

} // namespace qev

#endif
