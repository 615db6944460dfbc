/*
 * Tests a text edit of several lines, from cutting the text at line feeds to keys, selection,
 * clipboard, pointer, blinking, scrolling and streaming. Most tests build an edit, put the cursor
 * somewhere with a press, send events and compare lines, cursor and selection as short strings.
 * Positions follow from the fixed font and sizes given below, and time from a clock the fixture
 * moves by hand, so pixel and blink expectations are exact. The edit's text container owns the
 * lines, and the last test takes that container away.
 */
#include <gtest/gtest.h>

#include "CGUIClipboard.h"
#include "CGUIEditableText.h"
#include "ControlClassID.h"
#include "CGUILayouterAnchor.h"
#include "CGUISlider.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStandardFactory.h"
#include "CGUIFactoryManager.h"
#include "CGUIFactory.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMultiLineEdit.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIStreamingException.h"
#include "NestedStreamText.h"
#include "CGUITextContainer.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "ScopedRightToLeftMode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The test font is 10 px per character and 20 px per line. The edit stands
// at (10, 20), 200 x 100; its bars are 20 px thick, so with word wrap (no
// horizontal bar) the viewport is 180 x 100: 18 characters a row, 5 rows.
namespace
{

constexpr int SHIFT = CGUIEvent::MOD_SHIFT;

class MultiLineEditTest : public ControlTest
{
  protected:
    MultiLineEditTest()
    {
        // Two colours that differ from each other make it visible which property a line's colour
        // came from. The value holds an int, hence the cast of the unsigned colour.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000001u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
    }
    CGUIMultiLineEdit* Edit(const char* text, bool bWordWrap = true, bool bEditable = true)
    {
        // The edit becomes a child of the root. Tests that make one for each case mostly delete it
        // at the end of the round.
        auto* pEdit = new CGUIMultiLineEdit(Root(), 10, 20, 200, 100, Qo_String(text), bWordWrap, bEditable, 0);
        Refresh();
        return pEdit;
    }
    // The lines between bars, a line's rows separated by "/".
    static std::string LinesOf(const CGUIMultiLineEdit& edit)
    {
        // An empty text is one empty line and gives "||"; a line that wraps gives its rows as in
        // "|aaaaaaaaaa /bbbbbbbbbb|c|".
        std::string lines = "|";
        for (unsigned i = 0; i < edit.GetLineCount(); ++i)
        {
            CGUIEditableText* pLine = edit.GetLine(i);
            for (unsigned row = 0; row < pLine->GetLineCount(); ++row)
                lines += (row > 0 ? "/" : "") + ToUtf8(pLine->GetLine(row));
            lines += "|";
        }
        return lines;
    }
    // "line:column,row" of the cursor.
    static std::string CursorOf(const CGUIMultiLineEdit& edit)
    {
        const CGUIEditableText::TextPosition_t cursor = edit.GetLine(edit.GetCurrentLine())->GetCursorPosition();
        return std::to_string(edit.GetCurrentLine()) + ":" + std::to_string(cursor.uiColumn) + "," +
               std::to_string(cursor.uiLine);
    }
    // Each line's selected text, between bars.
    static std::string SelectedOf(const CGUIMultiLineEdit& edit)
    {
        // Lines without a selection leave nothing between their bars, so three lines with none
        // selected give "||||".
        std::string selected = "|";
        for (unsigned i = 0; i < edit.GetLineCount(); ++i)
            selected += ToUtf8(edit.GetLine(i)->GetSelectedText()) + "|";
        return selected;
    }
    static bool Key(CGUIMultiLineEdit& edit, int iKey, int iModifiers = 0)
    {
        // The result tells whether the edit consumed the event, which is not the same as whether
        // the key changed anything.
        return edit.DoUserEvent(CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey));
    }
    static bool KeyUp(CGUIMultiLineEdit& edit, int iKey)
    {
        return edit.DoUserEvent(CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
    }
    static bool Char(CGUIMultiLineEdit& edit, int iCharacter)
    {
        return edit.DoUserEvent(CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, iCharacter, 0));
    }
    // A press on the row (of the whole text, before any scrolling) at the
    // left edge of the column's character.
    void Place(CGUIMultiLineEdit& edit, unsigned uiRow, unsigned uiColumn)
    {
        // The lines must stand where the present text puts them before a press is translated into
        // a row and a column.
        Refresh();
        // The edit's corner is at (10, 20). The extra 1 and 5 px move the point inside the
        // character: row 1, column 2 is pressed at (31, 45).
        EXPECT_TRUE(edit.DoButtonDown(10.0f + 10.0f * uiColumn + 1.0f, 20.0f + 20.0f * uiRow + 5.0f));
    }
    // The dialog written by the framework's writer of one form and read back
    // through the factories.
    static std::unique_ptr<CGUIObject> ReadBack(CGUIObject& dialog, bool bBinary)
    {
        // ReadXml sets up its reader itself; the binary form has to do the same by hand below.
        if (!bBinary)
            return std::unique_ptr<CGUIObject>(ReadXml(
                WritePart(dialog, true), [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); }));
        CInputFile input(WrittenBlock<CGUIStreamWriterBinary>(dialog));
        CGUIStreamReaderBinary reader;
        // LoadDialogFromStream takes no reader, so the reader needs its file before the call, and
        // lets go of it afterwards while the file still exists.
        reader.SetStreamingFile(input.Get());
        std::unique_ptr<CGUIObject> pRead(Registry()->GetFactoryManager()->LoadDialogFromStream());
        reader.ClearStreamingFile();
        return pRead;
    }
    static int ValueOf(CGUIScrollBar* pBar) { return pBar->GetRange().GetValue(); }
    static CGUITimer* Timer() { return Registry()->GetTimer(); }
    void Wait(unsigned uiMilliseconds)
    {
        // No real time passes. The timer looks at the moved clock only in Process, once for each
        // call of Wait.
        m_Clock.Advance(uiMilliseconds);
        Timer()->Process();
    }
};

TEST_F(MultiLineEditTest, TheTextIsCutIntoLinesAtEveryLineFeedAndJoinedBackTheSame)
{
    struct Case
    {
        const char* text;
        const char* lines;
        const char* offsets;
    };
    // A line feed ends a line and starts another even if nothing follows, so "x\n" has two lines
    // and "\n" has two empty ones. Without that, joining the lines would lose the last line feed.
    const Case cases[] = {
        {"", "||", "0"},
        {"a\n\nb", "|a||b|", "0,20,40"},
        {"\nx", "||x|", "0,20"},
        {"x\n", "|x||", "0,20"},
        {"\n", "|||", "0,20"},
        // A long line wraps into two rows and pushes the next line down.
        {"aaaaaaaaaa bbbbbbbbbb\nc", "|aaaaaaaaaa /bbbbbbbbbb|c|", "0,40"},
    };
    for (const Case& c : cases)
    {
        CGUIMultiLineEdit* pEdit = Edit(c.text);
        EXPECT_EQ(LinesOf(*pEdit), c.lines) << c.text;
        EXPECT_EQ(ToUtf8(pEdit->GetText()), c.text) << c.text;
        // Each row is 20 px high, so a line starts at 20 times the number of rows above it: behind
        // the wrapped line of two rows, "c" starts at 40.
        std::string offsets;
        for (unsigned i = 0; i < pEdit->GetLineCount(); ++i)
            offsets += (i > 0 ? "," : "") + std::to_string(static_cast<int>(pEdit->GetLine(i)->GetTextYPos()));
        EXPECT_EQ(offsets, c.offsets) << c.text;
        EXPECT_EQ(pEdit->GetCurrentLine(), 0u) << c.text;
        delete pEdit;
    }
}

