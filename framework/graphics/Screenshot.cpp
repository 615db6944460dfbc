/*
 * Takes a picture of the whole GUI in the player build and stores it as a BMP. SaveScreenshot
 * drives the steps: it captures the pixels through a temporary plane, picks a free file name,
 * converts the pixels and writes them. The conversion and the writer share one layout, four bytes
 * a pixel in packed rows, so the buffer goes into the file unchanged. The file counter is the only
 * state kept here between calls, and the name search moves it on.
 */
#include "Screenshot.h"

#ifdef VELTRA_PLAYER_BUILD

#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_File.h"

#include <cstring>
#include <new>

namespace
{
// 14 bytes of file header plus the info header, which therefore starts at offset 14.
constexpr Qo_UInt32 BMP_HEADER_BYTES = 54;
constexpr Qo_UInt32 BMP_INFO_HEADER_BYTES = 40;
constexpr Qo_UInt32 BGRA_BYTES = 4;

// The colour formats the conversion knows.
constexpr Qo_UInt32 FORMAT_GREY8 = 0x1000002;
constexpr Qo_UInt32 FORMAT_RGB565 = 0x2000000;
// The names give the bytes in memory order: a FORMAT_ARGB pixel has alpha at byte 0 and blue at
// byte 3.
constexpr Qo_UInt32 FORMAT_ARGB = 0x4000000;
constexpr Qo_UInt32 FORMAT_ABGR = 0x4000001;
constexpr Qo_UInt32 FORMAT_RGBA = 0x4000002;
constexpr Qo_UInt32 FORMAT_BGRA = 0x4000003;

Qo_Int32 s_iScreenshotCounter = 0;

void PutLittle16(Qo_UByte* pTarget, Qo_UInt32 uiValue)
{
    pTarget[0] = static_cast<Qo_UByte>(uiValue);
    pTarget[1] = static_cast<Qo_UByte>(uiValue >> 8);
}

// Stores single bytes, so neither the host's byte order nor the alignment of a header field
// matters: 1,920,054 (0x1D4C36) becomes 36 4C 1D 00. PutLittle16 drops the upper half of what it
// is given.
void PutLittle32(Qo_UByte* pTarget, Qo_UInt32 uiValue)
{
    PutLittle16(pTarget, uiValue);
    PutLittle16(pTarget + 2, uiValue >> 16);
}

// The bytes of one source pixel the conversion reads.
Qo_UInt32 SourceBytes(Qo_UInt32 uiColorFormat)
{
    switch (uiColorFormat)
    {
    case FORMAT_GREY8:
        return 1;
    case FORMAT_RGB565:
        return 2;
    case FORMAT_ARGB:
    case FORMAT_ABGR:
    case FORMAT_RGBA:
    case FORMAT_BGRA:
        return 4;
    // With 0 an unknown format passes the width check of ConvertPixelsToBGRA; ConvertPixel then
    // paints red without reading the source.
    default:
        return 0;
    }
}

// One source pixel as blue, green, red, alpha.
void ConvertPixel(const Qo_UByte* pSource, Qo_UInt32 uiColorFormat, Qo_UByte* pTarget)
{
    switch (uiColorFormat)
    {
    case FORMAT_GREY8:
        pTarget[0] = pTarget[1] = pTarget[2] = pSource[0];
        pTarget[3] = 255;
        break;
    case FORMAT_RGB565:
    {
        // Low byte: green's low bits over blue; high byte: red over green's
        // high bits.
        const Qo_UByte ubLow = pSource[0];
        const Qo_UByte ubHigh = pSource[1];
        // The low bits that 5-6-5 lacks stay zero, so white (0xFFFF) becomes 248, 252, 248 and not
        // 255.
        pTarget[0] = static_cast<Qo_UByte>(ubLow << 3);
        pTarget[1] = static_cast<Qo_UByte>(((ubLow >> 3) & 0x1C) | (ubHigh << 5));
        pTarget[2] = static_cast<Qo_UByte>(ubHigh & 0xF8);
        pTarget[3] = 255;
        break;
    }
    case FORMAT_ARGB:
        pTarget[0] = pSource[3];
        pTarget[1] = pSource[2];
        pTarget[2] = pSource[1];
        pTarget[3] = pSource[0];
        break;
    case FORMAT_ABGR:
        pTarget[0] = pSource[1];
        pTarget[1] = pSource[2];
        pTarget[2] = pSource[3];
        pTarget[3] = pSource[0];
        break;
    case FORMAT_RGBA:
        pTarget[0] = pSource[2];
        pTarget[1] = pSource[1];
        pTarget[2] = pSource[0];
        pTarget[3] = pSource[3];
        break;
    case FORMAT_BGRA:
        std::memcpy(pTarget, pSource, BGRA_BYTES);
        break;
    default:
        pTarget[0] = 0;
        pTarget[1] = 0;
        pTarget[2] = 255;
        pTarget[3] = 255;
        break;
    }
}
} // namespace

