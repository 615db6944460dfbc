/*
 * Checks how Arabic text is shaped into presentation forms in display order, how such text is
 * turned back into logical order, and how long it then gets. Input goes through Text into a
 * Qo_String, then through the function under test, and Units brings the result back to UTF-16 so
 * that both sides compare as Hex output. Shaping takes logical order and gives display order;
 * unshaping does the reverse. The right-to-left mode is state outside the strings: where a test
 * sets it with ScopedRightToLeftMode, it must hold for each call whose results are compared.
 */
#include "ArabicShaping.h"
#include "ScopedRightToLeftMode.h"
#include "Utf16Units.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The length is passed beside the pointer, so it comes from the string's own size. The cast
// narrows size_t to unsigned, which is ample for the longest text here, 1500 units.
Qo_String Text(const std::u16string& units)
{
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}

std::u16string Shaped(const std::u16string& text, bool& found)
{
    // The flag starts as true whatever the caller had put into it, so a test that expects false
    // passes only if the call itself writes false.
    found = true;
    return Units(ArabicShapeText(Text(text), found));
}

// The mode chooses the kind of letters that come back: with 1 they are base letters, while the
// cases with 0 and 7 expect presentation forms.
std::u16string Unshaped(const std::u16string& text, Qo_UByte mode)
{
    return Units(ArabicUnshapeText(Text(text), mode));
}

// The form of a letter depends on whether its logical neighbours join to it, and the line is
// reversed after that choice. Three behs get initial FE91, medial FE92 and final FE90 in logical
// order, so the expected string reads FE90 FE92 FE91.
TEST(ArabicShapeTextTest, LettersTakeTheirContextualFormsInDisplayOrder)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        std::u16string expected;
    };
    // Lam and alef fuse into one unit, so these outputs are shorter than their inputs. In beh,
    // lam, alef the beh joins forward and becomes initial FE91, and the pair becomes the final
    // ligature FEFC instead of the isolated FEFB; reversed, that is FEFC FE91. Marks between lam
    // and alef do not stop the fusion but move behind the ligature in logical order, so they stand
    // before it on display.
    const Case cases[] = {
        {"single beh", u"\u0628", u"\uFE8F"},
        {"three behs: initial, medial, final, reversed", u"\u0628\u0628\u0628", u"\uFE90\uFE92\uFE91"},
        {"lam alef", u"\u0644\u0627", u"\uFEFB"},
        {"lam alef after a joining letter", u"\u0628\u0644\u0627", u"\uFEFC\uFE91"},
        {"lam alef madda", u"\u0644\u0622", u"\uFEF5"},
        {"lam alef hamza above after a joining letter", u"\u0628\u0644\u0623", u"\uFEF8\uFE91"},
        {"lam alef hamza below", u"\u0644\u0625", u"\uFEF9"},
        {"a letter after lam alef starts anew", u"\u0644\u0627\u0628", u"\uFE8F\uFEFB"},
        {"alef does not join forward", u"\u0627\u0628", u"\uFE8F\uFE8D"},
        {"beh after alef takes its initial form before a joining letter", u"\u0627\u0628\u0628",
         u"\uFE90\uFE91\uFE8D"},
        {"hamza joins neither way", u"\u0628\u0621\u0628", u"\uFE8F\uFE80\uFE8F"},
        {"teh marbuta takes its final form", u"\u0628\u0629", u"\uFE94\uFE91"},
        {"tatweel joins both ways", u"\u0628\u0640\u0628", u"\uFE90\u0640\uFE91"},
        {"yeh initial and medial", u"\u064A\u064A\u0628", u"\uFE90\uFEF4\uFEF3"},
        {"presentation forms are shaped afresh", u"\uFE8F\uFE8F", u"\uFE90\uFE91"},
        {"lam before an alef given as presentation form is no ligature", u"\u0644\uFE8D", u"\uFE8E\uFEDF"},
        {"a ligature joins to the letter before", u"\u0628\uFEFB", u"\uFEFC\uFE91"},
        {"a final ligature without a joining letter becomes isolated", u"\uFEFC", u"\uFEFB"},
        {"a mark between letters keeps them joined", u"\u0628\u064B\u0628", u"\uFE90\u064B\uFE91"},
        {"U+0611 breaks the joining", u"\u0628\u0611\u0628", u"\uFE8F\u0611\uFE8F"},
        {"lam, marks, alef: the ligature, then the marks", u"\u0644\u064E\u0651\u0627",
         u"\u0651\u064E\uFEFB"},
        {"lam, mark, alef after a joining letter", u"\u0628\u0644\u064E\u0627", u"\u064E\uFEFC\uFE91"},
        {"Latin before Arabic", u"ab \u0628\u0628", u"ab \uFE90\uFE91"},
        {"each paragraph is reordered, its separator stays at its end", u"\u0628\u0628\n\u0628\u0628",
         u"\uFE90\uFE91\n\uFE90\uFE91"},
    };
    for (const Case& c : cases)
    {
        bool found = false;
        // Comparing Hex output lets a failure show code units, where the letters themselves would
        // be hard to tell apart.
        EXPECT_EQ(Hex(Shaped(c.text, found)), Hex(c.expected)) << c.name;
        EXPECT_TRUE(found) << c.name;
    }
}

