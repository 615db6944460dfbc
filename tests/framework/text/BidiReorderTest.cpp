/*
 * Checks the step that puts a UTF-16 paragraph into display order and the embedding levels behind
 * it. BidiReorderParagraph works in place on one paragraph, cut at 1024 units, and returns how
 * many units it covered, so text with several paragraphs takes several calls. BidiGetLevels fills
 * a whole array of BIDI_MAX_LENGTH entries instead and leaves the text alone. The right-to-left
 * mode sets the paragraph level for the first but not for the second. The helpers fill memory with
 * marker values before a call, so a write that fails to happen shows up.
 */
#include "BidiReorder.h"
#include "ScopedRightToLeftMode.h"
#include "Utf16Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Reorders a copy of text (with the room behind it that the call writes its
// terminator into) and returns the copy without that room.
std::u16string Reordered(const std::u16string& text, int& covered, char16_t& behind)
{
    // The extra unit starts as FFFF rather than 0, so `behind` reads 0 only if the call really
    // wrote its terminator there.
    std::u16string buffer = text + u'\xFFFF';
    covered = BidiReorderParagraph(buffer.data(), static_cast<int>(text.size()));
    behind = buffer[text.size()];
    return buffer.substr(0, text.size());
}

// Returns the levels of the first `count` units and checks on the way that the entries behind them
// are 0. The 7 put in beforehand is a level no case expects, so an entry the call skips fails
// either here or in the caller's comparison. `count` must not exceed BIDI_MAX_LENGTH.
std::vector<int> Levels(const std::u16string& text, std::size_t count)
{
    int levels[BIDI_MAX_LENGTH];
    std::fill(levels, levels + BIDI_MAX_LENGTH, 7);
    BidiGetLevels(Qo_String(text.c_str(), static_cast<unsigned>(text.size())), levels);
    for (std::size_t i = count; i < BIDI_MAX_LENGTH; ++i)
        EXPECT_EQ(levels[i], 0) << "entry " << i << " behind the text of " << Hex(text);
    return std::vector<int>(levels, levels + count);
}

// One digit per unit keeps the expected levels readable next to the text, as in "0112" for four
// units. It is unambiguous only while levels stay below 10.
std::string Join(const std::vector<int>& levels)
{
    std::string result;
    for (int level : levels)
        result += std::to_string(level);
    return result;
}

