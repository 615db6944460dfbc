#pragma once

#include <cstdint>

class Pexl_Bitmap;

// The rectangle of one unscaled blit: its size and its top-left corner in the source and in the
// destination. The kernels receive it clipped.
struct Pexl_BlitRect {
    int32_t width;
    int32_t height;
    int32_t sourceX;
    int32_t sourceY;
    int32_t destX;
    int32_t destY;

    // The prologue every unscaled blit shares: unless the flags say the caller has clipped, the rectangle
    // is cut to the source and to the destination's clip rectangle. False when nothing is to be drawn:
    // nothing remains, or either bitmap has no pixel memory.
    bool Prepare(const Pexl_Bitmap& destination, const Pexl_Bitmap* source, uint32_t flags);

    // Whether a second bitmap read at the source's coordinates (an alpha plane) holds every pixel of the
    // rectangle.
    bool FitsInside(const Pexl_Bitmap& bitmap) const;
};
