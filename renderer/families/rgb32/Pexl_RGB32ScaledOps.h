#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearRGB32.h"
#include "pixel/Pexl_Blend32.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"
#include "vector/Pexl_SpanBilinear.h"

#include <cstdint>

// The pixel operations of the scaled and rotated blits into a 32-bit destination, run by the walks of
// Pexl_StretchWalk and Pexl_TransformWalk: how a sample of each source format is written at global alpha 255
// and blended below it. Channels mix as d + floor((c - d) x w / 128) with 7-bit weights; the mixed word's top
// byte is 0. Include from renderer sources only.

using Pexl_Cursor32 = Pexl_WordCursor<uint32_t>;

inline uint32_t Pexl_Mix32(uint32_t pixel, uint32_t color, uint32_t weight)
{
    return Pexl_PixelMath::MixRgb7(pixel, color, weight);
}

// ---- The plain and the colour-keyed scaled blit of one source format ----------------------------------

// Sources whose samples mix into the destination with the halved global alpha.
struct Pexl_Into32ByMixing {
    template <bool kFiltered, bool kKeyed>
    static uint32_t Blend(uint32_t pixel, uint32_t word, uint32_t alpha)
    {
        return Pexl_Mix32(pixel, word, alpha >> 1);
    }
};

// Sources drawn opaque whose samples are laid over the destination's alpha byte below global alpha 255.
struct Pexl_Into32Over {
    template <bool kFiltered, bool kKeyed>
    static uint32_t Blend(uint32_t pixel, uint32_t word, uint32_t alpha)
    {
        Pexl_BlendARGB32(&pixel, word, static_cast<uint8_t>(alpha));
        return pixel;
    }
};

// What each source stores at global alpha 255 (Nearest, Filtered) and how it blends below it. An RGB32
// source keeps its word whole; its keyed filtered sample is blended even at 255 (with the weight 127).
struct Pexl_Into32FromRGB32 : Pexl_Into32ByMixing {
    using Sampler = Pexl_SamplerRGB32;
    static constexpr bool kKeyedFilterBlends = true;
    // A filtered sample is the bilinear word of its neighbourhood cut to these bits.
    static constexpr uint32_t kFilteredWordBits = Pexl_PixelMath::kRgb;
    static uint32_t Nearest(uint32_t pixel) { return pixel; }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Color(q); }
};

// An ARGB32 source's alpha is no colour: it is written as 0.
struct Pexl_Into32FromARGB32 : Pexl_Into32ByMixing {
    using Sampler = Pexl_SamplerARGB32;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr uint32_t kFilteredWordBits = Pexl_PixelMath::kRgb;
    static uint32_t Nearest(uint32_t pixel) { return pixel & Pexl_PixelMath::kRgb; }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Color(q) & Pexl_PixelMath::kRgb; }
};

// A8 and A5_2 sources: the grey of the level.
template <class TSampler>
struct Pexl_Into32FromGrey : Pexl_Into32ByMixing {
    using Sampler = TSampler;
    static constexpr bool kKeyedFilterBlends = false;
    static uint32_t Nearest(typename Sampler::Rules::Pixel pixel) { return Sampler::Color(pixel); }
    static uint32_t Filtered(const typename Sampler::Quad& q) { return Sampler::Color(q); }
};

// RGB565 sources are opaque.
struct Pexl_Into32FromRGB565 : Pexl_Into32Over {
    using Sampler = Pexl_SamplerRGB565;
    static constexpr bool kKeyedFilterBlends = false;
    static uint32_t Nearest(uint16_t pixel) { return 0xFF000000u | Sampler::Color(pixel); }
    static uint32_t Filtered(const Sampler::Quad& q) { return 0xFF000000u | Sampler::Color(q); }
};

// ARGB4444 sources: the nearest pixel is drawn opaque; a filtered sample keeps its interpolated alpha,
// which the plain blit multiplies into the global alpha below 255.
struct Pexl_Into32FromARGB4444 {
    using Sampler = Pexl_SamplerARGB4444;
    static constexpr bool kKeyedFilterBlends = false;
    static uint32_t Nearest(uint16_t pixel) { return 0xFF000000u | Sampler::Color(pixel); }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Word(q); }

    template <bool kFiltered, bool kKeyed>
    static uint32_t Blend(uint32_t pixel, uint32_t word, uint32_t alpha)
    {
        if constexpr (kFiltered && !kKeyed) {
            Pexl_BlendARGB32ColorAlpha(&pixel, word, static_cast<uint8_t>(alpha));
        } else {
            Pexl_BlendARGB32(&pixel, word, static_cast<uint8_t>(alpha));
        }
        return pixel;
    }
};

