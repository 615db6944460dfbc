#pragma once

#include "families/a1/Pexl_A1Rules.h"

#include <cstdint>

// The A1 rules as the line, circle and polygon code reads them: runs at alpha 255 and solid pixels are
// stored, every weighted pixel (an antialiased edge, a run below alpha 255, a texel blended by the state's
// alpha) is left as it is.
struct Pexl_A1ShapeRules : Pexl_A1Rules {
    // Runs inside an antialiased polygon are stored at alpha 255.
    static constexpr bool kBlendAntialiasedRuns = false;

    // An added texel sets the bit it covers.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel) { return static_cast<Pixel>(pixel | texel); }

    // Texels are bits: a texture row of 2^widthLog2 texels takes whole bytes, and texel number i of the
    // level's bits is bit 7 - (i & 7) of byte i >> 3.
    static constexpr uint32_t TexelRowBits(uint32_t widthLog2) { return Stride(1u << widthLog2) * 8; }
    static Pixel LoadTexel(const uint8_t* base, uint32_t index)
    {
        return (base[index >> 3] & (0x80u >> (index & 7))) != 0 ? 1 : 0;
    }
};
