/*
 * Tests for an editable text on a single line, using a font that makes characters 10 px wide and
 * 20 px high, so expected positions can be worked out by hand. The fixture sets the default
 * colours and creates an owner at 10,20. The tests build a text on that owner, change it through
 * cursor, selection, insertion and deletion calls, and compare carets, selection and cursor as
 * short strings. Painting is checked through the calls recorded by the graphics and font doubles,
 * and streaming by writing blocks as XML and reading them back. Tests that swap the font or change
 * the alpha factor set it back themselves, because later steps use the same doubles.
 */
#include <gtest/gtest.h>

#include "CGUIEditableText.h"
#include "CGUIFactoryManager.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "XmlElementText.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// The fixed-width font with one kerning pair: "av" is 3 px narrower than
// its two characters.
class KerningFntWrap : public FixedWidthFntWrap
{
  public:
    // The pair correction goes on top of the fixed width: "av" is 20 - 3 = 17 px, while "a" and
    // "v" measured one by one still give 10 each. That difference shows whether a caret was
    // measured together with the character before it.
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        FixedWidthFntWrap::GetTextSize(text, fWidth, fHeight);
        const Qo_String pair("av");
        // Find reports no match as 0xFFFFFFFF, which ends the loop. The search resumes one
        // character behind the last match, so each pair is counted once.
        for (unsigned i = text.Find(pair, 0, false); i != 0xFFFFFFFFu; i = text.Find(pair, i + 1, false))
            fWidth -= 3.0f;
    }
};

// Caret i is the distance from the text's left end to the place in front of character i, and the
// last one stands behind the text. "abc" gives "0,10,20,30".
std::string CaretsOf(const CGUIEditableText& text)
{
    return RecordingGfxWrap::Join(text.GetCaretPositions());
}

class EditableTextTest : public ControlTest
{
  protected:
    // The colours are set before a text exists, so the paint tests can expect ff0000aa for the
    // selection and ff000001 for text and cursor. The owner's position offsets the expected
    // rectangles: caret 0 of an unmoved text stands at x 10, y 20.
    EditableTextTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000001u)));
        m_pOwner = new CGUIObject(Root(), 10, 20, 100, 40, 0);
    }
    // The owner's width is set before the text is built because it is the lower limit of the text
    // width. A test that wants to see the width of the characters passes 5. The owner is shared,
    // so a second call also changes the owner of a text made earlier.
    std::unique_ptr<CGUIEditableText> Text(const char* text, float fOwnerWidth = 100)
    {
        m_pOwner->SetWidth(fOwnerWidth);
        return std::make_unique<CGUIEditableText>(m_pOwner, Qo_String(text), 0.0f, 0.0f, 0.0f, false);
    }
    // Gives "start-end at cursor" in columns. An empty selection has both ends at the same column,
    // as in "2-2 at 2".
    static std::string Selection(const CGUIEditableText& text)
    {
        return std::to_string(text.GetSelectionStart().uiColumn) + "-" +
               std::to_string(text.GetSelectionEnd().uiColumn) + " at " +
               std::to_string(text.GetCursorPosition().uiColumn);
    }
    CGUIObject* m_pOwner;
};

TEST_F(EditableTextTest, ANewTextHasACaretPerCharacterAndOneMoreAndStartsAtItsBeginning)
{
    std::unique_ptr<CGUIEditableText> pEmpty = Text("");
    EXPECT_EQ(CaretsOf(*pEmpty), "0");
    // With no characters, both ends of the selection fall on column 0, so selecting everything
    // still selects nothing.
    pEmpty->SelectAll();
    EXPECT_FALSE(pEmpty->HasSelection());

    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    EXPECT_EQ(CaretsOf(*pText), "0,10,20,30");
    EXPECT_EQ(Selection(*pText), "0-0 at 0");
    EXPECT_FALSE(pText->IsCursorVisible());
    EXPECT_FLOAT_EQ(pText->GetCursorWidth(), 1.0f);
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 20.0f);
    EXPECT_EQ(pText->GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF0000AAu);
    EXPECT_EQ(ToUtf8(pText->GetTagName()), "GUIEditableText");
    // At least as wide as its owner, else as its characters and the cursor.
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 100.0f);
    // Three characters of 10 px and the cursor of 1 px make 31, more than the owner's 5.
    EXPECT_FLOAT_EQ(Text("abc", 5)->GetTextWidth(), 31.0f);
}

