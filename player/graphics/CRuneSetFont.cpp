/*
 * Turns a font file held in memory into glyph metrics with one coverage byte a pixel, and finds
 * glyphs by code. Read checks the header, the code ranges, the family name and the bit-packed
 * glyph table in that order, since later steps use offsets and counts checked earlier. It then
 * passes over the glyphs twice, first for metrics and pixel places, then to unpack the pixels.
 * Glyph indices run on through the ranges in code order, and Find relies on that numbering. The
 * font copies what it keeps, so it doesn't need the file's bytes after Read.
 */
#include "CRuneSetFont.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Byte offsets of the header's words.
constexpr std::size_t RUNESET_VERSION = 0;
constexpr std::size_t RUNESET_GLYPH_COUNT = 4;
constexpr std::size_t RUNESET_ASCENDER = 8;
constexpr std::size_t RUNESET_DESCENDER = 12;
constexpr std::size_t RUNESET_X_PIXELS_PER_EM = 24;
constexpr std::size_t RUNESET_Y_PIXELS_PER_EM = 28;
constexpr std::size_t RUNESET_EM_HEIGHT = 32;
constexpr std::size_t RUNESET_TABLE_OFFSET = 36;
constexpr std::size_t RUNESET_FIELD_BITS = 40;
constexpr std::size_t RUNESET_NAME_OFFSET = 64;
constexpr std::size_t RUNESET_MARK = 68;
constexpr std::size_t RUNESET_RESERVED = 72;
constexpr std::size_t RUNESET_A4_FLAG = 80;
constexpr std::size_t RUNESET_RANGE_COUNT = 84;

// The glyph table's fields, in a record's order.
enum RuneSetField
{
    FIELD_WIDTH,
    FIELD_ROWS,
    FIELD_LEFT,
    FIELD_TOP,
    FIELD_ADVANCE,
    FIELD_OFFSET,
    FIELD_COUNT
};

constexpr Qo_UInt32 RUNESET_MARK_VALUE = 0xFFFFFFFFu;
constexpr Qo_UInt32 RUNESET_MAX_FIELD_BITS = 32;
constexpr Qo_UInt32 RUNESET_MAX_CODE = 0xFFFF;
// Pixels per EM come from FreeType's 16-bit size metrics.
constexpr Qo_UInt32 RUNESET_MAX_PIXELS_PER_EM = 0xFFFF;
// Spreads 0 to 15 evenly over 0 to 255: 15 becomes 255, 8 becomes 136 and 0 stays 0.
constexpr Qo_UByte RUNESET_NIBBLE_TO_BYTE = 17;

// Little-endian, put together from single bytes, so neither the offset's alignment nor the host's
// byte order matters. The caller makes sure that the bytes exist.
Qo_UInt32 Word32(const Qo_UByte* pBytes, std::size_t uiOffset)
{
    return static_cast<Qo_UInt32>(pBytes[uiOffset]) | static_cast<Qo_UInt32>(pBytes[uiOffset + 1]) << 8 |
           static_cast<Qo_UInt32>(pBytes[uiOffset + 2]) << 16 | static_cast<Qo_UInt32>(pBytes[uiOffset + 3]) << 24;
}

Qo_UInt32 Word16(const Qo_UByte* pBytes, std::size_t uiOffset)
{
    return static_cast<Qo_UInt32>(pBytes[uiOffset]) | static_cast<Qo_UInt32>(pBytes[uiOffset + 1]) << 8;
}

// 26.6 fixed point rounded up to whole pixels.
Qo_Int32 CeilPixels(Qo_UInt32 uiValue)
{
    // The word is taken as signed, since a descender can be negative: 100 gives 2 and -100 gives
    // -1. The 64 bits keep the added 63 from overflowing near the largest value.
    const std::int64_t value = static_cast<Qo_Int32>(uiValue);
    return static_cast<Qo_Int32>((value + 63) >> 6);
}

// The glyph table's bits, each value least significant bit first, each
// byte from its least significant bit up. The caller has checked that the
// table lies in the file.
class RuneSetBits
{
public:
    RuneSetBits(const Qo_UByte* pBytes, std::size_t uiOffset) : m_pBytes(pBytes), m_uiBit(uiOffset * 8) {}

