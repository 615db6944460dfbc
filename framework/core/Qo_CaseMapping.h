#ifndef QO_CASEMAPPING_H
#define QO_CASEMAPPING_H

#include "Qo_String.h"

// Case mapping by a fixed table, the same on every system and in every
// locale: filters and names that ignore case compare alike everywhere.

// Each UTF-16 unit mapped to its lower case on its own; surrogates and units
// without a lower case stay as they are.
Qo_String Qo_ToLower(const Qo_String& text);

#endif
