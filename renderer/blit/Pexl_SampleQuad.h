#pragma once

#include <cstdint>

// The 2 x 2 neighbourhood of source pixels that a filtered sample interpolates, with the sample's 8-bit
// weights towards the right-hand (fx) and the lower (fy) pixels.
template <class TPixel>
struct Pexl_SampleQuad {
    TPixel topLeft;
    TPixel topRight;
    TPixel bottomLeft;
    TPixel bottomRight;
    uint32_t fx;
    uint32_t fy;
};
