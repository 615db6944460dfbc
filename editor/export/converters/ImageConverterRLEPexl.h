#ifndef IMAGECONVERTERRLEPEXL_H
#define IMAGECONVERTERRLEPEXL_H

#include "ResourceConverter.h"

namespace qev
{

// Pexl RLE files (".rle") for the software renderer, which draws them as they
// are: a 40-byte header, the palette of ARGB words and (count, palette index)
// pairs of 8 bits (up to 255 colours) or 16 bits. The file ends with its last
// pair. Takes no parameters.
class ImageConverterRLEPexl : public ResourceConverter
{
public:
    static const unsigned HEADER_SIZE = 40;

    ImageConverterRLEPexl() = default;
    ~ImageConverterRLEPexl() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
};

} // namespace qev

#endif
