#pragma once

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/argb4444/Pexl_BlendARGB4444.h"
#include "families/argb32/Pexl_ARGB32ShapeRules.h"
#include "pixel/Pexl_SaturatedAdd.h"

#include <cstdint>

// The ARGB4444 rules as the shared fills, glyph writer, lines, circles and polygons read them: native
// colours are 16-bit pixel values, 32-bit colours are packed by narrowing, and every blend works on the
// widened pixel as the ARGB32 family's does, narrowed back.
struct Pexl_ARGB4444ShapeRules : Pexl_ARGB4444Rules {
    static constexpr Pixel FromNative(uint32_t color) { return static_cast<Pixel>(color); }
    static constexpr Pixel FromARGB32(uint32_t color) { return Pack(color); }

    // The ARGB32 fill blend on the widened pixel (an 8-bit colour mixed over 256, the alpha accumulated
    // over the pixel's own), then narrowed.
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return Pack(Pexl_ARGB32ShapeRules::FillBlend(Widen32(pixel), color, alpha));
    }

    // As on ARGB32: the antialiased dot keeps its neighbours strictly inside the clip rectangle, and the
    // runs inside an antialiased polygon are blended with the alpha too, 255 included.
    static constexpr bool kStrictDotNeighbours = true;
    static constexpr bool kBlendAntialiasedRuns = true;

    // Coverage lays the colour over by the colour-alpha blend (the colour's alpha nibble times the
    // coverage accumulates over the pixel's), so a translucent pixel keeps its alpha up to date.
    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t weight)
    {
        return Pexl_BlendARGB4444ColorAlpha(pixel, color, static_cast<uint8_t>(weight));
    }

    static Pixel CoverageFull(Pixel pixel, Pixel color) { return CoverageBlend(pixel, color, 255); }

    // Texels and tints blend by the plain rule: the colour's alpha nibble is not used.
    static Pixel TextureBlend(Pixel pixel, Pixel color, uint32_t weight)
    {
        Pexl_BlendARGB4444(&pixel, color, static_cast<uint8_t>(weight));
        return pixel;
    }

    // Red, green and blue added on channels widened by x 17, each sum limited to 255 and narrowed, which is
    // each nibble sum limited to 15; the pixel becomes opaque whatever the texel's alpha.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        return static_cast<Pixel>(0xF000u | Pack(Pexl_AddSaturatedRgb8(WidenRgb(pixel), WidenRgb(texel))));
    }
};
