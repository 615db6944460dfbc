#include <gtest/gtest.h>

#include "CGUIEditableText.h"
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

    // An insertion keeps the cursor's caret index and measures the line
    // again.
    pText->SetCursor(1u);
    pText->InsertText(RtlUtf16(u"\u0628"));
    EXPECT_EQ(Cursor(*pText), 1u);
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
    EXPECT_EQ(Cursor(*pText), 3u);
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

} // namespace
