/*
 * Exercises a text field that holds a child edit: the tests press, type and move the focus, then
 * compare the text, the edit's flags and what observers, the data pool and the clipboard received.
 * At rest the edit is passive and lets clicks pass to the field; editing makes it focussable and
 * gives it the focus, and losing the focus validates and commits the text. The base fixture
 * supplies the default colours, a field at a known place and a second object to move the focus to.
 * A derived fixture adds the images for the field that draws its frame as a nine patch. The
 * streaming tests write fields as XML, read them back and also load blocks laid out as earlier
 * class versions.
 */
#include <gtest/gtest.h>

#include "ArabicShaping.h"
#include "ButtonTestSupport.h"
#include "CDataPoolConnector.h"
#include "CGUIBaseInputField.h"
#include "CGUIClipboard.h"
#include "CGUIDataPool.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIInputField.h"
#include "CGUIIntValidator.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIQuitCmd.h"
#include "CGUIStreamingException.h"
#include "ScopedRightToLeftMode.h"
#include "StandardImageID.h"
#include "Utf16Units.h"
#include "ValueRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Fixture for the fields with a plain frame. Its two state checks, IsEditing() and IsShowing(),
// are not simple opposites: each asks for all three flags of the edit, so an edit switched over
// only halfway fails both.
class InputFieldTest : public ButtonTest
{
  protected:
    InputFieldTest()
    {
        // Each default colour gets its own value, so the colour calls recorded while drawing tell
        // which property was used. The frame test expects these numbers again, for instance
        // ff000013 for the outer rectangle of a normal field.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF000013u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000011u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_FOREGROUND_COLOR, CGUIValue(static_cast<int>(0xFF00000Au)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_BG_LIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000005u)));
        // Covers 200,200 to 250,220 and so never overlaps a field at 10,20. It serves as the place
        // the focus moves to when editing has to end.
        m_pOther = new CGUIObject(Root(), 200, 200, 50, 20, 0);
    }
    // A field at (10, 20), 100 x 30: its edit lies at (12, 22), 96 x 26.
    CGUIBaseInputField* Field(const char* text = "old")
    {
        auto* pField = new CGUIBaseInputField(Root(), 10, 20, 100, 30, Qo_String(text), CGUIEdit::AC_ALL, 0);
        Refresh();
        return pField;
    }
    // Sends the press and the release but no text. The text comes from CHARACTER events, so a test
    // that imitates typing a letter calls Character() as well.
    void Key(int iKey)
    {
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
    }
    // The unit travels in the third argument and the key code stays 0, the reverse of what Key()
    // sends.
    void Character(char16_t unit) { Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, unit, 0)); }
    // The field must still have its edit, as the pointer is used without a check. Tests that take
    // the edit away compare GetEdit() with null instead.
    static bool IsEditing(const CGUIBaseInputField& field)
    {
        const CGUIEdit* pEdit = field.GetEdit();
        return pEdit->IsFocussed() && pEdit->IsFocussable() && !pEdit->IsClickThrough();
    }
    // Expects the reverse of IsEditing() in all three flags. That makes a true result here
    // stronger than a false one from IsEditing().
    static bool IsShowing(const CGUIBaseInputField& field)
    {
        const CGUIEdit* pEdit = field.GetEdit();
        return !pEdit->IsFocussed() && !pEdit->IsFocussable() && pEdit->IsClickThrough();
    }
    static std::string Selected(const CGUIBaseInputField& field) { return ToUtf8(field.GetEdit()->GetSelectedText()); }
    CGUIObject* m_pOther;
};

