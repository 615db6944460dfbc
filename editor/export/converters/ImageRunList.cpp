#include "ImageRunList.h"

#include "ResourceConverter.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
} // namespace

ImageRunList::ImageRunList(const char* pLogName, const Qo_String& inputPath)
{
    ResourceConverter::LoadImage(pLogName, m_Image, COLOR_FORMAT_ARGB32, inputPath);
    const CGUIImageData& image = m_Image;
    const Qo_UInt32 uiFirst = GetPixel(image, 0, 0);
    m_uiIndexBits = FIRST_INDEX_BITS;
    m_Indices.assign(size_t(1) << m_uiIndexBits, 0);
    Run_t current = {uiFirst, FindOrAdd(uiFirst, inputPath), 1};
    m_bHasAlpha = (uiFirst >> 24) != 255;
    const Qo_UInt64 uiPixels = static_cast<Qo_UInt64>(image.GetWidth()) * image.GetHeight();
    const Qo_UInt64 uiStride = image.GetBytesPerPixel();
    // The pixels that lie inside the data, read in one sweep; the first one
    // outside fails as GetPixel does, after the runs before it.
    Qo_UInt64 uiInside = 0;
    if (image.GetData() != nullptr && image.GetDataSize() >= 4 && uiStride > 0)
        uiInside = std::min<Qo_UInt64>(uiPixels, (image.GetDataSize() - 4) / uiStride + 1);
    // A run per pixel at most: up to a megapixel the list is never moved
    // while it grows (untouched room costs no memory), beyond it grows.
    m_Runs.reserve(static_cast<size_t>(std::clamp<Qo_UInt64>(uiInside, 1, RESERVED_RUNS)));
    // Pixels are compared as whole words straight from the data; a colour's
    // ARGB word is made only where a run starts. A colour equal to the one
    // above has that pixel's index without a look in the table (a colour's
    // index never changes once given): each run, once it ends, leaves its
    // index in the columns of a row that it covers, which then hold the
    // indices of the row above.
    const Qo_UInt64 uiWidth = image.GetWidth();
    const Qo_UInt64 uiRowBytes = uiWidth * uiStride;
    const Qo_UByte* const pData = image.GetData();
    std::vector<Qo_UInt32> above(static_cast<size_t>(std::min<Qo_UInt64>(uiWidth, uiInside)));
    const auto leave = [&above](Qo_UInt64 uiColumn, Qo_UInt64 uiLength, Qo_UInt32 uiIndex) {
        const Qo_UInt64 uiColumns = above.size();
        if (uiLength == 1)
        {
            above[static_cast<size_t>(uiColumn)] = uiIndex;
            return;
        }
        if (uiLength >= uiColumns)
        {
            std::fill(above.begin(), above.end(), uiIndex);
            return;
        }
        const Qo_UInt64 uiToRowEnd = std::min(uiLength, uiColumns - uiColumn);
        std::fill_n(above.begin() + static_cast<std::ptrdiff_t>(uiColumn), uiToRowEnd, uiIndex);
        std::fill_n(above.begin(), uiLength - uiToRowEnd, uiIndex);
    };
    Qo_UInt32 uiCurrentWord = WordAt(pData);
    Qo_UInt64 uiRunStart = 0;
    Qo_UInt64 uiRunColumn = 0;
    Qo_UInt64 x = 1;
    const Qo_UByte* pPixel = pData + uiStride;
    for (Qo_UInt64 i = 1; i < uiInside; ++i, pPixel += uiStride, ++x)
    {
        if (x == uiWidth)
            x = 0;
        const Qo_UInt32 uiWord = WordAt(pPixel);
        if (uiWord == uiCurrentWord)
            continue;
        current.uiLength = static_cast<Qo_UInt32>(i - uiRunStart);
        m_Runs.push_back(current);
        leave(uiRunColumn, i - uiRunStart, current.uiIndex);
        const Qo_UInt32 uiColor = ResourceConverter::ArgbWord(pPixel[0], pPixel[1], pPixel[2], pPixel[3]);
        m_bHasAlpha = m_bHasAlpha || pPixel[0] != 255;
        // The pixel above lies in a run that has ended: the current one
        // ended just before this pixel.
        const Qo_UInt32 uiIndex = i >= uiWidth && WordAt(pPixel - uiRowBytes) == uiWord
                                      ? above[static_cast<size_t>(x)]
                                      : FindOrAdd(uiColor, inputPath);
        current = {uiColor, uiIndex, 0};
        uiCurrentWord = uiWord;
        uiRunStart = i;
        uiRunColumn = x;
    }
    current.uiLength = static_cast<Qo_UInt32>(std::max<Qo_UInt64>(uiInside, 1) - uiRunStart);
    if (uiInside < uiPixels && uiPixels > 1)
    {
        const Qo_UInt64 uiOutside = std::max<Qo_UInt64>(uiInside, 1);
        GetPixel(image, static_cast<Qo_UInt32>(uiOutside % image.GetWidth()),
                 static_cast<Qo_UInt32>(uiOutside / image.GetWidth()));
    }
    m_Runs.push_back(current);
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

size_t ImageRunList::SlotOf(Qo_UInt32 uiColor) const
{
    // Fibonacci hashing spreads neighbouring colours over the table.
    const size_t uiMask = m_Indices.size() - 1;
    size_t slot = static_cast<size_t>((uiColor * 2654435769u) >> (32 - m_uiIndexBits));
    while (m_Indices[slot] != 0 && static_cast<Qo_UInt32>(m_Indices[slot]) != uiColor)
        slot = (slot + 1) & uiMask;
    return slot;
}

Qo_UInt32 ImageRunList::FindOrAdd(Qo_UInt32 uiColor, const Qo_String& inputPath)
{
    size_t slot = SlotOf(uiColor);
    if (m_Indices[slot] != 0)
        return static_cast<Qo_UInt32>(m_Indices[slot] >> 32) - 1;
    if (m_Palette.size() >= MAX_COLORS)
    {
        ResourceConverter::Fail(RUN_LIST_LOG_NAME, "::ConvertImage: Too many different colors for RLE-compressions! " +
                                              inputPath + "\n.");
    }
    const auto uiIndex = static_cast<Qo_UInt32>(m_Palette.size());
    m_Palette.push_back(uiColor);
    if (2 * m_Palette.size() > m_Indices.size())
    {
        ++m_uiIndexBits;
        m_Indices.assign(size_t(1) << m_uiIndexBits, 0);
        for (Qo_UInt32 i = 0; i < m_Palette.size(); ++i)
            m_Indices[SlotOf(m_Palette[i])] = (static_cast<Qo_UInt64>(i + 1) << 32) | m_Palette[i];
        return uiIndex;
    }
    m_Indices[slot] = (static_cast<Qo_UInt64>(uiIndex + 1) << 32) | uiColor;
    return uiIndex;
}

} // namespace qev
