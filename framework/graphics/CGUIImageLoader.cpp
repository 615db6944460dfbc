#include "CGUIImageLoader.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUITrace.h"

#include <new>

namespace
{
bool UsedMoreOften(const CGUIImageLoader::ImageDecoderEntry_t& a, const CGUIImageLoader::ImageDecoderEntry_t& b)
{
    return a.uiUses > b.uiUses;
}

// An 8-bit channel reduced to its high four bits.
Qo_UByte Nibble(Qo_UByte channel) { return static_cast<Qo_UByte>(channel >> 4); }

Qo_UInt32 LoaderPack565(Qo_UByte high5, Qo_UByte green, Qo_UByte low5)
{
    return (static_cast<Qo_UInt32>(high5 >> 3) << 11) | (static_cast<Qo_UInt32>(green >> 2) << 5) |
           static_cast<Qo_UInt32>(low5 >> 3);
}
} // namespace

void CGUIImageLoader::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasImageLoader())
    {
        return;
    }
    pRegistry->SetImageLoader(new (std::nothrow) CGUIImageLoader());
}

CGUIImageLoader::~CGUIImageLoader()
{
    for (auto* pNode = m_Decoders.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        delete pNode->m_Element.pDecoder;
    }
}

void CGUIImageLoader::AddDecoder(CGUIImageDecoder* pDecoder)
{
    if (pDecoder != nullptr)
    {
        m_Decoders.AddAtEnd(ImageDecoderEntry_t{pDecoder, 0});
    }
}

bool CGUIImageLoader::LoadImg(CGUIImageData& image, const Qo_String& path)
{
    // Handed back to the resource file handler however the decoding ends.
    const CGUIOpenResourceFile file(path, 2);
    if (file.Get() == nullptr)
    {
        LogError("CGUIImageLoader::LoadImg: Could not open image file!\n");
        return false;
    }
    if (m_Decoders.GetCount() == 0)
    {
        return false;
    }
    for (auto* pNode = m_Decoders.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pDecoder->LoadImg(image, *file.Get()))
        {
            ++pNode->m_Element.uiUses;
            // Stable: decoders used equally often keep their order.
            m_Decoders.Sort(false, &UsedMoreOften);
            return true;
        }
    }
    LogError("CGUIImageLoader::LoadImg: Image could not be loaded with any of the decoders in list!\n");
    return false;
}

void CGUIImageLoader::GetSupportedExtensions(Qo_TListDoubleLinked<Qo_String>& patterns) const
{
    for (auto* pNode = m_Decoders.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const Qo_TListDoubleLinked<Qo_String>& extensions = pNode->m_Element.pDecoder->GetExtensions();
        for (auto* pPattern = extensions.GetFirstNode(); pPattern != nullptr; pPattern = pPattern->m_pNext)
        {
            patterns.AddAtEnd(pPattern->m_Element);
        }
    }
}

bool CGUIImageLoader::CanWriteFormat(Qo_UInt32 uiFormat)
{
    switch (uiFormat)
    {
    case COLOR_FORMAT_A8:
    case COLOR_FORMAT_GREY8:
    case COLOR_FORMAT_RGB565:
    case COLOR_FORMAT_BGR565:
    case COLOR_FORMAT_GRAB4444:
    case COLOR_FORMAT_4444:
    case COLOR_FORMAT_RGB24:
    case COLOR_FORMAT_BGR24:
    case COLOR_FORMAT_ARGB32:
    case COLOR_FORMAT_ABGR32:
    case COLOR_FORMAT_RGBA32:
    case COLOR_FORMAT_BGRA32:
    case COLOR_FORMAT_RGBA32_2:
        return true;
    default:
        return false;
    }
}

namespace
{
const char* const NOT_SUPPORTED_LINE = "CGUIImageLoader::WriteConvertedColor: not supported source format.\n";
}

bool CGUIImageLoader::CheckWritableFormat(Qo_UInt32 uiFormat)
{
    if (CanWriteFormat(uiFormat))
    {
        return true;
    }
    LogError(NOT_SUPPORTED_LINE);
    return false;
}

