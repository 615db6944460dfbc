/*
 * Expands two run-length coded layouts into the pixel block of an image record. LoadImg picks the
 * layout from the first eight bytes and passes its FieldReader on, so the reader's position is
 * state shared by all later steps. Those steps must follow the file: header fields, then the
 * palette, then the codes. PrepareImage comes after the palette because it weighs the bytes still
 * left against the pixels promised. The code loops then hand colours to WriteArgb, with uiIndex
 * carrying the output position from one call to the next.
 */
#include "CGUIImageDecoderRLE.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageLoader.h"
#include "Qo_File.h"

#include <algorithm>
#include <cstring>

namespace
{
const char* const RLE_CLASS_NAME = "CGUIImageDecoderRLE";
// One-byte indices reach 256 colours and 16-bit ones 65536; no coded
// palette is larger.
const Qo_UInt32 MAX_PALETTE_SIZE = 65536;
} // namespace

CGUIImageDecoderRLE::CGUIImageDecoderRLE()
{
    SetAllFormatsSupported();
    // The pattern is what CGUIImageLoader::GetSupportedExtensions collects. It does not pick the
    // decoder: the loader tries its decoders in turn, whatever the file is called.
    AddExtension("*.rle");
}

CGUIImageDecoderRLE::~CGUIImageDecoderRLE() = default;

bool CGUIImageDecoderRLE::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    FieldReader reader(file);
    char signature[8] = {};
    // A file with fewer than eight bytes, like one with another signature, is turned down without
    // a message, since the loader offers this decoder files of other types too.
    if (!reader.Bytes(signature, 8))
    {
        return false;
    }
    if (std::memcmp(signature, "Pexl_RLE", 8) == 0)
    {
        return LoadPexl(image, reader);
    }
    if (std::memcmp(signature, "QUOR_RLE", 8) == 0)
    {
        return LoadQuor(image, reader);
    }
    return false;
}

// The division drops an incomplete code at the end. For 100 x 100 pixels in two-byte codes of at
// most 255 pixels, 79 bytes left make 39 codes and 9945 pixels, which is refused; 80 bytes make 40
// codes and pass.
bool CGUIImageDecoderRLE::PrepareImage(CGUIImageData& image, const FieldReader& reader, Qo_UInt32 uiWidth,
                                       Qo_UInt32 uiHeight, bool bHasAlpha, unsigned uiCodeBytes,
                                       Qo_UInt32 uiLongestRun)
{
    if (!IsAcceptedSize(uiWidth, uiHeight))
    {
        return Refuse(image, RLE_CLASS_NAME, "Unsupported image size.\n");
    }
    // A file whose codes cannot fill the image even if every one were a
    // longest run is refused as truncated before its pixel block is made, so a
    // few bytes never claim a block of the largest image size.
    if (reader.BytesLeft() / uiCodeBytes * uiLongestRun < static_cast<Qo_UInt64>(uiWidth) * uiHeight)
    {
        return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
    }
    image.SetWidth(uiWidth);
    image.SetHeight(uiHeight);
    image.SetHasAlpha(bHasAlpha);
    // The default must be set before the check below, which does not accept COLOR_FORMAT_NONE.
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(COLOR_FORMAT_ARGB32);
    }
    if (!CGUIImageLoader::CheckWritableFormat(image.GetFormat()))
    {
        return false;
    }
    // AllocatePixels is given no size of its own, so width, height and format have to be in the
    // record by now.
    if (AllocatePixels(image, 0) == nullptr)
    {
        return Refuse(image, RLE_CLASS_NAME, "Out of memory.\n");
    }
    return true;
}

bool CGUIImageDecoderRLE::ReadPalette(CGUIImageData& image, FieldReader& reader, Qo_UInt32 uiSize,
                                      std::vector<Qo_UInt32>& palette)
{
    // Checked before the vector grows, so a header can claim at most 65536 entries, or 262144
    // bytes.
    if (uiSize > MAX_PALETTE_SIZE)
    {
        return Refuse(image, RLE_CLASS_NAME, "Invalid palette size.\n");
    }
    if (reader.BytesLeft() < static_cast<Qo_UInt64>(uiSize) * 4)
    {
        return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
    }
    palette.resize(uiSize);
    // An empty palette is accepted here and nothing is read for it; the first index in the pixel
    // data then fails the range check.
    return uiSize == 0 || reader.U32s(palette.data(), uiSize) || Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
}

