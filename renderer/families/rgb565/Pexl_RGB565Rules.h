#pragma once

#include "core/Pexl_PixelType.h"

#include <cstdint>

// Pixel rules of the RGB565 family: 16-bit words, 5-6-5 red, green and blue.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_RGB565Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::RGB565;
    using Pixel = uint16_t;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }
};
