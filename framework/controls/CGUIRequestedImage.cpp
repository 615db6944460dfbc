/*
 * Asks the graphics wrapper for the held image's size, or answers 0 without asking while the ID is
 * 0.
 */
#include "CGUIRequestedImage.h"

#include "CGUIComponentRegistry.h"
#include "CGfxWrap.h"

Qo_UInt32 CGUIRequestedImage::GetWidth() const
{
    return Get() != 0 ? CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetImgWidth(Get()) : 0;
}

Qo_UInt32 CGUIRequestedImage::GetHeight() const
{
    return Get() != 0 ? CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetImgHeight(Get()) : 0;
}