void CGUIImageLoader::WriteConvertedColor(const Qo_UByte* pSource, const unsigned& uiSourceFormat,
                                          const unsigned& uiDestinationFormat, Qo_UByte* pDestination,
                                          unsigned& uiIndex, const Qo_UByte& ubPixelSize, const unsigned& uiCount)
{
    Qo_UByte r = 0;
    Qo_UByte g = 0;
    Qo_UByte b = 0;
    Qo_UByte a = 0;
    switch (uiSourceFormat)
    {
    case COLOR_FORMAT_GREY8:
        r = g = b = pSource[0];
        a = 255;
        break;
    case COLOR_FORMAT_RGB565:
        // The high byte holds red and the upper green bits, the low byte the
        // lower green bits and blue.
        r = static_cast<Qo_UByte>((pSource[0] & 0xF8) | 7);
        g = static_cast<Qo_UByte>(((pSource[0] << 5) + ((pSource[1] >> 3) & 0x1C)) & 0xFF);
        b = static_cast<Qo_UByte>((pSource[1] << 3) & 0xFF);
        a = 255;
        break;
    case COLOR_FORMAT_ARGB32:
        // The word 0xAARRGGBB lies in memory as B, G, R, A.
        b = pSource[0];
        g = pSource[1];
        r = pSource[2];
        a = pSource[3];
        break;
    default:
        break;
    }

    Qo_UByte aBytes[4] = {};
    unsigned uiBytes = 0;
    switch (uiDestinationFormat)
    {
    case COLOR_FORMAT_A8:
        aBytes[uiBytes++] = a;
        break;
    case COLOR_FORMAT_GREY8:
    {
        // Single precision, summed in this order, then truncated.
        float fGrey = 0.3f * static_cast<float>(r);
        fGrey += 0.59f * static_cast<float>(g);
        fGrey += 0.11f * static_cast<float>(b);
        aBytes[uiBytes++] = static_cast<Qo_UByte>(fGrey);
        break;
    }
    case COLOR_FORMAT_RGB565:
    case COLOR_FORMAT_BGR565:
    {
        const Qo_UInt32 uiValue =
            uiDestinationFormat == COLOR_FORMAT_RGB565 ? LoaderPack565(r, g, b) : LoaderPack565(b, g, r);
        aBytes[uiBytes++] = static_cast<Qo_UByte>(uiValue & 0xFF);
        aBytes[uiBytes++] = static_cast<Qo_UByte>(uiValue >> 8);
        break;
    }
    case COLOR_FORMAT_GRAB4444:
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(g) << 4) | Nibble(r));
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(a) << 4) | Nibble(b));
        break;
    case COLOR_FORMAT_4444:
        // The layout of the RAW files' 4444 pixels: a 16-bit value with alpha
        // in bits 12-15, red 8-11, green 4-7 and blue 0-3, low byte first.
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(g) << 4) | Nibble(b));
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(a) << 4) | Nibble(r));
        break;
    case COLOR_FORMAT_RGB24:
        aBytes[uiBytes++] = r;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = b;
        break;
    case COLOR_FORMAT_BGR24:
        aBytes[uiBytes++] = b;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = r;
        break;
    case COLOR_FORMAT_ARGB32:
        aBytes[uiBytes++] = a;
        aBytes[uiBytes++] = r;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = b;
        break;
    case COLOR_FORMAT_ABGR32:
        aBytes[uiBytes++] = a;
        aBytes[uiBytes++] = b;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = r;
        break;
    case COLOR_FORMAT_RGBA32:
    case COLOR_FORMAT_RGBA32_2:
        aBytes[uiBytes++] = r;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = b;
        aBytes[uiBytes++] = a;
        break;
    case COLOR_FORMAT_BGRA32:
        aBytes[uiBytes++] = b;
        aBytes[uiBytes++] = g;
        aBytes[uiBytes++] = r;
        aBytes[uiBytes++] = a;
        break;
    default:
        LogError(NOT_SUPPORTED_LINE);
        uiIndex += uiCount * ubPixelSize;
        return;
    }
    for (unsigned i = 0; i < uiCount; ++i)
    {
        for (unsigned j = 0; j < uiBytes; ++j)
        {
            pDestination[uiIndex++] = aBytes[j];
        }
    }
}
