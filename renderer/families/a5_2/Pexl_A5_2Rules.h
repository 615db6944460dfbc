#pragma once

#include "core/Pexl_PixelType.h"

#include <cstdint>

// Pixel rules of the A5_2 family: one byte a pixel: a 5-bit value and a 2-bit tag.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_A5_2Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A5_2;
    using Pixel = uint8_t;

    static constexpr uint32_t Stride(uint32_t width) { return width; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // The coverage of a byte: tag 01 (byte & 6 = 2) gives the value widened to 8 bits, tag 11 gives
    // 255, tags 00 and 10 give 0.
    static constexpr uint32_t Coverage(uint8_t byte)
    {
        switch (byte & 6) {
        case 2:
            return (byte | (byte >> 5)) & 0xFF;
        case 6:
            return 255;
        default:
            return 0;
        }
    }
};
