/*
 * Captures the picture of the GUI and stores it as PNG or BMP, chosen by the ending of the file
 * name. Write has the captured pixels converted to BGRA rows in the order the chosen format needs.
 * For a PNG, EncodePNG then puts red first and lets libpng fill a byte vector in memory, and only
 * a finished stream is written to disk, so a failed encode never opens the file. Both formats end
 * in the same log line with the absolute path.
 */
#include "CScreenshotWriter.h"

#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Screenshot.h"

#include <png.h>

#include <csetjmp>
#include <memory>
#include <utility>

namespace
{
const char* const PNG_SUFFIX = ".png";

// The length test must come first because the subtraction is unsigned: for a name of 3 characters
// and a suffix of 4 it would wrap to a huge start index. For "shot.png" the comparison starts at 8
// - 4 = 4.
bool EndsWith(const Qo_String& text, const Qo_String& suffix)
{
    const unsigned uiLength = text.GetLength();
    const unsigned uiSuffix = suffix.GetLength();
    return uiLength >= uiSuffix && text.GetSubString(uiLength - uiSuffix, uiSuffix) == suffix;
}

// libpng calls this for each piece of output it has ready. The I/O pointer is the vector given to
// png_set_write_fn, and appending keeps the pieces in stream order.
void AppendToVector(png_structp pPng, png_bytep pData, png_size_t size)
{
    auto* pEncoded = static_cast<std::vector<Qo_UByte>*>(png_get_io_ptr(pPng));
    try
    {
        pEncoded->insert(pEncoded->end(), pData, pData + size);
    }
    catch (...)
    {
        // Back into the encoder's own error path; nothing may unwind
        // through its frames.
        png_error(pPng, "out of memory");
    }
}

// A vector has nothing to flush, but the function is still needed: with a null pointer libpng
// would use its own flush, which takes the I/O pointer for a FILE.
void FlushNothing(png_structp) {}

// The encoder reports failures by a jump back here: only plain values live
// between setjmp and the jump.
bool EncodeRows(png_bytep* ppRows, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, std::vector<Qo_UByte>* pEncoded)
{
    // The null error handlers select libpng's defaults, whose error path ends in the jump to
    // png_jmpbuf below.
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (pPng == nullptr)
        return false;
    png_infop pInfo = png_create_info_struct(pPng);
    if (pInfo == nullptr)
    {
        // No info struct exists yet, so only the write struct is released.
        png_destroy_write_struct(&pPng, nullptr);
        return false;
    }
    // Returns 0 when first reached and non-zero after a jump. It has to stand before the calls
    // below, since each of them may fail by jumping here, and both structs are then released in
    // this one place.
    if (setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_write_struct(&pPng, &pInfo);
        return false;
    }
    png_set_write_fn(pPng, pEncoded, AppendToVector, FlushNothing);
    // 8 bits in four channels make 4 bytes per pixel, which must match the row size that EncodePNG
    // computes.
    png_set_IHDR(pPng, pInfo, uiWidth, uiHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    png_write_image(pPng, ppRows);
    png_write_end(pPng, nullptr);
    png_destroy_write_struct(&pPng, &pInfo);
    return true;
}

bool WriteWholeFile(const Qo_String& fileName, const std::vector<Qo_UByte>& bytes)
{
    const std::unique_ptr<Qo_File> pFile(
        CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(fileName, Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    // A short count, as on a full disk, is a failure just like an error code, so a file written in
    // part is never reported as success.
    const unsigned uiCount = static_cast<unsigned>(bytes.size());
    return pFile->Write(bytes.data(), uiCount) == uiCount && pFile->GetErrorCode() == Qo_File::ERROR_NONE;
}
} // namespace

namespace NRavelrun
{
bool CScreenshotWriter::EncodePNG(const Qo_UByte* pBGRA, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                  std::vector<Qo_UByte>& encoded)
{
    // The encoder wants red first.
    const size_t rowBytes = static_cast<size_t>(uiWidth) * 4;
    // The caller's pixels are const, so the channels are swapped in a copy. A pixel 10, 20, 30,
    // 255 becomes 30, 20, 10, 255; green and alpha keep their places.
    std::vector<Qo_UByte> rgba(pBGRA, pBGRA + rowBytes * uiHeight);
    for (size_t i = 0; i < rgba.size(); i += 4)
        std::swap(rgba[i], rgba[i + 2]);
    // The rows point into rgba, which must not be resized before EncodeRows returns. At a width of
    // 3 a row has 12 bytes, so row 2 starts at byte 24.
    std::vector<png_bytep> rows(uiHeight);
    for (Qo_UInt32 y = 0; y < uiHeight; ++y)
        rows[y] = rgba.data() + y * rowBytes;
    // The write callback only appends, so bytes from an earlier use have to go first. After a
    // failed encode the vector may hold part of a stream.
    encoded.clear();
    return uiWidth != 0 && uiHeight != 0 && EncodeRows(rows.data(), uiWidth, uiHeight, &encoded);
}

bool CScreenshotWriter::Write(const Qo_String& fileName)
{
    const GUIPixels_t picture = CaptureGUIPixels();
    const bool bPNG = EndsWith(fileName, Qo_String(PNG_SUFFIX));
    // A PNG keeps the top row first, a BMP the bottom row.
    const bool bKeepRowOrder = bPNG ? !picture.bBottomUp : picture.bBottomUp;
    Qo_UInt32 uiSize = 0;
    const std::unique_ptr<Qo_UByte[]> pBGRA =
        picture.pPixels == nullptr
            ? nullptr
            : ConvertPixelsToBGRA(picture.pPixels->pData.get(), picture.uiWidth, picture.uiHeight,
                                  picture.ubBytesPerPixel, picture.uiColorFormat, bKeepRowOrder, uiSize);
    // A missing picture takes the other branch even for a BMP name, because the error line for it
    // is logged there.
    if (pBGRA != nullptr && !bPNG)
    {
        // The BMP writer names its own failure.
        if (!WriteBMPFile(fileName, pBGRA.get(), picture.uiWidth, picture.uiHeight))
            return false;
    }
    else
    {
        std::vector<Qo_UByte> encoded;
        // The order of these tests matters: the null test guards the encoder, and the file is
        // opened only after the encoder has succeeded.
        if (pBGRA == nullptr || !EncodePNG(pBGRA.get(), picture.uiWidth, picture.uiHeight, encoded) ||
            !WriteWholeFile(fileName, encoded))
        {
            LogError(Qo_String("NRavelrun::CScreenshotWriter::Write: Could not write the screenshot '") + fileName +
                     "'.\n");
            return false;
        }
    }
    CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    pFileSys->GetCurrentWorkingDir();
    Qo_String absolutePath = fileName;
    pFileSys->MakeAbsolutePath(fileName, absolutePath);
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "INFO: ", Qo_String("screenshot written to ") + absolutePath + "\n", "", "");
    return true;
}
} // namespace NRavelrun
