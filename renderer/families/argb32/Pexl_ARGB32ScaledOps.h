#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SourceSamplers.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/argb32/Pexl_ARGB32BlitRules.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearARGB32.h"
#include "pixel/Pexl_Blend32.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// The pixel operations of the scaled blits into ARGB32, in the shape of the 32-bit operations of
// Pexl_RGB32ScaledOps.h (Pexl_Into32Op reads the source descriptions below), and the two-colour operation
// that the rotated blits share. Every written pixel keeps the destination's alpha up to date: words are
// laid over by the colour-alpha blend, coverages by the plain blend. Include from renderer sources only.

// The colour-alpha blend, the sample's own alpha times the global alpha; an opaque sample gives the plain
// blend.
struct Pexl_ARGB32ByColorAlpha {
    template <bool kFiltered, bool kKeyed>
    static uint32_t Blend(uint32_t pixel, uint32_t word, uint32_t alpha)
    {
        Pexl_BlendARGB32ColorAlpha(&pixel, word, static_cast<uint8_t>(alpha));
        return pixel;
    }
};

// An ARGB32 source is copied with its alpha at global alpha 255; filtered, all four channels are
// interpolated, and the keyed filtered sample is laid over even at 255, from all four neighbours.
struct Pexl_ARGB32FromARGB32 : Pexl_ARGB32ByColorAlpha {
    using Sampler = Pexl_SamplerARGB32;
    static constexpr bool kKeyedFilterBlends = true;
    static constexpr bool kKeyedFilterReadsAll = true;
    static uint32_t Nearest(uint32_t pixel) { return pixel; }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Color(q); }
};

// An RGB32 source's top byte is no alpha: nearest and filtered samples are opaque.
struct Pexl_ARGB32FromRGB32 : Pexl_ARGB32ByColorAlpha {
    using Sampler = Pexl_SamplerRGB32;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr bool kKeyedFilterReadsAll = true;
    static uint32_t Nearest(uint32_t pixel) { return 0xFF000000u | pixel; }
    static uint32_t Filtered(const Sampler::Quad& q) { return 0xFF000000u | Sampler::Color(q); }
};

// A8 and A5_2 sources: the nearest grey is opaque, the filtered one carries its level as alpha, which the
// plain blit multiplies in below 255 and the keyed one does not.
template <class TSampler>
struct Pexl_ARGB32FromGrey {
    using Sampler = TSampler;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr bool kKeyedFilterReadsAll = true;
    static uint32_t Nearest(typename Sampler::Rules::Pixel pixel) { return 0xFF000000u | Sampler::Color(pixel); }
    static uint32_t Filtered(const typename Sampler::Quad& q) { return Sampler::Alpha(q) * 0x01010101u; }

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

// The plain blend of a colour through an alpha plane, below global alpha 255 with the truncated product
// (coverage x alpha) >> 8.
struct Pexl_PaintOverTruncated {
    template <bool kOpaque, bool kFiltered>
    static uint32_t Paint(uint32_t pixel, uint32_t color, uint32_t coverage, uint32_t alpha)
    {
        const uint32_t weight = kOpaque ? coverage : (coverage * alpha) >> 8;
        Pexl_BlendARGB32(&pixel, color, static_cast<uint8_t>(weight));
        return pixel;
    }
};

// The 2 x 2 neighbourhood of a two-colour draw decoded to colours and coverages: tag 01 is colour 1 moved
// towards colour 2 by t = byte | byte >> 5, with t accumulated over colour 1's alpha, at full coverage;
// tag 10 colour 1 at coverage t; tag 11 colour 2 at full coverage; tag 00 transparent black.
// Returns false (nothing to draw) when every byte is below 2.
struct Pexl_TwoColorQuad {
    uint32_t colors[4];
    uint32_t coverages[4];
};

inline bool Pexl_ExpandTwoColorQuad(const Pexl_SampleQuad<uint8_t>& q, uint32_t color1, uint32_t color2,
    Pexl_TwoColorQuad& out)
{
    if ((q.topLeft | q.topRight | q.bottomLeft | q.bottomRight) < 2) {
        return false;
    }
    const uint8_t bytes[4] = {q.topLeft, q.topRight, q.bottomLeft, q.bottomRight};
    for (int i = 0; i < 4; ++i) {
        const uint32_t t = Pexl_A5_2Rules::Level(bytes[i]);
        switch (bytes[i] & Pexl_A5_2Rules::kTagMask) {
        case Pexl_A5_2Rules::kTag01:
            out.colors[i] = (Pexl_PixelMath::AccumulateAlpha(t, color1 >> 24) << 24) |
                Pexl_PixelMath::MixRgb7(color1, color2, t >> 1);
            out.coverages[i] = 255;
            break;
        case Pexl_A5_2Rules::kTag10:
            out.colors[i] = color1;
            out.coverages[i] = t;
            break;
        case Pexl_A5_2Rules::kTag11:
            out.colors[i] = color2;
            out.coverages[i] = 255;
            break;
        default:
            out.colors[i] = 0;
            out.coverages[i] = 0;
            break;
        }
    }
    return true;
}

