#include <gtest/gtest.h>

#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMultiLineEdit.h"
#include "ControlTestSupport.h"
#include "ScopedRightToLeftMode.h"
#include "Utf16Units.h"

#include <memory>
#include <string>
#include <vector>

// Editing in right-to-left mode. The font draws Arabic presentation forms
// 8 px wide and every other character 10 px, so a caret measured on the
// typed letters or on the drawn ligatures comes out at another place than
// one measured on the per-character form.
namespace
{

class PresentationFormFntWrap : public FixedWidthFntWrap
{
  public:
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        FixedWidthFntWrap::GetTextSize(text, fWidth, fHeight);
        for (unsigned i = 0; i < text.GetLength(); ++i)
        {
            const char16_t unit = text.GetBuffer()[i];
            if (unit >= 0xFB50 && unit <= 0xFEFF)
                fWidth -= 2.0f;
        }
    }
};

Qo_String RtlUtf16(const std::u16string& units)
{
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}

class RightToLeftTextTest : public ControlTest
{
  protected:
    RightToLeftTextTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000001u)));
        // Narrower than every text here, so the texts are as wide as their
        // characters and the cursor.
        m_pOwner = new CGUIObject(Root(), 10, 20, 5, 40, 0);
    }
    ~RightToLeftTextTest() override { Registry()->SetFntWrap(&m_Fonts); }

    std::unique_ptr<CGUIEditableText> Text(const std::u16string& text)
    {
        auto pText = std::make_unique<CGUIEditableText>(m_pOwner, RtlUtf16(text), 0.0f, 0.0f, 0.0f, false);
        Refresh();
        return pText;
    }
    static std::string Carets(const CGUIEditableText& text) { return RecordingGfxWrap::Join(text.GetCaretPositions()); }
    static unsigned Cursor(const CGUIEditableText& text) { return text.GetCursorPosition().uiColumn; }

    ScopedRightToLeftMode m_Mode{true};
    PresentationFormFntWrap m_Forms;
    CGUIObject* m_pOwner;
};

// Beh, lam, alef: drawn as two units (the lam-alef ligature and beh),
// typed and measured as three.
const std::u16string BEH_LAM_ALEF = u"\u0628\u0644\u0627";

TEST_F(RightToLeftTextTest, AShapedLineHasACaretPerTypedCharacterAtItsDistanceFromTheRightEnd)
{
    std::unique_ptr<CGUIEditableText> pText = Text(BEH_LAM_ALEF);
    ASSERT_EQ(Hex(Units(pText->GetText())), "FEFC FE91");
    // Caret i: the width of the first i characters of the per-character
    // form, three presentation forms of 8 px.
    EXPECT_EQ(Carets(*pText), "0,8,16,24");
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 25.0f);

    // An insertion measures the line again; the cursor goes behind what
    // was typed.
    pText->SetCursor(1u);
    pText->InsertText(RtlUtf16(u"\u0628"));
    EXPECT_EQ(Cursor(*pText), 2u);
    EXPECT_EQ(Carets(*pText), "0,8,16,24,32");
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 33.0f);
    pText->SelectAll();
    EXPECT_EQ(Hex(Units(pText->GetSelectedText())), "0628 0628 0644 0627");

    // A deletion cuts the typed text, not the drawn one.
    pText->DeleteRange(1, 2);
    EXPECT_EQ(Hex(Units(pText->GetText())), "FEFC FE91");
    EXPECT_EQ(Carets(*pText), "0,8,16,24");
    EXPECT_EQ(Cursor(*pText), 1u);

    // With the last shaped letter gone the text is laid out left to right.
    std::unique_ptr<CGUIEditableText> pMixed = Text(u"a\u0628");
    pMixed->DeleteRange(1, 2);
    EXPECT_EQ(ToUtf8(pMixed->GetText()), "a");
    EXPECT_EQ(Carets(*pMixed), "0,10");
}

TEST_F(RightToLeftTextTest, UnshapedTextKeepsTheLeftToRightLayoutUntilALetterIsShaped)
{
    std::unique_ptr<CGUIEditableText> pText = Text(u"ab");
    EXPECT_EQ(Carets(*pText), "0,10,20");
    pText->SetCursor(2u);
    pText->InsertText(RtlUtf16(u"c"));
    EXPECT_EQ(Cursor(*pText), 3u);

    // The first Arabic letter: the line is measured as right-to-left text.
    // Its paragraph starts left to right, so "abc" is one run whose carets
    // count down from the run's far end.
    pText->InsertText(RtlUtf16(u"\u0628"));
    EXPECT_EQ(Cursor(*pText), 4u);
    EXPECT_EQ(Carets(*pText), "0,30,20,10,38");
}

