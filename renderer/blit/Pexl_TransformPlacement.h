#pragma once

#include <cstdint>

class Pexl_Bitmap;
struct Pexl_SampleBounds;
struct Pexl_TransformSetup;

// The geometry of one rotated and scaled blit, as every family's TransformedBlit... operations receive it:
// the source rectangle, the destination point, the angle, the flags, the scales and the pivot.
struct Pexl_TransformPlacement {
    int32_t sourceWidth;
    int32_t sourceHeight;
    int32_t sourceX;
    int32_t sourceY;
    float destX;
    float destY;
    float angle;
    uint32_t flags;
    float scaleX;
    float scaleY;
    float pivotX;
    float pivotY;

    // The set-up (Pexl_PrepareTransformedBlit) and the bounds every read is kept in: the source rectangle
    // cut to the source and the alpha plane (none: nullptr). False, with nothing to draw, without pixel
    // memory, for an empty source rectangle (refused before the set-up divides by its size), when the
    // set-up refuses the geometry or when the rectangle lies outside the bitmaps.
    bool Prepare(const Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap* plane,
        Pexl_TransformSetup& setup, Pexl_SampleBounds& bounds) const;
};
