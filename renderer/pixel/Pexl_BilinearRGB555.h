#pragma once

#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// Bilinear interpolation of four RGB555 pixels (top left, top right, bottom left, bottom right): the
// channels widened with zero low bits, the pairs mixed with fx over 256 and the two results with fy, every
// mix rounding towards minus infinity, each channel packed from its top five bits; bit 15 of the result is
// clear. Inline: scaled blits call it once a pixel.
inline uint16_t Pexl_BilinearRGB555(uint16_t topLeft, uint16_t topRight, uint16_t bottomLeft,
    uint16_t bottomRight, uint32_t fx, uint32_t fy)
{
    using Rules = Pexl_RGB555Rules;
    const uint32_t wx = fx & 0xFF;
    const uint32_t top = Pexl_PixelMath::MixRgb8(Rules::Widen(topLeft), Rules::Widen(topRight), wx);
    const uint32_t bottom = Pexl_PixelMath::MixRgb8(Rules::Widen(bottomLeft), Rules::Widen(bottomRight), wx);
    return Rules::Pack(Pexl_PixelMath::MixRgb8(top, bottom, fy & 0xFF));
}
