/*
 * Turns a pending termination request into an exception that long work can raise between its
 * steps, and keeps a program-wide flag for work that ended early.
 */
#include "TerminationRequestedException.h"

#include "Qo_String.h"
#include "Qo_Termination.h"

TerminationRequestedException::~TerminationRequestedException() = default;

Qo_String TerminationRequestedException::GetDescription() const
{
    return Qo_String("The system asked the editor to end.");
}

void TerminationRequestedException::ThrowIfRequested()
{
    if (Qo_IsTerminationRequested())
        throw TerminationRequestedException();
}

namespace
{
// Starts false; nothing here sets it back once noted.
bool s_bWorkStopped = false;
} // namespace

void TerminationRequestedException::NoteWorkStopped()
{
    s_bWorkStopped = true;
}

bool TerminationRequestedException::WasWorkStopped()
{
    return s_bWorkStopped;
}
