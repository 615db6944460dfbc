#include "ImageConverterRAW4444.h"

#include "CGUIImageData.h"

namespace qev
{

ImageConverterRAW4444::ImageConverterRAW4444() : ImageConverterRAW("rw4") {}

ImageConverterRAW4444::~ImageConverterRAW4444() = default;

bool ImageConverterRAW4444::WriteData(Qo_File& file, const CGUIImageData& image)
{
    // Alpha, red, green and blue of the blue, green, red, alpha bytes.
    return WritePacked(file, image, COLOR_FORMAT_4444, {{3, 4, 12}, {2, 4, 8}, {1, 4, 4}, {0, 4, 0}});
}

} // namespace qev
