/*
 * Drives an on-screen keyboard the way a user would and checks what reaches the edit, what is
 * drawn and what is logged. Presses, drags and releases go straight to the keyboard's handlers,
 * and time passes only when a test advances the fixture's clock, so long presses and repeats are
 * exact to the millisecond. The expected coordinates rest on one sample layout and one keyboard
 * position, so a change to either shifts the numbers in many tests. The later tests load layouts
 * as resource files and stream the keyboard's own settings, including older and newer class
 * versions.
 */
#include <gtest/gtest.h>

#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIFactoryManager.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "KeyboardLayoutText.h"
#include "TempResourceFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using OskTestLayout = CGUIOnscreenKeyboardLayout;

// An edit that notes every key and character it is given.
class KeyRecordingEdit : public CGUIEdit
{
public:
    KeyRecordingEdit(CGUICompositeObject* pParent, ObjectHandle_t id)
        : CGUIEdit(pParent, 0, 0, 100, 20, Qo_String(), AC_ALL, id)
    {
    }
    // Noted before the base class acts, so the event is on record whatever the edit then makes of
    // it.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override
    {
        received.push_back("key " + std::to_string(iKey) + " " + std::to_string(iModifiers));
        return CGUIEdit::DoKeyDown(iKey, iModifiers);
    }
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override
    {
        received.push_back("char " + std::to_string(iChar) + " " + std::to_string(iKey) + " " +
                           std::to_string(iModifiers));
        return CGUIEdit::DoChar(iChar, iKey, iModifiers);
    }
    // One entry per event in the order of arrival, as "key K M" or "char C K M" with the key and
    // the modifiers in decimal. Tests clear it between cases.
    std::vector<std::string> received;
};

// The sample layout, 5 keys of 60 x 50 in each of two rows on a keyboard at
// (0, 140), 300 x 100:
//   lower case: a, e (six sub-keys), b (five sub-keys), c, d
//               BACK, ABC, SYM, ENTER, separator
//   upper case: A
OskTestLayout* SampleLayout()
{
    // The caller has to see to the layout's lifetime: MakeKeyboard() hands it to the keyboard
    // through SetLayout(), and tests that need only the layout hold it in a unique_ptr.
    auto* pLayout = new OskTestLayout();
    OskTestLayout::Page_t* pLower = pLayout->AddPage();
    pLower->type = OskTestLayout::PAGE_LOWER_CASE;
    OskTestLayout::Row_t* pRow = pLayout->AddRow(pLower);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_NORMAL, u"a", 'a', 1);
    OskTestLayout::Key_t* pE = AddTestKey(*pLayout, pRow, OskTestLayout::KEY_NORMAL, u"e", 'e', 1);
    for (char16_t c : {u'\u00E8', u'\u00E9', u'\u00EA', u'\u00EB', u'\u0113', u'\u0117'})
    {
        // The helper takes a string, so the single character gets a terminating 0.
        const char16_t text[] = {c, 0};
        AddTestSubKey(*pLayout, pE, OskTestLayout::KEY_NORMAL, text, c);
    }
    // Set by hand for the six sub-keys, so that the popup has two rows of three. The five sub-keys
    // of "b" keep the single row a new list starts with.
    pE->subKeys->popupRows = 2;
    OskTestLayout::Key_t* pB = AddTestKey(*pLayout, pRow, OskTestLayout::KEY_NORMAL, u"b", 'b', 1);
    for (char16_t c : {u'1', u'2', u'3', u'4', u'5'})
    {
        const char16_t text[] = {c, 0};
        AddTestSubKey(*pLayout, pB, OskTestLayout::KEY_NORMAL, text, c);
    }
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_NORMAL, u"c", 'c', 1);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_NORMAL, u"d", 'd', 1);
    pRow = pLayout->AddRow(pLower);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_SPECIAL, u"\u232B", 8, 1);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_TO_UPPER_CASE, u"ABC", 0, 1);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_TO_SYMBOLS, u"SYM", 0, 1);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_SPECIAL, u"\u23CE", 13, 1);
    AddTestKey(*pLayout, pRow, OskTestLayout::KEY_SEPARATOR, u"-", 0, 1);
    OskTestLayout::Page_t* pUpper = pLayout->AddPage();
    pUpper->type = OskTestLayout::PAGE_UPPER_CASE;
    // A page of a single key: it fills the whole keyboard, so a press at a place where the
    // lower-case page has "d" tells which page is shown.
    AddTestKey(*pLayout, pLayout->AddRow(pUpper), OskTestLayout::KEY_NORMAL, u"A", 'A', 1);
    return pLayout;
}

