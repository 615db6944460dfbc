#include "families/rgb555/Pexl_BitmapRGB555.h"

#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb555/Pexl_SamplerRGB555.h"
#include "blit/Pexl_Rotated16.h"
#include "blit/Pexl_SamplerSwitch.h"

// The rotated and scaled blits of the RGB555 family over the 16-bit rotated blits: an RGB555 source's
// nearest pixel is stored as it is (bit 15 included), every other sample packed; A8 and A5_2 sources are
// greys here and coverage only for the one-colour blit; alpha planes are read one byte a pixel.

namespace {

using RotatedRGB555 = Pexl_Rotated16<Pexl_RGB555Rules, Pexl_FilterRGB555>;

} // namespace

void Pexl_BitmapRGB555::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    RotatedRGB555::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB555& rotated) {
        // Only an RGB555 source has a keyed form; a keyed RGB32 source draws nothing, the others ignore the
        // key.
        rotated.PlainOf<Pexl_SamplerSwitch<Pexl_SamplerRGB555>,
            Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>,
            Pexl_SamplerSwitch<Pexl_SamplerRGB32>>(
            source->GetPixelType(), (flags & Pexl_DrawFlags::ColorKey) != 0, key);
    });
}

void Pexl_BitmapRGB555::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The plane is read one byte a pixel at the source's coordinates; none draws nothing.
    if (source == nullptr || mask == nullptr || !Pexl_HoldsBytePixels(*mask)) {
        return;
    }
    RotatedRGB555::With(*this, source, mask,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB555& rotated) {
        Pexl_SamplerSwitch<Pexl_SamplerRGB555, Pexl_SamplerRGB32, Pexl_SamplerARGB32, Pexl_SamplerA8,
            Pexl_SamplerA5_2>::For(source->GetPixelType(),
            [&]<class TSampler>() { rotated.Masked<TSampler, Pexl_SamplerA8>(*mask); });
    });
}

void Pexl_BitmapRGB555::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedRGB555::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB555& rotated) {
        const uint16_t native = Pexl_RGB555Rules::FromNative(color);
        Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(
            source->GetPixelType(), [&]<class TSampler>() { rotated.Colored<TSampler>(native); });
    });
}

void Pexl_BitmapRGB555::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The source's bytes are read as A5_2 whatever its type, so its rows must hold whole bytes.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    RotatedRGB555::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB555& rotated) {
        rotated.TwoColor(Pexl_RGB555Rules::FromNative(color1), Pexl_RGB555Rules::FromNative(color2));
    });
}