TEST_F(EditableTextTest, EachTypedCharacterIsMeasuredWithTheOneBeforeIt)
{
    // This font lives only as long as the test, so the registry has to point back to the fixture's
    // font before the test ends. It is declared before the text and therefore outlives it.
    KerningFntWrap kerning;
    std::unique_ptr<CGUIEditableText> pText = Text("", 5);
    pText->InsertText(Qo_String("a"));
    pText->InsertText(Qo_String("v"));
    // 0, the width of a, then that plus (the width of av minus that of a).
    EXPECT_EQ(CaretsOf(*pText), "0,10,17");
    // The last caret at 17 and the 1 px cursor make 18, so the kerning also narrows the text.
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 18.0f);
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u);

    // In front of them the later carets move by what the new ones take.
    pText->SetCursor(0u);
    // The new characters take 20 px, so the old carets 10 and 17 move to 30 and 37. The kerning
    // between a and v is kept, and the cursor ends behind the inserted y at column 2.
    pText->InsertText(Qo_String("xy"));
    EXPECT_EQ(ToUtf8(pText->GetText()), "xyav");
    EXPECT_EQ(CaretsOf(*pText), "0,10,20,30,37");
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u);
    pText->InsertText(Qo_String());
    EXPECT_EQ(ToUtf8(pText->GetText()), "xyav");
    Registry()->SetFntWrap(&m_Fonts);
}

TEST_F(EditableTextTest, TheCursorIsClampedToTheText)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    // The text has three characters, so 3 is the last valid column, with or without a line given.
    pText->SetCursor(10u, 0u);
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 3u);
    pText->SetCursor(99u);
    // Setting the cursor also collapses the selection onto it, which is why both ends read 3.
    EXPECT_EQ(Selection(*pText), "3-3 at 3");
    pText->SelectAll();
    EXPECT_EQ(Selection(*pText), "0-3 at 3");
    pText->ClearSelection();
    // Clearing leaves the cursor where it was and pulls both ends to it.
    EXPECT_EQ(Selection(*pText), "3-3 at 3");
}