// Beh, beh, c, d, beh: the Latin pair is a left-to-right run from caret 2
// to caret 4. From the right end the characters stand as beh (8), beh (8),
// d (10), c (10), beh (8).
const std::u16string RUN_INSIDE = u"\u0628\u0628cd\u0628";

TEST_F(RightToLeftTextTest, ALeftToRightRunCountsItsCaretsFromItsFarEnd)
{
    std::unique_ptr<CGUIEditableText> pText = Text(RUN_INSIDE);
    EXPECT_EQ(Carets(*pText), "0,8,16,36,26,44");
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 45.0f);

    // The text's right end is 10 + 45 = 55; each cursor stands left of its
    // caret's place.
    struct Case
    {
        unsigned caret;
        const char* rect;
    };
    const Case cases[] = {
        {0, "54,20,55,40"},
        {1, "46,20,47,40"},
        // In front of c and behind d both stand where the run meets the
        // second beh.
        {2, "38,20,39,40"},
        {3, "28,20,29,40"},
        {4, "38,20,39,40"},
        {5, "10,20,11,40"},
    };
    for (const Case& c : cases)
    {
        pText->SetCursor(c.caret);
        EXPECT_EQ(RectOf(pText->GetCursorRect()), c.rect) << "caret " << c.caret;
    }
}

TEST_F(RightToLeftTextTest, APointFindsItsCaretByTheDistanceFromTheRightEnd)
{
    std::unique_ptr<CGUIEditableText> pText = Text(RUN_INSIDE);
    // x relative to the owner; the text is wider than the owner, so the
    // distance is 45 - x.
    struct Case
    {
        float x;
        unsigned column;
        const char* cursor;
    };
    const Case cases[] = {
        {44, 0, "54,20,55,40"},
        {35, 1, "46,20,47,40"},
        {31, 2, "38,20,39,40"},
        // Past the run's near end: the run's last caret, which stands there.
        {27, 4, "38,20,39,40"},
        {22, 3, "28,20,29,40"},
        // At the run's far end: its last caret, drawn at that end.
        {8, 4, "18,20,19,40"},
        {0, 5, "10,20,11,40"},
    };
    for (const Case& c : cases)
    {
        const CGUIEditableText::TextPosition_t position = pText->GetPositionAt(c.x, 5);
        EXPECT_EQ(position.uiColumn, c.column) << "x " << c.x;
        EXPECT_EQ(position.uiLine, 0u) << "x " << c.x;
        pText->SetCursor(position.uiColumn, 0);
        EXPECT_EQ(RectOf(pText->GetCursorRect()), c.cursor) << "x " << c.x;
    }
}

TEST_F(RightToLeftTextTest, EachSelectedCharacterGetsItsOwnBackground)
{
    std::unique_ptr<CGUIEditableText> pText = Text(RUN_INSIDE);
    pText->SetSelection(1, 3);
    m_Gfx.calls.clear();
    pText->DoDraw();
    const std::vector<std::string> drawing = m_Gfx.Drawing();
    ASSERT_GE(drawing.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(drawing.begin(), drawing.begin() + 3),
              (std::vector<std::string>{"Color ff0000aa", "FilledRect 38,20,46,40", "FilledRect 28,20,38,40"}));
}

// The multi-line text: each line shaped and measured on its own. Beh, beh,
// blank, beh, beh, c, d, beh in a width of 50 wraps behind the blank, and
// the second line holds the left-to-right run of RUN_INSIDE.
class RightToLeftLinesTest : public RightToLeftTextTest
{
  protected:
    std::unique_ptr<CGUIEditableText> Lines(const std::u16string& text, float fWidth)
    {
        auto pText = std::make_unique<CGUIEditableText>(m_pOwner, RtlUtf16(text), 0.0f, 0.0f, fWidth, true);
        Refresh();
        return pText;
    }
    // The drawn lines in code units, between bars.
    static std::string LinesOf(CGUIEditableText& text)
    {
        std::string lines = "|";
        for (const CGUIText::ExtendedString_t& line : text.GetLines())
            lines += Hex(Units(line.text)) + "|";
        return lines;
    }
    static std::string At(const CGUIEditableText::TextPosition_t& position)
    {
        return std::to_string(position.uiColumn) + "," + std::to_string(position.uiLine);
    }
};