class OnscreenKeyboardTest : public ControlTest
{
protected:
    // The default argument is evaluated at each call, so every keyboard gets a sample layout of
    // its own. Passing nullptr leaves the keyboard without one.
    CGUIOnscreenKeyboard* MakeKeyboard(OskTestLayout* pLayout = SampleLayout())
    {
        auto* pKeyboard = new CGUIOnscreenKeyboard(Root(), 0, 140, 300, 100, 0);
        if (pLayout != nullptr)
            pKeyboard->SetLayout(pLayout);
        Refresh();
        return pKeyboard;
    }
    // A recording edit with the focus.
    KeyRecordingEdit* FocussedEdit()
    {
        // ID 50 lets a test name this edit as the target, while the focus makes it the target of a
        // keyboard that names none.
        auto* pEdit = new KeyRecordingEdit(Root(), 50);
        EventHandler()->SetFocus(pEdit);
        return pEdit;
    }
    void Wait(unsigned uiMilliseconds)
    {
        // The clock alone fires nothing; the timer has to be processed after it moved. It is
        // processed once per call, so tests that count repeats go forward in steps of at most one
        // interval.
        m_Clock.Advance(uiMilliseconds);
        Registry()->GetTimer()->Process();
    }
    // A press and a release at the centre of the key in the row and column
    // of the sample layout.
    static void Tap(CGUIOnscreenKeyboard& keyboard, int iRow, int iColumn)
    {
        // No time passes between press and release, so a tap can't turn into a long press.
        keyboard.DoButtonDown(KeyX(iColumn), KeyY(iRow));
        keyboard.DoButtonUp(KeyX(iColumn), KeyY(iRow));
    }
    // Keys are 60 wide, so the centres are at 30, 90, 150 and so on. KeyY() does the same for rows
    // of 50 below the keyboard's top edge at 140, giving 165 and 215.
    static float KeyX(int iColumn) { return 30.0f + 60.0f * static_cast<float>(iColumn); }
    static float KeyY(int iRow) { return 165.0f + 50.0f * static_cast<float>(iRow); }
    std::vector<std::string> DrawCalls(CGUIOnscreenKeyboard& keyboard)
    {
        // Refreshed first and the recordings emptied afterwards, so the calls and texts returned
        // belong to this one DoDraw().
        Refresh();
        m_Gfx.calls.clear();
        m_Fonts.drawn.clear();
        EXPECT_TRUE(keyboard.DoDraw());
        return m_Gfx.Drawing();
    }
    static CGUIObject* LoadControl(const std::string& xml)
    {
        // Goes through the factory, so the class is chosen by the stream. The caller takes the
        // object over.
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
};

// --- sending ----------------------------------------------------------------------------

TEST_F(OnscreenKeyboardTest, KeysReachTheEditAsCharactersOrEditingKeys)
{
    OskTestLayout* pLayout = new OskTestLayout();
    OskTestLayout::Row_t* pRow = pLayout->AddRow(pLayout->AddPage());
    struct Case
    {
        Qo_UInt32 type;
        Qo_UInt32 code;
        const char* expected;
    };
    // Codes 8, 13 and 127 and the arrows 0x2190 and 0x2192 arrive as key presses with the edit's
    // own key numbers, other codes as characters. The type doesn't decide this: an arrow is an
    // editing key on a normal key as well as on a special one, and a special key with code 32
    // sends a character.
    const Case cases[] = {
        {OskTestLayout::KEY_NORMAL, 'a', "char 97 0 0"},
        {OskTestLayout::KEY_SPECIAL, 8, "key 11 0"},
        {OskTestLayout::KEY_SPECIAL, 13, "key 1 0"},
        {OskTestLayout::KEY_SPECIAL, 127, "key 10 0"},
        {OskTestLayout::KEY_NORMAL, 0x2190, "key 4 0"},
        {OskTestLayout::KEY_SPECIAL, 0x2192, "key 5 0"},
        {OskTestLayout::KEY_SPECIAL, 32, "char 32 0 0"},
        // Separators and unknown types send nothing.
        {OskTestLayout::KEY_SEPARATOR, 'x', ""},
        {8, 'y', ""},
        {0, 'z', ""},
    };
    for (const Case& c : cases)
        AddTestKey(*pLayout, pRow, c.type, u"k", c.code, 1);
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard(pLayout);
    // Named, since the action key may end the editing and move the focus.
    KeyRecordingEdit* pEdit = FocussedEdit();
    pKeyboard->SetTargetObject(50);
    // Ten keys of equal weight in one row, so each is 30 wide; key 3, for example, is pressed at
    // 30 * 3.5 = 105. The row has the full height, and 190 is its middle.
    const float fKeyWidth = 300.0f / static_cast<float>(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE("key " + std::to_string(i));
        pEdit->received.clear();
        const float fX = fKeyWidth * (static_cast<float>(i) + 0.5f);
        pKeyboard->DoButtonDown(fX, 190);
        pKeyboard->DoButtonUp(fX, 190);
        // An empty expectation stands for no event at all, not for an event with empty text.
        const std::vector<std::string> expected =
            cases[i].expected[0] == 0 ? std::vector<std::string>() : std::vector<std::string>{cases[i].expected};
        EXPECT_EQ(pEdit->received, expected);
    }
}

TEST_F(OnscreenKeyboardTest, TheTargetIsTheNamedEditTheInnerEditOfAFieldOrTheFocus)
{
    auto* pNamed = new CGUIEdit(Root(), 0, 0, 100, 20, Qo_String(), CGUIEdit::AC_ALL, 7);
    auto* pField = new CGUIInputField(Root(), 0, 30, 100, 20, Qo_String(), CGUIEdit::AC_ALL, 8);
    auto* pFocussed = new CGUIEdit(Root(), 0, 60, 100, 20, Qo_String(), CGUIEdit::AC_ALL, 9);
    // An object with an ID that is no edit, for the case where the target exists but can't take
    // text.
    new CGUIObject(Root(), 0, 90, 10, 10, 10);
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    struct Case
    {
        const char* name;
        ObjectHandle_t target;
        CGUIObject* pFocus;
        std::vector<std::string> expectedTexts;
    };
    // A target ID other than 0 is binding: if it names no edit or no object, nothing is sent,
    // although another edit has the focus. Only target 0 goes by the focus.
    const Case cases[] = {
        {"a named edit, though another one has the focus", 7, pFocussed, {"a", "", ""}},
        {"a named input field", 8, nullptr, {"", "a", ""}},
        {"the focussed edit", 0, pFocussed, {"", "", "a"}},
        {"an object that is no edit", 10, pFocussed, {"", "", ""}},
        {"no object with the ID", 99, pFocussed, {"", "", ""}},
        {"nothing focussed", 0, nullptr, {"", "", ""}},
    };
    // In the same order as the expected texts. For the input field it is the inner edit that
    // receives the character.
    CGUIEdit* edits[] = {pNamed, pField->GetEdit(), pFocussed};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each case, because the "a" of an earlier one would still be there.
        for (CGUIEdit* pEdit : edits)
            pEdit->GetEditableText()->SetText(Qo_String());
        EventHandler()->SetFocus(c.pFocus);
        pKeyboard->SetTargetObject(c.target);
        Tap(*pKeyboard, 0, 0);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(ToUtf8(edits[i]->GetEditableText()->GetText()), c.expectedTexts[i]) << "edit " << i;
    }
}