// The end without the cursor is the fixed one. With the cursor at 3, extending to 1 gives "1-3 at
// 1"; extending on to 4 keeps 3 fixed and gives "3-4 at 4", so start and end stay in order even
// when the cursor crosses over.
TEST_F(EditableTextTest, ExtendingMovesTheEndTheCursorStandsAt)
{
    struct Case
    {
        const char* name;
        unsigned cursor;   // set first
        unsigned extendTo; // then a first extension, UINT_MAX for none
        unsigned target;
        const char* expected;
    };
    const Case cases[] = {
        {"from an empty selection to the right", 2, ~0u, 4, "2-4 at 4"},
        {"from an empty selection to the left", 2, ~0u, 0, "0-2 at 0"},
        {"at the end, to inside", 1, 3, 2, "1-2 at 2"},
        {"at the end, left of the start", 2, 4, 1, "1-2 at 1"},
        {"at the start, right of the end", 3, 1, 4, "3-4 at 4"},
        {"beyond the text", 1, ~0u, 9, "1-5 at 5"},
        {"to the cursor itself", 1, 3, 3, "1-3 at 3"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = Text("abcde");
        pText->SetCursor(c.cursor);
        if (c.extendTo != ~0u)
            pText->ExtendSelection(c.extendTo, 0);
        pText->ExtendSelection(c.target, 0);
        EXPECT_EQ(Selection(*pText), c.expected) << c.name;
    }
}

TEST_F(EditableTextTest, DeletingARangeTakesItsCaretsOutAndEmptyOrReversedRangesDoNothing)
{
    struct Case
    {
        const char* name;
        const char* text;
        unsigned from;
        unsigned to;
        const char* left;
        const char* carets;
        unsigned cursor;
    };
    // The cursor is put at column 4 before each deletion. A valid range moves it to the range's
    // start. A range reaching past the text is refused as a whole, not cut to fit, so 2 to 6 in
    // five characters leaves text and cursor alone. In the empty text the cursor was already
    // clamped to 0.
    const Case cases[] = {
        {"inside", "abcde", 1, 3, "ade", "0,10,20,30", 1},
        {"to the end", "abcde", 3, 5, "abc", "0,10,20,30", 3},
        {"empty range", "abcde", 3, 3, "abcde", "0,10,20,30,40,50", 4},
        {"reversed", "abcde", 4, 2, "abcde", "0,10,20,30,40,50", 4},
        {"beyond the text", "abcde", 2, 6, "abcde", "0,10,20,30,40,50", 4},
        {"empty text", "", 0, 1, "", "0", 0},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = Text(c.text, 5);
        pText->SetCursor(4u);
        pText->DeleteRange(c.from, c.to);
        EXPECT_EQ(ToUtf8(pText->GetText()), c.left) << c.name;
        EXPECT_EQ(CaretsOf(*pText), c.carets) << c.name;
        EXPECT_EQ(Selection(*pText),
                  std::to_string(c.cursor) + "-" + std::to_string(c.cursor) + " at " + std::to_string(c.cursor))
            << c.name;
    }

    // The selection goes, and the text narrows with it.
    std::unique_ptr<CGUIEditableText> pText = Text("abcde", 5);
    pText->SetCursor(1u);
    pText->ExtendSelection(4, 0);
    EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "bcd");
    pText->DeleteSelection();
    EXPECT_EQ(ToUtf8(pText->GetText()), "ae");
    // Two characters are left: 2 * 10 + 1 = 21.
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 21.0f);
    EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "");
}

TEST_F(EditableTextTest, ANewTextReplacesTheOldOneAndTheSameTextChangesNothing)
{
    Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    pText->SetCursor(2u);
    // Setting an equal literal text must not move the cursor; a different one puts it behind the
    // last character, as the next step shows.
    pText->SetText(Qo_String("abc"));
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u);
    pText->SetText(Qo_String("wxyz"));
    EXPECT_EQ(CaretsOf(*pText), "0,10,20,30,40");
    EXPECT_EQ(Selection(*pText), "4-4 at 4");

    // A text of the table is measured when it comes, and a literal text
    // makes it literal even when it is the same.
    auto pLocalised = std::make_unique<CGUIEditableText>(m_pOwner, 10, 0.0f, 0.0f, 0.0f, false);
    EXPECT_EQ(CaretsOf(*pLocalised), "0,10,20,30");
    // ID 0 yields an empty text with its single caret. The ID is then set again, so that the
    // literal "ten" below meets a localised text of the same content.
    pLocalised->SetTextID(0);
    EXPECT_EQ(CaretsOf(*pLocalised), "0");
    pLocalised->SetTextID(10);
    pLocalised->SetText(Qo_String("ten"));
    EXPECT_FALSE(pLocalised->UsesTextID());
    EXPECT_EQ(CaretsOf(*pLocalised), "0,10,20,30");
}

TEST_F(EditableTextTest, TheCursorStandsAtItsCaretOnTheTextsLine)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    Refresh();
    pText->SetCursor(2u);
    // Owner x 10 plus caret 20 gives 30; the cursor is 1 px wide and as high as the line.
    EXPECT_EQ(RectOf(pText->GetCursorRect()), "30,20,31,40");
    pText->SetTextXPos(-5);
    EXPECT_EQ(RectOf(pText->GetCursorRect()), "25,20,26,40");

    // Showing or hiding repaints the cursor's area, a repeat nothing.
    m_Gfx.ClearInvalidatedAreas();
    // A new text starts with its cursor hidden, so this call is the repeat that must not
    // invalidate anything.
    pText->SetCursorVisible(false);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    pText->SetCursorVisible(true);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"25,20,26,40"});
}