const std::u16string TWO_LINES_WITH_RUN = u"\u0628\u0628 " + RUN_INSIDE;

TEST_F(RightToLeftLinesTest, EachLineIsShapedOnItsOwnAndItsCaretsCountFromItsRightEnd)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        float width;
        const char* lines;
        const char* carets;
    };
    const Case cases[] = {
        // "bb " and "bb b": a trailing blank is drawn at the left end.
        {"wrapped behind the last blank that fits", u"\u0628\u0628 \u0628\u0628 \u0628", 40,
         "|0020 FE90 FE91|FE8F 0020 FE90 FE91|", "0,8,16,26,0,8,16,26,34"},
        // The second line counts its run's carets from the run's far end.
        {"a left-to-right run on the second line", TWO_LINES_WITH_RUN, 50, "|0020 FE90 FE91|FE8F 0063 0064 FE90 FE91|",
         "0,8,16,26,0,8,16,36,26,44"},
        // A drawn lam-alef ligature has a caret for each of its letters.
        {"a ligature on each line", BEH_LAM_ALEF + u" " + BEH_LAM_ALEF, 40, "|0020 FEFC FE91|FEFC FE91|",
         "0,8,16,24,34,0,8,16,24"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = Lines(c.text, c.width);
        EXPECT_EQ(LinesOf(*pText), c.lines) << c.name;
        EXPECT_EQ(Carets(*pText), c.carets) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextHeight(), 40.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextWidth(), c.width) << c.name;
        // The typed text comes back in logical order with its base letters.
        pText->SelectAll();
        EXPECT_EQ(Hex(Units(pText->GetSelectedText())), Hex(Units(RtlUtf16(c.text)))) << c.name;
    }
}

TEST_F(RightToLeftLinesTest, AnInsertionPutsTheCursorBehindItAndWrapsTheLogicalLine)
{
    std::unique_ptr<CGUIEditableText> pText = Lines(u"\u0628\u0628 \u0628\u0628 \u0628", 40);
    pText->SetCursor(1u, 1u);
    ASSERT_EQ(pText->GetCaretPositions().size(), 9u);
    // "bb b" becomes "bbb b", 42 px: the word behind the blank moves down.
    pText->InsertText(RtlUtf16(u"\u0628"));
    EXPECT_EQ(LinesOf(*pText), "|0020 FE90 FE91|0020 FE90 FE92 FE91|FE8F|");
    EXPECT_EQ(Carets(*pText), "0,8,16,26,0,8,16,24,34,0,8");
    EXPECT_EQ(At(pText->GetCursorPosition()), "2,1");
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 60.0f);

    // In front of a ligature: the cursor stands behind the typed letter,
    // in front of the ligature's two.
    std::unique_ptr<CGUIEditableText> pLigature = Lines(BEH_LAM_ALEF + u" " + BEH_LAM_ALEF, 40);
    pLigature->SetCursor(1u, 1u);
    pLigature->InsertText(RtlUtf16(u"\u0628"));
    EXPECT_EQ(LinesOf(*pLigature), "|0020 FEFC FE91|FEFC FE92 FE91|");
    EXPECT_EQ(Carets(*pLigature), "0,8,16,24,34,0,8,16,24,32");
    EXPECT_EQ(At(pLigature->GetCursorPosition()), "2,1");
    EXPECT_EQ(At(pLigature->GetLastPosition()), "4,1");
    // A line is handed out as typed: its length is its number of columns.
    EXPECT_EQ(Hex(Units(pLigature->GetLine(1))), "0628 0628 0644 0627");
    EXPECT_EQ(Hex(Units(pLigature->GetLine(0))), "0628 0644 0627 0020");
}

TEST_F(RightToLeftLinesTest, DeletingAcrossLinesCutsTheLogicalTextAndTextMovesBackUp)
{
    std::unique_ptr<CGUIEditableText> pText = Lines(u"\u0628\u0628 \u0628\u0628 \u0628", 40);
    // The first three characters of the second line: "b" is left and joins
    // the first line.
    pText->DeleteText(0, 3, 1, 1);
    EXPECT_EQ(LinesOf(*pText), "|FE8F 0020 FE90 FE91|");
    EXPECT_EQ(Carets(*pText), "0,8,16,26,34");
    EXPECT_EQ(At(pText->GetCursorPosition()), "3,0");
    EXPECT_FALSE(pText->HasSelection());
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 20.0f);

    // Empty, reversed and out-of-range ranges change nothing.
    struct Range
    {
        unsigned from, to;
    };
    for (const Range& r : {Range{2, 2}, Range{3, 1}, Range{0, 5}})
    {
        pText->DeleteRange(r.from, r.to);
        EXPECT_EQ(Carets(*pText), "0,8,16,26,34") << r.from << "-" << r.to;
    }
}

