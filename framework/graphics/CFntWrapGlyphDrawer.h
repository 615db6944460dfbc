#ifndef CFNTWRAPGLYPHDRAWER_H
#define CFNTWRAPGLYPHDRAWER_H

#include "CGUIImageData.h"
#include "CGfxWrap.h"
#include "Qo_Types.h"

// The glyphs of one line on their way to the graphics back end, as the font
// back ends lay them out: each glyph's bitmap placed by the pen, its left
// bearing and its drop below the line's top, turned with the text's
// rotation (quarter turns clockwise about the line's start). Unrotated
// glyphs go in runs; a rotated one is turned in the back end's scratch
// memory and drawn alone.
class CFntWrapGlyphDrawer
{
public:
    CFntWrapGlyphDrawer(CGfxWrap& gfx, int iRotation, float fX, float fY);
    ~CFntWrapGlyphDrawer();
    CFntWrapGlyphDrawer(const CFntWrapGlyphDrawer&) = delete;
    CFntWrapGlyphDrawer& operator=(const CFntWrapGlyphDrawer&) = delete;

    // A glyph of width x height coverage bytes, rows iPitch apart. bStays:
    // its bytes stay as they are until the line ends (else it is drawn at
    // once, with the run before it).
    void Draw(const Qo_UByte* pPixels, int iPitch, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, float fPen, float fLeft,
              float fDrop, bool bStays);
    // Draws the run so far; the line's end.
    void Flush();

private:
    // The glyph's bitmap turned for the rotation, in the back end's scratch
    // memory; null when that cannot be had.
    const Qo_UByte* Rotated(const Qo_UByte* pPixels, int iPitch, Qo_UInt32 w, Qo_UInt32 h, Qo_UInt32& uiWidth,
                            Qo_UInt32& uiHeight);

    static constexpr unsigned RUN = 64;
    CGfxWrap& m_Gfx;
    int m_iRotation;
    float m_fX;
    float m_fY;
    CGfxWrap::GlyphPlacement_t m_aRun[RUN];
    unsigned m_uiRun = 0;
    CGUIImageData m_GlyphImage;
};

#endif