TEST_F(EditableTextTest, TheSelectionIsPaintedBehindTheTextAndTheCursorOverIt)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd");
    Refresh();
    pText->SetCursor(1u);
    pText->ExtendSelection(3, 0);
    pText->SetCursorVisible(true);
    m_Gfx.calls.clear();
    pText->DoDraw();
    // Carets 1 and 3 stand at 10 + 10 and 10 + 30, hence 20 to 40. The first text colour belongs
    // to the characters, which the font double records, and the second to the cursor drawn at
    // caret 3.
    EXPECT_EQ(m_Gfx.Drawing(), (Calls{"Color ff0000aa", "FilledRect 20,20,40,40", "Color ff000001", "Color ff000001",
                                      "FilledRect 40,20,41,40"}));
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,20 abcd"});

    // Both follow the opacity of what is being painted.
    pText->SetSelectionColor(0x800000BBu);
    pText->SetCursorVisible(false);
    m_Gfx.m_fCurrentAlphaFactor = 0.5f;
    m_Gfx.calls.clear();
    pText->DoDraw();
    m_Gfx.m_fCurrentAlphaFactor = 1.0f;
    // Half of alpha 0x80 is 0x40; half of 0xFF is 127.5, cut down to 0x7f. With the cursor hidden,
    // the second text colour and its rectangle are gone.
    EXPECT_EQ(m_Gfx.Drawing(), (Calls{"Color 400000bb", "FilledRect 20,20,40,40", "Color 7f000001"}));
}

TEST_F(EditableTextTest, SoftHyphenMarkersStayAsTheyWereTyped)
{
    std::unique_ptr<CGUIEditableText> pText = Text("a\\-b");
    m_Gfx.calls.clear();
    pText->DoDraw();
    EXPECT_EQ(ToUtf8(pText->GetText()), "a\\-b");
    // Backslash and hyphen each count as a character, so four characters give five carets.
    // Dropping the marker would shift the columns against the typed text.
    EXPECT_EQ(CaretsOf(*pText), "0,10,20,30,40");
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,20 a\\-b"});
}

TEST_F(EditableTextTest, AnotherFontMeasuresTheCaretsAnewAndTheSameFontChangesNothing)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abc");
    pText->SetCursor(2u);
    pText->SetFont(TEST_FONT);
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u);
    // The dummy font measures nothing.
    pText->SetFont(DUMMY_FONT);
    // There is still one caret per character and one more, all at 0. Measuring anew also sends the
    // cursor back to column 0.
    EXPECT_EQ(CaretsOf(*pText), "0,0,0,0");
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 0u);
}

TEST_F(EditableTextTest, ACopyKeepsCaretsCursorAndSelectionAndFixesTheSelectionColour)
{
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR, CGUIValue(static_cast<int>(0xFF123456u)));
    std::unique_ptr<CGUIEditableText> pText = Text("abcd");
    // The selection colour refers to a property here. The copy must hold the resolved value
    // instead, which is why its kind is 0 below.
    pText->SetColorProperty(CGUIEditableText::SELECTION_COLOR, GUI_PROP_DEFAULT_BG_DARK_COLOR);
    pText->SetCursor(1u);
    pText->ExtendSelection(3, 0);
    pText->SetCursorVisible(true);
    // Clone returns a plain pointer that the caller has to delete. pCopy below only looks at the
    // same object.
    std::unique_ptr<CGUIText> pClone(pText->Clone());
    auto* pCopy = dynamic_cast<CGUIEditableText*>(pClone.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(CaretsOf(*pCopy), "0,10,20,30,40");
    EXPECT_EQ(Selection(*pCopy), "1-3 at 3");
    EXPECT_TRUE(pCopy->IsCursorVisible());
    EXPECT_EQ(pCopy->GetColorOrProperty(CGUIEditableText::SELECTION_COLOR).kind, 0u);
    EXPECT_EQ(pCopy->GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF123456u);
    EXPECT_EQ(pCopy->GetOwner(), nullptr);
}

