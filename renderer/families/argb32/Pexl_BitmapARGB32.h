#pragma once

#include "families/argb32/Pexl_ARGB32Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 4: 0xAARRGGBB words with a real alpha channel.
// Drawing keeps the alpha channel up to date; the has-alpha flag is only brought up to date by Unlock.
class Pexl_BitmapARGB32 : public Pexl_FamilyBitmap<Pexl_ARGB32Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapARGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapARGB32() override;

    // Lines, circles and polygons (Pexl_BitmapARGB32Shapes.cpp): every weighted pixel keeps the alpha up to
    // date.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;

    // Clears the lock mark and rescans the pixels for one that is not opaque.
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override;

    // Unscaled blits (Pexl_BitmapARGB32Blit.cpp): RGB32, ARGB32, A8, A5_2, RGB565 and run-length sources;
    // RGB555, A1 and ARGB4444 sources draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // Without a mask the source is its own alpha plane; planes of type ARGB32, A8 and A5_2.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    // Sources with coverage: ARGB32 (alpha byte), A8 and A5_2.
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // The source's bytes are read as A5_2 whatever its type.
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;

    // Scaled blits (Pexl_BitmapARGB32Scaled.cpp), nearest or filtered, clipped by the stretch set-up; a
    // source rectangle that reaches outside the source (or the plane) draws nothing. Run-length images are
    // drawn by whole factors.
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key) override;
    void StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t flags, uint8_t alpha) override;
    void StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color,
        uint32_t flags, uint8_t alpha) override;
    void StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t color1,
        uint32_t color2, uint32_t flags, uint8_t alpha) override;

    // Rotated and scaled blits (Pexl_BitmapARGB32Transformed.cpp) of RGB32, ARGB32, A8 and A5_2 sources
    // (RGB565 ones through an alpha plane); the source rectangle is cut to the source and the plane.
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

    // Every pixel takes the colour unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // Opaque colours (and alpha 0 with the opaque-fill flag) are stored, others blended over 256.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;

    // Starts true: nothing is known yet about the pixels.
    bool HasAlpha() const override;

private:
    bool m_hasAlpha = true;
};
