/*
 * Places the glyphs of a line and passes them to the graphics back end by one of two routes.
 * Upright glyphs whose rows are tightly packed collect in a run that Flush draws in one call; the
 * others are repacked by Rotated into scratch memory and drawn singly. The caller ends each line
 * with Flush, since the destructor draws nothing.
 */
#include "CFntWrapGlyphDrawer.h"

#include <cstddef>

CFntWrapGlyphDrawer::CFntWrapGlyphDrawer(CGfxWrap& gfx, int iRotation, float fX, float fY)
    : m_Gfx(gfx), m_iRotation(iRotation), m_fX(fX), m_fY(fY), m_aRun()
{
    m_GlyphImage.SetFormat(COLOR_FORMAT_A8);
    m_GlyphImage.SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
}

CFntWrapGlyphDrawer::~CFntWrapGlyphDrawer() { m_GlyphImage.SetData(nullptr); }

void CFntWrapGlyphDrawer::Flush()
{
    if (m_uiRun != 0)
        m_Gfx.DrawGlyphs(m_aRun, m_uiRun);
    m_uiRun = 0;
}

void CFntWrapGlyphDrawer::Draw(const Qo_UByte* pPixels, int iPitch, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                               float fPen, float fLeft, float fDrop, bool bStays)
{
    const float w = static_cast<float>(uiWidth);
    const float h = static_cast<float>(uiHeight);
    float fGlyphX = m_fX + fPen + fLeft;
    float fGlyphY = m_fY + fDrop;
    switch (m_iRotation)
    {
    case 1:
        fGlyphX = m_fX - fDrop - h;
        fGlyphY = m_fY + fPen;
        break;
    case 2:
        // The half turn mirrors the box about the start: with pen 10, left 1 and width 5, 11 to 16
        // becomes -16 to -11.
        fGlyphX = m_fX - fPen - (fLeft + w);
        fGlyphY = m_fY - h - fDrop;
        break;
    case 3:
        fGlyphX = m_fX + fDrop;
        fGlyphY = m_fY - fPen - w;
        break;
    default:
        break;
    }
    if (m_iRotation == 0 && iPitch == static_cast<int>(uiWidth))
    {
        m_aRun[m_uiRun++] = {pPixels, uiWidth, uiHeight, fGlyphX, fGlyphY};
        // A full run must go out before the next write to the array, and bytes that will change
        // must be drawn now.
        if (m_uiRun == RUN || !bStays)
            Flush();
        return;
    }
    // Draws the waiting glyphs first, so the drawing order stays that of the text.
    Flush();
    Qo_UInt32 uiImageWidth = 0;
    Qo_UInt32 uiImageHeight = 0;
    const Qo_UByte* pBitmap = Rotated(pPixels, iPitch, uiWidth, uiHeight, uiImageWidth, uiImageHeight);
    if (pBitmap != nullptr)
    {
        m_GlyphImage.SetData(const_cast<Qo_UByte*>(pBitmap));
        m_GlyphImage.SetWidth(uiImageWidth);
        m_GlyphImage.SetHeight(uiImageHeight);
        m_Gfx.DrawGlyph(m_GlyphImage, fGlyphX, fGlyphY);
    }
    m_Gfx.ResetScratch();
}

const Qo_UByte* CFntWrapGlyphDrawer::Rotated(const Qo_UByte* pPixels, int iPitch, Qo_UInt32 w, Qo_UInt32 h,
                                             Qo_UInt32& uiWidth, Qo_UInt32& uiHeight)
{
    const bool bQuarter = m_iRotation == 1 || m_iRotation == 3;
    uiWidth = bQuarter ? h : w;
    uiHeight = bQuarter ? w : h;
    Qo_UByte* pTarget = static_cast<Qo_UByte*>(m_Gfx.AllocScratch(w * h));
    if (pTarget == nullptr)
    {
        return nullptr;
    }
    for (Qo_UInt32 j = 0; j < h; ++j)
    {
        // The signed product lets a negative pitch step upwards through the bitmap.
        const Qo_UByte* pRow = pPixels + static_cast<std::ptrdiff_t>(j) * iPitch;
        for (Qo_UInt32 k = 0; k < w; ++k)
        {
            Qo_UInt32 uiTarget = j * w + k;
            switch (m_iRotation)
            {
            case 1:
                // With w = 3 and h = 2, the top-left pixel goes to index 1, the top right of a 2 x
                // 3 image.
                uiTarget = k * h + (h - 1 - j);
                break;
            case 2:
                uiTarget = (h - 1 - j) * w + (w - 1 - k);
                break;
            case 3:
                uiTarget = (w - 1 - k) * h + j;
                break;
            // An upright glyph with padded rows keeps its pixel order and only loses the padding.
            default:
                break;
            }
            pTarget[uiTarget] = pRow[k];
        }
    }
    return pTarget;
}
