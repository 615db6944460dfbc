/*
 * Hands the layouter prototype to the registry and deletes it afterwards, even when registration
 * throws.
 */
#include "LayouterAttributeManager.h"

#include "CGUILayouter.h"

#include <memory>

bool qev::LayouterAttributeManager::AddLayouter(const int& classID, const Qo_String& name, CGUILayouter* pPrototype)
{
    const std::unique_ptr<CGUILayouter> pOwned(pPrototype);
    return AddExtension(classID, name, pOwned.get(), false);
}