TEST_F(MultiLineEditTest, ConstructionSetsPartsPoliciesAndTheLinesLook)
{
    struct Case
    {
        bool wordWrap;
        int horizontalPolicy;
        // Single-line lines grow with their characters.
        bool singleLineLines;
    };
    // With word wrap no line is wider than the view, so the horizontal bar never shows. Without it
    // the bar is always there and the lines do not wrap.
    const Case cases[] = {{true, CGUIScrollView::NEVER_VISIBLE, false}, {false, CGUIScrollView::ALWAYS_VISIBLE, true}};
    for (const Case& c : cases)
    {
        CGUIMultiLineEdit* pEdit = Edit("ab\ncd", c.wordWrap);
        EXPECT_EQ(pEdit->GetVerticalScrollbarPolicy(), CGUIScrollView::ALWAYS_VISIBLE) << c.wordWrap;
        EXPECT_EQ(pEdit->GetHorizontalScrollbarPolicy(), c.horizontalPolicy) << c.wordWrap;
        EXPECT_EQ(ToUtf8(pEdit->GetTagName()), "GUIMultiLineEdit");
        EXPECT_EQ(ToUtf8(pEdit->GetScrolledContainer()->GetTagName()), "GUIScrollableTextContainer");
        // The text container is the first child of the scrolled container and in turn owns the
        // lines.
        EXPECT_EQ(pEdit->GetScrolledContainer()->GetChild(0), pEdit->GetTextContainer());
        EXPECT_TRUE(pEdit->GetScrolledContainer()->IsFocussable());
        EXPECT_TRUE(pEdit->GetClippingContainer()->IsFocussable());
        EXPECT_EQ(pEdit->GetFontID(), TEST_FONT);
        CGUIEditableText* pLine = pEdit->GetLine(1);
        EXPECT_EQ(pLine->GetOwner(), pEdit->GetTextContainer());
        EXPECT_EQ(pLine->IsSingleLine(), c.singleLineLines);
        EXPECT_EQ(pLine->GetFont(), TEST_FONT);
        // These are the two global properties set by the fixture: the text colour and, for the
        // selection, the highlight colour.
        EXPECT_EQ(pLine->GetColor(CGUIText::TEXT_COLOR_PRESSED), 0xFF000001u);
        EXPECT_EQ(pLine->GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF0000AAu);
        delete pEdit;
    }
}

TEST_F(MultiLineEditTest, TheAutomaticPolicyIsRefusedAndTheOldOneStays)
{
    CGUIMultiLineEdit* pEdit = Edit("a");
    pEdit->SetVerticalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    pEdit->SetHorizontalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    EXPECT_EQ(pEdit->GetVerticalScrollbarPolicy(), CGUIScrollView::ALWAYS_VISIBLE);
    EXPECT_EQ(pEdit->GetHorizontalScrollbarPolicy(), CGUIScrollView::NEVER_VISIBLE);
    // Another policy is taken, so it is only AUTOMATIC that the setter turns down.
    pEdit->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    EXPECT_EQ(pEdit->GetVerticalScrollbarPolicy(), CGUIScrollView::NEVER_VISIBLE);
}

// Keys on a cursor placed by a press (row and column of the whole text).
TEST_F(MultiLineEditTest, KeysMoveTheCursorAndEditAcrossLines)
{
    struct Case
    {
        const char* name;
        const char* text;
        unsigned row;
        unsigned column;
        int key;
        bool editable;
        const char* lines;
        const char* cursor;
    };
    // After a join the cursor stands where the two texts meet: backspace before "ef" gives "cdef"
    // with the cursor at column 2. Moving up or down keeps the column as far as the new line is
    // long enough, so column 4 of "efgh" becomes column 2 in "ab".
    const Case cases[] = {
        {"backspace joins line 2 to line 1", "ab\ncd\nef", 2, 0, GK_BACKSPACE, true, "|ab|cdef|", "1:2,0"},
        {"backspace at the very start", "ab\ncd", 0, 0, GK_BACKSPACE, true, "|ab|cd|", "0:0,0"},
        {"backspace inside a line", "abc\nd", 0, 2, GK_BACKSPACE, true, "|ac|d|", "0:1,0"},
        {"delete at a line's end joins the next", "ab\ncd", 0, 2, GK_DELETE, true, "|abcd|", "0:2,0"},
        {"delete at the very end", "ab", 0, 2, GK_DELETE, true, "|ab|", "0:2,0"},
        {"delete inside a line", "abc", 0, 0, GK_DELETE, true, "|bc|", "0:0,0"},
        {"action splits", "abcd\ne", 0, 2, GK_ACTION, true, "|ab|cd|e|", "1:0,0"},
        {"action at the end gives an empty line", "ab", 0, 2, GK_ACTION, true, "|ab||", "1:0,0"},
        {"left at a line's start", "ab\ncd", 1, 0, GK_LEFT, true, "|ab|cd|", "0:2,0"},
        {"left at the very start", "ab", 0, 0, GK_LEFT, true, "|ab|", "0:0,0"},
        {"right at a line's end", "ab\ncd", 0, 2, GK_RIGHT, true, "|ab|cd|", "1:0,0"},
        {"up keeps the column", "abcd\nefgh", 1, 3, GK_UP, true, "|abcd|efgh|", "0:3,0"},
        {"down keeps the column", "abcd\nefgh", 0, 1, GK_DOWN, true, "|abcd|efgh|", "1:1,0"},
        {"down on the last line stays", "abcd\nefgh", 1, 2, GK_DOWN, true, "|abcd|efgh|", "1:2,0"},
        {"up on the first line stays", "abcd", 0, 2, GK_UP, true, "|abcd|", "0:2,0"},
        {"up to a shorter line", "ab\nefgh", 1, 4, GK_UP, true, "|ab|efgh|", "0:2,0"},
        {"home", "abcd", 0, 3, GK_HOME, true, "|abcd|", "0:0,0"},
        {"end", "abcd", 0, 1, GK_END, true, "|abcd|", "0:4,0"},
        {"read only: action", "abcd", 0, 2, GK_ACTION, false, "|abcd|", "0:2,0"},
        {"read only: delete", "abcd", 0, 2, GK_DELETE, false, "|abcd|", "0:2,0"},
        {"read only: backspace", "ab\ncd", 1, 0, GK_BACKSPACE, false, "|ab|cd|", "1:0,0"},
        {"read only: navigation", "ab\ncd", 1, 0, GK_LEFT, false, "|ab|cd|", "0:2,0"},
        {"tab stays in the edit", "ab", 0, 1, GK_TAB, true, "|ab|", "0:1,0"},
    };
    for (const Case& c : cases)
    {
        // Each case starts with a new edit, as many of the keys change the text.
        CGUIMultiLineEdit* pEdit = Edit(c.text, true, c.editable);
        Place(*pEdit, c.row, c.column);
        // The key counts as handled even where it does nothing, such as delete at the very end or
        // a backspace in a read-only edit.
        EXPECT_TRUE(Key(*pEdit, c.key)) << c.name;
        EXPECT_EQ(LinesOf(*pEdit), c.lines) << c.name;
        EXPECT_EQ(CursorOf(*pEdit), c.cursor) << c.name;
        EXPECT_FALSE(pEdit->HasSelection()) << c.name;
        // The lines stay stacked.
        for (unsigned i = 1; i < pEdit->GetLineCount(); ++i)
            EXPECT_FLOAT_EQ(pEdit->GetLine(i)->GetTextYPos(),
                            pEdit->GetLine(i - 1)->GetTextYPos() + pEdit->GetLine(i - 1)->GetTextHeight())
                << c.name;
        delete pEdit;
    }
}

