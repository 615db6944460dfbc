#ifndef CRUNESETFONT_H
#define CRUNESETFONT_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A RuneSet font file, as the export writes a font for targets without
// FreeType: its glyphs rendered at one size, their coverage 4 bits a pixel
// (A4) or 8 (A8), their metrics in a bit-packed table, found by character
// code through runs of consecutive codes. The file is read whole and every
// field checked against the bytes there before any is used; the coverage is
// kept as 8-bit values, A4's widened from its nibbles.
class CRuneSetFont
{
public:
    static constexpr Qo_UInt32 FORMAT_VERSION = 6;
    // The header's words, the range count and the first byte after them.
    static constexpr std::size_t HEADER_BYTES = 84;
    static constexpr std::size_t RANGES_OFFSET = 86;

    // One glyph: its bitmap's size, where the bitmap lies from the pen on
    // the baseline (left bearing right of the pen, top bearing above the
    // baseline), the advance in 26.6 fixed point, and where its coverage
    // begins in the font's coverage (width x rows bytes, rows packed).
    struct Glyph_t
    {
        Qo_UInt32 uiWidth = 0;
        Qo_UInt32 uiRows = 0;
        Qo_Int32 iLeft = 0;
        Qo_Int32 iTop = 0;
        Qo_Int32 iAdvance = 0;
        std::size_t uiCoverage = 0;
    };

    // The font the bytes hold; null, with what is wrong with them in
    // rReason (a clause such as "it ends within its glyph table"), when they
    // hold no RuneSet font or a damaged one.
    static std::unique_ptr<CRuneSetFont> Read(const Qo_UByte* pBytes, std::size_t uiSize, Qo_String& rReason);

    // The glyph of a character code; null when the font has none.
    const Glyph_t* Find(Qo_UInt32 uiCode) const;
    // A glyph's coverage, one byte 0 to 255 a pixel.
    const Qo_UByte* CoverageOf(const Glyph_t& glyph) const { return m_Coverage.data() + glyph.uiCoverage; }

    Qo_UInt32 GetGlyphCount() const { return static_cast<Qo_UInt32>(m_Glyphs.size()); }
    bool IsA4() const { return m_bA4; }
    const std::string& GetFamilyName() const { return m_FamilyName; }
    // Whole pixels: from the top of a line to the baseline (the ascender
    // rounded up), from the baseline down (the descender rounded up, 0 or
    // negative), and the room between lines beyond the EM height.
    Qo_Int32 GetAscent() const { return m_iAscent; }
    Qo_Int32 GetDescent() const { return m_iDescent; }
    Qo_Int32 GetLineGap() const { return m_iLineGap; }

private:
    CRuneSetFont() = default;

    // A run of consecutive codes: its first code, how many, and the index of
    // its first glyph.
    struct Range_t
    {
        Qo_UInt32 uiFirst;
        Qo_UInt32 uiCount;
        Qo_UInt32 uiFirstGlyph;
    };

    bool m_bA4 = false;
    Qo_Int32 m_iAscent = 0;
    Qo_Int32 m_iDescent = 0;
    Qo_Int32 m_iLineGap = 0;
    std::string m_FamilyName;
    std::vector<Range_t> m_Ranges;
    std::vector<Glyph_t> m_Glyphs;
    std::vector<Qo_UByte> m_Coverage;
};

#endif
