#pragma once

#include "families/a5_2/Pexl_A5_2Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 8: one byte a pixel: a 5-bit value and a 2-bit tag.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapA5_2 : public Pexl_FamilyBitmap<Pexl_A5_2Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA5_2(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapA5_2() override;

    // Bilinear coverage of the 2 x 2 block whose top-left byte is at `block`, the rows one stride of the
    // bitmap apart; fx and fy are 8-bit weights.
    static uint32_t SampleBilinear(const Pexl_Bitmap& bitmap, const uint8_t* block, uint32_t fx, uint32_t fy);
};
