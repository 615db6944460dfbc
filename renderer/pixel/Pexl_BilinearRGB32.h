#pragma once

#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// Bilinear interpolation of four RGB32 pixels (top left, top right, bottom left, bottom right) with the
// 8-bit weights fx and fy, each halved to 7 bits: the two pairs mixed with fx over 128, then the two
// results with fy, every mix rounding towards minus infinity. Because of the halving fx = 255 does not
// reach the right-hand pixels. The result's top byte is 0. Inline: scaled blits call it once a pixel.
inline uint32_t Pexl_BilinearRGB32(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight,
    uint32_t fx, uint32_t fy)
{
    const uint32_t wx = (fx & 0xFF) >> 1;
    const uint32_t wy = (fy & 0xFF) >> 1;
    const uint32_t top = Pexl_PixelMath::MixRgb7(topLeft, topRight, wx);
    const uint32_t bottom = Pexl_PixelMath::MixRgb7(bottomLeft, bottomRight, wx);
    return Pexl_PixelMath::MixRgb7(top, bottom, wy);
}