// The cases cover how the paragraph level is found, how runs are reversed, which units are
// mirrored and what counts as a separator.
TEST(BidiReorderParagraphTest, ParagraphsComeOutInDisplayOrder)
{
    struct Case
    {
        const char* name;
        bool rightToLeft;
        std::u16string text;
        std::u16string expected;
    };
    // Without the mode, the first strong letter sets the paragraph level: Hebrew with a trailing
    // space is right-to-left, so the space goes to the left end. "a", alef, bet, "b" with spaces
    // between has levels 2 1 1 1 1 2 in right-to-left mode, and reversing the whole line puts b
    // first. A neutral such as "!" between two Latin letters stays at their level, but a segment
    // separator falls back to the paragraph level, so a_b after alef becomes b_a.
    const Case cases[] = {
        {"Latin", false, u"abc", u"abc"},
        {"Latin at base level 1 is reversed twice", true, u"abc", u"abc"},
        {"Hebrew with a trailing space", false, u"\u05D0\u05D1\u05D2 ", u" \u05D2\u05D1\u05D0"},
        {"Hebrew with a trailing space, right-to-left mode", true, u"\u05D0\u05D1\u05D2 ",
         u" \u05D2\u05D1\u05D0"},
        {"Latin then Hebrew", false, u"abc \u05D0\u05D1\u05D2", u"abc \u05D2\u05D1\u05D0"},
        {"Latin then Hebrew, right-to-left mode", true, u"abc \u05D0\u05D1\u05D2", u"\u05D2\u05D1\u05D0 abc"},
        {"Hebrew inside Latin", false, u"a \u05D0\u05D1 b", u"a \u05D1\u05D0 b"},
        {"Hebrew inside Latin, right-to-left mode", true, u"a \u05D0\u05D1 b", u"b \u05D1\u05D0 a"},
        {"trailing spaces go to the right-to-left end", true, u"abc  ", u"  abc"},
        {"digits keep their order in Hebrew", false, u"\u05D012", u"12\u05D0"},
        {"digits keep their order in Arabic", false, u"\u062812", u"12\u0628"},
        {"parentheses are mirrored at odd levels", false, u"\u05D0(\u05D1)", u"(\u05D1)\u05D0"},
        {"angle brackets are mirrored at odd levels", false, u"\u05D0<\u05D1>", u"<\u05D1>\u05D0"},
        {"square brackets are never mirrored", false, u"\u05D0[\u05D1]", u"]\u05D1[\u05D0"},
        {"braces are never mirrored", false, u"\u05D0{\u05D1}", u"}\u05D1{\u05D0"},
        {"parentheses at even levels stay", false, u"a(b)", u"a(b)"},
        {"the low line is a segment separator", false, u"\u05D0a_b", u"b_a\u05D0"},
        {"the tab is a segment separator", false, u"\u05D0a\tb", u"b\ta\u05D0"},
        {"U+000B is a segment separator", false, u"\u05D0a\u000Bb", u"b\u000Ba\u05D0"},
        {"U+001F is a segment separator", false, u"\u05D0a\u001Fb", u"b\u001Fa\u05D0"},
        {"a space between letters stays with them", false, u"\u05D0a b", u"a b\u05D0"},
        {"another neutral between letters stays with them", false, u"\u05D0a!b", u"a!b\u05D0"},
        {"a space before a segment separator goes to the paragraph level", false, u"\u05D0a \tb",
         u"b\t a\u05D0"},
        {"U+0015 ends a line", false, u"\u05D0\u05D1\u0015\u05D2\u05D3", u"\u0015\u05D1\u05D0\u05D3\u05D2"},
        {"U+0015 ends a line inside a left-to-right run", false, u"\u05D0a\u0015b", u"a\u0015\u05D0b"},
        {"U+2028 is a left-to-right letter", false, u"\u05D0\u05D1\u2028\u05D2\u05D3",
         u"\u05D3\u05D2\u2028\u05D1\u05D0"},
        {"U+2029 is a left-to-right letter", false, u"\u05D0\u05D1\u2029\u05D2\u05D3",
         u"\u05D3\u05D2\u2029\u05D1\u05D0"},
    };
    for (const Case& c : cases)
    {
        ScopedRightToLeftMode mode(c.rightToLeft);
        int covered = 0;
        char16_t behind = 0;
        EXPECT_EQ(Hex(Reordered(c.text, covered, behind)), Hex(c.expected)) << c.name;
        // Each text here is a single paragraph, so the full size must be covered. That includes
        // the texts with U+0015, which ends a line but not the paragraph: each line is reversed on
        // its own within one call.
        EXPECT_EQ(covered, static_cast<int>(c.text.size())) << c.name;
        EXPECT_EQ(behind, 0) << c.name;
    }
}

