/*
 * Tests how CRuneSetFont::Read turns the bytes of a font file into a font, and how it refuses
 * bytes that break the layout. The files come from a RuneSetFileBuilder, whose glyph records serve
 * as the expected values and whose recorded positions tell the damage cases where to write. One
 * test reads sound files in both pixel depths and compares what Find and CoverageOf give with
 * those records. The other two cut a file short or damage one part of it, and expect a null font
 * together with a reason.
 */
#include "CRuneSetFont.h"
#include "LogCapture.h"
#include "RuneSetFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Passes the length explicitly, so zero bytes inside the file do not end it early. The reason is
// the caller's to print or check.
std::unique_ptr<CRuneSetFont> ReadFont(const std::string& bytes, Qo_String& reason)
{
    return CRuneSetFont::Read(reinterpret_cast<const Qo_UByte*>(bytes.data()), bytes.size(), reason);
}

TEST(CRuneSetFontTest, EveryGlyphIsFoundByItsCodeWithItsMetricsAndCoverage)
{
    for (bool bA4 : {false, true})
    {
        SCOPED_TRACE(bA4 ? "A4" : "A8");
        RuneSetFileBuilder builder = RuneSetLetterFont(bA4);
        Qo_String reason;
        const std::unique_ptr<CRuneSetFont> pFont = ReadFont(builder.Build(), reason);
        // Stops the test here on a failed read, since the font is dereferenced from the next line
        // on.
        ASSERT_NE(pFont, nullptr) << ToUtf8(reason);
        EXPECT_EQ(pFont->IsA4(), bA4);
        EXPECT_EQ(pFont->GetGlyphCount(), 4u);
        EXPECT_EQ(pFont->GetFamilyName(), "Test Sans");
        // 17 px up, 5 px down, an EM of 18 px: a gap of 4 px.
        EXPECT_EQ(pFont->GetAscent(), 17);
        EXPECT_EQ(pFont->GetDescent(), -5);
        EXPECT_EQ(pFont->GetLineGap(), 4);
        for (const RuneSetGlyphRecord& record : builder.glyphs)
        {
            SCOPED_TRACE(record.code);
            const CRuneSetFont::Glyph_t* pGlyph = pFont->Find(record.code);
            ASSERT_NE(pGlyph, nullptr);
            EXPECT_EQ(pGlyph->uiWidth, record.width);
            EXPECT_EQ(pGlyph->uiRows, record.rows);
            EXPECT_EQ(pGlyph->iLeft, record.left);
            EXPECT_EQ(pGlyph->iTop, record.top);
            EXPECT_EQ(pGlyph->iAdvance, record.advance);
            // A4 keeps each pixel's top four bits, widened again.
            std::vector<Qo_UByte> expected = record.coverage;
            // For example, 0x9C becomes 9 * 17 = 153 (0x99). The factor 17 maps 0 to 0 and 15 to
            // 255, so full coverage stays full.
            if (bA4)
                for (Qo_UByte& value : expected)
                    value = static_cast<Qo_UByte>((value >> 4) * 17);
            const Qo_UByte* pCoverage = pFont->CoverageOf(*pGlyph);
            // Coverage is compared as one byte per pixel with no padding between rows, whichever
            // depth the file stores.
            EXPECT_EQ(std::vector<Qo_UByte>(pCoverage, pCoverage + record.width * record.rows), expected);
        }
        // The font holds codes 32, 65, 66 and 233. Most of these are the direct neighbours of its
        // ranges, where a lookup that is off by one would return a glyph; the last two are the
        // highest 16-bit code and the one after it.
        for (Qo_UInt32 uiCode : {0u, 31u, 33u, 64u, 67u, 232u, 234u, 0xFFFFu, 0x10000u})
            EXPECT_EQ(pFont->Find(uiCode), nullptr) << uiCode;
    }
}

// The table is the file's last part: a file cut anywhere lacks some of it.
TEST(CRuneSetFontTest, AFileCutAtAnyLengthIsRefused)
{
    for (bool bA4 : {false, true})
    {
        const std::string bytes = RuneSetLetterFont(bA4).Build();
        // Starts at zero bytes, where the vector's data pointer may be null, and stops one short
        // of the whole file, which would be read.
        for (std::size_t length = 0; length < bytes.size(); ++length)
        {
            Qo_String reason;
            // A copy of its own, so that a read beyond it is one beyond the
            // block (the sanitizers see it).
            const std::vector<Qo_UByte> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(CRuneSetFont::Read(cut.data(), cut.size(), reason), nullptr) << length;
            EXPECT_FALSE(reason.IsEmpty()) << length;
        }
    }
}

