#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// An RGB555 pixel read as a blit source: the stored word itself (bit 15 included, which opaque copies
// keep) and its colour widened for arithmetic.
struct Pexl_RGB555Sample : Pexl_ColorSample {
    uint32_t pixel;
};

// Pixel rules of the RGB555 family: 16-bit words, blue in bits 0-4, green in 5-9, red in 10-14; bit 15 is
// no channel. Inside every blend and filter a five-bit channel c counts as the 8-bit value c << 3 (low bits
// zero), and a result keeps each channel's top five bits, so every computed pixel has bit 15 clear.
struct Pexl_RGB555Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::RGB555;
    using Pixel = uint16_t;
    using Cursor = Pexl_WordCursor<uint16_t>;

    static constexpr uint32_t Stride(uint32_t width) { return width * 2; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // 0x00RRGGBB with every channel c << 3; bit 15 is ignored.
    static constexpr uint32_t Widen(uint32_t pixel)
    {
        return ((pixel & 0x7C00) << 9) | ((pixel & 0x03E0) << 6) | ((pixel & 0x001F) << 3);
    }

    // The top five bits of the red, green and blue bytes of 0x??RRGGBB; the top byte is dropped.
    static constexpr Pixel Pack(uint32_t color)
    {
        return static_cast<Pixel>(((color >> 9) & 0x7C00) | ((color >> 6) & 0x03E0) | ((color >> 3) & 0x001F));
    }

    static constexpr uint32_t FromRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return Pack((static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue);
    }

    // Each channel's five bits with their top bits repeated below, so 31 becomes 255.
    static constexpr void ToRGB(uint32_t pixel, uint8_t& red, uint8_t& green, uint8_t& blue)
    {
        const auto widen = [](uint32_t c) { return static_cast<uint8_t>((c << 3) | (c >> 2)); };
        red = widen((pixel >> 10) & 0x1F);
        green = widen((pixel >> 5) & 0x1F);
        blue = widen(pixel & 0x1F);
    }

    // A grey level g as a pixel: g >> 3 in all three channels.
    static constexpr Pixel Grey(uint32_t level) { return static_cast<Pixel>((level >> 3) * 0x0421); }

    // The pixel moved towards the source by weight / 256, rounding towards minus infinity. Weight 255 does
    // not reach a larger source channel; callers that must copy test for 255 themselves.
    static constexpr Pixel Blend(uint32_t pixel, uint32_t source, uint32_t weight)
    {
        return ColorBlend(pixel, Widen(source), weight);
    }

    // A 32-bit colour laid over the pixel with the weight over 256; the colour's alpha byte plays no part.
    static constexpr Pixel ColorBlend(uint32_t pixel, uint32_t color, uint32_t weight)
    {
        return Pack(Pexl_PixelMath::MixRgb8(Widen(pixel), color, weight));
    }

    // A colour of the family's own packing is stored as it is.
    static constexpr Pixel FromNative(uint32_t color) { return static_cast<Pixel>(color); }
    static constexpr Pixel FromARGB32(uint32_t color) { return Pack(color); }
    static constexpr Pixel FillBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        return ColorBlend(pixel, color, alpha);
    }
    static constexpr Pixel CoverageBlend(Pixel pixel, Pixel value, uint32_t weight)
    {
        return Blend(pixel, value, weight);
    }
    static constexpr Pixel CoverageFull(Pixel, Pixel value) { return value; }

    // As a blit source: the word and its widened colour; a colour key is compared with the whole word.
    static constexpr Pexl_RGB555Sample Sample(Pixel pixel) { return {{Widen(pixel), 255}, pixel}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return pixel; }

    // Blit at global alpha 255: an RGB555 word is copied unchanged, anything else packed.
    static constexpr Pixel BlitOpaque(Pexl_RGB555Sample sample) { return static_cast<Pixel>(sample.pixel); }
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return Pack(sample.word); }
    static constexpr Pixel BlitOpaque(Pexl_GreySample sample) { return Grey(sample.level); }
    static constexpr Pixel BlitOpaque(Pexl_ColorSample sample) { return Pack(sample.rgb); }

    // Blit below 255: the converted source pixel blended in by the global alpha.
    template <class TSample>
    static constexpr Pixel BlitBlend(Pixel pixel, TSample sample, uint32_t alpha)
    {
        return Blend(pixel, BlitOpaque(sample), alpha);
    }

    // The edge pixel of a two-colour blit: colour 1 moved towards colour 2 by level / 256, packed.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return Pack(Pexl_PixelMath::MixRgb8(color1, color2, level));
    }
};

// The free forms of the family's two pixel routines.
constexpr uint16_t Pexl_BlendRGB555(uint16_t destination, uint16_t source, uint32_t weight)
{
    return Pexl_RGB555Rules::Blend(destination, source, weight);
}