// The blank stays at the end of the first row, which is therefore 11 long. Column 11 of row 0 and
// column 0 of row 1 lie at the same place in the text, yet they are two cursor positions, and left
// and right step between them.
TEST_F(MultiLineEditTest, WrappedRowsAreStepsOfTheSameLine)
{
    // "aaaaaaaaaa " and "bbbbbbbbbb" are the two rows of line 0.
    struct Case
    {
        const char* name;
        // Rows are counted over the whole text, so row 2 is the line "c".
        unsigned row;
        unsigned column;
        int key;
        const char* lines;
        const char* cursor;
    };
    // Going down from column 3 of the last row ends in column 1, as "c" has no more. The backspace
    // removes the only blank, so the 20 letters break at the row's limit of 18: ten "a" and eight
    // "b", then "bb". The cursor stays where the blank was, at column 10.
    const Case cases[] = {
        {"right at a row's end goes to the next row", 0, 11, GK_RIGHT, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:0,1"},
        {"left at a row's start goes to the row above", 1, 0, GK_LEFT, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:11,0"},
        {"down from the first row stays in the line", 0, 3, GK_DOWN, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:3,1"},
        {"down from the last row goes to the next line", 1, 3, GK_DOWN, "|aaaaaaaaaa /bbbbbbbbbb|c|", "1:1,0"},
        {"up from the next line reaches the last row", 2, 0, GK_UP, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:0,1"},
        {"home goes to the row's start", 1, 4, GK_HOME, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:0,1"},
        {"end goes to the row's end", 0, 4, GK_END, "|aaaaaaaaaa /bbbbbbbbbb|c|", "0:11,0"},
        // The row break holds no character: backspace takes the blank
        // before it, and the line wraps anew.
        {"backspace at a row's start", 1, 0, GK_BACKSPACE, "|aaaaaaaaaabbbbbbbb/bb|c|", "0:10,0"},
        {"delete at a row's end takes the next row's first", 0, 11, GK_DELETE, "|aaaaaaaaaa /bbbbbbbbb|c|", "0:11,0"},
    };
    for (const Case& c : cases)
    {
        CGUIMultiLineEdit* pEdit = Edit("aaaaaaaaaa bbbbbbbbbb\nc");
        Place(*pEdit, c.row, c.column);
        EXPECT_TRUE(Key(*pEdit, c.key)) << c.name;
        EXPECT_EQ(LinesOf(*pEdit), c.lines) << c.name;
        EXPECT_EQ(CursorOf(*pEdit), c.cursor) << c.name;
        delete pEdit;
    }
}

TEST_F(MultiLineEditTest, CharactersAreTypedIntoAnEditableEditOnly)
{
    struct Case
    {
        int character;
        bool editable;
        bool consumed;
        const char* lines;
    };
    // Codes below 32 are control characters and are not typed; 32, the blank, is the first that
    // is. A character that is not taken is also not consumed, in contrast to keys, which a
    // read-only edit still handles.
    const Case cases[] = {
        {31, true, false, "|ab|"},
        {32, true, true, "|a b|"},
        {'x', true, true, "|axb|"},
        {'x', false, false, "|ab|"},
    };
    for (const Case& c : cases)
    {
        CGUIMultiLineEdit* pEdit = Edit("ab", true, c.editable);
        Place(*pEdit, 0, 1);
        EXPECT_EQ(Char(*pEdit, c.character), c.consumed) << c.character;
        EXPECT_EQ(LinesOf(*pEdit), c.lines) << c.character;
        delete pEdit;
    }
}

TEST_F(MultiLineEditTest, ShiftExtendsTheSelectionAcrossLinesFromTheAnchor)
{
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef\nghi");
    Place(*pEdit, 0, 1);
    EXPECT_TRUE(Key(*pEdit, GK_DOWN, SHIFT));
    EXPECT_TRUE(Key(*pEdit, GK_DOWN, SHIFT));
    EXPECT_EQ(SelectedOf(*pEdit), "|bc|def|g|");
    EXPECT_EQ(pEdit->GetSelectionFirstLine(), 0u);
    EXPECT_EQ(pEdit->GetSelectionLastLine(), 2u);
    // The cursor is the moving end of the selection, and the anchor is the other one.
    EXPECT_EQ(CursorOf(*pEdit), "2:1,0");
    EXPECT_TRUE(pEdit->HasSelection());

    // Back up over the anchor: the selection turns round it.
    EXPECT_TRUE(Key(*pEdit, GK_UP, SHIFT));
    EXPECT_TRUE(Key(*pEdit, GK_UP, SHIFT));
    // Back at the anchor the selection is empty, and an empty selection counts as none.
    EXPECT_EQ(SelectedOf(*pEdit), "||||");
    EXPECT_FALSE(pEdit->HasSelection());
    EXPECT_TRUE(Key(*pEdit, GK_LEFT, SHIFT));
    // Now the cursor is before the anchor, so the text between them is the "a" in front of it.
    EXPECT_EQ(SelectedOf(*pEdit), "|a|||");
    // Three steps to the line's end, one onto the next line, one into it.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Key(*pEdit, GK_RIGHT, SHIFT)) << i;
    // The anchor is still at column 1: "bc" up to the line's end and "d" up to the cursor.
    EXPECT_EQ(SelectedOf(*pEdit), "|bc|d||");
    EXPECT_EQ(CursorOf(*pEdit), "1:1,0");
    EXPECT_TRUE(Key(*pEdit, GK_END, SHIFT));
    EXPECT_EQ(SelectedOf(*pEdit), "|bc|def||");

    // Without shift the cursor goes to the selection's side of the key.
    EXPECT_TRUE(Key(*pEdit, GK_LEFT));
    EXPECT_FALSE(pEdit->HasSelection());
    EXPECT_EQ(CursorOf(*pEdit), "0:1,0");
    EXPECT_EQ(SelectedOf(*pEdit), "||||");

    // Escape drops a selection and keeps the text.
    EXPECT_TRUE(Key(*pEdit, GK_DOWN, SHIFT));
    EXPECT_TRUE(Key(*pEdit, GK_ESCAPE));
    EXPECT_FALSE(pEdit->HasSelection());
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "abc\ndef\nghi");
}

TEST_F(MultiLineEditTest, CopyCutAndPasteGoThroughTheClipboard)
{
    CGUIClipboard* pClipboard = Registry()->GetClipboard();
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef\nghi");
    Place(*pEdit, 0, 1);
    Key(*pEdit, GK_DOWN, SHIFT);
    Key(*pEdit, GK_DOWN, SHIFT);
    EXPECT_TRUE(Key(*pEdit, GK_COPY));
    // The selected pieces of the lines are joined by line feeds, and the partly selected first and
    // last lines give only their parts.
    EXPECT_EQ(ToUtf8(pClipboard->GetText()), "bc\ndef\ng");
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "abc\ndef\nghi");
    EXPECT_TRUE(Key(*pEdit, GK_CUT));
    // What is left of the first and the last line, "a" and "hi", becomes one line, with the cursor
    // at the seam.
    EXPECT_EQ(LinesOf(*pEdit), "|ahi|");
    EXPECT_EQ(CursorOf(*pEdit), "0:1,0");
    EXPECT_FALSE(pEdit->HasSelection());

    struct Case
    {
        const char* clipboard;
        const char* lines;
        const char* cursor;
    };
    // Pasted at the cursor of "ahi" (behind the "a").
    const Case cases[] = {
        {"xy", "|axyhi|", "0:3,0"},
        {"1\n2\n3", "|a1|2|3hi|", "2:1,0"},
        {"1\r\n2", "|a1|2hi|", "1:1,0"},
        {"\n", "|a|hi|", "1:0,0"},
        // A lone carriage return is no line end.
        {"1\r2", "|a1\r2hi|", "0:4,0"},
    };
    for (const Case& c : cases)
    {
        // The paste of the case before has changed the text, so text and cursor are set anew, the
        // text first.
        pEdit->SetText(Qo_String("ahi"));
        Place(*pEdit, 0, 1);
        // If the clipboard refused the text, the paste would insert the content of an earlier
        // case, so the test stops here.
        ASSERT_TRUE(pClipboard->SetText(Qo_String(c.clipboard)));
        EXPECT_TRUE(Key(*pEdit, GK_PASTE)) << c.clipboard;
        // A carriage return directly before a line feed goes with it and does not end up in the
        // text.
        EXPECT_EQ(LinesOf(*pEdit), c.lines) << c.clipboard;
        EXPECT_EQ(CursorOf(*pEdit), c.cursor) << c.clipboard;
    }

    // A read-only edit copies but neither cuts nor pastes.
    CGUIMultiLineEdit* pReadOnly = Edit("abc\ndef", true, false);
    EXPECT_TRUE(Key(*pReadOnly, GK_SELECT_ALL));
    EXPECT_TRUE(Key(*pReadOnly, GK_COPY));
    EXPECT_EQ(ToUtf8(pClipboard->GetText()), "abc\ndef");
    // Cut and paste are consumed although they change nothing, so the text is what has to be
    // compared.
    EXPECT_TRUE(Key(*pReadOnly, GK_CUT));
    EXPECT_TRUE(Key(*pReadOnly, GK_PASTE));
    EXPECT_EQ(ToUtf8(pReadOnly->GetText()), "abc\ndef");
}

TEST_F(MultiLineEditTest, SelectAllSelectsEverythingAndTypingReplacesIt)
{
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef\nghi");
    Place(*pEdit, 1, 1);
    // The "e" is selected first, so that the selection of everything has to replace one that
    // exists.
    Key(*pEdit, GK_RIGHT, SHIFT);
    EXPECT_TRUE(Key(*pEdit, GK_SELECT_ALL));
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "abc\ndef\nghi");
    EXPECT_EQ(SelectedOf(*pEdit), "|abc|def|ghi|");
    EXPECT_EQ(CursorOf(*pEdit), "2:3,0");
    EXPECT_TRUE(Char(*pEdit, 'x'));
    // Three selected lines become one: the typed character takes the place of the text and of the
    // line breaks in it.
    EXPECT_EQ(LinesOf(*pEdit), "|x|");
    EXPECT_EQ(CursorOf(*pEdit), "0:1,0");
}

TEST_F(MultiLineEditTest, InsertAndAppendText)
{
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef");
    Place(*pEdit, 0, 1);
    // Selected are "bc", the line break and "d". The inserted text goes between the "a" and the
    // "ef" that are left.
    Key(*pEdit, GK_DOWN, SHIFT);
    // A selection is replaced.
    pEdit->InsertText(Qo_String("X\nY"));
    EXPECT_EQ(LinesOf(*pEdit), "|aX|Yef|");
    EXPECT_EQ(CursorOf(*pEdit), "1:1,0");
    EXPECT_EQ(pEdit->GetSelectionFirstLine(), 1u);
    EXPECT_EQ(pEdit->GetSelectionLastLine(), 1u);

    // Appending gives a selection up without deleting it and goes on at
    // the end, as the console does.
    Place(*pEdit, 0, 0);
    Key(*pEdit, GK_RIGHT, SHIFT);
    pEdit->AppendText(Qo_String("one\n"));
    pEdit->AppendText(Qo_String("two"));
    // The first text goes behind "Yef" in the last line, and its line feed opens the new line that
    // takes "two".
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "aX\nYefone\ntwo");
    EXPECT_FALSE(pEdit->HasSelection());
    EXPECT_EQ(CursorOf(*pEdit), "2:3,0");
    // A string without a buffer inserts nothing.
    pEdit->InsertText(Qo_String());
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "aX\nYefone\ntwo");
}

