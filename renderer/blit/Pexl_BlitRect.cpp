/*
 * Prepare cuts an unscaled blit's rectangle in place, and FitsInside then tests the cut rectangle
 * against an alpha plane.
 */
#include "blit/Pexl_BlitRect.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"

bool Pexl_BlitRect::Prepare(const Pexl_Bitmap& destination, const Pexl_Bitmap* source, uint32_t flags)
{
    if (source == nullptr || source->GetPixels() == nullptr || destination.GetPixels() == nullptr) {
        return false;
    }
    if ((flags & Pexl_DrawFlags::Preclipped) == 0 &&
        !destination.ClipBlit(source, width, height, sourceX, sourceY, destX, destY)) {
        return false;
    }
    // A preclipped rectangle has skipped ClipBlit, so its zero or negative size is caught only
    // here.
    return width > 0 && height > 0;
}

// With sourceX 10 and width 20, a bitmap 30 pixels wide passes and one of 29 fails.
bool Pexl_BlitRect::FitsInside(const Pexl_Bitmap& bitmap) const
{
    // Wide arithmetic: a corner plus a size cannot overflow.
    return bitmap.GetPixels() != nullptr && sourceX >= 0 && sourceY >= 0 &&
        static_cast<int64_t>(sourceX) + width <= static_cast<int64_t>(bitmap.GetWidth()) &&
        static_cast<int64_t>(sourceY) + height <= static_cast<int64_t>(bitmap.GetHeight());
}
