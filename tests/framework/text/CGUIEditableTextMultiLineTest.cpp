#include <gtest/gtest.h>

#include "CGUIEditableText.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// The multi-line form of the editable text: one paragraph that wraps itself
// into lines of its text width. The test font is 10 px per character and
// 20 px per line, so a width of 50 holds five characters.
namespace
{

using Calls = std::vector<std::string>;

class MultiLineTextTest : public ControlTest
{
  protected:
    MultiLineTextTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000001u)));
        m_pOwner = new CGUIObject(Root(), 10, 20, 100, 100, 0);
    }
    std::unique_ptr<CGUIEditableText> Text(const char* text, float fWidth = 50)
    {
        return std::make_unique<CGUIEditableText>(m_pOwner, Qo_String(text), 0.0f, 0.0f, fWidth, true);
    }
    // The lines between bars, e.g. "|abc |def|".
    static std::string LinesOf(CGUIEditableText& text)
    {
        std::string lines = "|";
        for (unsigned i = 0; i < text.GetLineCount(); ++i)
            lines += ToUtf8(text.GetLine(i)) + "|";
        return lines;
    }
    static std::string At(const CGUIEditableText::TextPosition_t& position)
    {
        return std::to_string(position.uiColumn) + "," + std::to_string(position.uiLine);
    }
    static std::string CaretsOf(const CGUIEditableText& text)
    {
        return RecordingGfxWrap::Join(text.GetCaretPositions());
    }
    CGUIObject* m_pOwner;
};

TEST_F(MultiLineTextTest, ALineBreaksBehindItsLastFittingBlankElseInFrontOfTheCharacterThatOverflows)
{
    struct Case
    {
        const char* name;
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {"empty", "", 50, "||"},
        {"exactly as wide", "abcde", 50, "|abcde|"},
        {"behind the last blank that fits", "abc def ghi", 50, "|abc |def |ghi|"},
        {"a word without blanks", "abcdefgh", 50, "|abcde|fgh|"},
        {"a long word after a short one", "ab abcdefgh", 50, "|ab |abcde|fgh|"},
        {"characters wider than the text stay alone", "abc", 5, "|a|b|c|"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = Text(c.text, c.width);
        EXPECT_EQ(LinesOf(*pText), c.lines) << c.name;
        EXPECT_EQ(ToUtf8(pText->GetText()), c.text) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextHeight(), 20.0f * static_cast<float>(pText->GetLineCount())) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextWidth(), c.width) << c.name;
    }
    // Every line has its carets from 0, one more than it has characters.
    EXPECT_EQ(CaretsOf(*Text("abc def ghi")), "0,10,20,30,40,0,10,20,30,40,0,10,20,30");
}

TEST_F(MultiLineTextTest, CaretIndicesRunThroughTheLinesWithOneMorePerLine)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd", 20);
    ASSERT_EQ(LinesOf(*pText), "|ab|cd|");
    struct Case
    {
        unsigned caret;
        const char* position;
    };
    const Case cases[] = {{0, "0,0"}, {2, "2,0"}, {3, "0,1"}, {5, "2,1"}, {9, "2,1"}};
    for (const Case& c : cases)
    {
        pText->SetCursor(c.caret);
        EXPECT_EQ(At(pText->GetCursorPosition()), c.position) << c.caret;
    }
    EXPECT_EQ(At(pText->GetLastPosition()), "2,1");

    // Columns are clamped to their line; a line beyond the last is the end.
    pText->SetCursor(10u, 0u);
    EXPECT_EQ(At(pText->GetCursorPosition()), "2,0");
    pText->SetCursor(1u, 5u);
    EXPECT_EQ(At(pText->GetCursorPosition()), "2,1");
    EXPECT_EQ(ToUtf8(pText->GetLine(1)), "cd");
    EXPECT_EQ(ToUtf8(pText->GetLine(2)), "");

    // An index into the string names the line that holds its character.
    for (const Case& c : {Case{0, "0,0"}, Case{1, "1,0"}, Case{2, "0,1"}, Case{4, "2,1"}, Case{7, "2,1"}})
        EXPECT_EQ(At(pText->GetColumnLineOfTextIndex(c.caret)), c.position) << "index " << c.caret;

    // A selection reaches across the line end, which adds no character.
    pText->SetCursor(1u, 0u);
    pText->ExtendSelection(1, 1);
    EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "bc");
    EXPECT_EQ(At(pText->GetSelectionStart()), "1,0");
    EXPECT_EQ(At(pText->GetSelectionEnd()), "1,1");
    pText->SetSelection(3, 2);
    pText->SetSelection(0, 6);
    EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "bc");
    pText->SetSelection(0, 5);
    EXPECT_EQ(ToUtf8(pText->GetSelectedText()), "abcd");
}

