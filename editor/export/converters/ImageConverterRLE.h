#ifndef IMAGECONVERTERRLE_H
#define IMAGECONVERTERRLE_H

#include "ResourceConverter.h"

#include <memory>

namespace qev
{

class ImageConverterRLEPexl;
class ImageConverterRLEQUOR;

// The run-length format of the graphics target: Pexl RLE for the software
// renderer (mode 1), QUOR RLE for the QUOR target (mode 2); any other mode
// exports the image as it is.
class ImageConverterRLE : public ResourceConverter
{
public:
    // The export configuration's "GfxWrap" value.
    explicit ImageConverterRLE(int iMode);
    ~ImageConverterRLE() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
    // Handed on to both converters.
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override;

    // Owned from now on; replaces the one held before.
    void SetPexlConverter(std::unique_ptr<ImageConverterRLEPexl> pConverter);
    void SetQuorConverter(std::unique_ptr<ImageConverterRLEQUOR> pConverter);

private:
    int m_iMode;
    std::unique_ptr<ImageConverterRLEPexl> m_pPexl;
    std::unique_ptr<ImageConverterRLEQUOR> m_pQuor;
};

} // namespace qev

#endif
