/*
 * Checks a placement's bitmaps and source size, then derives the transform set-up and fits the
 * sample bounds to the source and optional plane.
 */
#include "blit/Pexl_TransformPlacement.h"

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_TransformSetup.h"
#include "core/Pexl_Bitmap.h"

bool Pexl_TransformPlacement::Prepare(const Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap* plane,
    Pexl_TransformSetup& setup, Pexl_SampleBounds& bounds) const
{
    if (source.GetPixels() == nullptr || dest.GetPixels() == nullptr ||
        (plane != nullptr && plane->GetPixels() == nullptr) || sourceWidth <= 0 || sourceHeight <= 0) {
        return false;
    }
    // Safe to cast only after the sign test above: -1 would wrap to 4294967295.
    const auto width = static_cast<uint32_t>(sourceWidth);
    const auto height = static_cast<uint32_t>(sourceHeight);
    // Bounds are fitted only once the set-up succeeds, so after false the caller must use neither
    // output.
    return Pexl_PrepareTransformedBlit(dest, width, height, sourceX, sourceY, destX, destY, angle, flags, scaleX,
               scaleY, pivotX, pivotY, setup) &&
        bounds.Fit(sourceX, sourceY, width, height, source, plane);
}
