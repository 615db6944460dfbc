#include "Qo_Clock.h"

#include "Qo_TestClock.h"

#include <chrono>
#include <thread>

namespace
{
// The counter counts nanoseconds of the monotonic clock, which never jumps with
// changes of the wall clock.
constexpr Qo_UInt64 COUNTER_FREQUENCY = 1000000000u;

Qo_UInt64 ReadTicks()
{
    if (const Qo_TestClock* testClock = Qo_TestClock::GetInstalled())
        return testClock->GetTicks();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<Qo_UInt64>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart).count());
}

Qo_UInt64 ToTicks(const Qo_HighResCounter_t& counter)
{
    return (static_cast<Qo_UInt64>(counter.high) << 32) | counter.low;
}

// counter / frequency x unitsPerSecond, truncated. Computed exactly in integers:
// a floating-point quotient could land just below a whole number and truncate
// one unit too low.
Qo_UInt32 Convert(const Qo_HighResCounter_t& counter, Qo_UInt64 unitsPerSecond)
{
    const unsigned __int128 scaled = static_cast<unsigned __int128>(ToTicks(counter)) * unitsPerSecond;
    return static_cast<Qo_UInt32>(scaled / COUNTER_FREQUENCY);
}
}

void Qo_QueryCounter(Qo_HighResCounter_t& counter)
{
    const Qo_UInt64 ticks = ReadTicks();
    counter.high = static_cast<Qo_UInt32>(ticks >> 32);
    counter.low = static_cast<Qo_UInt32>(ticks);
}

Qo_UInt64 Qo_GetCounterFrequency()
{
    return COUNTER_FREQUENCY;
}

Qo_UInt32 Qo_CounterToMilliseconds(const Qo_HighResCounter_t& counter)
{
    return Convert(counter, 1000u);
}

Qo_UInt32 Qo_CounterToMicroseconds(const Qo_HighResCounter_t& counter)
{
    return Convert(counter, 1000000u);
}

Qo_UInt32 Qo_GetMilliseconds()
{
    Qo_HighResCounter_t counter;
    Qo_QueryCounter(counter);
    return Qo_CounterToMilliseconds(counter);
}

Qo_UInt32 Qo_GetMicroseconds()
{
    Qo_HighResCounter_t counter;
    Qo_QueryCounter(counter);
    return Qo_CounterToMicroseconds(counter);
}

bool Qo_Wait(unsigned milliseconds, bool busy)
{
    if (Qo_TestClock* testClock = Qo_TestClock::GetInstalled())
    {
        testClock->Advance(milliseconds);
        return true;
    }
    if (!busy)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return true;
    }
    // The elapsed time as an unsigned difference stays right when the
    // millisecond clock wraps during the wait.
    const Qo_UInt32 start = Qo_GetMilliseconds();
    while (Qo_GetMilliseconds() - start < milliseconds)
    {
    }
    return true;
}
