#pragma once

#include "families/a1/Pexl_A1Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 9: one bit a pixel, the first pixel of a byte in its top bit.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapA1 : public Pexl_FamilyBitmap<Pexl_A1Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA1(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapA1() override;
};
