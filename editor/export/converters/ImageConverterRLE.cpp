/*
 * Picks one of two owned converters by the mode fixed at construction and hands the conversion to
 * it. Parameters go to whichever converters are held at that moment, so a converter has to be set
 * before the parameters meant for it.
 */
#include "ImageConverterRLE.h"

#include "ImageConverterAuto.h"
#include "ImageConverterRLEPexl.h"
#include "ImageConverterRLEQUOR.h"

namespace qev
{

ImageConverterRLE::ImageConverterRLE(int iMode) : m_iMode(iMode) {}

// Defined here because the header only declares the two converter types, and unique_ptr needs them
// complete to delete them.
ImageConverterRLE::~ImageConverterRLE() = default;

Qo_String ImageConverterRLE::Convert(Qo_String& result, const Qo_String& inputPath)
{
    // Stays the answer when the mode matches neither target or its converter was not set.
    result = inputPath;
    if (m_iMode == ImageConverterAuto::TARGET_PEXL && m_pPexl != nullptr)
    {
        return m_pPexl->Convert(result, inputPath);
    }
    if (m_iMode == ImageConverterAuto::TARGET_QUOR && m_pQuor != nullptr)
    {
        return m_pQuor->Convert(result, inputPath);
    }
    return result;
}

void ImageConverterRLE::SetParameter(Qo_UInt32 uiCode, const CGUIValue& value)
{
    if (m_pPexl != nullptr)
    {
        m_pPexl->SetParameter(uiCode, value);
    }
    if (m_pQuor != nullptr)
    {
        m_pQuor->SetParameter(uiCode, value);
    }
}

void ImageConverterRLE::SetPexlConverter(std::unique_ptr<ImageConverterRLEPexl> pConverter)
{
    m_pPexl = std::move(pConverter);
}

void ImageConverterRLE::SetQuorConverter(std::unique_ptr<ImageConverterRLEQUOR> pConverter)
{
    m_pQuor = std::move(pConverter);
}

} // namespace qev
