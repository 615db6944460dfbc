#pragma once

#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 6: 16-bit words, 5-6-5 red, green and blue; the player's screen. Colours are
// RGB565 values (ColorFromRGB) except where an operation says 0xAARRGGBB.
class Pexl_BitmapRGB565 : public Pexl_FamilyBitmap<Pexl_RGB565Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set). The stride is width x 2.
    Pexl_BitmapRGB565(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);

    // RGB32, ARGB32, A8, RGB565, A5_2, ARGB4444 and run-length sources, plain or keyed (an A5_2 source's
    // key is its empty coverage); RGB555 and A1 sources draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // ARGB32 and ARGB4444 sources without a mask use their own alpha; the other sources need a mask that
    // holds the whole rectangle. Run-length sources use their colour table's alpha.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    void BlitGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags,
        uint8_t alpha) override;
    // A 0xAARRGGBB colour through the alpha of an ARGB32, A8, A5_2 or ARGB4444 source.
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // Two 0xAARRGGBB colours chosen by the ramp codes of the source's bytes, whatever its type.
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // The same sources as Blit, nearest or filtered; run-length sources by whole zoom factors.
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key) override;
    void StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t flags, uint8_t alpha) override;
    // An RGB565 colour through the alpha of an ARGB32, A8, A5_2 or ARGB4444 source.
    void StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color,
        uint32_t flags, uint8_t alpha) override;
    // Two RGB565 colours chosen by the ramp codes of an A8 or A5_2 source.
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
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
    // Thin, wide and patterned lines with round caps; the colour is an RGB565 value.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    // Plain, antialiased and textured even-odd polygons; the colour is an RGB565 value.
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    // Every pixel takes the 16-bit value unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // The colour is 0xAARRGGBB; a blended fill keeps grey pixels grey.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    // The alpha is ignored.
    uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    ~Pexl_BitmapRGB565() override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;

    // Bilinear sample of the 2 x 2 block whose top-left pixel is at `pixel`, the lower row one stride of the
    // source further (Pexl_BilinearRGB565); fx and fy are 8-bit weights.
    static uint16_t SampleBilinear(const Pexl_Bitmap& source, const uint8_t* pixel, uint32_t fx, uint32_t fy);
};
