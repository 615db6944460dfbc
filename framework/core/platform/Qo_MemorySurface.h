#ifndef QO_MEMORYSURFACE_H
#define QO_MEMORYSURFACE_H

// A memory screen that software drawing writes into and that is copied to the
// window: rows top to bottom without padding, 8 bits with a grey palette or
// 16 and 32 bits with the channel masks given.

#include "Qo_Types.h"

#include <memory>

// How a surface is laid out, in the terms of the device-independent bitmaps
// the framework started with: a negative height means rows top to bottom.
struct Qo_SurfaceFormat
{
    // Compression codes.
    static constexpr Qo_UInt32 RGB = 0;
    static constexpr Qo_UInt32 BITFIELDS = 3;

    Qo_Int32 iWidth = 0;
    Qo_Int32 iHeight = 0;
    Qo_UInt16 uiPlanes = 1;
    Qo_UInt16 uiBitCount = 0;
    Qo_UInt32 uiCompression = RGB;
    // A grey palette (8 bits or less), or the red, green and blue masks in
    // the first three entries (bit fields).
    Qo_UInt32 auiColors[256] = {};
};

class Qo_MemorySurface
{
public:
    // An all-zero surface; IsValid is false when the format is not one of
    // 8 bits with RGB or 16 and 32 bits with bit fields, or memory ran out.
    explicit Qo_MemorySurface(const Qo_SurfaceFormat& format);
    Qo_MemorySurface(const Qo_MemorySurface&) = delete;
    Qo_MemorySurface& operator=(const Qo_MemorySurface&) = delete;

    bool IsValid() const { return m_pPixels != nullptr; }
    Qo_UByte* GetPixels() const { return m_pPixels.get(); }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetBitsPerPixel() const { return m_iBitsPerPixel; }
    int GetPitch() const { return m_iWidth * (m_iBitsPerPixel / 8); }
    const Qo_SurfaceFormat& GetFormat() const { return m_Format; }
    void Clear();

    // Copies a rectangle between two surfaces of the same depth, cut to
    // both; false when the depths differ.
    static bool Copy(const Qo_MemorySurface& source, int iSrcX, int iSrcY, int iWidth, int iHeight,
                     Qo_MemorySurface& destination, int iDstX, int iDstY);

private:
    Qo_SurfaceFormat m_Format;
    int m_iWidth;
    int m_iHeight;
    int m_iBitsPerPixel;
    std::unique_ptr<Qo_UByte[]> m_pPixels;
};

#endif
