#ifndef TEXTATTRIBUTEMANAGER_H
#define TEXTATTRIBUTEMANAGER_H

#include "ExtensionAttributeManager.h"

class CGUIText;

namespace qev
{

// The text types.
class TextAttributeManager : public ExtensionAttributeManager
{
public:
    // Registers a text type and deletes the prototype (may be null).
    bool AddText(const int& classID, const Qo_String& name, CGUIText* pPrototype);
};

} // namespace qev

#endif