TEST_F(InputFieldTest, TheEditLiesInsideTheFieldAndLetsClicksPass)
{
    CGUIBaseInputField* pField = Field();
    CGUIEdit* pEdit = pField->GetEdit();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pField->GetChild(0), pEdit);
    // The rectangle is relative to the field: a margin of 2 on every side of 100 x 30 gives right
    // 100 - 2 = 98 and bottom 30 - 2 = 28.
    EXPECT_EQ(RectOf(pEdit->GetRect()), "2,2,98,28");
    EXPECT_TRUE(IsShowing(*pField));
    EXPECT_TRUE(pField->IsFocussable());
    EXPECT_EQ(ToUtf8(pField->GetText()), "old");
    EXPECT_EQ(pField->GetTextObject(), pEdit->GetEditableText());

    auto* pDigits = new CGUIBaseInputField(Root(), CGUIRect(0, 0, 50, 20), Qo_String(), CGUIEdit::AC_DIGITS, 0);
    EXPECT_EQ(pDigits->GetEdit()->GetAcceptedCharSet(), CGUIEdit::AC_DIGITS);

    // The default constructor makes no edit. Whatever would be passed on to the edit has to cope
    // with that: the text is empty, BeginEditing() does nothing and a press is not handled.
    CGUIBaseInputField streamed;
    EXPECT_EQ(streamed.GetEdit(), nullptr);
    EXPECT_TRUE(streamed.IsFocussable());
    EXPECT_EQ(ToUtf8(streamed.GetText()), "");
    EXPECT_EQ(streamed.GetTextObject(), nullptr);
    streamed.BeginEditing();
    EXPECT_FALSE(streamed.DoButtonDown(1, 1));
}

TEST_F(InputFieldTest, AClickOnTheEditBeginsEditingWithTheWholeTextSelected)
{
    CGUIBaseInputField* pField = Field();
    ValueRecorder started;
    pField->AddEditingStartedObserver(&started);
    // The point lies inside the edit, which spans 12,22 to 108,48. While the edit is passive the
    // press reaches the field behind it, and the field begins editing.
    Press(50, 30);
    Release(50, 30);
    EXPECT_TRUE(IsEditing(*pField));
    EXPECT_EQ(Selected(*pField), "old");
    // Exactly one notification, carrying the text as it was when editing began. The sender is the
    // field and not its edit, so an observer can tell fields apart.
    EXPECT_EQ(started.Texts(), std::vector<std::string>{"old"});
    EXPECT_EQ(started.values[0].pSender, pField);

    // Once editing, another click begins nothing anew.
    Refresh();
    Press(50, 30);
    Release(50, 30);
    EXPECT_TRUE(IsEditing(*pField));
    EXPECT_EQ(started.values.size(), 1u);
}

TEST_F(InputFieldTest, APressOnTheFrameOrOnAnUnusableFieldDoesNotStartEditing)
{
    struct Case
    {
        const char* name;
        float x;
        float y;
        bool grayedOut;
        bool handled;
    };
    // The frame points are chosen one pixel outside the edit but still inside the field: the edit
    // begins at x = 12 and ends at y = 48, while the field covers 10,20 to 110,50. Only the margin
    // can be the reason for refusing them.
    const Case cases[] = {
        {"on the edit", 50, 30, false, true},
        {"on the frame, left", 11, 30, false, false},
        {"on the frame, below", 50, 49, false, false},
        {"on the edit of a grayed-out field", 50, 30, true, false},
    };
    for (const Case& c : cases)
    {
        CGUIBaseInputField* pField = Field();
        pField->SetGrayedOut(c.grayedOut);
        // Called directly and not through the event handler, because the return value matters
        // here: a press counts as handled exactly when it started editing.
        EXPECT_EQ(pField->DoButtonDown(c.x, c.y), c.handled) << c.name;
        EXPECT_EQ(IsEditing(*pField), c.handled) << c.name;
        // After a successful press the edit holds the focus. It is taken away before the field is
        // deleted, so the next case starts with nothing focussed.
        EventHandler()->SetFocus(nullptr);
        delete pField;
    }
}

TEST_F(InputFieldTest, TheFocusReachingTheFieldBeginsEditingAndALetterReplacesTheText)
{
    CGUIBaseInputField* pField = Field();
    // The focus is given to the field but must end up in its edit, since IsEditing() asks the edit
    // for it.
    EventHandler()->SetFocus(pField);
    EXPECT_TRUE(IsEditing(*pField));
    EXPECT_EQ(Selected(*pField), "old");
    Key(GK_X);
    // The whole of "old" is selected, so x replaces it. That leaves no selection, so y is added
    // behind it and the text becomes "xy".
    Character(u'x');
    Character(u'y');
    EXPECT_EQ(ToUtf8(pField->GetText()), "xy");
    EXPECT_TRUE(IsEditing(*pField));
}

