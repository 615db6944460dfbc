#pragma once

#include "families/rgb32/Pexl_RGB32Rules.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The RGB32 rules as the line and polygon code reads them; weighted pixels take the coverage halved to a
// 7-bit weight and leave with top byte 0 (CoverageBlend).
struct Pexl_RGB32ShapeRules : Pexl_RGB32Rules {
    // Runs inside an antialiased polygon are stored at alpha 255.
    static constexpr bool kBlendAntialiasedRuns = false;

    static constexpr Pixel TextureBlend(Pixel pixel, Pixel color, uint32_t weight)
    {
        return CoverageBlend(pixel, color, weight);
    }

    // A texel added to the pixel, each of red, green and blue limited to 255; the top byte becomes 0.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        uint32_t result = 0;
        for (uint32_t shift = 0; shift < 24; shift += 8) {
            const uint32_t sum = ((pixel >> shift) & 0xFF) + ((texel >> shift) & 0xFF);
            result |= (sum > 255 ? 255 : sum) << shift;
        }
        return result;
    }
};
