/*
 * Decodes uncompressed BMP files of 1, 4, 8, 16, 24 or 32 bits per pixel into an image record.
 * LoadImg checks the 54 header bytes, loads a palette for depths up to 8 bits, reads all rows into
 * a temporary buffer, settles the output format and allocates the pixels; DecodeRows then converts
 * row by row. The palette is a member that lives only during one LoadImg call, so a decoder object
 * can serve one load at a time. The code is left out of player builds.
 */
#include "CGUIImageDecoderBMP.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIImageLoader.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <cstring>
#include <utility>

namespace
{
const char* const BMP_CLASS_NAME = "CGUIImageDecoderBMP";
const unsigned FILE_HEADER_SIZE = 14;
const unsigned INFO_HEADER_SIZE = 40;
const Qo_UInt32 BMP_OPAQUE_BLACK = 0xFF000000;

Qo_UInt32 BmpLittle32(const Qo_UByte* p)
{
    // Each byte is widened to unsigned before its shift, since a top byte of 0x80 or more would
    // otherwise reach the sign bit of an int. The bytes 36 00 00 00 (hex) give 54.
    return static_cast<Qo_UInt32>(p[0]) | (static_cast<Qo_UInt32>(p[1]) << 8) | (static_cast<Qo_UInt32>(p[2]) << 16) |
           (static_cast<Qo_UInt32>(p[3]) << 24);
}

Qo_UInt16 BmpLittle16(const Qo_UByte* p) { return static_cast<Qo_UInt16>(p[0] | (p[1] << 8)); }

// A 5-bit channel stretched to 8 bits.
Qo_UInt32 Expand5(Qo_UInt32 value) { return (value << 3) | (value >> 2); }

// Clears the palette however LoadImg ends.
class PaletteGuard
{
public:
    explicit PaletteGuard(std::vector<Qo_UInt32>& palette) : m_Palette(palette) {}
    // Swapping with an empty temporary also gives the memory back, which clear() alone need not
    // do.
    ~PaletteGuard() { std::vector<Qo_UInt32>().swap(m_Palette); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    std::vector<Qo_UInt32>& m_Palette;
};
} // namespace

CGUIImageDecoderBMP::CGUIImageDecoderBMP()
{
    SetAllFormatsSupported();
    AddExtension("*.bmp");
}

CGUIImageDecoderBMP::~CGUIImageDecoderBMP() = default;

Qo_UInt32 CGUIImageDecoderBMP::PaletteColor(unsigned uiIndex) const
{
    // A file may declare fewer colours than its indices can reach. With 10 colours at 4 bits,
    // indices 10 to 15 come out as opaque black.
    return uiIndex < m_Palette.size() ? m_Palette[uiIndex] : BMP_OPAQUE_BLACK;
}

bool CGUIImageDecoderBMP::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    // Stands before the header is read, so every later return, and an exception too, empties the
    // palette.
    const PaletteGuard paletteGuard(m_Palette);
    FieldReader reader(file);
    Qo_UByte aHeader[FILE_HEADER_SIZE + INFO_HEADER_SIZE] = {};
    const unsigned uiRead = file.Read(aHeader, sizeof(aHeader));
    if (uiRead < 2 || aHeader[0] != 'B' || aHeader[1] != 'M')
    {
        return false;
    }
    if (uiRead < sizeof(aHeader))
    {
        return Refuse(image, BMP_CLASS_NAME, "Truncated file.\n");
    }
    // Field offsets below count from the information header: pInfo + 4 is byte 18 of the file.
    const Qo_UByte* pInfo = aHeader + FILE_HEADER_SIZE;
    const Qo_UInt32 uiDataOffset = BmpLittle32(aHeader + 10);
    const Qo_UInt32 uiInfoSize = BmpLittle32(pInfo);
    // The cast to 32-bit signed restores the sign, and the 64-bit variable leaves room to negate
    // it. A stored height of 0xFFFFFFFE becomes -2, hence 2 rows from the top down; 0x80000000
    // becomes 2147483648 rows and fails the size check instead of overflowing.
    const Qo_Int64 width = static_cast<Qo_Int32>(BmpLittle32(pInfo + 4));
    const Qo_Int64 height = static_cast<Qo_Int32>(BmpLittle32(pInfo + 8));
    const Qo_UInt16 uiPlanes = BmpLittle16(pInfo + 12);
    const unsigned uiBitsPerPixel = BmpLittle16(pInfo + 14);
    const Qo_UInt32 uiCompression = BmpLittle32(pInfo + 16);
    const Qo_UInt32 uiColorsUsed = BmpLittle32(pInfo + 32);