TEST_F(OnscreenKeyboardTest, HeldBackspaceRepeatsAfterTheLongPressUntilReleased)
{
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    KeyRecordingEdit* pEdit = FocussedEdit();
    pKeyboard->DoButtonDown(KeyX(0), KeyY(1));
    struct Step
    {
        unsigned uiWait;
        size_t expectedCount;
    };
    // One at 500 ms, then one every 250 ms.
    const Step steps[] = {{499, 0}, {1, 1}, {249, 1}, {1, 2}, {250, 3}, {250, 4}};
    // Added up, the steps check at 499, 500, 749, 750, 1000 and 1250 ms, so the first two firings
    // are pinned from both sides.
    unsigned uiElapsed = 0;
    for (const Step& step : steps)
    {
        Wait(step.uiWait);
        uiElapsed += step.uiWait;
        EXPECT_EQ(pEdit->received.size(), step.expectedCount) << "after " << uiElapsed << " ms";
    }
    // The release after repeats must not send another backspace: the total stays at the four that
    // the timer sent.
    pKeyboard->DoButtonUp(KeyX(0), KeyY(1));
    Wait(1000);
    EXPECT_EQ(pEdit->received, std::vector<std::string>(4, "key 11 0"));

    // A short tap sends one backspace on release.
    pEdit->received.clear();
    // Released after 100 ms, well before the long press. The wait afterwards shows that the
    // release also stopped the timer.
    pKeyboard->DoButtonDown(KeyX(0), KeyY(1));
    Wait(100);
    pKeyboard->DoButtonUp(KeyX(0), KeyY(1));
    Wait(1000);
    EXPECT_EQ(pEdit->received, std::vector<std::string>{"key 11 0"});
}

