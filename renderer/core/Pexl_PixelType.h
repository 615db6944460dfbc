#pragma once

#include <cstdint>

// The pixel types every bitmap carries. Any other number is no pixel type.
struct Pexl_PixelType {
    static constexpr uint32_t RGB32 = 1;
    static constexpr uint32_t RGB32RLE8 = 2;
    static constexpr uint32_t RGB32RLE16 = 3;
    static constexpr uint32_t ARGB32 = 4;
    static constexpr uint32_t A8 = 5;
    static constexpr uint32_t RGB565 = 6;
    static constexpr uint32_t RGB555 = 7;
    static constexpr uint32_t A5_2 = 8;
    static constexpr uint32_t A1 = 9;
    static constexpr uint32_t ARGB4444 = 10;
};