    if (uiCompression != 0)
    {
        LogError("CGUIImageDecoderBMP::LoadImg: Compressed BMP are not supported.\n");
    }
    if (uiPlanes != 1)
    {
        LogError("CGUIImageDecoderBMP::LoadImg: Number of planes != 1.\n");
    }
    // Tested again after both messages, so a file that fails both checks logs both lines before it
    // is refused.
    if (uiCompression != 0 || uiPlanes != 1)
    {
        return false;
    }
    // A negative height marks rows stored top-down.
    const bool bTopDown = height < 0;
    const Qo_Int64 rows = bTopDown ? -height : height;
    // These limits also bound the arithmetic below: at 32 bits per pixel the rows take at most
    // 2^28 bytes, which fits the 32-bit counts used for reading.
    if (width <= 0 || !IsAcceptedSize(static_cast<Qo_UInt64>(width), static_cast<Qo_UInt64>(rows)))
    {
        return Refuse(image, BMP_CLASS_NAME, "Unsupported image size.\n");
    }
    if (uiBitsPerPixel != 1 && uiBitsPerPixel != 4 && uiBitsPerPixel != 8 && uiBitsPerPixel != 16 &&
        uiBitsPerPixel != 24 && uiBitsPerPixel != 32)
    {
        return Refuse(image, BMP_CLASS_NAME, "Unsupported number of bits per pixel.\n");
    }
    if (uiInfoSize < INFO_HEADER_SIZE)
    {
        return Refuse(image, BMP_CLASS_NAME, "Invalid information header.\n");
    }
    image.SetWidth(static_cast<Qo_UInt32>(width));
    image.SetHeight(static_cast<Qo_UInt32>(rows));
    image.SetHasAlpha(uiBitsPerPixel == 32);

    const Qo_UInt64 fileSize = file.GetFileSize();
    if (uiBitsPerPixel <= 8)
    {
        // Indices cannot reach entries beyond 2 to the power of the bits.
        const Qo_UInt32 uiMaxColors = 1u << uiBitsPerPixel;
        // At 4 bits the maximum is 16: a declared count of 0 or 300 gives 16, and 10 stays 10.
        const Qo_UInt32 uiColors = uiColorsUsed == 0 || uiColorsUsed > uiMaxColors ? uiMaxColors : uiColorsUsed;
        // The palette follows the header at its declared length, which may exceed the 40 bytes
        // read: a length of 40 gives 54, and 124 gives 138.
        const Qo_UInt64 paletteStart = static_cast<Qo_UInt64>(FILE_HEADER_SIZE) + uiInfoSize;
        // Added in 64 bits, so that a huge declared header length cannot wrap around and pass.
        if (paletteStart + static_cast<Qo_UInt64>(uiColors) * 4 > fileSize ||
            !file.Seek(static_cast<unsigned>(paletteStart), Qo_File::SEEK_FROM_BEGIN))
        {
            return Refuse(image, BMP_CLASS_NAME, "Truncated file.\n");
        }
        std::vector<Qo_UByte> entries(static_cast<size_t>(uiColors) * 4);
        if (!reader.Bytes(entries.data(), static_cast<unsigned>(entries.size())))
        {
            return Refuse(image, BMP_CLASS_NAME, "Truncated file.\n");
        }
        m_Palette.resize(uiColors);
        for (Qo_UInt32 i = 0; i < uiColors; ++i)
        {
            const Qo_UByte* pEntry = &entries[i * 4];
            // Entries hold blue, green, red and a fourth byte that is ignored in favour of full
            // alpha. The bytes 10 20 30 00 (hex) become 0xFF302010.
            m_Palette[i] = BMP_OPAQUE_BLACK | (static_cast<Qo_UInt32>(pEntry[2]) << 16) |
                           (static_cast<Qo_UInt32>(pEntry[1]) << 8) | pEntry[0];
        }
    }

    // Rows are padded to a multiple of 4 bytes.
    const Qo_UInt64 rowBytes = ((static_cast<Qo_UInt64>(width) * uiBitsPerPixel + 31) / 32) * 4;
    // The padding counts towards the size: 3 pixels of 24 bits are 9 bytes but take 12 in the
    // file, so two such rows need 24.
    const Qo_UInt64 dataSize = rowBytes * static_cast<Qo_UInt64>(rows);
    // Tested before the buffer is allocated, so a header that promises more rows than the file
    // holds costs no memory.
    if (static_cast<Qo_UInt64>(uiDataOffset) + dataSize > fileSize ||
        !file.Seek(uiDataOffset, Qo_File::SEEK_FROM_BEGIN))
    {
        return Refuse(image, BMP_CLASS_NAME, "Truncated file.\n");
    }
    std::vector<Qo_UByte> pixelRows(static_cast<size_t>(dataSize));
    if (!reader.Bytes(pixelRows.data(), static_cast<unsigned>(dataSize)))
    {
        return Refuse(image, BMP_CLASS_NAME, "Truncated file.\n");
    }

