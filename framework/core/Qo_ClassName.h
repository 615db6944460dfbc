#ifndef QO_CLASSNAME_H
#define QO_CLASSNAME_H

#include "Qo_String.h"

#include <typeinfo>

// The class name of a run-time type as written in the source, for example
// "CGUIQuitCmd" or "qev::MyGUI"; the compiler's encoded name when it cannot
// be decoded. Log lines and diagnostics name objects by it.
Qo_String Qo_GetClassName(const std::type_info& type);

#endif
