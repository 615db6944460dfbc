#pragma once

#include "families/a8/Pexl_A8Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 5: one coverage or grey byte a pixel. Colour sources are drawn into it by their
// grey level (Pexl_A8Rules::Luminance).
class Pexl_BitmapA8 : public Pexl_FamilyBitmap<Pexl_A8Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapA8() override;

    // RGB32, ARGB32 and RGB565 sources, plain or keyed; other sources draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // RGB32, ARGB32, A8 and RGB565 sources, plain or keyed, nearest or filtered; other sources draw nothing.
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key) override;
};
