/*
 * Checks the CommonHelpers functions that turn texts into other texts or values: identifiers and
 * file names, numbers, colours, lower case and UUIDs. Most tests walk a local table and print the
 * input of a failing row, so a new case is usually one more row. The tests share no state and can
 * run in any order.
 */
#include "CommonHelpers.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Builds a string from UTF-16 units, so that a case can hold characters without an 8-bit form,
// written as escapes.
Qo_String U16(const char16_t* text)
{
    return Qo_String(text);
}

TEST(CommonHelpersNames, CreateValidIDNameMakesAnUpperCaseCIdentifier)
{
    struct Case
    {
        Qo_String prefix;
        Qo_String name;
        const char* expected;
    };
    // Prefix and name count as one text. The 9 of the first row stays because IMG_ stands before
    // it; in the second row it comes first, where an identifier may have no digit, and becomes an
    // underscore.
    const Case cases[] = {
        {Qo_String("IMG_"), Qo_String("9 lives.png"), "IMG_9_LIVES_PNG"},
        {Qo_String(""), Qo_String("9x"), "_X"},
        {Qo_String("fnt_"), Qo_String("Sans-Bold"), "FNT_SANS_BOLD"},
        // Latin-1 letters are no letters of the C locale; units beyond 8 bits
        // are left out.
        {Qo_String("a"), U16(u"\u00E9b\u4E2Dc"), "A_BC"},
        {Qo_String(""), Qo_String(""), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(CommonHelpers::CreateValidIDName(c.prefix, c.name)), c.expected)
            << ToUtf8(c.prefix) << " + " << ToUtf8(c.name);
}

TEST(CommonHelpersNames, IdentifiersAndFileNames)
{
    struct Case
    {
        Qo_String text;
        bool identifier;
        bool fileName;
    };
    // A file name may start with a digit and hold blanks and dots, but no separators, colon or
    // wildcard. The empty text is neither an identifier nor a file name.
    const Case cases[] = {
        {Qo_String("_a1"), true, true},
        {Qo_String("1a"), false, true},
        {Qo_String(""), false, false},
        {Qo_String("a:b"), false, false},
        {Qo_String("a.b"), false, true},
        {Qo_String("a b"), false, true},
        {Qo_String("dir/x"), false, false},
        {Qo_String("dir\\x"), false, false},
        {Qo_String("what?"), false, false},
        {Qo_String("<a>"), false, false},
        {Qo_String("a|b"), false, false},
        // A character without an 8-bit form does not vanish from the test.
        {U16(u"a\u4E2D"), false, true},
        {U16(u"\u00E9"), false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CommonHelpers::IsValidCIdentifier(c.text), c.identifier) << ToUtf8(c.text);
        EXPECT_EQ(CommonHelpers::IsValidFileName(c.text), c.fileName) << ToUtf8(c.text);
    }
}

TEST(CommonHelpersNames, NumbersFromAndToText)
{
    struct Case
    {
        const char* text;
        Qo_Int32 value;
    };
    // Reading skips leading blanks and stops at the first character that does not fit, so "12abc"
    // gives 12. A text without a number gives 0, which the caller can't tell from a real "0".
    const Case cases[] = {
        {"42", 42}, {"  -7", -7}, {"0x1F", 31}, {"12abc", 12}, {"abc", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonHelpers::StringToInt(Qo_String(c.text)), c.value) << '"' << c.text << '"';

    // The result is padded to eight digits: the six of FF00A5 get two zeros in front.
    EXPECT_EQ(ToUtf8(CommonHelpers::ToHexString(0xFF00A5u)), "0x00FF00A5");
    EXPECT_EQ(ToUtf8(CommonHelpers::ToHexString(0u)), "0x00000000");
}

TEST(CommonHelpersNames, ParseColorTextTellsColoursFromPropertyNumbers)
{
    struct Case
    {
        const char* text;
        Qo_UInt32 kind;
        Qo_UInt32 value;
    };
    // Kind 0 is a colour and kind 1 a property number. The value is unsigned, so -3 arrives as
    // 2^32 - 3 = 0xFFFFFFFD. A text that is neither, such as "red", counts as colour 0.
    const Case cases[] = {
        {"0xFF000000", 0, 0xFF000000u},
        {"0X80ff00ff", 0, 0x80FF00FFu},
        {"12", 1, 12},
        {" -3", 1, 0xFFFFFFFDu},
        {"red", 0, 0},
        // "0x" somewhere makes a colour text, read from its start.
        {"red0x1", 0, 0},
    };
    for (const Case& c : cases)
    {
        const ColorOrProperty_t result = CommonHelpers::ParseColorText(Qo_String(c.text));
        EXPECT_EQ(result.kind, c.kind) << c.text;
        EXPECT_EQ(result.value, c.value) << c.text;
    }
}

TEST(CommonHelpersNames, ToLowerMapsEveryUnit)
{
    EXPECT_EQ(CommonHelpers::ToLower(U16(u"Hello \u00C4\u03A3\u0416 123")), U16(u"hello \u00E4\u03C3\u0436 123"));
}

TEST(CommonHelpersNames, UUIDTextsGoBothWays)
{
    EXPECT_EQ(ToUtf8(CommonHelpers::UUIDToString(UUID_t())), "00000000-0000-0000-0000-000000000000");

    UUID_t uuid;
    // The digits differ from field to field, so that swapped fields or bytes show in the text.
    uuid.data1 = 0x0123ABCD;
    uuid.data2 = 0x4567;
    uuid.data3 = 0x89EF;
    uuid.data4 = 0xFEDC;
    const unsigned char last[6] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
    for (int i = 0; i < 6; ++i)
        uuid.data5[i] = last[i];
    const char* text = "0123ABCD-4567-89EF-FEDC-0123456789AB";
    EXPECT_EQ(ToUtf8(CommonHelpers::UUIDToString(uuid)), text);
    EXPECT_TRUE(CommonHelpers::StringToUUID(Qo_String(text)) == uuid);
    // Lower case digits are read as well, though UUIDToString writes upper case.
    EXPECT_TRUE(CommonHelpers::StringToUUID(Qo_String("0123abcd-4567-89ef-fedc-0123456789ab")) == uuid);

    // Fields after the first that does not parse stay zero.
    const UUID_t partial = CommonHelpers::StringToUUID(Qo_String("0000000A-000B-zz"));
    EXPECT_EQ(partial.data1, 0xAu);
    EXPECT_EQ(partial.data2, 0xBu);
    EXPECT_EQ(partial.data3, 0u);
    EXPECT_EQ(partial.data4, 0u);
    EXPECT_EQ(partial.data5[5], 0u);
    EXPECT_TRUE(CommonHelpers::StringToUUID(Qo_String("garbage")) == UUID_t());
}

} // namespace
