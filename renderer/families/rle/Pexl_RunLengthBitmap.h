#pragma once

#include "blit/Pexl_RunLengthDecoded.h"
#include "families/rle/Pexl_RunLengthRules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

class Pexl_Screen;

// A run-length-coded image kept as it was coded (the block laid out as Pexl_RunLengthLayout says): only
// ever a blit source, which the destination families decode while they blit. Lock hands out the block.
// As a destination it draws nothing. The two pixel types share everything but their number. The block is
// never written after construction, so the form the blits decode from it stays valid as long as the bitmap.
template <class TRules>
class Pexl_RunLengthBitmap : public Pexl_FamilyBitmap<TRules>, public Pexl_RunLengthSource {
public:
    // Nothing is decoded: width and height come from the block's header when a block is given, else
    // they are taken as requested (a bitmap without a block has nothing to draw). With external memory 0
    // the block belongs to the bitmap.
    Pexl_RunLengthBitmap(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
        void* block);
    ~Pexl_RunLengthBitmap() override;

    // Clip the rectangle (unless the caller has) and draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;

    // 0x00RRGGBB.
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    // True when there is a block and its header says the colour table is not all opaque.
    bool HasAlpha() const override;

private:
    void ClipOnly(const Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t flags) const;
};

extern template class Pexl_RunLengthBitmap<Pexl_RLE8Rules>;
extern template class Pexl_RunLengthBitmap<Pexl_RLE16Rules>;
