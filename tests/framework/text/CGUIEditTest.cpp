/*
 * Checks a single-line edit control: what it accepts, how keys and mouse move cursor and
 * selection, how the text scrolls, when the cursor blinks, whom a change is told to, and how
 * stored blocks are read. Tests call the control's Do methods directly or send mouse events
 * through the fixture, then look at the editable text inside the control, where text, cursor,
 * selection and scroll offset live. Time is a test clock, so blinking and double clicks depend on
 * explicit steps. The expected positions rest on the edit reaching from x 10 to 60 and on
 * characters 10 wide.
 */
#include <gtest/gtest.h>

#include "CDataPoolConnector.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "ValueRecorder.h"
#include "XmlElementText.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A control block: class tag, class ID, version, body.
std::string Block(int iVersion, const std::string& body)
{
    // The class ID and version come before the body because the reader needs them first. The
    // body's order must fit the version given, as the older layouts below show.
    return "<GUIEdit>\n" + Value("ControlClassID", "-28") + Value("ClassVersion", std::to_string(iVersion)) + body +
           "</GUIEdit>\n";
}

class EditTest : public ControlTest
{
  protected:
    // An edit at (10, 20), 50 x 30, in a composite of its own.
    CGUIEdit* Edit(const char* text, int iCharSet = CGUIEdit::AC_ALL)
    {
        // Each call adds a composite at the same place and leaves the earlier ones under the root.
        // The press tests, which make several edits, rely on the newest one getting the mouse.
        m_pParent = new CGUICompositeObject(Root(), 0, 0, 200, 100, 0);
        auto* pEdit = new CGUIEdit(m_pParent, 10, 20, 50, 30, Qo_String(text), iCharSet, 0);
        Refresh();
        return pEdit;
    }
    static std::string TextOf(const CGUIEdit& edit) { return ToUtf8(edit.GetEditableText()->GetText()); }
    // GK_NONE marks an ordinary character, as opposed to GK_INTERMIT. DoChar has to return false
    // whether or not the character is taken, and that is checked for each one.
    static void Type(CGUIEdit& edit, const char16_t* characters)
    {
        for (const char16_t* p = characters; *p != 0; ++p)
            EXPECT_FALSE(edit.DoChar(*p, GK_NONE, 0));
    }
    // Leaves the cursor at `uiTo`, so a larger `uiFrom` makes a selection with the cursor at its
    // start. Equal values only place the cursor and select nothing.
    static void Select(CGUIEdit& edit, unsigned uiFrom, unsigned uiTo)
    {
        edit.GetEditableText()->SetCursor(uiFrom);
        edit.GetEditableText()->ExtendSelection(uiTo, 0);
    }
    static CGUITimer* Timer() { return Registry()->GetTimer(); }
    // The test clock moves on and the timer calls whoever is due.
    void Wait(unsigned uiMilliseconds)
    {
        // Moving the clock alone triggers nothing; callbacks run in Process. Tests that advance
        // m_Clock directly let time pass without a blink.
        m_Clock.Advance(uiMilliseconds);
        Timer()->Process();
    }
    // The composite of the newest edit, kept because observers see it as the sender of a change.
    CGUICompositeObject* m_pParent = nullptr;
};

TEST_F(EditTest, TheTextFillsTheEditCentredVertically)
{
    CGUIEdit* pEdit = Edit("abc");
    CGUIEditableText* pText = pEdit->GetEditableText();
    EXPECT_EQ(pText->GetOwner(), pEdit);
    EXPECT_TRUE(pText->IsSingleLine());
    EXPECT_EQ(pText->GetVerticalAlignment(), CGUIText::V_CENTERED);
    EXPECT_EQ(pText->GetHorizontalAlignment(), CGUIText::H_LEFT);
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 30.0f);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 50.0f);
    // INT_MAX stands for no practical limit until a test sets one.
    EXPECT_EQ(pEdit->GetMaxLength(), INT_MAX);
    EXPECT_TRUE(pEdit->GetResetCursorWhenFocusLost());
    EXPECT_TRUE(pEdit->IsFocusBoundary());
    EXPECT_EQ(ToUtf8(pEdit->GetTagName()), "GUIEdit");

    // The text follows the edit's size, and is never narrower.
    pEdit->SetHeight(24);
    pEdit->SetWidth(80);
    EXPECT_FLOAT_EQ(pText->GetTextHeight(), 24.0f);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 80.0f);
    // Narrowing the edit to 40 leaves the text at 80, since the width only ever follows upwards
    // here. Height has no such rule in this test.
    pEdit->SetWidth(40);
    EXPECT_FLOAT_EQ(pText->GetTextWidth(), 80.0f);

    m_Gfx.calls.clear();
    pEdit->DoDraw();
    // The text starts at the edit's left edge, x 10. Its y of 22 is the edit's top at 20 plus half
    // of what the line leaves free in the height of 24.
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,22 abc"});
}

