/*
 * Puts the RuneSet renderer behind the general converter interface. SetParameter only stores
 * values for later Convert calls, so size, depth and limit must be set first.
 */
#include "FontConverterRuneSet.h"

#include "CGUIValue.h"

namespace qev
{

FontConverterRuneSet::FontConverterRuneSet(bool bA4) : m_bA4(bA4) {}

FontConverterRuneSet::~FontConverterRuneSet() = default;

Qo_String FontConverterRuneSet::Convert(Qo_String& result, const Qo_String& inputPath)
{
    return m_RuneSet.ConvertFonts(result, inputPath, m_uiFontSize, m_bA4);
}

void FontConverterRuneSet::SetParameter(Qo_UInt32 uiCode, const CGUIValue& value)
{
    switch (uiCode)
    {
    case PARAMETER_FONT_SIZE:
        m_uiFontSize = static_cast<Qo_UInt32>(value.ToInt());
        break;
    case PARAMETER_A4:
        m_bA4 = value.ToBool();
        break;
    case PARAMETER_CHARACTER_LIMIT:
        // A negative value turns into a huge unsigned one, which the renderer cuts to 0xFFFF.
        m_RuneSet.SetCharacterLimit(static_cast<Qo_UInt32>(value.ToInt()));
        break;
    default:
        break;
    }
}

} // namespace qev
