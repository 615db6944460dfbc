/*
 * Loads an image only to learn whether it has alpha, chooses a format code from that and the
 * export settings, and passes the file to the converter registered for the code.
 */
#include "ImageConverterAuto.h"

#include "CGUIImageData.h"

namespace qev
{

namespace
{
const char* const AUTO_LOG_NAME = "ImageConverterAuto";
} // namespace

ImageConverterAuto::ImageConverterAuto(int iGraphicsTarget, int iQuality, bool bPreferROM)
    : m_iGraphicsTarget(iGraphicsTarget), m_iQuality(iQuality), m_bPreferROM(bPreferROM)
{
}

ImageConverterAuto::~ImageConverterAuto() = default;

Qo_String ImageConverterAuto::Convert(Qo_String& result, const Qo_String& inputPath)
{
    CGUIImageData image;
    LoadImage(AUTO_LOG_NAME, image, COLOR_FORMAT_RGBA32, inputPath);
    // Stands as the answer when no converter is found: the caller gets the input path back.
    result = inputPath;
    if (ResourceConverter* pChosen = FindConverter(ChooseFormat(image.GetHasAlpha())))
    {
        // The chosen converter loads the file again in its own format.
        image.FreeData();
        result = pChosen->Convert(result, inputPath);
    }
    return result;
}

// For example, with ROM formats preferred, an opaque image gets RAW565 at any quality. One with
// alpha at medium quality gets ZBM on TARGET_PEXL but RAW on TARGET_QUOR.
Qo_UInt32 ImageConverterAuto::ChooseFormat(bool bHasAlpha) const
{
    const bool bQuor = m_iGraphicsTarget == TARGET_QUOR;
    if (!m_bPreferROM || (m_iGraphicsTarget != TARGET_ZBM && m_iGraphicsTarget != TARGET_PEXL && !bQuor))
    {
        return FORMAT_NONE;
    }
    if (!bHasAlpha)
    {
        return FORMAT_RAW565;
    }
    switch (m_iQuality)
    {
    case QUALITY_LOW:
        return FORMAT_RAW4444;
    case QUALITY_MID:
        // QUOR has no ZBM.
        return bQuor ? FORMAT_RAW : FORMAT_ZBM;
    case QUALITY_HIGH:
        return FORMAT_RAW;
    default:
        return FORMAT_NONE;
    }
}

} // namespace qev
