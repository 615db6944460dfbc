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

    // Bytes of one pixel in rows of whole bytes; 0 for A1 (eight pixels a byte), for the run-length types
    // (coded, not addressed by rows) and for numbers that are no type.
    static constexpr uint32_t BytesPerPixel(uint32_t type)
    {
        switch (type) {
        case RGB32:
        case ARGB32:
            return 4;
        case RGB565:
        case RGB555:
        case ARGB4444:
            return 2;
        case A8:
        case A5_2:
            return 1;
        default:
            return 0;
        }
    }
};
