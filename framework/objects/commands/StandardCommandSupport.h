#ifndef STANDARDCOMMANDSUPPORT_H
#define STANDARDCOMMANDSUPPORT_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUIObject;

// What the standard commands share: logging their problems.
namespace StandardCommandSupport
{
// One line with the prefix "ERROR: ".
void LogError(const Qo_String& message);
} // namespace StandardCommandSupport

#endif // STANDARDCOMMANDSUPPORT_H
