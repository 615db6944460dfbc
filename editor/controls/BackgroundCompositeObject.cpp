/*
 * Paints a nine-patch image over the object's current absolute rectangle. SetBackground stores the
 * image and its borders as a pair, DoDraw reads both on each draw, and the destructor releases the
 * image.
 */
#include "BackgroundCompositeObject.h"

#include "CGUIComponentRegistry.h"
#include "CGUIRect.h"
#include "CGfxWrap.h"

namespace qev
{

BackgroundCompositeObject::BackgroundCompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                     const float& fWidth, const float& fHeight,
                                                     const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

BackgroundCompositeObject::BackgroundCompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect,
                                                     const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, rect, objectID)
{
}

BackgroundCompositeObject::~BackgroundCompositeObject()
{
    m_Background.Release();
}

bool BackgroundCompositeObject::DoDraw()
{
    // Image 0 means no background, so the borders are not used then.
    if (m_Background.Get() != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(m_Background.Get(),
                                                                             GetCurrentAbsRect(), m_Borders, 255);
    return true;
}

void BackgroundCompositeObject::SetBackground(ImageResource_t image, const CGUINinePatch& borders)
{
    InvalidateArea();
    // With image 5 set, a call with 5 and other borders changes nothing; setting image 0 first and
    // then 5 applies them.
    if (image != m_Background.Get())
    {
        m_Background.Set(image);
        m_Borders = borders;
    }
    InvalidateArea();
}

} // namespace qev
