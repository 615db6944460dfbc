#pragma once

#include "core/Pexl_PixelType.h"
#include "families/a1/Pexl_A1Cursor.h"

#include <cstdint>

// Pixel rules of the A1 family: one bit a pixel, the first pixel of a byte in its top bit. A set bit is
// opaque white, a clear one opaque black; colours are reduced to a bit by brightness (blits, ColorFromRGB)
// or by being non-zero (fills and the native values of circles, glyphs, lines and polygons). A bit cannot
// be blended: partial coverage leaves the pixel alone.
struct Pexl_A1Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A1;
    using Pixel = uint8_t;
    using Cursor = Pexl_A1Cursor;

    // The antialiased dot never blends a neighbour, so the bound does not matter.
    static constexpr bool kStrictDotNeighbours = false;

    // Rows are whole bytes: the width is rounded up to a multiple of 8.
    static constexpr uint32_t Stride(uint32_t width) { return (width / 8) + ((width % 8) != 0 ? 1 : 0); }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return Stride(width) * 8; }

    // A colour is bright when r + 2g + b >= 512, that is when its grey level (r + 2g + b) >> 2 is 128 or
    // more; only the low 24 bits of a 0x??RRGGBB word count.
    static constexpr bool IsBright(uint32_t rgb)
    {
        return ((rgb >> 16) & 0xFF) + 2 * ((rgb >> 8) & 0xFF) + (rgb & 0xFF) >= 512;
    }

    static constexpr uint32_t FromRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return IsBright((static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue) ? 1 : 0;
    }

    // A native value or a 32-bit colour sets the bit when it is not 0.
    static constexpr Pixel FromNative(uint32_t color) { return color != 0 ? 1 : 0; }
    static constexpr Pixel FromARGB32(uint32_t color) { return color != 0 ? 1 : 0; }

    // The bit blend of a 0xAARRGGBB colour by weight W into the pixel taken as its opaque colour: at 255
    // the colour itself, otherwise a colour whose alpha is W + P(255 - W, 255) = 255, never 0. The pixel is
    // set when the result is not 0, so every partial weight sets it.
    static constexpr Pixel BitBlend(uint32_t color, uint32_t weight)
    {
        return weight >= 255 ? FromARGB32(color) : 1;
    }

    static constexpr Pixel FillBlend(Pixel, uint32_t color, uint32_t alpha) { return BitBlend(color, alpha); }

    // Coverage: only full coverage of an antialiased shape writes the value.
    static constexpr Pixel CoverageBlend(Pixel pixel, Pixel, uint32_t) { return pixel; }
    static constexpr Pixel CoverageFull(Pixel, Pixel value) { return value; }
};
