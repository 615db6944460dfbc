#ifndef CONTROLATTRIBUTEMANAGER_H
#define CONTROLATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

class CGUIObject;

namespace qev
{

// The control classes, registered by the control catalogue.
class ControlAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers a control class; the prototype (may be null) stays the
    // caller's. bReportDuplicate as for AddExtension.
    bool AddControl(const int& classID, const Qo_String& name, CGUIObject* pPrototype, const bool& bReportDuplicate);
};

} // namespace qev

#endif
