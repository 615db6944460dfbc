#pragma once

#include <cstdint>

class Pexl;
class Pexl_Screen;
class Pexl_Primitive;
struct Pexl_AttributeCell;

// Clip rectangle of a bitmap; all four sides inclusive.
struct Pexl_ClipRectangle {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

// One glyph of a run drawn by BlitGlyphs: its coverage, one byte a pixel (A8) with rows packed, its size and
// where its top-left pixel lands.
struct Pexl_CoverageGlyph {
    const uint8_t* coverage;
    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
};

// The 3-D camera through which primitives are projected.
struct Pexl_Camera {
    float aspect;
    float nearPlane;
    float farPlane;
    float fieldOfView; // degrees
    float offsetX;
    float offsetY;
    float scaleX;
    float scaleY;
    float centreX;
    float centreY;
};

// The base of every drawing surface: the fields all pixel formats share, the drawing interface, clipping,
// text on the built-in font and the camera. Each pixel family derives from it (through Pexl_FamilyBitmap)
// and overrides the drawing operations for its packing; an operation a family does not override keeps the
// behaviour given here, which for the drawing operations is to draw nothing.
//
// Coordinates are pixels, colours are values packed by the bitmap's own ColorFromRGB / ColorFromARGB unless
// an operation says otherwise, alpha is the global alpha of one call (255 opaque), flags are Pexl_DrawFlags.
class Pexl_Bitmap {
public:
    Pexl_Bitmap(const Pexl_Bitmap&) = delete;
    Pexl_Bitmap& operator=(const Pexl_Bitmap&) = delete;

    // Destroys the bitmap.
    virtual void Release();
    // Marks the bitmap locked and returns its pixel memory.
    virtual uint8_t* Lock() = 0;
    // The four values are not used (callers pass 0).
    virtual void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) = 0;