TEST_F(OnscreenKeyboardTest, DraggingMovesTheSelectionAndAReleaseOutsideSendsNothing)
{
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    KeyRecordingEdit* pEdit = FocussedEdit();
    pKeyboard->DoButtonDown(KeyX(0), KeyY(0));
    // The last two arguments are the present position; the key under it becomes the selected one,
    // so the release sends "c" and not the "a" that was pressed first.
    pKeyboard->DoDrag(0, 0, KeyX(3), KeyY(0));
    EXPECT_EQ(ToUtf8(pKeyboard->GetSelectedKey()->text), "c");
    pKeyboard->DoButtonUp(KeyX(3), KeyY(0));
    EXPECT_EQ(pEdit->received, std::vector<std::string>{"char 99 0 0"});

    pEdit->received.clear();
    pKeyboard->DoButtonDown(KeyX(0), KeyY(0));
    // 100 lies above the keyboard's top edge at 140, so no key is hit and the selection is
    // dropped.
    pKeyboard->DoDrag(0, 0, KeyX(0), 100);
    EXPECT_EQ(pKeyboard->GetSelectedKey(), nullptr);
    pKeyboard->DoButtonUp(KeyX(0), 100);
    // Long enough for a long press or a repeat to fire, had one been left running.
    Wait(1000);
    EXPECT_TRUE(pEdit->received.empty());
}

TEST_F(OnscreenKeyboardTest, SwitchKeysShowThePageOfTheirTypeOnRelease)
{
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    // No symbols page: the key keeps its selection until it is released.
    pKeyboard->DoButtonDown(KeyX(2), KeyY(1));
    // Called directly while the key is still held: with no page of the wanted type, neither the
    // page nor the selection changes. The release then clears the selection.
    pKeyboard->SendSelectedKey();
    EXPECT_EQ(pKeyboard->GetPage(), 0);
    EXPECT_NE(pKeyboard->GetSelectedKey(), nullptr);
    pKeyboard->DoButtonUp(KeyX(2), KeyY(1));
    EXPECT_EQ(pKeyboard->GetPage(), 0);
    EXPECT_EQ(pKeyboard->GetSelectedKey(), nullptr);

    Tap(*pKeyboard, 1, 1);
    EXPECT_EQ(pKeyboard->GetPage(), 1);
    // The upper-case page has one row of one key over the whole area.
    KeyRecordingEdit* pEdit = FocussedEdit();
    // On the lower-case page this point is on "d"; getting "A" shows that hits are tested against
    // the page now displayed.
    pKeyboard->DoButtonDown(250, 145);
    pKeyboard->DoButtonUp(250, 145);
    EXPECT_EQ(pEdit->received, std::vector<std::string>{"char 65 0 0"});

    // The layout has pages 0 and 1 only, and an index beyond them is ignored rather than clamped
    // or wrapped.
    pKeyboard->SetPage(2);
    EXPECT_EQ(pKeyboard->GetPage(), 1);
    pKeyboard->SetPage(0);
    EXPECT_EQ(pKeyboard->GetPage(), 0);
}

// --- long press and popup ------------------------------------------------------------------

