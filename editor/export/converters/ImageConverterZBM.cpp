#include "ImageConverterZBM.h"

#include "CGUIImageData.h"
#include "ImageDitherer.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const char* const ZBM_LOG_NAME = "ResourceConverterZBM";
const Qo_UByte VERSION = 1;
} // namespace

ImageConverterZBM::~ImageConverterZBM() = default;

Qo_String ImageConverterZBM::Convert(Qo_String& result, const Qo_String& inputPath)
{
    CGUIImageData image;
    LoadImage(ZBM_LOG_NAME, image, COLOR_FORMAT_RGBA32, inputPath);
    const Qo_UInt32 uiPixels = image.GetWidth() * image.GetHeight();
    const Qo_UByte* pData = image.GetData();

    // The decoder's alpha flag is not enough: an image with an alpha channel
    // whose pixels are all opaque needs no alpha plane.
    bool bAlphaPlane = false;
    for (Qo_UInt32 i = 0; i < uiPixels && !bAlphaPlane; ++i)
    {
        bAlphaPlane = pData[i * 4 + 3] != 255;
    }

    const Qo_String outputPath = MakeOutputPath(inputPath, ".zbm");
    const std::unique_ptr<Qo_File> pFile = OpenOutput(ZBM_LOG_NAME, inputPath, outputPath);
    const Qo_UInt32 aHeader[4] = {image.GetWidth(), image.GetHeight(), uiPixels * 2, bAlphaPlane ? uiPixels : 0};
    pFile->Write("ZBM", 3);
    pFile->Write(&VERSION, 1);
    pFile->Write32(aHeader, 4);
    // Red, green and blue bytes of each pixel keep 5, 6 and 5 bits.
    const std::vector<Qo_UInt16> values =
        ImageDitherer::Truncate(pData, image.GetWidth(), image.GetHeight(), 4, {{0, 5, 11}, {1, 6, 5}, {2, 5, 0}});
    for (const Qo_UInt16 usValue : values)
    {
        pFile->Write16(&usValue, 1);
    }
    for (Qo_UInt32 i = 0; bAlphaPlane && i < uiPixels; ++i)
    {
        pFile->Write(pData + i * 4 + 3, 1);
    }
    CheckOutput(ZBM_LOG_NAME, inputPath, outputPath, *pFile);
    result = outputPath;
    return outputPath;
}

} // namespace qev
