/*
 * Loads a simple uncompressed format: a 20-byte header followed by the pixels. LoadImg validates
 * the header completely before it touches the image's size or format. It then either points the
 * image straight into the file's memory, when that exists and the format already matches, or reads
 * all pixel bytes and converts them one by one. The conversion goes through CGUIImageLoader or the
 * inherited WriteArgb, depending on the file's format.
 */
#include "CGUIImageDecoderRAW.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageLoader.h"
#include "Qo_File.h"

#include <cstring>
#include <vector>

namespace
{
const char* const RAW_CLASS_NAME = "CGUIImageDecoderRAW";
// Signature, width, height, format code and alpha flag.
const unsigned RAW_HEADER_SIZE = 20;

// Bytes per pixel of the layouts a RAW file can hold; 0 for any other code.
unsigned FileBytesPerPixel(Qo_UInt32 uiFormat)
{
    // The 0 makes LoadImg refuse the file, so a layout added here also needs its own case in the
    // conversion switch; otherwise it would be read as grey.
    switch (uiFormat)
    {
    case COLOR_FORMAT_BGRA32:
        return 4;
    case COLOR_FORMAT_4444:
    case COLOR_FORMAT_RGB565:
        return 2;
    case COLOR_FORMAT_GREY8:
        return 1;
    default:
        return 0;
    }
}
} // namespace

CGUIImageDecoderRAW::CGUIImageDecoderRAW()
{
    SetAllFormatsSupported();
    AddExtension("*.raw");
}

CGUIImageDecoderRAW::~CGUIImageDecoderRAW() = default;

