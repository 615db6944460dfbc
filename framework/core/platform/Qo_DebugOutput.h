#ifndef QO_DEBUGOUTPUT_H
#define QO_DEBUGOUTPUT_H

// The debugger channel of the log. There is no debugger message channel on
// this platform, so the text goes to standard error, where a debugger or a
// terminal shows it.

// Writes a zero-terminated UTF-8 text unchanged (not as a format).
void Qo_DebugOutput(const char* utf8Text);

#endif
