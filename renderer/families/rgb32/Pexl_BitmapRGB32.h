#pragma once

#include "families/rgb32/Pexl_RGB32Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 1, 0x00RRGGBB words, the player's usual screen format.
class Pexl_BitmapRGB32 : public Pexl_FamilyBitmap<Pexl_RGB32Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set). The stride is width x 4.
    Pexl_BitmapRGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);

    // Any source type: 32-bit words are copied or mixed, greys, A5_2 coverages and 16-bit colours
    // widened, run-length images decoded; RGB555 and A1 sources draw nothing.
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    // ARGB32 and ARGB4444 sources without a mask serve as their own; the other sources need one.
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    void BlitGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags,
        uint8_t alpha) override;
    // Sources with coverage: ARGB32 (alpha byte), A8, A5_2 and ARGB4444 (alpha nibble).
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // The source's bytes are read as A5_2 whatever its type.
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;
    // Thin, wide, antialiased, soft, capped and patterned lines (Pexl_BitmapRGB32Shapes.cpp).
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    // Plain or antialiased, with the drawing state's alpha or texture when flags has 0x1.
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    // Scaled blits: every source type but RGB555 and A1 (run-length images by whole factors); the mask and
    // one- and two-colour forms as their unscaled counterparts. Clipped by the stretch set-up; a source
    // rectangle that reaches outside the source (or the mask) draws nothing.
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
    // Rotated and scaled blits of RGB32, ARGB32, A8, A5_2 and ARGB4444 sources (RGB565 ones through a mask).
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
    // Every pixel takes the colour unchanged; the clip rectangle does not apply.
    void Clear(uint32_t color) override;
    // The colour's top byte is its alpha here.
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    // The alpha is dropped: the top byte is 0.
    uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    bool HasAlpha() const override;
    ~Pexl_BitmapRGB32() override;
    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override;
};
