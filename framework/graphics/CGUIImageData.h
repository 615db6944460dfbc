#ifndef CGUIIMAGEDATA_H
#define CGUIIMAGEDATA_H

#include "Qo_Types.h"

#include <vector>

// Colour-format codes: bits 24-31 hold the bytes per pixel, the low bits
// number the layouts of that size. Byte orders are the order in memory.
enum CGUIColorFormat_t : Qo_UInt32
{
    // None chosen: a decoder picks its own format.
    COLOR_FORMAT_NONE = 0,
    COLOR_FORMAT_A8 = 0x1000000,
    COLOR_FORMAT_RESERVED_1 = 0x1000001,
    COLOR_FORMAT_GREY8 = 0x1000002,
    COLOR_FORMAT_RESERVED_3 = 0x1000003,
    // A 16-bit value, red in bits 11-15, green 5-10, blue 0-4, low byte first.
    COLOR_FORMAT_RGB565 = 0x2000000,
    COLOR_FORMAT_BGR565 = 0x2000001,
    // First byte green (high nibble) and red, second byte alpha and blue.
    COLOR_FORMAT_GRAB4444 = 0x2000002,
    // Four channels of 4 bits, nibble order per producer.
    COLOR_FORMAT_4444 = 0x2000003,
    COLOR_FORMAT_RESERVED_2_4 = 0x2000004,
    // A 16-bit value, alpha in bits 12-15, red 8-11, green 4-7, blue 0-3.
    COLOR_FORMAT_ARGB4444 = 0x2000005,
    // A 16-bit value, red in bits 12-15, green 8-11, blue 4-7, alpha 0-3.
    COLOR_FORMAT_RGBA4444 = 0x2000006,
    COLOR_FORMAT_RGB24 = 0x3000000,
    COLOR_FORMAT_BGR24 = 0x3000001,
    COLOR_FORMAT_ARGB32 = 0x4000000,
    COLOR_FORMAT_ABGR32 = 0x4000001,
    // The default of a new record and the OpenGL back end's format.
    COLOR_FORMAT_RGBA32 = 0x4000002,
    // A little-endian 32-bit ARGB word.
    COLOR_FORMAT_BGRA32 = 0x4000003,
    COLOR_FORMAT_RGBA32_2 = 0x4000004
};

// The number of colour-format codes, in the order of the enumeration above.
const unsigned COLOR_FORMAT_COUNT = 19;
extern const Qo_UInt32 g_aColorFormats[COLOR_FORMAT_COUNT];

// One gradient paint of a vector shape.
struct CGUIImageGradientStop_t
{
    Qo_UInt32 uiColor = 0;
    float fOffset = 0.0f;
};

struct CGUIImageGradient_t
{
    // 0 linear, 1 radial.
    Qo_Int32 iKind = 0;
    // 0 pad, 1 reflect, 2 repeat.
    Qo_Int32 iSpread = 0;
    // 0 fill, 1 stroke.
    Qo_Int32 iTarget = 0;
    float afTransform[6] = {};
    float fFocusX = 1.0f;
    float fFocusY = 1.0f;
    std::vector<CGUIImageGradientStop_t> Stops;
};

// One outline of cubic segments, four points (x, y) each.
struct CGUIImagePath_t
{
    bool bClosed = false;
    std::vector<float> Points;
};

// One shape of a vector image, kept beside its rasterised pixels.
struct CGUIImageShape_t
{
    // 0 stroke only, 1 fill only, 2 both.
    Qo_Int32 iPaintMode = 0;
    Qo_Int32 iLineCap = 2;
    Qo_Int32 iLineJoin = 2;
    Qo_Int32 iEvenOddFill = 0;
    float fDashOffset = 0.0f;
    std::vector<float> DashLengths;
    Qo_UByte ubOpacity = 255;
    Qo_UInt32 uiFillColor = 0;
    Qo_UInt32 uiStrokeColor = 0;
    float fStrokeWidth = 0.0f;
    float afBounds[4] = {};
    std::vector<CGUIImageGradient_t> Gradients;
    std::vector<CGUIImagePath_t> Paths;
};

