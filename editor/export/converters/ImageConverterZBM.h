#ifndef IMAGECONVERTERZBM_H
#define IMAGECONVERTERZBM_H

#include "ResourceConverter.h"

namespace qev
{

// ZBM files (".zbm"): a 20-byte header, one RGB565 value per pixel and, when
// any pixel is not opaque, one alpha byte per pixel. Takes no parameters.
class ImageConverterZBM : public ResourceConverter
{
public:
    static const unsigned HEADER_SIZE = 20;

    ImageConverterZBM() = default;
    ~ImageConverterZBM() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
};

} // namespace qev

#endif
