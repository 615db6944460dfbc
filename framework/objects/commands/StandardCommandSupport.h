#ifndef STANDARDCOMMANDSUPPORT_H
#define STANDARDCOMMANDSUPPORT_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUIObject;

// What the standard commands share: finding their objects by ID in the
// application object's tree and logging their problems.
namespace StandardCommandSupport
{
// Visible or not; null for ID 0, without an application object and when no
// object has the ID.
CGUIObject* FindObject(const ObjectHandle_t& objectID);
// One line with the prefix "ERROR: ".
void LogError(const Qo_String& message);
} // namespace StandardCommandSupport

#endif // STANDARDCOMMANDSUPPORT_H
