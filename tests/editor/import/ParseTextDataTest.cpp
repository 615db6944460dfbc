#include "ParseTextData.h"
#include "TypeToolElement.h"

#include "EditorFolderTest.h"
#include "PsdFileBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::TextTokenKind;
using qev::TypeToolElement;

std::unique_ptr<TypeToolElement> Parse(const std::string& data)
{
    return qev::ParseTextData(reinterpret_cast<const Qo_UByte*>(data.data()), static_cast<Qo_UInt32>(data.size()));
}

// A string of engine data: parentheses around a byte-order mark and UTF-16 units.
std::string Text(const std::u16string& text)
{
    return "(\xFE\xFF" + PsdUtf16Text(text) + ")";
}

// The names of an element's children in order, and their first values.
std::string Describe(const TypeToolElement& element)
{
    std::string out;
    for (const auto& pChild : element.GetChildren())
    {
        out += pChild->GetName();
        if (!pChild->GetValues().empty())
            out += "=" + pChild->GetValues()[0];
        if (!pChild->GetChildren().empty())
            out += "{" + Describe(*pChild) + "}";
        out += " ";
    }
    return out;
}

class ParseTextDataTest : public EditorFolderTest
{
};

TEST_F(ParseTextDataTest, DictionaryKeysBecomeChildrenOfTheRoot)
{
    const auto pRoot = Parse("\n\n<<\n\t/A 1\n\t/B true\n\t/C " + Text(u"Hi\r") + "\n>>");
    EXPECT_EQ(pRoot->GetName(), "ROOT");
    EXPECT_EQ(pRoot->GetParent(), nullptr);
    ASSERT_EQ(pRoot->GetChildren().size(), 3u);
    EXPECT_EQ(pRoot->GetChild("A")->GetValues(), std::vector<std::string>{"1"});
    EXPECT_EQ(pRoot->GetChild("B")->GetValues(), std::vector<std::string>{"true"});
    // The carriage return became a line feed, and the last line feed a zero byte.
    EXPECT_EQ(pRoot->GetChild("C")->GetValues(), std::vector<std::string>{std::string("Hi\0", 3)});
    EXPECT_EQ(pRoot->GetChild("C")->GetParent(), pRoot.get());
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ParseTextDataTest, ValuesOfTheKindsAreKeptOrDropped)
{
    struct Case
    {
        const char* name;
        std::string data;
        std::string tree;
    };
    const Case cases[] = {
        {"number array", "<< /V [ 1.0 0.5 0 .25 ] /W 2 >>", "V=1.0 W=2 "},
        {"nested dictionary", "<< /D << /E -3 /F false >> /G 4 >>", "D{E=-3 F=false } G=4 "},
        {"array of dictionaries", "<< /R [ << /X 1 >> << /X 2 >> ] /S 5 >>", "R{X=1 } R{X=2 } S=5 "},
        {"empty array", "<< /E [ ] /F 1 >>", "F=1 "},
        {"array of strings", "<< /T [ " + Text(u"one") + " " + Text(u"two") + " ] /U 1 >>", "T=one U=1 "},
        {"array of arrays", "<< /A [ [ 1 ] ] /B 1 >>", "B=1 "},
        {"words in capitals", "<< /A True /B FALSE /C 1 >>", "C=1 "},
        {"a key before the group end swallows it", "<< /D << /A >> /B 1 >> /C 2 >>", "D{B=1 } C=2 "},
        {"tokens after the last group end", "<< /A 1 >> /B 2 << /C 3 >>", "A=1 "},
        {"text before the first group", "/Z 9 junk << /A 1 >>", "A=1 "},
        {"a key twice", "<< /A 1 /A 2 >>", "A=1 A=2 "},
    };
    for (const Case& c : cases)
    {
        const auto pRoot = Parse(c.data);
        EXPECT_EQ(Describe(*pRoot), c.tree) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ParseTextDataTest, NumberArraysKeepTheirValuesAsWritten)
{
    const auto pRoot = Parse("<< /V [ 1.0 0.5 0 .25 ] >>");
    ASSERT_TRUE(pRoot->HasChild("V"));
    EXPECT_EQ(pRoot->GetChild("V")->GetValues(), (std::vector<std::string>{"1.0", "0.5", "0", ".25"}));
}

TEST_F(ParseTextDataTest, EntriesOfAnArrayOfDictionariesShareTheirName)
{
    const auto pRoot = Parse("<< /R [ << /X 1 >> << /X 2 >> ] >>");
    EXPECT_EQ(pRoot->GetChildCount("R"), 2u);
    ASSERT_NE(pRoot->GetChild("R", 1), nullptr);
    EXPECT_EQ(pRoot->GetChild("R", 1)->GetChild("X")->GetValues()[0], "2");
    EXPECT_EQ(pRoot->GetChild("R", 2), nullptr);
    EXPECT_EQ(pRoot->GetChild("r"), nullptr);
    EXPECT_FALSE(pRoot->HasChild("X"));
    EXPECT_EQ(pRoot->GetChildCount("X"), 0u);
}

// One flag for the whole parse: the end of an array of strings inside an entry
// of an array of dictionaries ends that array too, so the next entry's keys
// land in the enclosing element and its end closes that one.
TEST_F(ParseTextDataTest, AnArrayEndInsideAnEntryEndsTheArrayOfDictionaries)
{
    const auto pRoot = Parse("<< /R [ << /T [ " + Text(u"a") + " " + Text(u"b") + " ] >> << /X 1 >> ] /Y 2 >>");
    EXPECT_EQ(Describe(*pRoot), "R{T=a } X=1 ");
}

// The values keep the characters up to U+00FF; the element's text keeps
// every character.
TEST_F(ParseTextDataTest, TextsKeepTheirLatinCharactersOnly)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        std::string expected;
        std::u16string whole;
    };
    const Case cases[] = {
        {"e acute", u"caf\u00E9", "caf\xE9", u"caf\u00E9"},
        {"euro sign", u"5\u20AC", "5", u"5\u20AC"},
        {"final space", u"Go ", std::string("Go\0", 3), u"Go"},
        {"final space after a euro sign", u"5\u20AC ", std::string("5\0", 2), u"5\u20AC"},
        {"inner carriage return", u"a\rb", "a\nb", u"a\nb"},
        {"backslash", u"a\\b", "a\\b", u"a\\b"},
        {"empty", u"", "", u""},
        {"a pair of surrogates", u"x\U0001F600", "x", u"x\U0001F600"},
        {"a high surrogate alone", std::u16string(u"x") + char16_t(0xD83D) + u"y", "xy", u"xy"},
        {"a low surrogate alone", std::u16string(u"x") + char16_t(0xDE00), "x", u"x"},
        {"a byte-order mark inside", u"x\uFEFFy", "xy", u"x\uFEFFy"},
    };
    for (const Case& c : cases)
    {
        const auto pRoot = Parse("<< /T " + Text(c.text) + " /N 1 >>");
        ASSERT_TRUE(pRoot->HasChild("T")) << c.name;
        EXPECT_EQ(pRoot->GetChild("T")->GetValues()[0], c.expected) << c.name;
        EXPECT_TRUE(pRoot->GetChild("T")->GetText() == c.whole) << c.name;
        EXPECT_TRUE(pRoot->GetChild("N")->GetText().empty()) << c.name;
        // The first string of an array keeps its text too.
        const auto pArray = Parse("<< /A [ " + Text(c.text) + " " + Text(u"next") + " ] >>");
        ASSERT_TRUE(pArray->HasChild("A")) << c.name;
        EXPECT_TRUE(pArray->GetChild("A")->GetText() == c.whole) << c.name;
    }
}

