#pragma once

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "pixel/Pexl_Blend32.h"

#include <cstdint>

// The ARGB4444 blends: the 32-bit rule of the same kind applied to the pixel and the colour widened to
// 8 bits a channel, every channel of the result, alpha included, narrowed back to its high nibble. Inline
// because the kernels call them once a pixel.

// The plain blend: red, green and blue move towards the colour with the weight alpha >> 1, the alpha
// accumulates over the pixel's own; the colour's alpha nibble is not used.
inline void Pexl_BlendARGB4444(uint16_t* pixel, uint16_t color, uint8_t alpha)
{
    uint32_t wide = Pexl_ARGB4444Rules::Widen32(*pixel);
    Pexl_BlendARGB32(&wide, Pexl_ARGB4444Rules::Widen32(color), alpha);
    *pixel = Pexl_ARGB4444Rules::Pack(wide);
}

// The colour-alpha blend: the colour's own alpha times the given one accumulates over the pixel's alpha.
inline uint16_t Pexl_BlendARGB4444ColorAlpha(uint16_t pixel, uint16_t color, uint8_t alpha)
{
    uint32_t wide = Pexl_ARGB4444Rules::Widen32(pixel);
    Pexl_BlendARGB32ColorAlpha(&wide, Pexl_ARGB4444Rules::Widen32(color), alpha);
    return Pexl_ARGB4444Rules::Pack(wide);
}
