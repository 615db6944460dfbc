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

    // RGB32, ARGB32, A8 and RGB565 sources, plain or keyed; other sources draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // A null mask means the source itself. RGB32 and ARGB32 sources weigh by a 32-bit mask's alpha byte,
    // A8 sources by a byte mask; RGB565 sources do not read the mask. Other sources draw nothing.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    // A 0xAARRGGBB colour through the source's bytes read as coverage, whatever its type.
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // Two 0xAARRGGBB colours chosen by the ramp codes of the source's bytes, whatever its type.
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // RGB32, ARGB32, A8 and RGB565 sources, plain or keyed, nearest or filtered; other sources draw nothing.
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key) override;
    // A null mask means the source itself. A8 sources weigh by a byte mask, RGB32 and ARGB32 sources by a
    // 32-bit mask's alpha byte; RGB565 sources weigh by 255 and use the mask for the size test only.
    void StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t flags, uint8_t alpha) override;
    // An A8 value through the source's bytes read as coverage, whatever its type.
    void StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color,
        uint32_t flags, uint8_t alpha) override;
    // Two A8 values chosen by the ramp codes of the source's bytes, whatever its type.
    void StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color1,
        uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // Rotated and scaled blits about a pivot placed on (destX, destY), nearest or filtered (0x40000):
    // RGB32 (unkeyed) and A8 sources; the key is not used.
    void TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX, float scaleY,
        float pivotX, float pivotY, uint8_t alpha, uint32_t key) override;
    // A null mask means the source itself: RGB32 and ARGB32 sources by a 32-bit mask's alpha byte, A8 by a
    // byte mask; RGB565 sources do not read a mask.
    void TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
        float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    // An A8 value through any source's bytes read as coverage.
    void TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags, float scaleX,
        float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    // Two A8 values chosen by the ramp codes of any source's bytes.
    void TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle, uint32_t flags,
        float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    // Thin, wide and patterned lines with round caps; the colour's low byte is the value drawn.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    // Plain, antialiased and textured even-odd polygons; the colour's low byte is the value drawn.
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    // The value is a grey byte (ColorFromRGB).
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
    // Every byte of every row takes the value's low byte; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // The colour is 0xAARRGGBB, stored or blended by its grey level.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    // The grey level (r + 2g + b) >> 2.
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    // The value's low byte in all three channels.
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;
};