TEST_F(OnscreenKeyboardTest, ALongPressOpensThePopupOfTheSubKeysAndGrowsTheKeyboard)
{
    struct Case
    {
        const char* name;
        int iColumn;
        // The popup and its first and last sub-key on the screen.
        CGUIRect expectedPopup;
        CGUIRect expectedFirst;
        CGUIRect expectedLast;
        float fExpectedY;
        float fExpectedHeight;
    };
    // Six sub-keys: two rows of three cells of the key's size, pushed 5 px
    // inside the left edge. Five: one row of five, the cells narrowed so
    // that the popup keeps 5 px inside both edges (290 / 5 = 58).
    const Case cases[] = {
        {"six", 1, CGUIRect(5, 45, 185, 145), CGUIRect(5, 45, 65, 95), CGUIRect(125, 95, 185, 145), 40, 200},
        {"five", 2, CGUIRect(5, 95, 295, 145), CGUIRect(5, 95, 63, 145), CGUIRect(237, 95, 295, 145), 90, 150},
    };
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    pKeyboard->SetAllowSubChars(true);
    KeyRecordingEdit* pEdit = FocussedEdit();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pEdit->received.clear();
        Refresh();
        pKeyboard->DoButtonDown(KeyX(c.iColumn), KeyY(0));
        // Exactly the long-press time, so the popup opens with this one processing of the timer.
        Wait(500);
        EXPECT_TRUE(pKeyboard->IsPopupShown());
        // Grown upwards by the popup's height, keeping the bottom edge; the
        // keys keep theirs.
        EXPECT_EQ(GeometryOf(pKeyboard), RecordingGfxWrap::Join({0, c.fExpectedY, 300, c.fExpectedHeight}));
        EXPECT_EQ(pKeyboard->GetLayoutHeight(), 100.0f);
        DrawCalls(*pKeyboard);
        EXPECT_EQ(RectOf(pKeyboard->GetPopupRect()), RectOf(c.expectedPopup));
        // Fetched while the key is held, as the release ends the selection this access goes
        // through.
        const auto& subKeys = pKeyboard->GetSelectedKey()->subKeys->keys;
        EXPECT_EQ(RectOf(subKeys.front()->rect), RectOf(c.expectedFirst));
        EXPECT_EQ(RectOf(subKeys.back()->rect), RectOf(c.expectedLast));

        // Dragging onto the last sub-key and releasing sends it.
        const float fX = (c.expectedLast.x1 + c.expectedLast.x2) / 2;
        const float fY = (c.expectedLast.y1 + c.expectedLast.y2) / 2;
        // The middle of the last cell, at (155, 120) for the six and (266, 120) for the five. Both
        // points are above the resting keyboard, so they can be hit only in its grown area.
        pKeyboard->DoDrag(0, 0, fX, fY);
        EXPECT_EQ(pKeyboard->GetSelectedSubKey(), subKeys.back().get());
        const std::string expectedChar = "char " + std::to_string(subKeys.back()->code) + " 0 0";
        pKeyboard->DoButtonUp(fX, fY);
        EXPECT_EQ(pEdit->received, std::vector<std::string>{expectedChar});
        EXPECT_FALSE(pKeyboard->IsPopupShown());
        // Back to the old size after the release, which the next case of the loop needs as its
        // starting point.
        EXPECT_EQ(GeometryOf(pKeyboard), "0,140,300,100");
    }
}

TEST_F(OnscreenKeyboardTest, ALongPressWithoutSubKeysOrSubCharactersSendsOnceOnRelease)
{
    struct Case
    {
        const char* name;
        bool bAllowSubChars;
        int iColumn;
        bool bExpectedPopup;
    };
    // The first case shows that the popup state and the popup rectangle are separate: a key
    // without sub-keys enters the state, but there is nothing to lay out, so the keyboard doesn't
    // grow and the rectangle stays invalid.
    const Case cases[] = {
        {"sub-characters allowed, key without sub-keys", true, 0, true},
        {"sub-characters not allowed, key with sub-keys", false, 1, false},
    };
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    KeyRecordingEdit* pEdit = FocussedEdit();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pEdit->received.clear();
        pKeyboard->SetAllowSubChars(c.bAllowSubChars);
        pKeyboard->DoButtonDown(KeyX(c.iColumn), KeyY(0));
        // Four times the long-press time: unlike backspace, a character key doesn't repeat while
        // held, and its single event comes with the release.
        Wait(2000);
        EXPECT_EQ(pKeyboard->IsPopupShown(), c.bExpectedPopup);
        EXPECT_EQ(GeometryOf(pKeyboard), "0,140,300,100");
        EXPECT_FALSE(pKeyboard->GetPopupRect().valid);
        pKeyboard->DoButtonUp(KeyX(c.iColumn), KeyY(0));
        EXPECT_EQ(pEdit->received.size(), 1u);
    }
}