TEST_F(EditTest, OnlyTheCharactersOfTheSetAreTaken)
{
    struct Case
    {
        int charSet;
        std::u16string typed;
        const char* text;
    };
    // Space counts as a letter, so it passes with letters and alphanumerics but not with digits.
    // The letters are the basic Latin ones: U+0628 and U+00E9 are refused. A set number the edit
    // does not know, 7, takes nothing.
    const Case cases[] = {
        {CGUIEdit::AC_ALL, u"a\u00E91 ",
         "a\xC3\xA9"
         "1 "},
        {CGUIEdit::AC_LETTERS, u"aZ 5-\u0628", "aZ "},
        {CGUIEdit::AC_DIGITS, u"a5 9", "59"},
        {CGUIEdit::AC_ALPHANUMERIC, u"a5 -\u00E9", "a5 "},
        {7, u"a5 ", ""},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit("", c.charSet);
        Type(*pEdit, c.typed.c_str());
        // Control characters never.
        Type(*pEdit, u"\t\x1F");
        EXPECT_EQ(TextOf(*pEdit), c.text) << "set " << c.charSet;
    }
}

// The limit applies to the length after the selection is gone. At the limit of 3, "d" is refused,
// but X over the selected b gives 3 - 1 + 1 = 3 and fits, with the cursor behind it at 2.
TEST_F(EditTest, ACharacterReplacesTheSelectionAndAFullTextTakesNoMore)
{
    CGUIEdit* pEdit = Edit("abc");
    pEdit->SetMaxLength(3);
    pEdit->GetEditableText()->SetCursor(3u);
    Type(*pEdit, u"d");
    EXPECT_EQ(TextOf(*pEdit), "abc");
    Select(*pEdit, 1, 2);
    Type(*pEdit, u"X");
    EXPECT_EQ(TextOf(*pEdit), "aXc");
    EXPECT_EQ(pEdit->GetEditableText()->GetCursorPosition().uiColumn, 2u);
    EXPECT_FALSE(pEdit->GetEditableText()->HasSelection());
}

// Both listeners must get the whole new text once per change, in the same order, and nothing for
// input that changes nothing.
TEST_F(EditTest, EveryChangeIsToldToTheObserversAndTheDataPool)
{
    CGUIEdit* pEdit = Edit("");
    ValueRecorder observers;
    ValueRecorder dataPool;
    pEdit->AddObserver(&observers);
    pEdit->GetDataPoolConnector()->AddObserver(&dataPool);
    Type(*pEdit, u"ab");
    // A refused character is no change, so the line feed must not show up in the lists below.
    Type(*pEdit, u"\n");
    pEdit->SetText(Qo_String("xyz"));
    Select(*pEdit, 0, 1);
    EXPECT_EQ(ToUtf8(pEdit->Cut()), "x");
    pEdit->Paste(Qo_String("Q"));
    // Selecting adds no entry. Cutting x leaves "yz" with the cursor at 0, which is why the pasted
    // Q comes first.
    const std::vector<std::string> texts = {"a", "ab", "xyz", "yz", "Qyz"};
    EXPECT_EQ(observers.Texts(), texts);
    EXPECT_EQ(dataPool.Texts(), texts);
    for (const ValueRecorder::Value_t& value : observers.values)
    {
        EXPECT_EQ(value.type, CGUIValue::STRING);
        // The two differ in the sender: observers get the parent composite, while the data pool
        // gets the edit itself.
        EXPECT_EQ(value.pSender, m_pParent);
    }
    for (const ValueRecorder::Value_t& value : dataPool.values)
        EXPECT_EQ(value.pSender, pEdit);
}

TEST_F(EditTest, PastingFillsTheRoomMaxLengthLeavesAndNoMore)
{
    struct Case
    {
        const char* name;
        const char* text;
        int maxLength;
        unsigned selectFrom;
        unsigned selectTo;
        const char* pasted;
        const char* result;
    };
    // The room is the limit less what remains without the selection. "abcd" with b and c selected
    // keeps 2 of 4, so "xyz" is cut to "xy" and the result is "axyd". When the text is already
    // longer than the limit the difference is negative and must count as no room.
    const Case cases[] = {
        {"room for three of five", "a", 4, 1, 1, "bcdef", "abcd"},
        {"no room at all", "abcd", 4, 4, 4, "xy", "abcd"},
        {"a full text beyond MaxLength", "abcde", 4, 5, 5, "xy", "abcde"},
        {"one character into a full text", "abc", 3, 3, 3, "x", "abc"},
        {"the selection makes room", "abcd", 4, 1, 3, "xyz", "axyd"},
        {"room enough", "ab", 10, 1, 1, "xyz", "axyzb"},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text);
        // Lowering the limit does not cut a text already there, which the case of five characters
        // under a limit of 4 depends on.
        pEdit->SetMaxLength(c.maxLength);
        Select(*pEdit, c.selectFrom, c.selectTo);
        pEdit->Paste(Qo_String(c.pasted));
        EXPECT_EQ(TextOf(*pEdit), c.result) << c.name;
    }
}

