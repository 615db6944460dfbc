/*
 * Forwards to AddExtension, which reads the prototype's records during the call and stores no
 * pointer.
 */
#include "ControlAttributeManager.h"

#include "CGUIObject.h"

bool qev::ControlAttributeManager::AddControl(const int& classID, const Qo_String& name, CGUIObject* pPrototype,
                                              const bool& bReportDuplicate)
{
    return AddExtension(classID, name, pPrototype, bReportDuplicate);
}
