/*
 * Supplies the steps that concrete image decoders share, from the format check to writing colours.
 * A decoder calls BeginLoad first, reads the header, tests the size with IsAcceptedSize and stores
 * width, height and format in the record. Only then can it call AllocatePixels, which computes the
 * block's size from those values, and WriteArgb, which writes into that block.
 */
#include "CGUIImageDecoder.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImageLoader.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

CGUIImageDecoder::CGUIImageDecoder()
{
    for (unsigned i = 0; i < COLOR_FORMAT_COUNT; ++i)
    {
        m_aFormats[i] = FormatEntry_t{g_aColorFormats[i], false};
    }
}

CGUIImageDecoder::~CGUIImageDecoder() = default;

void CGUIImageDecoder::SetAllFormatsSupported()
{
    for (FormatEntry_t& entry : m_aFormats)
    {
        entry.bSupported = true;
    }
}

void CGUIImageDecoder::AddExtension(const char* pPattern) { m_Extensions.AddAtEnd(Qo_String(pPattern)); }

bool CGUIImageDecoder::IsFormatSupported(Qo_UInt32 uiFormat) const
{
    // Format 0 has an entry of its own, so a request that leaves the choice to the decoder passes
    // only when that entry was marked as supported.
    for (const FormatEntry_t& entry : m_aFormats)
    {
        if (entry.uiFormat == uiFormat)
        {
            return entry.bSupported;
        }
    }
    // Codes outside the table are left to the decoder itself.
    return true;
}

bool CGUIImageDecoder::BeginLoad(const CGUIImageData& image, Qo_File& file) const
{
    if (!IsFormatSupported(image.GetFormat()))
    {
        return false;
    }
    file.Rewind();
    return true;
}

void CGUIImageDecoder::LogLoadError(const char* pClassName, const char* pText)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ", Qo_String(pClassName) + "::LoadImg: " + pText, "", "");
}

bool CGUIImageDecoder::IsAcceptedSize(Qo_UInt64 width, Qo_UInt64 height)
{
    // The side limits are tested before the product, which therefore stays at or below 2^28. 16384
    // x 4096 is exactly MAX_PIXELS and passes; 16384 x 4097 fails.
    return width != 0 && height != 0 && width <= MAX_DIMENSION && height <= MAX_DIMENSION &&
           width * height <= MAX_PIXELS;
}

Qo_UByte* CGUIImageDecoder::AllocatePixels(CGUIImageData& image, int fill)
{
    // The caps keep the size far below 32 bits.
    const size_t size = static_cast<size_t>(image.GetDataSize());
    Qo_UByte* pPixels = static_cast<Qo_UByte*>(Qo_Malloc(size));
    // On failure the record's data pointer is left as it was, so the caller has to test the
    // result.
    if (pPixels != nullptr)
    {
        Qo_MemSet(pPixels, fill, size);
        image.SetData(pPixels);
    }
    return pPixels;
}

bool CGUIImageDecoder::Refuse(CGUIImageData& image, const char* pClassName, const char* pText)
{
    LogLoadError(pClassName, pText);
    image.FreeData();
    // FreeData leaves the pointer alone when the record does not own its data, so it is cleared
    // here for that case too.
    image.SetData(nullptr);
    return false;
}

void CGUIImageDecoder::WriteArgb(CGUIImageData& image, Qo_UInt32 uiArgb, unsigned& uiIndex, unsigned uiCount)
{
    // The word as it lies in memory: B, G, R, A.
    const Qo_UByte aSource[4] = {static_cast<Qo_UByte>(uiArgb), static_cast<Qo_UByte>(uiArgb >> 8),
                                 static_cast<Qo_UByte>(uiArgb >> 16), static_cast<Qo_UByte>(uiArgb >> 24)};
    const Qo_UByte ubPixelSize = static_cast<Qo_UByte>(image.GetBytesPerPixel());
    CGUIImageLoader::WriteConvertedColor(aSource, COLOR_FORMAT_ARGB32, image.GetFormat(), image.GetData(), uiIndex,
                                         ubPixelSize, uiCount);
}

Qo_UByte CGUIImageDecoder::FieldReader::U8()
{
    // Preset so that a read that stores nothing yields 0. Only IsComplete tells that from a 0 in
    // the file.
    Qo_UByte value = 0;
    Bytes(&value, 1);
    return value;
}

Qo_UInt16 CGUIImageDecoder::FieldReader::U16()
{
    Qo_UInt16 value = 0;
    U16s(&value, 1);
    return value;
}

Qo_UInt32 CGUIImageDecoder::FieldReader::U32()
{
    Qo_UInt32 value = 0;
    U32s(&value, 1);
    return value;
}

bool CGUIImageDecoder::FieldReader::U16s(Qo_UInt16* pValues, unsigned count)
{
    // The result is compared in bytes, not values: two 16-bit values must report 4.
    const bool bRead = m_File.Read16(pValues, count) == count * 2u;
    // Once false, the flag stays false, so a caller can read several fields and test IsComplete
    // once. The return value speaks for this read alone.
    m_bComplete = m_bComplete && bRead;
    return bRead;
}

bool CGUIImageDecoder::FieldReader::U32s(Qo_UInt32* pValues, unsigned count)
{
    const bool bRead = m_File.Read32(pValues, count) == count * 4u;
    m_bComplete = m_bComplete && bRead;
    return bRead;
}

bool CGUIImageDecoder::FieldReader::Bytes(void* pBuffer, unsigned count)
{
    const bool bRead = m_File.Read(pBuffer, count) == count;
    m_bComplete = m_bComplete && bRead;
    return bRead;
}

Qo_UInt64 CGUIImageDecoder::FieldReader::BytesLeft() const { return m_File.GetBytesLeft(); }
