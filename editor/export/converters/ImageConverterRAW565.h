#ifndef IMAGECONVERTERRAW565_H
#define IMAGECONVERTERRAW565_H

#include "ImageConverterRAW.h"

namespace qev
{

// RAW565 files (".rw5"): one RGB565 value (0x2000000) per pixel, each pixel's
// high 5, 6 and 5 bits of red, green and blue; refined, the image is dithered
// into them first.
class ImageConverterRAW565 : public ImageConverterRAW
{
public:
    ImageConverterRAW565();
    ~ImageConverterRAW565() override;

    bool WriteData(Qo_File& file, const CGUIImageData& image) override;
};

} // namespace qev

#endif
