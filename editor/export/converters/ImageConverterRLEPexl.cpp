#include "ImageConverterRLEPexl.h"

#include "ImageRunList.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const char* const RLE_PEXL_LOG_NAME = "ResourceConverterRLE";
// Palettes up to this size take 8-bit codes.
const size_t MAX_NARROW_COLORS = 255;

void WriteCode(Qo_File& file, bool bNarrow, Qo_UInt32 uiValue)
{
    if (bNarrow)
    {
        const auto ubValue = static_cast<Qo_UByte>(uiValue);
        file.Write(&ubValue, 1);
        return;
    }
    const auto usValue = static_cast<Qo_UInt16>(uiValue);
    file.Write16(&usValue, 1);
}
} // namespace

ImageConverterRLEPexl::~ImageConverterRLEPexl() = default;

Qo_String ImageConverterRLEPexl::Convert(Qo_String& result, const Qo_String& inputPath)
{
    const Qo_String outputPath = MakeOutputPath(inputPath, ".rle");
    const ImageRunList runs(RLE_PEXL_LOG_NAME, inputPath);
    const std::vector<Qo_UInt32>& palette = runs.GetPalette();
    const bool bNarrow = palette.size() <= MAX_NARROW_COLORS;
    const Qo_UInt32 uiMaxCount = bNarrow ? 0xFF : 0xFFFF;
    const auto uiColors = static_cast<Qo_UInt32>(palette.size());

    const std::unique_ptr<Qo_File> pFile = OpenOutput(RLE_PEXL_LOG_NAME, inputPath, outputPath);
    const Qo_UByte aFlags[8] = {static_cast<Qo_UByte>(bNarrow ? 8 : 16), 1, static_cast<Qo_UByte>(runs.HasAlpha()),
                                0, 8, 8, 8, 8};
    const Qo_UInt32 aHeader[6] = {runs.GetWidth(), runs.GetHeight(), uiColors, 0, 0, HEADER_SIZE + 4 * uiColors};
    pFile->Write("Pexl_RLE", 8);
    pFile->Write(aFlags, 8);
    pFile->Write32(aHeader, 6);
    for (const Qo_UInt32 uiColor : palette)
    {
        pFile->Write32(&uiColor, 1);
    }
    for (const ImageRunList::Run_t& run : runs.GetRuns())
    {
        Qo_UInt32 uiLength = run.uiLength;
        for (; uiLength > uiMaxCount; uiLength -= uiMaxCount)
        {
            WriteCode(*pFile, bNarrow, uiMaxCount);
            WriteCode(*pFile, bNarrow, run.uiIndex);
        }
        WriteCode(*pFile, bNarrow, uiLength);
        WriteCode(*pFile, bNarrow, run.uiIndex);
    }
    CheckOutput(RLE_PEXL_LOG_NAME, inputPath, outputPath, *pFile);
    result = outputPath;
    return outputPath;
}

} // namespace qev