TEST_F(EditTest, ASetTextIsCutToMaxLengthAndATextIDShowsItsText)
{
    // Puts a text under ID 10 so that SetTextID below has something to find.
    Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
    CGUIEdit* pEdit = Edit("");
    pEdit->SetMaxLength(3);
    pEdit->SetText(Qo_String("abcdef"));
    EXPECT_EQ(TextOf(*pEdit), "abc");
    pEdit->SetMaxLength(10);
    pEdit->SetTextID(10);
    EXPECT_EQ(TextOf(*pEdit), "ten");
    // The edit takes over the text and not the ID, since the user may change what it shows.
    EXPECT_FALSE(pEdit->GetEditableText()->UsesTextID());
    // An ID without a text leaves the present text standing instead of emptying the edit.
    pEdit->SetTextID(5000);
    EXPECT_EQ(TextOf(*pEdit), "ten");
}

// For the long text the offset stays between 0 and -51: the edit is 50 wide and the text 101, so
// 50 - 101 = -51 puts the end of the text at the right edge. At -80 the text would end at 21 and
// leave a gap, so it is pulled back to -51 although the cursor is at its end.
TEST_F(EditTest, TheTextMovesSoThatTheCursorStaysInView)
{
    struct Case
    {
        const char* name;
        float offset;
        unsigned cursor;
        const char* text;
        float scrolled;
    };
    // The edit reaches from x 10 to 60; "abcdefghij" is 101 wide.
    const Case cases[] = {
        {"cursor right of the edit", 0, 10, "abcdefghij", -51},
        {"cursor left of the edit: back to the start", -51, 0, "abcdefghij", 0},
        {"cursor left of the edit, further on", -51, 2, "abcdefghij", -19},
        {"the text ended left of the right edge", -80, 10, "abcdefghij", -51},
        {"cursor in view", -20, 5, "abcdefghij", -20},
        {"a narrow text always from its start", -20, 1, "ab", 0},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text);
        // The offset is set by hand to start from a chosen scroll state. Neither this nor
        // SetCursor brings the cursor into view, so the result belongs to ScrollToCursor alone.
        pEdit->GetEditableText()->SetTextXPos(c.offset);
        pEdit->GetEditableText()->SetCursor(c.cursor);
        pEdit->ScrollToCursor();
        EXPECT_FLOAT_EQ(pEdit->GetEditableText()->GetTextXPos(), c.scrolled) << c.name;
    }

    // Typing scrolls as it goes.
    CGUIEdit* pEdit = Edit("");
    Type(*pEdit, u"abcdefghij");
    EXPECT_FLOAT_EQ(pEdit->GetEditableText()->GetTextXPos(), -51.0f);
}

// Losing the focus drops the selection, hides the cursor and ends the timer callback in both
// settings. The flag decides only whether cursor and scroll offset go back to the start.
TEST_F(EditTest, TheCursorShowsWithTheFocusAndGoesBackToTheStartWhenItLeaves)
{
    for (bool bReset : {true, false})
    {
        CGUIEdit* pEdit = Edit("abcdefghij");
        pEdit->SetResetCursorWhenFocusLost(bReset);
        CGUIEditableText* pText = pEdit->GetEditableText();
        EventHandler()->SetFocus(pEdit);
        EXPECT_TRUE(pText->IsCursorVisible()) << bReset;
        EXPECT_TRUE(Timer()->HasCallback(pEdit)) << bReset;
        // Selecting up to 10 puts the cursor at the end, and scrolling there gives -51. Both
        // values differ from 0, so a reset can be told from doing nothing.
        Select(*pEdit, 4, 10);
        pEdit->ScrollToCursor();
        EventHandler()->SetFocus(nullptr);
        EXPECT_FALSE(pText->HasSelection()) << bReset;
        EXPECT_EQ(pText->GetCursorPosition().uiColumn, bReset ? 0u : 10u) << bReset;
        EXPECT_FLOAT_EQ(pText->GetTextXPos(), bReset ? 0.0f : -51.0f) << bReset;
        // Without the focus the cursor neither shows nor blinks, wherever
        // it stays.
        EXPECT_FALSE(pText->IsCursorVisible()) << bReset;
        EXPECT_FALSE(Timer()->HasCallback(pEdit)) << bReset;
    }
}

