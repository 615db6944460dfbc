#pragma once

#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The 32-bit blends that the 32-bit families and the kernels drawing into them share. They are inline
// because the kernels call them once a pixel.

// Red, green and blue of the pixel move towards the colour with the 7-bit weight alpha >> 1; the alpha
// byte becomes alpha accumulated over the pixel's own. The colour's alpha byte is not used. Alpha 255
// therefore does not reach the colour: callers that must copy test for 255 first.
inline void Pexl_BlendARGB32(uint32_t* pixel, uint32_t color, uint8_t alpha)
{
    const uint32_t d = *pixel;
    const uint32_t a = alpha;
    *pixel = (Pexl_PixelMath::AccumulateAlpha(a, d >> 24) << 24) | Pexl_PixelMath::MixRgb7(d, color, a >> 1);
}

// As Pexl_BlendARGB32 with the colour's own alpha multiplied in for the accumulation. The colour weight
// is that effective alpha only when the pixel becomes opaque; over a pixel that stays translucent the
// colour is mixed with the given alpha.
inline void Pexl_BlendARGB32ColorAlpha(uint32_t* pixel, uint32_t color, uint8_t alpha)
{
    const uint32_t d = *pixel;
    const uint32_t effective = Pexl_PixelMath::Product255(color >> 24, alpha);
    const uint32_t result = Pexl_PixelMath::AccumulateAlpha(effective, d >> 24);
    const uint32_t weight = (result == 255 ? effective : static_cast<uint32_t>(alpha)) >> 1;
    *pixel = (result << 24) | Pexl_PixelMath::MixRgb7(d, color, weight);
}