// The rotated blit of an ARGB4444 source writes its alpha too, and multiplies it into the global alpha.
struct Pexl_Into32FromARGB4444Rotated {
    using Sampler = Pexl_SamplerARGB4444;
    static constexpr bool kKeyedFilterBlends = false;
    static uint32_t Nearest(uint16_t pixel) { return Sampler::Word(pixel); }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Word(q); }

    template <bool kFiltered, bool kKeyed>
    static uint32_t Blend(uint32_t pixel, uint32_t word, uint32_t alpha)
    {
        Pexl_BlendARGB32ColorAlpha(&pixel, word, static_cast<uint8_t>(alpha));
        return pixel;
    }
};

// Whether a source description samples all four neighbours on the keyed filtered path (kKeyedFilterReadsAll)
// instead of letting the right neighbour stand in for the lower right pixel.
template <class TFrom>
constexpr bool Pexl_KeyedFilterReadsAll = requires { requires TFrom::kKeyedFilterReadsAll; };

// The scaled blit of one source format (TFrom above), at global alpha 255 (kOpaque) or below, plain or
// keyed. A keyed blit leaves a pixel whose nearest source pixel has the key value; filtered, it leaves it
// when the source pixel, its right neighbour or the pixel below has it, and the right neighbour then
// stands in for the lower right pixel.
template <class TFrom, bool kOpaque, bool kKeyed>
struct Pexl_Into32Op {
    using Sampler = typename TFrom::Sampler;
    using Pixel = typename Sampler::Rules::Pixel;
    using Quad = Pexl_SampleQuad<Pixel>;

    uint32_t alpha;
    uint32_t key;

    void Nearest(const Pexl_Cursor32& d, Pixel pixel) const
    {
        if constexpr (kKeyed) {
            if (Sampler::Key(pixel) == key) {
                return;
            }
        }
        Write<false, kOpaque>(d, TFrom::Nearest(pixel));
    }

    void Filtered(const Pexl_Cursor32& d, const Quad& q) const
    {
        if constexpr (kKeyed) {
            if (Sampler::Key(q.topLeft) == key || Sampler::Key(q.topRight) == key ||
                Sampler::Key(q.bottomLeft) == key) {
                return;
            }
            Quad three = q;
            if constexpr (!Pexl_KeyedFilterReadsAll<TFrom>) {
                three.bottomRight = q.topRight;
            }
            Write<true, kOpaque && !TFrom::kKeyedFilterBlends>(d, TFrom::Filtered(three));
        } else {
            Write<true, kOpaque>(d, TFrom::Filtered(q));
        }
    }

    // Unkeyed at global alpha 255, a source whose filtered samples are bilinear words stores them a span
    // at a time (Pexl_FilteredSpanOp).
    int32_t FilteredSpan(const Pexl_Cursor32& d, const Pexl_Bitmap& source, int32_t u, int32_t v, int32_t du,
        int32_t dv, int32_t count) const
        requires(kOpaque && !kKeyed && requires { TFrom::kFilteredWordBits; })
    {
        return Pexl_SpanBilinear::Word32(
            d.Address(), source.GetPixels(), source.GetStride(), u, v, du, dv, count, TFrom::kFilteredWordBits);
    }

    // And the whole rectangle of a scaled blit (Pexl_FilteredRectOp).
    int32_t FilteredRect(
        const Pexl_Cursor32& d, uint32_t destStride, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup) const
        requires(kOpaque && !kKeyed && requires { TFrom::kFilteredWordBits; })
    {
        return Pexl_SpanBilinear::Word32Rect(d.Address(), destStride, source.GetPixels(), source.GetStride(),
            setup.srcStartX, setup.stepX, setup.columns, setup.srcStartY, setup.stepY, setup.rows,
            TFrom::kFilteredWordBits);
    }

    template <bool kFiltered, bool kStore>
    void Write(const Pexl_Cursor32& d, uint32_t word) const
    {
        if constexpr (kStore) {
            d.Store(word);
        } else {
            d.Store(TFrom::template Blend<kFiltered, kKeyed>(d.Load(), word, alpha));
        }
    }
};

// The keyed rotated blit of an RGB32 source: the sample (filtered: the interpolated colour) is compared
// with the key's low 24 bits and written with top byte 0.
template <bool kOpaque>
struct Pexl_RotatedKeyed32Op {
    uint32_t alpha;
    uint32_t key;

    void Nearest(const Pexl_Cursor32& d, uint32_t pixel) const { Write(d, pixel & Pexl_PixelMath::kRgb); }
    void Filtered(const Pexl_Cursor32& d, const Pexl_SamplerRGB32::Quad& q) const
    {
        Write(d, Pexl_SamplerRGB32::Color(q));
    }

    void Write(const Pexl_Cursor32& d, uint32_t color) const
    {
        if (color == (key & Pexl_PixelMath::kRgb)) {
            return;
        }
        d.Store(kOpaque ? color : Pexl_Mix32(d.Load(), color, alpha >> 1));
    }
};