// One image in memory on its way between the parts of the framework: a
// decoder fills it, a graphics back end turns it into a texture or bitmap.
// Rows run top to bottom with no padding. The caller sets the destination
// format before decoding (0: the decoder chooses) and hands the record over
// empty: a decoder never frees an old block before it stores a new one.
class CGUIImageData
{
public:
    // Who owns the pixels.
    enum DataOwnership_t
    {
        DATA_OWNED = 0,
        // Someone else's memory (a cached glyph, a caller's pixels).
        DATA_NOT_OWNED = 1,
        // Inside a read-only resource file.
        DATA_IN_RESOURCE = 2
    };

    CGUIImageData() = default;
    // Frees what the record owns.
    virtual ~CGUIImageData();
    // The record owns its pixels, so a copy would free them twice.
    CGUIImageData(const CGUIImageData&) = delete;
    CGUIImageData& operator=(const CGUIImageData&) = delete;

    // Frees the pixels (Qo_Free) and the shapes and clears both pointers and
    // the shape count;
    // does nothing at all when the record does not own its data. Width,
    // height and format stay.
    void FreeData();

    Qo_UInt32 GetWidth() const { return m_uiWidth; }
    void SetWidth(Qo_UInt32 uiWidth) { m_uiWidth = uiWidth; }
    Qo_UInt32 GetHeight() const { return m_uiHeight; }
    void SetHeight(Qo_UInt32 uiHeight) { m_uiHeight = uiHeight; }
    Qo_UInt32 GetFormat() const { return m_uiFormat; }
    void SetFormat(Qo_UInt32 uiFormat) { m_uiFormat = uiFormat; }
    unsigned GetBytesPerPixel() const { return m_uiFormat >> 24; }
    // Computed in 64 bits, so that no size can wrap.
    Qo_UInt64 GetDataSize() const
    {
        return static_cast<Qo_UInt64>(GetBytesPerPixel()) * m_uiHeight * m_uiWidth;
    }
    bool GetHasAlpha() const { return m_bHasAlpha; }
    void SetHasAlpha(bool bHasAlpha) { m_bHasAlpha = bHasAlpha; }
    Qo_UByte GetGlobalAlpha() const { return m_ubGlobalAlpha; }
    Qo_UByte* GetData() const { return m_pData; }
    // Does not free the old block.
    void SetData(Qo_UByte* pData) { m_pData = pData; }
    Qo_Int32 GetVectorSource() const { return m_iVectorSource; }
    void SetVectorSource(Qo_Int32 iVectorSource) { m_iVectorSource = iVectorSource; }
    Qo_Int32 GetDataNotOwned() const { return m_iDataNotOwned; }
    void SetDataNotOwned(Qo_Int32 iDataNotOwned) { m_iDataNotOwned = iDataNotOwned; }
    // An array from new[], owned from now on; does not free the old one.
    void SetShapes(CGUIImageShape_t* pShapes) { m_pShapes = pShapes; }
    void SetShapeCount(Qo_UInt32 uiCount) { m_uiShapeCount = uiCount; }
    const CGUIImageShape_t* GetShapes() const { return m_pShapes; }
    Qo_UInt32 GetShapeCount() const { return m_uiShapeCount; }

private:
    Qo_UInt32 m_uiWidth = 0;
    Qo_UInt32 m_uiHeight = 0;
    Qo_UInt32 m_uiFormat = COLOR_FORMAT_RGBA32;
    bool m_bHasAlpha = false;
    // Given to the pixels of sources without alpha.
    Qo_UByte m_ubGlobalAlpha = 255;
    Qo_UByte* m_pData = nullptr;
    // 1 when the image came from a vector file.
    Qo_Int32 m_iVectorSource = 0;
    Qo_Int32 m_iDataNotOwned = DATA_OWNED;
    CGUIImageShape_t* m_pShapes = nullptr;
    Qo_UInt32 m_uiShapeCount = 0;
};

#endif
