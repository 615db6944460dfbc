#include "ExtensionManager.h"

#include "CGUIFactoryManager.h"
#include "CGUIServices.h"
#include "CustomExtensionFactory.h"

namespace
{
// The factory manager deletes what it was handed for deletion: the one
// custom-extension factory must be listed once, also when a second top
// controller is made while the manager lives.
bool ExtensionFactoryIsListed(const CGUIFactoryManager& manager, const CGUIFactory* pFactory)
{
    for (auto* pNode = manager.GetFactoryList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_Element.pFactory == pFactory)
            return true;
    return false;
}
} // namespace

ExtensionManager::ExtensionManager(qev::AttributeManager* pAttributeManager) : m_pAttributeManager(pAttributeManager)
{
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    if (!ExtensionFactoryIsListed(*pFactories, pFactory))
        pFactories->AddFactory(pFactory, true);
}

ExtensionManager::~ExtensionManager() = default;

void ExtensionManager::Init()
{
}
