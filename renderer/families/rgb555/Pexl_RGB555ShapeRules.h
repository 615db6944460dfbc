#pragma once

#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_SaturatedAdd.h"

#include <cstdint>

// The RGB555 rules as the line, circle and polygon code reads them: every weighted pixel goes through the
// family's blend, whose weight 255 stops one step short of a larger channel (so a covered edge pixel is
// not the colour); plain pixels and runs at alpha 255 store the colour word unchanged, bit 15 included.
struct Pexl_RGB555ShapeRules : Pexl_RGB555Rules {
    // The antialiased dot never spreads into the clip rectangle's last column or row.
    static constexpr bool kStrictDotNeighbours = true;
    // Runs inside an antialiased polygon are stored at alpha 255.
    static constexpr bool kBlendAntialiasedRuns = false;

    // Each 5-bit channel of pixel and texel added and limited to 31 (as c << 3, limited to 255, then
    // packed); bit 15 of both is ignored and left 0.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        return Pack(Pexl_AddSaturatedRgb8(Widen(pixel), Widen(texel)));
    }
};
