#include "ImageRunList.h"

#include "ResourceConverter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qev
{

namespace
{
const char* const RUN_LIST_LOG_NAME = "ResourceConverterRLE";
// The colour table starts small (most images have few colours) and doubles
// whenever half of it is full.
constexpr unsigned FIRST_INDEX_BITS = 8;
constexpr Qo_UInt64 RESERVED_RUNS = Qo_UInt64(1) << 20;

// A pixel's four bytes as one word, for comparing: equal words are equal
// colours, whatever the byte order.
inline Qo_UInt32 WordAt(const Qo_UByte* pPixel)
{
    Qo_UInt32 uiWord = 0;
    std::memcpy(&uiWord, pPixel, sizeof(uiWord));
    return uiWord;
}

// The first of the pixels from x on, up to the row's end, whose word is not
// the given one (the row's end where there is none); the pixels lie four
// bytes apart. Four are compared at once where the processor can.
inline Qo_UInt64 PackedRunEnd(const Qo_UByte* pRow, Qo_UInt64 x, Qo_UInt64 uiEnd, Qo_UInt32 uiWord)
{
#if defined(__SSE2__)
    const __m128i word = _mm_set1_epi32(static_cast<int>(uiWord));
    for (; x + 4 <= uiEnd; x += 4)
    {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pRow + 4 * x));
        const auto uiEqual = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(pixels, word))));
        if (uiEqual != 0xF)
            return x + static_cast<Qo_UInt64>(std::countr_one(uiEqual));
    }
#endif
    while (x < uiEnd && WordAt(pRow + 4 * x) == uiWord)
        ++x;
    return x;
}

// The same for pixels of any spacing.
inline Qo_UInt64 RunEnd(const Qo_UByte* pRow, Qo_UInt64 uiStride, Qo_UInt64 x, Qo_UInt64 uiEnd, Qo_UInt32 uiWord)
{
    if (uiStride == 4)
        return PackedRunEnd(pRow, x, uiEnd, uiWord);
    while (x < uiEnd && WordAt(pRow + uiStride * x) == uiWord)
        ++x;
    return x;
}
} // namespace

ImageRunList::ImageRunList(const char* pLogName, const Qo_String& inputPath)
{
    ResourceConverter::LoadImage(pLogName, m_Image, COLOR_FORMAT_ARGB32, inputPath);
    const CGUIImageData& image = m_Image;
    // Fails for an image without pixels.
    GetPixel(image, 0, 0);
    m_uiIndexBits = FIRST_INDEX_BITS;
    m_Indices.assign(size_t(1) << m_uiIndexBits, 0);
    const Qo_UInt64 uiPixels = static_cast<Qo_UInt64>(image.GetWidth()) * image.GetHeight();
    const Qo_UInt64 uiStride = image.GetBytesPerPixel();
    // The pixels that lie inside the data, read in one sweep; the first one
    // outside fails as GetPixel does, after the runs before it.
    Qo_UInt64 uiInside = 0;
    if (image.GetDataSize() >= 4 && uiStride > 0)
        uiInside = std::min<Qo_UInt64>(uiPixels, (image.GetDataSize() - 4) / uiStride + 1);
    // A run per pixel at most: up to a megapixel the list is never moved
    // while it grows (untouched room costs no memory), beyond it grows.
    m_Runs.reserve(static_cast<size_t>(std::clamp<Qo_UInt64>(uiInside, 1, RESERVED_RUNS)));
    Scan(uiInside, inputPath);
    if (uiInside < uiPixels && uiPixels > 1)
    {
        const Qo_UInt64 uiOutside = std::max<Qo_UInt64>(uiInside, 1);
        GetPixel(image, static_cast<Qo_UInt32>(uiOutside % image.GetWidth()),
                 static_cast<Qo_UInt32>(uiOutside / image.GetWidth()));
    }
}

