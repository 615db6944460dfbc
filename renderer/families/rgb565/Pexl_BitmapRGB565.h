#pragma once

#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 6: 16-bit words, 5-6-5 red, green and blue.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapRGB565 : public Pexl_FamilyBitmap<Pexl_RGB565Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapRGB565(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapRGB565() override;
};