bool CGUIImageDecoderRLE::LoadPexl(CGUIImageData& image, FieldReader& reader)
{
    // The header has 32 bytes after the signature. Calls whose result is dropped still move the
    // reader on, so none may be removed or reordered, and no value is used until IsComplete has
    // confirmed them all.
    const Qo_UByte ubIndexWidth = reader.U8();
    reader.U8();
    const bool bHasAlpha = reader.U8() == 1;
    reader.U8();
    Qo_UByte aChannelBits[4] = {};
    reader.Bytes(aChannelBits, 4);
    const Qo_UInt32 uiWidth = reader.U32();
    const Qo_UInt32 uiHeight = reader.U32();
    const Qo_UInt32 uiPaletteSize = reader.U32();
    Qo_UInt32 aUnused[3] = {};
    reader.U32s(aUnused, 3);
    if (!reader.IsComplete())
    {
        return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
    }
    // The code below takes every width other than 8 for 16, so this check has to come first.
    if (ubIndexWidth != 8 && ubIndexWidth != 16)
    {
        return Refuse(image, RLE_CLASS_NAME, "Unsupported index width.\n");
    }
    if (aChannelBits[0] != 8 || aChannelBits[1] != 8 || aChannelBits[2] != 8 || aChannelBits[3] != 8)
    {
        return Refuse(image, RLE_CLASS_NAME, "Unsupported channel bits.\n");
    }
    std::vector<Qo_UInt32> palette;
    // A run is a length and an index of the index width.
    const unsigned uiCodeBytes = ubIndexWidth == 8 ? 2 : 4;
    const Qo_UInt32 uiLongestRun = ubIndexWidth == 8 ? 0xFF : 0xFFFF;
    // The palette is read first so that PrepareImage counts only the bytes of the codes.
    if (!ReadPalette(image, reader, uiPaletteSize, palette) ||
        !PrepareImage(image, reader, uiWidth, uiHeight, bHasAlpha, uiCodeBytes, uiLongestRun))
    {
        return false;
    }

    const Qo_UInt64 pixels = static_cast<Qo_UInt64>(uiWidth) * uiHeight;
    Qo_UInt64 written = 0;
    unsigned uiIndex = 0;
    // A run of length 0 writes nothing but still uses up its code, so the loop ends at the latest
    // when the reader runs out of bytes.
    while (written < pixels)
    {
        const Qo_UInt32 uiRun = ubIndexWidth == 8 ? reader.U8() : reader.U16();
        const Qo_UInt32 uiColor = ubIndexWidth == 8 ? reader.U8() : reader.U16();
        if (!reader.IsComplete())
        {
            return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
        }
        if (uiColor >= palette.size())
        {
            return Refuse(image, RLE_CLASS_NAME, "Palette index outside the palette.\n");
        }
        // The last run is cut at the end of the image.
        const unsigned uiCount = static_cast<unsigned>(std::min<Qo_UInt64>(uiRun, pixels - written));
        WriteArgb(image, palette[uiColor], uiIndex, uiCount);
        written += uiCount;
    }
    return true;
}

bool CGUIImageDecoderRLE::LoadQuor(CGUIImageData& image, FieldReader& reader)
{
    reader.U8();
    // Any value other than 8 means ARGB words. The palette size is read in both cases but used
    // only for indices; with ARGB words the packets follow the header directly.
    const bool bPaletted = reader.U8() == 8;
    const bool bHasAlpha = reader.U8() == 1;
    reader.U8();
    const Qo_UInt32 uiWidth = reader.U32();
    const Qo_UInt32 uiHeight = reader.U32();
    const Qo_UInt32 uiPaletteSize = reader.U32();
    if (!reader.IsComplete())
    {
        return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
    }
    std::vector<Qo_UInt32> palette;
    // The shortest packet that covers the most pixels: a header byte and one
    // colour repeated 128 times.
    const unsigned uiPacketBytes = bPaletted ? 2 : 5;
    if ((bPaletted && !ReadPalette(image, reader, uiPaletteSize, palette)) ||
        !PrepareImage(image, reader, uiWidth, uiHeight, bHasAlpha, uiPacketBytes, 128))
    {
        return false;
    }

    // One colour of a packet: a palette index or an ARGB word.
    Qo_UInt32 uiColor = 0;
    // On failure the message has already been given, so callers just return false. On success the
    // colour is left in uiColor.
    const auto readColor = [&]() {
        if (!bPaletted)
        {
            uiColor = reader.U32();
            return reader.IsComplete() || Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
        }
        const Qo_UByte ubIndex = reader.U8();
        if (!reader.IsComplete())
        {
            return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
        }
        if (ubIndex >= palette.size())
        {
            return Refuse(image, RLE_CLASS_NAME, "Palette index outside the palette.\n");
        }
        uiColor = palette[ubIndex];
        return true;
    };

    const Qo_UInt64 pixels = static_cast<Qo_UInt64>(uiWidth) * uiHeight;
    Qo_UInt64 written = 0;
    unsigned uiIndex = 0;
    while (written < pixels)
    {
        const Qo_UByte ubHeader = reader.U8();
        if (!reader.IsComplete())
        {
            return Refuse(image, RLE_CLASS_NAME, "Truncated file.\n");
        }
        // The low seven bits hold the length less one, so no packet is empty: 0x00 is one single
        // colour, 0x83 is one colour repeated 4 times and 0xFF is one repeated 128 times.
        const unsigned uiLength = (ubHeader & 0x7Fu) + 1;
        if ((ubHeader & 0x80) != 0)
        {
            if (!readColor())
            {
                return false;
            }
            // The last packet is cut at the end of the image.
            const unsigned uiCount = static_cast<unsigned>(std::min<Qo_UInt64>(uiLength, pixels - written));
            WriteArgb(image, uiColor, uiIndex, uiCount);
            written += uiCount;
            continue;
        }
        // Each pixel has its own colour here. The loop also stops at the end of the image, so
        // surplus colours of the last packet are not read.
        for (unsigned i = 0; i < uiLength && written < pixels; ++i)
        {
            if (!readColor())
            {
                return false;
            }
            WriteArgb(image, uiColor, uiIndex, 1);
            ++written;
        }
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
