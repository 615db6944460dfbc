/*
 * Writes the common frame of the RAW files in Convert and leaves everything after the image size
 * to the virtual WriteData, which subclasses replace to pack pixels differently. The helpers below
 * serve those subclasses.
 */
#include "ImageConverterRAW.h"

#include "CGUIImageData.h"
#include "CGUIValue.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const char* const RAW_LOG_NAME = "ResourceConverterRAW";
} // namespace

ImageConverterRAW::ImageConverterRAW(const Qo_String& extension) : m_Extension(extension) {}

ImageConverterRAW::~ImageConverterRAW() = default;

Qo_String ImageConverterRAW::Convert(Qo_String& result, const Qo_String& inputPath)
{
    const Qo_String outputPath = MakeOutputPath(inputPath, ".") + m_Extension;

    CGUIImageData image;
    LoadImage(RAW_LOG_NAME, image, COLOR_FORMAT_BGRA32, inputPath);
    const std::unique_ptr<Qo_File> pFile = OpenOutput(RAW_LOG_NAME, inputPath, outputPath);
    // The tag takes 4 bytes, the size 8 and the two format codes another 8, which makes the 20 of
    // HEADER_SIZE.
    const Qo_UInt32 aSize[2] = {image.GetWidth(), image.GetHeight()};
    pFile->Write("RAW ", 4);
    pFile->Write32(aSize, 2);
    // A write error shows in the file's state, which the check reads.
    WriteData(*pFile, image);
    CheckOutput(RAW_LOG_NAME, inputPath, outputPath, *pFile);
    // Assigned only once CheckOutput has returned.
    result = outputPath;
    return outputPath;
}

void ImageConverterRAW::SetParameter(Qo_UInt32 uiCode, const CGUIValue& value)
{
    // Other parameter codes are ignored.
    if (uiCode == PARAMETER_REFINE)
    {
        m_bRefine = value.ToBool();
    }
}

bool ImageConverterRAW::WriteData(Qo_File& file, const CGUIImageData& image)
{
    WriteFormats(file, image.GetFormat(), 0);
    file.Write(image.GetData(), static_cast<unsigned>(image.GetDataSize()));
    return IsWritten(file);
}

void ImageConverterRAW::WriteFormats(Qo_File& file, Qo_UInt32 uiColorFormat, Qo_UInt32 uiAlphaFormat)
{
    const Qo_UInt32 aFormats[2] = {uiColorFormat, uiAlphaFormat};
    file.Write32(aFormats, 2);
}

// A channel gives its byte in the pixel, its bit count and its shift. With {2, 5, 11} and no
// dithering, a byte 2 of 255 keeps its top five bits, 31, and lands at bit 11 as 0xF800.
bool ImageConverterRAW::WritePacked(Qo_File& file, const CGUIImageData& image, Qo_UInt32 uiColorFormat,
                                    const std::vector<ImageDitherer::Channel_t>& channels) const
{
    WriteFormats(file, uiColorFormat, 0);
    const std::vector<Qo_UInt16> values =
        m_bRefine ? ImageDitherer::Dither(image.GetData(), image.GetWidth(), image.GetHeight(), 4, channels)
                  : ImageDitherer::Truncate(image.GetData(), image.GetWidth(), image.GetHeight(), 4, channels);
    for (const Qo_UInt16 usValue : values)
    {
        file.Write16(&usValue, 1);
    }
    return IsWritten(file);
}

bool ImageConverterRAW::IsWritten(const Qo_File& file)
{
    return file.GetErrorCode() == Qo_File::ERROR_NONE;
}

} // namespace qev
