/*
 * Owns a zero-filled pixel block and copies clipped rectangles between two such blocks. The
 * constructor settles whether the surface is usable: a refused format or a failed allocation
 * leaves the pixel pointer null, which Clear and Copy test before touching memory.
 */
#include "Qo_MemorySurface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

// The sign of the height is dropped, so 480 and -480 give the same layout.
Qo_MemorySurface::Qo_MemorySurface(const Qo_SurfaceFormat& format)
    : m_Format(format), m_iWidth(format.iWidth), m_iHeight(std::abs(format.iHeight)),
      m_iBitsPerPixel(format.uiBitCount)
{
    const bool bGrey = format.uiBitCount == 8 && format.uiCompression == Qo_SurfaceFormat::RGB;
    const bool bMasked = (format.uiBitCount == 16 || format.uiBitCount == 32) &&
                         format.uiCompression == Qo_SurfaceFormat::BITFIELDS;
    if ((!bGrey && !bMasked) || m_iWidth <= 0 || m_iHeight <= 0)
        return;
    // Widening before multiplying keeps a large surface from overflowing int: 30000 x 20000 at 32
    // bits needs 2,400,000,000 bytes.
    const size_t uiBytes = static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight) * (m_iBitsPerPixel / 8);
    m_pPixels.reset(new (std::nothrow) Qo_UByte[uiBytes]);
    if (m_pPixels != nullptr)
        std::memset(m_pPixels.get(), 0, uiBytes);
}

void Qo_MemorySurface::Clear()
{
    if (m_pPixels != nullptr)
        std::memset(m_pPixels.get(), 0, static_cast<size_t>(GetPitch()) * m_iHeight);
}

bool Qo_MemorySurface::Copy(const Qo_MemorySurface& source, int iSrcX, int iSrcY, int iWidth, int iHeight,
                            Qo_MemorySurface& destination, int iDstX, int iDstY)
{
    if (source.m_iBitsPerPixel != destination.m_iBitsPerPixel || !source.IsValid() || !destination.IsValid())
        return false;
    // Cut the rectangle to both surfaces.
    if (iSrcX < 0) { iWidth += iSrcX; iDstX -= iSrcX; iSrcX = 0; }
    if (iSrcY < 0) { iHeight += iSrcY; iDstY -= iSrcY; iSrcY = 0; }
    // A negative destination moves the source start along: iDstX -3, iWidth 10 and iSrcX 0 become
    // 0, 7 and 3.
    if (iDstX < 0) { iWidth += iDstX; iSrcX -= iDstX; iDstX = 0; }
    if (iDstY < 0) { iHeight += iDstY; iSrcY -= iDstY; iDstY = 0; }
    // A start beyond the far edge gives a negative extent here, which counts as success with
    // nothing copied.
    iWidth = std::min({iWidth, source.m_iWidth - iSrcX, destination.m_iWidth - iDstX});
    iHeight = std::min({iHeight, source.m_iHeight - iSrcY, destination.m_iHeight - iDstY});
    if (iWidth <= 0 || iHeight <= 0)
        return true;
    const int iBytes = source.m_iBitsPerPixel / 8;
    for (int iRow = 0; iRow < iHeight; ++iRow)
    {
        const Qo_UByte* pFrom = source.GetPixels() + static_cast<size_t>(iSrcY + iRow) * source.GetPitch() + iSrcX * iBytes;
        Qo_UByte* pTo = destination.GetPixels() + static_cast<size_t>(iDstY + iRow) * destination.GetPitch() + iDstX * iBytes;
        std::memmove(pTo, pFrom, static_cast<size_t>(iWidth) * iBytes);
    }
    return true;
}