// The separator belongs to the paragraph it ends and counts as covered. In a right-to-left
// paragraph it is reversed with the rest: three Hebrew letters and a line feed give the line feed
// first, 4 units covered, and the second paragraph still in logical order. To go on, a caller
// starts the next call at the returned count.
TEST(BidiReorderParagraphTest, OnlyTheFirstParagraphIsReordered)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        std::u16string expected;
        int covered;
    };
    const Case cases[] = {
        {"line feed", u"\u05D0\u05D1\u05D2\n\u05D3\u05D4\u05D5", u"\n\u05D2\u05D1\u05D0\u05D3\u05D4\u05D5", 4},
        {"carriage return", u"\u05D0\u05D1\r\u05D3\u05D4", u"\r\u05D1\u05D0\u05D3\u05D4", 3},
        {"form feed", u"\u05D0\u000C\u05D3\u05D4", u"\u000C\u05D0\u05D3\u05D4", 2},
        {"U+001C", u"\u05D0\u001C\u05D3\u05D4", u"\u001C\u05D0\u05D3\u05D4", 2},
        {"U+001E", u"\u05D0\u001E\u05D3\u05D4", u"\u001E\u05D0\u05D3\u05D4", 2},
        {"separator at the end", u"\u05D0\u05D1\n", u"\n\u05D1\u05D0", 3},
        {"left-to-right paragraph", u"ab\n\u05D3\u05D4", u"ab\n\u05D3\u05D4", 3},
    };
    for (const Case& c : cases)
    {
        int covered = 0;
        char16_t behind = 0;
        EXPECT_EQ(Hex(Reordered(c.text, covered, behind)), Hex(c.expected)) << c.name;
        EXPECT_EQ(covered, c.covered) << c.name;
        // The terminator goes behind the whole buffer, not behind the first paragraph, so the
        // paragraphs still to come stay intact.
        EXPECT_EQ(behind, 0) << c.name;
    }
}

// With nothing to reorder the call returns 0 and writes nothing, not even the terminator, which
// for a count of 0 would otherwise overwrite the x.
TEST(BidiReorderParagraphTest, AnEmptyBufferIsLeftAsItIs)
{
    for (int count : {0, -1})
    {
        char16_t buffer[] = u"xy";
        EXPECT_EQ(BidiReorderParagraph(buffer, count), 0) << "count " << count;
        EXPECT_EQ(Hex(std::u16string(buffer, 2)), Hex(u"xy")) << "count " << count;
    }
    EXPECT_EQ(BidiReorderParagraph(nullptr, 3), 0);
}

TEST(BidiReorderParagraphTest, ALongBufferIsCutAtTheLimit)
{
    std::u16string text;
    // Twenty-seven different letters in turn let a unit that lands in the wrong place show up,
    // which one repeated letter would hide.
    for (int i = 0; i < 1500; ++i)
        text += static_cast<char16_t>(0x05D0 + i % 27);
    std::u16string buffer = text + u'\0';

    EXPECT_EQ(BidiReorderParagraph(buffer.data(), 1500), 1024);

    // Skipping 1500 - 1024 = 476 units from the back starts the reversed copy at logical unit 1023
    // and runs it down to unit 0.
    std::u16string expected(text.rbegin() + (1500 - 1024), text.rend());
    // At the limit the terminator lands at index 1024, in place of the letter that stood there.
    // The text after it is unchanged from index 1025, so a caller that carries on needs that one
    // letter from its own copy.
    expected += u'\0';
    expected += text.substr(1025);
    expected += u'\0';
    EXPECT_EQ(Hex(buffer), Hex(expected));
}

