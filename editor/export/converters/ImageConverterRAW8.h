#ifndef IMAGECONVERTERRAW8_H
#define IMAGECONVERTERRAW8_H

#include "ImageConverterRAW.h"

namespace qev
{

// RAW8 files (".rl8"): one grey byte (0x1000002) per pixel and, when the
// decoder reported an alpha channel, an alpha plane (0x1000000). Refined, the
// grey is weighted (0.3, 0.59, 0.11); otherwise the mean of red, green and
// blue.
class ImageConverterRAW8 : public ImageConverterRAW
{
public:
    ImageConverterRAW8();
    ~ImageConverterRAW8() override;

    bool WriteData(Qo_File& file, const CGUIImageData& image) override;
};

} // namespace qev

#endif
