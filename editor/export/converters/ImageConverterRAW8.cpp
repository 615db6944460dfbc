/*
 * Writes the format words first, then one grey byte per pixel, then the alpha bytes as a plane of
 * their own. Both passes read the same source pixels, four bytes apart in the order blue, green,
 * red, alpha.
 */
#include "ImageConverterRAW8.h"

#include "CGUIImageData.h"
#include "Qo_File.h"

namespace qev
{

ImageConverterRAW8::ImageConverterRAW8() : ImageConverterRAW("rl8") {}

ImageConverterRAW8::~ImageConverterRAW8() = default;

bool ImageConverterRAW8::WriteData(Qo_File& file, const CGUIImageData& image)
{
    const bool bAlphaPlane = image.GetHasAlpha();
    WriteFormats(file, COLOR_FORMAT_GREY8, bAlphaPlane ? Qo_UInt32{COLOR_FORMAT_A8} : 0);
    const Qo_UInt32 uiPixels = image.GetWidth() * image.GetHeight();
    const Qo_UByte* pData = image.GetData();
    for (Qo_UInt32 i = 0; i < uiPixels; ++i)
    {
        const Qo_UByte* pPixel = pData + i * 4;
        const unsigned uiBlue = pPixel[0];
        const unsigned uiGreen = pPixel[1];
        const unsigned uiRed = pPixel[2];
        Qo_UByte ubGrey = 0;
        if (IsRefined())
        {
            // Single precision, summed in this order, truncated.
            float fGrey = static_cast<float>(uiRed) * 0.3f;
            fGrey += static_cast<float>(uiGreen) * 0.59f;
            fGrey += static_cast<float>(uiBlue) * 0.11f;
            // Red 200, green 100, blue 50 sum to 60 + 59 + 5.5 = 124.5 and give 124; the plain
            // mean below gives 350 / 3 = 116.
            ubGrey = static_cast<Qo_UByte>(fGrey);
        }
        else
        {
            ubGrey = static_cast<Qo_UByte>((uiRed + uiGreen + uiBlue) / 3);
        }
        file.Write(&ubGrey, 1);
    }
    // A second pass, since the alpha plane starts only after the last grey byte.
    for (Qo_UInt32 i = 0; bAlphaPlane && i < uiPixels; ++i)
    {
        file.Write(pData + i * 4 + 3, 1);
    }
    return IsWritten(file);
}

} // namespace qev