// A mark is transparent if the behs around it still join over it. The two lists together pin both
// sides of each range, so widening or narrowing a range of marks by one unit fails here.
TEST(ArabicShapeTextTest, OnlyTransparentMarksKeepLettersJoined)
{
    const char16_t marks[] = {0x0610, 0x0612, 0x0613, 0x0614, 0x0615, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F,
                              0x0650, 0x0651, 0x0652, 0x0653, 0x0654, 0x0655, 0x0656, 0x0657, 0x0658, 0x0670,
                              0x06D6, 0x06D7, 0x06D8, 0x06D9, 0x06DA, 0x06DB, 0x06DC, 0x06DF, 0x06E0, 0x06E1,
                              0x06E2, 0x06E3, 0x06E4, 0x06E7, 0x06E8, 0x06EA, 0x06EB, 0x06EC, 0x06ED};
    // Guards the list itself: a mark lost or doubled while editing changes the count and stops the
    // build, where the loop below would simply test fewer or more units.
    static_assert(sizeof marks / sizeof marks[0] == 39);
    // Except for the space, these are direct neighbours of the marks above. U+0611 lies between
    // the marks 0610 and 0612, for example, and 06DD and 06DE lie between 06DC and 06DF.
    const char16_t others[] = {0x060F, 0x0611, 0x0616, 0x0659, 0x066F, 0x0671, 0x06D5, 0x06DD,
                               0x06DE, 0x06E5, 0x06E6, 0x06E9, 0x06EE, 0x0020};
    for (char16_t mark : marks)
    {
        bool found = false;
        const std::u16string text = {0x0628, mark, 0x0628};
        // Reversing three units leaves the middle one in place, so the mark stays between the
        // final beh, now first, and the initial one.
        EXPECT_EQ(Hex(Shaped(text, found)), Hex({0xFE90, mark, 0xFE91})) << "mark " << Hex({mark});
    }
    for (char16_t other : others)
    {
        bool found = false;
        const std::u16string text = {0x0628, other, 0x0628};
        // With the joining broken, both behs stand alone and take the isolated form FE8F.
        EXPECT_EQ(Hex(Shaped(text, found)), Hex({0xFE8F, other, 0xFE8F})) << "unit " << Hex({other});
    }
}