// Each expected digit is the level of the unit at the same place. Level 1 is right-to-left, and 2
// is a left-to-right run or a number inside it.
TEST(BidiGetLevelsTest, LevelsFollowTheWeakAndNeutralRules)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        const char* expected;
    };
    // A number after a Hebrew letter is European, so a solidus between its digits joins them:
    // alef, 1, solidus, 2 gives 1222. After an Arabic letter the digits count as Arabic and the
    // solidus stays a neutral, giving 1212, while a single comma still joins. For a neutral,
    // digits count as right-to-left: the space between alef and 1 gets level 1 even in a
    // left-to-right paragraph.
    const Case cases[] = {
        {"Latin", u"abc", "000"},
        {"Hebrew", u"\u05D0\u05D1\u05D2", "111"},
        {"Arabic letter before Latin", u"\u0628a", "12"},
        {"digits after Latin become Latin", u"a1b", "000"},
        {"digits after Hebrew in a left-to-right paragraph", u"a\u05D01", "012"},
        {"digits in a right-to-left paragraph", u"\u05D012", "122"},
        {"solidus between European digits", u"\u05D01/2", "1222"},
        {"solidus between Arabic digits", u"\u06281/2", "1212"},
        {"comma between European digits", u"\u05D01,2", "1222"},
        {"comma between Arabic digits", u"\u06281,2", "1222"},
        {"two commas between digits", u"\u05D01,,2", "12112"},
        {"percent after European digits", u"\u05D01%", "122"},
        {"plus before European digits", u"\u05D0+1", "122"},
        {"percent after Arabic digits", u"\u06281%", "121"},
        {"mark after Hebrew takes its direction", u"a\u05D0\u05B0b", "0110"},
        {"mark at the start takes the paragraph direction", u"\u05B0a\u05D0", "001"},
        {"neutral between Hebrew and digits", u"a\u05D0 1", "0112"},
        {"neutral between Hebrew and Latin", u"a\u05D0 b", "0100"},
        {"vertical bar is a letter", u"\u05D0|\u05D1", "121"},
        {"low line is a neutral", u"\u05D0_\u05D1", "111"},
        {"separator at the paragraph level, the rest not covered", u"\u05D0\u05D1\n\u05D2", "1110"},
        {"Latin paragraph before a Hebrew one", u"a\n\u05D1", "000"},
        {"U+2029 does not end the paragraph", u"\u05D0\u2029\u05D1", "121"},
        {"a lone separator", u"\n", "0"},
    };
    // The count is the full text size, so units after a separator are compared as well. They are
    // not covered and must read 0.
    for (const Case& c : cases)
        EXPECT_EQ(Join(Levels(c.text, c.text.size())), c.expected) << c.name;
}

TEST(BidiGetLevelsTest, CodeUnitsAreClassifiedByTheirRanges)
{
    // Five probe texts around the unit X tell its class apart by their levels.
    const std::u16string probes[] = {u"\u05D01X2", u"\u06281X2", u"\u05D01X", u"a\u05D0X", u"X1%"};
    // Each group is one probe's levels, and a class is known by all five together. For a solidus
    // in place of X they are 1222, 1212, 121, 010 and 000, which is ES: CS differs in the second
    // group and ET in the third. R and AL part only in the last probe, where a percent sign joins
    // a number after a Hebrew letter but not after an Arabic one.
    const std::map<std::string, std::string> levelsOfClass = {
        {"L", "1222 1222 122 010 000"},   {"R", "1212 1212 121 011 122"},   {"AL", "1212 1212 121 011 121"},
        {"EN", "1222 1222 122 012 000"},  {"AN", "1222 1222 122 012 200"},  {"NSM", "1222 1222 122 011 000"},
        {"ON", "1212 1212 121 010 000"},  {"ES", "1222 1212 121 010 000"},  {"CS", "1222 1222 121 010 000"},
        {"ET", "1222 1212 122 010 000"},  {"B", "1210 1210 121 010 000"},
    };
    struct Case
    {
        char16_t unit;
        const char* bidiClass;   // segment separators and whitespace resolve as ON
    };
    // Many of these units sit at the edges of ranges: 065F is still AL, 0660 to 066A are AN, and
    // 066B is AL again. Some classes differ from the Unicode tables, such as L for the vertical
    // bar, U+2028 and U+2029, so a switch to the standard data would fail here.
    const Case cases[] = {
        {0x0001, "ON"}, {0x0008, "ON"}, {0x000E, "ON"}, {0x001B, "ON"}, {0x0021, "ON"}, {0x0022, "ON"},
        {0x0026, "ON"}, {0x002A, "ON"}, {0x003B, "ON"}, {0x0040, "ON"}, {0x005B, "ON"}, {0x005E, "ON"},
        {0x0060, "ON"}, {0x007B, "ON"}, {0x007D, "ON"}, {0x007F, "ON"},
        {0x0009, "ON"}, {0x000B, "ON"}, {0x001F, "ON"}, {0x005F, "ON"}, {0x0020, "ON"},
        {0x000A, "B"},  {0x000C, "B"},  {0x000D, "B"},  {0x001C, "B"},  {0x001E, "B"},
        {0x0023, "ET"}, {0x0025, "ET"}, {0x002B, "ET"}, {0x002D, "ET"}, {0x0080, "ET"},
        {0x002C, "CS"}, {0x002E, "CS"}, {0x003A, "CS"}, {0x002F, "ES"},
        {0x0030, "EN"}, {0x0039, "EN"},
        {0x0041, "L"},  {0x005A, "L"},  {0x0061, "L"},  {0x007A, "L"},  {0x007C, "L"},  {0x0081, "L"},
        {0x058F, "L"},  {0x0700, "L"},  {0x2028, "L"},  {0x2029, "L"},  {0xFB1C, "L"},  {0xFF00, "L"},
        {0xFFFF, "L"},
        {0x05BE, "R"},  {0x05C0, "R"},  {0x05C3, "R"},  {0x05C6, "R"},  {0x05C8, "R"},  {0x05FF, "R"},
        {0xFB1D, "R"},  {0xFB4F, "R"},
        {0x0590, "NSM"}, {0x05BD, "NSM"}, {0x05BF, "NSM"}, {0x05C1, "NSM"}, {0x05C2, "NSM"}, {0x05C4, "NSM"},
        {0x05C5, "NSM"}, {0x05C7, "NSM"},
        {0x0660, "AN"}, {0x066A, "AN"},
        {0x0600, "AL"}, {0x065F, "AL"}, {0x066B, "AL"}, {0x06FF, "AL"}, {0xFB50, "AL"}, {0xFEFF, "AL"},
    };
    for (const Case& c : cases)
    {
        std::string levels;
        for (const std::u16string& probe : probes)
        {
            std::u16string text = probe;
            // Each probe must contain an X; without one, find returns npos and the index would lie
            // outside the string.
            text[text.find(u'X')] = c.unit;
            if (!levels.empty())
                levels += ' ';
            levels += Join(Levels(text, text.size()));
        }
        // A class name missing from the map makes `at` throw, so a typing error in the table
        // cannot pass unnoticed.
        EXPECT_EQ(levels, levelsOfClass.at(c.bidiClass)) << "U+" << Hex(std::u16string(1, c.unit));
    }
}

