#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>

// A scaled blit of a run-length source: it is scaled by whole factors, destination size over source size,
// and never filtered or keyed. Sizes of 0 or below, and factors beyond 16 bits, draw nothing. At global
// alpha 255 the colour table is weighed by TOpaque with the destination rules TOpaqueRules, below it by the
// entries' alpha times the global alpha with TRules. Include from renderer sources only.
template <class TRules, class TOpaqueRules, class TOpaque>
void Pexl_ZoomRunLength(Pexl_Bitmap& dest, Pexl_Bitmap& source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint8_t alpha)
{
    if (dest.GetPixels() == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 || destHeight <= 0) {
        return;
    }
    const int32_t hf = destWidth / sourceWidth;
    const int32_t vf = destHeight / sourceHeight;
    if (hf > 0xFFFF || vf > 0xFFFF) {
        return;
    }
    const Pexl_BlitRect rect{sourceWidth, sourceHeight, sourceX, sourceY, destX, destY};
    const auto h = static_cast<uint16_t>(hf);
    const auto v = static_cast<uint16_t>(vf);
    if (alpha == 255) {
        Pexl_RunLengthBlit<TOpaqueRules, TOpaque>::DrawScaled(dest, source, rect, alpha, h, v);
    } else {
        Pexl_RunLengthBlit<TRules, TOpaque>::DrawScaled(dest, source, rect, alpha, h, v);
    }
}

// Whether a pixel type is one of the run-length image types.
constexpr bool Pexl_IsRunLengthType(uint32_t type)
{
    return type == Pexl_PixelType::RGB32RLE8 || type == Pexl_PixelType::RGB32RLE16;
}
