#pragma once

#include "core/Pexl_PixelType.h"

#include <cstdint>

// Pixel rules of the ARGB4444 family: 16-bit words, four bits each of alpha, red, green and blue.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_ARGB4444Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::ARGB4444;
    using Pixel = uint16_t;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // A 4-bit channel taken to 8 bits (the nibble repeated) and back (its high nibble, no rounding).
    static constexpr uint32_t Widen(uint32_t nibble) { return nibble * 17; }
    static constexpr uint32_t Narrow(uint32_t channel) { return channel >> 4; }
};
