#include "ImageConverterRAW565.h"

#include "CGUIImageData.h"

namespace qev
{

ImageConverterRAW565::ImageConverterRAW565() : ImageConverterRAW("rw5") {}

ImageConverterRAW565::~ImageConverterRAW565() = default;

bool ImageConverterRAW565::WriteData(Qo_File& file, const CGUIImageData& image)
{
    // Red, green and blue of the blue, green, red, alpha bytes.
    return WritePacked(file, image, COLOR_FORMAT_RGB565, {{2, 5, 11}, {1, 6, 5}, {0, 5, 0}});
}

} // namespace qev