TEST_F(RightToLeftLinesTest, TheFirstShapedLetterTurnsTheLinesRightToLeftAndTheLastTurnsThemBack)
{
    // "ab " and "cd", laid out left to right.
    std::unique_ptr<CGUIEditableText> pText = Lines(u"ab cd", 40);
    ASSERT_EQ(Carets(*pText), "0,10,20,30,0,10,20");
    pText->SetCursor(2u, 1u);
    pText->InsertText(RtlUtf16(u"\u0628"));
    // Both lines are measured from their right ends now; the unshaped first
    // line is one left-to-right run.
    EXPECT_EQ(LinesOf(*pText), "|0061 0062 0020|FE8F 0063 0064|");
    EXPECT_EQ(Carets(*pText), "0,30,20,10,0,20,10,28");
    EXPECT_EQ(At(pText->GetCursorPosition()), "3,1");

    pText->DeleteRange(6, 7);
    EXPECT_EQ(LinesOf(*pText), "|0061 0062 0020|0063 0064|");
    EXPECT_EQ(Carets(*pText), "0,10,20,30,0,10,20");
    EXPECT_EQ(At(pText->GetCursorPosition()), "2,1");
}

TEST_F(RightToLeftLinesTest, CursorHitTestAndSelectionStandOnTheirLines)
{
    std::unique_ptr<CGUIEditableText> pText = Lines(TWO_LINES_WITH_RUN, 50);
    // The right end is 10 + 50 = 60; the run stands from caret 6 to 8.
    struct Cursor
    {
        unsigned column, line;
        const char* rect;
    };
    const Cursor cursors[] = {
        {3, 0, "33,20,34,40"}, {0, 1, "59,40,60,60"}, {1, 1, "51,40,52,60"}, {2, 1, "43,40,44,60"},
        {3, 1, "33,40,34,60"}, {4, 1, "43,40,44,60"}, {5, 1, "15,40,16,60"},
    };
    for (const Cursor& c : cursors)
    {
        pText->SetCursor(c.column, c.line);
        EXPECT_EQ(RectOf(pText->GetCursorRect()), c.rect) << c.column << "," << c.line;
    }

    // On the second line (y 25) the distance from the right end is 50 - x.
    struct Hit
    {
        float x;
        const char* position;
        const char* rect;
    };
    const Hit hits[] = {
        {49, "0,1", "59,40,60,60"}, {40, "1,1", "51,40,52,60"}, {36, "2,1", "43,40,44,60"},
        {32, "4,1", "43,40,44,60"}, {27, "3,1", "33,40,34,60"},
        // At the run's far end: its last caret, drawn at that end.
        {13, "4,1", "23,40,24,60"}, {5, "5,1", "15,40,16,60"},
    };
    for (const Hit& h : hits)
    {
        const CGUIEditableText::TextPosition_t position = pText->GetPositionAt(h.x, 25);
        EXPECT_EQ(At(position), h.position) << "x " << h.x;
        pText->SetCursor(position.uiColumn, position.uiLine);
        EXPECT_EQ(RectOf(pText->GetCursorRect()), h.rect) << "x " << h.x;
    }
    EXPECT_EQ(At(pText->GetPositionAt(38, 5)), "1,0");

    // From the blank of the first line to the second beh of the second: one
    // rectangle per character, none for the line end between.
    pText->SetSelection(2, 6);
    m_Gfx.calls.clear();
    pText->DoDraw();
    const std::vector<std::string> drawing = m_Gfx.Drawing();
    ASSERT_GE(drawing.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(drawing.begin(), drawing.begin() + 4),
              (std::vector<std::string>{"Color ff0000aa", "FilledRect 33,20,43,40", "FilledRect 51,40,59,60",
                                        "FilledRect 43,40,51,60"}));
}

