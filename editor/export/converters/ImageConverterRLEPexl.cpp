#include "ImageConverterRLEPexl.h"

#include "ImageRunList.h"
#include "Qo_File.h"

#include <vector>

namespace qev
{

namespace
{
const char* const RLE_PEXL_LOG_NAME = "ResourceConverterRLE";
// Palettes up to this size take 8-bit codes.
const size_t MAX_NARROW_COLORS = 255;

// The codes of the runs, 8 or 16 bits each, gathered and written a block at a time: one write per code, through
// the file's buffer, cost a tenth of a large project's export.
class CodeWriter
{
public:
    CodeWriter(Qo_File& file, bool bNarrow) : m_File(file), m_bNarrow(bNarrow) {}
    ~CodeWriter() { Flush(); }
    void Write(Qo_UInt32 uiValue)
    {
        if (m_bNarrow)
            m_Narrow.push_back(static_cast<Qo_UByte>(uiValue));
        else
            m_Wide.push_back(static_cast<Qo_UInt16>(uiValue));
        if (m_Narrow.size() + m_Wide.size() >= BLOCK_CODES)
            Flush();
    }
    void Flush()
    {
        if (!m_Narrow.empty())
            m_File.Write(m_Narrow.data(), static_cast<unsigned>(m_Narrow.size()));
        if (!m_Wide.empty())
            m_File.Write16(m_Wide.data(), static_cast<unsigned>(m_Wide.size()));
        m_Narrow.clear();
        m_Wide.clear();
    }

private:
    static constexpr size_t BLOCK_CODES = 32768;
    Qo_File& m_File;
    const bool m_bNarrow;
    std::vector<Qo_UByte> m_Narrow;
    std::vector<Qo_UInt16> m_Wide;
};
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
    if (!palette.empty())
        pFile->Write32(palette.data(), uiColors);
    CodeWriter codes(*pFile, bNarrow);
    for (const ImageRunList::Run_t& run : runs.GetRuns())
    {
        Qo_UInt32 uiLength = run.uiLength;
        for (; uiLength > uiMaxCount; uiLength -= uiMaxCount)
        {
            codes.Write(uiMaxCount);
            codes.Write(run.uiIndex);
        }
        codes.Write(uiLength);
        codes.Write(run.uiIndex);
    }
    codes.Flush();
    CheckOutput(RLE_PEXL_LOG_NAME, inputPath, outputPath, *pFile);
    result = outputPath;
    return outputPath;
}

} // namespace qev
