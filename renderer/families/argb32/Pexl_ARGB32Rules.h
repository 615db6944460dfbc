#pragma once

#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the ARGB32 family: 0xAARRGGBB words with a real alpha channel.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_ARGB32Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::ARGB32;
    using Pixel = uint32_t;
    using Cursor = Pexl_WordCursor<uint32_t>;

    static constexpr uint32_t Stride(uint32_t width) { return width * 4; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // As an alpha plane or the source of a one-colour blit: the alpha byte.
    static constexpr uint32_t Coverage(Pixel pixel) { return pixel >> 24; }
};
