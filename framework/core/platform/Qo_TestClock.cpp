/*
 * Keeps a tick count that moves when a test sets or advances it, and publishes the clock through
 * one global pointer. Times are converted to ticks of the real counter's frequency, so readers
 * need no other scale.
 */
#include "Qo_TestClock.h"

#include "Qo_Clock.h"

#include <cassert>

namespace
{
std::atomic<Qo_TestClock*> g_installed{nullptr};

Qo_UInt64 TicksPerMillisecond()
{
    return Qo_GetCounterFrequency() / 1000u;
}
}

Qo_TestClock::Qo_TestClock(Qo_UInt32 milliseconds)
    : m_ticks(milliseconds * TicksPerMillisecond())
{
    // The exchange succeeds only from null, so an earlier clock stays installed. The destructor
    // likewise clears the pointer only if it still names this object.
    Qo_TestClock* expected = nullptr;
    const bool installed = g_installed.compare_exchange_strong(expected, this);
    assert(installed && "only one Qo_TestClock at a time");
    (void)installed;
}

Qo_TestClock::~Qo_TestClock()
{
    Qo_TestClock* expected = this;
    g_installed.compare_exchange_strong(expected, nullptr);
}

void Qo_TestClock::SetMilliseconds(Qo_UInt32 milliseconds)
{
    m_ticks.store(milliseconds * TicksPerMillisecond());
}

void Qo_TestClock::Advance(Qo_UInt32 milliseconds)
{
    m_ticks.fetch_add(milliseconds * TicksPerMillisecond());
}

void Qo_TestClock::AdvanceMicroseconds(Qo_UInt64 microseconds)
{
    m_ticks.fetch_add(microseconds * (Qo_GetCounterFrequency() / 1000000u));
}

Qo_UInt64 Qo_TestClock::GetTicks() const
{
    return m_ticks.load();
}

Qo_TestClock* Qo_TestClock::GetInstalled()
{
    return g_installed.load();
}