// Writers put a backslash before every "(", ")" and "\\" byte of a string,
// whichever byte of its UTF-16 unit it is: the escapes are taken before the
// bytes are paired, so such a text reads whole. A backslash before any other
// byte is a byte of its own, and a string without escapes reads as it is.
TEST_F(ParseTextDataTest, EscapesAreTakenBeforeTheBytesArePaired)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* name;
        std::string data; // the string's bytes between its parentheses
        std::string value;
        std::u16string whole;
    };
    const Case cases[] = {
        {"parentheses, as Photoshop writes them", "\xFE\xFF"s + PsdEscapedUtf16Text(u"Press (OK)"), "Press (OK)",
         u"Press (OK)"},
        {"a backslash", "\xFE\xFF"s + PsdEscapedUtf16Text(u"C:\\temp"), "C:\\temp", u"C:\\temp"},
        {"an escaped parenthesis where the pairs unescaped would end the text", "\0a\0\\)\0b"s, "a)b", u"a)b"},
        {"an escaped parenthesis as a unit's first byte", PsdEscapedUtf16Text(u"x\u2829y"), "xy", u"x\u2829y"},
        {"an escaped backslash as a unit's first byte", PsdEscapedUtf16Text(u"\u5C00\u5C5C"), "", u"\u5C00\u5C5C"},
        {"an escaped parenthesis in a unit beyond U+00FF", PsdEscapedUtf16Text(u"\u0128!"), "!", u"\u0128!"},
        {"a backslash before another byte stays", "\0a\0\\\0b"s, "a\\b", u"a\\b"},
        {"an unescaped parenthesis as a unit's second byte", "\0a\0)\0b"s, "a)b", u"a)b"},
        {"an unescaped parenthesis on a unit's first byte ends it", "\0a)\0b"s, "a", u"a"},
    };
    for (const Case& c : cases)
    {
        const auto pRoot = Parse("<< /T (" + c.data + ") /U 1 >>");
        ASSERT_TRUE(pRoot->HasChild("T")) << c.name;
        EXPECT_EQ(pRoot->GetChild("T")->GetValues()[0], c.value) << c.name;
        EXPECT_TRUE(pRoot->GetChild("T")->GetText() == c.whole) << c.name;
        EXPECT_TRUE(pRoot->HasChild("U")) << c.name;
    }
}

