#ifndef QO_CLOCK_H
#define QO_CLOCK_H

// The high-resolution counter, the millisecond and microsecond clocks derived
// from it, and waiting. While a Qo_TestClock exists the counter reads the test
// clock instead of the monotonic system clock.

#include "Qo_Types.h"

// A counter value as two 32-bit words, the high word first.
struct Qo_HighResCounter_t
{
    Qo_UInt32 high;
    Qo_UInt32 low;
};

// Reads the high-resolution counter.
void Qo_QueryCounter(Qo_HighResCounter_t& counter);
// Ticks of the counter per second.
Qo_UInt64 Qo_GetCounterFrequency();

// counter / frequency x 1000, truncated and wrapped to 32 bits (wraps after
// about 49.7 days: compare times only by unsigned differences).
Qo_UInt32 Qo_CounterToMilliseconds(const Qo_HighResCounter_t& counter);
// counter / frequency x 1000000, truncated and wrapped to 32 bits.
Qo_UInt32 Qo_CounterToMicroseconds(const Qo_HighResCounter_t& counter);

// The millisecond and microsecond clocks: the counter read now and converted.
Qo_UInt32 Qo_GetMilliseconds();
Qo_UInt32 Qo_GetMicroseconds();

// Waits the given milliseconds: sleeping, or with busy set by reading the
// millisecond clock until the elapsed time (now - start, unsigned) reaches the
// length. While a test clock is installed the wait advances that clock by the
// length instead and returns at once. Returns true.
bool Qo_Wait(unsigned milliseconds, bool busy);

#endif
