#include "ImageRunList.h"

#include "ResourceConverter.h"

namespace qev
{

namespace
{
const char* const RUN_LIST_LOG_NAME = "ResourceConverterRLE";
} // namespace

ImageRunList::ImageRunList(const char* pLogName, const Qo_String& inputPath)
{
    ResourceConverter::LoadImage(pLogName, m_Image, COLOR_FORMAT_ARGB32, inputPath);
    const CGUIImageData& image = m_Image;
    const Qo_UInt32 uiFirst = GetPixel(image, 0, 0);
    Run_t current = {uiFirst, FindOrAdd(uiFirst, inputPath), 1};
    m_bHasAlpha = (uiFirst >> 24) != 255;
    for (Qo_UInt32 y = 0; y < image.GetHeight(); ++y)
    {
        for (Qo_UInt32 x = y == 0 ? 1 : 0; x < image.GetWidth(); ++x)
        {
            const Qo_UInt32 uiColor = GetPixel(image, x, y);
            m_bHasAlpha = m_bHasAlpha || (uiColor >> 24) != 255;
            if (uiColor == current.uiColor)
            {
                ++current.uiLength;
                continue;
            }
            m_Runs.push_back(current);
            current = {uiColor, FindOrAdd(uiColor, inputPath), 1};
        }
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

Qo_UInt32 ImageRunList::FindOrAdd(Qo_UInt32 uiColor, const Qo_String& inputPath)
{
    const auto found = m_Indices.find(uiColor);
    if (found != m_Indices.end())
    {
        return found->second;
    }
    if (m_Palette.size() >= MAX_COLORS)
    {
        ResourceConverter::Fail(RUN_LIST_LOG_NAME, "::ConvertImage: Too many different colors for RLE-compressions! " +
                                              inputPath + "\n.");
    }
    const auto uiIndex = static_cast<Qo_UInt32>(m_Palette.size());
    m_Palette.push_back(uiColor);
    m_Indices.emplace(uiColor, uiIndex);
    return uiIndex;
}

} // namespace qev