// Appending measures only the lines it changes: whatever happened to the lines before between two appends,
// the text container ends the size a measure of every line gives, and one cursor shows.
TEST_F(MultiLineEditTest, AppendedLinesSizeTheContainerAsAMeasureOfEveryLine)
{
    struct Case
    {
        const char* name;
        // What happens to the edit between the first and the second round of appends. Each case is
        // a way in which a remembered size or cursor could go out of date.
        std::function<void(CGUIMultiLineEdit&)> between;
    };
    const auto up = [](CGUIMultiLineEdit& edit, int iLines) {
        for (int i = 0; i < iLines; ++i)
            Key(edit, GK_UP);
    };
    // Going to the end of a line and back home with shift selects all of it, so in three cases the
    // widest line gets short or empty and the container has to become narrower. The typed digits
    // do the opposite: 46 characters alone are 460 px.
    const Case cases[] = {
        {"appends alone", [](CGUIMultiLineEdit&) {}},
        {"the widest line cut short by keys",
         [up](CGUIMultiLineEdit& edit) {
             up(edit, 3);
             Key(edit, GK_END);
             Key(edit, GK_HOME, SHIFT);
             Key(edit, GK_BACKSPACE);
         }},
        {"the widest line cut short by a selection replaced",
         [up](CGUIMultiLineEdit& edit) {
             up(edit, 3);
             Key(edit, GK_END);
             Key(edit, GK_HOME, SHIFT);
             edit.InsertText(Qo_String("ab"));
         }},
        {"the widest line's selection deleted from outside",
         [up](CGUIMultiLineEdit& edit) {
             up(edit, 3);
             Key(edit, GK_END);
             Key(edit, GK_HOME, SHIFT);
             edit.DeleteSelection();
         }},
        {"an early line made the widest by typing",
         [up](CGUIMultiLineEdit& edit) {
             up(edit, 1);
             edit.InsertText(Qo_String("0123456789012345678901234567890123456789012345"));
         }},
        {"an early line split", [up](CGUIMultiLineEdit& edit) {
             up(edit, 2);
             Key(edit, GK_HOME);
             Key(edit, GK_ACTION);
         }},
        {"the text set anew", [](CGUIMultiLineEdit& edit) { edit.SetText(Qo_String("x")); }},
        {"the blink ticking over a moved cursor",
         [this, up](CGUIMultiLineEdit& edit) {
             up(edit, 2);
             Wait(500);
             Wait(500);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without word wrap; the first line is the widest (34 characters, 340 px in a 180 px view).
        CGUIMultiLineEdit* pEdit = Edit("the first line is the widest of all", false);
        // With the focus the edit blinks, so a cursor left behind on an earlier line could show
        // up.
        pEdit->GetFocus();
        for (const char* line : {"\nshort", "\nnarrow", "\nthin"})
            pEdit->AppendText(Qo_String(line));
        // This may leave the cursor on an early line, but the appends that follow have to put it
        // back at the end.
        c.between(*pEdit);
        for (const char* line : {"\nafter", "\nand after", ""})
            pEdit->AppendText(Qo_String(line));
        // One blink interval passes, so the timer has switched a cursor since the last append.
        Wait(500);

        // A scroll to the cursor from outside measures every line.
        const float fWidth = pEdit->GetTextContainer()->GetWidth();
        // Width and height have to be read before ScrollToCursor, which measures all lines and
        // would replace the sizes under test.
        const float fHeight = pEdit->GetTextContainer()->GetHeight();
        pEdit->ScrollToCursor();
        EXPECT_FLOAT_EQ(fWidth, pEdit->GetTextContainer()->GetWidth());
        EXPECT_FLOAT_EQ(fHeight, pEdit->GetTextContainer()->GetHeight());
        // The searched text is 16 characters long, so finding it 16 before the end means that the
        // text ends with it and that the empty append added nothing.
        EXPECT_EQ(ToUtf8(pEdit->GetText()).find("\nafter\nand after"), ToUtf8(pEdit->GetText()).size() - 16);
        unsigned uiShown = 0;
        for (unsigned i = 0; i < pEdit->GetLineCount(); ++i)
            uiShown += pEdit->GetLine(i)->IsCursorVisible() ? 1u : 0u;
        // None at all is allowed too, as the blink may be in its dark half.
        EXPECT_LE(uiShown, 1u);
        EXPECT_EQ(pEdit->GetCurrentLine(), pEdit->GetLineCount() - 1);
        // If a cursor shows, it has to be the one of the current line, which is the last line.
        EXPECT_EQ(uiShown, pEdit->GetLine(pEdit->GetCurrentLine())->IsCursorVisible() ? 1u : 0u);
        // The edits of this test stay in the root, so the focus is given up to stop this one's
        // blinking before the next case.
        pEdit->LoseFocus();
    }
}

TEST_F(MultiLineEditTest, ThePointerPlacesSelectsAndStaysOffTheBars)
{
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef\nghi");
    Place(*pEdit, 1, 2);
    EXPECT_EQ(CursorOf(*pEdit), "1:2,0");
    // The press moves the anchor along with the cursor, so a later drag or shift key starts from
    // here.
    EXPECT_EQ(pEdit->GetAnchor().uiColumn, 2u);

    // Below the last line: the last line.
    EXPECT_TRUE(pEdit->DoButtonDown(31.0f, 110.0f));
    EXPECT_EQ(CursorOf(*pEdit), "2:2,0");

    // A drag extends from where the press was.
    Place(*pEdit, 0, 1);
    EXPECT_TRUE(pEdit->DoDrag(0, 0, 31.0f, 45.0f));
    // The point (31, 45) is row 1, column 2, so the selection runs from the anchor at 0:1 to
    // there.
    EXPECT_EQ(SelectedOf(*pEdit), "|bc|de||");
    // Dragging below the viewport takes one more line per event.
    EXPECT_TRUE(pEdit->DoDrag(0, 0, 31.0f, 130.0f));
    EXPECT_EQ(pEdit->GetSelectionLastLine(), 2u);
    EXPECT_EQ(SelectedOf(*pEdit), "|bc|def|gh|");

    // A press on the vertical bar (x 190 to 210 in the edit) is not the
    // edit's.
    EXPECT_FALSE(pEdit->DoButtonDown(200.0f, 30.0f));
    EXPECT_EQ(pEdit->GetSelectionLastLine(), 2u);

    EXPECT_TRUE(pEdit->DoDoubleClick(31.0f, 45.0f));
    EXPECT_EQ(SelectedOf(*pEdit), "|||ghi|");
    EXPECT_EQ(pEdit->GetSelectionFirstLine(), 2u);
}

TEST_F(MultiLineEditTest, TheCursorBlinksWhileTheEditHasTheFocus)
{
    CGUIMultiLineEdit* pEdit = Edit("abc\ndef");
    Place(*pEdit, 1, 1);
    CGUIEditableText* pCurrent = pEdit->GetLine(1);
    // The blink runs as a timer callback registered under the edit, so HasCallback tells whether
    // it is active.
    EXPECT_TRUE(Timer()->HasCallback(pEdit));
    EXPECT_TRUE(pCurrent->IsCursorVisible());
    EXPECT_FALSE(pEdit->GetLine(0)->IsCursorVisible());
    // The interval is 500 ms: after 499 the cursor still shows, and one more switches it off.
    Wait(499);
    EXPECT_TRUE(pCurrent->IsCursorVisible());
    Wait(1);
    EXPECT_FALSE(pCurrent->IsCursorVisible());
    Wait(500);
    EXPECT_TRUE(pCurrent->IsCursorVisible());

    // A key stops the blink with the cursor shown, its release starts it
    // again; the release of a key that moves nothing does not.
    Wait(500);
    // The wait before has switched the cursor off, so it is the key that brings it back. While
    // keys are held it stays visible.
    EXPECT_TRUE(Key(*pEdit, GK_LEFT));
    EXPECT_TRUE(pCurrent->IsCursorVisible());
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
    EXPECT_TRUE(KeyUp(*pEdit, GK_TAB));
    // Tab does not move the cursor, so its release must not start a blink that another key has
    // stopped.
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
    EXPECT_TRUE(KeyUp(*pEdit, GK_LEFT));
    EXPECT_TRUE(Timer()->HasCallback(pEdit));

    pEdit->LoseFocus();
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
    // Losing the focus has to hide the cursor as well as stop the timer; otherwise it could stay
    // visible without ever being switched off.
    EXPECT_FALSE(pCurrent->IsCursorVisible());
    pEdit->GetFocus();
    EXPECT_TRUE(Timer()->HasCallback(pEdit));
    EXPECT_TRUE(pCurrent->IsCursorVisible());

    // An invisible edit does not blink.
    pEdit->LoseFocus();
    pEdit->SetInvisible(true);
    pEdit->GetFocus();
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
}

TEST_F(MultiLineEditTest, TheViewFollowsTheCursor)
{
    // Ten lines of 20 px; the viewport shows 100 px.
    CGUIMultiLineEdit* pEdit = Edit("0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
    CGUIScrollBar* pBar = pEdit->GetVerticalScrollBar();
    // The container is as high as all ten lines, 200 px, so the bar can scroll 200 - 100 = 100 px
    // at most.
    EXPECT_FLOAT_EQ(pEdit->GetTextContainer()->GetHeight(), 200.0f);
    EXPECT_EQ(ValueOf(pBar), 0);
    for (int i = 0; i < 5; ++i)
        Key(*pEdit, GK_DOWN);
    // The cursor of line 5 (100 to 120) ends 20 px below the viewport;
    // every line's cursor stood at its end.
    EXPECT_EQ(CursorOf(*pEdit), "5:1,0");
    // The view moves only as far as needed: the line ends at 120, the view at 100, so it scrolls
    // by 20.
    EXPECT_EQ(ValueOf(pBar), 20);
    Key(*pEdit, GK_UP);
    EXPECT_EQ(ValueOf(pBar), 20);
    for (int i = 0; i < 4; ++i)
        Key(*pEdit, GK_UP);
    EXPECT_EQ(ValueOf(pBar), 0);

    // A page down scrolls by the viewport's height and takes the cursor
    // along; at the end of the content the last line.
    EXPECT_TRUE(Key(*pEdit, GK_PAGEDOWN));
    // One page of 100 px from 0 is also the end of the range.
    EXPECT_EQ(ValueOf(pBar), 100);
    EXPECT_EQ(CursorOf(*pEdit), "9:1,0");
    EXPECT_TRUE(Key(*pEdit, GK_PAGEUP));
    EXPECT_EQ(ValueOf(pBar), 0);
    EXPECT_EQ(CursorOf(*pEdit), "0:1,0");

    // Without word wrap a long line scrolls sideways (viewport 180 wide).
    CGUIMultiLineEdit* pWide = Edit("", false);
    // 26 characters are 260 px and the cursor ends behind the last one, so the view has to move
    // right; home brings it back to 0.
    pWide->InsertText(Qo_String("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_GT(ValueOf(pWide->GetHorizontalScrollBar()), 0);
    Key(*pWide, GK_HOME);
    EXPECT_EQ(ValueOf(pWide->GetHorizontalScrollBar()), 0);
}

TEST_F(MultiLineEditTest, DrawingDrawsTheLinesInTheViewport)
{
    CGUIMultiLineEdit* pEdit = Edit("one\ntwo");
    Draw(*pEdit);
    // The recorded draws give position and text: the first line is at the edit's corner and the
    // second one row of 20 px lower.
    EXPECT_EQ(m_Fonts.Drawn(), (std::vector<std::string>{"10,20 one", "10,40 two"}));
}

TEST_F(MultiLineEditTest, TheStreamBlockCarriesSettingsAndText)
{
    // Word wrap and editing are both off here and on in the edit read into later, so that values
    // which were not read would be noticed.
    CGUIMultiLineEdit* pEdit = Edit("ab\n\ncd", false, false);
    // The order of the arguments is standard, highlighted, grayed out, pressed. The stream has
    // pressed before grayed out, so the two are easily mixed up; the checks use different values
    // for them.
    pEdit->SetTextColors(0xFF000011u, 0xFF000022u, 0xFF000033u, 0xFF000044u);
    pEdit->SetSelectionColor(0xFF000055u);
    EXPECT_EQ(pEdit->GetLine(2)->GetColor(CGUIText::TEXT_COLOR_GRAYED_OUT), 0xFF000033u);
    EXPECT_EQ(pEdit->GetLine(2)->GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF000055u);
    const std::string xml = WritePart(*pEdit, true);
    EXPECT_EQ(xml.find("<GUIMultiLineEdit>\n<ControlClassID>-44</ControlClassID>\n<ClassVersion>3</ClassVersion>\n"),
              0u);
    const std::vector<std::string> tags = {"</GUIScrollView>\n<GUIMultiLineEdit>\n<WordWrapEnabled>false<",
                                           "<FontID>",
                                           "<FontSpacing>",
                                           "<TextColorStandard>",
                                           "<TextColorHighlighted>",
                                           "<TextColorPressed>",
                                           "<TextColorGrayedOut>",
                                           "<SelectionColor>",
                                           "<IsEditable>false<",
                                           "<TextString>ab\n\ncd</TextString>\n</GUIMultiLineEdit>\n"};
    // Each search starts where the one before found its tag, so the loop checks the order of the
    // values and not only that they are there.
    size_t uiAt = 0;
    for (const std::string& tag : tags)
    {
        const size_t uiNext = xml.find(tag, uiAt);
        EXPECT_NE(uiNext, std::string::npos) << tag;
        uiAt = uiNext;
    }

    // Read into an edit of other settings, the block gives the same again;
    // the edit reads its text container itself.
    const std::string body =
        xml.substr(xml.find("<ClassVersion>"), xml.rfind("</GUIMultiLineEdit>") - xml.find("<ClassVersion>"));
    CGUIMultiLineEdit* pRead = Edit("x", true, true);
    ReadPart(*pRead, body);
    // The text has to come back with its empty line, which shows that line feeds go through the
    // stream unchanged.
    EXPECT_EQ(ToUtf8(pRead->GetText()), "ab\n\ncd");
    EXPECT_FALSE(pRead->IsWordWrapEnabled());
    EXPECT_FALSE(pRead->IsEditable());
    EXPECT_EQ(pRead->GetTextColor(CGUIText::TEXT_COLOR_PRESSED), 0xFF000044u);
    EXPECT_EQ(pRead->GetLine(1)->GetColor(CGUIText::TEXT_COLOR_HIGHLIGHTED), 0xFF000022u);
    // The lines read must belong to the container the edit now uses, as a line of a replaced
    // container would point to an owner that is gone.
    EXPECT_EQ(pRead->GetLine(1)->GetOwner(), pRead->GetTextContainer());
    EXPECT_EQ(pRead->GetScrolledContainer()->GetChild(0), pRead->GetTextContainer());
    // Reading must replace the text container and not put a second one beside it.
    EXPECT_EQ(pRead->GetScrolledContainer()->GetChildCount(), 1u);
    // Only what follows the scroll view's closing tag is compared, which is the part with the
    // edit's own values and its text.
    const auto ownBlock = [](const std::string& text) { return text.substr(text.find("</GUIScrollView>")); };
    EXPECT_EQ(ownBlock(WritePart(*pRead, true)), ownBlock(xml));

    // A version this build cannot read changes nothing.
    EXPECT_THROW(ReadPart(*pRead, WithClassVersion(body, 4)), CGUIStreamingException);
    EXPECT_THROW(ReadPart(*pRead, WithClassVersion(body, 1)), CGUIStreamingException);
    EXPECT_EQ(ToUtf8(pRead->GetText()), "ab\n\ncd");
}

// What an application's factory does for the edit, which has no streaming
// constructor.
class MultiLineEditFactory : public CGUIFactory
{
  public:
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        // Null means that this factory does not know the class, which leaves the other controls of
        // the dialog to the standard factory.
        if (iClassID != GUI_MULTILINEEDIT)
            return nullptr;
        // The edit starts without a parent and with arbitrary settings, as the block read next
        // supplies the real ones.
        return new CGUIMultiLineEdit(nullptr, 0, 0, 50, 50, Qo_String(), true, true, 0);
    }
};

TEST_F(MultiLineEditTest, ADialogHoldingAnEditReadsBackWholeFromEveryStreamForm)
{
    // The application's factory is asked before the standard one.
    Registry()->DeleteFactoryManager();
    // The factory manager was just deleted, so this call gives a new one, and the factories added
    // here, in this order, are the ones it asks.
    Registry()->GetFactoryManager()->AddFactory(new MultiLineEditFactory(), true);
    Registry()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);

    std::unique_ptr<CGUICompositeObject> pDialog(new CGUICompositeObject(nullptr, 0, 0, 300, 200, 0));
    auto* pEdit = new CGUIMultiLineEdit(pDialog.get(), 10, 20, 200, 100, Qo_String("one\ntwo"), false, true, 0);
    // The text written before any reading is the reference for both forms below.
    const std::string xml = WritePart(*pDialog, true);

    struct Case
    {
        const char* name;
        // The result is handed out as a raw pointer, since the caller takes it into a unique_ptr
        // at once.
        std::function<CGUIObject*()> load;
    };
    const Case cases[] = {
        {"XML", [&] { return ReadBack(*pDialog, false).release(); }},
        {"binary", [&] { return ReadBack(*pDialog, true).release(); }},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        std::unique_ptr<CGUIObject> pRead(c.load());
        ASSERT_NE(pRead, nullptr) << c.name;
        // A block that was skipped as unreadable could still leave a dialog behind, so the manager
        // is asked as well as the log.
        EXPECT_FALSE(Registry()->GetFactoryManager()->IsDataSkipped()) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>()) << c.name;
        auto* pReadDialog = dynamic_cast<CGUICompositeObject*>(pRead.get());
        ASSERT_NE(pReadDialog, nullptr) << c.name;
        auto* pReadEdit = dynamic_cast<CGUIMultiLineEdit*>(pReadDialog->GetChild(0));
        ASSERT_NE(pReadEdit, nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pReadEdit->GetText()), "one\ntwo") << c.name;
        // The container read is the one written.
        ASSERT_NE(pReadEdit->GetTextContainer(), nullptr) << c.name;
        // The edit makes a text container in its constructor and another comes from the stream;
        // just one may be left.
        EXPECT_EQ(pReadEdit->GetScrolledContainer()->GetChildCount(), 1u) << c.name;
        EXPECT_EQ(pReadEdit->GetScrolledContainer()->GetChild(0), pReadEdit->GetTextContainer()) << c.name;
        EXPECT_EQ(pReadEdit->GetLine(1)->GetOwner(), pReadEdit->GetTextContainer()) << c.name;
        // The text's containers and the edit's own block are written again
        // as read.
        const std::string rewritten = WritePart(*pReadDialog, true);
        // The first pair encloses the scrolled container with the text container in it, the second
        // the edit's own values behind the scroll view.
        const std::pair<const char*, const char*> blocks[] = {
            {"<GUIScrollableTextContainer>", "</GUIScrollableTextContainer>"},
            {"</GUIScrollView>", "</GUIMultiLineEdit>"}};
        for (const auto& b : blocks)
        {
            // Gives the text from the start mark up to the end mark, or an empty string if either
            // is absent.
            const auto block = [&](const std::string& text) {
                const size_t uiStart = text.find(b.first);
                const size_t uiEnd = text.find(b.second, uiStart);
                return uiEnd == std::string::npos ? std::string() : text.substr(uiStart, uiEnd - uiStart);
            };
            // Two absent blocks would compare as equal, so the reference has to hold something.
            EXPECT_FALSE(block(xml).empty()) << b.first;
            EXPECT_EQ(block(rewritten), block(xml)) << c.name << " " << b.first;
        }
    }
    // Elsewhere a text container's block still makes a plain object, which
    // cannot read it.
    const std::string container = WritePart(*pEdit->GetTextContainer(), true);
    EXPECT_THROW(ReadXml(container,
                         [](CGUIStreamReader&) {
                             std::unique_ptr<CGUIObject> pPlain(Registry()->GetFactoryManager()->LoadDialogFromStream());
                             // Reached only if the block is read without an exception, in which
                             // case the expectation fails; the unique_ptr then deletes the object.
                             return pPlain != nullptr;
                         }),
                 CGUIStreamingException);
}

// The parts of the bars keep to their ends by their anchors: the distances
// where they stand (the horizontal bar's first button 160 from its right
// end, the vertical bar's 60 from its bottom) go out and come back as they
// were, in either form.
TEST_F(MultiLineEditTest, TheBarsPartsKeepTheirAnchorDistancesThroughAWriteAndARead)
{
    // The standard factory alone does not make the edit, so the dialog needs the same two
    // factories as in the test before.
    Registry()->DeleteFactoryManager();
    Registry()->GetFactoryManager()->AddFactory(new MultiLineEditFactory(), true);
    Registry()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    std::unique_ptr<CGUICompositeObject> pDialog(new CGUICompositeObject(nullptr, 0, 0, 400, 300, 0));
    auto* pEdit = new CGUIMultiLineEdit(pDialog.get(), 10, 20, 200, 100, Qo_String("one\ntwo"), false, true, 0);
    // The parts have to be laid out before their distances mean anything.
    Refresh();
    // "right bottom" of each part's anchor, bar by bar.
    const auto distances = [](const CGUIMultiLineEdit& edit) {
        std::vector<std::string> texts;
        // The horizontal bar comes first and each bar gives three entries, so index 0 is its first
        // button and index 3 the first button of the vertical bar.
        for (const CGUIScrollBar* pBar : {edit.GetHorizontalScrollBar(), edit.GetVerticalScrollBar()})
        {
            for (const CGUIObject* pPart :
                 {static_cast<const CGUIObject*>(pBar->GetFirstButton()),
                  static_cast<const CGUIObject*>(pBar->GetSecondButton()),
                  static_cast<const CGUIObject*>(pBar->GetSlider())})
            {
                const auto* pAnchor = dynamic_cast<const CGUILayouterAnchor*>(pPart->GetLayouter());
                texts.push_back(pAnchor == nullptr ? "none"
                                                   : std::to_string(static_cast<int>(pAnchor->GetDistanceRight())) +
                                                         " " +
                                                         std::to_string(static_cast<int>(pAnchor->GetDistanceBottom())));
            }
        }
        return texts;
    };
    // As made, the anchors hold where their parts stand.
    const std::vector<std::string> written = distances(*pEdit);
    // Each bar gives up 20 px to the other one: the horizontal bar is 180 long, and behind its 20
    // px button 160 are left; the vertical bar is 80 long, which leaves 60.
    ASSERT_EQ(written[0], "160 0") << ::testing::PrintToString(written);
    ASSERT_EQ(written[3], "0 60") << ::testing::PrintToString(written);

    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "XML");
        const std::unique_ptr<CGUIObject> pRead = ReadBack(*pDialog, bBinary);
        ASSERT_NE(pRead, nullptr);
        auto* pReadEdit = dynamic_cast<CGUIMultiLineEdit*>(static_cast<CGUICompositeObject*>(pRead.get())->GetChild(0));
        ASSERT_NE(pReadEdit, nullptr);
        // The comparison is with the distances as made, so a value that is worked out again while
        // a part has another size would show as a difference.
        EXPECT_EQ(distances(*pReadEdit), written);
    }
}

