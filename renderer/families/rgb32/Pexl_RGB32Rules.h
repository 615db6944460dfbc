#pragma once

#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the RGB32 family: one 32-bit word 0x00RRGGBB a pixel, whose top byte is no alpha; the
// model after which every family's rules are shaped (see Pexl_PixelRules.h).
struct Pexl_RGB32Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::RGB32;
    using Pixel = uint32_t;
    using Cursor = Pexl_WordCursor<uint32_t>;

    // The antialiased dot leaves the last clip column and row alone.
    static constexpr bool kStrictDotNeighbours = true;

    static constexpr uint32_t Stride(uint32_t width) { return width * 4; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    static constexpr uint32_t FromRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
    }

    static constexpr void ToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue)
    {
        red = static_cast<uint8_t>(color >> 16);
        green = static_cast<uint8_t>(color >> 8);
        blue = static_cast<uint8_t>(color);
    }

    // A colour of the family is stored as it is, top byte included.
    static constexpr Pixel FromNative(uint32_t color) { return color; }
    static constexpr Pixel FromARGB32(uint32_t color) { return color; }

    // The fill's 8-bit alpha mixes over 256; the top byte becomes the alpha accumulated over an opaque
    // pixel, which is 255.
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return (Pexl_PixelMath::AccumulateAlpha(alpha, 255) << 24) | Pexl_PixelMath::MixRgb8(pixel, color, alpha);
    }

    // Coverage is halved to a 7-bit weight; a blended pixel gets the top byte 0.
    static constexpr Pixel CoverageBlend(Pixel pixel, Pixel value, uint32_t weight)
    {
        return Pexl_PixelMath::MixRgb7(pixel, value, weight >> 1);
    }

    static constexpr Pixel CoverageFull(Pixel, Pixel value) { return value; }
};