// --- drawing ------------------------------------------------------------------------------

TEST_F(OnscreenKeyboardTest, WithoutLayoutItShowsThatNoneIsLoaded)
{
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard(nullptr);
    const std::vector<std::string> expected = {"Color ffcccccc", "FilledRect 0,140,300,240", "Color ff000000"};
    EXPECT_EQ(DrawCalls(*pKeyboard), expected);
    // 16 characters of 10 px centred in 300 x 100.
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"70,190 No Layout Loaded"});
    // This point would be key "a" of the sample layout; without a layout it hits nothing.
    EXPECT_EQ(pKeyboard->GetKeyAt(30, 165).kind, CGUIOnscreenKeyboard::Hit_t::NONE);
    EXPECT_EQ(m_Fonts.selectedFonts.back(), -2);
}

TEST_F(OnscreenKeyboardTest, KeysDrawWithTheirImagesOrColoursAndTheSelectedKeyStandsOut)
{
    AddImage(5, 8, 8);
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    pKeyboard->SetButtonImage(5);
    pKeyboard->SetBackgroundColorSelected(0xFF123456);
    // Column 3 of the second row is ENTER, at 180 to 240 by 190 to 240. It is held during the
    // draw, so that a selected key is there to be seen.
    pKeyboard->DoButtonDown(KeyX(3), KeyY(1));
    std::vector<std::string> calls = DrawCalls(*pKeyboard);
    // Every unselected key of the page as nine-patch with the borders 5.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("NinePatch 5,", 0) == 0; }),
              9);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "NinePatch 5,0,140,60,190,5,5,5,5,255"), calls.end());
    // The selected key (ENTER, a special key): filled in the selected colour
    // under the keys' texts, and again on top with its text in the selected
    // font colour.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FilledRect 180,190,240,240"), 2);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Color ff123456"), calls.end());
    const std::vector<std::string> texts = m_Fonts.Drawn();
    // Ten key texts and the selected one a second time, which comes last so that it lies on top. A
    // label of one 10 px character starts 5 px left of its key's centre: 25 for "a", 205 for
    // ENTER.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts.front(), "25,165 a");
    EXPECT_EQ(texts.back(), "205,215 \u23CE");

    // Without the button image the layout area is filled first.
    pKeyboard->SetBackgroundColor(0xFF00FF00);
    calls = DrawCalls(*pKeyboard);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Color ff00ff00");
    EXPECT_EQ(calls[1], "FilledRect 0,140,300,240");
    EXPECT_EQ(pKeyboard->GetButtonImage(), 0);
}

TEST_F(OnscreenKeyboardTest, ThePressedCharacterShowsInTheOverlayAboveItsKey)
{
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard();
    pKeyboard->SetUseOverlay(true);
    // Without an image the overlay is a filled rectangle, here in its default white, which the
    // recorded calls can show.
    pKeyboard->SetOverlayImage(0);
    struct Case
    {
        int iColumn;
        const char* expectedFill;
    };
    // Twice the key's height, kept 5 px inside the object's sides.
    const Case cases[] = {
        {0, "FilledRect 5,90,65,190"},
        {2, "FilledRect 120,90,180,190"},
        {4, "FilledRect 235,90,295,190"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iColumn);
        pKeyboard->DoButtonDown(KeyX(c.iColumn), KeyY(0));
        const std::vector<std::string> calls = DrawCalls(*pKeyboard);
        // The indexes below count back from the end, where the overlay is drawn after the keys;
        // with fewer calls the unsigned subtraction would wrap.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[calls.size() - 3], "Color ffffffff");
        EXPECT_EQ(calls[calls.size() - 2], c.expectedFill);
        // Released outside the keyboard, which ends the selection without a key being sent.
        pKeyboard->DoButtonUp(0, 0);
    }
}

// --- layouts as general resources ---------------------------------------------------------