TEST(ArabicShapeTextTest, EveryRowOfTheJoiningTableIsUsed)
{
    // A zero means that the letter has no such form. The test derives from these zeros on which
    // sides a letter joins, so a wrong zero changes the expected forms of the neighbours too.
    struct Case
    {
        char16_t base;
        char16_t isolated;
        char16_t initial;
        char16_t medial;
        char16_t final;
    };
    // The rows fall into three kinds: hamza with an isolated form only, letters such as alef with
    // isolated and final forms, and letters such as beh with all four. Tatweel has its base unit
    // as isolated form and zeros elsewhere.
    const Case cases[] = {
        {0x0621, 0xFE80, 0, 0, 0},           {0x0622, 0xFE81, 0, 0, 0xFE82},
        {0x0623, 0xFE83, 0, 0, 0xFE84},      {0x0624, 0xFE85, 0, 0, 0xFE86},
        {0x0625, 0xFE87, 0, 0, 0xFE88},      {0x0626, 0xFE89, 0xFE8B, 0xFE8C, 0xFE8A},
        {0x0627, 0xFE8D, 0, 0, 0xFE8E},      {0x0628, 0xFE8F, 0xFE91, 0xFE92, 0xFE90},
        {0x0629, 0xFE93, 0, 0, 0xFE94},      {0x062A, 0xFE95, 0xFE97, 0xFE98, 0xFE96},
        {0x062B, 0xFE99, 0xFE9B, 0xFE9C, 0xFE9A}, {0x062C, 0xFE9D, 0xFE9F, 0xFEA0, 0xFE9E},
        {0x062D, 0xFEA1, 0xFEA3, 0xFEA4, 0xFEA2}, {0x062E, 0xFEA5, 0xFEA7, 0xFEA8, 0xFEA6},
        {0x062F, 0xFEA9, 0, 0, 0xFEAA},      {0x0630, 0xFEAB, 0, 0, 0xFEAC},
        {0x0631, 0xFEAD, 0, 0, 0xFEAE},      {0x0632, 0xFEAF, 0, 0, 0xFEB0},
        {0x0633, 0xFEB1, 0xFEB3, 0xFEB4, 0xFEB2}, {0x0634, 0xFEB5, 0xFEB7, 0xFEB8, 0xFEB6},
        {0x0635, 0xFEB9, 0xFEBB, 0xFEBC, 0xFEBA}, {0x0636, 0xFEBD, 0xFEBF, 0xFEC0, 0xFEBE},
        {0x0637, 0xFEC1, 0xFEC3, 0xFEC4, 0xFEC2}, {0x0638, 0xFEC5, 0xFEC7, 0xFEC8, 0xFEC6},
        {0x0639, 0xFEC9, 0xFECB, 0xFECC, 0xFECA}, {0x063A, 0xFECD, 0xFECF, 0xFED0, 0xFECE},
        {0x0640, 0x0640, 0, 0, 0},           {0x0641, 0xFED1, 0xFED3, 0xFED4, 0xFED2},
        {0x0642, 0xFED5, 0xFED7, 0xFED8, 0xFED6}, {0x0643, 0xFED9, 0xFEDB, 0xFEDC, 0xFEDA},
        {0x0644, 0xFEDD, 0xFEDF, 0xFEE0, 0xFEDE}, {0x0645, 0xFEE1, 0xFEE3, 0xFEE4, 0xFEE2},
        {0x0646, 0xFEE5, 0xFEE7, 0xFEE8, 0xFEE6}, {0x0647, 0xFEE9, 0xFEEB, 0xFEEC, 0xFEEA},
        {0x0648, 0xFEED, 0, 0, 0xFEEE},      {0x0649, 0xFEEF, 0, 0, 0xFEF0},
        {0x064A, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
    };
    // Between two behs a letter takes its medial form, or else its final form,
    // or else its isolated one; the behs show whether it joins either way.
    // Tatweel is tried between two tatweels.
    for (const Case& c : cases)
    {
        bool found = false;
        EXPECT_EQ(Hex(Shaped({c.base}, found)), Hex({c.isolated})) << "alone: " << Hex({c.base});
        // Tatweel needs a branch of its own. Its row has no joined forms, so the rules below would
        // take it for a letter that joins on neither side, although the behs next to it do join.
        if (c.base == 0x0640)
        {
            EXPECT_EQ(Hex(Shaped({0x0640, 0x0640, 0x0640}, found)), Hex({0x0640, 0x0640, 0x0640}));
            continue;
        }

        // For alef, 0627, initial and medial are 0 and final is FE8E: it joins backward but not
        // forward. Between two behs the first beh is therefore initial FE91, alef is final FE8E
        // and the last beh starts anew as isolated FE8F, which gives FE8F FE8E FE91 on display.
        const bool joinsForward = c.initial != 0 || c.medial != 0;
        const bool joinsBackward = c.medial != 0 || c.final != 0;
        const char16_t middle = c.medial != 0 ? c.medial : c.final != 0 ? c.final : c.isolated;
        const char16_t after = joinsForward ? 0xFE90 : 0xFE8F;
        const char16_t before = joinsBackward ? 0xFE91 : 0xFE8F;
        // The names follow logical order but the list follows display order, so the beh after the
        // letter comes first.
        EXPECT_EQ(Hex(Shaped({0x0628, c.base, 0x0628}, found)), Hex({after, middle, before}))
            << "between behs: " << Hex({c.base});
        // Without a letter before it, the tested letter can only be initial or isolated, and
        // medial never applies.
        EXPECT_EQ(Hex(Shaped({c.base, 0x0628}, found)), Hex({after, joinsForward ? c.initial : c.isolated}))
            << "before a beh: " << Hex({c.base});
        // The mirror case: nothing follows, so the letter is final if it joins backward and
        // isolated otherwise, and the beh before it shows the same decision from its side.
        EXPECT_EQ(Hex(Shaped({0x0628, c.base}, found)), Hex({joinsBackward ? c.final : c.isolated, before}))
            << "after a beh: " << Hex({c.base});
    }
}

// Without an Arabic letter the text is not even reordered: Hebrew stays in logical order, and
// Arabic digits or a mark alone do not count as letters. A caller can tell this from the flag,
// which comes back false.
TEST(ArabicShapeTextTest, TextsWithoutArabicLettersComeBackUnchanged)
{
    struct Case
    {
        const char* name;
        std::u16string text;
    };
    const Case cases[] = {
        {"Hebrew keeps its logical order", u"\u05D0\u05D1\u05D2"},
        {"Latin", u"abc def"},
        {"Arabic digits and a mark", u"\u0661\u0662\u064B"},
        {"an empty text", u""},
    };
    // Both modes are tried because a reordering that ran by mistake could leave a text unchanged
    // in one of them.
    for (bool rightToLeft : {false, true})
    {
        ScopedRightToLeftMode mode(rightToLeft);
        for (const Case& c : cases)
        {
            bool found = true;
            EXPECT_EQ(Hex(Shaped(c.text, found)), Hex(c.text)) << c.name;
            EXPECT_FALSE(found) << c.name;
        }
    }
    // This call bypasses Shaped, so the flag has to start as true here for the check on false to
    // mean anything. It also uses a default-constructed string instead of one built from an empty
    // buffer.
    bool found = true;
    EXPECT_TRUE(ArabicShapeText(Qo_String(), found).IsEmpty());
    EXPECT_FALSE(found);
}

TEST(ArabicShapeTextTest, TheRightToLeftModeSetsTheParagraphLevel)
{
    ScopedRightToLeftMode mode(true);
    bool found = false;
    // At a right-to-left paragraph level the first word belongs at the right end, so the Latin
    // letters move behind the behs while keeping their own order.
    EXPECT_EQ(Hex(Shaped(u"ab \u0628\u0628", found)), Hex(u"\uFE90\uFE91 ab"));
    EXPECT_TRUE(found);
}

TEST(ArabicShapeTextTest, ALongTextKeepsAllItsUnits)
{
    // Logically an initial beh, 1498 medial ones and a final one; the
    // reordering covers 1024 units at a time, so each piece is reversed.
    const std::u16string text(1500, u'\u0628');
    // Joining is decided across the cut, so the units on both sides of it are medial. Logical unit
    // 0, the initial beh, is the last of the reversed first piece and lands at 1023; logical unit
    // 1499, the final one, is the first of the reversed second piece and lands at 1024.
    std::u16string expected(1500, u'\uFE92');
    expected[1023] = 0xFE91;
    expected[1024] = 0xFE90;
    bool found = false;
    EXPECT_EQ(Hex(Shaped(text, found)), Hex(expected));
}

// Unshaping reorders the line and splits each ligature into a lam and an alef, so the result can
// be longer than the input.
TEST(ArabicUnshapeTextTest, DisplayStringsComeBackInLogicalOrder)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        Qo_UByte mode;
        std::u16string expected;
    };
    // With mode 0 the lam keeps the side the ligature joined on. The isolated FEFB gives an
    // initial lam FEDF and a final alef FE8E, while the final FEFC gives a medial lam FEE0 because
    // a letter before it joined. With mode 1 both become 0644 0627.
    const Case cases[] = {
        {"lam alef beh as base letters", u"\uFE8F\uFEFB", 1, u"\u0644\u0627\u0628"},
        {"lam alef beh as presentation forms", u"\uFE8F\uFEFB", 0, u"\uFEDF\uFE8E\uFE8F"},
        {"beh lam alef as base letters", u"\uFEFC\uFE91", 1, u"\u0628\u0644\u0627"},
        {"a final ligature gives a medial lam", u"\uFEFC\uFE91", 0, u"\uFE91\uFEE0\uFE8E"},
        {"lam alef madda", u"\uFEF5", 1, u"\u0644\u0622"},
        {"final lam alef hamza above", u"\uFEF8", 0, u"\uFEE0\uFE84"},
        {"isolated lam alef hamza below", u"\uFEF9", 0, u"\uFEDF\uFE88"},
        {"final lam alef hamza below", u"\uFEFA", 1, u"\u0644\u0625"},
        {"any mode but 1 keeps the forms", u"\uFE90\uFEFB", 7, u"\uFEDF\uFE8E\uFE90"},
        {"three behs", u"\uFE90\uFE92\uFE91", 1, u"\u0628\u0628\u0628"},
        {"marks and other units are copied", u"\u064E\uFEFB!", 1, u"!\u0644\u0627\u064E"},
        {"Latin stays", u"abc", 1, u"abc"},
        {"Hebrew is reordered too", u"\u05D2\u05D1\u05D0", 1, u"\u05D0\u05D1\u05D2"},
        {"both paragraphs are reordered, the separator stays between them",
         u"\u05D0\u05D1\u05D2\n\u05D3\u05D4\u05D5", 1, u"\u05D2\u05D1\u05D0\n\u05D5\u05D4\u05D3"},
        {"an empty text", u"", 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Unshaped(c.text, c.mode)), Hex(c.expected)) << c.name;
    EXPECT_TRUE(ArabicUnshapeText(Qo_String(), 1).IsEmpty());
}