TEST_F(EditableTextTest, TheBlockFollowsTheTextBlockAndOlderOnesPrecedeIt)
{
    CGUIEditableText source(nullptr, Qo_String("abc"), 0, 0, 0, false);
    source.SetColorProperty(CGUIEditableText::SELECTION_COLOR, GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
    const std::string xml = WritePart(source, true);
    // The 5 is the version of the editable text's block, the 7 that of the text block following
    // it. Position 0 means nothing may be written in front of them.
    EXPECT_EQ(xml.find("<GUIEditableText>\n<TextTypeID>-1</TextTypeID>\n<ClassVersion>5</ClassVersion>\n"
                       "<ClassVersion>7</ClassVersion>"),
              0u);
    std::unique_ptr<CGUIText> pRead(ReadXml(xml, [](CGUIStreamReader&) {
        return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadTextFromStream();
    }));
    auto* pReadText = dynamic_cast<CGUIEditableText*>(pRead.get());
    ASSERT_NE(pReadText, nullptr);
    // Writing what was read has to give the same XML again. Unlike in a copy, the selection colour
    // stays a reference to its property, kind 1.
    EXPECT_EQ(WritePart(*pReadText, true), xml);
    EXPECT_EQ(CaretsOf(*pReadText), "0,10,20,30");
    EXPECT_EQ(pReadText->GetColorOrProperty(CGUIEditableText::SELECTION_COLOR).kind, 1u);

    // The older blocks: the text's own block from a plain text.
    CGUIText plain(nullptr, Qo_String("xyz"), 0, 0, true);
    // A value other than 0, so that the check below shows the editable text ending up unrotated.
    plain.SetRotation(2);
    const std::string textBlock = WritePart(plain, false);
    // The password character is given as two characters on purpose; only the first is kept and
    // written back.
    const std::string own = Value("CursorWidth", "2") + Value("SelectionColor", "0xff00ff00") +
                            Value("PasswordMode", "true") + Value("PasswordCharacter", "#!");
    struct Case
    {
        const char* name;
        std::string body;
    };
    // Version 2 has its own values directly in front of the text block; versions 3 and 4 have them
    // behind it, in an element of their own. Reading has to pick the order by the version.
    const Case cases[] = {
        {"version 2: own values first", Value("ClassVersion", "2") + own + textBlock},
        {"version 3", Value("ClassVersion", "3") + textBlock + "<GUIEditableText>\n" + own + "</GUIEditableText>\n"},
        {"version 4", Value("ClassVersion", "4") + textBlock + "<GUIEditableText>\n" + own + "</GUIEditableText>\n"},
    };
    for (const Case& c : cases)
    {
        CGUIEditableText text(nullptr, Qo_String(), 0, 0, 0, false);
        ReadPart(text, c.body);
        // The block holds the typed text; the mode shows it as password
        // characters.
        EXPECT_EQ(ToUtf8(text.GetText()), "###") << c.name;
        EXPECT_EQ(ToUtf8(text.GetEditText()), "xyz") << c.name;
        EXPECT_EQ(CaretsOf(text), "0,10,20,30") << c.name;
        EXPECT_FLOAT_EQ(text.GetCursorWidth(), 2.0f) << c.name;
        EXPECT_EQ(text.GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF00FF00u) << c.name;
        EXPECT_EQ(text.GetRotation(), 0) << c.name;
        // One password character at the most.
        const std::string written = WritePart(text, false);
        EXPECT_EQ(ElementOf(written, "PasswordCharacter"), "#") << c.name;
        EXPECT_EQ(ElementOf(written, "PasswordMode"), "true") << c.name;
        EXPECT_EQ(ElementOf(written, "Text"), "xyz") << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    CGUIEditableText text(nullptr, Qo_String(), 0, 0, 0, false);
    // The versions on either side of the readable range, 2 to 5, are refused with an exception.
    for (const char* version : {"1", "6"})
        EXPECT_THROW(ReadPart(text, Value("ClassVersion", version)), CGUIStreamingException) << version;
}

} // namespace
