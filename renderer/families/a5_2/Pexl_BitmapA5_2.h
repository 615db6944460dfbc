#pragma once

#include "families/a5_2/Pexl_A5_2Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 8: one byte a pixel: a 5-bit value and a 2-bit tag.
// It is a source of coverage and of two-colour ramps: nothing is drawn into it but by Clear.
class Pexl_BitmapA5_2 : public Pexl_FamilyBitmap<Pexl_A5_2Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA5_2(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    // Every byte takes the value's low byte unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // The grey level (r + 2g + b) >> 2.
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    // The byte in all three channels.
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    ~Pexl_BitmapA5_2() override;

    // Bilinear coverage of the 2 x 2 block whose top-left byte is at `block`, the rows one stride of the
    // bitmap apart; fx and fy are 8-bit weights.
    static uint32_t SampleBilinear(const Pexl_Bitmap& bitmap, const uint8_t* block, uint32_t fx, uint32_t fy);
};
