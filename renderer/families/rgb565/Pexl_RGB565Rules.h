#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the RGB565 family, the player's screen format: 16-bit words, red in bits 11-15, green in
// 5-10, blue in 0-4. Channels are widened to 8 bits by repeating their top bits and narrowed back by
// keeping the top 5, 6 and 5 bits (never rounding).
struct Pexl_RGB565Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::RGB565;
    using Pixel = uint16_t;
    using Cursor = Pexl_WordCursor<uint16_t>;

    // The antialiased dot may blend its right and lower neighbours on the clip rectangle's last column
    // and row.
    static constexpr bool kStrictDotNeighbours = false;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // The conversions and the blends are forced inline: the line and glyph walks call them once a pixel, and
    // as calls they cost more than the arithmetic they do.

    // The colour widened to 0x00RRGGBB by repeating each channel's top bits.
    [[gnu::always_inline]] static constexpr uint32_t Widen(Pixel pixel)
    {
        const uint32_t red = (pixel >> 11) & 0x1F;
        const uint32_t green = (pixel >> 5) & 0x3F;
        const uint32_t blue = pixel & 0x1F;
        return (((red << 3) | (red >> 2)) << 16) | (((green << 2) | (green >> 4)) << 8) | ((blue << 3) | (blue >> 2));
    }

    // The red, green and blue bytes of 0x??RRGGBB narrowed; the top byte is ignored.
    [[gnu::always_inline]] static constexpr Pixel Narrow(uint32_t color)
    {
        return static_cast<Pixel>(((color >> 8) & 0xF800) | ((color >> 5) & 0x07E0) | ((color >> 3) & 0x001F));
    }

    static constexpr uint32_t FromRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return Narrow((static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue);
    }

    static constexpr void ToRGB(uint32_t pixel, uint8_t& red, uint8_t& green, uint8_t& blue)
    {
        const uint32_t rgb = Widen(static_cast<Pixel>(pixel));
        red = static_cast<uint8_t>(rgb >> 16);
        green = static_cast<uint8_t>(rgb >> 8);
        blue = static_cast<uint8_t>(rgb);
    }

    // A widened grey keeps its finer green: when red and blue are equal and agree with green in their top
    // five bits, all three take green's value.
    [[gnu::always_inline]] static constexpr uint32_t SnapGrey(uint32_t rgb)
    {
        const uint32_t red = (rgb >> 16) & 0xFF;
        const uint32_t green = (rgb >> 8) & 0xFF;
        const uint32_t blue = rgb & 0xFF;
        if (red == blue && (red >> 3) == (green >> 3)) {
            return green * 0x010101u;
        }
        return rgb;
    }

    // The pixel moved towards the source by the weight, which is raised to the next even value first (0 to
    // 256), so 255 gives the source exactly and 0 the pixel; no grey snap.
    [[gnu::always_inline]] static constexpr Pixel Blend(uint32_t pixel, uint32_t source, uint32_t weight)
    {
        const uint32_t even = weight + (weight & 1);
        const uint32_t from = Widen(static_cast<Pixel>(pixel));
        return Narrow(Pexl_PixelMath::MixRgb8(from, Widen(static_cast<Pixel>(source)), even));
    }

    // The snapped colour blend: a 0x??RRGGBB colour laid over the grey-snapped pixel by the weight over 256;
    // weight 0 rewrites the pixel unchanged.
    [[gnu::always_inline]] static constexpr Pixel ColorBlend(Pixel pixel, uint32_t color, uint32_t weight)
    {
        return Narrow(Pexl_PixelMath::MixRgb8(SnapGrey(Widen(pixel)), color, weight));
    }

    // A colour of the family's own packing is stored as it is.
    static constexpr Pixel FromNative(uint32_t color) { return static_cast<Pixel>(color); }
    static constexpr Pixel FromARGB32(uint32_t color) { return Narrow(color); }
    [[gnu::always_inline]] static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return ColorBlend(pixel, color, alpha);
    }
    [[gnu::always_inline]] static constexpr Pixel CoverageBlend(Pixel pixel, Pixel value, uint32_t weight)
    {
        return Blend(pixel, value, weight);
    }
    static constexpr Pixel CoverageFull(Pixel, Pixel value) { return value; }

    // As a blit source: the widened colour, opaque; a colour key is compared with the whole 16-bit word.
    static constexpr Pexl_RGB565Sample Sample(Pixel pixel) { return {{Widen(pixel), 255}}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel; }

    // Blit at global alpha 255: every source colour narrowed (a widened RGB565 colour gives its word back).
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return Narrow(sample.word); }
    static constexpr Pixel BlitOpaque(Pexl_GreySample sample) { return Narrow(sample.level * 0x010101u); }
    static constexpr Pixel BlitOpaque(Pexl_ColorSample sample) { return Narrow(sample.rgb); }

    // Blit below 255: the narrowed source colour blended in by the global alpha.
    template <class TSample>
    [[gnu::always_inline]] static constexpr Pixel BlitBlend(Pixel pixel, TSample sample, uint32_t alpha)
    {
        return Blend(pixel, BlitOpaque(sample), alpha);
    }

    // The ramp of a two-colour blit: colour 1 moved towards colour 2 by level / 256, narrowed.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return Narrow(Pexl_PixelMath::MixRgb8(color1, color2, level));
    }

    // A run-length image's colour-table entry: its colour narrowed.
    static constexpr Pixel FromPaletteEntry(uint32_t entry) { return Narrow(entry); }
};

// The free form of the family's blend.
constexpr uint16_t Pexl_BlendRGB565(uint16_t destination, uint16_t source, uint32_t weight)
{
    return Pexl_RGB565Rules::Blend(destination, source, weight);
}