bool CGUIImageDecoderRAW::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    FieldReader reader(file);
    char signature[4] = {};
    // The signature includes the trailing space. A mismatch returns quietly, whereas faults after
    // it go through Refuse with a message.
    if (!reader.Bytes(signature, 4) || std::memcmp(signature, "RAW ", 4) != 0)
    {
        return false;
    }
    // The fields must be read in this order. The single IsComplete check after them covers all
    // four.
    const Qo_UInt32 uiWidth = reader.U32();
    const Qo_UInt32 uiHeight = reader.U32();
    const Qo_UInt32 uiFileFormat = reader.U32();
    const Qo_UInt32 uiAlphaFlag = reader.U32();
    if (!reader.IsComplete())
    {
        return Refuse(image, RAW_CLASS_NAME, "Truncated file.\n");
    }
    if (!IsAcceptedSize(uiWidth, uiHeight))
    {
        return Refuse(image, RAW_CLASS_NAME, "Unsupported image size.\n");
    }
    const unsigned uiFileBytes = FileBytesPerPixel(uiFileFormat);
    if (uiFileBytes == 0)
    {
        return Refuse(image, RAW_CLASS_NAME, "Unsupported pixel format.\n");
    }
    // A non-zero flag counts for every layout. With a zero flag, BGRA32 and 4444 still have alpha,
    // while RGB565 and GREY8 do not.
    const bool bHasAlpha = uiAlphaFlag != 0 || (uiFileFormat != COLOR_FORMAT_RGB565 &&
                                                uiFileFormat != COLOR_FORMAT_GREY8 &&
                                                uiFileFormat != COLOR_FORMAT_RESERVED_3);
    const unsigned uiPixels = static_cast<unsigned>(static_cast<Qo_UInt64>(uiWidth) * uiHeight);
    // A grey image with alpha has its alpha plane after the grey plane.
    const bool bAlphaPlane = uiFileFormat == COLOR_FORMAT_GREY8 && bHasAlpha;
    // A 64 x 64 grey image has 4096 bytes, or 8192 with its alpha plane; as BGRA32 it has 16384.
    // The accepted size limits uiPixels beforehand.
    const unsigned uiDataSize = uiPixels * uiFileBytes + (bAlphaPlane ? uiPixels : 0);
    // Checked before the buffer is allocated, so a header that promises more than the file holds
    // costs no memory.
    if (reader.BytesLeft() < uiDataSize)
    {
        return Refuse(image, RAW_CLASS_NAME, "Truncated file.\n");
    }

    image.SetWidth(uiWidth);
    image.SetHeight(uiHeight);
    image.SetHasAlpha(bHasAlpha);
    // With no format requested the file's own is taken, which also opens the way to the use in
    // place below.
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(uiFileFormat);
    }
    const Qo_UInt32 uiFormat = image.GetFormat();

    // Read-only memory in the file's own format needs no copy.
    const void* pInPlace = file.GetDataPtr();
    if (pInPlace != nullptr && uiFormat == uiFileFormat)
    {
        // The pixels start right behind the header. The image does not own this memory, so the
        // file's data must outlive it and must not be written through this pointer, which only
        // lost its const to fit SetData.
        image.SetData(const_cast<Qo_UByte*>(static_cast<const Qo_UByte*>(pInPlace) + RAW_HEADER_SIZE));
        image.SetDataNotOwned(CGUIImageData::DATA_IN_RESOURCE);
        return true;
    }

    if (!CGUIImageLoader::CheckWritableFormat(uiFormat))
    {
        return false;
    }
    std::vector<Qo_UByte> bytes(uiDataSize);
    if (!reader.Bytes(bytes.data(), uiDataSize))
    {
        return Refuse(image, RAW_CLASS_NAME, "Truncated file.\n");
    }
    // Size and format are set by now; the pixel memory is requested for the destination format,
    // not for the file's.
    if (AllocatePixels(image, 0) == nullptr)
    {
        return Refuse(image, RAW_CLASS_NAME, "Out of memory.\n");
    }

    // One running position for the whole image. The loop never changes it itself but passes it to
    // each write call.
    unsigned uiIndex = 0;
    const Qo_UByte ubPixelSize = static_cast<Qo_UByte>(image.GetBytesPerPixel());
    for (unsigned i = 0; i < uiPixels; ++i)
    {
        const Qo_UByte* pPixel = &bytes[i * uiFileBytes];
        switch (uiFileFormat)
        {
        case COLOR_FORMAT_BGRA32:
            // B, G, R, A is the ARGB word as it lies in memory.
            CGUIImageLoader::WriteConvertedColor(pPixel, COLOR_FORMAT_ARGB32, uiFormat, image.GetData(), uiIndex,
                                                 ubPixelSize, 1);
            break;
        case COLOR_FORMAT_4444:
        {
            // First byte green and blue, second alpha and red; each nibble
            // stretched to 8 bits.
            const Qo_UInt32 p = pPixel[0];
            const Qo_UInt32 q = pPixel[1];
            // Multiplying by 17 maps 0 to 0 and 15 to 255. File bytes 21 F3 (hex) give alpha FF,
            // red 33, green 22 and blue 11, so the word is 0xFF332211.
            const Qo_UInt32 uiArgb = ((q >> 4) * 17 << 24) | ((q & 0xF) * 17 << 16) | ((p >> 4) * 17 << 8) |
                                     ((p & 0xF) * 17);
            WriteArgb(image, uiArgb, uiIndex, 1);
            break;
        }
        case COLOR_FORMAT_RGB565:
        {
            // The value's high byte first.
            const Qo_UByte aSource[2] = {pPixel[1], pPixel[0]};
            // The swap puts the low byte first: file bytes F8 00 are passed as 00 F8, the value
            // 0xF800.
            CGUIImageLoader::WriteConvertedColor(aSource, COLOR_FORMAT_RGB565, uiFormat, image.GetData(), uiIndex,
                                                 ubPixelSize, 1);
            break;
        }
        default:
        {
            const Qo_UInt32 uiGrey = pPixel[0];
            // Grey takes one byte a pixel, so pixel i has its alpha at uiPixels + i. Without the
            // plane the pixel is opaque.
            const Qo_UInt32 uiAlpha = bAlphaPlane ? bytes[uiPixels + i] : 0xFF;
            // The multiplication copies the grey into all three channels: grey 80 with alpha 40
            // (hex) becomes 0x40808080.
            WriteArgb(image, (uiAlpha << 24) | (uiGrey * 0x010101u), uiIndex, 1);
            break;
        }
        }
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