    // Takes 0 to 32 bits and moves on by as many; a count of 0 gives 0. From the byte 0xB4, a
    // count of 3 gives 4 and a following count of 5 gives 22.
    Qo_UInt32 Take(Qo_UInt32 uiCount)
    {
        Qo_UInt32 uiValue = 0;
        for (Qo_UInt32 i = 0; i < uiCount; ++i, ++m_uiBit)
        {
            if ((m_pBytes[m_uiBit / 8] >> (m_uiBit % 8)) & 1u)
                uiValue |= 1u << i;
        }
        return uiValue;
    }
    // A magnitude of bits - 1 bits, then the sign bit (1 = negative).
    Qo_Int32 TakeSigned(Qo_UInt32 uiCount)
    {
        // The count must be at least 1, or the subtraction would wrap; Read refuses bearing fields
        // of 0 bits for this reason. In a 4-bit field, the magnitude 5 with the sign bit set gives
        // -5.
        const std::int64_t magnitude = Take(uiCount - 1);
        return static_cast<Qo_Int32>(Take(1) != 0 ? -magnitude : magnitude);
    }

private:
    const Qo_UByte* m_pBytes;
    std::uint64_t m_uiBit;
};

Qo_String CodeText(Qo_UInt32 uiCode) { return Qo_String(uiCode); }
} // namespace