GUIPixels_t CaptureGUIPixels()
{
    GUIPixels_t result;
    CGUI* pGUI = CGUI::GetInstance();
    CGfxWrap* pGfxWrap = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    if (pGUI == nullptr)
        return result;
    const Qo_UInt32 uiPlaneID = pGfxWrap->CreateBitmapPlane(pGUI, pGUI->GetWidth(), pGUI->GetHeight());
    // The plane goes however the drawing ends.
    struct PlaneGuard_t
    {
        CGfxWrap* pGfxWrap;
        Qo_UInt32 uiPlaneID;
        ~PlaneGuard_t() { pGfxWrap->DeleteBitmapPlane(uiPlaneID); }
    } guard{pGfxWrap, uiPlaneID};
    pGUI->DrawIntoBitmapPlane(uiPlaneID, 0.0f, 0.0f);

    CGUIBitmapPlane* pPlane = pGfxWrap->GetBitmapPlane(uiPlaneID);
    const float fWidth = pPlane->GetWidth();
    const float fHeight = pPlane->GetHeight();
    // The fraction is cut off (800.6 gives 800). Sizes not above zero become 0, since converting a
    // float such as -5 to an unsigned type is undefined.
    result.uiWidth = fWidth > 0.0f ? static_cast<Qo_UInt32>(fWidth) : 0;
    result.uiHeight = fHeight > 0.0f ? static_cast<Qo_UInt32>(fHeight) : 0;
    result.ubBytesPerPixel = pPlane->GetBytesPerPixel();
    result.uiColorFormat = pPlane->GetColorFormat();
    // The software back end's planes keep the top row first.
    result.bBottomUp = false;
    // The pixels have to be fetched before the return, when the guard deletes the plane.
    result.pPixels = pGfxWrap->ReadBitmapPlanePixels(uiPlaneID);
    return result;
}

void SaveScreenshot(const Qo_String& baseName)
{
    const GUIPixels_t picture = CaptureGUIPixels();
    const Qo_String fileName = MakeScreenshotFileName(baseName);
    if (picture.pPixels == nullptr)
        return;
    Qo_UInt32 uiSize = 0;
    const std::unique_ptr<Qo_UByte[]> pBGRA =
        ConvertPixelsToBGRA(picture.pPixels->pData.get(), picture.uiWidth, picture.uiHeight,
                            picture.ubBytesPerPixel, picture.uiColorFormat, picture.bBottomUp, uiSize);
    // The result can be ignored because WriteBMPFile logs its own failures.
    if (pBGRA != nullptr)
        WriteBMPFile(fileName, pBGRA.get(), picture.uiWidth, picture.uiHeight);
}

Qo_Int32& ScreenshotCounter()
{
    return s_iScreenshotCounter;
}

// With the counter at 0 and files 0 and 1 of the base name present, the result ends in "_2.bmp"
// and the counter stays at 2. The next search starts there, even for another base name, so lower
// numbers that become free are not used again.
Qo_String MakeScreenshotFileName(const Qo_String& baseName)
{
    CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    Qo_String name = baseName + "_" + Qo_String(s_iScreenshotCounter) + ".bmp";
    while (pFileSys->IsFile(name))
    {
        ++s_iScreenshotCounter;
        name = baseName + "_" + Qo_String(s_iScreenshotCounter) + ".bmp";
    }
    return name;
}