// The level comes from the text alone. Had the mode counted, "abc" would sit in a right-to-left
// paragraph and give 222.
TEST(BidiGetLevelsTest, TheRightToLeftModeIsIgnored)
{
    ScopedRightToLeftMode mode(true);
    EXPECT_EQ(Join(Levels(u"abc", 3)), "000");
    EXPECT_EQ(Join(Levels(u"a \u05D0", 3)), "001");
}

TEST(BidiGetLevelsTest, ALongTextFillsAllEntries)
{
    const std::u16string text(1500, u'\u05D0');
    // Only as many levels as the array holds are read. The text of 1500 letters has to be longer
    // than that for the cut to be tested.
    EXPECT_EQ(Join(Levels(text, BIDI_MAX_LENGTH)), std::string(BIDI_MAX_LENGTH, '1'));
}

// The array is written even without any text, so a caller may read it without clearing it first.
TEST(BidiGetLevelsTest, AnEmptyTextHasOnlyZeroLevels)
{
    int levels[BIDI_MAX_LENGTH];
    std::fill(levels, levels + BIDI_MAX_LENGTH, 7);
    BidiGetLevels(Qo_String(), levels);
    EXPECT_EQ(std::count(levels, levels + BIDI_MAX_LENGTH, 0), static_cast<long>(BIDI_MAX_LENGTH));
}

TEST(BidiGetEmbeddingDirectionTest, OddLevelsAreRightToLeft)
{
    struct Case
    {
        int level;
        int direction;
    };
    const Case cases[] = {{0, BIDI_L}, {1, BIDI_R}, {2, BIDI_L}, {3, BIDI_R}, {61, BIDI_R}};
    for (const Case& c : cases)
        EXPECT_EQ(BidiGetEmbeddingDirection(c.level), c.direction) << "level " << c.level;
    // The numbers are pinned as well: the loop above would pass after any renumbering, since it
    // uses the names on both sides.
    EXPECT_EQ(BIDI_L, 1);
    EXPECT_EQ(BIDI_R, 2);
}

}