// The reason is set only when null is returned.
std::unique_ptr<CRuneSetFont> CRuneSetFont::Read(const Qo_UByte* pBytes, std::size_t uiSize, Qo_String& rReason)
{
    // The header words below are read at fixed offsets with no further size check, so this one has
    // to come first.
    if (pBytes == nullptr || uiSize < RANGES_OFFSET)
    {
        rReason = "it ends within its header";
        return nullptr;
    }
    const Qo_UInt32 uiVersion = Word32(pBytes, RUNESET_VERSION);
    if (uiVersion != FORMAT_VERSION)
    {
        rReason = Qo_String("its format version is ") + Qo_String(uiVersion) + ", not " + Qo_String(FORMAT_VERSION);
        return nullptr;
    }
    const Qo_UInt32 uiA4 = Word32(pBytes, RUNESET_A4_FLAG);
    if (uiA4 > 1)
    {
        rReason = Qo_String("its A4 flag is ") + Qo_String(uiA4) + ", neither 0 nor 1";
        return nullptr;
    }
    if (Word32(pBytes, RUNESET_MARK) != RUNESET_MARK_VALUE || Word32(pBytes, RUNESET_RESERVED) != 0 ||
        Word32(pBytes, RUNESET_RESERVED + 4) != 0)
    {
        rReason = "its header's fixed words are not 0xFFFFFFFF, 0 and 0";
        return nullptr;
    }
    if (Word32(pBytes, RUNESET_X_PIXELS_PER_EM) > RUNESET_MAX_PIXELS_PER_EM ||
        Word32(pBytes, RUNESET_Y_PIXELS_PER_EM) > RUNESET_MAX_PIXELS_PER_EM)
    {
        rReason = "its pixels per EM lie beyond 65535";
        return nullptr;
    }
    Qo_UInt32 auiBits[FIELD_COUNT] = {};
    Qo_UInt64 uiRecordBits = 0;
    for (unsigned i = 0; i < FIELD_COUNT; ++i)
    {
        auiBits[i] = Word32(pBytes, RUNESET_FIELD_BITS + 4 * i);
        // A bearing's field holds at least its sign bit.
        const bool bSigned = i == FIELD_LEFT || i == FIELD_TOP;
        if (auiBits[i] > RUNESET_MAX_FIELD_BITS || (bSigned && auiBits[i] == 0))
        {
            rReason = "the field widths of its glyph table lie outside 0 to 32 bits (1 to 32 for the bearings)";
            return nullptr;
        }
        // Records follow each other without padding, so the sum is a record's length: widths of 5,
        // 5, 4, 4, 6 and 12 make 36 bits.
        uiRecordBits += auiBits[i];
    }

    // The code ranges, ascending, then the family name right after them.
    const Qo_UInt32 uiRangeCount = Word16(pBytes, RUNESET_RANGE_COUNT);
    // A range takes four bytes, its first code and its count in 16 bits each.
    const std::size_t uiRangesEnd = RANGES_OFFSET + 4 * static_cast<std::size_t>(uiRangeCount);
    if (uiRangesEnd > uiSize)
    {
        rReason = "it ends within its code ranges";
        return nullptr;
    }
    // A return with a reason from here on destroys the partly filled font, so the caller gets a
    // complete font or none.
    std::unique_ptr<CRuneSetFont> pFont(new CRuneSetFont());
    pFont->m_bA4 = uiA4 == 1;
    Qo_UInt64 uiCodes = 0;
    for (Qo_UInt32 i = 0; i < uiRangeCount; ++i)
    {
        const Qo_UInt32 uiFirst = Word16(pBytes, RANGES_OFFSET + 4 * i);
        const Qo_UInt32 uiCount = Word16(pBytes, RANGES_OFFSET + 4 * i + 2);
        // The last code itself may be 65535: a range from 65530 passes with 6 codes and is refused
        // with 7.
        if (uiCount == 0 || uiFirst + uiCount - 1 > RUNESET_MAX_CODE)
        {
            rReason = Qo_String("its code range from ") + CodeText(uiFirst) + " is empty or runs beyond code 65535";
            return nullptr;
        }
        if (!pFont->m_Ranges.empty())
        {
            const Range_t& previous = pFont->m_Ranges.back();
            // Find's binary search needs ascending ranges without overlap. They may touch: after
            // 96 codes from 32, the next range may begin at 128.
            if (uiFirst < previous.uiFirst + previous.uiCount)
            {
                rReason = Qo_String("its code range from ") + CodeText(uiFirst) + " does not follow the one before";
                return nullptr;
            }
        }
        // The third value is the index of the range's first glyph: 95 codes from 32 followed by 96
        // codes from 160 get 0 and 95.
        pFont->m_Ranges.push_back({uiFirst, uiCount, static_cast<Qo_UInt32>(uiCodes)});
        uiCodes += uiCount;
    }
    const Qo_UInt32 uiGlyphCount = Word32(pBytes, RUNESET_GLYPH_COUNT);
    // This equality keeps every index that Find computes within the glyph table. As the ranges
    // don't overlap, it also limits the count to 65536, and refusing 0 means that at least one
    // range exists below.
    if (uiGlyphCount == 0 || uiGlyphCount != uiCodes)
    {
        rReason = Qo_String("it names ") + Qo_String(uiGlyphCount) + " glyphs, its code ranges " +
                  Qo_String(static_cast<Qo_UInt32>(uiCodes));
        return nullptr;
    }
    if (Word32(pBytes, RUNESET_NAME_OFFSET) != uiRangesEnd)
    {
        rReason = "its family name does not follow its code ranges";
        return nullptr;
    }
    const std::size_t uiTableOffset = Word32(pBytes, RUNESET_TABLE_OFFSET);
    if (uiTableOffset > uiSize)
    {
        rReason = "it ends before its glyph table";
        return nullptr;
    }
    if (uiTableOffset < uiRangesEnd)
    {
        rReason = "its glyph table would begin within its code ranges";
        return nullptr;
    }
    // The search stops at the table, so a name without its zero byte is refused instead of running
    // on into other data.
    const Qo_UByte* pNameEnd = std::find(pBytes + uiRangesEnd, pBytes + uiTableOffset, 0);
    if (pNameEnd == pBytes + uiTableOffset)
    {
        rReason = "its family name has no end before its glyph table";
        return nullptr;
    }
    pFont->m_FamilyName.assign(pBytes + uiRangesEnd, pNameEnd);
    const std::size_t uiPixelsStart = static_cast<std::size_t>(pNameEnd - pBytes) + 1;
    // Rounded up to whole bytes: 5 records of 36 bits are 180 bits and take 23 bytes. The offset
    // was checked against the size above, so the subtraction below can't wrap.
    const Qo_UInt64 uiTableBytes = (uiRecordBits * uiGlyphCount + 7) / 8;
    if (uiTableBytes > uiSize - uiTableOffset)
    {
        rReason = "it ends within its glyph table";
        return nullptr;
    }

    // The glyphs' pixels lie one after the other, in code order, between the
    // name and the table: so they hold no more bytes than the file.
    RuneSetBits bits(pBytes, uiTableOffset);
    std::size_t uiPixelsEnd = uiPixelsStart;
    pFont->m_Glyphs.resize(uiGlyphCount);
    Qo_UInt64 uiCoverageBytes = 0;
    std::vector<Qo_UInt32> offsets(uiGlyphCount);
    for (Qo_UInt32 i = 0; i < uiGlyphCount; ++i)
    {
        Glyph_t& glyph = pFont->m_Glyphs[i];
        // These calls share one bit position, so they must keep the record's order. A field left
        // out would shift every value after it.
        glyph.uiWidth = bits.Take(auiBits[FIELD_WIDTH]);
        glyph.uiRows = bits.Take(auiBits[FIELD_ROWS]);
        glyph.iLeft = bits.TakeSigned(auiBits[FIELD_LEFT]);
        glyph.iTop = bits.TakeSigned(auiBits[FIELD_TOP]);
        glyph.iAdvance = static_cast<Qo_Int32>(bits.Take(auiBits[FIELD_ADVANCE]));
        offsets[i] = bits.Take(auiBits[FIELD_OFFSET]);
        // A glyph without pixels draws nothing, whatever its other side says.
        if (glyph.uiWidth == 0 || glyph.uiRows == 0)
            glyph.uiWidth = glyph.uiRows = 0;
        // An A4 row of 5 pixels takes 3 bytes. Widening before adding 1 keeps the largest 32-bit
        // width from wrapping to 0.
        const Qo_UInt64 uiRowBytes = pFont->m_bA4 ? (static_cast<Qo_UInt64>(glyph.uiWidth) + 1) / 2 : glyph.uiWidth;
        const Qo_UInt64 uiBytes = uiRowBytes * glyph.uiRows;
        // Offsets count from the start of the file. The test against the table's offset comes
        // before the subtraction, which would otherwise wrap. The offset of a glyph without pixels
        // isn't checked and doesn't move the end.
        if (uiBytes != 0 && (offsets[i] < uiPixelsEnd || offsets[i] > uiTableOffset ||
                             uiBytes > uiTableOffset - offsets[i]))
        {
            // Finds the code for the message from the glyph's index: with ranges of 95 codes from
            // 32 and 96 from 160, glyph 97 lies in the second and has code 160 + 97 - 95 = 162.
            Qo_UInt32 uiRange = 0;
            while (uiRange + 1 < pFont->m_Ranges.size() && pFont->m_Ranges[uiRange + 1].uiFirstGlyph <= i)
                ++uiRange;
            const Range_t& range = pFont->m_Ranges[uiRange];
            rReason = Qo_String("the pixels of its glyph of code ") + CodeText(range.uiFirst + i - range.uiFirstGlyph) +
                      " do not lie after the glyph before it and before its glyph table";
            return nullptr;
        }
        if (uiBytes != 0)
            uiPixelsEnd = static_cast<std::size_t>(offsets[i] + uiBytes);
        // The glyph's place in the unpacked coverage, where rows follow each other without
        // padding, even for A4.
        glyph.uiCoverage = static_cast<std::size_t>(uiCoverageBytes);
        uiCoverageBytes += static_cast<Qo_UInt64>(glyph.uiWidth) * glyph.uiRows;
    }

    // A4 keeps two pixels a byte, the first in the low nibble, each row
    // starting on a byte.
    pFont->m_Coverage.resize(static_cast<std::size_t>(uiCoverageBytes));
    for (Qo_UInt32 i = 0; i < uiGlyphCount; ++i)
    {
        const Glyph_t& glyph = pFont->m_Glyphs[i];
        const Qo_UByte* pIn = pBytes + offsets[i];
        Qo_UByte* pOut = pFont->m_Coverage.data() + glyph.uiCoverage;
        if (!pFont->m_bA4)
        {
            std::copy(pIn, pIn + static_cast<std::size_t>(glyph.uiWidth) * glyph.uiRows, pOut);
            continue;
        }
        const std::size_t uiRowBytes = (static_cast<std::size_t>(glyph.uiWidth) + 1) / 2;
        // The input moves on by whole row bytes, so the unused high nibble of an odd width is
        // skipped. A row of 3 pixels in the bytes 0x21 and 0x03 gives 17, 34 and 51.
        for (Qo_UInt32 y = 0; y < glyph.uiRows; ++y, pIn += uiRowBytes)
        {
            for (Qo_UInt32 x = 0; x < glyph.uiWidth; ++x)
            {
                const Qo_UByte ubPair = pIn[x / 2];
                const Qo_UByte ubNibble = static_cast<Qo_UByte>(x % 2 == 0 ? ubPair & 0x0F : ubPair >> 4);
                *pOut++ = static_cast<Qo_UByte>(ubNibble * RUNESET_NIBBLE_TO_BYTE);
            }
        }
    }

    pFont->m_iAscent = CeilPixels(Word32(pBytes, RUNESET_ASCENDER));
    pFont->m_iDescent = CeilPixels(Word32(pBytes, RUNESET_DESCENDER));
    // The EM height is used as it stands, without the 26.6 rounding: an ascent of 19, a descent of
    // -5 and a height of 20 leave a gap of 4. The height is an unsigned 32-bit word, so the
    // difference is taken in 64 bits and clamped; it may be negative.
    const std::int64_t lineGap = static_cast<std::int64_t>(pFont->m_iAscent) - pFont->m_iDescent -
                                 static_cast<std::int64_t>(Word32(pBytes, RUNESET_EM_HEIGHT));
    pFont->m_iLineGap = static_cast<Qo_Int32>(std::clamp<std::int64_t>(lineGap, INT32_MIN, INT32_MAX));
    return pFont;
}

// Null for a code outside the ranges. The pointer leads into the font's own glyph table, so it
// must not be used after the font is gone.
const CRuneSetFont::Glyph_t* CRuneSetFont::Find(Qo_UInt32 uiCode) const
{
    // The last range that starts at or before the code.
    const auto after = std::upper_bound(m_Ranges.begin(), m_Ranges.end(), uiCode,
                                        [](Qo_UInt32 code, const Range_t& range) { return code < range.uiFirst; });
    if (after == m_Ranges.begin())
        return nullptr;
    const Range_t& range = *(after - 1);
    // The code may fall in the gap after the range: with 95 codes from 32, code 130 is 98 places
    // in and has no glyph.
    if (uiCode - range.uiFirst >= range.uiCount)
        return nullptr;
    return &m_Glyphs[range.uiFirstGlyph + (uiCode - range.uiFirst)];
}
