/*
 * Reads a simple uncompressed format: a 20-byte header, a plane of 16-bit colours and perhaps a
 * plane of alpha bytes. The header's sizes are checked against each other and against the bytes
 * left before the planes are read. Both planes are loaded whole, because the alpha of the first
 * pixel lies behind the colour of the last. One loop then joins them, copying RGB565 as it is and
 * sending other formats through WriteArgb.
 */
#include "CGUIImageDecoderZBM.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageLoader.h"
#include "Qo_File.h"

#include <cstring>
#include <vector>

namespace
{
const char* const ZBM_CLASS_NAME = "CGUIImageDecoderZBM";
}

CGUIImageDecoderZBM::CGUIImageDecoderZBM()
{
    SetAllFormatsSupported();
    AddExtension("*.zbm");
}

CGUIImageDecoderZBM::~CGUIImageDecoderZBM() = default;

bool CGUIImageDecoderZBM::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    FieldReader reader(file);
    char signature[3] = {};
    // Files of other types are turned down without a message; later refusals are logged.
    if (!reader.Bytes(signature, 3) || std::memcmp(signature, "ZBM", 3) != 0)
    {
        return false;
    }
    reader.U8(); // The version is not checked.
    const Qo_UInt32 uiWidth = reader.U32();
    const Qo_UInt32 uiHeight = reader.U32();
    const Qo_UInt32 uiColorSize = reader.U32();
    const Qo_UInt32 uiAlphaSize = reader.U32();
    if (!reader.IsComplete())
    {
        return Refuse(image, ZBM_CLASS_NAME, "Truncated file.\n");
    }
    if (!IsAcceptedSize(uiWidth, uiHeight))
    {
        return Refuse(image, ZBM_CLASS_NAME, "Unsupported image size.\n");
    }
    const Qo_UInt64 pixels = static_cast<Qo_UInt64>(uiWidth) * uiHeight;
    // The size has to match exactly, so 10 x 10 pixels need 200. The product is held in 64 bits
    // and cannot wrap into a match.
    if (uiColorSize != pixels * 2)
    {
        return Refuse(image, ZBM_CLASS_NAME, "Colour data size does not match the image size.\n");
    }
    // The field only tells whether there is an alpha plane; its length is taken from the pixel
    // count.
    const bool bHasAlpha = uiAlphaSize > 0;
    // Tested before the vectors are made, so a short file does not cause large allocations. 10 x
    // 10 pixels with alpha need 300 bytes.
    if (reader.BytesLeft() < pixels * 2 + (bHasAlpha ? pixels : 0))
    {
        return Refuse(image, ZBM_CLASS_NAME, "Truncated file.\n");
    }

    image.SetWidth(uiWidth);
    image.SetHeight(uiHeight);
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(COLOR_FORMAT_RGBA32);
    }
    image.SetHasAlpha(bHasAlpha);
    const Qo_UInt32 uiFormat = image.GetFormat();
    if (uiFormat != COLOR_FORMAT_RGB565 && !CGUIImageLoader::CheckWritableFormat(uiFormat))
    {
        return false;
    }

    const unsigned uiPixels = static_cast<unsigned>(pixels);
    std::vector<Qo_UInt16> colors(uiPixels);
    std::vector<Qo_UByte> alpha(bHasAlpha ? uiPixels : 0);
    if (!reader.U16s(colors.data(), uiPixels) || (bHasAlpha && !reader.Bytes(alpha.data(), uiPixels)))
    {
        return Refuse(image, ZBM_CLASS_NAME, "Truncated file.\n");
    }
    Qo_UByte* pPixels = AllocatePixels(image, 0xFF);
    if (pPixels == nullptr)
    {
        return Refuse(image, ZBM_CLASS_NAME, "Out of memory.\n");
    }

    // A byte offset into the block, moved on by two for RGB565 and by WriteArgb otherwise.
    unsigned uiIndex = 0;
    for (unsigned i = 0; i < uiPixels; ++i)
    {
        const Qo_UInt16 v = colors[i];
        if (uiFormat == COLOR_FORMAT_RGB565)
        {
            // The file's own layout: kept exactly, low byte first.
            pPixels[uiIndex++] = static_cast<Qo_UByte>(v & 0xFF);
            pPixels[uiIndex++] = static_cast<Qo_UByte>(v >> 8);
            continue;
        }
        // Each channel's low bits stay 0.
        const Qo_UInt32 uiRed = (v >> 8) & 0xF8;
        const Qo_UInt32 uiGreen = (v >> 3) & 0xFC;
        const Qo_UInt32 uiBlue = (v << 3) & 0xFF;
        const Qo_UInt32 uiAlpha = bHasAlpha ? alpha[i] : 0xFF;
        // Without an alpha plane, 0xF81F gives red F8, green 00 and blue F8, so the word is
        // 0xFFF800F8.
        WriteArgb(image, (uiAlpha << 24) | (uiRed << 16) | (uiGreen << 8) | uiBlue, uiIndex, 1);
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
