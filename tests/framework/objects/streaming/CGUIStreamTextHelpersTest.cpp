/*
 * Runs tables of cases through the text helpers of the streaming code: replacing text, splitting
 * it into lists, and escaping it for XML. The last test ties these to the size limit of the
 * readers. XMLValueLength must agree with the length that EscapeForXML really produces, and
 * IsReadableStreamValue must draw its line at CGUIStreamReader::MaxValueSize for that escaped
 * length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGUIStreamReader.h"
#include "CGUIStreamTextHelpers.h"
#include "StreamTestSupport.h"

namespace
{

TEST(ReplaceAllOccurrences, NeverSearchesTheInsertedText)
{
    struct Case
    {
        const char* text;
        const char* search;
        const char* replacement;
        const char* expected;
    };
    // The search goes on behind each insertion; looking into it would never end when "a" becomes
    // "aa". Matches are taken from the left without overlap, so "aaa" with "aa" replaced gives
    // "ba". An empty search text changes nothing.
    const Case cases[] = {
        {"a", "a", "aa", "aa"},
        {"aXa", "a", "aa", "aaXaa"},
        {"\\\"", "\\", "\\\\", "\\\\\""},
        {"aaa", "aa", "b", "ba"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"abc", "b", "", "ac"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
    {
        Qo_String text(c.text);
        ReplaceAllOccurrences(text, Qo_String(c.search), Qo_String(c.replacement));
        EXPECT_EQ(Utf8(text), c.expected) << c.text << " / " << c.search;
    }
}

TEST(ReplaceRange, ReplacesInsideTheTextOnly)
{
    struct Case
    {
        const char* text;
        unsigned position;
        unsigned count;
        const char* replacement;
        const char* expected;
    };
    // A count beyond the end is cut to the text, also where the sum would wrap: 4 + 0xFFFFFFFF is
    // 3 in 32 bits. A count of 0 inserts, but a position at or behind the end changes nothing, so
    // this cannot append.
    const Case cases[] = {
        {"abcdef", 1, 2, "XYZ", "aXYZdef"},
        {"abcdef", 4, 10, "X", "abcdX"},
        {"abcdef", 4, 0xFFFFFFFF, "X", "abcdX"},
        {"abcdef", 0, 0, "X", "Xabcdef"},
        {"abcdef", 6, 1, "X", "abcdef"},
        {"", 0, 1, "X", ""},
    };
    for (const Case& c : cases)
    {
        Qo_String text(c.text);
        ReplaceRange(text, c.position, c.count, Qo_String(c.replacement));
        EXPECT_EQ(Utf8(text), c.expected) << c.text << " at " << c.position;
    }
}

TEST(SplitStringToList, KeepsEmptyPieces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> pieces;
    };
    // There is always one piece more than there are separators: an empty text gives one empty
    // piece, a lone comma two.
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}}, {"abc", {"abc"}}, {"", {""}},          {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},          {"a,", {"a", ""}}, {",", {"", ""}},
    };
    for (const Case& c : cases)
    {
        // Taken from the text itself: a semicolon if it holds one, else a comma.
        const char separator = std::string(c.text).find(';') != std::string::npos ? ';' : ',';
        Qo_TListDoubleLinked<Qo_String> list = SplitStringToList(Qo_String(c.text), separator);
        std::vector<std::string> pieces;
        for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            pieces.push_back(Utf8(pNode->m_Element));
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(EscapeForXML, RoundTripsThroughUnescape)
{
    struct Case
    {
        const char* text;
        const char* escaped;
        const char* unescaped;
    };
    // The third column is separate because one text does not survive: a literal escape for
    // character 10 comes back as a backslash and an n. Unescaping restores the ampersand after the
    // angle brackets but before the line break escape, so only the latter can form anew. A real
    // line break is not escaped at all.
    const Case cases[] = {
        {"A&B<C>", "A&amp;B&lt;C&gt;", "A&B<C>"},
        {"'\"", "&apos;&quot;", "'\""},
        {"a\\nb", "a&#10;b", "a\\nb"},
        {"&lt;", "&amp;lt;", "&lt;"},
        {"&#10;", "&amp;#10;", "\\n"},
        {"a\nb", "a\nb", "a\nb"},
    };
    for (const Case& c : cases)
    {
        Qo_String text(c.text);
        EscapeForXML(text);
        EXPECT_EQ(Utf8(text), c.escaped) << c.text;
        UnescapeFromXML(text);
        EXPECT_EQ(Utf8(text), c.unescaped) << c.text;
    }
}

// The length of a value as the XML form writes it: its UTF-8 bytes after
// the escapes, which is what a reader holds to its limit.
TEST(XMLValueLength, CountsTheWrittenBytes)
{
    struct Case
    {
        std::u16string text;
    };
    // Covers each escape, backslashes not followed by n, and characters of two, three and four
    // UTF-8 bytes. The last of these is a surrogate pair, two units in the text but only four
    // bytes when written.
    const Case cases[] = {
        {u""}, {u"abc"}, {u"A&B<C>"}, {u"'\""}, {u"a\\nb"}, {u"a\\xb\\"}, {u"\u00E9\u20AC"},
        {u"\U0001F600"}, {u"&lt;&#10;"}, {u"a\nb"},
    };
    for (const Case& c : cases)
    {
        const Qo_String text(c.text.c_str(), static_cast<unsigned>(c.text.size()));
        Qo_String escaped = text;
        EscapeForXML(escaped);
        EXPECT_EQ(XMLValueLength(text), Utf8(escaped).size()) << Utf8(text);
    }
    // At the readers' limit: one byte of the buffer stays for the end.
    const unsigned limit = CGUIStreamReader::MaxValueSize;
    EXPECT_TRUE(IsReadableStreamValue(Qo_String(std::string(limit - 1, 'x').c_str())));
    EXPECT_FALSE(IsReadableStreamValue(Qo_String(std::string(limit, 'x').c_str())));
    // Each "&" is written as "&amp;": 16777215 bytes, then 16777220.
    EXPECT_TRUE(IsReadableStreamValue(Qo_String(std::string(limit / 5, '&').c_str())));
    // The division rounds down to 3355443, so this text is only a fifth of the limit long and is
    // refused for its escaped length alone.
    EXPECT_FALSE(IsReadableStreamValue(Qo_String(std::string(limit / 5 + 1, '&').c_str())));
}

} // namespace
