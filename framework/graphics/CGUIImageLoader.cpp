/*
 * Loads an image file by offering it to a list of decoders until one succeeds, and holds the pixel
 * conversion for the formats they write. Each success raises the decoder's use count and re-sorts
 * the list, so the most used decoder is tried first. When keeping is switched on, decoded images
 * are stored with the bytes of their file, and a later request for the same bytes in the same
 * format gets a copy of the pixels. The kept images share one byte limit and are not evicted one
 * by one. Decoders belong to the loader, which deletes them.
 */
#include "CGUIImageLoader.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <cstring>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace
{
bool UsedMoreOften(const CGUIImageLoader::ImageDecoderEntry_t& a, const CGUIImageLoader::ImageDecoderEntry_t& b)
{
    return a.uiUses > b.uiUses;
}

// An 8-bit channel reduced to its high four bits.
Qo_UByte Nibble(Qo_UByte channel) { return static_cast<Qo_UByte>(channel >> 4); }

// The first argument lands in bits 11-15 and the last in bits 0-4, so swapping red and blue gives
// the other channel order. 255, 0, 0 gives 0xF800.
Qo_UInt32 LoaderPack565(Qo_UByte high5, Qo_UByte green, Qo_UByte low5)
{
    return (static_cast<Qo_UInt32>(high5 >> 3) << 11) | (static_cast<Qo_UInt32>(green >> 2) << 5) |
           static_cast<Qo_UInt32>(low5 >> 3);
}
} // namespace

// A decoded image with the bytes of its file and the format it was asked in.
// Found by the size of the file and the format, then by all of its bytes:
// nothing but the same bytes can give the copy.
struct CGUIImageLoader::KeptImages
{
    struct Image_t
    {
        std::vector<Qo_UByte> file;
        // Not owned, and only compared with the first decoder of the list.
        CGUIImageDecoder* pDecoder = nullptr;
        // The format the decoder produced. It can differ from the asked format in the key, as when
        // COLOR_FORMAT_NONE was asked and the decoder chose one.
        Qo_UInt32 uiFormat = 0;
        Qo_UInt32 uiWidth = 0;
        Qo_UInt32 uiHeight = 0;
        bool bHasAlpha = false;
        std::vector<Qo_UByte> pixels;
    };
    using Key_t = std::pair<size_t, Qo_UInt32>;

    const Image_t* Find(const std::vector<Qo_UByte>& file, Qo_UInt32 uiAskedFormat) const
    {
        // The key holds the file size, so both sides of the comparison below have the same length.
        // The pointer returned stays valid until the entry is removed.
        const auto range = images.equal_range(Key_t(file.size(), uiAskedFormat));
        for (auto it = range.first; it != range.second; ++it)
        {
            if (std::memcmp(it->second.file.data(), file.data(), file.size()) == 0)
                return &it->second;
        }
        return nullptr;
    }

    Qo_UInt64 uiLimit = 0;
    // File and pixel bytes of all entries together. It has to change along with the map, or the
    // limit test in LoadImg goes wrong.
    Qo_UInt64 uiBytes = 0;
    std::multimap<Key_t, Image_t> images;
};

namespace
{
// The whole file, from its start, into bytes; false when it cannot be read
// whole or is empty. The decoders rewind the file before they read.
bool ReadWholeFile(Qo_File& file, Qo_UInt64 uiLimit, std::vector<Qo_UByte>& bytes)
{
    // A false result does not fail the load; the image is just decoded without being looked up or
    // kept.
    const unsigned size = file.GetFileSize();
    if (size == 0 || size > uiLimit || !file.Rewind())
        return false;
    bytes.resize(size);
    return file.Read(bytes.data(), size) == size;
}

// Only a plain raster image owned by the record can be copied back whole.
bool IsKeepable(const CGUIImageData& image)
{
    // Shapes, vector source, foreign data and a global alpha have no place in Image_t, so a copy
    // given back would lose them.
    return image.GetData() != nullptr && image.GetShapeCount() == 0 && image.GetShapes() == nullptr &&
           image.GetVectorSource() == 0 && image.GetDataNotOwned() == CGUIImageData::DATA_OWNED &&
           image.GetGlobalAlpha() == 255;
}
} // namespace

