#pragma once

#include "families/a8/Pexl_A8Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 5: one coverage or grey byte a pixel.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapA8 : public Pexl_FamilyBitmap<Pexl_A8Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapA8() override;
};
