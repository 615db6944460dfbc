/*
 * Checks how rich text markup is parsed into styled fragments, laid out into lines, drawn, and
 * written to and read from a stream. Texts mostly come from the fixture's Text(), which sets the
 * fonts, then the markup, and refreshes. Two helpers turn fragments into short strings, so that a
 * whole parse or layout is compared in one expectation. Log lines, font output and graphics calls
 * pile up in recorders shared by the texts of one test, so a test that looks at a single drawing
 * clears them first.
 */
#include <gtest/gtest.h>

#include "CGUIFactoryManager.h"
#include "CGUIRichText.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "TextTypeID.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Rich texts with the fixed-width test font: every character of every
// font is 10 px wide and 20 px high, so the layout follows from counting.
namespace
{

// These IDs differ from each other and from TEST_FONT, which shows as 1 in the expectations, so
// the number in a described fragment tells which style picked the font.
constexpr FontResource_t BOLD = 2;
constexpr FontResource_t ITALIC = 3;
constexpr FontResource_t BOLD_ITALIC = 4;

using TextList = std::vector<std::string>;

// Each fragment as "text|font", "|style s" and "|breaks n" added when set.
TextList DescribedFragments(const std::vector<CGUIRichText::CRichTextFragment>& fragments)
{
    TextList result;
    for (const CGUIRichText::CRichTextFragment& fragment : fragments)
    {
        std::string entry = ToUtf8(fragment.text) + "|" + std::to_string(fragment.iFontID);
        // Zero values are left out to keep plain entries short: bold text reads "bold|2|style 4",
        // unstyled text just "a|1".
        if (fragment.uiStyle != 0)
            entry += "|style " + std::to_string(fragment.uiStyle);
        if (fragment.uiLineBreaks != 0)
            entry += "|breaks " + std::to_string(fragment.uiLineBreaks);
        result.push_back(entry);
    }
    return result;
}

// The laid-out fragments as "line: text".
TextList LaidOutLines(CGUIRichText& text)
{
    // There is one entry per fragment, not per line, so two fragments side by side give two
    // entries with the same index, as in "0: x" and "0: abc".
    TextList result;
    for (const CGUIRichText::CRichTextFragment& fragment : text.GetLineFragments())
        result.push_back(std::to_string(fragment.uiLineIndex) + ": " + ToUtf8(fragment.text));
    return result;
}

// A markup and what comes of it.
struct RichTextCase
{
    const char* markup;
    // Holds described fragments or laid-out lines, depending on which helper the test compares it
    // with.
    TextList expected;
};

// Provides an owner at 10,20 of 200 by 100 px, which is where the drawn positions in the tests
// start. At 10 px a character, a line holds 20 characters unless Text() is given a smaller width.
class RichTextTest : public ControlTest
{
  protected:
    RichTextTest()
    {
        m_Fonts.SetFontCount(8);
        // Set before any text is made, so that text outside colour tags is expected in 0xFF000001,
        // a value no colour tag here uses.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000001u)));
        m_pOwner = new CGUIObject(Root(), 10, 20, 200, 100, 0);
    }
    // A multi-line text over the owner's whole area unless a width is
    // given, with all four fonts; the markup is parsed once.
    std::unique_ptr<CGUIRichText> Text(const char* markup, float fWidth = 0.0f, bool bSingleLine = false)
    {
        auto pText = std::make_unique<CGUIRichText>(m_pOwner, Qo_String(), 0.0f, 0.0f, bSingleLine);
        // A width of 0 means none was given, and the text keeps the area it was built with.
        if (fWidth > 0.0f)
            pText->SetTextWidth(fWidth);
        // The fonts have to be there before the markup, since SetText does not parse while all
        // four are 0.
        pText->SetFonts(TEST_FONT, BOLD, ITALIC, BOLD_ITALIC);
        pText->SetText(Qo_String(markup, 0, Qo_String::ENCODING_UTF8));
        Refresh();
        return pText;
    }
    // Compares whole lines for equality, so the expected string must carry the final line feed
    // too.
    long Count(const std::string& line) const { return std::count(m_Log.lines.begin(), m_Log.lines.end(), line); }