TEST_F(EditTest, KeysMoveTheCursorSelectWithShiftAndDelete)
{
    // The modifier value with which these key events report shift.
    constexpr int SHIFT = 1;
    // The cursor is the moving end of a selection and the other end stays. From 3 to 1, shift and
    // right move the cursor to 2 and leave 2 to 3 selected. Without shift, left and right collapse
    // a selection to its start or end, wherever the cursor is: from 2 to 0, right goes to 2.
    // Escape collapses at the cursor instead. `told` says whether the observers must hear of a
    // change.
    struct Case
    {
        const char* name;
        // The selection is made from `from` to `to`, the cursor at `to`.
        unsigned from;
        unsigned to;
        int key;
        int modifiers;
        const char* text;
        unsigned cursor;
        unsigned selectionStart;
        unsigned selectionEnd;
        bool told;
    };
    // The text is "abc" in every case.
    const Case cases[] = {
        {"right", 1, 1, GK_RIGHT, 0, "abc", 2, 2, 2, false},
        {"down as right", 1, 1, GK_DOWN, 0, "abc", 2, 2, 2, false},
        {"right at the end", 3, 3, GK_RIGHT, 0, "abc", 3, 3, 3, false},
        {"shift right selects", 1, 1, GK_RIGHT, SHIFT, "abc", 2, 1, 2, false},
        {"right collapses at the end", 2, 0, GK_RIGHT, 0, "abc", 2, 2, 2, false},
        {"shift right moves the end", 0, 2, GK_RIGHT, SHIFT, "abc", 3, 0, 3, false},
        {"shift right moves the start", 3, 1, GK_RIGHT, SHIFT, "abc", 2, 2, 3, false},
        {"shift right stops at the length", 1, 3, GK_RIGHT, SHIFT, "abc", 3, 1, 3, false},
        {"left", 2, 2, GK_LEFT, 0, "abc", 1, 1, 1, false},
        {"up as left", 2, 2, GK_UP, 0, "abc", 1, 1, 1, false},
        {"left from 1", 1, 1, GK_LEFT, 0, "abc", 0, 0, 0, false},
        {"left at 0", 0, 0, GK_LEFT, 0, "abc", 0, 0, 0, false},
        {"shift left selects", 2, 2, GK_LEFT, SHIFT, "abc", 1, 1, 2, false},
        {"left collapses at the start", 0, 2, GK_LEFT, 0, "abc", 0, 0, 0, false},
        {"shift left moves the start", 3, 1, GK_LEFT, SHIFT, "abc", 0, 0, 3, false},
        {"shift left moves the end", 1, 3, GK_LEFT, SHIFT, "abc", 2, 1, 2, false},
        {"shift left stops at 0", 2, 0, GK_LEFT, SHIFT, "abc", 0, 0, 2, false},
        {"home", 2, 2, GK_HOME, 0, "abc", 0, 0, 0, false},
        {"home collapses a selection", 1, 3, GK_HOME, 0, "abc", 0, 0, 0, false},
        {"shift home", 2, 2, GK_HOME, SHIFT, "abc", 0, 0, 2, false},
        {"end", 1, 1, GK_END, 0, "abc", 3, 3, 3, false},
        {"shift end", 1, 1, GK_END, SHIFT, "abc", 3, 1, 3, false},
        {"escape collapses at the cursor", 0, 2, GK_ESCAPE, 0, "abc", 2, 2, 2, false},
        {"escape without a selection", 1, 1, GK_ESCAPE, 0, "abc", 1, 1, 1, false},
        {"delete", 1, 1, GK_DELETE, 0, "ac", 1, 1, 1, true},
        {"delete at the end", 3, 3, GK_DELETE, 0, "abc", 3, 3, 3, false},
        {"delete the selection", 0, 2, GK_DELETE, 0, "c", 0, 0, 0, true},
        {"backspace", 2, 2, GK_BACKSPACE, 0, "ac", 1, 1, 1, true},
        {"backspace at 0", 0, 0, GK_BACKSPACE, 0, "abc", 0, 0, 0, false},
        {"backspace the selection", 3, 1, GK_BACKSPACE, 0, "a", 1, 1, 1, true},
        {"another key", 1, 2, GK_A, 0, "abc", 2, 1, 2, false},
        {"tab", 1, 1, GK_TAB, 0, "abc", 1, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit("abc");
        ValueRecorder observers;
        // Registered before the selection is made, so a message caused by selecting alone would
        // fail the cases that expect none.
        pEdit->AddObserver(&observers);
        Select(*pEdit, c.from, c.to);
        // The key also goes on to the parents.
        EXPECT_FALSE(pEdit->DoKeyDown(c.key, c.modifiers)) << c.name;
        const CGUIEditableText* pText = pEdit->GetEditableText();
        EXPECT_EQ(TextOf(*pEdit), c.text) << c.name;
        EXPECT_EQ(pText->GetCursorPosition().uiColumn, c.cursor) << c.name;
        EXPECT_EQ(pText->GetSelectionStart().uiColumn, c.selectionStart) << c.name;
        EXPECT_EQ(pText->GetSelectionEnd().uiColumn, c.selectionEnd) << c.name;
        // Exactly one message with the new text is expected when something was deleted, and an
        // empty list otherwise. Backspace at 0 and delete at the end must stay silent.
        EXPECT_EQ(observers.Texts(), c.told ? std::vector<std::string>{c.text} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(EditTest, AfterEveryKeyTheCursorIsInView)
{
    // The edit reaches from x 10 to 60; "abcdefghij" is 101 wide.
    CGUIEdit* pEdit = Edit("abcdefghij");
    CGUIEditableText* pText = pEdit->GetEditableText();
    pText->SetCursor(0u);
    pEdit->ScrollToCursor();
    // Nothing here calls ScrollToCursor after the key, so the key handling itself has to scroll.
    pEdit->DoKeyDown(GK_END, 0);
    EXPECT_FLOAT_EQ(pText->GetTextXPos(), -51.0f);
    pEdit->DoKeyDown(GK_HOME, 0);
    EXPECT_FLOAT_EQ(pText->GetTextXPos(), 0.0f);
    // Even a key the edit does not use.
    pText->SetCursor(10u);
    pEdit->DoKeyDown(GK_F1, 0);
    EXPECT_FLOAT_EQ(pText->GetTextXPos(), -51.0f);
}

// The action key ends the input by making the edit unable to take the focus, not just by dropping
// it. That is why a later RequestFocus is refused too.
TEST_F(EditTest, ActionGivesUpTheFocusForGood)
{
    CGUIEdit* pEdit = Edit("abc");
    EventHandler()->SetFocus(pEdit);
    // Without the focus at this point, the checks below on losing it would pass for nothing.
    ASSERT_TRUE(pEdit->IsFocussed());
    EXPECT_FALSE(pEdit->DoKeyDown(GK_ACTION, 0));
    EXPECT_FALSE(pEdit->IsFocussable());
    EXPECT_FALSE(pEdit->IsFocussed());
    EXPECT_FALSE(pEdit->RequestFocus());
    // The focus went, and with it the blink.
    EXPECT_FALSE(pEdit->GetEditableText()->IsCursorVisible());
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
}

// GK_INTERMIT marks a character as provisional: it is shown at once but stays open until the next
// accepted character takes its place. In the first case a is replaced by b, and b by the ordinary
// c, which settles; d is then added, giving "cd".
TEST_F(EditTest, AProvisionalCharacterIsReplacedByTheNextOne)
{
    struct Step
    {
        char16_t character;
        int key;
    };
    struct Case
    {
        const char* name;
        const char* text;
        // Only ordinary characters are checked against this set.
        int charSet;
        int maxLength;
        std::vector<Step> steps;
        const char* result;
    };
    const Case cases[] = {
        {"provisional, provisional, ordinary, ordinary",
         "",
         CGUIEdit::AC_ALL,
         INT_MAX,
         {{u'a', GK_INTERMIT}, {u'b', GK_INTERMIT}, {u'c', GK_NONE}, {u'd', GK_NONE}},
         "cd"},
        {"behind a text", "xy", CGUIEdit::AC_ALL, INT_MAX, {{u'a', GK_INTERMIT}, {u'c', GK_NONE}}, "xyc"},
        {"a provisional after an ordinary one", "", CGUIEdit::AC_ALL, INT_MAX,
         {{u'a', GK_NONE}, {u'b', GK_INTERMIT}, {u'c', GK_INTERMIT}}, "ac"},
        // Provisional characters pass every set; an ordinary one that the
        // set refuses leaves the provisional one waiting.
        {"outside the set", "", CGUIEdit::AC_DIGITS, INT_MAX,
         {{u'a', GK_INTERMIT}, {u'b', GK_NONE}, {u'5', GK_NONE}}, "5"},
        // The replaced character takes no room: a full text still takes the
        // replacement, and then no more.
        {"at MaxLength", "xy", CGUIEdit::AC_ALL, 3,
         {{u'a', GK_INTERMIT}, {u'b', GK_INTERMIT}, {u'c', GK_NONE}, {u'd', GK_NONE}}, "xyc"},
        {"control characters change nothing", "", CGUIEdit::AC_ALL, INT_MAX,
         {{u'a', GK_INTERMIT}, {u'\t', GK_INTERMIT}, {u'b', GK_INTERMIT}}, "b"},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text, c.charSet);
        pEdit->SetMaxLength(c.maxLength);
        // Typing goes in at the cursor, so it is first placed behind the text the case starts
        // with.
        pEdit->GetEditableText()->SetCursor(std::string(c.text).size());
        for (const Step& step : c.steps)
            EXPECT_FALSE(pEdit->DoChar(step.character, step.key, 0)) << c.name;
        EXPECT_EQ(TextOf(*pEdit), c.result) << c.name;
        // A replacement must move the cursor back over the old character before going on, or the
        // column would run ahead of the text.
        EXPECT_EQ(pEdit->GetEditableText()->GetCursorPosition().uiColumn, std::string(c.result).size()) << c.name;
    }

    // A provisional character over a selection replaces the selection.
    CGUIEdit* pEdit = Edit("abc");
    // The first provisional character removes the selected b and stands in its place; the second
    // replaces only the first, so the a and c around them stay.
    Select(*pEdit, 1, 2);
    pEdit->DoChar(u'x', GK_INTERMIT, 0);
    pEdit->DoChar(u'y', GK_INTERMIT, 0);
    EXPECT_EQ(TextOf(*pEdit), "ayc");
}

// A press is turned into a text position by taking off the edit's left edge and the scroll offset.
// At x 26 that is 16, past the middle of the second character at 15, so the cursor goes to 2. With
// the offset -51, x 12 gives 12 - 10 + 51 = 53, short of the sixth middle at 55, so it goes to 5.
TEST_F(EditTest, APressPlacesTheCursorAtTheNearestCaret)
{
    struct Case
    {
        const char* name;
        const char* text;
        float offset;
        int x;
        unsigned column;
    };
    // The edit reaches from x 10 to 60, characters are 10 wide: a press
    // goes before the character whose middle lies right of it.
    const Case cases[] = {
        {"left half of the first character", "abc", 0, 14, 0},
        {"at the middle of the first", "abc", 0, 15, 1},
        {"right half of the second", "abc", 0, 26, 2},
        {"right of the last middle", "abc", 0, 36, 3},
        {"right of the text", "abc", 0, 58, 3},
        {"a scrolled text", "abcdefghij", -51, 12, 5},
        {"a scrolled text at its right end", "abcdefghij", -51, 59, 10},
    };
    for (const Case& c : cases)
    {
        CGUIEdit* pEdit = Edit(c.text);
        CGUIEditableText* pText = pEdit->GetEditableText();
        // The cursor stands behind the text, in view.
        pText->SetCursor(std::string(c.text).size());
        // Set after the cursor, with the cursor in view at this offset, so the text does not
        // scroll under the press and change the column.
        pText->SetTextXPos(c.offset);
        Press(c.x, 35);
        Release(c.x, 35);
        // Lets enough time pass that the press of the next case is not taken for the second half
        // of a double click.
        m_Clock.Advance(1000);
        EXPECT_EQ(pText->GetCursorPosition().uiColumn, c.column) << c.name;
        EXPECT_FALSE(pText->HasSelection()) << c.name;
        EXPECT_TRUE(pText->IsCursorVisible()) << c.name;
        EXPECT_TRUE(Timer()->HasCallback(pEdit)) << c.name;
    }
}

TEST_F(EditTest, AShiftPressExtendsTheSelectionAndADoubleClickSelectsAll)
{
    CGUIEdit* pEdit = Edit("abcd");
    CGUIEditableText* pText = pEdit->GetEditableText();
    pText->SetCursor(1u);
    // A mouse press with shift held. At x 44 the text position is 34, short of the fourth middle
    // at 35, so the caret is 3 and the selection runs there from the old cursor at 1.
    Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 1, 44, 35, true, false));
    Release(44, 35);
    EXPECT_EQ(pText->GetSelectionStart().uiColumn, 1u);
    EXPECT_EQ(pText->GetSelectionEnd().uiColumn, 3u);
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 3u);

    // A press without shift puts the cursor there, and a second press soon
    // after selects all.
    m_Clock.Advance(1000);
    Press(26, 35);
    Release(26, 35);
    EXPECT_FALSE(pText->HasSelection());
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 2u);
    // Soon enough after the first press to count as a double click, unlike the 1000 ms before it.
    m_Clock.Advance(100);
    Press(26, 35);
    Release(26, 35);
    EXPECT_EQ(pText->GetSelectionStart().uiColumn, 0u);
    EXPECT_EQ(pText->GetSelectionEnd().uiColumn, 4u);
    // Selecting all leaves the cursor at the end, so a following shift and left would shorten the
    // selection from there.
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 4u);
}

