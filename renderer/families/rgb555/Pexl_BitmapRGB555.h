#pragma once

#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 7: 16-bit words, five bits each of red, green and blue, bit 15 unused.
// Colours are RGB555 values (ColorFromRGB) except where an operation says 0xAARRGGBB.
class Pexl_BitmapRGB555 : public Pexl_FamilyBitmap<Pexl_RGB555Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set). The stride is width x 2.
    Pexl_BitmapRGB555(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);

    // RGB32, A8, RGB555 and A5_2 sources, plain or keyed; an A5_2 source's key is its empty coverage.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // RGB555, RGB32, A8 and A5_2 colour sources through an A8 alpha plane that holds the whole rectangle.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    // A 0xAARRGGBB colour through the coverage of an ARGB32, A8 or A5_2 source.
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // Two 0xAARRGGBB colours chosen by the tags of an A5_2 source.
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // RGB555, RGB32, ARGB32, A8 and A5_2 sources, plain or keyed, nearest or filtered.
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key) override;
    // The same colour sources through an A8 alpha plane; any other plane, or none, draws nothing.
    void StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t flags, uint8_t alpha) override;
    // An RGB555 colour through the coverage of an ARGB32, A8 or A5_2 source.
    void StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color,
        uint32_t flags, uint8_t alpha) override;
    // Two RGB555 colours chosen by the tags of an A5_2 source; other sources draw nothing.
    void StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color1,
        uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // Rotated and scaled blits about a pivot (fractions of the scaled size) placed on (destX, destY),
    // nearest or filtered (0x40000), always cut to the clip rectangle.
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
    // Thin, wide and patterned lines with round caps; the colour is an RGB555 value.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    // Plain, antialiased and textured even-odd polygons; the colour is an RGB555 value.
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    // Plain and antialiased discs and dots in an RGB555 colour.
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
    // Every pixel takes the 16-bit value unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // The colour is 0xAARRGGBB.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    ~Pexl_BitmapRGB555() override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;

    // Decodes the 2 x 2 block of A5_2 bytes at `block` (lower row one stride of the source further) into
    // four weights and colours for the filtered two-colour blits (see Pexl_DecodeRampBytes); status 0 when
    // the block has nothing to draw, else 2.
    static void ExpandTwoColorQuad(uint8_t* weights, uint16_t* colors, uint8_t* bytes, const uint8_t* block,
        const Pexl_Bitmap& source, uint16_t color1, uint16_t color2, uint32_t& status);
};
