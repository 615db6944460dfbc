#pragma once

#include "core/Pexl_PixelType.h"

#include <cstdint>

// Pixel rules of the A1 family: one bit a pixel, the first pixel of a byte in its top bit.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_A1Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A1;

    // Rows are whole bytes: the width is rounded up to a multiple of 8.
    static constexpr uint32_t Stride(uint32_t width) { return (width / 8) + ((width % 8) != 0 ? 1 : 0); }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return Stride(width) * 8; }
};