// Shaping followed by unshaping must give the typed text again. This works for base letters, since
// unshaping to base letters cannot tell whether a presentation form had been typed.
TEST(ArabicUnshapeTextTest, ShapedTextsComeBackAsTyped)
{
    struct Case
    {
        const char* name;
        bool rightToLeft;
        std::u16string text;
    };
    const Case cases[] = {
        {"lam alef beh", false, u"\u0644\u0627\u0628"},
        {"a word with a lam alef inside", false, u"\u0633\u0644\u0627\u0645"},
        {"Latin before Arabic, right-to-left mode", true, u"ab \u0628\u0628"},
        // In display order each separator stays at the end of its paragraph,
        // where unshaping cuts the paragraphs again.
        {"two paragraphs", false, u"\u0628\u062A\u062B\n\u062C\u062D"},
        {"two paragraphs, right-to-left mode", true, u"\u0628\u062A\u062B\n\u062C\u062D"},
        {"three paragraphs with a ligature and Latin", true, u"\u0644\u0627\n\u0628 ab\n\u062A"},
        {"a carriage return and a line feed", true, u"\u0628\u0628\r\n\u062A\u062A"},
        {"a separator at the end", true, u"\u0628\u062A\n"},
        {"empty paragraphs", true, u"\n\u0628\n\n\u062A"},
        {"a Latin paragraph before an Arabic one", false, u"abc\n\u0628\u062A"},
    };
    for (const Case& c : cases)
    {
        // The mode has to hold for both calls. "ab", space and two behs shape to FE90 FE91, space,
        // "ab" in right-to-left mode; taken as a left-to-right paragraph, that line would leave
        // the behs in front.
        ScopedRightToLeftMode mode(c.rightToLeft);
        bool found = false;
        const Qo_String shaped = ArabicShapeText(Text(c.text), found);
        EXPECT_EQ(Hex(Units(ArabicUnshapeText(shaped, ARABIC_UNSHAPE_BASE_LETTERS))), Hex(c.text)) << c.name;
        // The length is asked of the shaped text and must match the typed one. Lam, alef, beh
        // shape to two units, FE8F and FEFB, yet count as three.
        EXPECT_EQ(ArabicGetUnshapedLength(shaped), c.text.size()) << c.name;
    }
}

