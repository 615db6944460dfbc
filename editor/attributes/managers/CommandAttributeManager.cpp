/*
 * Registers through AddExtension; the by-value shared pointer keeps the prototype alive meanwhile.
 */
#include "CommandAttributeManager.h"

bool qev::CommandAttributeManager::AddCommand(const int& classID, const Qo_String& name,
                                              NSmartPtr::SharedPtr<CGUICommand> pPrototype)
{
    return AddExtension(classID, name, pPrototype.Get(), false);
}
