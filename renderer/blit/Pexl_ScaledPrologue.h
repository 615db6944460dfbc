#pragma once

#include "blit/Pexl_StretchSetup.h"

#include <cstdint>

class Pexl_Bitmap;

// The prologue the scaled blit operations share: false, with nothing to draw, without a source, when a
// bitmap has no pixel memory, or when Pexl_PrepareStretchBlit refuses the rectangles (negative sizes count
// as too large). A mask, when given, is the set-up's second source.
bool Pexl_PrepareScaledBlit(const Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Pexl_Bitmap* mask,
    int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth,
    int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags, Pexl_StretchSetup& setup);

// Whether a bitmap can be read one byte a pixel inside its rows: not the bit-packed A1 nor a run-length
// block, whose rows are not stored.
bool Pexl_HoldsBytePixels(const Pexl_Bitmap& bitmap);

// Whether a bitmap (a mask or plane) is read as words of the given size a pixel inside its rows.
bool Pexl_HoldsPixelsOf(const Pexl_Bitmap& bitmap, uint32_t bytes);