TEST_F(EditTest, DraggingSelectsFromTheCursorToThePointer)
{
    CGUIEdit* pEdit = Edit("abcdefghij");
    CGUIEditableText* pText = pEdit->GetEditableText();
    pText->SetCursor(1u);
    pEdit->ScrollToCursor();
    // The selection starts at the cursor as it stood, 1, not at a place given by the drag. The
    // pointer at x 44 again means caret 3.
    EXPECT_TRUE(pEdit->DoDrag(0, 0, 44, 35));
    EXPECT_EQ(pText->GetSelectionStart().uiColumn, 1u);
    EXPECT_EQ(pText->GetSelectionEnd().uiColumn, 3u);
    // Beyond the right edge: the selection reaches the end and the text
    // moves so that the cursor is in view.
    EXPECT_TRUE(pEdit->DoDrag(0, 0, 200, 35));
    EXPECT_EQ(pText->GetSelectionEnd().uiColumn, 10u);
    EXPECT_FLOAT_EQ(pText->GetTextXPos(), -51.0f);
}

// Without the possibility of focus a press or double click returns false and changes neither
// cursor nor selection. A drag is still taken.
TEST_F(EditTest, AnEditThatCannotTakeTheFocusOnlyMovesItsCursor)
{
    CGUIEdit* pEdit = Edit("abcd");
    pEdit->SetFocussable(false);
    CGUIEditableText* pText = pEdit->GetEditableText();
    pText->SetCursor(1u);
    EXPECT_FALSE(pEdit->DoButtonDown(44, 35));
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 1u);
    EXPECT_FALSE(pText->IsCursorVisible());
    EXPECT_FALSE(Timer()->HasCallback(pEdit));
    EXPECT_FALSE(pEdit->DoDoubleClick(44, 35));
    EXPECT_FALSE(pText->HasSelection());
    // A drag places the cursor without selecting.
    EXPECT_TRUE(pEdit->DoDrag(0, 0, 44, 35));
    EXPECT_EQ(pText->GetCursorPosition().uiColumn, 3u);
    EXPECT_FALSE(pText->HasSelection());
}