// ---- Colour laid over the destination by a coverage ----------------------------------------------------

// Mixing with the coverage halved at global alpha 255 and, below it, with the coverage times the global
// alpha by the product rule (Div255), halved.
struct Pexl_PaintProduct {
    template <bool kOpaque, bool kFiltered>
    static uint32_t Paint(uint32_t pixel, uint32_t color, uint32_t coverage, uint32_t alpha)
    {
        const uint32_t weight = kOpaque ? coverage >> 1 : Pexl_PixelMath::Product255(coverage, alpha) >> 1;
        return Pexl_Mix32(pixel, color, weight);
    }
};

// As Pexl_PaintProduct, below 255 with the truncated product (coverage x alpha) >> 9.
struct Pexl_PaintPlain {
    template <bool kOpaque, bool kFiltered>
    static uint32_t Paint(uint32_t pixel, uint32_t color, uint32_t coverage, uint32_t alpha)
    {
        const uint32_t weight = kOpaque ? coverage >> 1 : (coverage * alpha) >> 9;
        return Pexl_Mix32(pixel, color, weight);
    }
};

// The colour laid over the destination's alpha byte with the coverage (below 255 times the global alpha
// by the product rule).
struct Pexl_PaintOver {
    template <bool kOpaque, bool kFiltered>
    static uint32_t Paint(uint32_t pixel, uint32_t color, uint32_t coverage, uint32_t alpha)
    {
        const uint32_t weight = kOpaque ? coverage : Pexl_PixelMath::Product255(coverage, alpha);
        Pexl_BlendARGB32(&pixel, color, static_cast<uint8_t>(weight));
        return pixel;
    }
};

// The one-colour scaled blit of an ARGB4444 source: as Pexl_PaintOver, except that a filtered sample at
// global alpha 255 multiplies the colour's own alpha byte in.
struct Pexl_PaintOverColorAlpha {
    template <bool kOpaque, bool kFiltered>
    static uint32_t Paint(uint32_t pixel, uint32_t color, uint32_t coverage, uint32_t alpha)
    {
        if constexpr (kOpaque && kFiltered) {
            Pexl_BlendARGB32ColorAlpha(&pixel, color, static_cast<uint8_t>(coverage));
            return pixel;
        } else {
            return Pexl_PaintOver::Paint<kOpaque, kFiltered>(pixel, color, coverage, alpha);
        }
    }
};

// A source's colour through an alpha plane read at the same coordinates; every pixel is written.
template <class TSource, class TMask, class TPaint, bool kOpaque>
struct Pexl_Masked32Op {
    using SourcePixel = typename TSource::Rules::Pixel;
    using MaskPixel = typename TMask::Rules::Pixel;

    uint32_t alpha;

    void Nearest(const Pexl_Cursor32& d, SourcePixel pixel, MaskPixel mask) const
    {
        d.Store(TPaint::template Paint<kOpaque, false>(d.Load(), TSource::Color(pixel), TMask::Alpha(mask), alpha));
    }

    void Filtered(const Pexl_Cursor32& d, const Pexl_SampleQuad<SourcePixel>& q,
        const Pexl_SampleQuad<MaskPixel>& mask) const
    {
        d.Store(TPaint::template Paint<kOpaque, true>(d.Load(), TSource::Color(q), TMask::Alpha(mask), alpha));
    }
};

// One colour through the source's coverage; every pixel is written.
template <class TSource, class TPaint, bool kOpaque>
struct Pexl_Colored32Op {
    using Pixel = typename TSource::Rules::Pixel;

    uint32_t color;
    uint32_t alpha;

    void Nearest(const Pexl_Cursor32& d, Pixel pixel) const
    {
        d.Store(TPaint::template Paint<kOpaque, false>(d.Load(), color, TSource::Alpha(pixel), alpha));
    }

    void Filtered(const Pexl_Cursor32& d, const Pexl_SampleQuad<Pixel>& q) const
    {
        d.Store(TPaint::template Paint<kOpaque, true>(d.Load(), color, TSource::Alpha(q), alpha));
    }
};

// The one-colour rotated blit: a pixel whose coverage is 0 (below global alpha 255: whose coverage times
// the alpha is 0) keeps its word, except the first pixel of a span, which the filtered paths always write
// and the nearest path below 255 writes whenever the coverage is not 0.
template <class TSource, bool kOpaque>
struct Pexl_RotatedColored32Op {
    using Pixel = typename TSource::Rules::Pixel;
    static constexpr bool kFirstPixelApart = true;

    uint32_t color;
    uint32_t alpha;

