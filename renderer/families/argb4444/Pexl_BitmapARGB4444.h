#pragma once

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 10: 16-bit words, four bits each of alpha, red, green and blue. Its drawing works
// on pixels widened to 8 bits a channel and narrowed back; the has-alpha flag is only brought up to date by
// Unlock.
class Pexl_BitmapARGB4444 : public Pexl_FamilyBitmap<Pexl_ARGB4444Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapARGB4444(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapARGB4444() override;

    // Clears the lock mark and rescans the pixels for one whose alpha nibble is not 0xF.
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override;

    // Every pixel takes the 16-bit colour unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // A 32-bit colour: opaque ones (and alpha 0 with the opaque-fill flag) are stored packed, others blended
    // over 256 on the widened pixels.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const override;
    // Each colour nibble widened; the alpha is ignored.
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    // The glyph's set pixels take the 16-bit colour.
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;

    // Starts true: nothing is known yet about the pixels.
    bool HasAlpha() const override;

private:
    bool m_hasAlpha = true;
};
