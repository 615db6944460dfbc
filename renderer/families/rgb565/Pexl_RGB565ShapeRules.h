#pragma once

#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_SaturatedAdd.h"

#include <cstdint>

// The RGB565 rules as the line, circle and polygon code reads them: every weighted pixel goes through the
// even-weight blend (weight 255 gives the colour exactly), runs at alpha 255 are stored.
struct Pexl_RGB565ShapeRules : Pexl_RGB565Rules {
    // Runs inside an antialiased polygon are stored at alpha 255.
    static constexpr bool kBlendAntialiasedRuns = false;

    // The texel added to the pixel in widened 8-bit channels, each sum limited to 255, then narrowed.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        return Narrow(Pexl_AddSaturatedRgb8(Widen(pixel), Widen(texel)));
    }
};
