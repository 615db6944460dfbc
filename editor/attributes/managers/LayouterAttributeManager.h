#ifndef LAYOUTERATTRIBUTEMANAGER_H
#define LAYOUTERATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

class CGUILayouter;

namespace qev
{

// The layouter classes.
class LayouterAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers a layouter class and deletes the prototype (may be null).
    bool AddLayouter(const int& classID, const Qo_String& name, CGUILayouter* pPrototype);
};

} // namespace qev

#endif