TEST_F(MultiLineEditTest, AnOlderBlockCarriesItsValuesBeforeTheScrollView)
{
    CGUIMultiLineEdit* pEdit = Edit("old\ntext", false, true);
    const std::string xml = WritePart(*pEdit, false);
    // Version 2: the values without their group tags, then the scroll view.
    const std::string open = "<GUIMultiLineEdit>\n";
    // The edit's tag occurs twice, first around the whole block and then around its own values, so
    // the search starts behind the scroll view.
    const size_t uiOwnStart = xml.find(open, xml.find("</GUIScrollView>"));
    const size_t uiOwnEnd = xml.find("</GUIMultiLineEdit>\n", uiOwnStart);
    // Only the values are taken, without the opening and the closing tag of their group.
    const std::string own = xml.substr(uiOwnStart + open.size(), uiOwnEnd - uiOwnStart - open.size());
    const size_t uiBaseStart = xml.find('\n') + 1;
    // The part before the edit's own group, without its first line; it ends with the scroll view.
    const std::string base = xml.substr(uiBaseStart, uiOwnStart - uiBaseStart);
    CGUIMultiLineEdit* pRead = Edit("x");
    Registry()->GetFactoryManager()->SetSkipCorruptedData(true);
    ReadPart(*pRead, "<ClassVersion>2</ClassVersion>\n" + own + base);
    EXPECT_EQ(ToUtf8(pRead->GetText()), "old\ntext");
    // The edit was made with word wrap, so the false here has to come from the values in front.
    EXPECT_FALSE(pRead->IsWordWrapEnabled());
}

