#ifndef TABLELOG_H
#define TABLELOG_H

#ifndef VELTRA_PLAYER_BUILD

#include "Qo_String.h"

// The error lines of the table classes go through the framework's trace
// with the "ERROR: " prefix; the message names the class and operation.
void LogTableError(const Qo_String& message);
void LogTableError(const char* pMessage);

#endif // VELTRA_PLAYER_BUILD

#endif // TABLELOG_H
