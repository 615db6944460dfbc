#pragma once

#include <cstddef>
#include <cstdint>

// Rows of the unscaled blits, several pixels at once: copies, and 32-bit sources mixed in by the global
// alpha (as Pexl_CopyKernel mixes them) or through an ARGB32 alpha plane (the source itself when it has no
// mask; as Pexl_MaskedKernel draws them). The mixing rows draw the leading pixels that fill whole
// registers and return how many that is; the caller's per-pixel code draws the rest (all of the row where
// no vector unit is built for).
class Pexl_SpanBlit {
public:
    // The bytes copied: long blocks by the processor's string move, which beats memcpy's vector loops on
    // blocks larger than the caches the copy passes through, short ones by memcpy. The blocks must not
    // overlap.
    static void Copy(void* dest, const void* source, size_t bytes);

    // RGB32 from RGB32 below global alpha 255: the source word mixed in with the halved alpha; the top
    // byte becomes 0.
    static int32_t MixRGB32(uint32_t* dest, const uint32_t* source, int32_t count, uint32_t alpha);

    // Into RGB32 (Blend): the plane's alpha byte, times the global alpha by the product rule below 255,
    // halved, weighs the source word into the pixel; the top byte becomes 0.
    static int32_t BlendRGB32(uint32_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count,
        uint32_t alpha);

    // Into RGB565 (Copy): at global alpha 255 the plane's alpha byte k leaves the pixel at 0, stores the
    // source narrowed at 255 and lays it over the grey-snapped pixel with k / 256 between; below 255 the
    // product p = k x alpha leaves the pixel below 256 and otherwise blends the narrowed source in by p >> 8.
    static int32_t CopyRGB565(uint16_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count,
        uint32_t alpha);

    // One 0xAARRGGBB colour through a row of 8-bit coverage at global alpha 255 (a glyph's): coverage 255
    // stores the colour (into RGB32 as it is, into RGB565 narrowed), anything less blends it in over 256 as
    // the family's FillBlend does (into RGB32 with the top byte 255, into RGB565 over the grey-snapped pixel).
    // Rows of at least four pixels are drawn whole, shorter ones are left to the caller.
    static int32_t ColoredRGB32(uint32_t* dest, const uint8_t* coverage, int32_t count, uint32_t color);
    static int32_t ColoredRGB565(uint16_t* dest, const uint8_t* coverage, int32_t count, uint32_t color);
    // ColoredRGB565 over a whole rectangle (strides in bytes): a glyph's rows are short, so rows of fewer
    // than eight pixels share a register (two or, with AVX2, four), and with AVX2 two rows of eight or
    // more do. False, and nothing drawn, where the rows are narrower than four pixels.
    static bool ColoredRectRGB565(uint16_t* dest, uint32_t destStride, const uint8_t* coverage,
        uint32_t coverageStride, int32_t width, int32_t height, uint32_t color);

    // Pixels of the family's own values, each laid over its pixel by its weight of 0 (the pixel stays) to
    // 256 (the value is stored), as the family's CoverageBlend does in between (a run-length image's
    // pixels): into RGB32 by the halved weight with the top byte 0, into RGB565 by the weight raised to
    // the next even value.
    static int32_t WeighRGB32(uint32_t* dest, const uint32_t* values, const uint16_t* weights, int32_t count);
    static int32_t WeighRGB565(uint16_t* dest, const uint16_t* values, const uint16_t* weights, int32_t count);
};

struct Pexl_RGB32Rules;
struct Pexl_RGB565Rules;
struct Pexl_RGB565ShapeRules;
struct Pexl_ARGB32Rules;
struct Pexl_A8Rules;

// Which plain blits of a destination family and a source family (their pixel rules) have vector rows
// below global alpha 255; a pair named nowhere here has none.
template <class TDest, class TSource>
struct Pexl_CopySpans {
    static constexpr bool kMix = false;
};

