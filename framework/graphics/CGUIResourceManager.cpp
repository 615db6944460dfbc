#include "CGUIResourceManager.h"

#include "CGUIComponentRegistry.h"

#include <new>

void CGUIResourceManager::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceManager())
    {
        return;
    }
    pRegistry->SetResourceManager(new (std::nothrow) CGUIResourceManager());
}

CGUIResourceManager::~CGUIResourceManager() = default;

void CGUIResourceManager::HandleDeferredImages()
{
}

void CGUIResourceManager::FreeAllResources()
{
}
