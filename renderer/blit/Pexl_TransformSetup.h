#pragma once

#include <cstdint>

class Pexl_Bitmap;

// One edge of the left side of a rotated blit's parallelogram, from its first destination row on: the
// edge's x and the source position (u, v) under it on that row, and how all three change from row to row
// (16.16, the values at the row's lower boundary, row + 1 - 1/65536).
struct Pexl_LeftEdge {
    int32_t row;
    int32_t xStep;
    int32_t x;
    int32_t u;
    int32_t v;
    int32_t uStep;
    int32_t vStep;
};

// One edge of the right side: its first row, and its x on that row and per row (16.16).
struct Pexl_RightEdge {
    int32_t row;
    int32_t xStep;
    int32_t x;
};

// What every rotated and scaled blit walks by: the parallelogram as a left and a right chain of at most two
// edges each, top edge first, each edge serving the rows from its own row to the next edge's (the last one
// up to endRow, exclusive); and the source step per destination pixel to the right (16.16).
struct Pexl_TransformSetup {
    Pexl_LeftEdge left[2];
    Pexl_RightEdge right[2];
    int32_t leftCount;
    int32_t rightCount;
    int32_t endRow;
    int32_t vStepX;
    int32_t uStepX;
    // Bilinear sampling: the far sides of the source rectangle lie one pixel in, so that every 2 x 2
    // neighbourhood stays inside it.
    bool filtered;
};

// The set-up of every rotated and scaled blit of every family: the source rectangle (srcX, srcY, srcWidth,
// srcHeight), scaled by (scaleX, scaleY) destination pixels per source pixel and turned by the angle
// (radians, clockwise on the screen) about the point at the fractions (pivotX, pivotY) of its size, is
// placed with that point on (dstX, dstY). The edges are cut at the top and bottom of the destination's clip
// rectangle; the kernels cut the rows at its sides. Flag 0x40000 asks for filtering. False, with nothing to
// draw, for a scale of 655/65536 or less (zero, negative and not-a-number included), an empty source
// rectangle, a scaled size too large for 16.16 positions, or a parallelogram that leaves no row inside the
// clip rectangle.
bool Pexl_PrepareTransformedBlit(const Pexl_Bitmap& destination, uint32_t srcWidth, uint32_t srcHeight,
    int32_t srcX, int32_t srcY, float dstX, float dstY, float angle, uint32_t flags, float scaleX, float scaleY,
    float pivotX, float pivotY, Pexl_TransformSetup& setup);
