#include "CGUIRequestedImage.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGfxWrap.h"

CGUIRequestedImage::~CGUIRequestedImage()
{
    Release();
}

void CGUIRequestedImage::Set(ImageResource_t id)
{
    if (id == m_ID)
        return;
    Release();
    CGUIComponentRegistry::GetInstance()->GetResourceManager()->RequestImageResource(id);
    // Stored once requested: an ID without its request is never held.
    m_ID = id;
}

void CGUIRequestedImage::Release()
{
    const ImageResource_t id = m_ID;
    m_ID = 0;
    if (id == 0)
        return;
    // Also runs from destructors, which must not create services or throw
    // for a back end that is gone already.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceManager() && pRegistry->HasGfxWrap())
        pRegistry->GetResourceManager()->FreeImageResource(id);
}

Qo_UInt32 CGUIRequestedImage::GetWidth() const
{
    return m_ID != 0 ? CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetImgWidth(m_ID) : 0;
}

Qo_UInt32 CGUIRequestedImage::GetHeight() const
{
    return m_ID != 0 ? CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetImgHeight(m_ID) : 0;
}