std::unique_ptr<Qo_UByte[]> ConvertPixelsToBGRA(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                                Qo_UByte ubBytesPerPixel, Qo_UInt32 uiColorFormat, bool bBottomUp,
                                                Qo_UInt32& uiSize)
{
    uiSize = 0;
    // Multiplied in 64 bits so that the limit below sees the real size: 40000 x 30000 pixels need
    // 4,800,000,000 bytes and are refused, where 32 bits would have wrapped.
    const Qo_UInt64 bytes = static_cast<Qo_UInt64>(uiWidth) * uiHeight * BGRA_BYTES;
    // Pixels narrower than their format would be read beyond their rows.
    if (pPixels == nullptr || bytes > 0xFFFFFFFFu || ubBytesPerPixel < SourceBytes(uiColorFormat))
        return nullptr;
    // A zero width or height gives an empty buffer, not null, and uiSize 0.
    std::unique_ptr<Qo_UByte[]> pBuffer(new Qo_UByte[bytes]);
    for (Qo_UInt32 i = 0; i < uiHeight; ++i)
    {
        // In a picture of 3 rows, source row 0 goes to target row 2 unless the source is bottom-up
        // already.
        const Qo_UInt64 targetRow = bBottomUp ? i : uiHeight - 1 - i;
        for (Qo_UInt32 j = 0; j < uiWidth; ++j)
        {
            const Qo_UInt64 source = static_cast<Qo_UInt64>(i) * uiWidth + j;
            const Qo_UInt64 target = targetRow * uiWidth + j;
            // The source advances by the caller's pixel width, so extra bytes beyond the format's
            // own are skipped.
            ConvertPixel(pPixels + source * ubBytesPerPixel, uiColorFormat, pBuffer.get() + target * BGRA_BYTES);
        }
    }
    uiSize = static_cast<Qo_UInt32>(bytes);
    return pBuffer;
}

bool WriteBMPFile(const Qo_String& fileName, const Qo_UByte* pBuffer, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
{
    CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
    const Qo_UInt64 imageBytes = static_cast<Qo_UInt64>(uiWidth) * uiHeight * BGRA_BYTES;
    // Checked before the file is opened, so that a refused picture leaves an existing file
    // untouched. The headers count towards the limit because the file size is stored in 32 bits.
    if (pBuffer == nullptr || imageBytes + BMP_HEADER_BYTES > 0xFFFFFFFFu)
    {
        pTrace->Log("ERROR: ", Qo_String("WriteBMPFile: No picture to write into '") + fileName + "'.\n", "", "");
        return false;
    }
    const std::unique_ptr<Qo_File> pFile(
        CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(fileName, Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
    {
        pTrace->Log("ERROR: ", Qo_String("WriteBMPFile: Could not open '") + fileName + "' for writing.\n", "", "");
        return false;
    }
    // Fields not set below stay zero; a zero compression field at offset 30 marks the pixels as
    // uncompressed.
    Qo_UByte header[BMP_HEADER_BYTES] = {};
    header[0] = 'B';
    header[1] = 'M';
    // For 800 x 600 pixels this is 1,920,000 + 54 = 1,920,054.
    PutLittle32(header + 2, static_cast<Qo_UInt32>(BMP_HEADER_BYTES + imageBytes));
    PutLittle32(header + 10, BMP_HEADER_BYTES);
    PutLittle32(header + 14, BMP_INFO_HEADER_BYTES);
    PutLittle32(header + 18, uiWidth);
    // Positive: the bottom row comes first.
    PutLittle32(header + 22, uiHeight);
    PutLittle16(header + 26, 1);
    // BMP rows must fill whole groups of four bytes; at 32 bits a pixel they do at any width, so
    // no padding is written.
    PutLittle16(header + 28, 32);
    PutLittle32(header + 34, static_cast<Qo_UInt32>(imageBytes));
    const unsigned uiImageBytes = static_cast<unsigned>(imageBytes);
    // The order matters: the pixels follow only a complete header, and the error code is asked
    // after both writes.
    const bool bWritten = pFile->Write(header, BMP_HEADER_BYTES) == BMP_HEADER_BYTES &&
                          pFile->Write(pBuffer, uiImageBytes) == uiImageBytes &&
                          pFile->GetErrorCode() == Qo_File::ERROR_NONE;
    if (!bWritten)
        pTrace->Log("ERROR: ", Qo_String("WriteBMPFile: Could not write '") + fileName + "'.\n", "", "");
    return bWritten;
}

#endif // VELTRA_PLAYER_BUILD
