#include "families/a1/Pexl_BitmapA1.h"

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"

namespace {

// Each sample of an RGB32 source, nearest or interpolated, becomes the bit of its brightness.
struct BrightnessOp {
    void Nearest(const Pexl_A1Cursor& d, uint32_t pixel) const { d.Store(Pexl_A1Rules::IsBright(pixel) ? 1 : 0); }
    void Filtered(const Pexl_A1Cursor& d, const Pexl_SampleQuad<uint32_t>& quad) const
    {
        d.Store(Pexl_A1Rules::IsBright(Pexl_SamplerRGB32::Color(quad)) ? 1 : 0);
    }
};

} // namespace

void Pexl_BitmapA1::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t)
{
    // Below alpha 255 a bit would only be blended, which leaves it: nothing to walk.
    if (source == nullptr || source->GetPixelType() != Pexl_PixelType::RGB32 ||
        (flags & Pexl_DrawFlags::ColorKey) != 0 || alpha != 255) {
        return;
    }
    // An empty source rectangle is refused before the set-up divides by its size.
    if (source->GetPixels() == nullptr || m_pixels == nullptr || sourceWidth <= 0 || sourceHeight <= 0) {
        return;
    }
    const auto width = static_cast<uint32_t>(sourceWidth);
    const auto height = static_cast<uint32_t>(sourceHeight);
    Pexl_TransformSetup setup;
    Pexl_SampleBounds bounds;
    if (!Pexl_PrepareTransformedBlit(*this, width, height, sourceX, sourceY, destX, destY, angle, flags, scaleX,
            scaleY, pivotX, pivotY, setup) ||
        !bounds.Fit(sourceX, sourceY, width, height, *source, nullptr)) {
        return;
    }
    Pexl_TransformWalk<Pexl_A1Rules>::Draw<Pexl_RGB32Rules>(*this, *source, setup, bounds, BrightnessOp{});
}
