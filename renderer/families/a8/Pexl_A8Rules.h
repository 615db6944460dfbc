#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the A8 family: one coverage or grey byte a pixel.
// They hold what construction needs; the drawing members join them with the family's drawing code.
struct Pexl_A8Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A8;
    using Pixel = uint8_t;
    using Cursor = Pexl_WordCursor<uint8_t>;

    // The antialiased dot may blend its right and lower neighbours on the clip rectangle's last column
    // and row, as in the RGB565 family.
    static constexpr bool kStrictDotNeighbours = false;

    static constexpr uint32_t Stride(uint32_t width) { return width; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // As a blit source: the byte is a grey level, compared with a colour key as it is, and a coverage.
    static constexpr Pexl_GreySample Sample(Pixel pixel) { return {pixel}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel; }
    static constexpr uint32_t Coverage(Pixel pixel) { return pixel; }

    // The grey level every colour drawn into an A8 bitmap is reduced to: (r + 2g + b) >> 2.
    static constexpr uint32_t Luminance(uint32_t rgb)
    {
        return (((rgb >> 16) & 0xFF) + 2 * ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) >> 2;
    }

    // The grey level of a blit source's sample: a 32-bit word or a widened colour by its red, green and
    // blue (an alpha byte is not used), a grey as it is.
    static constexpr uint32_t Level(Pexl_WordSample sample) { return Luminance(sample.word); }
    static constexpr uint32_t Level(Pexl_GreySample sample) { return sample.level; }
    static constexpr uint32_t Level(Pexl_ColorSample sample) { return Luminance(sample.rgb); }

    static constexpr uint32_t FromRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return (static_cast<uint32_t>(red) + 2 * static_cast<uint32_t>(green) + blue) >> 2;
    }

    // The A8 blend: the pixel moved towards the value by weight / 256, rounding towards minus infinity.
    static constexpr Pixel Blend(uint32_t pixel, uint32_t value, uint32_t weight)
    {
        return static_cast<Pixel>(Pexl_PixelMath::MixChannel<8>(pixel, value, weight));
    }

    // The grey colour blend: red, green and blue of a 0x??RRGGBB colour each blended into the pixel's value
    // by the weight over 256, then reduced to their grey level; weight 0 leaves the pixel.
    static constexpr Pixel ColorBlend(Pixel pixel, uint32_t color, uint32_t weight)
    {
        return static_cast<Pixel>(Luminance(Pexl_PixelMath::MixRgb8(pixel * 0x010101u, color, weight)));
    }

    // A value of the family's own packing is its low byte; a 32-bit colour its grey level.
    static constexpr Pixel FromNative(uint32_t color) { return static_cast<Pixel>(color); }
    static constexpr Pixel FromARGB32(uint32_t color) { return static_cast<Pixel>(Luminance(color)); }
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return ColorBlend(pixel, color, alpha);
    }
    static constexpr Pixel CoverageBlend(Pixel pixel, Pixel value, uint32_t weight)
    {
        return Blend(pixel, value, weight);
    }
    static constexpr Pixel CoverageFull(Pixel, Pixel value) { return value; }

    // The ramp of a two-colour blit: each channel of colour 1 moved towards colour 2 by level / 256, then
    // the grey level of the result.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return static_cast<Pixel>(Luminance(Pexl_PixelMath::MixRgb8(color1, color2, level)));
    }

    // Blit at global alpha 255: the grey level is stored.
    template <class TSample>
    static constexpr Pixel BlitOpaque(TSample sample)
    {
        return static_cast<Pixel>(Level(sample));
    }

    // Blit below 255: the byte moves towards the grey level by alpha / 256, rounding towards minus infinity.
    template <class TSample>
    static constexpr Pixel BlitBlend(Pixel pixel, TSample sample, uint32_t alpha)
    {
        return Blend(pixel, Level(sample), alpha);
    }
};
