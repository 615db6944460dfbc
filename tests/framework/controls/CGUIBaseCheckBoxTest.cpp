/*
 * Checks a check box from its layout arithmetic to its stored form. Layout tests set a mode and an
 * icon rectangle, draw, and read back where icon and label ended up. Selection tests change the
 * state by click, by setter or by value and watch two separate observers, one for the selection
 * and one for the data pool. Drawing tests compare recorded graphics calls for every state they
 * list, and the streaming tests read the present block, three older ones and two versions that
 * must be refused.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CDataPoolConnector.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIQuitCmd.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "ValueRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class BaseCheckBoxTest : public ButtonTest
{
  protected:
    // Distinct colours make the state visible in the recorded calls. The line width of 3 differs
    // from the 1 that is restored after the check mark, so both settings can be told apart.
    BaseCheckBoxTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF000013u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(static_cast<int>(0xFF000012u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000011u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_LINE_WIDTH, CGUIValue(3));
    }
};

TEST_F(BaseCheckBoxTest, TheLayoutPlacesTheIconAndTheLabelBesideIt)
{
    struct Case
    {
        const char* name;
        int layout;
        float height;
        // The centred layouts take the size from this rectangle, and the manual one takes all of
        // it. The scaled and filling layouts work without it.
        CGUIRect stored;
        const char* icon;
        float labelX;
        float labelWidth;
    };
    // The check box: (10, 10), 100 wide; its label starts at (0, 0) over
    // the whole box.
    const Case cases[] = {
        {"icon left, scaled", CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE, 20, CGUIRect(), "0,0,20,20", 25, 75},
        {"icon right, scaled", CGUIBaseCheckBox::ICON_RIGHT_AUTOSCALE, 20, CGUIRect(), "80,0,100,20", 0, 75},
        {"a tall box gets a square as wide as it", CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE, 150, CGUIRect(),
         "0,0,100,100", 105, -5},
        {"icon left, centred, wherever it was", CGUIBaseCheckBox::ICON_LEFT_CENTERED, 24, CGUIRect(7, 1, 23, 17),
         "0,4,16,20", 21, 79},
        {"icon right, centred", CGUIBaseCheckBox::ICON_RIGHT_CENTERED, 24, CGUIRect(7, 1, 23, 17), "84,4,100,20", 0,
         79},
        {"the icon fills the box, the label stays", CGUIBaseCheckBox::ICON_FILL_OBJECT, 20, CGUIRect(), "0,0,100,20", 0,
         100},
        {"manual, nothing moves", CGUIBaseCheckBox::MANUAL_LAYOUT, 20, CGUIRect(7, 3, 23, 19), "7,3,23,19", 0, 100},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseCheckBox> pBox(new CGUIBaseCheckBox(Root(), 10, 10, 100, c.height, false, 0));
        // The label has to exist before the box is drawn, as its position and width are part of
        // what the layout sets.
        pBox->SetLabel(Qo_String("On"));
        pBox->SetCheckBoxLayout(c.layout);
        pBox->SetIconRect(c.stored);
        Draw(*pBox);
        // The icon rectangle is relative to the check box: its corner at (10, 10) does not show up
        // in the expected numbers.
        EXPECT_EQ(RectOf(pBox->GetIconRect()), c.icon) << c.name;
        EXPECT_FLOAT_EQ(pBox->GetLabel()->GetTextXPos(), c.labelX) << c.name;
        EXPECT_FLOAT_EQ(pBox->GetLabel()->GetTextWidth(), c.labelWidth) << c.name;
        EXPECT_FLOAT_EQ(pBox->GetLabel()->GetTextYPos(), 0) << c.name;
        EXPECT_FLOAT_EQ(pBox->GetLabel()->GetTextHeight(), c.height) << c.name;
    }
}

TEST_F(BaseCheckBoxTest, TheLabelIsDrawnBesideTheIconAndWithoutOneThereIsNoLabelArea)
{
    auto* pBox = new CGUIBaseCheckBox(Root(), 10, 10, 100, 20, false, 0);
    // There is no label yet, so the calculation answers with an invalid rectangle and callers have
    // to look at that flag first.
    EXPECT_FALSE(pBox->CalculateLabelRect(pBox->CalculateIconRect()).valid);
    pBox->SetLabel(Qo_String("On"));
    Draw(*pBox);
    // The label starts 25 px into a box that begins at x = 10, hence 35.
    EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"35,10 On"});
}

TEST_F(BaseCheckBoxTest, AClickTurnsTheStateOverQueuesTheCommandAndGoesOnToTheParent)
{
    int runs = 0;
    auto* pParent = new CClickConsumer(Root(), 0, 0, 200, 100);
    auto* pBox = new CGUIBaseCheckBox(pParent, 10, 10, 100, 20, false, 0);
    pBox->SetCommand(Command(runs));
    ValueRecorder selection;
    ValueRecorder dataPool;
    pBox->AddSelectionObserver(&selection);
    pBox->GetDataPoolConnector()->AddObserver(&dataPool);
    Refresh();
    // The first click selects and the second one deselects, so the two rounds cover both
    // directions.
    for (bool bExpected : {true, false})
    {
        Press(20, 20);
        Release(20, 20);
        EXPECT_EQ(pBox->IsSelected(), bExpected);
    }
    EXPECT_EQ(pParent->clicks, 2);
    // The commands were queued by the clicks and run here, one for each click.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 2);
    // Both observers must see the same thing: a bool for each change, with the check box as the
    // sender.
    for (const ValueRecorder* pRecorder : {&selection, &dataPool})
    {
        ASSERT_EQ(pRecorder->values.size(), 2u);
        EXPECT_EQ(pRecorder->values[0].type, CGUIValue::BOOL);
        EXPECT_EQ(pRecorder->values[0].pSender, pBox);
        EXPECT_EQ(pRecorder->Texts(), (std::vector<std::string>{"true", "false"}));
    }
}

TEST_F(BaseCheckBoxTest, OnlyAChangeOfTheStateRepaintsAndIsTold)
{
    auto* pBox = new CGUIBaseCheckBox(Root(), 10, 10, 100, 20, true, 0);
    ValueRecorder selection;
    pBox->AddSelectionObserver(&selection);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    // The box was created selected, so this changes nothing and must neither repaint nor tell the
    // observer.
    pBox->SetSelected(true);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    EXPECT_TRUE(selection.values.empty());
    pBox->SetSelected(false);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,10,110,30"});
    EXPECT_EQ(selection.values.size(), 1u);

    m_Gfx.ClearInvalidatedAreas();
    // A new check box already has this layout, so setting it again causes no repaint. A different
    // layout invalidates the whole box.
    pBox->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    pBox->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_FILL_OBJECT);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,10,110,30"});
}

TEST_F(BaseCheckBoxTest, AValueSelectsByItsTruthAndGoesOnToTheDataPool)
{
    auto* pBox = new CGUIBaseCheckBox(Root(), 10, 10, 100, 20, false, 0);
    ValueRecorder dataPool;
    pBox->GetDataPoolConnector()->AddObserver(&dataPool);
    // Any number other than 0 selects. The data pool hears of it twice because the state change
    // reports itself before the value 5 is passed on unchanged.
    EXPECT_TRUE(pBox->SetValue(CGUIValue(5)));
    EXPECT_TRUE(pBox->IsSelected());
    // The change as a bool, then the value itself.
    ASSERT_EQ(dataPool.values.size(), 2u);
    EXPECT_EQ(dataPool.values[0].type, CGUIValue::BOOL);
    EXPECT_EQ(dataPool.values[1].type, CGUIValue::INT);
    EXPECT_EQ(dataPool.values[1].text, "5");

    EXPECT_TRUE(pBox->SetValue(CGUIValue(0)));
    EXPECT_FALSE(pBox->IsSelected());
}

TEST_F(BaseCheckBoxTest, TheBoxTakesTheStateColourAndASelectedOneItsCheckMark)
{
    struct Case
    {
        const char* name;
        // The array behind the list lives as long as the cases array it is initialised in. A copy
        // of a Case kept beyond that would point to a dead array.
        std::initializer_list<InputState> states;
        const char* frame;
    };
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, "Color ff000013"},
        {"highlighted", {STATE_HIGHLIGHTED}, "Color ff000011"},
        {"focussed", {STATE_FOCUSSED}, "Color ff000011"},
        {"pressed", {STATE_PRESSED}, "Color ff000012"},
    };
    // The icon (10, 10, 30, 30); the box inside it (12, 12, 28, 28); the
    // mark's points (14, 20), (17, 26), (26, 14).
    const Calls mark = {"LineWidth 3",    "Color ff000013",   "Line 14,22,17,28", "Line 17,28,26,16",
                        "Color ff000011", "Line 14,20,17,26", "Line 17,26,26,14", "LineWidth 1"};
    for (const Case& c : cases)
    {
        for (bool bSelected : {false, true})
        {
            std::unique_ptr<CGUIBaseCheckBox> pBox(new CGUIBaseCheckBox(Root(), 10, 10, 100, 20, bSelected, 0));
            EnterStates(*pBox, c.states);
            Draw(*pBox);
            Calls expected = {c.frame, "FilledRect 10,10,30,30", "Color ff373737", "FilledRect 12,12,28,28"};
            if (bSelected)
                expected.insert(expected.end(), mark.begin(), mark.end());
            EXPECT_EQ(m_Gfx.Drawing(), expected) << c.name << (bSelected ? ", selected" : "");
            // Ends the press that the pressed case leaves open, while the box still exists. The
            // point (0, 0) is outside the box, which starts at (10, 10).
            Release(0, 0);
        }
    }
}

TEST_F(BaseCheckBoxTest, TheBlockCarriesStateLayoutAndIconAndOlderOnesTheirOwnOrder)
{
    CGUIBaseCheckBox box(nullptr, 1, 2, 100, 20, true, 77);
    box.SetCheckBoxLayout(CGUIBaseCheckBox::MANUAL_LAYOUT);
    box.SetIconRect(CGUIRect(3, 4, 13, 14));
    box.SetLabel(Qo_String("On"));
    box.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    std::unique_ptr<CGUIObject> pRead;
    // The manual layout is chosen because it leaves the stored icon rectangle alone, so the same
    // numbers can be expected after reading.
    const std::string xml = WritePart(box, true);
    EXPECT_EQ(RoundTrip(box, pRead), xml);
    auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->IsSelected());
    EXPECT_EQ(pBox->GetCheckBoxLayout(), CGUIBaseCheckBox::MANUAL_LAYOUT);
    EXPECT_EQ(RectOf(pBox->GetIconRect()), "3,4,13,14");
    ASSERT_NE(pBox->GetLabel(), nullptr);
    EXPECT_EQ(pBox->GetLabel()->GetOwner(), pBox);
    EXPECT_EQ(xml.find("<GUIBaseCheckBox>\n<ControlClassID>-10</ControlClassID>\n<ClassVersion>4</ClassVersion>"), 0u);

    // The parts of the older blocks.
    CGUIBaseButton button(nullptr, 5, 6, 70, 80, Qo_String("Old"), NoCommand(), 88);
    const std::string buttonBlock = WritePart(button, false);
    CGUIObject object(nullptr, 5, 6, 70, 80, 88);
    // The rectangle is stored as position and size: 2 + 8 = 10 and 3 + 9 = 12 give the icon
    // 2,3,10,12.
    const std::string rect =
        Value("ClassVersion", "1") + Value("X", "2") + Value("Y", "3") + Value("Width", "8") + Value("Height", "9");
    const std::string own = Value("Selected", "true") + Value("CheckBoxLayout", "4");
    struct Case
    {
        const char* name;
        std::string xml;
        // Version 1 stores neither layout nor icon, so 1 and an empty rectangle are what such a
        // box ends up with.
        int layout;
        const char* icon;
        bool label;
    };
    const Case cases[] = {
        {"version 3: no group tags", Block("GUIBaseCheckBox", -10, 3, buttonBlock + own + rect), 4, "2,3,10,12", true},
        {"version 2: own values first, the rectangle in its tags",
         Block("GUIBaseCheckBox", -10, 2, own + "<IconRect>\n" + rect + "</IconRect>\n" + buttonBlock), 4, "2,3,10,12",
         true},
        {"version 1: a plain object block",
         Block("GUIBaseCheckBox", -10, 1, Value("Selected", "true") + WritePart(object, false)), 1, "0,0,0,0", false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(c.xml));
        auto* pOldBox = dynamic_cast<CGUIBaseCheckBox*>(pOld.get());
        ASSERT_NE(pOldBox, nullptr) << c.name;
        EXPECT_TRUE(pOldBox->IsSelected()) << c.name;
        EXPECT_EQ(pOldBox->GetObjectID(), 88) << c.name;
        EXPECT_FLOAT_EQ(pOldBox->GetWidth(), 70.0f) << c.name;
        EXPECT_EQ(pOldBox->GetCheckBoxLayout(), c.layout) << c.name;
        EXPECT_EQ(RectOf(pOldBox->GetIconRect()), c.icon) << c.name;
        EXPECT_EQ(pOldBox->GetLabel() != nullptr, c.label) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(BaseCheckBoxTest, ABlockOfAnUnknownVersionIsRefused)
{
    CGUIBaseCheckBox box;
    // Both sides of the accepted range are tried: one above the current version 4 and one below
    // the oldest, 1. The version is checked first, so a block with nothing but a version is
    // enough.
    for (const char* version : {"5", "0"})
    {
        EXPECT_THROW(ReadPart(box, Value("ClassVersion", version)), CGUIStreamingException) << version;
    }
    EXPECT_TRUE(Logged("ERROR: GUIBaseCheckBox::ReadFromStream: Incompatible class version! Current version is 4, "
                       "read version is 5.\n"));
}

} // namespace
