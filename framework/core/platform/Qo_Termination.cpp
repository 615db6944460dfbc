#include "Qo_Termination.h"

#include <atomic>
#include <csignal>
#include <signal.h>

namespace
{
// Written by the signal handler: lock-free atomics only.
std::atomic<int> s_iRequests{0};
// For the message pump: taken once.
std::atomic<bool> s_bPending{false};
// For the long runs: until the program has put the request to its user.
std::atomic<bool> s_bInForce{false};
std::atomic<bool> s_bInstalled{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

void Note()
{
    s_bInForce.store(true);
    s_bPending.store(true);
}

extern "C" void OnTerminationSignal(int iSignal)
{
    if (s_iRequests.fetch_add(1) == 0)
    {
        Note();
        return;
    }
    // Asked again: the program ends now, as the signal ends it by default.
    std::signal(iSignal, SIG_DFL);
    std::raise(iSignal);
}
} // namespace

void Qo_InstallTerminationRequests()
{
    if (s_bInstalled.exchange(true))
        return;
    struct sigaction action = {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Sleeps and waits of the main loop resume; it looks at the note on its
    // next pass.
    action.sa_flags = SA_RESTART;
    // SIGINT as well: Control+C in the terminal is the same request, and a
    // handler of ours keeps the window layer from taking it for a plain quit.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool Qo_TakeTerminationRequest()
{
    return s_bPending.exchange(false);
}

bool Qo_IsTerminationRequested()
{
    return s_bInForce.load();
}

void Qo_EndTerminationRequest()
{
    s_bInForce.store(false);
}

void Qo_RequestTermination()
{
    Note();
}