TEST_F(EditTest, TheCursorBlinksEvery500msWhileTheEditHasTheFocus)
{
    CGUIEdit* pEdit = Edit("abc");
    CGUIEditableText* pText = pEdit->GetEditableText();
    EventHandler()->SetFocus(pEdit);
    EXPECT_TRUE(pText->IsCursorVisible());
    struct Step
    {
        unsigned wait;
        bool visible;
    };
    // Added up, the checks fall at 499, 500, 999, 1000 and 1500 ms, so each turn is caught to the
    // millisecond: shown up to 499, hidden from 500, shown again at 1000.
    const Step steps[] = {{499, true}, {1, false}, {499, false}, {1, true}, {500, false}};
    unsigned uiTime = 0;
    for (const Step& step : steps)
    {
        m_Gfx.ClearInvalidatedAreas();
        Wait(step.wait);
        uiTime += step.wait;
        EXPECT_EQ(pText->IsCursorVisible(), step.visible) << uiTime << " ms";
    }
    // Each turn repaints the cursor's area.
    m_Gfx.ClearInvalidatedAreas();
    Wait(500);
    // One area, the cursor's own rectangle, is expected. Repainting the whole edit twice a second
    // would fail here.
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{RectOf(pText->GetCursorRect())});

    // A cursor move by key starts the period anew, with the cursor shown.
    ASSERT_TRUE(pText->IsCursorVisible());
    // The key comes at 400 ms of the period. Another 400 ms make 800, by when the old period would
    // have hidden the cursor; since the key began a new one, it is hidden only after 100 more.
    Wait(400);
    pEdit->DoKeyDown(GK_LEFT, 0);
    Wait(400);
    EXPECT_TRUE(pText->IsCursorVisible());
    Wait(100);
    EXPECT_FALSE(pText->IsCursorVisible());
    // So does a press.
    Press(26, 35);
    Release(26, 35);
    EXPECT_TRUE(pText->IsCursorVisible());
    // Again the full 500 ms counted from the press: 499 still show the cursor and one more hides
    // it.
    Wait(499);
    EXPECT_TRUE(pText->IsCursorVisible());
    Wait(1);
    EXPECT_FALSE(pText->IsCursorVisible());
}