// Every field of the layout, damaged in turn, is refused with what is
// wrong with it.
TEST(CRuneSetFontTest, EachDamagedFieldIsRefusedWithWhatIsWrong)
{
    RuneSetFileBuilder builder = RuneSetLetterFont(false);
    const std::string good = builder.Build();
    // Each call patches a fresh copy of the good file, so damage never adds up from case to case.
    const auto set32 = [&good](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        RuneSetFileBuilder::Set32(bytes, at, value);
        return bytes;
    };
    // Writes the low byte first and touches two bytes only, leaving the neighbouring 16-bit field
    // intact.
    const auto set16 = [&good](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(value);
        bytes[at + 1] = static_cast<char>(value >> 8);
        return bytes;
    };
    // The table names another pixel offset for one glyph.
    const auto moved = [&builder](std::size_t glyph, std::uint32_t offset) {
        // Takes over the good file's offsets and replaces one, so the pixels stay put and only the
        // table disagrees. This relies on the outer builder having built its file already. An
        // offset such as 0xFFFFFFF0 also probes the arithmetic: adding 16 to it in 32 bits gives
        // 0.
        RuneSetFileBuilder font = RuneSetLetterFont(false);
        font.tableOffsets = builder.offsets;
        font.tableOffsets[glyph] = offset;
        return font.Build();
    };
    // A range takes four bytes, beginning with its first code. So +4 is the start of the second
    // range (65) and +8 that of the third (233): writing 20 puts the second before code 32, and
    // writing 66 makes the third overlap the second.
    const std::size_t ranges = CRuneSetFont::RANGES_OFFSET;
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // No zero byte among the pixels, which the name's search would take
    // for its end.
    RuneSetFileBuilder withoutZero = RuneSetLetterFont(false);
    withoutZero.glyphs[1].coverage[3] = 1;
    std::string unterminated = withoutZero.Build();
    // The byte just before the first pixel is the name's terminating zero.
    unterminated[withoutZero.pixelsAt - 1] = 'x';
    const Case cases[] = {
        {"version", set32(0, 5), "its format version is 5, not 6"},
        {"glyph count", set32(4, 5), "it names 5 glyphs, its code ranges 4"},
        {"no glyphs", [] {
             // Without glyphs both counts are 0 and agree, so the refusal must come from the font
             // being empty, not from a mismatch.
             RuneSetFileBuilder empty;
             return empty.Build();
         }(),
         "it names 0 glyphs, its code ranges 0"},
        {"horizontal pixels per EM", set32(24, 0x10000), "its pixels per EM lie beyond 65535"},
        {"vertical pixels per EM", set32(28, 0x10000), "its pixels per EM lie beyond 65535"},
        {"glyph table offset beyond the file", set32(36, static_cast<std::uint32_t>(good.size() + 1)),
         "it ends before its glyph table"},
        {"glyph table offset inside the ranges", set32(36, 90), "its glyph table would begin within its code ranges"},
        {"glyph table offset near the end", set32(36, static_cast<std::uint32_t>(good.size() - 1)),
         "it ends within its glyph table"},
        {"width bits", set32(40, 33), "the field widths of its glyph table lie outside"},
        {"rows bits", set32(44, 40), "the field widths of its glyph table lie outside"},
        {"left bearing without a sign", set32(48, 0), "the field widths of its glyph table lie outside"},
        {"top bearing bits", set32(52, 0), "the field widths of its glyph table lie outside"},
        {"advance bits", set32(56, 33), "the field widths of its glyph table lie outside"},
        {"offset bits", set32(60, 0xFFFFFFFF), "the field widths of its glyph table lie outside"},
        {"family name offset", set32(64, static_cast<std::uint32_t>(builder.namesAt + 1)),
         "its family name does not follow its code ranges"},
        {"mark", set32(68, 0), "its header's fixed words are not 0xFFFFFFFF, 0 and 0"},
        {"first reserved word", set32(72, 1), "its header's fixed words"},
        {"second reserved word", set32(76, 1), "its header's fixed words"},
        {"A4 flag", set32(80, 2), "its A4 flag is 2, neither 0 nor 1"},
        {"range count beyond the file", set16(84, 0x4000), "it ends within its code ranges"},
        {"an empty range", set16(ranges + 2, 0), "its code range from 32 is empty or runs beyond code 65535"},
        {"a range beyond code 65535", set16(ranges + 4, 0xFFFF), "its code range from 65535 is empty or runs beyond"},
        {"ranges out of order", set16(ranges + 4, 20), "its code range from 20 does not follow the one before"},
        {"overlapping ranges", set16(ranges + 8, 66), "its code range from 66 does not follow the one before"},
        {"family name without its end", unterminated, "its family name has no end before its glyph table"},
        {"pixels over the name's end", moved(1, static_cast<std::uint32_t>(builder.pixelsAt - 1)),
         "the pixels of its glyph of code 65 do not lie after the glyph before it and before its glyph table"},
        {"pixels over the glyph before", moved(2, builder.offsets[1] + 1),
         "the pixels of its glyph of code 66 do not lie after the glyph before it"},
        {"pixels into the table", moved(3, static_cast<std::uint32_t>(builder.tableAt)),
         "the pixels of its glyph of code 233 do not lie after"},
        {"pixels beyond the file", moved(3, 0xFFFFFFF0u), "the pixels of its glyph of code 233 do not lie after"},
    };
    for (const Case& c : cases)
    {
        Qo_String reason;
        EXPECT_EQ(ReadFont(c.bytes, reason), nullptr) << c.name;
        // The expected text need only occur within the reason, so a case may give just its telling
        // part.
        EXPECT_NE(ToUtf8(reason).find(c.reason), std::string::npos) << c.name << ": " << ToUtf8(reason);
    }
    Qo_String reason;
    // The undamaged file must still be read; otherwise the refusals above would prove nothing
    // about the damage.
    EXPECT_NE(ReadFont(good, reason), nullptr) << ToUtf8(reason);
}

} // namespace
