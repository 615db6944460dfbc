#pragma once

#include "families/rle/Pexl_RunLengthBitmap.h"

#include <cstdint>

// The bitmap of pixel type 3: a run-length-coded image whose run codes are 16-bit elements.
class Pexl_BitmapRGB32RLE16 : public Pexl_RunLengthBitmap<Pexl_RLE16Rules> {
public:
    Pexl_BitmapRGB32RLE16(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* block);
    ~Pexl_BitmapRGB32RLE16() override;
};
