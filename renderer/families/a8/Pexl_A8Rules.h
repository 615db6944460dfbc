#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the A8 family: one coverage or grey byte a pixel.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_A8Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A8;
    using Pixel = uint8_t;
    using Cursor = Pexl_WordCursor<uint8_t>;

    static constexpr uint32_t Stride(uint32_t width) { return width; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // As a blit source: the byte is a grey level, compared with a colour key as it is, and a coverage.
    static constexpr Pexl_GreySample Sample(Pixel pixel) { return {pixel}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel; }
    static constexpr uint32_t Coverage(Pixel pixel) { return pixel; }
};
