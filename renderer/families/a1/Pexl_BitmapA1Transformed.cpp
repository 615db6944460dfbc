/*
 * Draws rotated and scaled RGB32 images into a one-bit bitmap. TransformedBlit turns away sources
 * and modes it does not draw, has the placement fill the setup and sample bounds, then passes both
 * to the shared walk with BrightnessOp, which turns each sample into a stored bit.
 */
#include "families/a1/Pexl_BitmapA1.h"

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_TransformPlacement.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"

namespace {

// Each sample of an RGB32 source, nearest or interpolated, becomes the bit of its brightness.
struct BrightnessOp {
    // Grey 0x808080 sums to 128 + 256 + 128 = 512 and sets the bit; 0x7F7F7F sums to 508 and
    // clears it.
    void Nearest(const Pexl_A1Cursor& d, uint32_t pixel) const { d.Store(Pexl_A1Rules::IsBright(pixel) ? 1 : 0); }
    void Filtered(const Pexl_A1Cursor& d, const Pexl_SampleQuad<uint32_t>& quad) const
    {
        // The quad becomes one colour before the test, so the threshold applies to the
        // interpolated brightness.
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
    const Pexl_TransformPlacement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    Pexl_TransformSetup setup;
    Pexl_SampleBounds bounds;
    // Must run before the walk, which reads the setup and bounds; on false nothing is drawn.
    if (!placement.Prepare(*this, *source, nullptr, setup, bounds)) {
        return;
    }
    Pexl_TransformWalk<Pexl_A1Rules>::Draw<Pexl_RGB32Rules>(*this, *source, setup, bounds, BrightnessOp{});
}
