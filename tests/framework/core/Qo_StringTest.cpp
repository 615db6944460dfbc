/*
 * Pins down how Qo_String, a string of UTF-16 units, is built, assigned, appended to, compared,
 * searched, split and converted. Many tests run a table of cases through one loop and compare
 * exact units or bytes, with the case named in the failure message. Units and UTF8 turn a string
 * into a standard one for comparing, while HasBuffer tells a string without buffer from one
 * holding only the terminator. That difference runs through the tests: the two forms compare
 * equal, yet number conversions, sums and Split treat them differently.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Qo_Stdio.h"
#include "Qo_String.h"

namespace
{

// Find answers with this value when there is no match, since 0 is a valid position.
const unsigned NOT_FOUND = 0xFFFFFFFFu;

std::u16string Units(const Qo_String& text)
{
    // Built from the length, not up to the first zero, so a zero unit inside the text is kept and
    // compared too.
    return std::u16string(text.GetBuffer(), text.GetLength());
}

std::string UTF8(const Qo_String& text)
{
    // The copy is a new array that the caller owns. The returned std::string takes its bytes
    // before the array is freed.
    std::unique_ptr<char[]> copy(text.ToUTF8Copy());
    return copy.get();
}

// A string without buffer fails every number conversion, while one holding only
// the terminator converts to 0: this tells the two empty forms apart.
bool HasBuffer(const Qo_String& text)
{
    int value = 0;
    return text.ToInt(value);
}

} // namespace

TEST(Qo_String, TheTwoEmptyFormsAreEmptyAndEqual)
{
    const Qo_String none;
    const Qo_String terminatorOnly("");
    EXPECT_FALSE(HasBuffer(none));
    EXPECT_TRUE(HasBuffer(terminatorOnly));
    for (const Qo_String* text : {&none, &terminatorOnly})
    {
        EXPECT_TRUE(text->IsEmpty());
        EXPECT_EQ(text->GetLength(), 0u);
        EXPECT_EQ(text->GetByteLength(), 0u);
        // Even without a buffer the pointer leads to a terminator, so callers may read it without
        // a null check.
        ASSERT_NE(text->GetBuffer(), nullptr);
        EXPECT_EQ(text->GetBuffer()[0], 0);
    }
    EXPECT_TRUE(none == terminatorOnly);
    EXPECT_FALSE(none != terminatorOnly);
    EXPECT_FALSE(HasBuffer(Qo_String(static_cast<const char*>(nullptr)))) << "a null text gives no buffer";
}

TEST(Qo_String, BuildsFromEightBitUTF8AndUTF16Text)
{
    // C3 A9 is one character in UTF-8: 3 from the lead byte shifted by 6 is C0, plus 29 from the
    // second byte gives E9. Read as 8-bit text the same bytes stay two units, so the text has 6
    // units instead of 5.
    const char hello[] = "h\xC3\xA9llo";
    // A counted text need not end in a zero: nothing past the count is read.
    const char unterminatedBytes[2] = {'p', 'q'};
    const char16_t unterminatedUnits[2] = {u'p', u'q'};
    // A count of 0 reads up to the terminator, any other count is an upper limit. In UTF-8 it
    // counts characters, not bytes or units: with a count of 3, "a", a five-byte sequence and "bc"
    // give only "ab", because the skipped sequence uses up one of the three.
    struct Case
    {
        const char* name;
        Qo_String text;
        // Eight-bit text widens each byte without its sign, so C3 becomes 00C3. The constructor
        // that repeats a character extends the sign instead: E9 is -23 as a signed char and
        // becomes FFE9.
        std::u16string expected;
    } cases[] = {
        {"UTF-8 two-byte character", Qo_String(hello, 0, Qo_String::ENCODING_UTF8), u"h\u00E9llo"},
        {"the same bytes as 8-bit text", Qo_String(hello), u"h\u00C3\u00A9llo"},
        {"three-byte character", Qo_String("\xE2\x82\xAC", 0, Qo_String::ENCODING_UTF8), u"\u20AC"},
        {"UTF-8 count counts characters", Qo_String(hello, 2, Qo_String::ENCODING_UTF8), u"h\u00E9"},
        {"a skipped character still counts", Qo_String("a\xF8\x88\x80\x80\x80" "bc", 3, Qo_String::ENCODING_UTF8), u"ab"},
        {"a surrogate pair counts as one character",
         Qo_String("a\xF0\x9F\x98\x80" "bc", 3, Qo_String::ENCODING_UTF8), u"a\xD83D\xDE00" "b"},
        {"UTF-8 count beyond the end", Qo_String("ab", 10, Qo_String::ENCODING_UTF8), u"ab"},
        {"sequence cut short by the terminator", Qo_String("a\xE2\x82", 0, Qo_String::ENCODING_UTF8), u"a"},
        {"8-bit count", Qo_String("abcdef", 3), u"abc"},
        {"8-bit count beyond the end", Qo_String("ab", 9), u"ab"},
        {"UTF-16 through the main constructor",
         Qo_String(reinterpret_cast<const char*>(u"xy\u20AC"), 0, Qo_String::ENCODING_UTF16), u"xy\u20AC"},
        {"UTF-16 with a count", Qo_String(u"abcdef", 2), u"ab"},
        {"UTF-16 count beyond the end", Qo_String(u"ab", 5), u"ab"},
        {"surrogates are kept as given", Qo_String(u"\xD83D\xDE00"), u"\xD83D\xDE00"},
        {"copies of a character", Qo_String('A', 3), u"AAA"},
        {"8-bit count without terminator", Qo_String(unterminatedBytes, 2), u"pq"},
        {"UTF-8 count without terminator", Qo_String(unterminatedBytes, 2, Qo_String::ENCODING_UTF8), u"pq"},
        {"UTF-16 count without terminator", Qo_String(unterminatedUnits, 2), u"pq"},
        {"a character is sign-extended", Qo_String(static_cast<char>(0xE9), 1), u"\xFFE9"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Units(c.text), c.expected) << c.name;
        EXPECT_EQ(c.text.GetLength(), c.expected.size()) << c.name;
        // Two bytes per unit, without the terminator: 5 units give 10.
        EXPECT_EQ(c.text.GetByteLength(), 2 * c.expected.size()) << c.name;
    }
}

TEST(Qo_String, FourByteUTF8CharactersBecomeSurrogatePairs)
{
    // A character above U+FFFF is split after taking off 10000 hex. F0 9F 98 80 decodes to 1F600,
    // which leaves F600: its upper ten bits, 3D, give D83D and its lower ten bits, 200, give DE00.
    struct Case
    {
        const char* name;
        // The literals are split before a letter such as b, because a hex escape would take it in
        // as a further digit.
        const char* bytes;
        // A malformed sequence is stepped over by the length its lead byte announces. F4 90 80 80
        // would be 110000, one past the last character; F0 8F BF BF is FFFF, which needs only
        // three bytes; and F0 swallows "xyz" although these are not continuation bytes.
        std::u16string expected;
    } cases[] = {
        {"emoji between two letters", "a\xF0\x9F\x98\x80" "b", u"a\xD83D\xDE00" "b"},
        {"first character above U+FFFF", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"last character, U+10FFFF", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"two in a row", "\xF0\xA0\x80\x8B\xF0\x9F\x98\x80", u"\xD840\xDC0B\xD83D\xDE00"},
        // Malformed sequences keep their old answer: skipped without a unit.
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80" "b", u"ab"},
        {"lead byte above F4", "a\xF5\x80\x80\x80" "b", u"ab"},
        {"overlong form", "a\xF0\x8F\xBF\xBF" "b", u"ab"},
        {"no continuation bytes", "a\xF0" "xyz" "b", u"ab"},
        {"five-byte sequence", "a\xF8\x88\x80\x80\x80" "b", u"ab"},
        {"six-byte sequence", "a\xFC\x84\x80\x80\x80\x80" "b", u"ab"},
        {"cut short by the terminator", "a\xF0\x9F\x98", u"a"},
    };
    for (const Case& c : cases)
    {
        const Qo_String text(c.bytes, 0, Qo_String::ENCODING_UTF8);
        EXPECT_EQ(Units(text), c.expected) << c.name;
        EXPECT_EQ(text.GetByteLength(), 2 * c.expected.size()) << c.name;
        // Starting from a filled string shows that AssignUTF8 replaces the old text and decodes by
        // the same rules as the constructor.
        Qo_String assigned("old");
        assigned.AssignUTF8(c.bytes);
        EXPECT_EQ(Units(assigned), c.expected) << c.name << " (assigned)";
    }
}

TEST(Qo_String, ByteThatCannotStartACharacterEmptiesTheWholeUTF8Text)
{
    // 80, FE and FF announce no length, so there is nothing to step over. Unlike the malformed
    // sequences above, they cost the whole text, including the good characters before them.
    for (const char* text : {"ab\x80", "\x80", "a\xFE" "b", "a\xFF"})
    {
        const Qo_String result(text, 0, Qo_String::ENCODING_UTF8);
        EXPECT_TRUE(result.IsEmpty()) << text;
        EXPECT_TRUE(HasBuffer(result)) << "the empty result holds the terminator";
    }
    // Continuation bytes after a lead byte are not checked.
    EXPECT_EQ(Units(Qo_String("\xC3\x41", 0, Qo_String::ENCODING_UTF8)), u"\u00C1");
}

TEST(Qo_String, NumbersAndPointers)
{
    // 3.4025e38 is still a finite float, but beyond the limit of 3.402E38, so it gives the message
    // just as infinity does. A nan compares false with every limit and is written as such. For
    // floats the second argument is the number of decimals, and 9 is cut to 6.
    struct Case
    {
        const char* name;
        Qo_String text;
        const char16_t* expected;
    } cases[] = {
        {"int", Qo_String(-42), u"-42"},
        {"minimum int", Qo_String(INT_MIN), u"-2147483648"},
        {"unsigned", Qo_String(4294967295u), u"4294967295"},
        {"float with 2 decimals", Qo_String(1.5f, 2), u"1.50"},
        {"float with 0 decimals", Qo_String(2.0f, 0), u"2"},
        {"decimals are limited to 6", Qo_String(1.0f, 9), u"1.000000"},
        {"above the boundary", Qo_String(3.4025e38f, 2), u"Number not within boundary ]-3.402E38,3.402E38["},
        {"below the boundary", Qo_String(-3.4025e38f, 2), u"Number not within boundary ]-3.402E38,3.402E38["},
        {"infinity", Qo_String(std::numeric_limits<float>::infinity(), 2),
         u"Number not within boundary ]-3.402E38,3.402E38["},
        {"nan", Qo_String(std::numeric_limits<float>::quiet_NaN(), 2), u"nan"},
        {"beyond 1e9 with all its digits", Qo_String(2e9f, 2), u"2000000000.00"},
        {"beyond 17 digits with an exponent", Qo_String(-1e30f, 6), u"-1.000000e30"},
        {"pointer", Qo_String(reinterpret_cast<const void*>(255)), u"00000000000000FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Units(c.text), c.expected) << c.name;
}

// Whole numbers and integers take a path of their own, which must give the
// formatter's very text, at every edge of it.
TEST(Qo_String, NumbersReadAsTheFormatterWritesThem)
{
    // The expected text comes from Qo_Snprintf, not from the standard formatter, whose %f would
    // write -1e30 with all its digits instead of an exponent.
    const auto formatted = [](const char* pPattern, auto... values) {
        char text[64];
        Qo_Snprintf(text, sizeof(text), pPattern, values...);
        return UTF8(Qo_String(text));
    };
    // INT_MIN has no positive counterpart in int, so a conversion that simply negates the value
    // would overflow. Its neighbour and the changes in digit count, such as 9 to 10, are the other
    // edges.
    const int ints[] = {0, 1, -1, 9, 10, -10, 99, 100, 12345, -98765, 2147483647, INT_MIN, INT_MIN + 1};
    for (int value : ints)
        EXPECT_EQ(UTF8(Qo_String(value)), formatted("%d", value)) << value;
    const unsigned uints[] = {0u, 1u, 10u, 4294967295u, 2147483648u};
    for (unsigned value : uints)
        EXPECT_EQ(UTF8(Qo_String(value)), formatted("%u", value)) << value;
    // 16777216 is 2 to the 24th, up to which a float holds every whole number. -0.0 and -1e-7 test
    // the sign of a result whose digits are all zero: with 6 decimals, 1e-7 rounds to nothing.
    const float floats[] = {0.0f,      -0.0f,     1.0f,      -1.0f,      40.0f,       -200.0f,    1024.0f,
                            65535.0f,  16777215.0f, -16777215.0f, 16777216.0f, 33554432.0f, 0.5f,  -0.25f,
                            1.5f,      123.456f,  1e-7f,     -1e-7f,     2e9f,        -1e30f};
    for (float value : floats)
        for (unsigned char decimals : {0, 1, 2, 6, 9})
            EXPECT_EQ(UTF8(Qo_String(value, decimals)),
                      formatted("%.*f", decimals > 6 ? 6 : static_cast<int>(decimals), static_cast<double>(value)))
                << value << " with " << static_cast<int>(decimals) << " decimals";
}

TEST(Qo_String, Assignment)
{
    Qo_String text("abc");
    const char16_t* buffer = text.GetBuffer();
    const Qo_String xyz("xyz");
    text = xyz;
    EXPECT_EQ(text.GetBuffer(), buffer) << "a text of the same size reuses the buffer";
    EXPECT_EQ(Units(text), u"xyz");

    // Five units of two bytes, the terminator not counted. A null text returns 0 below and also
    // gives up the buffer.
    EXPECT_EQ(text = "hello", 10u) << "8-bit assignment returns the byte length";
    EXPECT_EQ(Units(text), u"hello");
    EXPECT_EQ(text = static_cast<const char*>(nullptr), 0u);
    EXPECT_FALSE(HasBuffer(text));

    text.AssignUTF8("\xE2\x82\xAC!");
    EXPECT_EQ(Units(text), u"\u20AC!");
    text = u"wide";
    EXPECT_EQ(Units(text), u"wide");

    text = Qo_String();
    EXPECT_FALSE(HasBuffer(text)) << "a source without buffer frees the buffer";
    text = Qo_String("");
    EXPECT_TRUE(HasBuffer(text)) << "a source holding only the terminator is copied as such";

    Qo_String self("self");
    const Qo_String& alias = self;
    // Source and target are one object here, so an assignment that frees the old buffer before
    // copying would lose the text.
    self = alias;
    EXPECT_EQ(Units(self), u"self");

    Qo_String moved(std::move(self));
    EXPECT_EQ(Units(moved), u"self");
    // Clear gives up the buffer and does not merely shorten the text, as HasBuffer shows.
    moved.Clear();
    EXPECT_FALSE(HasBuffer(moved));
}

TEST(Qo_String, Concatenation)
{
    const Qo_String ab("ab");
    EXPECT_EQ(Units(ab + Qo_String("cd")), u"abcd");
    EXPECT_EQ(Units(ab + "cd"), u"abcd");
    EXPECT_EQ(Units("cd" + ab), u"cdab");
    EXPECT_EQ(Units(Qo_String() + ab), u"ab");
    // An empty left side gives a copy of the right side, whatever its form.
    EXPECT_TRUE(HasBuffer(Qo_String() + Qo_String("")));
    // The left side has a buffer and the right side none, and the sum has none either: the form
    // follows the right side.
    EXPECT_FALSE(HasBuffer(Qo_String("") + Qo_String()));

    Qo_String text("a");
    text += Qo_String("b");
    text += "c";
    text += u'd';
    EXPECT_EQ(Units(text), u"abcd");
    // The appended text lies in the very buffer that may have to move to make room, so it must
    // stay readable until it has been copied.
    text += text;
    EXPECT_EQ(Units(text), u"abcdabcd");
    // A zero unit is neither taken as the end of the text nor left out: 8 units become 9.
    text += char16_t(0);
    EXPECT_EQ(text.GetLength(), 9u) << "appending a unit appends exactly that unit";

    Qo_String fromNothing;
    fromNothing += u'x';
    EXPECT_EQ(Units(fromNothing), u"x");
}

TEST(Qo_String, ManyAppendsKeepEveryUnitInOrder)
{
    // Appends that land in the room an earlier append left and appends
    // that move the text, mixed with copies, sums and appends of the text
    // to itself.
    Qo_String text;
    std::u16string expected;
    for (int i = 0; i < 5000; ++i)
    {
        const char16_t unit = static_cast<char16_t>(u'a' + i % 26);
        text += unit;
        expected += unit;
        // Every seventh pass also appends a dash and the number, so the added pieces range from
        // one unit to the five of "-4998" and meet the end of the room at changing places.
        if (i % 7 == 0)
        {
            text += Qo_String("-") + Qo_String(i);
            expected += u"-";
            for (const char c : std::to_string(i))
                expected += static_cast<char16_t>(c);
        }
        if (i % 1000 == 999)
        {
            const Qo_String copy(text);
            EXPECT_EQ(Units(copy), expected);
            Qo_String assigned;
            // The "!" appended to the copy must not show up in text, which later passes go on
            // comparing with expected.
            assigned = text;
            assigned += "!";
            EXPECT_EQ(Units(assigned), expected + u"!");
            EXPECT_EQ(Units(text + "?"), expected + u"?");
        }
    }
    EXPECT_EQ(text.GetLength(), expected.size());
    EXPECT_EQ(Units(text), expected);
    text += text;
    EXPECT_EQ(Units(text), expected + expected);
    EXPECT_EQ(text.GetBuffer()[text.GetLength()], u'\0') << "still terminated";

    // A moved string takes its room along, and the one left behind is empty.
    Qo_String moved(std::move(text));
    moved += u'z';
    EXPECT_EQ(Units(moved), expected + expected + u"z");
    Qo_String target("old");
    target = std::move(moved);
    target += u'y';
    EXPECT_EQ(Units(target), expected + expected + u"zy");
    // Clear gives up the buffer, so the room noted for it has to go too. An append that still
    // counted on that room would write outside any buffer.
    target.Clear();
    target += u'q';
    EXPECT_EQ(Units(target), u"q");
}

TEST(Qo_String, Comparison)
{
    // The order is that of the stored bytes, not of the unit values: on a little-endian machine
    // 0100 comes before 00FF. Comparing whole units would turn that case around. A text that is
    // the beginning of another comes before it, and length alone decides nothing, as "b" after
    // "abc" shows.
    struct Case
    {
        Qo_String left;
        Qo_String right;
        bool less;
        bool equal;
    } cases[] = {
        {Qo_String("A"), Qo_String("B"), true, false},
        {Qo_String("ab"), Qo_String("abc"), true, false},
        {Qo_String(u"\u0100"), Qo_String(u"\u00FF"), true, false},   // bytes 00 01 before FF 00
        {Qo_String(), Qo_String("a"), true, false},
        {Qo_String("a"), Qo_String("a"), false, true},
        {Qo_String(), Qo_String(""), false, true},
        {Qo_String("b"), Qo_String("abc"), false, false},
    };
    for (const Case& c : cases)
    {
        const std::string name = UTF8(c.left) + " vs " + UTF8(c.right);
        EXPECT_EQ(c.left < c.right, c.less) << name;
        EXPECT_EQ(c.right > c.left, c.less) << name;
        EXPECT_EQ(c.left == c.right, c.equal) << name;
        EXPECT_EQ(c.left != c.right, !c.equal) << name;
        // Neither less nor equal must mean greater; without this check a pair for which every
        // comparison is false would pass.
        if (!c.less && !c.equal)
        {
            EXPECT_TRUE(c.left > c.right) << name;
        }
    }
}

TEST(Qo_String, CharactersAndSubstrings)
{
    const Qo_String text("abcdxef");
    // The arguments are start, count and an optional stop unit, and a count of 0 sets no limit.
    // From 2 up to the x at 4 gives "cd" without the x, and starting on the x itself gives an
    // empty text. A start at 7, the length, is allowed and gives nothing.
    struct Case
    {
        const char* name;
        Qo_String actual;
        const char16_t* expected;
    } cases[] = {
        {"to the stop unit", text.GetSubString(2, 0, u'x'), u"cd"},
        {"stop unit at the start", text.GetSubString(4, 0, u'x'), u""},
        {"count", text.GetSubString(1, 2), u"bc"},
        {"count beyond the end", text.GetSubString(5, 100), u"ef"},
        {"count 0 is to the end", text.GetSubString(3, 0), u"dxef"},
        {"start beyond the end", text.GetSubString(7, 1), u""},
        {"character", text.GetCharAt(1), u"b"},
        {"character beyond the end", text.GetCharAt(7), u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Units(c.actual), c.expected) << c.name;
}

TEST(Qo_String, Find)
{
    const Qo_String text("xxab");
    const Qo_String ab("ab");
    // The start limits where a match may begin, itself included. "ab" lies at 2, so a backward
    // search from 3 finds it and one from 1 does not, while "x" backwards from 3 gives 1, the
    // later of the two. Sought text longer than the searched one must be caught before the lengths
    // are subtracted, since an unsigned difference would wrap around.
    struct Case
    {
        const char* name;
        Qo_String sought;
        unsigned start;
        bool backwards;
        unsigned expected;
    } cases[] = {
        {"forwards from 0", ab, 0, false, 2},
        {"forwards from the match", ab, 2, false, 2},
        {"forwards past the match", ab, 3, false, NOT_FOUND},
        {"backwards from 3", ab, 3, true, 2},
        {"backwards from before the match", ab, 1, true, NOT_FOUND},
        {"backwards finds the last before start", Qo_String("x"), 3, true, 1},
        {"empty sought text", Qo_String(""), 0, false, NOT_FOUND},
        {"sought text longer than the text", Qo_String("xxabc"), 0, false, NOT_FOUND},
        {"start beyond the end", ab, 4, false, NOT_FOUND},
        {"absent", Qo_String("ba"), 0, false, NOT_FOUND},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.Find(c.sought, c.start, c.backwards), c.expected) << c.name;
    EXPECT_EQ(Qo_String().Find(ab, 0, false), NOT_FOUND);
}

TEST(Qo_String, Split)
{
    // With a separator the cut falls behind the last one that lies before the position, and the
    // separator stays on the left. In "ab/cd/ef" the separators lie at 2 and 5, so position 5
    // still cuts after the first. Without a separator the cut is at the position itself, and a
    // position beyond the end counts as the end.
    struct Case
    {
        const char* name;
        unsigned position;
        char16_t separator;
        const char16_t* left;
        const char16_t* right;
        // The byte length of the left part: "ab/" has 3 units and gives 6, the whole text gives
        // 16. 0 means that everything went to the right.
        unsigned result;
    } cases[] = {
        {"at the last separator before the position", 4, u'/', u"ab/", u"cd/ef", 6},
        {"separator beyond the position is not used", 5, u'/', u"ab/", u"cd/ef", 6},
        {"last separator", 100, u'/', u"ab/cd/", u"ef", 12},
        {"no separator before the position", 2, u'/', u"", u"ab/cd/ef", 0},
        {"absent separator", 8, u'-', u"", u"ab/cd/ef", 0},
        {"without separator", 3, 0, u"ab/", u"cd/ef", 6},
        {"position beyond the end", 100, 0, u"ab/cd/ef", u"", 16},
    };
    for (const Case& c : cases)
    {
        Qo_String text("ab/cd/ef");
        Qo_String left;
        Qo_String right;
        EXPECT_EQ(text.Split(c.position, &left, &right, c.separator), c.result) << c.name;
        EXPECT_EQ(Units(left), c.left) << c.name;
        EXPECT_EQ(Units(right), c.right) << c.name;
    }

    Qo_String text("ab/cd");
    Qo_String right;
    // The string being split is also an output, so both parts must be taken from it before it is
    // overwritten.
    EXPECT_EQ(text.Split(9, &text, &right, u'/'), 6u);
    EXPECT_EQ(Units(text), u"ab/") << "the left output may be the string itself";
    EXPECT_EQ(Units(right), u"cd");
    Qo_String other("ab/cd");
    EXPECT_EQ(other.Split(9, nullptr, &other, u'/'), 6u);
    EXPECT_EQ(Units(other), u"cd") << "the right output may be the string itself";

    Qo_String none;
    Qo_String untouched("keep");
    EXPECT_EQ(none.Split(1, &untouched, &untouched), 0u);
    EXPECT_EQ(Units(untouched), u"keep") << "a string without buffer leaves the outputs unchanged";
}

TEST(Qo_String, ConvertsToLatin1UTF8AndUTF16)
{
    const Qo_String text(u"a\u00E9\u20AC\u07FF");
    std::unique_ptr<char[]> latin1(text.ToLatin1Copy());
    EXPECT_STREQ(latin1.get(), "a\xE9") << "units of 256 and above are left out";

    // A null target only measures. The sum follows the units: 1 byte for a, 2 for E9, 3 for 20AC
    // and 2 for 07FF, the last unit that fits in two bytes. The terminator is not counted.
    EXPECT_EQ(text.ToUTF8(nullptr), 1u + 2u + 3u + 2u);
    EXPECT_EQ(UTF8(text), "a\xC3\xA9\xE2\x82\xAC\xDF\xBF");
    char buffer[16];
    EXPECT_EQ(Qo_String(u"\u20AC").ToUTF8(buffer), 3u);
    // Reading the array as a C string relies on ToUTF8 writing a terminator, although its result
    // of 3 leaves it out.
    EXPECT_EQ(std::string(buffer), "\xE2\x82\xAC");
    EXPECT_EQ(UTF8(Qo_String()), "");

    std::unique_ptr<char16_t[]> units(text.ToUTF16Copy());
    EXPECT_EQ(std::u16string(units.get()), u"a\u00E9\u20AC\u07FF");
    // Even a string without buffer yields an allocated, terminated array, so callers need no null
    // check.
    std::unique_ptr<char16_t[]> nothing(Qo_String().ToUTF16Copy());
    EXPECT_EQ(nothing[0], 0);
    char16_t copy[8];
    // With a target given, the result is in bytes, 4 for two units.
    EXPECT_EQ(Qo_String("xy").ToUTF16Copy(copy), 4u);
    EXPECT_EQ(std::u16string(copy), u"xy");
}

TEST(Qo_String, UTF8OutputJoinsSurrogatePairsAndSkipsLoneSurrogatesWithALine)
{
    // A high surrogate is joined only with a low one directly behind it. In D83D D83D DE00 the
    // first is skipped and the second still finds its partner, so one line is printed. A letter
    // behind a lone high surrogate is kept, and a low before a high makes two lone ones.
    struct Case
    {
        const char* name;
        std::u16string units;
        std::string bytes;
        unsigned skipped;   // lines on standard output
    } cases[] = {
        {"pair between two letters", u"a\xD83D\xDE00" "b", "a\xF0\x9F\x98\x80" "b", 0},
        {"first and last pair", u"\xD800\xDC00\xDBFF\xDFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", 0},
        {"lone high surrogate", u"\xD800", "", 1},
        {"lone low surrogate", u"x\xDC00", "x", 1},
        {"low before high", u"\xDE00\xD83D", "", 2},
        {"high, then a pair", u"\xD83D\xD83D\xDE00", "\xF0\x9F\x98\x80", 1},
        {"pair, then a low", u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80", 1},
        {"high before a letter", u"\xD83D" "a", "a", 1},
    };
    for (const Case& c : cases)
    {
        const Qo_String text(c.units.c_str());
        EXPECT_EQ(text.ToUTF8(nullptr), c.bytes.size()) << c.name;
        // The capture begins after the measuring call above and covers only the copy. One line per
        // lone surrogate is expected, so a copy that measures first and then writes must not print
        // in both passes.
        testing::internal::CaptureStdout();
        const std::string bytes = UTF8(text);
        // Text still waiting in the stdout buffer has to come out before the capture ends, or it
        // would be missing from it.
        std::fflush(stdout);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(bytes, c.bytes) << c.name;
        std::string lines;
        for (unsigned i = 0; i < c.skipped; ++i)
            lines += "Surrogate detected and skipped!\n";
        EXPECT_EQ(printed, lines) << c.name;
        if (c.skipped == 0)
        {
            // Only well-formed text can come back unchanged, as skipped units are lost.
            EXPECT_EQ(Units(Qo_String(bytes.c_str(), 0, Qo_String::ENCODING_UTF8)), c.units) << c.name << " round trip";
        }
    }
}

namespace
{

// The value is checked on failure too, because the conversions hand out what they had read up to
// the point where they stopped.
template <typename T>
struct ParseCase
{
    const char* text;
    bool ok;
    T value;
};

// Runs one number conversion over its cases; a string without buffer always
// fails with 0.
template <typename T>
void ExpectParses(bool (Qo_String::*parse)(T&) const, std::initializer_list<ParseCase<T>> cases)
{
    for (const ParseCase<T>& c : cases)
    {
        // 99 is not expected in any case, so a conversion that leaves its output untouched is
        // noticed.
        T value = 99;
        EXPECT_EQ((Qo_String(c.text).*parse)(value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    T value = 99;
    EXPECT_FALSE((Qo_String().*parse)(value));
    EXPECT_EQ(value, T(0));
}

} // namespace

TEST(Qo_String, ToInt)
{
    // Leading blanks and tabs are skipped, then one sign is taken, then digits. No digits at all
    // count as 0 and succeed, while a trailing blank or a newline fails. Too large a number fails
    // with the value wrapped to 32 bits: 5000000000 less 4294967296 is 705032704. "-12a" fails
    // too, but with its sign applied.
    ExpectParses<int>(&Qo_String::ToInt, {
        {" -2147483648", true, INT_MIN}, {"2147483647", true, INT_MAX}, {"2147483648", false, INT_MIN},
        {"5000000000", false, 705032704}, {"12a", false, 12}, {"-12a", false, -12},
        {"", true, 0}, {" \t+", true, 0}, {"-", true, 0}, {"\t+7", true, 7}, {"1 ", false, 1}, {"\n1", false, 0},
    });
}

TEST(Qo_String, ToUInt)
{
    // A minus is not accepted, so "-1" stops before its first digit and leaves 0. 4294967296 is 2
    // to the 32nd, wraps to 0 and is reported as a failure.
    ExpectParses<unsigned>(&Qo_String::ToUInt, {
        {"-1", false, 0}, {"4294967295", true, 4294967295u}, {"4294967296", false, 0},
        {"+5", true, 5},  {" ", true, 0},                     {"7x", false, 7},
    });
}

// Comma and point both start the fraction, and an exponent is not understood: "1e3" stops at the e
// with 1. On failure the sign is not applied, unlike in ToInt: "-2.5x" leaves 2.5.
TEST(Qo_String, ToFloat)
{
    // Every expected value is exact in single precision, also after the
    // repeated multiplications by 0.1 of the fraction digits.
    ExpectParses<float>(&Qo_String::ToFloat, {
        {"3,25", true, 3.25f}, {"3.25", true, 3.25f}, {"-2.5", true, -2.5f}, {"  +10", true, 10.0f},
        {"1e3", false, 1.0f},  {"-2.5x", false, 2.5f}, {"", true, 0.0f},     {".5", true, 0.5f},
    });
}

TEST(Qo_String, CharacterHelpers)
{
    // The leading one bits of the byte give the size. 0 marks bytes that cannot start a character,
    // namely continuation bytes, FE and FF. The sizes 5 and 6 belong to sequences that give no
    // unit but can still be stepped over.
    struct SizeCase
    {
        unsigned char lead;
        unsigned size;
    } sizes[] = {{0x41, 1}, {0x80, 0}, {0xBF, 0}, {0xC3, 2}, {0xE2, 3}, {0xF0, 4}, {0xF8, 5}, {0xFC, 6}, {0xFE, 0}, {0xFF, 0}};
    for (const SizeCase& c : sizes)
        EXPECT_EQ(Qo_String::GetUTF8CharSize(static_cast<char>(c.lead)), c.size) << int(c.lead);

    const char16_t unit[] = u"\u20AC";
    // The result is a single unit, so a four-byte character, which needs two, gives 0, as does
    // malformed input. An 8-bit byte is sign-extended here, E9 to FFE9, whereas the constructor
    // for 8-bit text makes it 00E9.
    struct DecodeCase
    {
        const char* name;
        const char* text;
        int encoding;
        char16_t expected;
    } decodes[] = {
        {"UTF-16 unit", reinterpret_cast<const char*>(unit), Qo_String::ENCODING_UTF16, u'\u20AC'},
        {"8-bit byte is sign-extended", "\xE9", Qo_String::ENCODING_8BIT, u'\xFFE9'},
        {"8-bit ASCII", "A", Qo_String::ENCODING_8BIT, u'A'},
        {"UTF-8 three bytes", "\xE2\x82\xAC", Qo_String::ENCODING_UTF8, u'\u20AC'},
        {"UTF-8 two bytes", "\xC3\xA9", Qo_String::ENCODING_UTF8, u'\u00E9'},
        {"UTF-8 four bytes give 0", "\xF0\x9F\x98\x80", Qo_String::ENCODING_UTF8, 0},
        {"UTF-8 continuation byte gives 0", "\x80", Qo_String::ENCODING_UTF8, 0},
        {"UTF-8 cut short gives 0", "\xE2\x82", Qo_String::ENCODING_UTF8, 0},
    };
    for (const DecodeCase& c : decodes)
        EXPECT_EQ(Qo_String::DecodeChar(c.text, c.encoding), c.expected) << c.name;
}
