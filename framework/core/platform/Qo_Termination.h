#ifndef QO_TERMINATION_H
#define QO_TERMINATION_H

// The system's requests to end the program (SIGTERM, SIGHUP and SIGINT on
// POSIX: a kill, a closed terminal, Control+C in it, a shut-down). Once
// installed, the first request is only noted, for the window's message pump
// to hand on as a close of the main window; a second request ends the
// process at once.

// Installs the handlers; before the window environment starts, so that no
// other handler takes these signals. Installing twice does nothing more.
void Qo_InstallTerminationRequests();

// Whether a request came since the last call; the note is cleared.
bool Qo_TakeTerminationRequest();

// Whether a request is in force: from the first signal until the program
// has put it to its user (Qo_EndTerminationRequest), whether or not the pump
// has taken it. Long runs of the GUI thread (an export, a save, an import, a
// wait for another program) look at it between their steps and stop, so that
// the request is answered within a second and not once they are done.
bool Qo_IsTerminationRequested();

// The program has asked its user what to do (who may choose to stay): work
// begun from now on runs again. A later signal still ends the process at
// once.
void Qo_EndTerminationRequest();

// Notes a request as a first signal does, without counting it (tests).
void Qo_RequestTermination();

#endif
