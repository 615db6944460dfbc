#include "ImageConverterRLEPexl.h"

#include "ImageRunList.h"
#include "Qo_File.h"

#include <memory>
#include <vector>

namespace qev
{

namespace
{
const char* const RLE_PEXL_LOG_NAME = "ResourceConverterRLE";
// Palettes up to this size take 8-bit codes.
const size_t MAX_NARROW_COLORS = 255;

// The codes of the runs, a count and a palette index each (a run longer than
// the largest count split into several), in 8 or 16 bits, gathered whole and
// written at once: one write per code, through the file's buffer, cost a
// tenth of a large project's export.
template <typename Code_t>
void WriteCodes(Qo_File& file, const std::vector<ImageRunList::Run_t>& runs, Qo_UInt64 uiPixels)
{
    constexpr Qo_UInt32 uiMaxCount = sizeof(Code_t) == 1 ? 0xFF : 0xFFFF;
    if (runs.empty())
        return;
    // Room for the most codes the runs can take: besides the runs themselves,
    // their pixels split off at most one run of the largest count per that
    // many pixels. Every code used is written below: the block needs no
    // zeroing first, nor a count of the codes beforehand.
    const Qo_UInt64 uiRoom = 2 * (runs.size() + uiPixels / uiMaxCount + 1);
    const std::unique_ptr<Code_t[]> block(new Code_t[static_cast<size_t>(uiRoom)]);
    Code_t* pCode = block.get();
    for (const ImageRunList::Run_t& run : runs)
    {
        Qo_UInt32 uiLength = run.uiLength;
        for (; uiLength > uiMaxCount; uiLength -= uiMaxCount)
        {
            *pCode++ = static_cast<Code_t>(uiMaxCount);
            *pCode++ = static_cast<Code_t>(run.uiIndex);
        }
        pCode[0] = static_cast<Code_t>(uiLength);
        pCode[1] = static_cast<Code_t>(run.uiIndex);
        pCode += 2;
    }
    const auto codes = static_cast<unsigned>(pCode - block.get());
    if constexpr (sizeof(Code_t) == 1)
        file.Write(block.get(), codes);
    else
        file.Write16(block.get(), codes);
}
} // namespace

ImageConverterRLEPexl::~ImageConverterRLEPexl() = default;

Qo_String ImageConverterRLEPexl::Convert(Qo_String& result, const Qo_String& inputPath)
{
    const Qo_String outputPath = MakeOutputPath(inputPath, ".rle");
    const ImageRunList runs(RLE_PEXL_LOG_NAME, inputPath);
    const std::vector<Qo_UInt32>& palette = runs.GetPalette();
    const bool bNarrow = palette.size() <= MAX_NARROW_COLORS;
    const auto uiColors = static_cast<Qo_UInt32>(palette.size());

    const std::unique_ptr<Qo_File> pFile = OpenOutput(RLE_PEXL_LOG_NAME, inputPath, outputPath);
    const Qo_UByte aFlags[8] = {static_cast<Qo_UByte>(bNarrow ? 8 : 16), 1, static_cast<Qo_UByte>(runs.HasAlpha()),
                                0, 8, 8, 8, 8};
    const Qo_UInt32 aHeader[6] = {runs.GetWidth(), runs.GetHeight(), uiColors, 0, 0, HEADER_SIZE + 4 * uiColors};
    pFile->Write("Pexl_RLE", 8);
    pFile->Write(aFlags, 8);
    pFile->Write32(aHeader, 6);
    if (!palette.empty())
        pFile->Write32(palette.data(), uiColors);
    if (bNarrow)
        WriteCodes<Qo_UByte>(*pFile, runs.GetRuns(), runs.GetRunPixels());
    else
        WriteCodes<Qo_UInt16>(*pFile, runs.GetRuns(), runs.GetRunPixels());
    CheckOutput(RLE_PEXL_LOG_NAME, inputPath, outputPath, *pFile);
    result = outputPath;
    return outputPath;
}

} // namespace qev