TEST_F(MultiLineTextTest, TypingWrapsAndABlankLetsAWordMoveBackUp)
{
    std::unique_ptr<CGUIEditableText> pText = Text("");
    for (const char* typed : {"a", "b", "c", " ", "d", "e", "f"})
        pText->InsertText(Qo_String(typed));
    EXPECT_EQ(LinesOf(*pText), "|abc |def|");
    EXPECT_EQ(At(pText->GetCursorPosition()), "3,1");
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 40.0f);

    // What no longer fits goes to the front of the next line.
    pText->SetCursor(0u, 0u);
    pText->InsertText(Qo_String("xyz"));
    EXPECT_EQ(LinesOf(*pText), "|xyzab|c def|");
    EXPECT_EQ(ToUtf8(pText->GetText()), "xyzabc def");
    EXPECT_EQ(At(pText->GetCursorPosition()), "3,0");
    EXPECT_EQ(CaretsOf(*pText), "0,10,20,30,40,50,0,10,20,30,40,50");

    // "abc " / "defgh": a blank typed into the second line joins it to the
    // first, and the word before the blank fits there now.
    std::unique_ptr<CGUIEditableText> pJoin = Text("abc defgh", 70);
    ASSERT_EQ(LinesOf(*pJoin), "|abc |defgh|");
    pJoin->SetCursor(2u, 1u);
    pJoin->InsertText(Qo_String(" "));
    EXPECT_EQ(LinesOf(*pJoin), "|abc de |fgh|");
    // Behind the inserted blank, at the end of the line it stands on.
    EXPECT_EQ(At(pJoin->GetCursorPosition()), "7,0");
}

TEST_F(MultiLineTextTest, DeletingAcrossLinesMergesThemAndTextMovesBackUp)
{
    struct Case
    {
        const char* name;
        unsigned fromColumn, fromLine, toColumn, toLine;
        const char* lines;
        const char* cursor;
    };
    const Case cases[] = {
        {"within a line", 1, 0, 3, 0, "|ad |efgh |ijkl|", "1,0"},
        {"across a line end", 2, 0, 2, 1, "|abgh |ijkl|", "2,0"},
        {"a whole line", 0, 1, 5, 1, "|abcd |ijkl|", "5,0"},
        {"everything", 0, 0, 4, 2, "||", "0,0"},
        {"an empty range", 2, 1, 2, 1, "|abcd |efgh |ijkl|", "0,0"},
        {"a reversed range", 2, 1, 1, 1, "|abcd |efgh |ijkl|", "0,0"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh ijkl");
        ASSERT_EQ(LinesOf(*pText), "|abcd |efgh |ijkl|");
        pText->DeleteText(c.fromColumn, c.toColumn, c.fromLine, c.toLine);
        EXPECT_EQ(LinesOf(*pText), c.lines) << c.name;
        EXPECT_EQ(At(pText->GetCursorPosition()), c.cursor) << c.name;
        EXPECT_FALSE(pText->HasSelection()) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextHeight(), 20.0f * static_cast<float>(pText->GetLineCount())) << c.name;
        // Every line keeps one caret more than it has characters.
        unsigned uiCarets = 0;
        for (unsigned i = 0; i < pText->GetLineCount(); ++i)
            uiCarets += pText->GetLine(i).GetLength() + 1;
        EXPECT_EQ(pText->GetCaretPositions().size(), uiCarets) << c.name;
    }

    std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh");
    pText->SelectAll();
    pText->DeleteSelection();
    EXPECT_EQ(ToUtf8(pText->GetText()), "");
    EXPECT_EQ(LinesOf(*pText), "||");
}

