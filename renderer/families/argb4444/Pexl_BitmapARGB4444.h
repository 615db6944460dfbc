#pragma once

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 10: 16-bit words, four bits each of alpha, red, green and blue.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapARGB4444 : public Pexl_FamilyBitmap<Pexl_ARGB4444Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapARGB4444(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapARGB4444() override;

    // Starts true: nothing is known yet about the pixels.
    bool HasAlpha() const override;

private:
    bool m_hasAlpha = true;
};
