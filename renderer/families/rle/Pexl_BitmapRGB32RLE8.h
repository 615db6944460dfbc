#pragma once

#include "families/rle/Pexl_RunLengthBitmap.h"

#include <cstdint>

// The bitmap of pixel type 2: a run-length-coded image whose run codes are 8-bit elements.
class Pexl_BitmapRGB32RLE8 : public Pexl_RunLengthBitmap<Pexl_RLE8Rules> {
public:
    Pexl_BitmapRGB32RLE8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* block);
    ~Pexl_BitmapRGB32RLE8() override;
};
