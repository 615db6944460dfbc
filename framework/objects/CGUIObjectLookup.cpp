/*
 * Forwards the ID search to the application root, giving null without one.
 */
#include "CGUIObjectLookup.h"

#include "CGUI.h"

CGUIObject* CGUIObjectLookup::InApplication(const ObjectHandle_t& objectID)
{
    CGUI* pRoot = CGUI::GetInstance();
    return pRoot != nullptr ? pRoot->GetObjectByID(objectID, false) : nullptr;
}
