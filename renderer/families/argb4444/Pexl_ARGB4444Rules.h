#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the ARGB4444 family: 16-bit words, four bits each of alpha, red, green and blue.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_ARGB4444Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::ARGB4444;
    using Pixel = uint16_t;
    using Cursor = Pexl_WordCursor<uint16_t>;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // A 4-bit channel taken to 8 bits (the nibble repeated) and back (its high nibble, no rounding).
    static constexpr uint32_t Widen(uint32_t nibble) { return nibble * 17; }
    static constexpr uint32_t Narrow(uint32_t channel) { return channel >> 4; }

    // A pixel widened to 0xAARRGGBB, and a 32-bit colour packed by narrowing each of its four channels:
    // the family draws on widened pixels and stores the narrowed result.
    static constexpr uint32_t Widen32(uint32_t pixel) { return (Widen((pixel >> 12) & 0xF) << 24) | WidenRgb(pixel); }
    static constexpr Pixel Pack(uint32_t color)
    {
        return static_cast<Pixel>(((color >> 16) & 0xF000) | ((color >> 12) & 0x0F00) | ((color >> 8) & 0x00F0) |
            ((color >> 4) & 0x000F));
    }

    // As a blit source: red, green and blue widened to 0x00RRGGBB, the alpha nibble widened as the
    // sample's alpha and as coverage; a colour key is compared with the 12 colour bits.
    static constexpr uint32_t WidenRgb(uint32_t pixel)
    {
        return (Widen((pixel >> 8) & 0xF) << 16) | (Widen((pixel >> 4) & 0xF) << 8) | Widen(pixel & 0xF);
    }
    static constexpr uint32_t Coverage(Pixel pixel) { return Widen(static_cast<uint32_t>(pixel) >> 12); }
    static constexpr Pexl_ColorSample Sample(Pixel pixel) { return {WidenRgb(pixel), Coverage(pixel)}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel & 0x0FFFu; }
};