TEST_F(InputFieldTest, APrintableKeyBeginsEditingAndIsLeftToTheEdit)
{
    CGUIBaseInputField* pField = Field();
    // The result is false although editing begins: the key is not used up by the field. The focus
    // is dropped before each key, as otherwise every key after the first would find the field
    // already editing and prove nothing.
    for (int iKey : {GK_A, GK_5, GK_SPACE, GK_DIVIDE})
    {
        EventHandler()->SetFocus(nullptr);
        EXPECT_FALSE(pField->DoKeyDown(iKey, 0)) << iKey;
        EXPECT_TRUE(IsEditing(*pField)) << iKey;
    }
    EventHandler()->SetFocus(nullptr);
    // These keys neither count as handled nor wake the edit. The focus was cleared just before, so
    // a passive edit here is not left over from the printable keys.
    for (int iKey : {GK_F1, GK_DOWN, GK_INTERMIT})
    {
        EXPECT_FALSE(pField->DoKeyDown(iKey, 0)) << iKey;
        EXPECT_TRUE(IsShowing(*pField)) << iKey;
    }
    // A release is reported as handled even for a key whose press was not.
    EXPECT_TRUE(pField->DoKeyUp(GK_F1, 0));
}

TEST_F(InputFieldTest, LeavingTheFieldValidatesAndCommitsTheText)
{
    struct Case
    {
        const char* name;
        const char* typed;
        bool validator;
        const char* committed;
    };
    // With the range 0 to 100, 250 is cut to the upper limit 100 and 42 passes unchanged. For "4x"
    // only the result "4" is checked, not whether the x was refused while typing or dropped on
    // leaving. Without a validator even 250 stays.
    const Case cases[] = {
        {"above the range", "250", true, "100"},
        {"in the range", "42", true, "42"},
        {"not a number", "4x", true, "4"},
        {"without a validator", "250", false, "250"},
    };
    for (const Case& c : cases)
    {
        CGUIBaseInputField* pField = Field("7");
        if (c.validator)
            pField->SetValidator(new CGUIIntValidator(0, 100));
        // Both recorders are registered by address, so they have to outlive the field. The field
        // is deleted at the end of the loop body, before they go out of scope.
        ValueRecorder commits;
        ValueRecorder dataPool;
        pField->AddCommitObserver(&commits);
        pField->GetDataPoolConnector()->AddObserver(&dataPool);
        EventHandler()->SetFocus(pField);
        // The focus moving into the edit is no end of editing.
        EXPECT_TRUE(commits.values.empty()) << c.name;
        // Typing relies on the selection made when editing began: the first character replaces the
        // initial "7". Without it the third character of "250" would leave "7250" instead of
        // "250".
        for (const char* p = c.typed; *p != 0; ++p)
            Character(static_cast<char16_t>(*p));
        // Moving the focus to an object outside the field ends editing. The corrected text is put
        // back into the field, and commit observer and data pool each receive it exactly once.
        EventHandler()->SetFocus(m_pOther);
        EXPECT_EQ(ToUtf8(pField->GetText()), c.committed) << c.name;
        EXPECT_EQ(commits.Texts(), std::vector<std::string>{c.committed}) << c.name;
        // The committed value is a string even when an integer validator has checked it, so an
        // observer must not expect a number.
        EXPECT_EQ(commits.values[0].type, CGUIValue::STRING) << c.name;
        EXPECT_EQ(commits.values[0].pSender, pField) << c.name;
        EXPECT_EQ(dataPool.Texts(), std::vector<std::string>{c.committed}) << c.name;
        // Leaving also has to restore the passive edit and drop the selection; otherwise the next
        // click would go to the edit and not to the field.
        EXPECT_TRUE(IsShowing(*pField)) << c.name;
        EXPECT_FALSE(pField->GetEdit()->GetEditableText()->HasSelection()) << c.name;
        delete pField;
    }
}

