#ifndef RUNESETGLYPHLIST_H
#define RUNESETGLYPHLIST_H

#include "Qo_Types.h"
#include "RuneSetGlyph.h"

#include <list>
#include <utility>
#include <vector>

// The glyphs of one RuneSet font in the order they were rendered, which is
// ascending character code, with the format version they go out in.
class RuneSetGlyphList
{
public:
    static constexpr Qo_UInt32 FORMAT_VERSION = 6;

    // A run of consecutive character codes: the first code and how many.
    using Range_t = std::pair<Qo_UInt32, Qo_UInt32>;

    void Clear() { m_Glyphs.clear(); }
    void Append(RuneSetGlyph glyph) { m_Glyphs.push_back(std::move(glyph)); }
    Qo_UInt32 GetCount() const { return static_cast<Qo_UInt32>(m_Glyphs.size()); }
    bool IsEmpty() const { return m_Glyphs.empty(); }
    Qo_UInt32 GetVersion() const { return FORMAT_VERSION; }

    // A new range starts wherever a code is not the previous code + 1.
    std::vector<Range_t> GetRanges() const;

    std::list<RuneSetGlyph>::iterator begin() { return m_Glyphs.begin(); }
    std::list<RuneSetGlyph>::iterator end() { return m_Glyphs.end(); }
    std::list<RuneSetGlyph>::const_iterator begin() const { return m_Glyphs.begin(); }
    std::list<RuneSetGlyph>::const_iterator end() const { return m_Glyphs.end(); }

private:
    std::list<RuneSetGlyph> m_Glyphs;
};

#endif
