#pragma once

#include <cstdint>

class Pexl_Bitmap;

// What every scaled blit walks by: the source positions of the first and last sample, the destination
// pixels of the first and last pixel drawn (all 16.16), the source advance per destination column and row,
// and the counts of columns and rows to draw. Column i of row j samples the source at
// (srcStartX + i x stepX, srcStartY + j x stepY).
struct Pexl_StretchSetup {
    int32_t srcStartX;
    int32_t srcStartY;
    int32_t srcEndX;
    int32_t srcEndY;
    int32_t dstStartX;
    int32_t dstStartY;
    int32_t dstEndX;
    int32_t dstEndY;
    int32_t stepX;
    int32_t stepY;
    int32_t columns;
    int32_t rows;
    // Bilinear sampling of 2 x 2 neighbourhoods, which then all lie inside the source rectangle.
    bool filtered;
};

// The set-up of every scaled blit of a source that is not run-length coded: turns the source rectangle
// and the destination rectangle into the steps and start positions of `setup` (flag 0x40000 asks for
// filtering, which a source rectangle of width or height 1 does not get) and clips the destination
// rectangle to the destination's clip rectangle, moving the source positions by as many steps. False, with
// nothing to draw, when the source rectangle reaches outside the source (or the mask, when one is given),
// when the destination rectangle misses the clip rectangle, when a rectangle is empty, and when a size or a
// position is too large for 16.16 positions (32768 pixels or more).
bool Pexl_PrepareStretchBlit(const Pexl_Bitmap& source, const Pexl_Bitmap* mask, const Pexl_Bitmap& destination,
    uint32_t srcWidth, uint32_t srcHeight, int32_t srcX, int32_t srcY, uint32_t dstWidth, uint32_t dstHeight,
    int32_t dstX, int32_t dstY, uint32_t flags, Pexl_StretchSetup& setup);
