#pragma once

#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 7: 16-bit words, five bits each of red, green and blue.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapRGB555 : public Pexl_FamilyBitmap<Pexl_RGB555Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapRGB555(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapRGB555() override;
};