TEST(ArabicUnshapeTextTest, ALongTextKeepsAllItsUnits)
{
    std::u16string text;
    // The 19 letters run from 0628 to 063A. A lam followed by an alef would shrink the shaped text
    // and spoil the check on 1500 units.
    for (int i = 0; i < 1500; ++i)
        text += static_cast<char16_t>(0x0628 + i % 19);   // beh to ghain: no lam, no ligature
    bool found = false;
    const Qo_String shaped = ArabicShapeText(Text(text), found);
    ASSERT_EQ(shaped.GetLength(), 1500u);
    // Since no unit is lost, shaping and unshaping cut the text at the same places, and reversing
    // each piece a second time restores it.
    EXPECT_EQ(Hex(Units(ArabicUnshapeText(shaped, ARABIC_UNSHAPE_BASE_LETTERS))), Hex(text));
}

TEST(ArabicGetUnshapedLengthTest, LigaturesCountTwice)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        unsigned expected;
    };
    // A ligature counts as two whether isolated or final: FE8F, FEF5 and FEFA give 1 + 2 + 2 = 5.
    // A lam and alef already apart count one each, so text without ligatures keeps its length.
    const Case cases[] = {
        {"isolated lam alef", u"\uFEFB", 2},
        {"final lam alef", u"\uFEFC", 2},
        {"letters and two ligatures", u"\uFE8F\uFEF5\uFEFA", 5},
        {"base letters", u"\u0644\u0627", 2},
        {"Latin", u"ab", 2},
        {"an empty text", u"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArabicGetUnshapedLength(Text(c.text)), c.expected) << c.name;
    EXPECT_EQ(ArabicGetUnshapedLength(Qo_String()), 0u);
}

}