template <>
struct Pexl_CopySpans<Pexl_RGB32Rules, Pexl_RGB32Rules> {
    static constexpr bool kMix = true;
    static int32_t Mix(uint32_t* dest, const uint32_t* source, int32_t count, uint32_t alpha)
    {
        return Pexl_SpanBlit::MixRGB32(dest, source, count, alpha);
    }
};

// Which masked blits of a destination family, a source family and an alpha-plane family (their pixel rules)
// have vector rows; a triple named nowhere here has none.
template <class TDest, class TSource, class TMask>
struct Pexl_MaskedSpans {
    static constexpr bool kBlend = false;
    static constexpr bool kCopy = false;
};

template <>
struct Pexl_MaskedSpans<Pexl_RGB32Rules, Pexl_RGB32Rules, Pexl_ARGB32Rules> {
    static constexpr bool kBlend = true;
    static constexpr bool kCopy = false;
    static int32_t Blend(uint32_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count, uint32_t alpha)
    {
        return Pexl_SpanBlit::BlendRGB32(dest, source, plane, count, alpha);
    }
};

template <>
struct Pexl_MaskedSpans<Pexl_RGB565Rules, Pexl_RGB32Rules, Pexl_ARGB32Rules> {
    static constexpr bool kBlend = false;
    static constexpr bool kCopy = true;
    static int32_t Copy(uint16_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count, uint32_t alpha)
    {
        return Pexl_SpanBlit::CopyRGB565(dest, source, plane, count, alpha);
    }
};

// Which one-colour blits of a destination family and a coverage family (their pixel rules) have vector rows
// at global alpha 255; a pair named nowhere here has none.
// kRect: whole rectangles too (Rect), false where it left the rectangle to the rows.
template <class TDest, class TSource>
struct Pexl_ColoredSpans {
    static constexpr bool kOpaque = false;
    static constexpr bool kRect = false;
};

template <>
struct Pexl_ColoredSpans<Pexl_RGB32Rules, Pexl_A8Rules> {
    static constexpr bool kOpaque = true;
    static constexpr bool kRect = false;
    static int32_t Opaque(uint32_t* dest, const uint8_t* coverage, int32_t count, uint32_t color)
    {
        return Pexl_SpanBlit::ColoredRGB32(dest, coverage, count, color);
    }
};

template <>
struct Pexl_ColoredSpans<Pexl_RGB565Rules, Pexl_A8Rules> {
    static constexpr bool kOpaque = true;
    static constexpr bool kRect = true;
    static int32_t Opaque(uint16_t* dest, const uint8_t* coverage, int32_t count, uint32_t color)
    {
        return Pexl_SpanBlit::ColoredRGB565(dest, coverage, count, color);
    }
    static bool Rect(uint16_t* dest, uint32_t destStride, const uint8_t* coverage, uint32_t coverageStride,
        int32_t width, int32_t height, uint32_t color)
    {
        return Pexl_SpanBlit::ColoredRectRGB565(dest, destStride, coverage, coverageStride, width, height, color);
    }
};

// Which families (their pixel rules) weigh rows of their own values by per-pixel weights in vector rows; a
// family named nowhere here has none.
template <class TDest>
struct Pexl_WeighSpans {
    static constexpr bool kWeigh = false;
};

template <>
struct Pexl_WeighSpans<Pexl_RGB32Rules> {
    static constexpr bool kWeigh = true;
    static int32_t Weigh(uint32_t* dest, const uint32_t* values, const uint16_t* weights, int32_t count)
    {
        return Pexl_SpanBlit::WeighRGB32(dest, values, weights, count);
    }
};

template <>
struct Pexl_WeighSpans<Pexl_RGB565Rules> {
    static constexpr bool kWeigh = true;
    static int32_t Weigh(uint16_t* dest, const uint16_t* values, const uint16_t* weights, int32_t count)
    {
        return Pexl_SpanBlit::WeighRGB565(dest, values, weights, count);
    }
};

// The RGB565 shapes weigh their pixels by the family's blend.
template <>
struct Pexl_WeighSpans<Pexl_RGB565ShapeRules> : Pexl_WeighSpans<Pexl_RGB565Rules> {
};