TEST_F(MultiLineTextTest, APointFindsTheLineByItsHeightAndTheColumnByCharacterMiddles)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh");
    Refresh();
    struct Case
    {
        float x, y;
        const char* position;
    };
    // The owner's own coordinates; the lines are 20 px high.
    const Case cases[] = {
        {0, 0, "0,0"},    {14, 5, "1,0"},    {16, 5, "2,0"},   {200, 5, "5,0"},
        {-5, 25, "0,1"},  {26, 39, "3,1"},   {4, -10, "0,0"},  {5, 100, "1,1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(pText->GetPositionAt(c.x, c.y)), c.position) << c.x << "," << c.y;
}

TEST_F(MultiLineTextTest, CursorAndSelectionArePaintedOnTheirLines)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh");
    Refresh();
    pText->SetCursor(2u, 1u);
    EXPECT_EQ(RectOf(pText->GetCursorRect()), "30,40,31,60");

    pText->SetCursor(2u, 0u);
    pText->ExtendSelection(1, 1);
    pText->SetCursorVisible(true);
    m_Gfx.calls.clear();
    pText->DoDraw();
    EXPECT_EQ(m_Gfx.Drawing(), (Calls{"Color ff0000aa", "FilledRect 30,20,60,40", "FilledRect 10,40,20,60",
                                      "Color ff000001", "Color ff000001", "FilledRect 20,40,21,60"}));
    EXPECT_EQ(m_Fonts.Drawn(), (std::vector<std::string>{"10,20 abcd ", "10,40 efgh"}));

    // A selection that ends at a line's start paints nothing on that line.
    pText->SetCursor(2u, 0u);
    pText->ExtendSelection(0, 1);
    pText->SetCursorVisible(false);
    m_Gfx.calls.clear();
    pText->DoDraw();
    EXPECT_EQ(m_Gfx.Drawing(), (Calls{"Color ff0000aa", "FilledRect 30,20,60,40", "Color ff000001"}));
}

TEST_F(MultiLineTextTest, TogglingTheCursorRepaintsItsArea)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh");
    Refresh();
    pText->SetCursor(1u, 1u);
    for (bool bShown : {true, false})
    {
        m_Gfx.ClearInvalidatedAreas();
        pText->ToggleCursor();
        EXPECT_EQ(pText->IsCursorVisible(), bShown);
        EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"20,40,21,60"}) << bShown;
    }
}

TEST_F(MultiLineTextTest, ACopyKeepsTheLinesAndAnotherFontWrapsAnew)
{
    std::unique_ptr<CGUIEditableText> pText = Text("abcd efgh");
    pText->SetCursor(1u, 1u);
    std::unique_ptr<CGUIEditableText> pCopy(dynamic_cast<CGUIEditableText*>(pText->Clone()));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(LinesOf(*pCopy), "|abcd |efgh|");
    EXPECT_EQ(At(pCopy->GetCursorPosition()), "1,1");
    EXPECT_EQ(CaretsOf(*pCopy), CaretsOf(*pText));

    // The dummy font measures nothing, so everything fits on one line.
    pText->SetFont(DUMMY_FONT);
    EXPECT_EQ(LinesOf(*pText), "|abcd efgh|");
    EXPECT_EQ(At(pText->GetCursorPosition()), "0,0");
    pText->SetFont(TEST_FONT);
    EXPECT_EQ(LinesOf(*pText), "|abcd |efgh|");

    // A new text replaces all lines, with the cursor behind it.
    pText->SetText(Qo_String("xy"));
    EXPECT_EQ(LinesOf(*pText), "|xy|");
    EXPECT_EQ(At(pText->GetCursorPosition()), "2,0");
}

} // namespace
