#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_Blend32.h"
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

    // A colour mixed over a pixel with the weight over 256; the top byte becomes the weight accumulated
    // over the pixel's own top byte.
    static constexpr Pixel BlendOverOwnAlpha(Pixel pixel, uint32_t color, uint32_t weight)
    {
        return (Pexl_PixelMath::AccumulateAlpha(weight, pixel >> 24) << 24) |
            Pexl_PixelMath::MixRgb8(pixel, color, weight);
    }

    // As a blit source (RGB32 and ARGB32 words alike): the word itself; a colour key is compared with
    // its red, green and blue.
    static constexpr Pexl_WordSample Sample(Pixel pixel) { return {pixel}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel & Pexl_PixelMath::kRgb; }

    // Blit at global alpha 255: a 32-bit word is copied, a grey is stored with top byte 0, a colour
    // widened from a 16-bit format is stored opaque.
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return sample.word; }
    static constexpr Pixel BlitOpaque(Pexl_GreySample sample) { return Pexl_SampleColor(sample); }
    static constexpr Pixel BlitOpaque(Pexl_ColorSample sample) { return 0xFF000000u | sample.rgb; }

    // Blit below 255: words and greys mix in with the halved alpha (top byte 0); a colour widened from a
    // 16-bit format is laid over the pixel's own alpha with its own alpha multiplied in.
    static constexpr Pixel BlitBlend(Pixel pixel, Pexl_WordSample sample, uint32_t alpha)
    {
        return CoverageBlend(pixel, sample.word, alpha);
    }
    static constexpr Pixel BlitBlend(Pixel pixel, Pexl_GreySample sample, uint32_t alpha)
    {
        return CoverageBlend(pixel, Pexl_SampleColor(sample), alpha);
    }
    static Pixel BlitBlend(Pixel pixel, Pexl_ColorSample sample, uint32_t alpha)
    {
        Pexl_BlendARGB32ColorAlpha(&pixel, (sample.alpha << 24) | sample.rgb, static_cast<uint8_t>(alpha));
        return pixel;
    }

    // The edge pixel of a two-colour blit: colour 1 moved towards colour 2, as colour 1's own pixel.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return BlendOverOwnAlpha(color1, color2, level);
    }

    // A run-length image's colour-table entry stored at full weight: its colour with top byte 0.
    static constexpr Pixel FromPaletteEntry(uint32_t entry) { return entry & Pexl_PixelMath::kRgb; }
};

// The RGB32 rules for the one blit that treats the top byte as the destination's alpha: a colour laid
// over a pixel by the coverage of an ARGB4444 source accumulates over the pixel's own top byte.
struct Pexl_RGB32OverOwnAlphaRules : Pexl_RGB32Rules {
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t weight)
    {
        return BlendOverOwnAlpha(pixel, color, weight);
    }
};
