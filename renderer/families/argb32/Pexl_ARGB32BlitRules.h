#pragma once

#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_ColorAlphaBlitBlend.h"
#include "families/argb32/Pexl_ARGB32ShapeRules.h"
#include "pixel/Pexl_Blend32.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The ARGB32 rules as the blit kernels read them. Three blends keep the alpha channel up to date:
// the plain blend (a weight over the destination, the colour's own alpha unused) for alpha planes and
// coverage, the fill blend over 256 for rectangles, one colour and two colours, and the colour-alpha
// blend (the source's own alpha times the global alpha) for faded blits.
struct Pexl_ARGB32BlitRules : Pexl_ARGB32ShapeRules, Pexl_ColorAlphaBlitBlend<Pexl_ARGB32BlitRules> {
    // Coverage weighs the colour by the plain blend: weight coverage >> 1, the colour's alpha ignored.
    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t coverage)
    {
        Pexl_BlendARGB32(&pixel, color, static_cast<uint8_t>(coverage));
        return pixel;
    }

    // The colour-alpha blend: the colour's own alpha times the given one.
    static Pixel ColorAlphaBlend(Pixel pixel, uint32_t color, uint32_t alpha)
    {
        Pexl_BlendARGB32ColorAlpha(&pixel, color, static_cast<uint8_t>(alpha));
        return pixel;
    }

    // Blit at global alpha 255: a 32-bit word is copied with its alpha, a grey or a widened colour is
    // stored opaque.
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return sample.word; }
    static constexpr Pixel BlitOpaque(Pexl_GreySample sample) { return 0xFF000000u | Pexl_SampleColor(sample); }
    static constexpr Pixel BlitOpaque(Pexl_ColorSample sample) { return 0xFF000000u | sample.rgb; }

    // The edge pixel of a two-colour blit: colour 2 laid over colour 1 by the fill blend, colour 1 taken
    // as the destination.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return FillBlend(color1, color2, level);
    }

    // A run-length image's colour-table entry: stored opaque at full weight, blended by its weight else.
    static constexpr Pixel FromPaletteEntry(uint32_t entry) { return entry | 0xFF000000u; }
};

// An RGB32 source's top byte is no alpha when it is copied: the stored word is opaque.
struct Pexl_ARGB32FromRGB32Rules : Pexl_ARGB32BlitRules {
    using Pexl_ARGB32BlitRules::BlitOpaque;
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return 0xFF000000u | sample.word; }
};

// Run-length images at global alpha 255 in the plain and scaled blits: an entry whose alpha lies between
// 0 and 255 is laid over the pixel by the colour-alpha blend at full global alpha, so over a translucent
// pixel the colour mixes with weight 127.
struct Pexl_ARGB32RunLengthRules : Pexl_ARGB32BlitRules {
    static constexpr Pixel FromPaletteEntry(uint32_t entry) { return entry; }
    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        return ColorAlphaBlend(pixel, color, alpha);
    }
};

// The three writes into an ARGB32 pixel, as the kernels that compute in ARGB32 form take them from a
// destination (see Pexl_RotatedARGB): a store keeps the value, the plain blend lays it over by a weight
// with its own alpha unused, the colour-alpha blend multiplies its own alpha in.
struct Pexl_ARGB32Writes {
    using Pixel = Pexl_ARGB32BlitRules::Pixel;
    using Cursor = Pexl_ARGB32BlitRules::Cursor;

    static Pixel Narrow(uint32_t argb) { return argb; }
    static Pixel Over(Pixel pixel, uint32_t argb, uint32_t weight)
    {
        return Pexl_ARGB32BlitRules::CoverageBlend(pixel, argb, weight);
    }
    static Pixel OverColorAlpha(Pixel pixel, uint32_t argb, uint32_t alpha)
    {
        return Pexl_ARGB32BlitRules::ColorAlphaBlend(pixel, argb, alpha);
    }
};