TEST_F(OnscreenKeyboardTest, ALayoutResourceIsReadInTheFormItsExtensionNames)
{
    TempResourceFolder folder;
    std::unique_ptr<OskTestLayout> pSample(SampleLayout());
    const std::string expected = DumpLayout(*pSample);
    // Writes the same sample in either form, so the cases differ only in the name and in whether
    // the bytes fit it.
    const auto write = [&](bool bXml) {
        COutputFile output;
        std::unique_ptr<CGUIStreamWriter> pWriter;
        if (bXml)
            pWriter = std::make_unique<CGUIStreamWriterXML>();
        else
            pWriter = std::make_unique<CGUIStreamWriterBinary>();
        pWriter->SetStreamingFile(output.Get());
        pSample->WriteToStream();
        return output.Text();
    };
    const std::string xml = write(true);
    const std::string binary = write(false);
    struct Case
    {
        const char* name;
        const std::string& bytes;
        bool bExpectedRead;
    };
    // Only the last extension counts, in upper or lower case: "xml" means the XML form, and
    // anything else or no extension means binary. The contents aren't looked at, so XML bytes
    // under "layout.txt" fail in the binary reader, and binary bytes under "wrong.xml" fail in the
    // XML reader.
    const Case cases[] = {
        {"layout.xml", xml, true},
        {"layout.XML", xml, true},
        {"layout.Xml", xml, true},
        {"layout.bin", binary, true},
        {"layout", binary, true},
        {"layout.bin.xml", xml, true},
        {"xml.layout", xml, false},
        {"layout.txt", xml, false},
        {"wrong.xml", binary, false},
    };
    Qo_Int32 id = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        folder.Write(c.name, c.bytes);
        // Each case registers its file under a new ID, so no case can be served by the layout of
        // an earlier one.
        Resources()->RegisterGeneralResource(Qo_String(c.name), id, false);
        std::unique_ptr<CGUIOnscreenKeyboard> pKeyboard(new CGUIOnscreenKeyboard(nullptr, 0, 0, 300, 100, 0));
        // The standard images have no files here.
        m_Log.lines.clear();
        pKeyboard->SetLayoutID(id);
        // Holds for the failing cases too: a layout object is there even when reading it threw, so
        // a layout that isn't null doesn't mean that keys were loaded.
        ASSERT_NE(pKeyboard->GetLayout(), nullptr);
        if (c.bExpectedRead)
        {
            EXPECT_EQ(DumpLayout(*pKeyboard->GetLayout()), expected);
            EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
            // Fitted to the keyboard.
            EXPECT_EQ(RectOf(pKeyboard->GetLayout()->GetPage(0)->rows[1]->keys[4]->rect), "240,50,300,100");
        }
        else
        {
            ASSERT_FALSE(m_Log.lines.empty());
            EXPECT_EQ(m_Log.lines.back().rfind("ERROR: CGUIOnscreenKeyboard::LoadLayout: Caught a streaming "
                                               "exception.Problem encountered while streaming file",
                                               0),
                      0u)
                << m_Log.lines.back();
        }
        ++id;
    }
}

TEST_F(OnscreenKeyboardTest, AnUnusableLayoutResourceLeavesTheKeyboardWithoutKeys)
{
    TempResourceFolder folder;
    folder.Write("zero.xml", "<KeyboardLayout>\n<Version>0</Version>\n</KeyboardLayout>\n");
    Resources()->RegisterGeneralResource(Qo_String("zero.xml"), 1, false);
    // Registered, but the file isn't written, while ID 3 below isn't registered at all. These are
    // two different failures: a path without a file and no path.
    Resources()->RegisterGeneralResource(Qo_String("missing.xml"), 2, false);
    struct Case
    {
        const char* name;
        Qo_Int32 id;
        const char* expectedLine;
    };
    const Case cases[] = {
        {"version 0", 1,
         "ERROR: CGUIOnscreenKeyboard::LoadLayout: Invalid file contents. Please select valid keyboard-layout.\n"},
        {"no path", 3, "ERROR: layout file not found!\n"},
        {"no file", 2, nullptr},
        {"ID 0", 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Log.lines.clear();
        std::unique_ptr<CGUIOnscreenKeyboard> pKeyboard(new CGUIOnscreenKeyboard(nullptr, 0, 140, 300, 100, 0));
        // This keyboard has no parent and isn't part of the tree under Root(), so its geometry is
        // brought up to date here before the text's position is checked.
        pKeyboard->UpdateGeometry();
        EXPECT_NO_THROW(pKeyboard->SetLayoutID(c.id));
        // A null line means that the test makes no demand on the log for this case, not that the
        // log has to be empty.
        if (c.expectedLine != nullptr)
        {
            EXPECT_TRUE(Logged(c.expectedLine));
        }
        // No layout and a layout without pages are both accepted, since the user sees the same
        // notice for either.
        EXPECT_TRUE(pKeyboard->GetLayout() == nullptr || pKeyboard->GetLayout()->GetPageCount() == 0);
        DrawCalls(*pKeyboard);
        EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"70,190 No Layout Loaded"});
    }
}

