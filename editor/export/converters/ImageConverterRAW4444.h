#ifndef IMAGECONVERTERRAW4444_H
#define IMAGECONVERTERRAW4444_H

#include "ImageConverterRAW.h"

namespace qev
{

// RAW4444 files (".rw4"): one 16-bit value (0x2000003) per pixel with alpha,
// red, green and blue in bits 12-15, 8-11, 4-7 and 0-3, each channel's high
// four bits; refined, all four channels are dithered first.
class ImageConverterRAW4444 : public ImageConverterRAW
{
public:
    ImageConverterRAW4444();
    ~ImageConverterRAW4444() override;

    bool WriteData(Qo_File& file, const CGUIImageData& image) override;
};

} // namespace qev

#endif
