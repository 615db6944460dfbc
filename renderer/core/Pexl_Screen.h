#pragma once

#include "blit/Pexl_GlyphRunMemo.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"

#include <cstdint>
#include <memory>

class Pexl;
class Pexl_Texture;
class Pexl_Pattern;

// A drawing surface of one to eight buffers of one pixel type and size: one buffer is drawn into (active),
// one is shown (displayed). Drawing on the screen goes to the active buffer. The screen makes every other
// renderer object and owns the attribute set that carries the drawing state of all of them. Its own
// pixel pointer, stride and locked mark follow the active buffer whenever that buffer is adopted.
class Pexl_Screen : public Pexl_Bitmap {
public:
    static constexpr uint32_t kMaxBuffers = 8;

    // Made by the library object. With blocks, buffer i is made over blocks[i] with the external-memory
    // flag; without, the library allocates every buffer's pixels. Null when count is 0 or above 8 or
    // when a buffer of the type cannot be made.
    static Pexl_Screen* Create(Pexl* library, uint32_t pixelType, uint32_t width, uint32_t height,
        uint32_t count, void* const* blocks, uint8_t externalMemory);

    // Drawing goes to the active buffer.
    uint8_t* Lock() override;
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override;
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key) override;
    void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha) override;
    void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha) override;
    // Both through the screen's memo of glyph runs.
    void BlitGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags,
        uint8_t alpha) override;
    void BlitKeptGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint64_t coverageKey, uint32_t color,
        uint32_t flags, uint8_t alpha) override;
    void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha) override;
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
    void TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX, float scaleY,
        float pivotX, float pivotY, uint8_t alpha, uint32_t key) override;
    void TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
        int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle,
        uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    void TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle,
        uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha) override;
    void TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2,
        float angle, uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY,
        uint8_t alpha) override;
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void FillPrimitive3D(Pexl_Primitive* primitive, const float* rotation, const float* translation,
        uint32_t flags) override;
    void OutlinePrimitive2D(Pexl_Primitive* primitive, const float* matrix, const float* translation,
        uint32_t flags) override;
    void DrawPrimitive(Pexl_Primitive* primitive, uint32_t flags) override;
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;
    void Clear(uint32_t color) override;
    void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags) override;
    uint32_t Query(uint32_t what, uint32_t first, uint32_t second) override;
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override;
    uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const override;
    bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const override;
    void DrawText(const char* text, int32_t x, int32_t y, uint32_t rgb) override;

    // Applied to the screen itself and then to every buffer.
    void SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void SetCamera3D(float aspect, float scaleX, float scaleY, float offsetX, float offsetY, float nearPlane,
        float farPlane, float fieldOfView) override;
    void Reinit(uint32_t width, uint32_t height, float nearPlane, float farPlane, float fieldOfViewX,
        float fieldOfViewY) override;
    // Passed to every buffer only.
    void SetHint(uint32_t hint, uint32_t value) override;

    Pexl_Bitmap* GetDrawTarget() override;
    ~Pexl_Screen() override;

    // A bitmap of the pixel type owned by this screen, over the given pixels or library memory; null for
    // a type without a bitmap class.
    virtual Pexl_Bitmap* CreateBitmap(uint32_t pixelType, uint32_t width, uint32_t height,
        uint8_t externalMemory, void* pixels);
    // A texture whose levels this screen makes; null when it is not valid.
    virtual Pexl_Texture* CreateTexture(uint32_t pixelType, uint32_t width, uint32_t height,
        uint32_t extraLevels);
    // A colour ramp through the colours (0xAARRGGBB), packed by the given screen or this one; null
    // without colours.
    virtual Pexl_Pattern* CreatePattern(const uint32_t* colors, uint32_t count, Pexl_Screen* packingScreen);
    // Null for a capacity above 65535.
    virtual Pexl_Primitive* CreatePrimitive(uint32_t format, uint32_t capacity);
    virtual Pexl_Bitmap* GetActiveBuffer() const;
    virtual Pexl_Bitmap* GetDisplayedBuffer() const;
    // Null for an index outside the buffers.
    virtual Pexl_Bitmap* GetBuffer(uint32_t index) const;
    // Turns the premultiplied ARGB32 pixels of the source rectangle back into straight alpha in the active
    // buffer. Both bitmaps must be ARGB32 and locked.
    virtual void PostDivideARGB32(Pexl_Bitmap* source, int32_t sourceX, int32_t sourceY, int32_t destX,
        int32_t destY, int32_t width, int32_t height);
    // Indices outside the buffers are ignored.
    virtual void SetDisplayedBuffer(uint32_t index);
    virtual void SetActiveBuffer(uint32_t index);
    // Both indices step on, so the displayed buffer is always the one drawn just before the active one.
    virtual void SwapBuffers(uint32_t unused);
    virtual void CopyDisplayedToActive(int32_t x, int32_t y, int32_t width, int32_t height);
    // Takes the bitmap's pixel pointer, stride and locked mark as the screen's own.
    virtual void AdoptBuffer(const Pexl_Bitmap* bitmap);

    Pexl* GetLibrary() const { return m_library; }
    Pexl_AttributeSet& GetAttributes() { return m_attributes; }
    const Pexl_AttributeSet& GetAttributes() const { return m_attributes; }
    uint32_t GetBufferCount() const { return m_count; }
    uint32_t GetActiveIndex() const { return m_active; }
    uint32_t GetDisplayedIndex() const { return m_displayed; }
    // 256 x 256 quotients for the post-division; null for screens other than ARGB32.
    const uint8_t* GetDivisionTable() const { return m_divisionTable.get(); }
    // The glyph runs drawn on the screen, kept within the bytes of one buffer.
    const Pexl_GlyphRunMemo& GetGlyphRuns() const { return m_glyphRuns; }

private:
    Pexl_Screen(Pexl* library, uint32_t pixelType, uint32_t width, uint32_t height, uint8_t externalMemory);

    bool MakeBuffers(uint32_t count, void* const* blocks);
    template <class TOperation>
    void ForEachBuffer(TOperation operation);
    void BuildDivisionTable();

    Pexl_AttributeSet m_attributes;
    std::unique_ptr<uint8_t[]> m_divisionTable;
    Pexl_GlyphRunMemo m_glyphRuns;
    Pexl_Bitmap* m_buffers[kMaxBuffers] = {};
    uint32_t m_count = 0;
    uint32_t m_displayed = 0;
    uint32_t m_active = 0;
    Pexl* m_library;
    // The derived texture-mapping steps that attribute 31 points at: nine 16.16 values.
    std::unique_ptr<int32_t[]> m_textureSteps;
};