TEST_F(InputFieldTest, TheClipboardKeysWorkOnTheEdit)
{
    CGUIBaseInputField* pField = Field("abcd");
    CGUIEditableText* pText = pField->GetEdit()->GetEditableText();
    CGUIClipboard* pClipboard = Registry()->GetClipboard();
    EventHandler()->SetFocus(pField);

    // The first argument of ExtendSelection() is the position to extend to and not a number of
    // characters: from 1 to 3 covers "bc" of "abcd". Cutting that leaves "ad".
    pText->SetCursor(1u);
    pText->ExtendSelection(3, 0);
    EXPECT_TRUE(pField->DoKeyDown(GK_COPY, 0));
    EXPECT_EQ(ToUtf8(pClipboard->GetText()), "bc");
    EXPECT_TRUE(pField->DoKeyDown(GK_CUT, 0));
    EXPECT_EQ(ToUtf8(pField->GetText()), "ad");
    EXPECT_TRUE(pField->DoKeyDown(GK_SELECT_ALL, 0));
    EXPECT_EQ(Selected(*pField), "ad");
    // All of "ad" is still selected, so the paste replaces it and does not insert beside it.
    EXPECT_TRUE(pField->DoKeyDown(GK_PASTE, 0));
    EXPECT_EQ(ToUtf8(pField->GetText()), "bc");
    // Delete is the edit's; the field only keeps it from going further.
    EXPECT_TRUE(pField->DoKeyDown(GK_DELETE, 0));
    EXPECT_EQ(ToUtf8(pField->GetText()), "bc");

    // The paste is cut to the edit's maximum length.
    pField->GetEdit()->SetMaxLength(3);
    EXPECT_TRUE(pField->DoKeyDown(GK_PASTE, 0));
    EXPECT_EQ(ToUtf8(pField->GetText()), "bcb");

    // Without an edit there is nothing to work on. A removed child is the
    // caller's to delete.
    const std::unique_ptr<CGUIEdit> pRemoved(pField->GetEdit());
    pField->RemoveObject(pRemoved.get());
    // Every one of these keys was handled above while the edit was there. Now they must be
    // reported as not handled, so that they can go on to someone else.
    for (int iKey : {GK_COPY, GK_CUT, GK_PASTE, GK_SELECT_ALL, GK_DELETE})
        EXPECT_FALSE(pField->DoKeyDown(iKey, 0)) << iKey;
}

TEST_F(InputFieldTest, TheActionKeyRunsTheCommandWhenThereIsOne)
{
    CGUIBaseInputField* pField = Field();
    // Without a command the key is refused, which leaves it free for others.
    EXPECT_FALSE(pField->DoKeyDown(GK_ACTION, 0));
    int runs = 0;
    pField->SetCommand(Command(runs));
    EXPECT_TRUE(pField->DoKeyDown(GK_ACTION, 0));
    // The command goes by way of the command handler, so the handler has to process it before the
    // count is read.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 1);
}

TEST_F(InputFieldTest, TheTextGoesToTheEditOnlyWhenItDiffersAndValuesShowInIt)
{
    CGUIBaseInputField* pField = Field();
    ValueRecorder edits;
    pField->AddEditObserver(&edits);
    // Setting the text already shown must not reach the edit, since that would tell edit observers
    // about a change that never happened.
    pField->SetText(Qo_String("old"));
    EXPECT_TRUE(edits.values.empty());
    pField->SetText(Qo_String("new"));
    EXPECT_EQ(edits.Texts(), std::vector<std::string>{"new"});

    ValueRecorder dataPool;
    pField->GetDataPoolConnector()->AddObserver(&dataPool);
    // Setting the texts above may have left areas behind. Clearing them makes sure that the area
    // found below comes from SetValue().
    m_Gfx.ClearInvalidatedAreas();
    // An integer is turned into its text, 12 into "12". The data pool observer gets that text too,
    // with the field as sender.
    EXPECT_TRUE(pField->SetValue(CGUIValue(12)));
    EXPECT_EQ(ToUtf8(pField->GetText()), "12");
    EXPECT_FALSE(m_Gfx.Areas().empty());
    EXPECT_EQ(dataPool.Texts(), std::vector<std::string>{"12"});
    EXPECT_EQ(dataPool.values[0].pSender, pField);
}

