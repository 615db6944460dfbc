#pragma once

#include "families/a1/Pexl_A1Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 9: one bit a pixel, the first pixel of a byte in its top bit. Colours become a
// bit: by brightness (r + 2g + b >= 512) where a colour is converted or an RGB32 source copied, by being
// non-zero where a value is drawn. A bit cannot be blended, so what other families blend by a partial
// weight is left alone here (or, for fills and one-colour blits, set).
class Pexl_BitmapA1 : public Pexl_FamilyBitmap<Pexl_A1Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapA1(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapA1() override;

    // A1 and RGB32 sources at global alpha 255, plain or keyed; other sources and alphas draw nothing.
    // An RGB32 pixel sets the bit when it is bright; keyed, pixels whose low 24 bits equal the key are
    // skipped. An A1 pixel is copied; keyed, source bits equal to the key's bit (1 for any non-zero key)
    // are skipped.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // RGB32 sources at global alpha 255: every pixel whose bit in the mask (read as bits at the source's
    // coordinates) is set becomes set; the source's pixels are not read. Without a mask nothing is drawn.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    // A 0xAARRGGBB colour through the source read as bits whatever its type (a set bit is coverage 255):
    // full weight stores the colour's bit, every partial weight sets the pixel.
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // Unkeyed RGB32 sources at alpha 255, nearest or filtered (0x40000): each sample's brightness is the
    // bit. Everything else draws nothing.
    void TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX, float scaleY,
        float pivotX, float pivotY, uint8_t alpha, uint32_t key) override;
    // Thin, wide and patterned lines with round caps; a non-zero colour sets bits, 0 clears them. Only
    // pixels another family would store are written: antialiased lines keep just their solid core.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    // Plain, antialiased and textured even-odd polygons; a non-zero colour sets bits, 0 clears them. Below
    // the state's alpha 255 nothing is written, and the pixels an antialiased edge crosses keep their bits.
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    // A non-zero value sets, 0 clears; antialiased, only fully covered pixels are written.
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
    // Every byte of the buffer becomes 0xFF for a non-zero value and 0 for 0, the bits past the width of
    // each row included; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // Opaque (alpha 255, or 0 with 0x200000): set for a non-zero colour, cleared for 0; any other alpha
    // sets the pixels.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    // 1 when r + 2g + b >= 512, else 0.
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    // 0xFF in all three channels for a non-zero value, 0 for 0.
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;
};
