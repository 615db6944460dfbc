#pragma once

#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// Bilinear interpolation of four 8-bit values (coverages, alphas, grey levels: top left, top right,
// bottom left, bottom right) with the 8-bit weights fx and fy used as they are, over 256, every mix rounding
// towards minus infinity. So fx = 255 stops short of the right-hand values: 0 and 255 give 254.
inline uint32_t Pexl_BilinearA8(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight,
    uint32_t fx, uint32_t fy)
{
    const uint32_t wx = fx & 0xFF;
    const uint32_t top = Pexl_PixelMath::MixChannel<8>(topLeft, topRight, wx);
    const uint32_t bottom = Pexl_PixelMath::MixChannel<8>(bottomLeft, bottomRight, wx);
    return Pexl_PixelMath::MixChannel<8>(top, bottom, fy & 0xFF);
}
