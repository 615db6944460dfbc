/*
 * Decodes JPEG data through libjpeg into the pixel format the image asks for, one scanline at a
 * time. LoadImg checks the signature, rewinds, and hooks the Qo_File up to libjpeg through a
 * source manager whose callbacks refill a fixed buffer. Decompress then runs the library calls
 * under a setjmp and writes each RGB pixel through CGUIImageLoader. Memory that must survive a
 * jump is reachable from LoadImg, which frees the row and the source on both outcomes and drops
 * the pixels when decoding fails.
 */
#include "CGUIImageDecoderJPG.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIImageLoader.h"
#include "CGUIJpegDecompressor.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <cstdio>

#include <jerror.h>

namespace
{
const unsigned BUFFER_SIZE = 4096;

// The library only knows base, so base has to stay the first member: the callbacks cast the
// jpeg_source_mgr pointer back to the whole struct. LoadImg allocates it raw and zeroes it, so it
// must not gain members that need a constructor.
struct Source_t
{
    jpeg_source_mgr base;
    Qo_File* pFile;
    bool bStartOfFile;
    JOCTET aBuffer[BUFFER_SIZE];
};

void InitSource(j_decompress_ptr pInfo) { reinterpret_cast<Source_t*>(pInfo->src)->bStartOfFile = true; }

// Refills the whole buffer and resets the library's read pointer and byte count. It returns TRUE
// even at the end of the file, so the library never suspends waiting for data.
boolean FillInput(j_decompress_ptr pInfo)
{
    Source_t* pSource = reinterpret_cast<Source_t*>(pInfo->src);
    unsigned uiRead = pSource->pFile->Read(pSource->aBuffer, BUFFER_SIZE);
    if (uiRead == 0)
    {
        // Nothing read on the first call means an empty file, which is an error. Later it means a
        // truncated one, which only warns and goes on.
        if (pSource->bStartOfFile)
        {
            ERREXIT(pInfo, JERR_INPUT_EMPTY);
        }
        WARNMS(pInfo, JWRN_JPEG_EOF);
        // An end-of-image marker lets the library finish what it has.
        pSource->aBuffer[0] = 0xFF;
        pSource->aBuffer[1] = JPEG_EOI;
        uiRead = 2;
    }
    pSource->base.next_input_byte = pSource->aBuffer;
    pSource->base.bytes_in_buffer = uiRead;
    pSource->bStartOfFile = false;
    return TRUE;
}

void SkipInput(j_decompress_ptr pInfo, long count)
{
    Source_t* pSource = reinterpret_cast<Source_t*>(pInfo->src);
    // Skips may be longer than the buffer. With 1000 bytes buffered and a count of 10000, the loop
    // consumes 1000, 4096, 4096 and then 808. Past the end of the file each refill still supplies
    // the two marker bytes, so the loop ends. A count of zero or less does nothing.
    while (count > 0)
    {
        if (pSource->base.bytes_in_buffer == 0)
        {
            FillInput(pInfo);
        }
        const size_t step = static_cast<size_t>(count) < pSource->base.bytes_in_buffer
                                ? static_cast<size_t>(count)
                                : pSource->base.bytes_in_buffer;
        pSource->base.next_input_byte += step;
        pSource->base.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

// The library calls this when it finishes, so the pointer must be set, but the file belongs to the
// caller and there is nothing to release.
void TermSource(j_decompress_ptr) {}

// The part of the load the library may jump out of: it owns nothing with a
// destructor; the caller destroys the decompressor and frees the row.
bool Decompress(CGUIJpegDecompressor& decompressor, CGUIImageData& image, JSAMPLE** ppRow)
{
    jpeg_decompress_struct& info = decompressor.GetInfo();
    // The jump target must be set before the first library call that can fail. setjmp returns 0
    // here at first and non-zero when an error jumps back.
    if (setjmp(decompressor.GetJumpBuffer()) != 0)
    {
        char aLine[JMSG_LENGTH_MAX + 64] = {};
        std::snprintf(aLine, sizeof(aLine), "GUIImageDecoderJPG_ErrorExit::libjpeg error occured: %s.\n",
                      decompressor.GetLastError());
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", aLine, "", "");
        return false;
    }
    jpeg_read_header(&info, TRUE);
    // Grey and other colour spaces are delivered as RGB.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size and component count are valid only after jpeg_start_decompress. The product
    // is taken in 64 bits so that it cannot wrap, and three components are needed because the
    // pixel loop reads p[0] to p[2].
    if (info.output_width > CGUIImageDecoder::MAX_DIMENSION || info.output_height > CGUIImageDecoder::MAX_DIMENSION ||
        static_cast<Qo_UInt64>(info.output_width) * info.output_height > CGUIImageDecoder::MAX_PIXELS ||
        info.output_components < 3)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGUIImageDecoderJPG::LoadImg: Unsupported image size.\n", "", "");
        return false;
    }
    *ppRow = static_cast<JSAMPLE*>(Qo_Malloc(static_cast<size_t>(info.output_width) * info.output_components));
    if (*ppRow == nullptr)
    {
        return false;
    }
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        image.SetFormat(COLOR_FORMAT_RGB24);
    }
    image.SetHasAlpha(false);
    image.SetHeight(info.output_height);
    image.SetWidth(info.output_width);
    Qo_UByte* pPixels = static_cast<Qo_UByte*>(Qo_Malloc(static_cast<size_t>(image.GetDataSize())));
    if (pPixels == nullptr)
    {
        return false;
    }
    Qo_MemSet(pPixels, 0, static_cast<size_t>(image.GetDataSize()));
    // Attached before any scanline is read, so that LoadImg can free the pixels through the image
    // if the library jumps out.
    image.SetData(pPixels);
    const unsigned uiSourceFormat = COLOR_FORMAT_ARGB32;
    const Qo_UByte ubPixelSize = static_cast<Qo_UByte>(image.GetBytesPerPixel());
    const Qo_UInt32 uiAlpha = static_cast<Qo_UInt32>(image.GetGlobalAlpha()) << 24;
    (void)uiAlpha;
    while (info.output_scanline < info.output_height)
    {
        // Byte offset of the row's first pixel: scanline 2 of a 100 pixel wide RGB24 image starts
        // at 600. It must be computed before jpeg_read_scanlines, which advances output_scanline.
        unsigned uiIndex = info.output_scanline * info.output_width * image.GetBytesPerPixel();
        JSAMPROW pRow = *ppRow;
        if (jpeg_read_scanlines(&info, &pRow, 1) != 1)
        {
            break;
        }
        for (JDIMENSION x = 0; x < info.output_width; ++x)
        {
            const JSAMPLE* p = *ppRow + x * info.output_components;
            // The word as it lies in memory: B, G, R, A.
            const Qo_UByte aSource[4] = {p[2], p[1], p[0], static_cast<Qo_UByte>(uiAlpha >> 24)};
            CGUIImageLoader::WriteConvertedColor(aSource, uiSourceFormat, image.GetFormat(), pPixels, uiIndex,
                                                 ubPixelSize, 1);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}
} // namespace

CGUIImageDecoderJPG::CGUIImageDecoderJPG()
{
    SetAllFormatsSupported();
    AddExtension("*.jpg");
    AddExtension("*.jpeg");
    AddExtension("*.jfif");
}

CGUIImageDecoderJPG::~CGUIImageDecoderJPG() = default;

bool CGUIImageDecoderJPG::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    Qo_UByte aSignature[3] = {};
    // COLOR_FORMAT_NONE is checked as RGB24 because Decompress will choose that format for it.
    if (file.Read(aSignature, 3) != 3 || aSignature[0] != 0xFF || aSignature[1] != 0xD8 || aSignature[2] != 0xFF ||
        !CGUIImageLoader::CheckWritableFormat(image.GetFormat() == COLOR_FORMAT_NONE ? COLOR_FORMAT_RGB24
                                                                                     : image.GetFormat()))
    {
        return false;
    }
    // The library has to see the start-of-image marker itself, so the three signature bytes are
    // given back.
    file.Rewind();
    CGUIJpegDecompressor decompressor;
    if (!decompressor.IsCreated())
    {
        return false;
    }
    Source_t* pSource = static_cast<Source_t*>(Qo_Malloc(sizeof(Source_t)));
    if (pSource == nullptr)
    {
        return false;
    }
    Qo_MemSet(pSource, 0, sizeof(Source_t));
    pSource->pFile = &file;
    pSource->base.init_source = &InitSource;
    pSource->base.fill_input_buffer = &FillInput;
    pSource->base.skip_input_data = &SkipInput;
    pSource->base.resync_to_restart = &jpeg_resync_to_restart;
    pSource->base.term_source = &TermSource;
    decompressor.GetInfo().src = &pSource->base;
    JSAMPLE* pRow = nullptr;
    const bool bDone = Decompress(decompressor, image, &pRow);
    Qo_Free(pRow);
    Qo_Free(pSource);
    if (!bDone)
    {
        // A failed load may leave half-decoded pixels attached; they are freed and the pointer
        // cleared so that the image does not keep a stale one.
        image.FreeData();
        image.SetData(nullptr);
    }
    return bDone;
}

#endif // VELTRA_PLAYER_BUILD
