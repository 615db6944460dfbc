/*
 * Decodes WebP images through libwebp into the pixel format the record asks for. FindOutputMode
 * decides between two paths: the library writes the final layout straight into a block that the
 * record takes over, or it writes ARGB bytes that are converted into a second block. The header is
 * read first, and format and size are checked before any pixel memory is allocated. Two small
 * holder classes keep the file bytes and the decoded block, so early returns need no cleanup of
 * their own.
 */
#include "CGUIImageDecoderWEBP.h"

#ifndef VELTRA_PLAYER_BUILD

#include "Qo_File.h"
#include "Qo_Memory.h"

#include <webp/decode.h>

namespace
{
const char WEBP_CLASS_NAME[] = "CGUIImageDecoderWEBP";

// How the library delivers the pixels for one destination format.
struct OutputMode_t
{
    WEBP_CSP_MODE eMode;
    unsigned uiBytesPerPixel;
    // Decoded as ARGB and converted afterwards.
    bool bConvert;
};

// This list is narrower than CGUIImageLoader::CanWriteFormat: 8-bit grey is refused here.
bool FindOutputMode(Qo_UInt32 uiFormat, OutputMode_t& mode)
{
    switch (uiFormat)
    {
    case COLOR_FORMAT_RGB565:
        mode = {MODE_RGB_565, 2, false};
        return true;
    case COLOR_FORMAT_RGB24:
        mode = {MODE_RGB, 3, false};
        return true;
    case COLOR_FORMAT_BGR24:
        mode = {MODE_BGR, 3, false};
        return true;
    case COLOR_FORMAT_ARGB32:
        mode = {MODE_ARGB, 4, false};
        return true;
    case COLOR_FORMAT_RGBA32:
    case COLOR_FORMAT_RGBA32_2:
        mode = {MODE_RGBA, 4, false};
        return true;
    case COLOR_FORMAT_BGRA32:
        mode = {MODE_BGRA, 4, false};
        return true;
    // The 4 is the pixel size of the decoding buffer, not of the destination. An A8 image is
    // decoded at four bytes a pixel and ends up with one.
    case COLOR_FORMAT_A8:
    case COLOR_FORMAT_BGR565:
    case COLOR_FORMAT_GRAB4444:
    case COLOR_FORMAT_4444:
    case COLOR_FORMAT_ABGR32:
        mode = {MODE_ARGB, 4, true};
        return true;
    default:
        return false;
    }
}

// The file's bytes: in place when the file offers them, else a copy.
class WebpFileBytes
{
public:
    WebpFileBytes(const WebpFileBytes&) = delete;
    WebpFileBytes& operator=(const WebpFileBytes&) = delete;
    explicit WebpFileBytes(Qo_File& file) : m_Size(file.GetFileSize())
    {
        m_pData = static_cast<const Qo_UByte*>(file.GetDataPtr());
        // m_pCopy stays null here, so the destructor does not free memory that belongs to the
        // file.
        if (m_pData != nullptr || m_Size == 0)
        {
            return;
        }
        // When no copy can be made, Data() is null and LoadImg refuses the file without a message.
        m_pCopy = static_cast<Qo_UByte*>(Qo_Malloc(m_Size));
        if (m_pCopy == nullptr)
        {
            m_Size = 0;
            return;
        }
        file.Rewind();
        // A file shorter than it claimed is handed over as far as it goes.
        m_Size = file.Read(m_pCopy, m_Size);
        m_pData = m_pCopy;
    }
    ~WebpFileBytes() { Qo_Free(m_pCopy); }

    const Qo_UByte* Data() const { return m_pData; }
    size_t Size() const { return m_Size; }

private:
    size_t m_Size;
    // Points either into the file or at m_pCopy; only m_pCopy is owned.
    const Qo_UByte* m_pData = nullptr;
    Qo_UByte* m_pCopy = nullptr;
};

// The decoded block until it is handed to the record.
struct PixelBlock
{
    Qo_UByte* pData = nullptr;
    PixelBlock() = default;
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;
    ~PixelBlock() { Qo_Free(pData); }
    // The caller becomes the owner. Clearing pData keeps the destructor from freeing a block that
    // the record now holds.
    Qo_UByte* Release()
    {
        Qo_UByte* p = pData;
        pData = nullptr;
        return p;
    }
};
} // namespace

CGUIImageDecoderWEBP::CGUIImageDecoderWEBP()
{
    SetAllFormatsSupported();
    AddExtension("*.webp");
}