TEST_F(RightToLeftLinesTest, CharactersTypedIntoAnEmptyFieldStandInTheTextInTypingOrder)
{
    struct Case
    {
        const char* name;
        std::u16string typed;
        // Of the multi-line edit's line.
        unsigned rows;
    };
    const Case cases[] = {
        {"three Arabic letters", u"\u0628\u062A\u062B", 1},
        {"abc after an Arabic letter", u"\u0628abc", 1},
        {"Arabic after Latin", u"ab\u0628\u062A", 1},
        {"lam and alef become one ligature", u"\u0644\u0627\u0628", 1},
        {"words wrapped onto further rows", u"\u0628\u0628 \u062A\u062A \u062B\u062B \u062C", 3},
    };
    for (const Case& c : cases)
    {
        // A single-line edit, typed into as the keyboard does.
        auto* pEdit = new CGUIEdit(Root(), 10, 20, 200, 30, Qo_String(), CGUIEdit::AC_ALL, 0);
        // A multi-line edit whose rows are 40 px wide: three Arabic letters
        // and a blank.
        auto* pLines = new CGUIMultiLineEdit(Root(), 10, 60, 60, 100, Qo_String(), true, true, 0);
        Refresh();
        for (char16_t unit : c.typed)
        {
            pEdit->DoChar(unit, GK_NONE, 0);
            pLines->DoUserEvent(CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, unit, 0));
        }
        CGUIEditableText* pText = pEdit->GetEditableText();
        EXPECT_EQ(Cursor(*pText), c.typed.size()) << c.name;
        pText->SelectAll();
        EXPECT_EQ(Hex(Units(pText->GetSelectedText())), Hex(Units(RtlUtf16(c.typed)))) << c.name;

        CGUIEditableText* pLine = pLines->GetLine(0);
        EXPECT_EQ(pLine->GetLineCount(), c.rows) << c.name;
        EXPECT_EQ(At(pLine->GetCursorPosition()), At(pLine->GetLastPosition())) << c.name;
        pLine->SelectAll();
        EXPECT_EQ(Hex(Units(pLine->GetSelectedText())), Hex(Units(RtlUtf16(c.typed)))) << c.name;
        delete pEdit;
        delete pLines;
    }
}

TEST_F(RightToLeftLinesTest, SettingTheTextATextHoldsChangesNothing)
{
    struct Case
    {
        const char* name;
        bool multiLine;
        std::u16string text;
    };
    const Case cases[] = {
        {"single line", false, RUN_INSIDE},
        {"single line with a ligature", false, BEH_LAM_ALEF},
        {"two lines", true, TWO_LINES_WITH_RUN},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = c.multiLine ? Lines(c.text, 50) : Text(c.text);
        const std::string shown = Hex(Units(pText->GetText()));
        const std::string carets = Carets(*pText);
        pText->SetCursor(2u);
        pText->SetSelection(1, 2);
        // As typed, and as drawn.
        for (const Qo_String& same : {RtlUtf16(c.text), pText->GetText()})
        {
            pText->SetText(same);
            EXPECT_EQ(Hex(Units(pText->GetText())), shown) << c.name;
            EXPECT_EQ(Carets(*pText), carets) << c.name;
            EXPECT_EQ(At(pText->GetCursorPosition()), "2,0") << c.name;
            EXPECT_EQ(At(pText->GetSelectionStart()), "1,0") << c.name;
            EXPECT_EQ(At(pText->GetSelectionEnd()), "2,0") << c.name;
        }
        // Another text replaces it, the cursor behind it.
        pText->SetText(RtlUtf16(u"\u0628"));
        EXPECT_EQ(Hex(Units(pText->GetText())), "FE8F") << c.name;
        EXPECT_EQ(At(pText->GetCursorPosition()), "1,0") << c.name;
    }

    // A shaped text of the localisation table becomes literal as it is.
    Registry()->GetLocalisationHandler()->SetText(10, RtlUtf16(BEH_LAM_ALEF), false);
    auto pLocalised = std::make_unique<CGUIEditableText>(m_pOwner, 10, 0.0f, 0.0f, 0.0f, false);
    pLocalised->SetCursor(1u);
    pLocalised->SetText(RtlUtf16(BEH_LAM_ALEF));
    EXPECT_FALSE(pLocalised->UsesTextID());
    EXPECT_EQ(Hex(Units(pLocalised->GetText())), "FEFC FE91");
    EXPECT_EQ(Cursor(*pLocalised), 1u);
}

} // namespace
