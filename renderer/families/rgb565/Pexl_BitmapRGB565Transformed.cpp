#include "families/rgb565/Pexl_BitmapRGB565.h"

#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "blit/Pexl_Rotated16.h"
#include "blit/Pexl_SamplerSwitch.h"

// The rotated and scaled blits of the RGB565 family, the player's screen: colour sources stored or
// blended by the global alpha (an RGB565 source also keyed), colour sources through an alpha plane, and
// one or two colours through the coverage or ramp codes of A8 and A5_2 sources.

namespace {

using RotatedRGB565 = Pexl_Rotated16<Pexl_RGB565Rules, Pexl_FilterRGB565>;

bool IsAlphaSource(const Pexl_Bitmap& source)
{
    return source.GetPixelType() == Pexl_PixelType::A8 || source.GetPixelType() == Pexl_PixelType::A5_2;
}

} // namespace

void Pexl_BitmapRGB565::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    RotatedRGB565::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB565& rotated) {
        // Only an RGB565 source has a keyed form; the key does not apply to the grey of A8 and A5_2 sources
        // and leaves the other colour sources undrawn.
        rotated.PlainOf<Pexl_SamplerSwitch<Pexl_SamplerRGB565>,
            Pexl_SamplerSwitch<Pexl_SamplerA8, Pexl_SamplerA5_2>,
            Pexl_SamplerSwitch<Pexl_SamplerRGB32, Pexl_SamplerARGB32, Pexl_SamplerARGB4444>>(
            source->GetPixelType(), (flags & Pexl_DrawFlags::ColorKey) != 0, key);
    });
}

void Pexl_BitmapRGB565::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    // ARGB32 and ARGB4444 sources read the alpha of a mask in their own format, or their own without a
    // mask; the other sources read a mask one byte a pixel and draw nothing without one.
    const uint32_t type = source->GetPixelType();
    const bool ownFormat = type == Pexl_PixelType::ARGB32 || type == Pexl_PixelType::ARGB4444;
    const Pexl_Bitmap* plane = mask != nullptr ? mask : (ownFormat ? source : nullptr);
    if (plane == nullptr ||
        (ownFormat ? !Pexl_HoldsPixelsOf(*plane, Pexl_PixelType::BytesPerPixel(type)) : !Pexl_HoldsBytePixels(*plane))) {
        return;
    }
    RotatedRGB565::With(*this, source, plane,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB565& rotated) {
        Pexl_SamplerSwitch<Pexl_SamplerRGB565, Pexl_SamplerRGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(
            type, [&]<class TSampler>() { rotated.Masked<TSampler, Pexl_SamplerA8>(*plane); }) ||
            Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerARGB4444>::For(
                type, [&]<class TSampler>() { rotated.Masked<TSampler, TSampler>(*plane); });
    });
}

void Pexl_BitmapRGB565::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr || !IsAlphaSource(*source)) {
        return;
    }
    RotatedRGB565::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB565& rotated) {
        const uint16_t native = Pexl_RGB565Rules::FromNative(color);
        Pexl_SamplerSwitch<Pexl_SamplerA8, Pexl_SamplerA5_2>::For(
            source->GetPixelType(), [&]<class TSampler>() { rotated.Colored<TSampler>(native); });
    });
}

void Pexl_BitmapRGB565::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // A8 and A5_2 bytes alike are read as ramp codes.
    if (source == nullptr || !IsAlphaSource(*source)) {
        return;
    }
    RotatedRGB565::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedRGB565& rotated) {
        rotated.TwoColor(Pexl_RGB565Rules::FromNative(color1), Pexl_RGB565Rules::FromNative(color2));
    });
}
