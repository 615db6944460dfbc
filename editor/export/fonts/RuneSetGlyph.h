#ifndef RUNESETGLYPH_H
#define RUNESETGLYPH_H

#include "Qo_Types.h"

#include <vector>

// One rendered glyph of a RuneSet font: its metrics in pixels (the advance in
// 26.6 fixed point, as FreeType gives it) and its coverage bytes, 0 to 255,
// width x rows, row by row from the top. The file offset of its pixels is
// known only while the file is written.
class RuneSetGlyph
{
public:
    RuneSetGlyph(Qo_UInt32 uiCode, Qo_UInt32 uiWidth, Qo_UInt32 uiRows, Qo_Int32 iLeft, Qo_Int32 iTop,
                 Qo_Int32 iAdvance, std::vector<Qo_UByte> pixels);

    Qo_UInt32 GetCode() const { return m_uiCode; }
    Qo_UInt32 GetWidth() const { return m_uiWidth; }
    Qo_UInt32 GetRows() const { return m_uiRows; }
    Qo_Int32 GetLeft() const { return m_iLeft; }
    Qo_Int32 GetTop() const { return m_iTop; }
    Qo_Int32 GetAdvance() const { return m_iAdvance; }
    // Width x rows bytes; a glyph built with fewer reads the missing ones as 0.
    const std::vector<Qo_UByte>& GetPixels() const { return m_Pixels; }
    Qo_UByte GetPixel(Qo_UInt32 uiX, Qo_UInt32 uiY) const;

    Qo_UInt32 GetOffset() const { return m_uiOffset; }
    void SetOffset(Qo_UInt32 uiOffset) { m_uiOffset = uiOffset; }

private:
    Qo_UInt32 m_uiCode;
    Qo_UInt32 m_uiWidth;
    Qo_UInt32 m_uiRows;
    Qo_Int32 m_iLeft;
    Qo_Int32 m_iTop;
    Qo_Int32 m_iAdvance;
    Qo_UInt32 m_uiOffset = 0;
    std::vector<Qo_UByte> m_Pixels;
};

#endif
