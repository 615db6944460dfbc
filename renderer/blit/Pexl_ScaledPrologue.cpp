/*
 * Checks the bitmaps of a scaled blit before handing its rectangles to the stretch set-up, and
 * sorts bitmaps by bytes per pixel.
 */
#include "blit/Pexl_ScaledPrologue.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

bool Pexl_PrepareScaledBlit(const Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Pexl_Bitmap* mask,
    int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth,
    int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags, Pexl_StretchSetup& setup)
{
    // The null test must come first, as the later terms dereference source; on this exit setup is
    // left untouched.
    if (source == nullptr || source->GetPixels() == nullptr || dest.GetPixels() == nullptr ||
        (mask != nullptr && mask->GetPixels() == nullptr)) {
        return false;
    }
    // A width of -1 becomes 4294967295 here, which the set-up refuses as too large.
    return Pexl_PrepareStretchBlit(*source, mask, dest, static_cast<uint32_t>(sourceWidth),
        static_cast<uint32_t>(sourceHeight), sourceX, sourceY, static_cast<uint32_t>(destWidth),
        static_cast<uint32_t>(destHeight), destX, destY, flags, setup);
}

bool Pexl_HoldsBytePixels(const Pexl_Bitmap& bitmap)
{
    return Pexl_PixelType::BytesPerPixel(bitmap.GetPixelType()) != 0;
}

bool Pexl_HoldsPixelsOf(const Pexl_Bitmap& bitmap, uint32_t bytes)
{
    // Passing 0 would match exactly the types Pexl_HoldsBytePixels rejects.
    return Pexl_PixelType::BytesPerPixel(bitmap.GetPixelType()) == bytes;
}
