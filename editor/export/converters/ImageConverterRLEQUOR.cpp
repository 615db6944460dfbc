/*
 * Turns the run list of an image into a QUOR RLE file: header, optional palette, then packets.
 * Runs of two or more pixels become repeat packets, while neighbouring runs of one pixel are
 * collected in a pending list and written together as a literal packet. The pending list has to be
 * flushed before a repeat packet and at the end, or pixels would be lost or out of order.
 */
#include "ImageConverterRLEQUOR.h"

#include "ImageRunList.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const char* const RLE_QUOR_LOG_NAME = "ResourceConverterRLEQUOR";
// Palette indices are single bytes.
const size_t MAX_PALETTE_COLORS = 255;
// The high bit of a packet's header marks a repeat; the low seven bits hold the pixel count minus
// one.
const Qo_UByte REPEAT = 0x80;
} // namespace

ImageConverterRLEQUOR::~ImageConverterRLEQUOR() = default;

Qo_String ImageConverterRLEQUOR::Convert(Qo_String& result, const Qo_String& inputPath)
{
    const Qo_String outputPath = MakeOutputPath(inputPath, ".rle");
    // Scanned first: an image of too many colours leaves no file, even though
    // this format could store it without a palette.
    const ImageRunList runs(RLE_QUOR_LOG_NAME, inputPath);
    const std::vector<Qo_UInt32>& palette = runs.GetPalette();
    // A single pixel is stored directly as a 32-bit colour, with a colour count of 0 in the header
    // and no palette.
    const bool bSinglePixel = runs.GetWidth() == 1 && runs.GetHeight() == 1;
    const bool bPaletted = palette.size() <= MAX_PALETTE_COLORS && !bSinglePixel;

    const std::unique_ptr<Qo_File> pFile = OpenOutput(RLE_QUOR_LOG_NAME, inputPath, outputPath);
    const Qo_UByte aFlags[4] = {1, static_cast<Qo_UByte>(bPaletted ? 8 : 32), static_cast<Qo_UByte>(runs.HasAlpha()),
                                0};
    const Qo_UInt32 aHeader[3] = {runs.GetWidth(), runs.GetHeight(),
                                  bPaletted ? static_cast<Qo_UInt32>(palette.size()) : 0};
    pFile->Write("QUOR_RLE", 8);
    pFile->Write(aFlags, 4);
    pFile->Write32(aHeader, 3);
    for (size_t i = 0; bPaletted && i < palette.size(); ++i)
    {
        pFile->Write32(&palette[i], 1);
    }
    if (bSinglePixel)
    {
        // The index 0 is never written, as the literal is not paletted.
        std::vector<Value_t> pending = {{palette[0], 0}};
        WriteLiteral(*pFile, pending, false);
    }
    else
    {
        WritePackets(*pFile, runs, bPaletted);
    }
    CheckOutput(RLE_QUOR_LOG_NAME, inputPath, outputPath, *pFile);
    result = outputPath;
    return outputPath;
}

void ImageConverterRLEQUOR::WritePackets(Qo_File& file, const ImageRunList& runs, bool bPaletted)
{
    std::vector<Value_t> pending;
    pending.reserve(MAX_PACKET);
    const std::vector<Qo_UInt32>& palette = runs.GetPalette();
    for (const ImageRunList::Run_t& run : runs.GetRuns())
    {
        const Value_t value = {palette[run.uiIndex], run.uiIndex};
        if (run.uiLength == 1)
        {
            // A literal packet holds at most MAX_PACKET values, so a full list is written out
            // before the next value joins it.
            if (pending.size() == MAX_PACKET)
            {
                WriteLiteral(file, pending, bPaletted);
            }
            pending.push_back(value);
            continue;
        }
        // These single pixels come before the run in the image, so they go out first.
        if (!pending.empty())
        {
            WriteLiteral(file, pending, bPaletted);
        }
        Qo_UInt32 uiLength = run.uiLength;
        // The comparison is strict so that 1 to 128 pixels remain for the last packet, never 0. A
        // run of 300 gives 128, 128 and 44, with headers 0xFF, 0xFF and 0xAB.
        for (; uiLength > MAX_PACKET; uiLength -= MAX_PACKET)
        {
            const Qo_UByte ubHeader = REPEAT | (MAX_PACKET - 1);
            file.Write(&ubHeader, 1);
            WriteValue(file, value, bPaletted);
        }
        const auto ubHeader = static_cast<Qo_UByte>(REPEAT | (uiLength - 1));
        file.Write(&ubHeader, 1);
        WriteValue(file, value, bPaletted);
    }
    if (!pending.empty())
    {
        WriteLiteral(file, pending, bPaletted);
    }
}

void ImageConverterRLEQUOR::WriteValue(Qo_File& file, const Value_t& value, bool bPaletted)
{
    if (bPaletted)
    {
        const auto ubIndex = static_cast<Qo_UByte>(value.uiIndex);
        file.Write(&ubIndex, 1);
        return;
    }
    file.Write32(&value.uiColor, 1);
}

void ImageConverterRLEQUOR::WriteLiteral(Qo_File& file, std::vector<Value_t>& pending, bool bPaletted)
{
    // The list must not be empty: a size of 0 would wrap to a header announcing 128 values. Sizes
    // 1 to 128 give 0x00 to 0x7F, which leaves the repeat bit clear.
    const auto ubHeader = static_cast<Qo_UByte>((pending.size() - 1) & 0x7F);
    file.Write(&ubHeader, 1);
    for (const Value_t& value : pending)
    {
        WriteValue(file, value, bPaletted);
    }
    pending.clear();
}

} // namespace qev
