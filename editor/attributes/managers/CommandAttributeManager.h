#ifndef COMMANDATTRIBUTEMANAGER_H
#define COMMANDATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"

namespace qev
{

// The command classes.
class CommandAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers a command class; this call's reference to the prototype
    // (may be null) is released on return.
    bool AddCommand(const int& classID, const Qo_String& name, NSmartPtr::SharedPtr<CGUICommand> pPrototype);
};

} // namespace qev

#endif
