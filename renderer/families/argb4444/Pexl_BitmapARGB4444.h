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

public:
    // Rotated and scaled blits (Pexl_BitmapARGB4444Transformed.cpp): the ARGB32 family's sources, samples,
    // mixes and weights, computed in ARGB32 form; only the final write is narrowed to the 16-bit pixel or
    // blended into it by the family's blends. The colours are 32-bit ARGB32 colours.
    void TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX, float scaleY,
        float pivotX, float pivotY, uint8_t alpha, uint32_t key) override;
    void TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
        float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    void TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags, float scaleX,
        float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    void TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle, uint32_t flags,
        float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha) override;

    // Lines, circles and polygons (Pexl_BitmapARGB4444Shapes.cpp) with the shared line, circle and polygon
    // code: colours are 16-bit pixel values (the high 16 bits are not read), stored with their alpha nibble
    // where a pixel is solid, weighted pixels laid over by the colour-alpha blend.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
};
