/*
 * Drives a push button through its states and checks what reaches the recording graphics, font and
 * log objects that the fixture base provides. Drawing tests put the button into a state, empty the
 * record, draw, and compare the exact order of calls. Click tests go through the event handler and
 * the command queue, while label tests look at the text object the button owns and at the areas it
 * invalidates. The last test writes the button as XML, reads it back, and also loads a block in
 * the older order.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIBaseButton.h"
#include "CGUILocalisationHandler.h"
#include "CGUIQuitCmd.h"
#include "CGUIText.h"
#include "CGUIValue.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class BaseButtonTest : public ButtonTest
{
protected:
    // The three colours differ in their last digits, so a recorded "Color" call tells which
    // property was used. Text ID 10 gets an entry here, which makes it the known ID of the label
    // tests; 5000 serves as the unknown one.
    BaseButtonTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF000013u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(static_cast<int>(0xFF000012u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000011u)));
        Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
    }
    CGUIBaseButton* Button(const char* label = "")
    {
        return new CGUIBaseButton(Root(), 10, 20, 100, 40, Qo_String(label), NoCommand(), 0);
    }
};

// The bar of (10, 20, 100 x 40) with the radius 20, clipped to the screen.
const Calls OUTER_BAR = {"FilledRect 30,20,90,60", "Clip 10,20,30,60", "Ellipse 10,20,50,60,1",
                         "Clip 90,20,110,60",      "Ellipse 70,20,110,60,1", "Clip 0,0,320,240"};

// Appends the parts in the given order, because the tests compare whole call sequences and a
// different order counts as a failure.
Calls Joined(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Both bars are a rectangle with a clipped circle at either end. The inner bar of the pressed
// state is the outer one less 2 px on every side: (10, 20, 110, 60) becomes (12, 22, 108, 58), 36
// high, so its end circles are 36 wide and run from 12 to 48 and from 72 to 108. The straight
// part, 30 to 90, is the same for both.
TEST_F(BaseButtonTest, TheBarTakesTheColourOfTheStateAndAPressedOneShowsAnInnerBar)
{
    struct Case
    {
        const char* name;
        InputState state;
        Calls calls;
    };
    const Case cases[] = {
        {"normal", STATE_NORMAL, Joined({{"Color ff000013"}, OUTER_BAR})},
        {"highlighted", STATE_HIGHLIGHTED, Joined({{"Color ff000011"}, OUTER_BAR})},
        {"focussed", STATE_FOCUSSED, Joined({{"Color ff000011"}, OUTER_BAR})},
        // Grayed out has no look of its own.
        {"grayed out", STATE_GRAYED_OUT, Joined({{"Color ff000013"}, OUTER_BAR})},
        {"pressed", STATE_PRESSED,
         Joined({{"Color ff000012"}, OUTER_BAR,
                 {"Color ff000011", "FilledRect 30,22,90,58", "Clip 12,22,30,58", "Ellipse 12,22,48,58,1",
                  "Clip 90,22,108,58", "Ellipse 72,22,108,58,1", "Clip 0,0,320,240"}})},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseButton> pButton(Button());
        EnterStates(*pButton, {c.state});
        // Whatever was painted while the state was entered must not count, since the comparison
        // below is for the calls of this one DoDraw.
        m_Gfx.calls.clear();
        EXPECT_TRUE(pButton->DoDraw()) << c.name;
        EXPECT_EQ(m_Gfx.calls, c.calls) << c.name;
        // The handler has to let go of the button while it still exists, because the unique_ptr
        // deletes it at the end of this pass and the next pass enters a new state.
        EventHandler()->ForgetObject(pButton.get());
    }
}

TEST_F(BaseButtonTest, APartlyClippedPressedButtonPaintsNothingOutsideTheClip)
{
    CGUIBaseButton* pButton = Button();
    EnterStates(*pButton, {STATE_PRESSED});
    // The clip ends at x = 40, while the right end's own clip would start at 90, so nothing is
    // left of it and its two calls are missing. The straight part is still issued in full and is
    // cut by the clip. Afterwards the clip must return to 0,0,40,240, not to the whole screen.
    m_Gfx.SetCliprect(CGUIRect(0, 0, 40, 240));
    m_Gfx.calls.clear();
    pButton->DoDraw();
    // The right ends lie outside the clip and are not drawn.
    const Calls expected = {"Color ff000012",        "FilledRect 30,20,90,60", "Clip 10,20,30,60",
                            "Ellipse 10,20,50,60,1", "Clip 0,0,40,240",        "Color ff000011",
                            "FilledRect 30,22,90,58", "Clip 12,22,30,58",      "Ellipse 12,22,48,58,1",
                            "Clip 0,0,40,240"};
    EXPECT_EQ(m_Gfx.calls, expected);
}

TEST_F(BaseButtonTest, TheLabelIsDrawnCentredOverTheBar)
{
    CGUIBaseButton* pButton = Button("OK");
    Draw(*pButton);
    // The button's centre is (60, 40). A start at (50, 30) therefore means that the text measures
    // 20 x 20 in the test font.
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"50,30 OK"});
}

TEST_F(BaseButtonTest, AClickQueuesTheCommandAndReachesTheParentsToo)
{
    int runs = 0;
    auto* pParent = new CClickConsumer(Root(), 0, 0, 200, 100);
    new CGUIBaseButton(pParent, 10, 20, 100, 40, Qo_String("OK"), Command(runs), 0);
    Refresh();
    // The point lies inside both the button and its parent. The button queues its command but does
    // not consume the click, which is why the parent counts it as well.
    Press(50, 30);
    Release(50, 30);
    EXPECT_EQ(pParent->clicks, 1);
    EXPECT_EQ(runs, 0); // queued, not run
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 1);

    // Without a command a click only returns false.
    CGUIBaseButton idle(nullptr, 0, 0, 10, 10, Qo_String(), NoCommand(), 0);
    EXPECT_FALSE(idle.DoClick(1, 1));
}

TEST_F(BaseButtonTest, PressAndReleaseRepaintTheButton)
{
    CGUIBaseButton* pButton = Button();
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    // False means that the event is not consumed, yet the whole button is invalidated. The areas
    // are emptied between the two calls so that the release has to prove its own repaint.
    EXPECT_FALSE(pButton->DoButtonDown(50, 30));
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,60"});
    m_Gfx.ClearInvalidatedAreas();
    EXPECT_FALSE(pButton->DoButtonUp(50, 30));
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,60"});
}

TEST_F(BaseButtonTest, TheConstructorsGiveALabelOnlyForAText)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CGUIBaseButton> button;
        const char* text; // null: no label
        int textID;
        bool logged;
    };
    const std::string line = "ERROR: CGUIBaseButton::CGUIBaseButton: The given text ID is out of range.\n";
    // Inside make_unique the argument 0 is deduced as an int, so "text ID 0" reaches the
    // constructor that takes an ID and not the one that takes a text.
    Case cases[] = {
        {"empty text", std::make_unique<CGUIBaseButton>(nullptr, 0, 0, 100, 40, Qo_String(""), NoCommand(), 0),
         nullptr, 0, false},
        {"text", std::make_unique<CGUIBaseButton>(nullptr, CGUIRect(0, 0, 100, 40), Qo_String("OK"), NoCommand(), 0),
         "OK", CGUIText::LITERAL_TEXT_ID, false},
        {"text ID 0", std::make_unique<CGUIBaseButton>(nullptr, 0, 0, 100, 40, 0, NoCommand(), 0), nullptr, 0,
         false},
        {"unknown text ID", std::make_unique<CGUIBaseButton>(nullptr, 0, 0, 100, 40, 5000, NoCommand(), 0), nullptr,
         0, true},
        {"text ID", std::make_unique<CGUIBaseButton>(nullptr, CGUIRect(0, 0, 100, 40), 10, NoCommand(), 0), "ten",
         10, false},
    };
    // All five buttons exist by now, and a single line is expected: 5000 is reported, while ID 0
    // means "no label" and stays silent.
    EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), line), 1);
    for (Case& c : cases)
    {
        CGUIText* pLabel = c.button->GetLabel();
        if (c.text == nullptr)
        {
            EXPECT_EQ(pLabel, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(pLabel, nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pLabel->GetText()), c.text) << c.name;
        EXPECT_EQ(pLabel->GetTextID(), c.textID) << c.name;
        // A label made by the constructor belongs to the button, is centred both ways and spans
        // the full 100 x 40.
        EXPECT_EQ(pLabel->GetOwner(), c.button.get()) << c.name;
        EXPECT_TRUE(pLabel->IsSingleLine()) << c.name;
        EXPECT_EQ(pLabel->GetHorizontalAlignment(), CGUIText::H_CENTERED) << c.name;
        EXPECT_EQ(pLabel->GetVerticalAlignment(), CGUIText::V_CENTERED) << c.name;
        EXPECT_FLOAT_EQ(pLabel->GetTextWidth(), 100.0f) << c.name;
        EXPECT_FLOAT_EQ(pLabel->GetTextHeight(), 40.0f) << c.name;
    }
}

TEST_F(BaseButtonTest, SetLabelRepaintsOnlyWhenTheLabelChanges)
{
    struct Case
    {
        const char* name;
        const char* initial; // the constructor's label text
        bool byID;
        // Used when byID is false; otherwise textID is passed and this stays null.
        const char* text;
        int textID;
        const char* shown;
        bool repainted;
    };
    const Case cases[] = {
        {"new text label", "", false, "Go", 0, "Go", true},
        {"same text", "Go", false, "Go", 0, "Go", false},
        {"other text", "Go", false, "Stop", 0, "Stop", true},
        {"new ID label", "", true, nullptr, 10, "ten", true},
        {"text to ID", "Go", true, nullptr, 10, "ten", true},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseButton> pButton(Button(c.initial));
        Refresh();
        // Creating the button invalidates areas too, so they are emptied here and what remains
        // afterwards comes from SetLabel alone.
        m_Gfx.ClearInvalidatedAreas();
        if (c.byID)
            pButton->SetLabel(c.textID);
        else
            pButton->SetLabel(Qo_String(c.text));
        ASSERT_NE(pButton->GetLabel(), nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), c.shown) << c.name;
        EXPECT_EQ(!m_Gfx.Areas().empty(), c.repainted) << c.name;
    }

    // A new label keeps the text object's own alignment.
    std::unique_ptr<CGUIBaseButton> pButton(Button());
    // This button started without a label, so SetLabel creates the text object. Unlike the
    // constructor, it does not centre it.
    pButton->SetLabel(Qo_String("Go"));
    EXPECT_EQ(pButton->GetLabel()->GetHorizontalAlignment(), CGUIText::H_LEFT);

    // The ID it shows already: no repaint; an unknown ID is logged and used.
    pButton->SetLabel(10);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    pButton->SetLabel(10);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    // The constructor makes no label for an unknown ID, but SetLabel on an existing label logs the
    // error, stores 5000 all the same and repaints.
    pButton->SetLabel(5000);
    EXPECT_TRUE(Logged("ERROR: CGUIBaseButton::SetLabel: The given text-ID is out of range.\n"));
    EXPECT_EQ(pButton->GetLabel()->GetTextID(), 5000);
    EXPECT_FALSE(m_Gfx.Areas().empty());
}

TEST_F(BaseButtonTest, TheLabelKeepsItsMarginsWhenTheButtonIsResized)
{
    CGUIBaseButton* pButton = Button("OK");
    // The label now leaves 20 px of the width and 10 px of the height free. Those differences are
    // what a resize keeps: 90 - 20 = 70 and 35 - 10 = 25.
    pButton->GetLabel()->SetTextWidth(80);
    pButton->GetLabel()->SetTextHeight(30);
    pButton->SetWidth(90);
    pButton->SetHeight(35);
    EXPECT_FLOAT_EQ(pButton->GetLabel()->GetTextWidth(), 70.0f);
    EXPECT_FLOAT_EQ(pButton->GetLabel()->GetTextHeight(), 25.0f);
    EXPECT_FLOAT_EQ(pButton->GetWidth(), 90.0f);
}

TEST_F(BaseButtonTest, AValueBecomesTheLabelsText)
{
    CGUIBaseButton* pButton = Button("OK");
    EXPECT_TRUE(pButton->SetValue(CGUIValue(42)));
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "42");

    CGUIBaseButton* pPlain = Button();
    // Without a label the value is still accepted, but no label is created for it.
    EXPECT_TRUE(pPlain->SetValue(CGUIValue(42)));
    EXPECT_EQ(pPlain->GetLabel(), nullptr);
}

TEST_F(BaseButtonTest, TheBlockCarriesObjectCommandAndLabelAndOlderOnesTheObjectLast)
{
    CGUIBaseButton button(nullptr, 1, 2, 30, 40, Qo_String("OK"), NoCommand(), 77);
    // A real command is needed here, because the check further down expects a command class ID
    // other than the "0" that stands for no command.
    button.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    std::unique_ptr<CGUIObject> pRead;
    const std::string xml = WritePart(button, true);
    EXPECT_EQ(RoundTrip(button, pRead), xml);
    auto* pButton = dynamic_cast<CGUIBaseButton*>(pRead.get());
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pButton->GetLabel(), nullptr);
    // The label that was read must belong to the new button, not to the one that was written.
    EXPECT_EQ(pButton->GetLabel()->GetOwner(), pButton);
    EXPECT_EQ(pButton->GetObjectID(), 77);
    EXPECT_NE(ElementOf(WritePart(*pButton, false), "CommandClassID"), "0");

    // Version 1: command and label first, then the object block.
    CGUIText label(nullptr, Qo_String("Old"), 0, 0, true);
    CGUIObject object(nullptr, 5, 6, 70, 80, 88);
    // The label and object parts are written by the classes themselves; just the order, the
    // version and the empty command are put together by hand. The object goes last, so its ID 88
    // and width 70 show that reading got through to the end.
    const std::string v1 = Block("GUIBaseButton", -19, 1,
                                 "<GUICommand>\n" + Value("CommandClassID", "0") + "</GUICommand>\n" +
                                     WritePart(label, true) + WritePart(object, false));
    std::unique_ptr<CGUIObject> pOld(LoadControl(v1));
    auto* pOldButton = dynamic_cast<CGUIBaseButton*>(pOld.get());
    ASSERT_NE(pOldButton, nullptr);
    EXPECT_EQ(pOldButton->GetObjectID(), 88);
    EXPECT_FLOAT_EQ(pOldButton->GetWidth(), 70.0f);
    ASSERT_NE(pOldButton->GetLabel(), nullptr);
    EXPECT_EQ(ToUtf8(pOldButton->GetLabel()->GetText()), "Old");
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
