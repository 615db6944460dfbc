#pragma once

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/argb32/Pexl_ARGB32ShapeRules.h"

#include <cstdint>

// The ARGB4444 rules as the shared fills and glyph writer read them: native colours are 16-bit pixel
// values, 32-bit colours are packed by narrowing, and fills blend on the widened pixel.
struct Pexl_ARGB4444ShapeRules : Pexl_ARGB4444Rules {
    static constexpr Pixel FromNative(uint32_t color) { return static_cast<Pixel>(color); }
    static constexpr Pixel FromARGB32(uint32_t color) { return Pack(color); }

    // The ARGB32 fill blend on the widened pixel (an 8-bit colour mixed over 256, the alpha accumulated
    // over the pixel's own), then narrowed.
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return Pack(Pexl_ARGB32ShapeRules::FillBlend(Widen32(pixel), color, alpha));
    }
};
