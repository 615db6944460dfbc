#ifndef QO_TERMINATION_H
#define QO_TERMINATION_H

// The system's requests to end the program (SIGTERM, SIGHUP on POSIX: a
// kill, a closed terminal, a shut-down). Once installed, the first request
// is only noted, for the window's message pump to hand on as a close of the
// main window; a second request ends the process at once.

// Installs the handlers; before the window environment starts, so that no
// other handler takes these signals. Installing twice does nothing more.
void Qo_InstallTerminationRequests();

// Whether a request came since the last call; the note is cleared.
bool Qo_TakeTerminationRequest();

// Notes a request as a first signal does, without counting it (tests).
void Qo_RequestTermination();

#endif