// --- streaming ------------------------------------------------------------------------------

TEST_F(OnscreenKeyboardTest, AStreamedKeyboardKeepsItsSettingsAndLoadsItsLayout)
{
    TempResourceFolder folder;
    std::unique_ptr<OskTestLayout> pSample(SampleLayout());
    {
        // In a block of its own, so the writer and its file are gone before the keyboard is
        // streamed further down.
        COutputFile output;
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        pSample->WriteToStream();
        folder.Write("keys.xml", output.Text());
    }
    Resources()->RegisterGeneralResource(Qo_String("keys.xml"), 3, false);
    CGUIOnscreenKeyboard* pKeyboard = MakeKeyboard(nullptr);
    // A newly made keyboard has both switches off. A version 1 stream turns them on, as checked
    // below, so the two sets of defaults must not be merged.
    EXPECT_FALSE(pKeyboard->GetUseOverlay());
    EXPECT_FALSE(pKeyboard->GetAllowSubChars());
    EXPECT_FALSE(pKeyboard->IsFocussable());
    // Values other than the defaults, so that a setting lost in streaming shows up in the
    // comparison.
    pKeyboard->SetUseOverlay(true);
    pKeyboard->SetTargetObject(12);
    pKeyboard->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pKeyboard->SetOverlayImage(7);
    pKeyboard->SetColor(CGUIOnscreenKeyboard::BACKGROUND_COLOR_OVERLAY, 0xFF010203);
    const std::string written = WritePart(*pKeyboard, true);
    // The keyboard was made without a layout resource, so the ID is put into the text afterwards.
    // Reading it has to load "keys.xml" by that ID.
    const std::string withLayout = WithElement(written, "Layout", "3");

    std::unique_ptr<CGUIObject> pRead(LoadControl(withLayout));
    auto* pCopy = dynamic_cast<CGUIOnscreenKeyboard*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // Writing the copy again and comparing the whole text covers every streamed setting at once,
    // the layout ID included.
    EXPECT_EQ(WritePart(*pCopy, true), withLayout);
    ASSERT_NE(pCopy->GetLayout(), nullptr);
    EXPECT_EQ(DumpLayout(*pCopy->GetLayout()), DumpLayout(*pSample));
    EXPECT_FALSE(pCopy->IsFocussable());
    EXPECT_EQ(pCopy->GetPage(), 0);

    // The oldest version has neither overlay nor sub-key switch: both on,
    // no overlay image, a white overlay.
    std::string version1 = WithClassVersion(written.substr(written.find("<ClassVersion>")), 1);
    for (const char* tag : {"OverlayImage", "BackgroundColorOverlay", "UseOverlay", "AllowSubChars"})
        version1 = WithoutElement(version1, tag);
    CGUIOnscreenKeyboard old;
    // Cut before the closing tag, because only the inside of the element is read here and its
    // opening tag is gone too.
    ReadPart(old, version1.substr(0, version1.rfind("</OnScreenKeyboard>")));
    EXPECT_TRUE(old.GetUseOverlay());
    EXPECT_TRUE(old.GetAllowSubChars());
    EXPECT_EQ(old.GetOverlayImage(), 0);
    // The written keyboard had 0xFF010203 here, so white proves that the value was set by reading
    // version 1 and not taken from the text.
    EXPECT_EQ(old.GetColor(CGUIOnscreenKeyboard::BACKGROUND_COLOR_OVERLAY), 0xFFFFFFFFu);
    // A setting that version 1 does have still arrives, so leaving out the newer elements didn't
    // shift the reading of the others.
    EXPECT_EQ(old.GetTargetObject(), 12);

    // A newer version is refused under the class name.
    CGUIOnscreenKeyboard newer;
    // 4 is one above the current version 3. Refusing takes both an exception and a log line with
    // the two numbers, so raising the class version means changing this test too.
    EXPECT_THROW(ReadPart(newer, WithClassVersion(written.substr(written.find("<ClassVersion>")), 4)),
                 CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: OnScreenKeyboard::ReadFromStream: Incompatible class version! Current version is 3, "
                       "read version is 4.\n"));
}

} // namespace