void ImageRunList::Scan(Qo_UInt64 uiInside, const Qo_String& inputPath)
{
    // Row by row, pixels are compared as whole words straight from the data.
    // A colour equal to the one above has that pixel's index (a colour's
    // index never changes once given), and one equal to the run's before the
    // current one has that run's; only the others are looked up. Each row
    // keeps its pixels' indices for the row below.
    const Qo_UByte* const pData = m_Image.GetData();
    const Qo_UInt64 uiStride = m_Image.GetBytesPerPixel();
    const Qo_UInt64 uiWidth = m_Image.GetWidth();
    const Qo_UInt64 uiRowBytes = uiWidth * uiStride;
    const size_t columns = static_cast<size_t>(std::max<Qo_UInt64>(std::min(uiWidth, uiInside), 1));
    std::vector<Qo_UInt32> indices(2 * columns);
    Qo_UInt32* pAboveIndices = indices.data();
    Qo_UInt32* pRowIndices = pAboveIndices + columns;

    Qo_UInt32 uiWord = WordAt(pData);
    Qo_UInt32 uiIndex = FindOrAdd(uiWord, pData, inputPath);
    // The run before the current one; none yet, so a word that no pixel
    // that differs from the current one can have.
    Qo_UInt32 uiLastWord = uiWord;
    Qo_UInt32 uiLastIndex = uiIndex;
    Qo_UInt64 uiRunStart = 0;
    pRowIndices[0] = uiIndex;
    Qo_UInt64 x = 1;
    for (Qo_UInt64 uiRowStart = 0; uiRowStart < uiInside; uiRowStart += uiWidth, x = 0)
    {
        const Qo_UByte* const pRow = pData + uiRowStart * uiStride;
        const Qo_UByte* const pAbove = uiRowStart > 0 ? pRow - uiRowBytes : nullptr;
        const Qo_UInt64 uiEnd = std::min(uiWidth, uiInside - uiRowStart);
        while (x < uiEnd)
        {
            const Qo_UByte* const pPixel = pRow + x * uiStride;
            const Qo_UInt32 uiPixelWord = WordAt(pPixel);
            if (uiPixelWord == uiWord)
            {
                const Qo_UInt64 uiRunEnd = RunEnd(pRow, uiStride, x + 1, uiEnd, uiWord);
                std::fill(pRowIndices + x, pRowIndices + uiRunEnd, uiIndex);
                x = uiRunEnd;
                continue;
            }
            m_Runs.push_back({uiIndex, static_cast<Qo_UInt32>(uiRowStart + x - uiRunStart)});
            Qo_UInt32 uiPixelIndex = 0;
            if (pAbove != nullptr && WordAt(pAbove + x * uiStride) == uiPixelWord)
                uiPixelIndex = pAboveIndices[x];
            else if (uiPixelWord == uiLastWord)
                uiPixelIndex = uiLastIndex;
            else
                uiPixelIndex = FindOrAdd(uiPixelWord, pPixel, inputPath);
            uiLastWord = uiWord;
            uiLastIndex = uiIndex;
            uiWord = uiPixelWord;
            uiIndex = uiPixelIndex;
            pRowIndices[x] = uiIndex;
            uiRunStart = uiRowStart + x;
            ++x;
        }
        std::swap(pAboveIndices, pRowIndices);
    }
    m_uiRunPixels = std::max<Qo_UInt64>(uiInside, 1);
    m_Runs.push_back({uiIndex, static_cast<Qo_UInt32>(m_uiRunPixels - uiRunStart)});
}

Qo_UInt32 ImageRunList::GetPixel(const CGUIImageData& image, Qo_UInt32 x, Qo_UInt32 y)
{
    const Qo_UInt64 index = (static_cast<Qo_UInt64>(y) * image.GetWidth() + x) * image.GetBytesPerPixel();
    if (image.GetData() == nullptr || index + 4 > image.GetDataSize())
    {
        ResourceConverter::Fail(RUN_LIST_LOG_NAME,
                                "::GetPixel: Conversion failed. Read Index is bigger than image size\n.");
    }
    const Qo_UByte* pPixel = image.GetData() + index;
    return ResourceConverter::ArgbWord(pPixel[0], pPixel[1], pPixel[2], pPixel[3]);
}

size_t ImageRunList::SlotOf(Qo_UInt32 uiWord) const
{
    // Fibonacci hashing spreads neighbouring colours over the table.
    const size_t uiMask = m_Indices.size() - 1;
    size_t slot = static_cast<size_t>((uiWord * 2654435769u) >> (32 - m_uiIndexBits));
    while (m_Indices[slot] != 0 && static_cast<Qo_UInt32>(m_Indices[slot]) != uiWord)
        slot = (slot + 1) & uiMask;
    return slot;
}

Qo_UInt32 ImageRunList::FindOrAdd(Qo_UInt32 uiWord, const Qo_UByte* pPixel, const Qo_String& inputPath)
{
    size_t slot = SlotOf(uiWord);
    if (m_Indices[slot] != 0)
        return static_cast<Qo_UInt32>(m_Indices[slot] >> 32) - 1;
    if (m_Palette.size() >= MAX_COLORS)
    {
        ResourceConverter::Fail(RUN_LIST_LOG_NAME, "::ConvertImage: Too many different colors for RLE-compressions! " +
                                              inputPath + "\n.");
    }
    const auto uiIndex = static_cast<Qo_UInt32>(m_Palette.size());
    m_Palette.push_back(ResourceConverter::ArgbWord(pPixel[0], pPixel[1], pPixel[2], pPixel[3]));
    // Every pixel's colour is in the palette.
    m_bHasAlpha = m_bHasAlpha || pPixel[0] != 255;
    m_Indices[slot] = (static_cast<Qo_UInt64>(uiIndex + 1) << 32) | uiWord;
    if (2 * m_Palette.size() > m_Indices.size())
    {
        // Each slot holds its word: the entries move into a table twice as large.
        const std::vector<Qo_UInt64> entries = std::move(m_Indices);
        ++m_uiIndexBits;
        m_Indices.assign(size_t(1) << m_uiIndexBits, 0);
        for (const Qo_UInt64 uiEntry : entries)
        {
            if (uiEntry != 0)
                m_Indices[SlotOf(static_cast<Qo_UInt32>(uiEntry))] = uiEntry;
        }
    }
    return uiIndex;
}

} // namespace qev
