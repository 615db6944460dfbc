#include "CGUIRequestedResource.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"

CGUIRequestedResource::~CGUIRequestedResource()
{
    Release();
}

void CGUIRequestedResource::Set(Qo_Int32 id)
{
    if (id == m_ID)
        return;
    Release();
    CGUIResourceManager* pManager = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    if (m_Kind == KIND_IMAGE)
        pManager->RequestImageResource(id);
    else
        pManager->RequestFontResource(id);
    // Stored once requested: an ID without its request is never held.
    m_ID = id;
}

void CGUIRequestedResource::Release()
{
    const Qo_Int32 id = m_ID;
    m_ID = 0;
    if (id == 0)
        return;
    // Also runs from destructors, which must not create services or throw
    // for a back end that is gone already.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasResourceManager())
        return;
    if (m_Kind == KIND_IMAGE && pRegistry->HasGfxWrap())
        pRegistry->GetResourceManager()->FreeImageResource(id);
    else if (m_Kind == KIND_FONT && pRegistry->HasFntWrap())
        pRegistry->GetResourceManager()->FreeFontResource(id);
}
