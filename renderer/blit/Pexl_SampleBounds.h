#pragma once

#include <cstdint>

class Pexl_Bitmap;

// The pixels a rotated blit may read: its source rectangle cut to the source bitmap (and to the alpha
// plane read at the same coordinates), inclusive on all four sides. The edge arithmetic of the set-up keeps
// the samples inside the rectangle only up to rounding, so the walk clamps every read to these bounds.
struct Pexl_SampleBounds {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    // False when nothing of the rectangle lies inside the bitmaps.
    bool Fit(int32_t x, int32_t y, uint32_t width, uint32_t height, const Pexl_Bitmap& source,
        const Pexl_Bitmap* mask);
};