    virtual void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key);
    // A null mask is allowed for sources with an alpha of their own.
    virtual void BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
        int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha);
    // The source gives alpha or coverage of the colour.
    virtual void BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha);
    // A run of glyphs in one colour, each drawn as BlitColored draws an A8 source of its coverage, in order;
    // families whose text is drawn often take the whole run in one call.
    virtual void BlitGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags,
        uint8_t alpha);
    // A run as BlitGlyphs draws it, whose coverage the key names: a non-zero key comes only ever with the
    // same coverage bytes in the same order, wherever the glyphs lie. A bitmap that keeps the runs it drew
    // may trust the key for the bytes; others draw the run.
    virtual void BlitKeptGlyphs(const Pexl_CoverageGlyph* glyphs, uint32_t count, uint64_t coverageKey,
        uint32_t color, uint32_t flags, uint8_t alpha);
    // The source is an A5_2 bitmap whose tags choose between the two colours.
    virtual void BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags,
        uint8_t alpha);
    virtual void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
        int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
        uint8_t alpha, uint32_t key);
    virtual void StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
        int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight,
        int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha);
    virtual void StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t color, uint32_t flags, uint8_t alpha);
    virtual void StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha);
    // (destX, destY) is where the pivot lands; the pivot is given as fractions of the scaled size.
    virtual void TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
        float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key);
    virtual void TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
        int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle,
        uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha);
    virtual void TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle,
        uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha);
    virtual void TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2,
        float angle, uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha);
    // start and end point at two floats each; an end width of 0 means the start width.
    virtual void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth);
    // Points are (x, y) float pairs, 8 bytes apart.
    virtual void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags);
    // The primitive rasteriser draws the primitive through this bitmap's Line, PolygonStrided and
    // FillCircle: filled in 3-D (rotation 3 x 3, translation three floats), outlined in 2-D (matrix 2 x 2,
    // translation two floats; 3-D primitives draw nothing), or as it is.
    virtual void FillPrimitive3D(Pexl_Primitive* primitive, const float* rotation, const float* translation,
        uint32_t flags);
    virtual void OutlinePrimitive2D(Pexl_Primitive* primitive, const float* matrix, const float* translation,
        uint32_t flags);
    virtual void DrawPrimitive(Pexl_Primitive* primitive, uint32_t flags);
    virtual void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags);
    virtual void Clear(uint32_t color);
    virtual void FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags);
    // Inclusive bounds, kept inside the bitmap.
    virtual void SetClipRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    virtual void SetHint(uint32_t hint, uint32_t value);
    virtual uint32_t Query(uint32_t what, uint32_t first, uint32_t second);
    virtual uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const;
    virtual uint32_t ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const;
    virtual uint32_t ColorFromARGBPremultiplied(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const;
    virtual bool ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const;
    virtual bool HasAlpha() const;
    virtual void SetCamera3D(float aspect, float scaleX, float scaleY, float offsetX, float offsetY,
        float nearPlane, float farPlane, float fieldOfView);
    // text is 8-bit and zero-terminated; rgb is 0x00RRGGBB.
    virtual void DrawText(const char* text, int32_t x, int32_t y, uint32_t rgb);
    virtual void MeasureText(const char* text, int32_t x, int32_t y, int32_t& width, int32_t& height) const;
    // The bitmap whose owner holds the drawing state: the owning screen.
    virtual Pexl_Bitmap* GetDrawTarget();
    virtual void Reinit(uint32_t width, uint32_t height, float nearPlane, float farPlane, float fieldOfViewX,
        float fieldOfViewY);
    virtual ~Pexl_Bitmap();
    // Returns the glyph's advance.
    virtual int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color);
    virtual void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color);

    // Cuts a blit of the source's rectangle (sourceX, sourceY, width, height) placed at (destX, destY) to
    // the source and to this bitmap's clip rectangle; all six values in and out. False, with width and
    // height 0, when nothing remains. A rectangle that only touches the right or bottom clip edge remains
    // with width or height 0.
    bool ClipBlit(const Pexl_Bitmap* source, int32_t& width, int32_t& height, int32_t& sourceX,
        int32_t& sourceY, int32_t& destX, int32_t& destY) const;
    // Cuts a rectangle to the clip rectangle; false when nothing remains.
    bool ClipRect(int32_t& width, int32_t& height, int32_t& x, int32_t& y) const;
    // The cell of a drawing-state attribute in the owner's set; null without an owner.
    Pexl_AttributeCell* GetAttribute(uint32_t number) const;

    uint32_t GetPixelType() const { return m_pixelType; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    Pexl_Screen* GetOwner() const { return m_owner; }
    uint8_t* GetPixels() const { return m_pixels; }
    uint32_t GetStride() const { return m_stride; }
    bool IsLocked() const { return m_locked != 0; }
    uint8_t GetExternalMemory() const { return m_externalMemory; }
    const Pexl_ClipRectangle& GetClipRectangle() const { return m_clip; }
    const Pexl_Camera& GetCamera() const { return m_camera; }
    // Nine floats row by row; only m0, m4 and m8 are ever non-zero.
    const float* GetProjection() const { return m_projection; }

protected:
    Pexl_Bitmap(uint32_t width, uint32_t height, uint8_t externalMemory);

    // For the families' constructors: takes the given pixels, or asks the screen's library object for a
    // block of the type (null when the external-memory flag is set, or when the block's size does not fit
    // its arithmetic: then the bitmap has no pixels and nothing writes into it).
    void AttachPixels(Pexl_Screen* owner, uint32_t pixelType, void* pixels, uint32_t allocationWidth,
        uint32_t stride);
    // For the families' destructors: hands the block back to the library object, which frees it only
    // when the bitmap owns it. The bitmap keeps the library object itself, so it may outlive its screen.
    void ReleasePixels();

    uint32_t m_pixelType = 0;
    uint32_t m_width;
    uint32_t m_height;
    Pexl_Screen* m_owner = nullptr;
    Pexl* m_library = nullptr;
    uint8_t* m_pixels = nullptr;
    uint32_t m_stride = 0;
    uint8_t m_locked = 0;
    uint8_t m_externalMemory;
    float m_projection[9] = {};
    Pexl_ClipRectangle m_clip;
    Pexl_Camera m_camera = {};

private:
    void SetProjection(float fieldOfViewX, float fieldOfViewY, bool aspectFirst);
    void CameraChanged();
};
