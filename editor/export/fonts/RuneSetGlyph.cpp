/*
 * Keeps one rendered glyph, whose coverage bytes are moved in and read back by column and row.
 */
#include "RuneSetGlyph.h"

#include <utility>

RuneSetGlyph::RuneSetGlyph(Qo_UInt32 uiCode, Qo_UInt32 uiWidth, Qo_UInt32 uiRows, Qo_Int32 iLeft, Qo_Int32 iTop,
                           Qo_Int32 iAdvance, std::vector<Qo_UByte> pixels)
    : m_uiCode(uiCode), m_uiWidth(uiWidth), m_uiRows(uiRows), m_iLeft(iLeft), m_iTop(iTop), m_iAdvance(iAdvance),
      m_Pixels(std::move(pixels))
{
}

Qo_UByte RuneSetGlyph::GetPixel(Qo_UInt32 uiX, Qo_UInt32 uiY) const
{
    // x must stay below the width: at width 5, pixel (2, 3) is byte 17.
    const std::size_t index = static_cast<std::size_t>(uiY) * m_uiWidth + uiX;
    return index < m_Pixels.size() ? m_Pixels[index] : 0;
}