TEST_F(InputFieldTest, AShapedRightToLeftTextIsHandedBackAsItWasTyped)
{
    ScopedRightToLeftMode rightToLeft(true);
    CGUIBaseInputField* pField = Field("");
    // Lam, alef, beh: the first two become one ligature when shaped.
    const char16_t typed[] = {0x0644, 0x0627, 0x0628, 0};
    pField->SetText(Qo_String(typed));
    CGUIEditableText* pText = pField->GetEdit()->GetEditableText();
    ASSERT_TRUE(pText->IsRightToLeft());
    // The edit's text object holds the shaped form, so its units differ from the typed ones. Code
    // that wants the typed text has to ask the field, whose GetText() undoes the shaping.
    EXPECT_NE(Hex(Units(pText->GetText())), Hex(Units(Qo_String(typed))));
    EXPECT_EQ(Hex(Units(pField->GetText())), Hex(Units(Qo_String(typed))));
    // One caret per typed character and one more, though two of them are
    // drawn as one ligature.
    EXPECT_EQ(pText->GetCaretPositions().size(), 4u);

    // Each paragraph is drawn right to left with its line feed behind it,
    // and the paragraphs come back in their order.
    const char16_t paragraphs[] = {0x0628, 0x062A, u'\n', 0x062B, 0x062C, u'\n', 0x062D, 0};
    pField->SetText(Qo_String(paragraphs));
    // Beh and teh are joined as initial form FE91 and final form FE96 and stored in drawing order,
    // last letter first. The lone hah has no neighbour and takes its isolated form FEA1. Letters
    // never join or move across a line feed.
    EXPECT_EQ(Hex(Units(pText->GetText())), "FE96 FE91 000A FE9E FE9B 000A FEA1");
    EXPECT_EQ(Hex(Units(pField->GetText())), Hex(Units(Qo_String(paragraphs))));
}

TEST_F(InputFieldTest, TheEditKeepsItsMarginsAndCanBeTakenAway)
{
    CGUIBaseInputField* pField = Field();
    // The order is left, right, top, bottom. In a field of 100 x 30 that gives left 3, top 5,
    // right 100 - 4 = 96 and bottom 30 - 6 = 24.
    pField->SetEditMargins(3, 4, 5, 6);
    EXPECT_EQ(RectOf(pField->GetEdit()->GetRect()), "3,5,96,24");
    pField->SetWidth(120);
    pField->SetHeight(40);
    // The margins are kept and the edit grows with the field: 120 - 4 = 116 and 40 - 6 = 34.
    EXPECT_EQ(RectOf(pField->GetEdit()->GetRect()), "3,5,116,34");
    pField->SetEditMargins(10);
    EXPECT_EQ(RectOf(pField->GetEdit()->GetRect()), "10,10,110,30");

    CGUIEdit* pEdit = pField->GetEdit();
    // RemoveObject() makes the field forget its edit but does not delete it. Resizing,
    // BeginEditing() and GetText() have to work on without one.
    EXPECT_TRUE(pField->RemoveObject(pEdit));
    EXPECT_EQ(pField->GetEdit(), nullptr);
    delete pEdit;
    pField->SetWidth(50);
    pField->BeginEditing();
    EXPECT_EQ(ToUtf8(pField->GetText()), "");
    // A deleted edit leaves the field as well.
    CGUIBaseInputField* pOther = Field();
    // Here the edit goes without RemoveObject(). The field must notice this by itself, or
    // GetEdit() would return a dangling pointer.
    delete pOther->GetEdit();
    EXPECT_EQ(pOther->GetEdit(), nullptr);
}

