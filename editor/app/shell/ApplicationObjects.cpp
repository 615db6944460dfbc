/*
 * Looks objects up by ID, fetching the application anew on each call.
 */
#include "ApplicationObjects.h"

#include "CGUI.h"

namespace qev
{

CGUIObject* ApplicationObjects::Find(ObjectHandle_t objectID)
{
    CGUI* pApplication = CGUI::GetInstance();
    return pApplication != nullptr ? pApplication->GetObjectByID(objectID, false) : nullptr;
}

} // namespace qev
