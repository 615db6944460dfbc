#pragma once

#include "families/a8/Pexl_A8Rules.h"

#include <cstdint>

// The A8 rules as the line, circle and polygon code reads them: every weighted pixel goes through the A8
// blend with the weight unchanged (weight 255 leaves the value short by one: 200 over 0 gives 199), runs at
// alpha 255 and solid pixels are stored.
struct Pexl_A8ShapeRules : Pexl_A8Rules {
    // Runs inside an antialiased polygon are stored at alpha 255.
    static constexpr bool kBlendAntialiasedRuns = false;

    // The texel added to the pixel, the sum limited to 255.
    static constexpr Pixel AddSaturated(Pixel pixel, Pixel texel)
    {
        const uint32_t sum = static_cast<uint32_t>(pixel) + texel;
        return static_cast<Pixel>(sum > 255 ? 255 : sum);
    }
};
