#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the RGB565 family: 16-bit words, 5-6-5 red, green and blue.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_RGB565Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::RGB565;
    using Pixel = uint16_t;
    using Cursor = Pexl_WordCursor<uint16_t>;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // The colour widened to 0x00RRGGBB by repeating each channel's top bits.
    static constexpr uint32_t Widen(Pixel pixel)
    {
        const uint32_t red = (pixel >> 11) & 0x1F;
        const uint32_t green = (pixel >> 5) & 0x3F;
        const uint32_t blue = pixel & 0x1F;
        return (((red << 3) | (red >> 2)) << 16) | (((green << 2) | (green >> 4)) << 8) | ((blue << 3) | (blue >> 2));
    }

    // A widened grey keeps its finer green: when red and blue are equal and agree with green in their top
    // five bits, all three take green's value.
    static constexpr uint32_t SnapGrey(uint32_t rgb)
    {
        const uint32_t red = (rgb >> 16) & 0xFF;
        const uint32_t green = (rgb >> 8) & 0xFF;
        const uint32_t blue = rgb & 0xFF;
        if (red == blue && (red >> 3) == (green >> 3)) {
            return green * 0x010101u;
        }
        return rgb;
    }

    // As a blit source: the widened colour, opaque; a colour key is compared with the whole 16-bit word.
    static constexpr Pexl_RGB565Sample Sample(Pixel pixel) { return {{Widen(pixel), 255}}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel; }
};