CGUIImageLoader::CGUIImageLoader() = default;

void CGUIImageLoader::KeepDecodedImages(Qo_UInt64 uiByteLimit)
{
    // A limit of 0 switches keeping off and frees what was kept. A lower limit drops nothing
    // already stored; it stops additions beyond it and the lookup of files larger than it.
    if (uiByteLimit == 0)
    {
        m_pKept.reset();
        return;
    }
    if (m_pKept == nullptr)
        m_pKept = std::make_unique<KeptImages>();
    m_pKept->uiLimit = uiByteLimit;
}

void CGUIImageLoader::DropDecodedImages()
{
    if (m_pKept != nullptr)
    {
        m_pKept->images.clear();
        m_pKept->uiBytes = 0;
    }
}

void CGUIImageLoader::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A second call leaves the existing loader and its decoders in place.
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

// The loader takes ownership and deletes the decoder in its destructor. Null is ignored. The order
// of adding is the order of trying until use counts differ.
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
    std::vector<Qo_UByte> bytes;
    const bool bKeeping = m_pKept != nullptr && ReadWholeFile(*file.Get(), m_pKept->uiLimit, bytes);
    // Noted before decoding, because decoders replace COLOR_FORMAT_NONE in the record. The key
    // needs what was asked for, or the next request would not find the entry.
    const Qo_UInt32 uiAskedFormat = image.GetFormat();
    // Giving back a copy sets only format, size, alpha flag and pixels, so it is limited to a
    // record without pixels and with a global alpha of 255.
    if (bKeeping && image.GetData() == nullptr && image.GetGlobalAlpha() == 255)
    {
        // Given back only when the decoder that made it would be tried first
        // again: the decoders before it would otherwise have had their try.
        const KeptImages::Image_t* pKept = m_pKept->Find(bytes, uiAskedFormat);
        auto* pFirst = m_Decoders.GetFirstNode();
        if (pKept != nullptr && pFirst->m_Element.pDecoder == pKept->pDecoder)
        {
            // The record gets a block of its own, so it can change or free it without touching the
            // kept one. If the allocation fails, the image is decoded as usual.
            auto* pPixels = static_cast<Qo_UByte*>(Qo_Malloc(pKept->pixels.size()));
            if (pPixels != nullptr)
            {
                Qo_MemCopy(pPixels, pKept->pixels.data(), pKept->pixels.size());
                image.SetFormat(pKept->uiFormat);
                image.SetWidth(pKept->uiWidth);
                image.SetHeight(pKept->uiHeight);
                image.SetHasAlpha(pKept->bHasAlpha);
                image.SetData(pPixels);
                // Counted like a real decoding, so the order of the decoders develops the same way
                // with and without kept images.
                CountUse(pFirst->m_Element);
                return true;
            }
        }
    }
    CGUIImageDecoder* pDecoder = nullptr;
    if (!Decode(image, *file.Get(), &pDecoder))
    {
        return false;
    }
    // Taken before the file bytes are moved away. A file of 1000 bytes with 4000 bytes of pixels
    // counts as 5000; an image that does not fit under the limit is simply not kept.
    const Qo_UInt64 uiSize = bytes.size() + image.GetDataSize();
    if (bKeeping && pDecoder != nullptr && IsKeepable(image) && m_pKept->uiBytes + uiSize <= m_pKept->uiLimit)
    {
        KeptImages::Image_t kept;
        kept.pDecoder = pDecoder;
        kept.uiFormat = image.GetFormat();
        kept.uiWidth = image.GetWidth();
        kept.uiHeight = image.GetHeight();
        kept.bHasAlpha = image.GetHasAlpha();
        kept.pixels.assign(image.GetData(), image.GetData() + image.GetDataSize());
        kept.file = std::move(bytes);
        m_pKept->uiBytes += uiSize;
        // The key can still read the file size, because std::move is only a cast and the entry is
        // moved later, inside emplace.
        m_pKept->images.emplace(KeptImages::Key_t(kept.file.size(), uiAskedFormat), std::move(kept));
    }
    return true;
}