TEST_F(MultiLineEditTest, KeysCountTheColumnsOfAShapedLineAsTyped)
{
    ScopedRightToLeftMode mode(true);
    // Beh, lam, alef: drawn as beh and one lam-alef ligature, three columns.
    const char16_t typed[] = u"\u0628\u0644\u0627";
    auto* pEdit = new CGUIMultiLineEdit(Root(), 10, 20, 200, 100, Qo_String(typed, 3), true, true, 0);
    Refresh();
    CGUIEditableText* pLine = pEdit->GetLine(0);
    pLine->SetCursor(2u);
    // Between lam and alef: one column is left to step over and delete.
    Key(*pEdit, GK_RIGHT);
    // Three typed characters count as three columns, although only two shapes are drawn. Counted
    // by shapes, the line would end at column 2 and the key would have nothing to step over.
    EXPECT_EQ(CursorOf(*pEdit), "0:3,0");
    pLine->SetCursor(2u);
    Key(*pEdit, GK_DELETE);
    // Delete takes only the alef behind the cursor; beh and lam stay, and the ligature is not
    // treated as one character.
    EXPECT_EQ(pLine->GetLine(0), Qo_String(typed, 2));
}

TEST_F(MultiLineEditTest, WithoutItsTextContainerTheEditDoesNothing)
{
    CGUIMultiLineEdit* pEdit = Edit("ab\ncd");
    CGUITextContainer* pContainer = pEdit->GetTextContainer();
    // Once removed, the container is the caller's to delete. The edit has to forget its pointer at
    // the removal, as all the calls below would otherwise use a deleted object.
    EXPECT_TRUE(pEdit->RemoveObject(pContainer));
    delete pContainer;
    EXPECT_EQ(pEdit->GetTextContainer(), nullptr);
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "");
    pEdit->SetText(Qo_String("x"));
    pEdit->InsertText(Qo_String("y"));
    pEdit->AppendText(Qo_String("z"));
    pEdit->DeleteSelection();
    pEdit->ScrollToCursor();
    // A navigation key is still consumed, while characters and pointer events, which have nothing
    // to act on, are passed on.
    EXPECT_TRUE(Key(*pEdit, GK_DOWN));
    EXPECT_FALSE(Char(*pEdit, 'x'));
    EXPECT_FALSE(pEdit->DoButtonDown(20.0f, 30.0f));
    EXPECT_FALSE(pEdit->DoDrag(0, 0, 20.0f, 30.0f));
    // Gives a blink that might still be registered the chance to run without any line to blink in.
    Wait(500);
    EXPECT_EQ(ToUtf8(pEdit->GetText()), "");

    // Removing the clipping container takes the text container along.
    CGUIMultiLineEdit* pOther = Edit("ab");
    CGUICompositeObject* pClipping = pOther->GetClippingContainer();
    EXPECT_TRUE(pOther->RemoveObject(pClipping));
    delete pClipping;
    // The text container was not removed directly but lay inside the removed part, so the edit has
    // to notice that case too.
    EXPECT_EQ(pOther->GetTextContainer(), nullptr);
    EXPECT_EQ(ToUtf8(pOther->GetText()), "");
}

} // namespace
