/*
 * Settles a font's output format from the target and quality given at construction, then delegates
 * to the converter that FindConverter returns for it.
 */
#include "FontConverterAuto.h"

namespace qev
{

namespace
{
// The export configuration's "ExportQuality" values.
constexpr int FONT_QUALITY_LOW = 0;
constexpr int FONT_QUALITY_MID = 1;
constexpr int FONT_QUALITY_HIGH = 2;
} // namespace

FontConverterAuto::FontConverterAuto(int iFontTarget, int iQuality, bool bPreferROM)
    : m_iFontTarget(iFontTarget), m_iQuality(iQuality), m_bPreferROM(bPreferROM)
{
}

FontConverterAuto::~FontConverterAuto() = default;

Qo_String FontConverterAuto::Convert(Qo_String& result, const Qo_String& inputPath)
{
    // The input path is the answer unless a converter replaces it, so a null lookup exports the
    // font unconverted.
    result = inputPath;
    if (ResourceConverter* pChosen = FindConverter(ChooseFormat()))
        result = pChosen->Convert(result, inputPath);
    return result;
}

Qo_UInt32 FontConverterAuto::ChooseFormat() const
{
    if (m_iFontTarget != TARGET_RUNESET)
        return FORMAT_NONE;
    switch (m_iQuality)
    {
    case FONT_QUALITY_LOW:
    case FONT_QUALITY_MID:
        return FORMAT_RUNESET_A4;
    case FONT_QUALITY_HIGH:
        return FORMAT_RUNESET_A8;
    // An unlisted quality counts as no format, not as the nearest one.
    default:
        return FORMAT_NONE;
    }
}

} // namespace qev
