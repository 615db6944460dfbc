/*
 * Hands the text prototype to the registry and deletes it afterwards, even on exceptions.
 */
#include "TextAttributeManager.h"

#include "CGUIText.h"

#include <memory>

bool qev::TextAttributeManager::AddText(const int& classID, const Qo_String& name, CGUIText* pPrototype)
{
    const std::unique_ptr<CGUIText> pOwned(pPrototype);
    return AddExtension(classID, name, pOwned.get(), false);
}