TEST_F(InputFieldTest, TheFrameTakesTheFrameColoursOfTheState)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        const char* outer;
        const char* inner;
    };
    // Highlighting changes only the outer colour and graying out only the inner one, so each case
    // differs from the normal one in a single value.
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, "Color ff000013", "Color ff00000a"},
        {"highlighted", {STATE_HIGHLIGHTED}, "Color ff000011", "Color ff00000a"},
        {"grayed out", {STATE_GRAYED_OUT}, "Color ff000013", "Color ff000005"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseInputField> pField(Field());
        EnterStates(*pField, c.states);
        Draw(*pField);
        Calls frame = m_Gfx.Drawing();
        // The frame is two filled rectangles, the inner one a pixel smaller on each side, which
        // leaves a line one pixel wide. Only these first four calls are compared, as the edit
        // draws afterwards. Had there been fewer, resize() would fill up with empty strings and
        // the comparison would fail.
        frame.resize(4);
        EXPECT_EQ(frame, (Calls{c.outer, "FilledRect 10,20,110,50", c.inner, "FilledRect 11,21,109,49"})) << c.name;
        // The edit draws its text over the frame.
        EXPECT_EQ(m_Fonts.Drawn().size(), 1u) << c.name;
    }
}

// Registers the images 1 to 4 in the same size, so only the id in a recorded call tells them
// apart. ImageField() assigns them as normal, highlighted, focussed and grayed out, in that order.
class ImageInputFieldTest : public InputFieldTest
{
  protected:
    ImageInputFieldTest()
    {
        for (ImageResource_t id = 1; id <= 4; ++id)
            AddImage(id, 30, 30);
    }
    CGUIInputField* ImageField()
    {
        auto* pField = new CGUIInputField(Root(), 10, 20, 100, 30, Qo_String("old"), CGUIEdit::AC_ALL, 0);
        pField->SetImages(1, 2, 3, 4);
        Refresh();
        return pField;
    }
    // Joins the ids in the order SetImages() takes them, so one string comparison covers all four.
    static std::string ImagesOf(const CGUIInputField& field)
    {
        ImageResource_t ids[4] = {};
        field.GetImages(ids[0], ids[1], ids[2], ids[3]);
        return std::to_string(ids[0]) + " " + std::to_string(ids[1]) + " " + std::to_string(ids[2]) + " " +
               std::to_string(ids[3]);
    }
};

TEST_F(ImageInputFieldTest, TheStandardImagesComeWithWiderMargins)
{
    struct Case
    {
        bool on;
        const char* images;
        const char* edit;
    };
    // Standard images bring an edit margin of 10, so the edit ends at 90,20 in a field of 100 x
    // 30. Without them the plain margin of 2 applies.
    const Case cases[] = {
        {true, "-40 -39 -38 -37", "10,10,90,20"},
        {false, "0 0 0 0", "2,2,98,28"},
    };
    for (const Case& c : cases)
    {
        // Set before the fields of a case are built, because all three constructors are expected
        // to pick their images according to it.
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, c.on);
        std::unique_ptr<CGUIInputField> pField(
            new CGUIInputField(Root(), 10, 20, 100, 30, Qo_String(), CGUIEdit::AC_ALL, 0));
        EXPECT_EQ(ImagesOf(*pField), c.images) << c.on;
        EXPECT_EQ(RectOf(pField->GetEdit()->GetRect()), c.edit) << c.on;
        const CGUINinePatch& borders = pField->GetNinePatchBorders();
        // The borders are 10 in both cases; only the images and the margins depend on the
        // property.
        EXPECT_EQ(borders, CGUINinePatch(10, 10, 10, 10)) << c.on;
        std::unique_ptr<CGUIInputField> pRect(
            new CGUIInputField(Root(), CGUIRect(10, 20, 110, 50), Qo_String(), CGUIEdit::AC_ALL, 0));
        EXPECT_EQ(ImagesOf(*pRect), c.images) << c.on;
        CGUIInputField streamed;
        EXPECT_EQ(ImagesOf(streamed), c.images) << c.on;
    }
    // All fields of the loop are gone by now, so any request left over would be an image that a
    // field took and did not give back.
    EXPECT_EQ(Requests(IMG_STDCTRL_INPUTFIELD_STANDARD), 0);
}