CGUIImageDecoderWEBP::~CGUIImageDecoderWEBP() = default;

bool CGUIImageDecoderWEBP::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    // Has to live until WebPDecode is done, because the library reads straight from these bytes.
    const WebpFileBytes bytes(file);
    int iWidth = 0;
    int iHeight = 0;
    // Bytes that are not WebP end here without a message.
    if (bytes.Data() == nullptr || WebPGetInfo(bytes.Data(), bytes.Size(), &iWidth, &iHeight) == 0)
    {
        return false;
    }
    WebPDecoderConfig config;
    // The initialisation clears the whole structure, so it must precede any setting. It fails when
    // header and library versions do not fit together.
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(bytes.Data(), bytes.Size(), &config.input) != VP8_STATUS_OK)
    {
        return false;
    }
    // Tells whether the file has alpha, even when the destination format cannot store it.
    image.SetHasAlpha(config.input.has_alpha != 0);
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(COLOR_FORMAT_ARGB32);
    }
    OutputMode_t mode = {};
    if (!FindOutputMode(image.GetFormat(), mode))
    {
        LogLoadError(WEBP_CLASS_NAME, "unsupported destination-format.\n");
        return false;
    }
    // The header's size is only a claim: nothing is allocated beyond the caps.
    if (iWidth <= 0 || iHeight <= 0 ||
        !IsAcceptedSize(static_cast<Qo_UInt64>(iWidth), static_cast<Qo_UInt64>(iHeight)))
    {
        LogLoadError(WEBP_CLASS_NAME, "Unsupported image size.\n");
        return false;
    }
    // Rows are packed without padding, because the record may take the block as it is: 100 pixels
    // of RGB565 make a stride of 200 bytes.
    const size_t stride = static_cast<size_t>(iWidth) * mode.uiBytesPerPixel;
    const size_t size = stride * static_cast<size_t>(iHeight);
    PixelBlock decoded;
    decoded.pData = static_cast<Qo_UByte*>(Qo_Malloc(size));
    if (decoded.pData == nullptr)
    {
        LogLoadError(WEBP_CLASS_NAME, "Out of memory.\n");
        return false;
    }
    // External memory makes the library write into our block and leave its release to us. It
    // checks stride and size against the image, so both must describe this very block.
    config.output.colorspace = mode.eMode;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = decoded.pData;
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = size;
    const VP8StatusCode eStatus = WebPDecode(bytes.Data(), bytes.Size(), &config);
    // Called before the status is looked at, so the library's own leftovers are released after a
    // failure too. The pixel block is not touched.
    WebPFreeDecBuffer(&config.output);
    if (eStatus != VP8_STATUS_OK)
    {
        return false;
    }
    image.SetWidth(static_cast<Qo_UInt32>(iWidth));
    image.SetHeight(static_cast<Qo_UInt32>(iHeight));
    const size_t pixels = static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight);
    // Pure red arrives as F8 00 and is stored as 00 F8. This format takes the direct path below,
    // so the swap has to happen before the block is handed over.
    if (image.GetFormat() == COLOR_FORMAT_RGB565)
    {
        // The library writes red and the upper green bits first; the format
        // stores its 16-bit value low byte first.
        for (size_t i = 0; i < pixels; ++i)
        {
            const Qo_UByte ubHigh = decoded.pData[i * 2];
            decoded.pData[i * 2] = decoded.pData[i * 2 + 1];
            decoded.pData[i * 2 + 1] = ubHigh;
        }
    }
    if (!mode.bConvert)
    {
        image.SetData(decoded.Release());
        return true;
    }
    // The ARGB block stays alive beside the new one until the function returns, as it is the
    // source of the conversion.
    if (AllocatePixels(image, 0) == nullptr)
    {
        LogLoadError(WEBP_CLASS_NAME, "Out of memory.\n");
        return false;
    }
    unsigned uiIndex = 0;
    for (size_t i = 0; i < pixels; ++i)
    {
        const Qo_UByte* p = decoded.pData + i * 4;
        // The library's ARGB mode is an order of bytes, so the word is built by shifts on any
        // machine: bytes 80 FF 00 10 become 0x80FF0010.
        const Qo_UInt32 uiArgb = (static_cast<Qo_UInt32>(p[0]) << 24) | (static_cast<Qo_UInt32>(p[1]) << 16) |
                                 (static_cast<Qo_UInt32>(p[2]) << 8) | p[3];
        WriteArgb(image, uiArgb, uiIndex, 1);
    }
    return true;
}

#endif // VELTRA_PLAYER_BUILD
