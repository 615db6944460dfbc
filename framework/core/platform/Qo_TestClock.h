#ifndef QO_TESTCLOCK_H
#define QO_TESTCLOCK_H

// A clock for tests: while an object of this class exists, the high-resolution
// counter and with it the millisecond and microsecond clocks (and so every
// timer, double-click and animation time) read this clock, which moves only when
// the test advances it. Qo_Wait advances it instead of sleeping. One test clock
// at a time; creating a second one while another exists is a programming error.

#include "Qo_Types.h"

#include <atomic>

class Qo_TestClock
{
public:
    // Installs the clock at the given millisecond time.
    explicit Qo_TestClock(Qo_UInt32 milliseconds = 0);
    // Gives the counter back to the system clock.
    ~Qo_TestClock();
    Qo_TestClock(const Qo_TestClock&) = delete;
    Qo_TestClock& operator=(const Qo_TestClock&) = delete;

    void SetMilliseconds(Qo_UInt32 milliseconds);
    void Advance(Qo_UInt32 milliseconds);
    void AdvanceMicroseconds(Qo_UInt64 microseconds);

    // The clock's counter value in ticks of the counter frequency.
    Qo_UInt64 GetTicks() const;

    // The installed test clock, null when the system clock runs.
    static Qo_TestClock* GetInstalled();

private:
    std::atomic<Qo_UInt64> m_ticks;
};

#endif