TEST_F(ImageInputFieldTest, TheFrameImageFollowsTheStateAndShowsNormalWhileEditing)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        bool editing;
        ImageResource_t shown;
    };
    // Editing outranks highlighting: a highlighted field shows image 2, but image 1 as soon as its
    // edit is in use.
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, false, 1},
        {"highlighted", {STATE_HIGHLIGHTED}, false, 2},
        {"highlighted while editing", {STATE_HIGHLIGHTED}, true, 1},
        {"editing", {STATE_NORMAL}, true, 1},
        {"grayed out", {STATE_GRAYED_OUT}, false, 4},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIInputField> pField(ImageField());
        // The state is entered before editing begins, so the case with both starts from a field
        // that is already highlighted.
        EnterStates(*pField, c.states);
        if (c.editing)
            pField->BeginEditing();
        Draw(*pField);
        EXPECT_EQ(m_Gfx.CallsOf("NinePatch"),
                  Calls{"NinePatch " + std::to_string(c.shown) + ",10,20,110,50,10,10,10,10,255"})
            << c.name;
        EventHandler()->SetFocus(nullptr);
    }

    // The field itself holds the focus only while its edit cannot take it.
    std::unique_ptr<CGUIInputField> pField(ImageField());
    // Normally the focus is passed on to the edit and the normal image is shown. A disabled edit
    // cannot take it, so the field keeps the focus and image 3 appears.
    pField->GetEdit()->SetDisabled(true);
    EnterStates(*pField, {STATE_FOCUSSED});
    ASSERT_TRUE(pField->IsFocussed());
    Draw(*pField);
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), Calls{"NinePatch 3,10,20,110,50,10,10,10,10,255"});
}

TEST_F(ImageInputFieldTest, TheSelectionColourIsTheEdits)
{
    std::unique_ptr<CGUIInputField> pField(ImageField());
    pField->SetSelectionColor(0xFF123456u);
    EXPECT_EQ(pField->GetEdit()->GetEditableText()->GetColor(CGUIEditableText::SELECTION_COLOR), 0xFF123456u);
}

TEST_F(InputFieldTest, TheBaseBlockHoldsTheEditAmongTheChildrenAndTheCommand)
{
    CGUIBaseInputField field(nullptr, 1, 2, 100, 30, Qo_String("abc"), CGUIEdit::AC_DIGITS, 77);
    field.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    const std::string xml = WritePart(field, true);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(field, pRead), xml);
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pRead.get());
    ASSERT_NE(pField, nullptr);
    ASSERT_NE(pField->GetEdit(), nullptr);
    // The edit that was read is taken over as the field's own. A second child would mean that a
    // new edit had been made beside it.
    EXPECT_EQ(pField->GetChildCount(), 1u);
    EXPECT_EQ(ToUtf8(pField->GetText()), "abc");
    EXPECT_EQ(pField->GetEdit()->GetAcceptedCharSet(), CGUIEdit::AC_DIGITS);
    EXPECT_NE(ElementOf(WritePart(*pField, false), "CommandClassID"), "0");

    // Older blocks carry the command first; a streamed edit is made passive
    // whatever it said, and a block without one gets an empty edit.
    CGUICompositeObject composite(nullptr, 5, 6, 70, 20, 88);
    // Written before the edit is attached and once more afterwards, so the two texts differ only
    // by the child. Both carry the object id 88 that is checked for each case.
    const std::string empty = WritePart(composite, false);
    auto* pEdit = new CGUIEdit(&composite, 2, 2, 66, 16, Qo_String("kept"), CGUIEdit::AC_ALL, 0);
    // Written as not letting clicks through, so that IsShowing() below proves that reading
    // overrules the stored flag.
    pEdit->SetClickThrough(false);
    const std::string withEdit = WritePart(composite, false);
    const std::string command = "<GUICommand>\n" + Value("CommandClassID", "0") + "</GUICommand>\n";
    struct Case
    {
        const char* name;
        std::string xml;
        const char* text;
    };
    // Versions 0 and 1 have the command in front of the children's block, version 2 has it behind.
    // The last case has no edit to read, so the field must make an empty one.
    const Case cases[] = {
        {"version 1: command first", Block("GUIBaseInputField", -8, 1, command + withEdit), "kept"},
        {"version 0", Block("GUIBaseInputField", -8, 0, command + withEdit), "kept"},
        {"no edit among the children", Block("GUIBaseInputField", -8, 2, empty + command), ""},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(c.xml));
        auto* pOldField = dynamic_cast<CGUIBaseInputField*>(pOld.get());
        ASSERT_NE(pOldField, nullptr) << c.name;
        ASSERT_NE(pOldField->GetEdit(), nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pOldField->GetText()), c.text) << c.name;
        EXPECT_EQ(pOldField->GetObjectID(), 88) << c.name;
        EXPECT_TRUE(IsShowing(*pOldField)) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
    // One above the version 2 used before. A newer block is refused by an exception and not read
    // halfway.
    EXPECT_THROW(ReadPart(field, Value("ClassVersion", "3")), CGUIStreamingException);
}