// The engine data of a text "Press (OK)" over two lines with a backslash, as
// Photoshop lays it out (tabs and line ends, a closing carriage return) and
// as a script library writes it (one line): both give the same text.
TEST_F(ParseTextDataTest, TextsWithParenthesesReadWholeInTheWritersForms)
{
    const std::string text = "(\xFE\xFF" + PsdEscapedUtf16Text(u"Press (OK)\rto go \\ back\r") + ")";
    const std::string photoshop = "\n\n<<\n\t/EngineDict\n\t<<\n\t\t/Editor\n\t\t<<\n\t\t\t/Text " + text +
                                  "\n\t\t>>\n\t>>\n>>";
    const std::string library = "<< /EngineDict << /Editor << /Text " + text + " >> >> >>";
    for (const std::string& data : {photoshop, library})
    {
        const auto pRoot = Parse(data);
        const TypeToolElement* pText = pRoot->GetChild("EngineDict")->GetChild("Editor")->GetChild("Text");
        ASSERT_NE(pText, nullptr);
        EXPECT_TRUE(pText->GetText() == u"Press (OK)\nto go \\ back");
        EXPECT_EQ(pText->GetValues()[0], std::string("Press (OK)\nto go \\ back\0", 24));
    }
}

TEST_F(ParseTextDataTest, DataWithoutAGroupGivesAnEmptyRoot)
{
    for (const std::string data : {"", "/A 1 /B 2", "   \n\t"})
    {
        const auto pRoot = Parse(data);
        ASSERT_NE(pRoot, nullptr);
        EXPECT_EQ(pRoot->GetName(), "ROOT");
        EXPECT_TRUE(pRoot->GetChildren().empty()) << data;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ParseTextDataTest, ATextThatTheDataCutsOffIsLoggedAndEmpty)
{
    const auto pRoot = Parse("<< /A 1 /T (\xFE\xFF" + PsdUtf16Text(u"abc"));
    ASSERT_TRUE(pRoot->HasChild("T"));
    EXPECT_EQ(pRoot->GetChild("T")->GetValues(), std::vector<std::string>{""});
    EXPECT_TRUE(pRoot->GetChild("T")->GetText().empty());
    EXPECT_EQ(pRoot->GetChild("A")->GetValues()[0], "1");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ParseTextData: error parsing text\n"});
}

TEST_F(ParseTextDataTest, LongEngineDataIsReadWhole)
{
    const auto pRoot = Parse("<< /A 1" + std::string(70000, ' ') + "/B " + Text(u"end") + " >>");
    ASSERT_TRUE(pRoot->HasChild("B"));
    EXPECT_EQ(pRoot->GetChild("B")->GetValues()[0], "end");
}

// Nesting deeper than recursion could go is parsed and destroyed.
TEST_F(ParseTextDataTest, DeeplyNestedDataIsParsedAndFreed)
{
    std::string data;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i)
        data += "/D << ";
    data = "<< " + data + "/X 1";
    auto pRoot = Parse(data);
    const TypeToolElement* pElement = pRoot.get();
    int levels = 0;
    while (pElement->HasChild("D"))
    {
        pElement = pElement->GetChild("D");
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_TRUE(pElement->HasChild("X"));
    pRoot.reset();
}

TEST_F(ParseTextDataTest, TokensAreClassifiedByTheirFirstCharacter)
{
    struct Case
    {
        std::string raw;
        TextTokenKind kind;
        std::string value;
    };
    const Case cases[] = {
        {"(ab)", TextTokenKind::TextOpen, "(ab)"},
        {")", TextTokenKind::TextClose, ""},
        {"<<", TextTokenKind::GroupOpen, ""},
        {"<x", TextTokenKind::GroupOpen, ""},
        {">>", TextTokenKind::GroupClose, ""},
        {"[", TextTokenKind::ArrayOpen, ""},
        {"]", TextTokenKind::ArrayClose, ""},
        {"/Key", TextTokenKind::Property, "Key"},
        {"-x", TextTokenKind::Number, "-x"},
        {".5", TextTokenKind::Number, ".5"},
        {"42", TextTokenKind::Number, "42"},
        {"true", TextTokenKind::Bool, "true"},
        {"false", TextTokenKind::Bool, "false"},
        {"True", TextTokenKind::unknown, ""},
        {"falsey", TextTokenKind::unknown, ""},
        {"", TextTokenKind::unknown, ""},
        {"abc", TextTokenKind::unknown, ""},
    };
    for (const Case& c : cases)
    {
        std::string value = "stale";
        TextTokenKind kind = TextTokenKind::Bool;
        qev::ClassifyTextToken(c.raw, value, kind);
        EXPECT_EQ(kind, c.kind) << c.raw;
        EXPECT_EQ(value, c.value) << c.raw;
    }
}

TEST_F(ParseTextDataTest, TheTokenReaderStopsAtTheGivenLength)
{
    // The bytes past the length hold a closing parenthesis that must not be read.
    const std::string data = std::string("  (\0a\0b)  /K", 12);
    std::string value;
    TextTokenKind kind = TextTokenKind::unknown;
    const auto* pBytes = reinterpret_cast<const Qo_UByte*>(data.data());
    EXPECT_EQ(qev::GetNextTextToken(pBytes, 0, 6, value, kind), 6u);
    EXPECT_EQ(kind, TextTokenKind::TextOpen);
    EXPECT_EQ(value, "(a");
    EXPECT_EQ(qev::GetNextTextToken(pBytes, 0, 12, value, kind), 10u);
    EXPECT_EQ(value, "(ab)");
    EXPECT_EQ(qev::GetNextTextToken(pBytes, 10, 12, value, kind), 12u);
    EXPECT_EQ(kind, TextTokenKind::Property);
    EXPECT_EQ(qev::GetNextTextToken(pBytes, 12, 12, value, kind), 12u);
    EXPECT_EQ(kind, TextTokenKind::unknown);
}

} // namespace