bool CGUIImageLoader::Decode(CGUIImageData& image, Qo_File& file, CGUIImageDecoder** ppDecoder)
{
    bool bFirst = true;
    for (auto* pNode = m_Decoders.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIImageDecoder* pDecoder = pNode->m_Element.pDecoder;
        if (pDecoder->LoadImg(image, file))
        {
            // Kept only when no decoder failed before it: a failed try may have
            // logged, and a copy given back would not.
            *ppDecoder = bFirst ? pDecoder : nullptr;
            // Sorts the very list being walked, so the function has to return right after it and
            // not step to the next node.
            CountUse(pNode->m_Element);
            return true;
        }
        bFirst = false;
    }
    LogError("CGUIImageLoader::LoadImg: Image could not be loaded with any of the decoders in list!\n");
    return false;
}

void CGUIImageLoader::CountUse(ImageDecoderEntry_t& entry)
{
    // With two decoders at 3 uses each, a success of the second makes it 4 and moves it to the
    // front.
    ++entry.uiUses;
    // Stable: decoders used equally often keep their order.
    m_Decoders.Sort(false, &UsedMoreOften);
}

// Patterns are appended to what the caller's list already holds, in the current order of the
// decoders. A pattern shared by two decoders appears twice.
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

// Has to list the same formats as the destination switch of WriteConvertedColor; a format added to
// one must be added to the other.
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

// Lets a decoder refuse a format with one message before it allocates pixels, where
// WriteConvertedColor would log on each call.
bool CGUIImageLoader::CheckWritableFormat(Qo_UInt32 uiFormat)
{
    if (CanWriteFormat(uiFormat))
    {
        return true;
    }
    LogError(NOT_SUPPORTED_LINE);
    return false;
}

// Unpacks one source pixel into four channels, packs them once for the destination and repeats the
// result uiCount times. uiIndex is a byte offset into pDestination and ends just past the last
// byte written. No bounds are checked, so the caller must provide the room.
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
        // The mask drops red bits shifted beyond the byte. Bytes 07 E0, full green, give E0 + 1C =
        // FC.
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
    // With an unknown source format the four channels stay 0 and are written as such, without a
    // message.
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
        // Pure red, 255, gives 76.5 and is stored as 76.
        aBytes[uiBytes++] = static_cast<Qo_UByte>(fGrey);
        break;
    }
    case COLOR_FORMAT_RGB565:
    case COLOR_FORMAT_BGR565:
    {
        // BGR565 swaps the outer arguments, so pure blue packs to 0xF800 and is stored as 00 F8.
        // The low byte goes first here, while the RGB565 source case reads the high byte first.
        const Qo_UInt32 uiValue =
            uiDestinationFormat == COLOR_FORMAT_RGB565 ? LoaderPack565(r, g, b) : LoaderPack565(b, g, r);
        aBytes[uiBytes++] = static_cast<Qo_UByte>(uiValue & 0xFF);
        aBytes[uiBytes++] = static_cast<Qo_UByte>(uiValue >> 8);
        break;
    }
    case COLOR_FORMAT_GRAB4444:
        // Red 12, green 34, blue 56 and alpha 78 in hexadecimal give the bytes 31 75.
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(g) << 4) | Nibble(r));
        aBytes[uiBytes++] = static_cast<Qo_UByte>((Nibble(a) << 4) | Nibble(b));
        break;
    // Red 12, green 34, blue 56 and alpha 78 in hexadecimal make the value 0x7135, stored as 35
    // 71.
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
        // As a destination this format puts alpha first in memory, unlike the source case above:
        // 0x80FF0010 is written as 80 FF 00 10.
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
        // Nothing is written, but the index still moves on, so later pixels keep their places: 3
        // pixels of 2 bytes skip 6. This is the one use of ubPixelSize.
        uiIndex += uiCount * ubPixelSize;
        return;
    }
    // The advance follows the bytes packed above, so a run of 3 RGB565 pixels writes 6 bytes. A
    // count of 0 writes nothing and leaves uiIndex alone.
    for (unsigned i = 0; i < uiCount; ++i)
    {
        for (unsigned j = 0; j < uiBytes; ++j)
        {
            pDestination[uiIndex++] = aBytes[j];
        }
    }
}
