#ifndef BEHAVIOURATTRIBUTEMANAGER_H
#define BEHAVIOURATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

class CGUIBehaviourDecorator;

namespace qev
{

// The behaviour classes.
class BehaviourAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers a behaviour class and deletes the prototype (may be null)
    // through a temporary object that owns it.
    bool AddBehaviour(const int& classID, const Qo_String& name, CGUIBehaviourDecorator* pPrototype);
};

} // namespace qev

#endif
