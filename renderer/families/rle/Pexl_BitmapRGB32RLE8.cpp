/*
 * Hands its arguments on to the run-length base, which does all the work of construction.
 */
#include "families/rle/Pexl_BitmapRGB32RLE8.h"

Pexl_BitmapRGB32RLE8::Pexl_BitmapRGB32RLE8(Pexl_Screen* screen, uint32_t width, uint32_t height,
    uint8_t externalMemory, void* block)
    : Pexl_RunLengthBitmap(screen, width, height, externalMemory, block)
{
}

Pexl_BitmapRGB32RLE8::~Pexl_BitmapRGB32RLE8() = default;