    CGUIObject* m_pOwner;
};

// One test expects this line once and another expects it not at all. Sharing the constant makes a
// changed wording fail in the first instead of slipping through the second.
const std::string STRAY_CLOSING_B =
    "ERROR: CGUIRichText::ParseTextToRich: Closing tag /b found. But it wasn't opened before!\n";

TEST_F(RichTextTest, TagsSplitTheTextIntoStyledFragments)
{
    // Underline counts 2 and bold 4 in the style, and bold with italic gives 5 whichever tag is
    // outside. Line breaks are counted on the fragment that follows them, so "b" after two break
    // tags has breaks 2.
    const RichTextCase cases[] = {
        {"Hello <b>bold</b> world", {"Hello |1", "bold|2|style 4", " world|1"}},
        {"<i><b>x</b></i>", {"x|4|style 5"}},
        {"<b><i>x</i></b>", {"x|4|style 5"}},
        {"<u>x</u>y", {"x|1|style 2", "y|1"}},
        {"a<br>b", {"a|1", "b|1|breaks 1"}},
        {"a<br><br>b", {"a|1", "b|1|breaks 2"}},
        // An opening character without a closing one is text.
        {"a < b", {"a |1", " b|1"}},
        // Line feeds and runs of blanks become one blank, the ends lose one.
        {"a\n\n  b ", {"a b|1"}},
        {"", {}},
    };
    // The temporary text lives until the end of the whole expression, so the fragments it returns
    // by reference are still there while they are described.
    for (const RichTextCase& c : cases)
        EXPECT_EQ(DescribedFragments(Text(c.markup)->GetFragments()), c.expected) << c.markup;
    // The log is not cleared between the cases, so this one check covers them all.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(RichTextTest, AClosingTagThatWasNotOpenedIsLoggedOnceAndTheTextGoesOn)
{
    std::unique_ptr<CGUIRichText> pText = Text("</b>x");
    EXPECT_EQ(Count(STRAY_CLOSING_B), 1);
    EXPECT_EQ(DescribedFragments(pText->GetFragments()), TextList{"x|1"});
    EXPECT_EQ(LaidOutLines(*pText), TextList{"0: x"});
}

TEST_F(RichTextTest, WithoutAnyFontTheTextIsNotParsed)
{
    // The first parse leaves two fragments to compare with. The second string begins with a stray
    // closing tag, so a parser that ran anyway would show both in changed fragments and in the
    // log.
    std::unique_ptr<CGUIRichText> pText = Text("a<b>b</b>");
    pText->SetFonts(0, 0, 0, 0);
    pText->SetText(Qo_String("</b>other"));
    EXPECT_EQ(DescribedFragments(pText->GetFragments()), (TextList{"a|1", "b|2|style 4"}));
    EXPECT_EQ(Count(STRAY_CLOSING_B), 0);
}

TEST_F(RichTextTest, ListItemsStartLinesWithTheirMarkers)
{
    const RichTextCase cases[] = {
        {"<ul><li>one<li>two</ul>next", {"0: * one", "1: * two", "2: next"}},
        {"<ol><li>one<li>two</ol>next", {"0: 1. one", "1: 2. two", "2: next"}},
    };
    for (const RichTextCase& c : cases)
    {
        std::unique_ptr<CGUIRichText> pText = Text(c.markup);
        EXPECT_EQ(LaidOutLines(*pText), c.expected) << c.markup;
    }

    // An item's further lines are indented by the marker as well: "* one
    // two" does not fit 80 px after the 5 px indentation.
    std::unique_ptr<CGUIRichText> pText = Text("<ul><li>one two</ul>", 80.0f);
    // Of the 75 px left, "* one " takes 60, and "two" would bring it to 90.
    EXPECT_EQ(LaidOutLines(*pText), (TextList{"0: * one ", "1: two"}));
    pText->DoDraw();
    // 10 + 5, then 10 + 5 + the marker's 20.
    EXPECT_EQ(m_Fonts.Drawn(), (TextList{"15,20 * one ", "35,40 two"}));
}

TEST_F(RichTextTest, AColourTagColoursItsRunUntilItsOwnClosingTag)
{
    // The fields red and plain are the colours expected for the first and the second drawn run,
    // and logged tells whether the closing tag is reported as not opened.
    struct Case
    {
        const char* name;
        const char* markup;
        Qo_UInt32 red;
        Qo_UInt32 plain;
        bool logged;
    };
    // Eight digits fill all four bytes of the colour, six leave the top byte 0. The default
    // 0xFF000001 returns only when the closing tag repeats the digits; after the bare tag " plain"
    // is still drawn in 0xFFFF0000.
    const Case cases[] = {
        {"closed by its whole name", "<colorFFFF0000>red</colorFFFF0000> plain", 0xFFFF0000u, 0xFF000001u, false},
        {"closed by the bare tag: stays open", "<colorFFFF0000>red</color> plain", 0xFFFF0000u, 0xFFFF0000u, true},
        {"six digits: alpha 0", "<colorFF0000>red</colorFF0000> plain", 0x00FF0000u, 0xFF000001u, false},
    };
    for (const Case& c : cases)
    {
        // Count() looks at the whole log, so the line logged by the second case would otherwise be
        // counted in the third.
        m_Log.lines.clear();
        std::unique_ptr<CGUIRichText> pText = Text(c.markup);
        m_Fonts.drawn.clear();
        pText->DoDraw();
        // Fatal on a mismatch, because the lines below index both entries.
        ASSERT_EQ(m_Fonts.drawn.size(), 2u) << c.name;
        EXPECT_EQ(m_Fonts.drawn[0].text, "red") << c.name;
        EXPECT_EQ(m_Fonts.drawn[0].uiColor, c.red) << c.name;
        EXPECT_EQ(m_Fonts.drawn[1].text, " plain") << c.name;
        EXPECT_EQ(m_Fonts.drawn[1].uiColor, c.plain) << c.name;
        const std::string closing =
            "ERROR: CGUIRichText::ParseTextToRich: Closing tag /color found. But it wasn't opened before!\n";
        EXPECT_EQ(Count(closing), c.logged ? 1 : 0) << c.name;
    }
}

TEST_F(RichTextTest, NewTextColoursReachTheFragmentsOutsideColourTags)
{
    std::unique_ptr<CGUIRichText> pText = Text("a<colorFF00FF00>b</colorFF00FF00>");
    pText->SetTextColors(0xFF000010u, 0xFF000020u, 0xFF000030u, 0xFF000040u);
    ASSERT_EQ(pText->GetFragments().size(), 2u);
    // Points into the text's own fragments, which a new parse may replace. The checks after the
    // property change therefore fetch the fragments again.
    const Qo_UInt32* pPlain = pText->GetFragments()[0].auiColors;
    // Only the low bytes are joined: a float has 24 bits of precision and would round 0xFF000010,
    // while 0x10 to 0x40 come out exactly as 16 to 64.
    EXPECT_EQ(RecordingGfxWrap::Join({float(pPlain[0] & 0xFF), float(pPlain[1] & 0xFF), float(pPlain[2] & 0xFF),
                                      float(pPlain[3] & 0xFF)}),
              "16,32,48,64");
    EXPECT_EQ(pText->GetFragments()[1].auiColors[3], 0xFF00FF00u);

    // A bound colour property that changes parses again.
    pText->SetTextColorStandardProperty(GUI_PROP_DEFAULT_TEXT_COLOR);
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000077u)));
    // The text was not set again, so the new colour can only have come through the property
    // change. The tagged fragment keeps its own.
    EXPECT_EQ(pText->GetFragments()[0].auiColors[0], 0xFF000077u);
    EXPECT_EQ(pText->GetFragments()[1].auiColors[0], 0xFF00FF00u);
}