TEST_F(InputFieldTest, AReadFieldShowsTheValueOfItsBindingInItsEdit)
{
    const DataPoolResource_t id = CGUIDataPool::AddEntry();
    CGUIDataPool::Set(id, CGUIValue(Qo_String("bound"), CGUIValue::STRING), 0, 0);
    // The change is delivered before object 99 is registered, so the text seen at the end cannot
    // come from this delivery.
    CGUIDataPool::DeliverChanges();
    CGUIDataPool::Register(id, 99);
    CGUIBaseInputField field(nullptr, 1, 2, 100, 30, Qo_String("abc"), CGUIEdit::AC_ALL, 0);
    field.SetObjectID(99);
    std::unique_ptr<CGUIObject> pRead(LoadControl(WritePart(field, true)));
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pRead.get());
    ASSERT_NE(pField, nullptr);
    // The block itself says "abc"; the value of the binding wins over the streamed text.
    EXPECT_EQ(ToUtf8(pField->GetText()), "bound");
}

TEST_F(ImageInputFieldTest, TheImageBlockFollowsTheBaseBlockAndVersion3PrecedesIt)
{
    CGUIInputField field(nullptr, 1, 2, 100, 30, Qo_String("abc"), CGUIEdit::AC_ALL, 77);
    field.SetImages(1, 2, 3, 4);
    field.SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    const std::string xml = WritePart(field, true);
    EXPECT_EQ(ElementOf(xml, "ImageIDGrayedOut"), "4");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(field, pRead), xml);
    auto* pField = dynamic_cast<CGUIInputField*>(pRead.get());
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(ImagesOf(*pField), "1 2 3 4");
    EXPECT_EQ(pField->GetNinePatchBorders(), CGUINinePatch(1, 2, 3, 4));

    CGUIBaseInputField base(nullptr, 5, 6, 70, 20, Qo_String("old"), CGUIEdit::AC_ALL, 88);
    // The tags stand in another order than the arguments of SetImages(). Getting "1 2 3 4" back
    // shows that each id went to the image named by its tag.
    const std::string v3 =
        Block("GUIInputField", -40, 3,
              Value("ImageIDStandard", "1") + Value("ImageIDFocussed", "3") + Value("ImageIDGrayedOut", "4") +
                  Value("ImageIDHighlighted", "2") + Borders(5, 6, 7, 8) + WritePart(base, false));
    std::unique_ptr<CGUIObject> pOld(LoadControl(v3));
    auto* pOldField = dynamic_cast<CGUIInputField*>(pOld.get());
    ASSERT_NE(pOldField, nullptr);
    EXPECT_EQ(ImagesOf(*pOldField), "1 2 3 4");
    EXPECT_EQ(pOldField->GetNinePatchBorders(), CGUINinePatch(5, 6, 7, 8));
    EXPECT_EQ(ToUtf8(pOldField->GetText()), "old");
    EXPECT_TRUE(m_Log.lines.empty());

    // Reading gives back the images held before; older versions are refused.
    EXPECT_EQ(Requests(1), 3);
    // Takes image 2 four times, on top of the requests of the other two fields. Reading must
    // release these four and request it once, which brings the count back to 3; a reader that only
    // overwrote the ids would leave it at 7.
    pField->SetImages(2, 2, 2, 2);
    // ReadPart() begins at the class version, so the lines in front of it are cut off.
    ReadPart(*pField, xml.substr(xml.find("<ClassVersion>")));
    EXPECT_EQ(Requests(2), 3);
    EXPECT_EQ(ImagesOf(*pField), "1 2 3 4");
    EXPECT_THROW(ReadPart(*pField, Value("ClassVersion", "2")), CGUIStreamingException);
}

} // namespace
