#ifndef CGUITIMER_H
#define CGUITIMER_H

#include "Qo_TListDoubleLinked.h"

class CGUIAnimatable;

// The framework's clock and its periodic-callback service. All framework times
// are unsigned 32-bit milliseconds of GetTime and are compared only by
// unsigned differences, so they stay right when the clock wraps. Clients
// (CGUIAnimatable) are called only from Process, which the main loop runs once
// per turn on the GUI thread; GetNextDueTime bounds the loop's wait. The one
// instance lives in the service registry.
class CGUITimer
{
public:
    // One registered client.
    struct CTimerCallback
    {
        unsigned remaining; // ms left until the next call
        unsigned interval;  // the period, never 0
        CGUIAnimatable* pClient; // not owned
        unsigned lastTime;  // timer time when the entry was last updated
    };

    // Creates the timer and stores it in the service registry, unless the
    // registry holds one already.
    static void CreateInstance();

    // Milliseconds of the platform's high-resolution counter (a test clock
    // when one is installed), wrapping at 2^32. Any thread may ask.
    virtual unsigned GetTime();
    // Takes itself out of the registry when it is the registered timer.
    virtual ~CGUITimer();

    CGUITimer(const CGUITimer&) = delete;
    CGUITimer& operator=(const CGUITimer&) = delete;

    // Registers the client to be called every interval ms from now on; a
    // client registered already restarts with the new interval. Interval 0 is
    // ignored.
    void AddCallback(unsigned interval, CGUIAnimatable* pClient);
    // Safe inside a client's own callback and for clients without an entry.
    void RemoveCallback(const CGUIAnimatable* pClient);
    bool HasCallback(const CGUIAnimatable* pClient) const;

    // Advances every entry and calls the clients that are due.
    void Process();
    // The smallest remaining time of all entries, at most 1000 ms.
    unsigned GetNextDueTime() const;

protected:
    CGUITimer();

private:
    using CallbackList = Qo_TListDoubleLinked<CTimerCallback>;

    CallbackList::Node* FindEntry(const CGUIAnimatable* pClient) const;

    // Newest entry first.
    CallbackList m_Callbacks;
};

#endif // CGUITIMER_H
