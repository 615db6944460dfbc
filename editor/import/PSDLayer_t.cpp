#include "PSDLayer_t.h"

#include <cstring>

PSDTextStyle_t::PSDTextStyle_t(const std::string& text_, Qo_UInt16 size, Qo_UInt32 color_, const std::string& font,
                               Qo_UByte alignment)
    : text(text_), fontSize(size), color(color_), fontName(font), horizontalAlignment(alignment)
{
}

void PSDTextStyle_t::Clear()
{
    text.clear();
    unicodeText.clear();
    fontName.clear();
}

Qo_String PSDTextStyle_t::GetShownText() const
{
    if (!unicodeText.empty())
        return Qo_String(unicodeText.c_str());
    return Qo_String(text.c_str());
}

PSDLayer_t::PSDLayer_t() : name("Empty_Name")
{
}

PSDLayer_t::~PSDLayer_t() = default;

void PSDLayer_t::Clear()
{
    channelBuffers.clear();
    pTextData.reset();
    children.clear();
    textStyle.Clear();
    channelIDs.clear();
    channelLengths.clear();
    name.clear();
}

void PSDLayer_t::SetSelected(bool bSelect)
{
    // The records below, without recursion: a document may nest its groups deeply.
    std::vector<PSDLayer_t*> pending{this};
    while (!pending.empty())
    {
        PSDLayer_t* pLayer = pending.back();
        pending.pop_back();
        pLayer->bSelected = bSelect;
        pending.insert(pending.end(), pLayer->children.begin(), pLayer->children.end());
    }
}

void PSDLayer_t::SetTextStyle(const PSDTextStyle_t& style)
{
    textStyle = style;
}

std::string PSDLayer_t::GetNameText() const
{
    return std::string(name.c_str());
}

namespace
{

// A float size as a whole number of pixels: truncated, 0 when not positive,
// and held below what any later product could overflow.
Qo_Int64 PixelsOf(float size)
{
    if (!(size >= 1.0f))
        return 0;
    if (size >= 2147483647.0f)
        return 2147483647;
    return static_cast<Qo_Int64>(size);
}

} // namespace

Qo_Int64 PSDLayer_t::GetPixelWidth() const
{
    return PixelsOf(bounds.x2 - bounds.x1);
}

Qo_Int64 PSDLayer_t::GetPixelHeight() const
{
    return PixelsOf(bounds.y2 - bounds.y1);
}
