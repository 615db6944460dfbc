#ifndef TICKOBSERVER_H
#define TICKOBSERVER_H

namespace qev
{

// Told the time of the animation editor's timeline cursor, in milliseconds,
// whenever it moves (playing, dragging, jumping). Does nothing unless the
// observer says otherwise; observers are not owned and never deleted through
// this interface.
class TickObserver
{
public:
    virtual void OnTick(const unsigned& /*uiTime*/) {}

protected:
    TickObserver() = default;
    TickObserver(const TickObserver&) = default;
    TickObserver& operator=(const TickObserver&) = default;
    ~TickObserver() = default;
};

} // namespace qev

#endif