    void Nearest(const Pexl_Cursor32& d, Pixel pixel) const { Paint<false>(d, TSource::Alpha(pixel)); }
    void Filtered(const Pexl_Cursor32& d, const Pexl_SampleQuad<Pixel>& q) const
    {
        Paint<false>(d, TSource::Alpha(q));
    }
    void FirstNearest(const Pexl_Cursor32& d, Pixel pixel) const
    {
        const uint32_t coverage = TSource::Alpha(pixel);
        if (kOpaque || coverage == 0) {
            Paint<false>(d, coverage);
        } else {
            Paint<true>(d, coverage);
        }
    }
    void FirstFiltered(const Pexl_Cursor32& d, const Pexl_SampleQuad<Pixel>& q) const
    {
        Paint<true>(d, TSource::Alpha(q));
    }

    template <bool kAlways>
    void Paint(const Pexl_Cursor32& d, uint32_t coverage) const
    {
        const uint32_t level = kOpaque ? coverage : Pexl_PixelMath::Product255(coverage, alpha);
        if (!kAlways && level == 0) {
            return;
        }
        d.Store(Pexl_Mix32(d.Load(), color, level >> 1));
    }
};

// ---- Two colours chosen by the tags of an A5_2 source ----------------------------------------------------

// Tag 01 draws colour 1 mixed towards colour 2 by the byte's value, tag 10 colour 1 with that value as its
// coverage, tag 11 colour 2, tag 00 (and every byte below 2) nothing. Filtered, the four bytes are decoded
// to colours and coverages first, which are interpolated apart.
template <bool kOpaque>
struct Pexl_TwoColor32Op {
    using Source = Pexl_A5_2Rules;

    uint32_t color1;
    uint32_t color2;
    uint32_t alpha;

    void Nearest(const Pexl_Cursor32& d, uint8_t byte) const
    {
        if (byte < 2) {
            return;
        }
        const uint32_t tag = byte & Source::kTagMask;
        if (tag == Source::kTag00) {
            return;
        }
        if constexpr (kOpaque) {
            const uint32_t t = Weight(byte);
            if (tag == Source::kTag01) {
                d.Store(Pexl_Mix32(d.Load(), Pexl_Mix32(color1, color2, t), 127));
            } else if (tag == Source::kTag10) {
                d.Store(Pexl_Mix32(d.Load(), color1, t));
            } else {
                d.Store(Pexl_Mix32(d.Load(), color2, 127));
            }
        } else {
            const uint32_t k = alpha * 255 / 512;
            const uint32_t v = Source::Level(byte);
            if (tag == Source::kTag01) {
                d.Store(Pexl_Mix32(d.Load(), Pexl_Mix32(color1, color2, v >> 1), k));
            } else if (tag == Source::kTag10) {
                d.Store(Pexl_Mix32(d.Load(), color1, v * alpha / 512));
            } else {
                d.Store(Pexl_Mix32(d.Load(), color2, k));
            }
        }
    }

    void Filtered(const Pexl_Cursor32& d, const Pexl_SampleQuad<uint8_t>& q) const
    {
        if ((q.topLeft | q.topRight | q.bottomLeft | q.bottomRight) <= 1) {
            return;
        }
        uint32_t colors[4];
        uint32_t alphas[4];
        const uint8_t bytes[4] = {q.topLeft, q.topRight, q.bottomLeft, q.bottomRight};
        for (int i = 0; i < 4; ++i) {
            Decode(bytes[i], colors[i], alphas[i]);
        }
        const uint32_t c = Pexl_BilinearRGB32(colors[0], colors[1], colors[2], colors[3], q.fx, q.fy);
        const uint32_t a = Pexl_BilinearA8(alphas[0], alphas[1], alphas[2], alphas[3], q.fx, q.fy);
        d.Store(Pexl_Mix32(d.Load(), c, kOpaque ? a >> 1 : a * alpha / 512));
    }

    // The 7-bit weight of a byte's value.
    static uint32_t Weight(uint8_t byte) { return static_cast<uint32_t>((byte >> 1) | (byte >> 6)); }

    void Decode(uint8_t byte, uint32_t& color, uint32_t& coverage) const
    {
        switch (byte & Source::kTagMask) {
        case Source::kTag01:
            color = Pexl_Mix32(color1, color2, Weight(byte));
            coverage = 255;
            break;
        case Source::kTag10:
            color = color1;
            coverage = Source::Level(byte);
            break;
        case Source::kTag11:
            color = color2;
            coverage = 255;
            break;
        default:
            color = 0;
            coverage = 0;
            break;
        }
    }
};

// Runs body.template operator()<kOpaque>() with kOpaque chosen once by the global alpha.
template <class TBody>
void Pexl_WithOpacity(uint8_t alpha, TBody body)
{
    if (alpha == 255) {
        body.template operator()<true>();
    } else {
        body.template operator()<false>();
    }
}
