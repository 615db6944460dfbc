/*
 * Condenses the glyph list into runs of character codes.
 */
#include "RuneSetGlyphList.h"

std::vector<RuneSetGlyphList::Range_t> RuneSetGlyphList::GetRanges() const
{
    std::vector<Range_t> ranges;
    for (const RuneSetGlyph& glyph : m_Glyphs)
    {
        // Codes 65, 66, 70 give (65, 2) and (70, 1).
        if (!ranges.empty() && glyph.GetCode() == ranges.back().first + ranges.back().second)
            ++ranges.back().second;
        else
            ranges.emplace_back(glyph.GetCode(), 1);
    }
    return ranges;
}
