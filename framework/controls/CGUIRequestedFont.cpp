#include "CGUIRequestedFont.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"

CGUIRequestedFont::~CGUIRequestedFont()
{
    Release();
}

void CGUIRequestedFont::Set(FontResource_t id)
{
    if (id == m_ID)
        return;
    Release();
    if (id != 0)
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->RequestFontResource(id);
    // Stored once requested: an ID without its request is never held.
    m_ID = id;
}

void CGUIRequestedFont::Release()
{
    const FontResource_t id = m_ID;
    m_ID = 0;
    if (id == 0)
        return;
    // Also runs from destructors, which must not create services or throw
    // for a font back end that is gone already.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceManager() && pRegistry->HasFntWrap())
        pRegistry->GetResourceManager()->FreeFontResource(id);
}
