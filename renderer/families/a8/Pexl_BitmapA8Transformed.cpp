#include "families/a8/Pexl_BitmapA8.h"

#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a8/Pexl_OpaqueSamplerRGB565.h"
#include "blit/Pexl_Rotated16.h"
#include "blit/Pexl_SamplerSwitch.h"

// The rotated and scaled blits of the A8 family over the rotated-blit code of the 16-bit families, whose
// pixel rules A8 shares: colour sources become their grey level and every weighted pixel takes the A8
// blend.

namespace {

using RotatedA8 = Pexl_Rotated16<Pexl_A8Rules, Pexl_FilterBytes>;

} // namespace

void Pexl_BitmapA8::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t)
{
    RotatedA8::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedA8& rotated) {
        // No source is keyed: a keyed RGB32 source draws nothing, an A8 source draws as unkeyed.
        rotated.PlainOf<Pexl_SamplerSwitch<>, Pexl_SamplerSwitch<Pexl_SamplerA8>,
            Pexl_SamplerSwitch<Pexl_SamplerRGB32>>(
            source->GetPixelType(), (flags & Pexl_DrawFlags::ColorKey) != 0, 0);
    });
}

void Pexl_BitmapA8::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    // A missing mask is the source itself. RGB32 and ARGB32 sources read their mask as 32-bit words, A8
    // sources as bytes; an RGB565 source does not read one.
    const uint32_t type = source->GetPixelType();
    const Pexl_Bitmap* plane = type == Pexl_PixelType::RGB565 ? source : (mask != nullptr ? mask : source);
    const bool wordPlane = Pexl_PixelType::BytesPerPixel(plane->GetPixelType()) == 4;
    const bool wordSource = type == Pexl_PixelType::RGB32 || type == Pexl_PixelType::ARGB32;
    if ((wordSource && !wordPlane) || (type == Pexl_PixelType::A8 && !Pexl_HoldsBytePixels(*plane))) {
        return;
    }
    RotatedA8::With(*this, source, plane,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedA8& rotated) {
        Pexl_SamplerSwitch<Pexl_SamplerRGB32, Pexl_SamplerARGB32>::For(
            type, [&]<class TSampler>() { rotated.Masked<TSampler, Pexl_SamplerARGB32>(*plane); }) ||
            Pexl_SamplerSwitch<Pexl_SamplerA8, Pexl_OpaqueSamplerRGB565>::For(
                type, [&]<class TSampler>() { rotated.Masked<TSampler, TSampler>(*plane); });
    });
}

void Pexl_BitmapA8::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The bytes are read as coverage whatever the source's type, so its rows must hold whole bytes.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    RotatedA8::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedA8& rotated) { rotated.Colored<Pexl_SamplerA8>(Pexl_A8Rules::FromNative(color)); });
}

void Pexl_BitmapA8::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The bytes are read as ramp codes whatever the source's type.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    RotatedA8::With(*this, source, nullptr,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, [&](const RotatedA8& rotated) {
        rotated.TwoColor(Pexl_A8Rules::FromNative(color1), Pexl_A8Rules::FromNative(color2));
    });
}
