#pragma once

#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_ColorAlphaBlitBlend.h"
#include "families/argb32/Pexl_ARGB32ShapeRules.h"
#include "families/argb4444/Pexl_ARGB4444ShapeRules.h"
#include "families/argb4444/Pexl_BlendARGB4444.h"

#include <cstdint>

// The ARGB4444 rules as the blit kernels read them. Every blend is the 32-bit rule of its kind on the
// widened pixel, narrowed back. A colour that reaches the plain or the colour-alpha blend is a pixel of
// this family, so a 32-bit source colour loses its low nibbles before it is mixed in; the fill blend mixes
// the 8-bit colour itself.
struct Pexl_ARGB4444BlitRules : Pexl_ARGB4444ShapeRules, Pexl_ColorAlphaBlitBlend<Pexl_ARGB4444BlitRules> {
    // The plain blend: coverage weighs the colour with coverage >> 1, the colour's alpha nibble unused.
    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t coverage)
    {
        Pexl_BlendARGB4444(&pixel, color, static_cast<uint8_t>(coverage));
        return pixel;
    }

    // The colour-alpha blend: the colour's own alpha nibble times the given alpha.
    static Pixel ColorAlphaBlend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        return Pexl_BlendARGB4444ColorAlpha(pixel, color, static_cast<uint8_t>(alpha));
    }

    // Blit at global alpha 255: 32-bit words and greys are stored opaque (a word's alpha byte is not
    // copied); a widened colour keeps its own alpha, so an ARGB4444 source is copied unchanged and an
    // RGB565 one is opaque.
    static constexpr Pixel BlitOpaque(Pexl_WordSample sample) { return Pack(0xFF000000u | sample.word); }
    static constexpr Pixel BlitOpaque(Pexl_GreySample sample) { return Pack(0xFF000000u | Pexl_SampleColor(sample)); }
    static constexpr Pixel BlitOpaque(Pexl_ColorSample sample) { return Pack((sample.alpha << 24) | sample.rgb); }

    // The edge pixel of a two-colour blit: colour 2 laid over the 32-bit colour 1 by the fill blend, then
    // narrowed.
    static constexpr Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level)
    {
        return Pack(Pexl_ARGB32ShapeRules::FillBlend(color1, color2, level));
    }

    // A run-length image's colour-table entry as a block colour: its red, green and blue, opaque.
    static constexpr Pixel FromPaletteEntry(uint32_t entry) { return Pack(0xFF000000u | entry); }
};

// Run-length images at global alpha 255 in the plain and scaled blits: an entry whose alpha lies between
// 0 and 255 lays its opaque block colour over the pixel by the colour-alpha blend at full alpha.
struct Pexl_ARGB4444RunLengthRules : Pexl_ARGB4444BlitRules {
    static Pixel CoverageBlend(Pixel pixel, Pixel color, uint32_t alpha) { return ColorAlphaBlend(pixel, color, alpha); }
};