TEST_F(EditTest, ADeletedEditLeavesTheTimer)
{
    CGUIEdit* pEdit = Edit("abc");
    EventHandler()->SetFocus(pEdit);
    ASSERT_TRUE(Timer()->HasCallback(pEdit));
    // The destructor has to take the edit off the timer, for the focus was not given up first and
    // the callback is still registered.
    delete pEdit;
    // The timer calls nobody that is gone.
    Wait(500);
    EXPECT_EQ(Timer()->GetNextDueTime(), 1000u);
}

// The first half writes a block and reads it back; the second reads the older layouts built by
// hand. The parts are the same in each version, but their order and the flag for the cursor
// differ.
TEST_F(EditTest, TheBlockHoldsTheObjectTheTextAndTheLimitsAndOlderOnesTheTextFirst)
{
    // The character set, the limit and the flag all get values other than those a new edit has in
    // the tests above, so a field lost on the way cannot be hidden by a default.
    CGUIEdit edit(nullptr, 1, 2, 50, 30, Qo_String("abc"), CGUIEdit::AC_DIGITS, 77);
    edit.SetMaxLength(8);
    edit.SetResetCursorWhenFocusLost(false);
    const std::string xml = WritePart(edit, true);
    EXPECT_EQ(xml.find("<GUIEdit>\n<ControlClassID>-28</ControlClassID>\n<ClassVersion>5</ClassVersion>"), 0u);
    // The factory creates the object from the class ID in the block, so the result is a plain
    // CGUIObject pointer that has to be cast before the edit can be checked. The unique_ptr owns
    // it.
    std::unique_ptr<CGUIObject> pRead(ReadXml(xml, [](CGUIStreamReader&) {
        return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream();
    }));
    auto* pEdit = dynamic_cast<CGUIEdit*>(pRead.get());
    ASSERT_NE(pEdit, nullptr);
    // Writing the read edit again and comparing the blocks also covers values that have no check
    // of their own below.
    EXPECT_EQ(WritePart(*pEdit, true), xml);
    EXPECT_EQ(pEdit->GetEditableText()->GetOwner(), pEdit);
    EXPECT_EQ(pEdit->GetAcceptedCharSet(), CGUIEdit::AC_DIGITS);
    EXPECT_EQ(pEdit->GetMaxLength(), 8);
    EXPECT_FALSE(pEdit->GetResetCursorWhenFocusLost());

    // Supplies position, size and ID for the older blocks. Its size of 70 by 80 and the ID 88 turn
    // up again in the checks at the end.
    CGUIObject object(nullptr, 5, 6, 70, 80, 88);
    const std::string objectBlock = WritePart(object, false);
    // Has a place of its own, 3 and 4, so the later check for 0 and 0 shows that the edit laid the
    // text out anew.
    CGUIEditableText text(nullptr, Qo_String("old"), 3, 4, 0, false);
    const std::string textBlock = WritePart(text, true);
    // Not an editable text. An edit that finds one in its block must put an empty editable text in
    // its place.
    CGUIText plain(nullptr, Qo_String("plain"), 0, 0, true);
    const std::string limits = Value("AcceptedCharSet", "1") + Value("MaxLength", "5");
    const std::string reset = Value("ResetCursorWhenFocusLost", "false");
    struct Case
    {
        const char* name;
        std::string xml;
        const char* text;
        bool reset;
    };
    // Version 4 has object, text, limits and flag in that order. Version 3 moves the object to the
    // end, and version 2 also lacks the flag, which then has to be true, as in a new edit.
    const Case cases[] = {
        {"version 4: no group tags", Block(4, objectBlock + textBlock + limits + reset), "old", false},
        {"version 3: the text first", Block(3, textBlock + limits + reset + objectBlock), "old", false},
        {"version 2: without the reset flag", Block(2, textBlock + limits + objectBlock), "old", true},
        {"a text that cannot be edited gives way", Block(4, objectBlock + WritePart(plain, true) + limits + reset), "",
         false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(ReadXml(c.xml, [](CGUIStreamReader&) {
            return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream();
        }));
        auto* pOldEdit = dynamic_cast<CGUIEdit*>(pOld.get());
        ASSERT_NE(pOldEdit, nullptr) << c.name;
        CGUIEditableText* pText = pOldEdit->GetEditableText();
        EXPECT_EQ(TextOf(*pOldEdit), c.text) << c.name;
        EXPECT_EQ(pText->GetOwner(), pOldEdit) << c.name;
        // The ID comes from the object block, so it is right only if the reader looked for that
        // block at the place the version puts it.
        EXPECT_EQ(pOldEdit->GetObjectID(), 88) << c.name;
        EXPECT_EQ(pOldEdit->GetAcceptedCharSet(), 1) << c.name;
        EXPECT_EQ(pOldEdit->GetMaxLength(), 5) << c.name;
        EXPECT_EQ(pOldEdit->GetResetCursorWhenFocusLost(), c.reset) << c.name;
        // The edit is wider than the read text: the text takes its area.
        EXPECT_FLOAT_EQ(pText->GetTextXPos(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextYPos(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextWidth(), 70.0f) << c.name;
        EXPECT_FLOAT_EQ(pText->GetTextHeight(), 80.0f) << c.name;
    }
    // None of the older layouts is worth a log line, not even the text that had to give way.
    EXPECT_TRUE(m_Log.lines.empty());

    CGUIEdit streamed;
    // The versions just outside 2 to 5. The reader must throw for these instead of guessing at a
    // layout.
    for (const char* version : {"1", "6"})
        EXPECT_THROW(ReadPart(streamed, Value("ClassVersion", version)), CGUIStreamingException) << version;
}

} // namespace