TEST_F(RichTextTest, LinesBreakAtBlanksInsideLongWordsAndBeforeUnbreakableRuns)
{
    struct Case
    {
        const char* markup;
        float width;
        TextList expected;
    };
    const Case cases[] = {
        {"abcdefghij", 50, {"0: abcde", "1: fghij"}},
        {"ab cdef", 50, {"0: ab ", "1: cdef"}},
        // A fragment that fits a line of its own moves there whole.
        {"ab cd<b>efg</b>", 50, {"0: ab cd", "1: efg"}},
        {"abcdef <nobr>ghijk</nobr>", 100, {"0: abcdef ", "1: ghijk"}},
        // A blank that does not fit stays behind its line.
        {"abc<b> def</b>", 30, {"0: abc", "0:  ", "1: def"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIRichText> pText = Text(c.markup, c.width);
        EXPECT_EQ(LaidOutLines(*pText), c.expected) << c.markup;
        // Wrapping alone does not count as cutting: two lines of 20 px fit the owner's 100 px of
        // height.
        EXPECT_FALSE(pText->IsCut()) << c.markup;
    }

    // Single-line: cut, with the ellipsis in the room.
    std::unique_ptr<CGUIRichText> pSingle = Text("abcdefghij", 50, true);
    // The three dots take 30 of the 50 px, which leaves room for two characters.
    EXPECT_EQ(LaidOutLines(*pSingle), TextList{"0: ab..."});
    EXPECT_TRUE(pSingle->IsCut());
    // Lines beyond the height are dropped.
    std::unique_ptr<CGUIRichText> pLow = Text("ab<br>cd<br>ef", 100);
    pLow->SetTextHeight(40);
    // A height of 40 px holds two lines of 20, so "ef" on the third is left out.
    EXPECT_EQ(LaidOutLines(*pLow), (TextList{"0: ab", "1: cd"}));
    EXPECT_TRUE(pLow->IsCut());
}

TEST_F(RichTextTest, SoftHyphensBreakFragmentsAfterTheFirst)
{
    // The hyphen place stands after "abc" of the second fragment.
    std::unique_ptr<CGUIRichText> pText = Text("<b>x</b>abc\\-defgh", 60);
    EXPECT_EQ(LaidOutLines(*pText), (TextList{"0: x", "0: abc", "1: defgh"}));
}

TEST_F(RichTextTest, AnEmptyFirstFragmentIsDroppedAndTheRestShown)
{
    // The only character of the bold fragment is a blank at the start of the text. The height of
    // one line shows that the fragment leaves no line of its own behind.
    std::unique_ptr<CGUIRichText> pText = Text("<b> </b>x");
    EXPECT_EQ(LaidOutLines(*pText), TextList{"0: x"});
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pText->GetTextSize(fWidth, fHeight);
    EXPECT_FLOAT_EQ(fHeight, 20.0f);
}

TEST_F(RichTextTest, FragmentsSitOnTheirLinesAndUnderlinedOnesGetALine)
{
    std::unique_ptr<CGUIRichText> pText = Text("a<u>bc</u><br>d");
    // Both recorders are emptied right before the drawing, so the exact comparison below sees this
    // drawing alone.
    m_Fonts.drawn.clear();
    m_Gfx.calls.clear();
    pText->DoDraw();
    EXPECT_EQ(m_Fonts.Drawn(), (TextList{"10,20 a", "20,20 bc", "10,40 d"}));
    const TextList drawing = m_Gfx.Drawing();
    // The line runs under "bc" from x 20 to 40, at y 40, the lower edge of the first 20 px line.
    // It is searched for because other calls may be recorded around it.
    EXPECT_NE(std::find(drawing.begin(), drawing.end(), "Line 20,40,40,40"), drawing.end());
}

TEST_F(RichTextTest, ACopyAndTheStreamKeepFontsTagsAndFragments)
{
    std::unique_ptr<CGUIRichText> pText = Text("Hello <b>bold</b> world");
    std::unique_ptr<CGUIText> pClone(pText->Clone());
    // Clone() returns the base type, so the cast proves that the copy is still a rich text.
    auto* pCopy = dynamic_cast<CGUIRichText*>(pClone.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(DescribedFragments(pCopy->GetFragments()), DescribedFragments(pText->GetFragments()));

    const std::string xml = WritePart(*pText, true);
    EXPECT_EQ(xml.find("<GUIRichText>\n<TextTypeID>-4</TextTypeID>\n<ClassVersion>3</ClassVersion>\n"), 0u);
    for (const char* element : {"BoldFontID", "ItalicFontID", "Bold-ItalicFontID", "TagColor", "TagFinished"})
        EXPECT_NE(xml.find(std::string("<") + element + ">"), std::string::npos) << element;
    // Loading goes through the factory manager rather than a ready-made rich text, so the class
    // has to be found from the type ID in the stream.
    std::unique_ptr<CGUIText> pRead(ReadXml(xml, [](CGUIStreamReader&) {
        return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadTextFromStream();
    }));
    auto* pReadText = dynamic_cast<CGUIRichText*>(pRead.get());
    ASSERT_NE(pReadText, nullptr);
    // Writing the read text again must give the same characters, which covers every value in the
    // stream at once.
    EXPECT_EQ(WritePart(*pReadText, true), xml);
    EXPECT_EQ(DescribedFragments(pReadText->GetFragments()), DescribedFragments(pText->GetFragments()));
    EXPECT_EQ(pReadText->GetBoldFont(), BOLD);

    std::unique_ptr<CGUIText> pMade(CGUIStandardFactory().CreateText(TT_RICH_TEXT));
    EXPECT_NE(dynamic_cast<CGUIRichText*>(pMade.get()), nullptr);
}

TEST_F(RichTextTest, OlderBlocksAndOtherTagsAreRead)
{
    CGUIText plain(nullptr, Qo_String("<colourFF00FF00>x</colour>[b]y"), 0, 0, false);
    // Supplies the part that the older blocks share with a plain text; the version and the rich
    // text's own values are put around it below.
    const std::string textBlock = WritePart(plain, false);
    std::string own = "<BoldFontID>2</BoldFontID>\n<ItalicFontID>3</ItalicFontID>\n"
                      "<Bold-ItalicFontID>4</Bold-ItalicFontID>\n";
    const char* tags[][2] = {{"TagBold", "b"},          {"TagItalic", "i"},       {"TagUnderlined", "u"},
                             {"TagColor", "colour"},    {"TagNoBreak", "nobr"},   {"TagLineBreak", "br"},
                             {"TagOrderedList", "ol"},  {"TagUnorderedList", "ul"}, {"TagListItem", "li"},
                             {"TagOpening", "["},       {"TagClosing", "]"},      {"TagFinished", "/"}};
    for (const auto& tag : tags)
        own += std::string("<") + tag[0] + ">" + tag[1] + "</" + tag[0] + ">\n";
    struct Case
    {
        const char* name;
        std::string body;
        TextList expected;
    };
    // With "[" as opening tag "<colour...>" is text; with the angle
    // brackets the longer colour name is read whole.
    const Case cases[] = {
        {"version 0: own values first", "<ClassVersion>0</ClassVersion>\n" + own + textBlock,
         {"<colourFF00FF00>x</colour>|1", "y|2|style 4"}},
        {"version 2: no group", "<ClassVersion>2</ClassVersion>\n" + textBlock + own,
         {"<colourFF00FF00>x</colour>|1", "y|2|style 4"}},
    };
    for (const Case& c : cases)
    {
        CGUIRichText text(m_pOwner, Qo_String(), 0, 0, false);
        ReadPart(text, c.body);
        EXPECT_EQ(DescribedFragments(text.GetFragments()), c.expected) << c.name;
        EXPECT_EQ(ToUtf8(text.GetTag(CGUIRichText::TAG_COLOR)), "colour") << c.name;
    }

    // The colour tag's value follows its own name, however long.
    CGUIText angled(nullptr, Qo_String("<colourFF00FF00>x</colourFF00FF00>"), 0, 0, false);
    std::string angledOwn = own;
    // 26 is the length of the replaced element: 12 for the opening tag, 1 for the bracket and 13
    // for the closing tag. Angle brackets have to be escaped as XML content.
    angledOwn.replace(angledOwn.find("<TagOpening>[</TagOpening>"), 26, "<TagOpening>&lt;</TagOpening>");
    angledOwn.replace(angledOwn.find("<TagClosing>]</TagClosing>"), 26, "<TagClosing>&gt;</TagClosing>");
    CGUIRichText text(m_pOwner, Qo_String(), 0, 0, false);
    ReadPart(text, "<ClassVersion>2</ClassVersion>\n" + WritePart(angled, false) + angledOwn);
    ASSERT_EQ(text.GetFragments().size(), 1u);
    EXPECT_EQ(text.GetFragments()[0].auiColors[0], 0xFF00FF00u);

    // A block that breaks off keeps what the text held.
    CGUIRichText kept(m_pOwner, Qo_String("<b>k</b>"), 0, 0, false);
    kept.SetFonts(TEST_FONT, BOLD, ITALIC, BOLD_ITALIC);
    // The block ends after the bold font, so the read fails with 7 already seen. The text must
    // still have font 2 afterwards.
    EXPECT_THROW(ReadPart(kept, "<ClassVersion>2</ClassVersion>\n" + textBlock + "<BoldFontID>7</BoldFontID>\n"),
                 CGUIStreamingException);
    EXPECT_EQ(kept.GetBoldFont(), BOLD);
    // Version 4 is one above the version the class writes, and is refused.
    EXPECT_THROW(ReadPart(kept, "<ClassVersion>4</ClassVersion>\n"), CGUIStreamingException);
}

} // namespace