    // Has to be settled before AllocatePixels, which takes the bytes per pixel from the format.
    // Palette, 16-bit and 32-bit images all default to RGBA32.
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(uiBitsPerPixel == 24 ? COLOR_FORMAT_RGB24 : COLOR_FORMAT_RGBA32);
    }
    const Qo_UInt32 uiFormat = image.GetFormat();
    // These two targets are filled by byte copies and never reach WriteArgb, so the
    // writable-format check is skipped for them. DecodeRows repeats the same condition, and the
    // two must stay in step.
    const bool bCopyRows = uiBitsPerPixel == 24 && (uiFormat == COLOR_FORMAT_RGB24 || uiFormat == COLOR_FORMAT_BGR24);
    if (!bCopyRows && !CGUIImageLoader::CheckWritableFormat(uiFormat))
    {
        return false;
    }
    if (AllocatePixels(image, 0) == nullptr)
    {
        LogError("CGUIImageDecoderBMP: Can't get image data. \n");
        return false;
    }
    return DecodeRows(image, pixelRows, static_cast<Qo_UInt32>(rowBytes), uiBitsPerPixel, bTopDown);
}

bool CGUIImageDecoderBMP::DecodeRows(CGUIImageData& image, const std::vector<Qo_UByte>& rows, Qo_UInt32 uiRowBytes,
                                     unsigned uiBitsPerPixel, bool bTopDown) const
{
    const Qo_UInt32 uiWidth = image.GetWidth();
    const Qo_UInt32 uiHeight = image.GetHeight();
    const unsigned uiPixelSize = image.GetBytesPerPixel();
    const Qo_UInt32 uiFormat = image.GetFormat();
    // Moved to the top byte of the ARGB word, so 255 becomes 0xFF000000. It applies to the 16-,
    // 24- and 32-bit branches; palette colours bring their own alpha.
    const Qo_UInt32 uiGlobalAlpha = static_cast<Qo_UInt32>(image.GetGlobalAlpha()) << 24;
    Qo_UByte* pPixels = image.GetData();
    for (Qo_UInt32 r = 0; r < uiHeight; ++r)
    {
        const Qo_UByte* pRow = &rows[static_cast<size_t>(r) * uiRowBytes];
        const Qo_UInt32 uiTarget = bTopDown ? r : uiHeight - 1 - r;
        unsigned uiIndex = uiTarget * uiWidth * uiPixelSize;
        if (uiBitsPerPixel == 24 && (uiFormat == COLOR_FORMAT_RGB24 || uiFormat == COLOR_FORMAT_BGR24))
        {
            // The file holds blue, green, red: copied, and swapped for RGB.
            Qo_UByte* pTarget = pPixels + uiIndex;
            // Copies only the pixels and leaves out the row's padding, since the record's rows
            // have none.
            Qo_MemCopy(pTarget, pRow, static_cast<size_t>(uiWidth) * 3);
            for (Qo_UInt32 x = 0; uiFormat == COLOR_FORMAT_RGB24 && x < uiWidth; ++x)
            {
                std::swap(pTarget[x * 3], pTarget[x * 3 + 2]);
            }
            continue;
        }
        for (Qo_UInt32 x = 0; x < uiWidth; ++x)
        {
            Qo_UInt32 uiColor = BMP_OPAQUE_BLACK;
            switch (uiBitsPerPixel)
            {
            case 1:
            case 4:
            {
                // The most significant bits first.
                const unsigned uiPerByte = 8 / uiBitsPerPixel;
                // At 4 bits, x = 0 gives shift 4 (the high half) and x = 1 gives shift 0. At 1
                // bit, x = 10 reads byte 1 with shift 8 - (2 + 1) = 5.
                const unsigned uiShift = 8 - uiBitsPerPixel * (x % uiPerByte + 1);
                const unsigned uiMask = (1u << uiBitsPerPixel) - 1;
                uiColor = PaletteColor((pRow[x / uiPerByte] >> uiShift) & uiMask);
                break;
            }
            case 8:
                uiColor = PaletteColor(pRow[x]);
                break;
            case 16:
            {
                // Five bits a channel: red 10-14, green 5-9, blue 0-4.
                const Qo_UInt32 v = BmpLittle16(pRow + x * 2);
                // Expand5 repeats the top three bits at the low end, so the full range is reached:
                // 31 becomes 248 | 7 = 255 and 0 stays 0. The value 0x7C00 therefore gives red 255
                // with green and blue 0.
                uiColor = uiGlobalAlpha | (Expand5((v >> 10) & 0x1F) << 16) | (Expand5((v >> 5) & 0x1F) << 8) |
                          Expand5(v & 0x1F);
                break;
            }
            default:
            {
                // Blue, green, red; a 32-bit pixel's fourth byte is not used.
                const Qo_UByte* pPixel = pRow + x * (uiBitsPerPixel / 8);
                uiColor = uiGlobalAlpha | (static_cast<Qo_UInt32>(pPixel[2]) << 16) |
                          (static_cast<Qo_UInt32>(pPixel[1]) << 8) | pPixel[0];
                break;
            }
            }
            // The index is set once per row and passed on for each pixel, so this loop depends on
            // the call to move it forward by one pixel.
            WriteArgb(image, uiColor, uiIndex, 1);
        }
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
