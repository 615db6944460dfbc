#ifndef TERMINATIONREQUESTEDEXCEPTION_H
#define TERMINATIONREQUESTEDEXCEPTION_H

#include "CGUIException.h"

// The system asked the editor to end (a signal) while a long run was under
// way: a save or an import stops at its next step, leaving every file as it
// was or whole, and the request is answered at once instead of after the
// run. Such runs call ThrowIfRequested between their steps; where they catch
// failures to go on, they let this one pass. No message box is shown for it:
// the editor's quit follows.
class TerminationRequestedException : public CGUIException
{
public:
    TerminationRequestedException() = default;
    TerminationRequestedException(const TerminationRequestedException&) = default;
    TerminationRequestedException& operator=(const TerminationRequestedException&) = default;
    ~TerminationRequestedException() override;

    Qo_String GetDescription() const override;

    // Throws while such a request is in force.
    static void ThrowIfRequested();
    // An import (or other work the user started) ended unfinished at such a
    // request: the editor then exits with a failure, as from a run that did
    // not do what it was asked.
    static void NoteWorkStopped();
    static bool WasWorkStopped();
};

#endif
