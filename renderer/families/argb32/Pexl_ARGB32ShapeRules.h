#pragma once

#include "families/argb32/Pexl_ARGB32Rules.h"
#include "pixel/Pexl_Blend32.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The ARGB32 rules as the line, circle and polygon code reads them. Every weighted pixel keeps the
// destination's alpha up to date: coverage blends by the colour-alpha rule (the colour's own alpha times
// the coverage, accumulated over the pixel's), textures blend by the plain rule; a plain pixel stores the
// colour word, alpha included.
struct Pexl_ARGB32ShapeRules : Pexl_ARGB32Rules {
    static constexpr bool kStrictDotNeighbours = true;
    // Runs inside an antialiased polygon are blended with the alpha too, so an opaque colour at alpha 255
    // leaves them at the colour-alpha rule's weight 127.
    static constexpr bool kBlendAntialiasedRuns = true;

    static constexpr Pixel FromNative(uint32_t color) { return color; }
    static constexpr Pixel FromARGB32(uint32_t color) { return color; }

    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t weight)
    {
        Pexl_BlendARGB32ColorAlpha(&pixel, color, static_cast<uint8_t>(weight));
        return pixel;
    }

    static Pixel CoverageFull(Pixel pixel, Pixel color) { return CoverageBlend(pixel, color, 255); }

    // The fill's alpha mixes over 256 and accumulates over the pixel's alpha.
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return (Pexl_PixelMath::AccumulateAlpha(alpha, pixel >> 24) << 24) | Pexl_PixelMath::MixRgb8(pixel, color, alpha);
    }

    static Pixel TextureBlend(Pixel pixel, Pixel color, uint32_t weight)
    {
        Pexl_BlendARGB32(&pixel, color, static_cast<uint8_t>(weight));
        return pixel;
    }

    // Red, green and blue added and limited to 255; the pixel becomes opaque.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        uint32_t result = 0xFF000000u;
        for (uint32_t shift = 0; shift < 24; shift += 8) {
            const uint32_t sum = ((pixel >> shift) & 0xFF) + ((texel >> shift) & 0xFF);
            result |= (sum > 255 ? 255 : sum) << shift;
        }
        return result;
    }
};
