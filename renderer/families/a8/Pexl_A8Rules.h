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
        return static_cast<Pixel>(Pexl_PixelMath::MixChannel<8>(pixel, Level(sample), alpha));
    }
};
