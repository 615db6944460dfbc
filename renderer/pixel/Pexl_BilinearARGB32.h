#pragma once

#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// Bilinear interpolation of four ARGB32 pixels (top left, top right, bottom left, bottom right) with the
// 8-bit weights fx and fy, each halved to 7 bits, for all four channels, alpha included: the two pairs
// mixed with fx over 128, then the two results with fy, every mix rounding towards minus infinity. As in
// Pexl_BilinearRGB32, fx = 255 does not reach the right-hand pixels. Inline: scaled and rotated blits call
// it once a pixel.
inline uint32_t Pexl_BilinearARGB32(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft,
    uint32_t bottomRight, uint32_t fx, uint32_t fy)
{
    // Alpha and green are shifted down into the red and blue places, so both pairs mix as masked words.
    const auto mix = [](uint32_t d, uint32_t c, uint32_t w) {
        constexpr uint32_t kPair = Pexl_PixelMath::kRedBlue;
        return Pexl_PixelMath::MixMasked<7>(d, c, w, kPair) |
            (Pexl_PixelMath::MixMasked<7>(d >> 8, c >> 8, w, kPair) << 8);
    };
    const uint32_t wx = (fx & 0xFF) >> 1;
    const uint32_t wy = (fy & 0xFF) >> 1;
    return mix(mix(topLeft, topRight, wx), mix(bottomLeft, bottomRight, wx), wy);
}
