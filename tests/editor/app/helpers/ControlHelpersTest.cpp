/*
 * Checks the controls that ControlHelpers creates and skins, using a recording graphics layer and
 * a test application object. The fixture gives images known sizes and colour properties values
 * that carry their own number, so the tests can read back which image, colour or size a helper
 * picked. Small static functions turn geometry, images, colours and alignment into strings that
 * are compared with the expected ones. Where a command matters, the test clicks the control or
 * sends its hot key, lets the command handler run and compares a counter. Controls created without
 * a parent are held in a unique_ptr by the test.
 */
#include <gtest/gtest.h>

#include "AutoInvisibleComboBox.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICommandHandler.h"
#include "CGUIEdit.h"
#include "CGUIException.h"
#include "CGUIGroupContainer.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILocalisationHandler.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "ComboBoxItemTexts.h"
#include "ControlHelpers.h"
#include "ControlTestSupport.h"
#include "QEVMenu.h"
#include "QEVMenuBarItem.h"
#include "QEVMenuItem.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Counts its runs.
class ControlHelpersCountingCmd : public CGUICommand
{
public:
    // Keeps a reference to the caller's counter, so the counter has to outlive the last run of the
    // command.
    explicit ControlHelpersCountingCmd(int& runs) : CGUICommand(0, 0, true), m_Runs(runs) {}
    void Do() override { ++m_Runs; }

private:
    int& m_Runs;
};

// The skin's images at known sizes, its colour properties at values that
// name them (0xFF0000nn for property nn) and the texts the tests label with.
class ControlHelpersTest : public ControlTest
{
protected:
    ControlHelpersTest()
    {
        // These ids share one size, 20 x 20. Ids 21, 33 and 42 are left out and get their own
        // sizes below. Id 11 is in the list but is added again as 14 x 18, and that later size is
        // the one the check box test expects. Id 26 is left to the test that places menu icons.
        const ImageResource_t skinImages[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                              17, 18, 19, 20, 22, 23, 24, 25, 30, 31, 32, 34, 35, 36, 37, 38,
                                              41, 43, 44, 46, 47, 48, 49, 50, 51, 54, 55, 56, 57, 58, 59,
                                              60, 61, 62, 63, 64, 65};
        for (ImageResource_t id : skinImages)
            AddImage(id, 20, 20);
        AddImage(IMG_CHECK, 14, 18);
        AddImage(IMG_ARROW, 24, 26);
        AddImage(IMG_INPUT, 40, 28);
        AddImage(IMG_KNOB, 12, 22);
        AddImage(IMG_DELETE, 12, 8);
        // Covers the ids the scroll bar test expects, 498 to 519 inclusive. Id 520, the delete
        // icon, has its own size and is added above.
        for (ImageResource_t id = 498; id <= 519; ++id)
            AddImage(id, 16, 16);
        // Each property holds its own number in the low byte, so property 39 becomes 0xFF000027.
        // ColorsOf relies on this to turn a colour back into a property number.
        for (int id = 3; id <= 42; ++id)
            Properties()->SetGlobalProperty(id, CGUIValue(ColorOf(id)), CGUIValue::HEX);
        for (const auto& text : TEXTS)
            Registry()->GetLocalisationHandler()->SetText(text.first, Qo_String(text.second), false);
    }

    // This and the next four images have sizes that reappear in expected geometry: a check box 18
    // high, a combo box 26 high with a button 24 wide, an input field 28 high, a 12 x 22 slider
    // knob and a 12 x 8 delete icon. Changing a size in the constructor means changing those
    // strings too.
    static constexpr ImageResource_t IMG_CHECK = 11;
    static constexpr ImageResource_t IMG_ARROW = 21;
    static constexpr ImageResource_t IMG_INPUT = 33;
    static constexpr ImageResource_t IMG_KNOB = 42;
    static constexpr ImageResource_t IMG_DELETE = 520;
    // Ids 725 to 728 supply the words from which shortcut texts such as "Ctrl+Shift+Alt+Win+F2"
    // are put together; the others label controls.
    static inline const std::pair<int, const char*> TEXTS[] = {
        {100, "OK"}, {101, "Cancel"}, {102, "Name"}, {103, "Pear"}, {104, "Plum"},
        {725, "Shift"}, {726, "Ctrl"}, {727, "Alt"}, {728, "Win"}};

    static Qo_UInt32 ColorOf(int iProperty) { return 0xFF000000u + static_cast<Qo_UInt32>(iProperty); }
    // The four state colours of a text as the property numbers that gave
    // them; "none" without text.
    static std::string ColorsOf(const CGUIText* pText)
    {
        if (pText == nullptr)
            return "none";
        Qo_UInt32 colors[4] = {};
        pText->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
        std::string text;
        // Undoes ColorOf: 0xFF000027 gives "39". A colour that did not come from ColorOf gives a
        // number far outside 3 to 42, for example 16777216 for a colour of 0, so it cannot pass
        // for a property.
        for (Qo_UInt32 color : colors)
            text += (text.empty() ? "" : ",") + std::to_string(color - 0xFF000000u);
        return text;
    }
    static std::string AlignmentOf(const CGUIText* pText)
    {
        // Vertical comes first: "1,0" is expected of left-aligned labels such as a check box's,
        // "1,1" of button labels.
        return std::to_string(pText->GetVerticalAlignment()) + "," + std::to_string(pText->GetHorizontalAlignment());
    }
    static std::string Text(CGUIText* pText) { return pText == nullptr ? "none" : ToUtf8(pText->GetText()); }
    static std::string ButtonImages(const CGUIButton& button)
    {
        ImageResource_t images[5] = {};
        button.GetImages(images[0], images[1], images[2], images[3], images[4]);
        // Join takes floats, which hold these small ids exactly. The order is that of GetImages'
        // parameters, and the expected strings follow it.
        return RecordingGfxWrap::Join({float(images[0]), float(images[1]), float(images[2]), float(images[3]),
                                       float(images[4])});
    }
    template <typename Selectable_t>
    static std::string SelectableImages(const Selectable_t& box)
    {
        std::vector<float> images;
        // Walks the slots in the order of their enum values, so the expected strings depend on
        // that order.
        for (int slot = 0; slot < CGUISelectableImages::SLOT_COUNT; ++slot)
            images.push_back(float(box.GetImage(static_cast<CGUISelectableImages::Slot_t>(slot))));
        return RecordingGfxWrap::Join(images);
    }
    static std::string AbsoluteGeometry(CGUIObject* pObject)
    {
        // Turns two corners into position and size: corners (160,268) and (400,300) give
        // "160,268,240,32". Unlike GeometryOf, this shows where nested objects end up after
        // layout.
        const CGUIRect rect = pObject->GetCurrentAbsRect();
        return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1});
    }
    NSmartPtr::SharedPtr<CGUICommand> Counting(int& runs)
    {
        // Each call makes a new command, but several commands may share one counter, as the dialog
        // button test does with its second pair of buttons.
        return NSmartPtr::SharedPtr<CGUICommand>(new ControlHelpersCountingCmd(runs));
    }
    void RunCommands() { Registry()->GetCommandHandler()->Process(); }
    void ClickAt(CGUIObject& object)
    {
        // The command handler is run straight after the click, so that the counter is up to date
        // when the caller compares it.
        ClickCentre(object);
        RunCommands();
    }
    static std::string ItemTexts(CGUIComboBox& box) { return ComboBoxItemTexts(box); }
};

// --- buttons ---------------------------------------------------------------------------------

TEST_F(ControlHelpersTest, AButtonTakesTheTextIDOverItsLiteralLabelAndIsSkinnedWithOrWithoutLabel)
{
    struct Case
    {
        const char* name;
        int textID;
        const char* label;
        const char* shown;
    };
    // A text ID other than 0 wins over the literal label: 100 with "Apply" shows "OK". Only ID 0
    // together with an empty label leaves the button without a text object, which the helper Text
    // reports as "none".
    const Case cases[] = {
        {"literal label", 0, "Apply", "Apply"},
        {"text ID replaces the literal label", 100, "Apply", "OK"},
        {"text ID alone", 101, "", "Cancel"},
        {"neither: no label", 0, "", "none"},
    };
    for (const Case& c : cases)
    {
        int runs = 0;
        CGUIButton* pButton =
            ControlHelpers::CreateButton(Root(), 10, 20, 80, 22, c.textID, 7, Qo_String(c.label), Counting(runs));
        EXPECT_EQ(pButton->GetParent(), Root()) << c.name;
        EXPECT_EQ(GeometryOf(pButton), "10,20,80,22") << c.name;
        EXPECT_EQ(pButton->GetObjectID(), 7) << c.name;
        EXPECT_EQ(Text(pButton->GetLabel()), c.shown) << c.name;
        // The images do not depend on the label, so the case without one expects the same string.
        EXPECT_EQ(ButtonImages(*pButton), "34,38,36,37,35") << c.name;
        EXPECT_EQ(BordersOf(pButton->GetNinePatchBorders()), "2,2,2,2") << c.name;
        // The case with neither text ID nor literal has no label, so there is no text skin to
        // check.
        if (CGUIText* pLabel = pButton->GetLabel())
        {
            EXPECT_EQ(pLabel->GetFont(), 4) << c.name;
            EXPECT_EQ(ColorsOf(pLabel), "39,40,41,42") << c.name;
            EXPECT_EQ(AlignmentOf(pLabel), "1,1") << c.name;
        }
        ClickAt(*pButton);
        EXPECT_EQ(runs, 1) << c.name;
        // Each pass puts its button at the same place. One left behind could take the click meant
        // for the next.
        delete pButton;
    }

    // The overload without a parent returns a button that belongs to nobody yet, so the caller has
    // to delete it or give it a parent.
    std::unique_ptr<CGUIButton> pLoose(
        ControlHelpers::CreateButton(1, 2, 3, 4, 0, 0, Qo_String("x"), NSmartPtr::SharedPtr<CGUICommand>()));
    EXPECT_EQ(pLoose->GetParent(), nullptr);
    EXPECT_EQ(ButtonImages(*pLoose), "34,38,36,37,35");
}

TEST_F(ControlHelpersTest, ABoundTextColourFollowsALaterChangeOfItsProperty)
{
    CGUIButton* pButton =
        ControlHelpers::CreateButton(Root(), 0, 0, 80, 22, 100, 0, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>());
    // Property 39 supplies the first of the four label colours. Changing it after the button
    // exists shows that the label is bound to the property and did not take a one-time copy; the
    // second colour, from property 40, must stay.
    Properties()->SetGlobalProperty(39, CGUIValue(0xFF123456u), CGUIValue::HEX);
    Qo_UInt32 colors[4] = {};
    pButton->GetLabel()->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    EXPECT_EQ(colors[0], 0xFF123456u);
    EXPECT_EQ(colors[1], ColorOf(40));
}

TEST_F(ControlHelpersTest, TheDialogButtonBarSitsTenPixelsFromTheLowerRightCornerAndStaysThere)
{
    auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 400, 300, 0);
    int okRuns = 0;
    int cancelRuns = 0;
    ControlHelpers::CreateDialogButtons(pDialog, 61, 62, Counting(okRuns), Counting(cancelRuns), 100, 101);
    // The bar's place comes from its anchors, so the layout has to run before absolute positions
    // are read.
    Refresh();
    ASSERT_EQ(pDialog->GetChildCount(), 1u);
    auto* pBar = dynamic_cast<CGUICompositeObject*>(pDialog->GetChild(0));
    ASSERT_NE(pBar, nullptr);
    CGUIObject* pOk = pBar->GetObjectByID(61, false);
    CGUIObject* pCancel = pBar->GetObjectByID(62, false);
    ASSERT_NE(pOk, nullptr);
    ASSERT_NE(pCancel, nullptr);
    // The bar is 240 x 32 in the lower right corner of the 400 x 300 dialog: 400 - 240 = 160 and
    // 300 - 32 = 268. Two buttons 110 wide, each followed by 10 pixels, fill the 240, and a height
    // of 22 leaves 10 pixels below. That is where the margin to the corner comes from.
    EXPECT_EQ(AbsoluteGeometry(pBar), "160,268,240,32");
    EXPECT_EQ(AbsoluteGeometry(pOk), "160,268,110,22");
    EXPECT_EQ(AbsoluteGeometry(pCancel), "280,268,110,22");
    EXPECT_EQ(Text(static_cast<CGUIButton*>(pOk)->GetLabel()), "OK");
    EXPECT_EQ(Text(static_cast<CGUIButton*>(pCancel)->GetLabel()), "Cancel");
    // The focus links run both ways and hold object IDs, not pointers.
    EXPECT_EQ(pOk->GetNeighborRight(), 62);
    EXPECT_EQ(pCancel->GetNeighborLeft(), 61);

    // Shifted into the 320 x 240 screen for the clicks.
    pDialog->SetXPos(-100);
    // Cancel's centre lies at 335,279, outside the screen. After the shift it is at 235,199, and
    // that of OK at 115,199.
    pDialog->SetYPos(-80);
    ClickAt(*pOk);
    ClickAt(*pCancel);
    // Cancel is clicked twice and OK once, so exchanged commands would show in the counts.
    ClickAt(*pCancel);
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(cancelRuns, 2);

    auto* pAnchor = dynamic_cast<CGUILayouterAnchor*>(pBar->GetLayouter());
    ASSERT_NE(pAnchor, nullptr);
    EXPECT_EQ(pAnchor->GetAnchors(), CGUILayouterAnchor::ANCHOR_BOTTOM | CGUILayouterAnchor::ANCHOR_RIGHT);

    // Outside the application object the neighbours cannot be linked.
    std::unique_ptr<CGUICompositeObject> pLoose(new CGUICompositeObject(nullptr, 0, 0, 400, 300, 0));
    ControlHelpers::CreateDialogButtons(pLoose.get(), 63, 64, Counting(okRuns), Counting(cancelRuns), 100, 101);
    EXPECT_EQ(pLoose->GetObjectByID(63, false)->GetNeighborRight(), 0);
    EXPECT_EQ(pLoose->GetObjectByID(64, false)->GetNeighborLeft(), 0);
}

TEST_F(ControlHelpersTest, AnAnchoredButtonSitsInTheLowerRightCornerWithItsCommand)
{
    auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 300, 200, 0);
    int runs = 0;
    CGUIButton* pButton = ControlHelpers::CreateAnchoredButton(pDialog, 65, Counting(runs), 102);
    // The button is 110 x 22 and keeps 10 pixels from both edges of the 300 x 200 dialog: 300 -
    // 110 - 10 = 180 and 200 - 22 - 10 = 168. The position is right even before a layout pass.
    EXPECT_EQ(GeometryOf(pButton), "180,168,110,22");
    EXPECT_EQ(Text(pButton->GetLabel()), "Name");
    auto* pAnchor = dynamic_cast<CGUILayouterAnchor*>(pButton->GetLayouter());
    ASSERT_NE(pAnchor, nullptr);
    EXPECT_EQ(pAnchor->GetAnchors(), CGUILayouterAnchor::ANCHOR_BOTTOM | CGUILayouterAnchor::ANCHOR_RIGHT);
    ClickAt(*pButton);
    EXPECT_EQ(runs, 1);
}

TEST_F(ControlHelpersTest, ADeleteButtonCentresTheDeleteIconAndSkinsItsLabel)
{
    struct Case
    {
        const char* name;
        float width;
        float height;
        int textID;
        const char* label;
        const char* iconPosition;
        const char* shown;
    };
    // The icon is 12 x 8.
    const Case cases[] = {
        {"icon only", 30, 20, 0, "", "9,6", "none"},
        {"odd room", 25, 15, 0, "", "6.5,3.5", "none"},
        {"with label", 40, 24, 103, "", "14,8", "Pear"},
    };
    for (const Case& c : cases)
    {
        CGUIIconButton* pButton = ControlHelpers::CreateDeleteButton(
            Root(), 0, 0, c.width, c.height, c.textID, 0, Qo_String(c.label), 0, NSmartPtr::SharedPtr<CGUICommand>());
        // Half the room left over on each axis: (30 - 12) / 2 = 9 and (20 - 8) / 2 = 6. Odd room
        // gives halves that are not rounded: (25 - 12) / 2 = 6.5 and (15 - 8) / 2 = 3.5. A label
        // does not move the icon, since 40 x 24 gives 14,8.
        EXPECT_EQ(RecordingGfxWrap::Join({pButton->GetIconX(), pButton->GetIconY()}), c.iconPosition) << c.name;
        EXPECT_EQ(BordersOf(pButton->GetNinePatchBorders()), "2,2,2,2") << c.name;
        EXPECT_EQ(Text(pButton->GetLabel()), c.shown) << c.name;
        if (CGUIText* pLabel = pButton->GetLabel())
        {
            EXPECT_EQ(pLabel->GetFont(), 4) << c.name;
            EXPECT_EQ(ColorsOf(pLabel), "35,36,37,38") << c.name;
            EXPECT_EQ(AlignmentOf(pLabel), "1,1") << c.name;
        }
        // Normal state: the delete icon at its place.
        Draw(*pButton);
        // The comma ends the id, so that a longer id beginning with 520 does not match. Exactly
        // one blit means that the icon is neither missing nor drawn twice.
        const std::vector<std::string> blits = m_Gfx.CallsOf("Blit 520,");
        EXPECT_EQ(blits.size(), 1u) << c.name;
        delete pButton;
    }
}

// --- check boxes, radio buttons, sliders -----------------------------------------------------

TEST_F(ControlHelpersTest, ACheckBoxIsAsHighAsItsImageWithItsTenImagesAndALeftAlignedLabel)
{
    CGUICheckBox* pBox = ControlHelpers::CreateCheckBox(Root(), 5, 6, 150, 102, 66, true);
    // No height is passed in; the 18 is the height of image 11.
    EXPECT_EQ(GeometryOf(pBox), "5,6,150,18");
    EXPECT_TRUE(pBox->IsSelected());
    EXPECT_EQ(pBox->GetObjectID(), 66);
    // Selected normal, highlighted, pressed, grayed out, focused; then not
    // selected in the same order.
    EXPECT_EQ(SelectableImages(*pBox), "19,15,17,13,11,20,16,18,14,12");
    EXPECT_EQ(Text(pBox->GetLabel()), "Name");
    EXPECT_EQ(pBox->GetLabel()->GetFont(), 4);
    EXPECT_EQ(ColorsOf(pBox->GetLabel()), "39,40,41,42");
    EXPECT_EQ(AlignmentOf(pBox->GetLabel()), "1,0");

    std::unique_ptr<CGUICheckBox> pLoose(ControlHelpers::CreateCheckBox(0, 0, 50, 102, 0, false));
    EXPECT_EQ(pLoose->GetParent(), nullptr);
    EXPECT_FALSE(pLoose->IsSelected());
    EXPECT_FLOAT_EQ(pLoose->GetHeight(), 18.0f);
}

TEST_F(ControlHelpersTest, ARadioGroupSharesItsLengthEquallyAmongItsButtons)
{
    // Each entry gives text ID, selected flag and object ID. Only the middle one is selected, so a
    // group that simply picked its first button would fail.
    const std::vector<ControlHelpers::RadioEntry_t> entries = {{102, false, 71}, {103, true, 72}, {104, false, 73}};
    struct Case
    {
        const char* name;
        bool vertical;
        float width;
        float height;
        std::vector<std::string> geometries;
    };
    // The length along the direction of the group is divided by the three entries, 300 / 3 = 100
    // or 60 / 3 = 20, and the other dimension is passed on unchanged.
    const Case cases[] = {
        {"horizontal", false, 300, 20, {"0,0,100,20", "100,0,100,20", "200,0,100,20"}},
        {"vertical", true, 90, 60, {"0,0,90,20", "0,20,90,20", "0,40,90,20"}},
    };
    for (const Case& c : cases)
    {
        CGUICompositeObject* pContainer =
            ControlHelpers::CreateRadioGroup(Root(), entries, 10, 15, c.width, c.height, c.vertical, 70);
        EXPECT_EQ(pContainer->GetParent(), Root()) << c.name;
        // The ID passed in belongs to the group inside. The container returned has ID 0, so a
        // search by ID 70 finds the group and not its container.
        EXPECT_EQ(pContainer->GetObjectID(), 0) << c.name;
        ASSERT_EQ(pContainer->GetChildCount(), 1u) << c.name;
        auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(pContainer->GetChild(0));
        ASSERT_NE(pGroup, nullptr) << c.name;
        EXPECT_EQ(pGroup->GetObjectID(), 70) << c.name;
        // The container takes the position 10,15, so the group inside it starts at 0,0.
        EXPECT_EQ(GeometryOf(pGroup), "0,0," + RecordingGfxWrap::Join({c.width, c.height})) << c.name;
        ASSERT_EQ(pGroup->GetChildCount(), 3u) << c.name;
        const char* labels[] = {"Name", "Pear", "Plum"};
        for (Qo_UInt32 i = 0; i < 3; ++i)
        {
            auto* pButton = dynamic_cast<CGUIRadioButton*>(pGroup->GetChild(i));
            ASSERT_NE(pButton, nullptr) << c.name << i;
            EXPECT_EQ(GeometryOf(pButton), c.geometries[i]) << c.name << i;
            EXPECT_EQ(pButton->GetObjectID(), entries[i].objectID) << c.name << i;
            EXPECT_EQ(pButton->IsSelected(), entries[i].bSelected) << c.name << i;
            EXPECT_EQ(SelectableImages(*pButton), "9,5,7,3,1,10,6,8,4,2") << c.name << i;
            EXPECT_EQ(Text(pButton->GetLabel()), labels[i]) << c.name << i;
            EXPECT_EQ(pButton->GetLabel()->GetFont(), 4) << c.name << i;
            EXPECT_EQ(ColorsOf(pButton->GetLabel()), "39,40,41,42") << c.name << i;
            EXPECT_EQ(AlignmentOf(pButton->GetLabel()), "1,0") << c.name << i;
        }
        // The group's own record of the selection has to agree with the flags of its buttons.
        EXPECT_EQ(pGroup->GetSelectedButton(), pGroup->GetChild(1)) << c.name;
    }

    // Without entries the container keeps its size but gets no group, so code that reaches for
    // child 0 has to allow for an empty list.
    CGUICompositeObject* pEmpty = ControlHelpers::CreateRadioGroup(Root(), {}, 0, 0, 100, 20, false, 70);
    EXPECT_EQ(GeometryOf(pEmpty), "0,0,100,20");
    EXPECT_EQ(pEmpty->GetChildCount(), 0u);
}

TEST_F(ControlHelpersTest, ASliderRunsHorizontallyFromZeroToItsMaximumWithTheKnobOfItsImage)
{
    CGUISlider* pSlider = ControlHelpers::CreateSlider(Root(), 4, 5, 200, 24, 255, 80);
    EXPECT_EQ(GeometryOf(pSlider), "4,5,200,24");
    EXPECT_EQ(pSlider->GetObjectID(), 80);
    CGUIRange& range = pSlider->GetRange();
    // The helper takes only the maximum; minimum and starting value are 0 and the step is 1.
    EXPECT_EQ(range.GetValue(), 0);
    EXPECT_EQ(range.GetMinValue(), 0);
    EXPECT_EQ(range.GetMaxValue(), 255);
    EXPECT_EQ(range.GetStepSize(), 1);
    EXPECT_EQ(pSlider->GetOrientation(), CGUIBaseSlider::HORIZONTAL);
    ImageResource_t images[5] = {};
    pSlider->GetImages(images[0], images[1], images[2], images[3], images[4]);
    EXPECT_EQ(RecordingGfxWrap::Join({float(images[0]), float(images[1]), float(images[2]), float(images[3]),
                                      float(images[4])}),
              "41,42,43,44,0");
    // The knob takes the size of image 42, not the slider's height of 24.
    EXPECT_EQ(RecordingGfxWrap::Join({pSlider->GetKnobWidth(), pSlider->GetKnobHeight()}), "12,22");
}

// --- combo boxes -------------------------------------------------------------------------------

TEST_F(ControlHelpersTest, BothKindsOfComboBoxGetTheSameSkin)
{
    struct Case
    {
        const char* name;
        bool plain;
        bool autoHiding;
    };
    // The last argument of CreateComboBox picks the class: true gives a plain combo box, false an
    // AutoInvisibleComboBox. The checks that follow are the same for both.
    const Case cases[] = {{"plain", true, false}, {"auto-hiding", false, true}};
    for (const Case& c : cases)
    {
        CGUIComboBox* pBox = ControlHelpers::CreateComboBox(Root(), 10, 20, 150, 90, c.plain);
        EXPECT_EQ(dynamic_cast<qev::AutoInvisibleComboBox*>(pBox) != nullptr, c.autoHiding) << c.name;
        // Image 21 is 24 x 26.
        EXPECT_EQ(GeometryOf(pBox), "10,20,150,26") << c.name;
        EXPECT_EQ(pBox->GetObjectID(), 90) << c.name;
        CGUIComboBoxHeader* pHeader = pBox->GetComboBoxHeader();
        ASSERT_NE(pHeader, nullptr) << c.name;
        // The button is as wide as image 21 and sits at the right end: 150 - 24 = 126. The input
        // field has the remaining 126 pixels.
        EXPECT_EQ(GeometryOf(pHeader->GetButton()), "126,0,24,26") << c.name;
        EXPECT_EQ(ButtonImages(*pHeader->GetButton()), "21,22,23,24,25") << c.name;
        ImageResource_t fieldImages[4] = {};
        pHeader->GetInputField()->GetImages(fieldImages[0], fieldImages[1], fieldImages[2], fieldImages[3]);
        EXPECT_EQ(RecordingGfxWrap::Join(
                      {float(fieldImages[0]), float(fieldImages[1]), float(fieldImages[2]), float(fieldImages[3])}),
                  "33,32,30,31")
            << c.name;
        EXPECT_EQ(BordersOf(pHeader->GetInputField()->GetNinePatchBorders()), "0,0,0,0") << c.name;
        // The edit is inset by 5 pixels at the left and right and by 1 at the top and bottom: 126
        // - 10 = 116 and 26 - 2 = 24.
        EXPECT_EQ(GeometryOf(pHeader->GetInputField()->GetEdit()), "5,1,116,24") << c.name;
        EXPECT_EQ(pHeader->GetTextObject()->GetFont(), 4) << c.name;
        EXPECT_EQ(ColorsOf(pHeader->GetTextObject()), "35,36,37,38") << c.name;
        EXPECT_FALSE(pHeader->GetInputField()->IsFocussable()) << c.name;
        EXPECT_TRUE(pBox->IsOpenInTopDialog()) << c.name;

        CGUIListBox* pList = pBox->GetListBox();
        ASSERT_NE(pList, nullptr) << c.name;
        EXPECT_EQ(pList->GetColor(CGUIListBox::BACKGROUND_COLOR), 0xFF434343u) << c.name;
        EXPECT_FLOAT_EQ(pList->GetScrollingInertia(), 4.0f) << c.name;
        EXPECT_EQ(pList->GetVerticalScrollbarPolicy(), CGUIScrollView::AUTOMATIC) << c.name;
        // Only the vertical scroll bar may appear. The horizontal one still gets its skin and its
        // thickness of 16.
        EXPECT_EQ(pList->GetHorizontalScrollbarPolicy(), CGUIScrollView::NEVER_VISIBLE) << c.name;
        EXPECT_FLOAT_EQ(pList->GetVerticalScrollBar()->GetWidth(), 16.0f) << c.name;
        EXPECT_FLOAT_EQ(pList->GetHorizontalScrollBar()->GetHeight(), 16.0f) << c.name;
    }
    std::unique_ptr<CGUIComboBox> pLoose(ControlHelpers::CreateComboBox(0, 0, 100, 0, false));
    EXPECT_EQ(pLoose->GetParent(), nullptr);
    EXPECT_NE(dynamic_cast<qev::AutoInvisibleComboBox*>(pLoose.get()), nullptr);
}

TEST_F(ControlHelpersTest, FillingAComboBoxSelectsTheLastEqualElementOrNothing)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> texts;
        const char* selected;
        int selection;
        const char* header;
    };
    // With equal texts the last one is selected: looking for "a" in a, b, a gives index 2, not 0.
    // A text that is not found gives -1 and an empty header, so nothing of the earlier selection
    // may remain.
    const Case cases[] = {
        {"first and third equal the selected one", {"a", "b", "a"}, "a", 2, "a"},
        {"the middle one", {"a", "b", "c"}, "b", 1, "b"},
        {"not in the sequence", {"a", "b", "c"}, "z", -1, ""},
        {"an empty sequence", {}, "a", -1, ""},
    };
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(Root(), 0, 0, 150, 0, true);
    for (const Case& c : cases)
    {
        // Something selected before: the fill replaces it.
        ControlHelpers::FillComboBox(pBox, {Qo_String("old"), Qo_String("older")}, Qo_String("older"));
        // Makes sure that there is a selection to lose; otherwise the cases expecting -1 would
        // prove little.
        ASSERT_EQ(pBox->GetSelection(), 1) << c.name;
        std::vector<Qo_String> texts;
        for (const std::string& text : c.texts)
            texts.emplace_back(text.c_str());
        ControlHelpers::FillComboBox(pBox, texts, Qo_String(c.selected));
        // Builds the same form that ItemTexts returns, the texts separated by single spaces, so an
        // empty sequence is expected as "".
        std::string expected;
        for (const std::string& text : c.texts)
            expected += (expected.empty() ? "" : " ") + text;
        EXPECT_EQ(ItemTexts(*pBox), expected) << c.name;
        EXPECT_EQ(pBox->GetSelection(), c.selection) << c.name;
        EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), c.header) << c.name;
    }
}

TEST_F(ControlHelpersTest, ComboBoxItemsAreInsetBesideTheScrollBarWithTheListItemSkin)
{
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(Root(), 0, 0, 150, 0, true);
    ControlHelpers::FillComboBox(pBox, {Qo_String("a"), Qo_String("b")}, Qo_String("b"));
    // Appends one item without touching the selection, so only index 1, "b", may be selected in
    // the loop below.
    ControlHelpers::AddComboBoxItem(pBox, Qo_String("c"));
    ASSERT_EQ(ItemTexts(*pBox), "a b c");
    // The combo box gives each item its list's width when it adds it.
    for (Qo_UInt32 i = 0; i < 3; ++i)
    {
        CGUIListItem* pItem = pBox->GetItem(i);
        EXPECT_FLOAT_EQ(pItem->GetHeight(), 16.0f) << i;
        EXPECT_FALSE(pItem->IsSelected() && i != 1) << i;
        EXPECT_EQ(pItem->GetObjectID(), 0) << i;
        CGUIText* pText = pItem->GetLabel();
        EXPECT_EQ(AlignmentOf(pText), "1,0") << i;
        // The label starts 5 pixels in from the item's left edge.
        EXPECT_FLOAT_EQ(pText->GetTextXPos(), 5.0f) << i;
        EXPECT_EQ(pText->GetFont(), 4) << i;
        EXPECT_EQ(ColorsOf(pText), "27,28,29,30") << i;
    }
    EXPECT_EQ(pBox->GetItem(0)->GetSelectedColor(), 0xFF363636u);

    // The text-ID form labels its items by ID and compares IDs.
    ControlHelpers::FillComboBox(pBox, std::vector<Qo_Int32>{103, 104, 103}, 104);
    EXPECT_EQ(ItemTexts(*pBox), "Pear Plum Pear");
    EXPECT_EQ(pBox->GetSelection(), 1);
    EXPECT_EQ(pBox->GetItem(2)->GetLabel()->GetTextID(), 103);

    // Nothing to fill: no effect, no failure.
    ControlHelpers::FillComboBox(nullptr, {Qo_String("a")}, Qo_String("a"));
    ControlHelpers::FillComboBox(nullptr, std::vector<Qo_Int32>{103}, 103);
    ControlHelpers::AddComboBoxItem(nullptr, Qo_String("a"));
}

TEST_F(ControlHelpersTest, FillingByIDFindsTheComboBoxBelowTheParentOrLogsAndThrows)
{
    auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 300, 200, 0);
    auto* pInner = new CGUICompositeObject(pDialog, 0, 0, 300, 200, 0);
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(pInner, 0, 0, 150, 95, true);
    // The box is hidden and sits one level below the dialog's own children, so the search has to
    // go down the tree and must not skip invisible objects.
    pBox->SetInvisible(true);
    ControlHelpers::FillComboBoxByID(pDialog, 95, {Qo_String("x"), Qo_String("y")}, Qo_String("y"));
    EXPECT_EQ(ItemTexts(*pBox), "x y");
    EXPECT_EQ(pBox->GetSelection(), 1);

    // ID 96 does not exist below the dialog. The failure is logged with the ID and then thrown,
    // and the box with ID 95 keeps its items.
    EXPECT_THROW(ControlHelpers::FillComboBoxByID(pDialog, 96, {Qo_String("x")}, Qo_String("x")), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUICompositeObject::GetAndCheckObjectByID: The pointer of the object with ID 96 "
                       "(combo box) is NULL.\n"));
    EXPECT_EQ(ItemTexts(*pBox), "x y");
}

TEST_F(ControlHelpersTest, ALabelledComboBoxRowPlacesLabelBoxAndButtonSideBySide)
{
    struct Case
    {
        const char* name;
        int buttonTextID;
        Qo_UInt32 children;
    };
    // A button text ID of 0 leaves the button out, so the row has two children instead of three.
    const Case cases[] = {{"with button", 104, 3u}, {"without button", 0, 2u}};
    for (const Case& c : cases)
    {
        auto* pRow = new CGUICompositeObject(Root(), 0, 0, 600, 40, 0);
        ControlHelpers::CreateLabelledComboBox(pRow, 10, 5, 102, 97, c.buttonTextID, 98,
                                               NSmartPtr::SharedPtr<CGUICommand>());
        ASSERT_EQ(pRow->GetChildCount(), c.children) << c.name;
        auto* pLabel = dynamic_cast<CGUIBaseTextField*>(pRow->GetChild(0));
        ASSERT_NE(pLabel, nullptr) << c.name;
        EXPECT_EQ(GeometryOf(pLabel), "10,5,130,22") << c.name;
        EXPECT_EQ(Text(pLabel->GetLabel()), "Name") << c.name;
        EXPECT_EQ(AlignmentOf(pLabel->GetLabel()), "1,2") << c.name;
        EXPECT_TRUE(pLabel->GetLabel()->IsSingleLine()) << c.name;
        auto* pBox = dynamic_cast<CGUIComboBox*>(pRow->GetChild(1));
        ASSERT_NE(pBox, nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<qev::AutoInvisibleComboBox*>(pBox), nullptr) << c.name;
        // The row is laid out from left to right with gaps of 10: the label ends at 10 + 130 =
        // 140, the box starts at 150 and ends at 315, and the button starts at 325. Only the box
        // takes its height, 26, from its image; label and button are 22 high.
        EXPECT_EQ(GeometryOf(pBox), "150,5,165,26") << c.name;
        EXPECT_EQ(pBox->GetObjectID(), 97) << c.name;
        if (c.children == 3u)
        {
            auto* pButton = dynamic_cast<CGUIButton*>(pRow->GetChild(2));
            ASSERT_NE(pButton, nullptr) << c.name;
            EXPECT_EQ(GeometryOf(pButton), "325,5,165,22") << c.name;
            EXPECT_EQ(pButton->GetObjectID(), 98) << c.name;
            EXPECT_EQ(Text(pButton->GetLabel()), "Plum") << c.name;
        }
    }
}

// --- fields, group frames, list items --------------------------------------------------------

TEST_F(ControlHelpersTest, AnInputFieldIsAsHighAsItsImageWithAnInsetEdit)
{
    CGUIInputField* pField = ControlHelpers::CreateInputField(Root(), 3, 4, 120, 99, Qo_String("abc"));
    EXPECT_EQ(GeometryOf(pField), "3,4,120,28");
    EXPECT_EQ(pField->GetObjectID(), 99);
    EXPECT_EQ(ToUtf8(pField->GetText()), "abc");
    ImageResource_t images[4] = {};
    pField->GetImages(images[0], images[1], images[2], images[3]);
    EXPECT_EQ(RecordingGfxWrap::Join({float(images[0]), float(images[1]), float(images[2]), float(images[3])}),
              "33,32,30,31");
    EXPECT_EQ(BordersOf(pField->GetNinePatchBorders()), "0,0,0,0");
    // The same inset as in the combo box header, 5 at the sides and 1 at top and bottom: 120 - 10
    // = 110 and 28 - 2 = 26.
    EXPECT_EQ(GeometryOf(pField->GetEdit()), "5,1,110,26");
    EXPECT_EQ(pField->GetTextObject()->GetFont(), 4);
    EXPECT_EQ(ColorsOf(pField->GetTextObject()), "31,32,33,34");

    std::unique_ptr<CGUIInputField> pLoose(ControlHelpers::CreateInputField(0, 0, 50, 0, Qo_String()));
    EXPECT_EQ(pLoose->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(pLoose->GetHeight(), 28.0f);
}

TEST_F(ControlHelpersTest, TextFieldsGroupFramesAndListItemsCarryTheirTextSkin)
{
    struct Case
    {
        const char* name;
        CGUIBaseTextField* pField;
        const char* shown;
        bool singleLine;
    };
    // The cast to Qo_Int32 selects the text-ID overload, as Qo_String selects the literal one. The
    // last argument asks for wrapping, so it is the opposite of the expected singleLine.
    const Case cases[] = {
        {"literal, one line", ControlHelpers::CreateTextField(Root(), 1, 2, 100, 20, Qo_String("lit"), false), "lit",
         true},
        {"literal, wrapping", ControlHelpers::CreateTextField(Root(), 1, 2, 100, 20, Qo_String("lit"), true), "lit",
         false},
        {"text ID", ControlHelpers::CreateTextField(Root(), 1, 2, 100, 20, Qo_Int32(103), false), "Pear", true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GeometryOf(c.pField), "1,2,100,20") << c.name;
        EXPECT_EQ(c.pField->GetObjectID(), 0) << c.name;
        EXPECT_EQ(c.pField->GetBackgroundColor(), 0u) << c.name;
        CGUIText* pText = c.pField->GetLabel();
        EXPECT_EQ(Text(pText), c.shown) << c.name;
        EXPECT_EQ(pText->IsSingleLine(), c.singleLine) << c.name;
        EXPECT_EQ(pText->GetFont(), 4) << c.name;
        // Property 35 serves the first two of the four colours, unlike the combo box header, which
        // uses 35 and 36.
        EXPECT_EQ(ColorsOf(pText), "35,35,37,38") << c.name;
        EXPECT_EQ(AlignmentOf(pText), "1,0") << c.name;
    }

    CGUIGroupContainer* pGroup = ControlHelpers::CreateGroupBox(Root(), 5, 5, 200, 100, 102);
    EXPECT_EQ(GeometryOf(pGroup), "5,5,200,100");
    EXPECT_EQ(pGroup->GetObjectID(), 0);
    EXPECT_EQ(Text(pGroup->GetLabel()), "Name");
    EXPECT_EQ(pGroup->GetLabel()->GetFont(), 4);
    EXPECT_EQ(ColorsOf(pGroup->GetLabel()), "35,35,37,38");
    EXPECT_FLOAT_EQ(pGroup->GetLabel()->GetTextXPos(), 20.0f);
    EXPECT_FLOAT_EQ(pGroup->GetFrameMarginX(), 5.0f);
    EXPECT_FLOAT_EQ(pGroup->GetFrameMarginY(), 8.0f);
    EXPECT_EQ(pGroup->GetFrameColor(), 0xFF434343u);
    // The label is one line at the top, also in a group that starts without
    // size and grows with its controls.
    EXPECT_FLOAT_EQ(pGroup->GetLabel()->GetTextHeight(), 18.0f);
    CGUIGroupContainer* pGrowing = ControlHelpers::CreateGroupBox(Root(), 5, 120, 0, 0, 102);
    pGrowing->SetAutoSize(true);
    // Attaches itself to the group through the parent argument. At 150 wide it makes the group of
    // size zero grow, which is how the label comes to be more than 100 wide while its height stays
    // at 18.
    new CGUIObject(pGrowing, 10.0f, 20.0f, 150.0f, 30.0f, 0);
    EXPECT_FLOAT_EQ(pGrowing->GetLabel()->GetTextHeight(), 18.0f);
    EXPECT_GT(pGrowing->GetLabel()->GetTextWidth(), 100.0f);

    // The first argument is the vertical position, which the geometry "0,32,90,16" below confirms;
    // the last one is the width. The height is fixed at 16. Both items are created without a
    // parent, so the test owns them.
    std::unique_ptr<CGUIListItem> pByText(ControlHelpers::CreateListItem(32, Qo_String("row"), 5, 90));
    std::unique_ptr<CGUIListItem> pByID(ControlHelpers::CreateListItem(48, Qo_Int32(104), 6, 90));
    const std::pair<CGUIListItem*, const char*> items[] = {{pByText.get(), "row"}, {pByID.get(), "Plum"}};
    for (const auto& [pItem, shown] : items)
    {
        EXPECT_EQ(pItem->GetParent(), nullptr) << shown;
        EXPECT_FALSE(pItem->IsSelected()) << shown;
        EXPECT_FLOAT_EQ(pItem->GetHeight(), 16.0f) << shown;
        EXPECT_FLOAT_EQ(pItem->GetWidth(), 90.0f) << shown;
        EXPECT_EQ(Text(pItem->GetLabel()), shown);
        EXPECT_EQ(AlignmentOf(pItem->GetLabel()), "1,0") << shown;
        EXPECT_FLOAT_EQ(pItem->GetLabel()->GetTextXPos(), 5.0f) << shown;
        EXPECT_EQ(pItem->GetLabel()->GetFont(), 4) << shown;
        EXPECT_EQ(ColorsOf(pItem->GetLabel()), "27,28,29,30") << shown;
    }
    EXPECT_EQ(GeometryOf(pByText.get()), "0,32,90,16");
    EXPECT_EQ(pByID->GetObjectID(), 6);
}

// --- menus -------------------------------------------------------------------------------------

TEST_F(ControlHelpersTest, AMenuBarItemFitsItsLabelAndAMenuHasItsBackground)
{
    std::unique_ptr<qev::QEVMenuBarItem> pItem(
        ControlHelpers::CreateMenuBarItem(104, NSmartPtr::SharedPtr<CGUICommand>(), 132));
    EXPECT_EQ(pItem->GetParent(), nullptr);
    EXPECT_EQ(pItem->GetObjectID(), 132);
    // "Plum" (4 x 10) + 2 x 35 + 5 + 5.
    EXPECT_EQ(GeometryOf(pItem.get()), "0,0,120,34");
    EXPECT_EQ(ButtonImages(*pItem), "47,50,49,51,48");
    EXPECT_EQ(BordersOf(pItem->GetNinePatchBorders()), "5,5,5,5");
    CGUIText* pLabel = pItem->GetLabel();
    EXPECT_EQ(pLabel->GetFont(), 1);
    EXPECT_EQ(AlignmentOf(pLabel), "1,1");
    EXPECT_EQ(RecordingGfxWrap::Join({pLabel->GetTextXPos(), pLabel->GetTextYPos()}), "0,2");
    EXPECT_EQ(ColorsOf(pLabel), "3,4,5,6");

    std::unique_ptr<qev::QEVMenu> pMenu(ControlHelpers::CreateMenu(280, 140));
    // The width is the one asked for. The height is 0 because the menu has no entries yet.
    EXPECT_EQ(GeometryOf(pMenu.get()), "0,0,280,0");
    EXPECT_EQ(pMenu->GetObjectID(), 140);
    EXPECT_EQ(pMenu->GetBackgroundImage(), 46);
    EXPECT_EQ(BordersOf(pMenu->m_NinePatchBorders), "2,2,2,2");
    EXPECT_FLOAT_EQ(pMenu->GetGapBetweenChildren(), 0.0f);
}

TEST_F(ControlHelpersTest, AMainMenuEntryShowsItsShortcutAndMakesItAHotKey)
{
    auto* pHotkeys = new CGUIHotkeysBehaviour();
    // The behaviour has to be in place before an entry is created, since creating the entry is
    // what adds the mapping.
    m_pApp->SetBehaviour(pHotkeys);
    int runs = 0;
    struct Case
    {
        const char* name;
        int modifiers;
        int key;
        bool command;
        ImageResource_t subMenuIcon;
        const char* shortcut;
        bool mapped;
        bool grayedOut;
    };
    // Modifiers 2 gives "Ctrl+" and 15 gives all four words. The text depends on the modifiers and
    // the mapping on the key: Ctrl without a key shows "Ctrl+" but maps nothing, while Delete
    // without modifiers shows nothing but is mapped. An entry is grayed out only if it has neither
    // a command nor a sub-menu icon.
    const Case cases[] = {
        {"control and S", 2, GK_S, true, 0, "Ctrl+S", true, false},
        {"control alone", 2, 0, true, 0, "Ctrl+", false, false},
        {"nothing", 0, 0, true, 0, "none", false, false},
        {"all modifiers in their order", 15, GK_F2, true, 0, "Ctrl+Shift+Alt+Win+F2", true, false},
        {"a key without modifiers", 0, GK_DELETE + 0, true, 0, "none", true, false},
        {"no command, no sub-menu", 0, 0, false, 0, "none", false, true},
        {"no command but a sub-menu", 0, 0, false, 26, "none", false, false},
    };
    // Raised before each creation, so the entries get 201 to 207 and a mapping left from an
    // earlier pass cannot match the current ID.
    ObjectHandle_t id = 200;
    for (const Case& c : cases)
    {
        // Counted anew in each pass, because the mappings of earlier passes may still be there.
        const size_t mappingsBefore = pHotkeys->GetKeyMappings().GetCount();
        std::unique_ptr<qev::QEVMenuItem> pItem(ControlHelpers::CreateMenuItem(
            60, 61, 62, 63, 64, 65, 103, c.modifiers, c.key,
            c.command ? Counting(runs) : NSmartPtr::SharedPtr<CGUICommand>(), ++id, c.subMenuIcon));
        EXPECT_EQ(Text(pItem->GetShortcutText()), c.shortcut) << c.name;
        EXPECT_EQ(pItem->IsGrayedOut(), c.grayedOut) << c.name;
        EXPECT_EQ(pHotkeys->GetKeyMappings().GetCount(), mappingsBefore + (c.mapped ? 1 : 0)) << c.name;
        if (c.mapped)
        {
            const CGUIHotkeysBehaviour::HotKeyMap_t& mapping = pHotkeys->GetKeyMappings().GetLast();
            EXPECT_EQ(mapping.iKeyID, c.key) << c.name;
            EXPECT_EQ(mapping.iKeyModifiers, c.modifiers) << c.name;
            // Modifiers are compared even when there are none, so a plain Delete is not meant to
            // answer to Delete with Ctrl held.
            EXPECT_TRUE(mapping.bCheckForModifiers) << c.name;
            EXPECT_EQ(mapping.mappedObjectID, id) << c.name;
            EXPECT_TRUE(mapping.bObjectIsAbstract) << c.name;
            // The mapping carries no command of its own, only the entry's ID. The hot key
            // therefore works by way of the entry, whose command then runs.
            EXPECT_TRUE(mapping.pCommand.IsNull()) << c.name;
            EXPECT_TRUE(mapping.bIsActivated) << c.name;
        }
    }
}

TEST_F(ControlHelpersTest, MenuEntriesPlaceTheirIconsTextsAndImages)
{
    // Icon 60 is 20 high; sub-menu icon 26 (12 x 8) and 0.
    AddImage(26, 12, 8);
    std::unique_ptr<qev::QEVMenuItem> pMain(ControlHelpers::CreateMenuItem(
        60, 61, 62, 63, 64, 65, 103, 2, GK_S, NSmartPtr::SharedPtr<CGUICommand>(), 210, 26));
    std::unique_ptr<qev::QEVMenuItem> pContext(
        ControlHelpers::CreateContextMenuItem(60, 104, NSmartPtr::SharedPtr<CGUICommand>(), 211, 26));
    struct Case
    {
        const char* name;
        qev::QEVMenuItem* pItem;
        const char* geometry;
        const char* icon;
        const char* subMenuIcon;
        FontResource_t font;
        const char* labelPlace;
        const char* label;
    };
    // Icons are centred vertically: (70 - 20) / 2 = 25 and (70 - 8) / 2 = 31 in the main menu, (30
    // - 20) / 2 = 5 and (30 - 8) / 2 = 11 in the context menu. The sub-menu icon ends 20 pixels
    // before the right edge: 320 - 12 - 20 = 288 and 200 - 12 - 20 = 168. Labels reach the right
    // edge, 70 + 250 = 320 and 30 + 170 = 200.
    const Case cases[] = {
        {"main menu", pMain.get(), "0,0,320,70", "25,25", "288,31", 2, "70,250", "Pear"},
        {"context menu", pContext.get(), "0,0,200,30", "5,5", "168,11", 3, "30,170", "Plum"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pItem->GetParent(), nullptr) << c.name;
        EXPECT_EQ(GeometryOf(c.pItem), c.geometry) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({c.pItem->GetIconX(), c.pItem->GetIconY()}), c.icon) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({c.pItem->GetSubMenuIconX(), c.pItem->GetSubMenuIconY()}), c.subMenuIcon)
            << c.name;
        EXPECT_EQ(c.pItem->GetSubMenuIcon(), 26) << c.name;
        EXPECT_FALSE(c.pItem->IsGrayedOut()) << c.name;
        EXPECT_EQ(ButtonImages(*c.pItem), "54,56,55,57,59") << c.name;
        EXPECT_EQ(c.pItem->GetSelectedBackground(), 58) << c.name;
        EXPECT_EQ(BordersOf(c.pItem->GetNinePatchBorders()), "2,2,2,2") << c.name;
        CGUIText* pLabel = c.pItem->GetLabel();
        EXPECT_EQ(Text(pLabel), c.label) << c.name;
        EXPECT_EQ(pLabel->GetFont(), c.font) << c.name;
        EXPECT_EQ(ColorsOf(pLabel), "8,9,10,11") << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({pLabel->GetTextXPos(), pLabel->GetTextWidth()}), c.labelPlace) << c.name;
    }
    // A main menu entry takes six icons and uses the last, 65, as its selected function icon. A
    // context menu entry takes a single icon, 60, which serves here as well.
    EXPECT_EQ(pMain->GetSelectedFunctionIcon(), 65);
    EXPECT_EQ(pContext->GetSelectedFunctionIcon(), 60);
    EXPECT_EQ(pContext->GetShortcutText(), nullptr);
    CGUIText* pShortcut = pMain->GetShortcutText();
    ASSERT_NE(pShortcut, nullptr);
    // The shortcut's area ends at 220 + 80 = 300, 20 pixels before the entry's right edge, and its
    // text is aligned to the right within it.
    EXPECT_EQ(RecordingGfxWrap::Join({pShortcut->GetTextXPos(), pShortcut->GetTextWidth()}), "220,80");
    EXPECT_EQ(pShortcut->GetFont(), 3);
    EXPECT_EQ(ColorsOf(pShortcut), "12,13,14,15");
    EXPECT_EQ(AlignmentOf(pShortcut), "1,2");

    std::unique_ptr<qev::QEVMenuItem> pSpacer(ControlHelpers::CreateMenuSpacer(6));
    // As wide as a main menu entry, with only the height chosen by the caller. It is grayed out
    // and has no text objects, so code that walks a menu's entries has to expect a null label.
    EXPECT_EQ(GeometryOf(pSpacer.get()), "0,0,320,6");
    EXPECT_TRUE(pSpacer->IsGrayedOut());
    EXPECT_EQ(pSpacer->GetLabel(), nullptr);
    EXPECT_EQ(pSpacer->GetShortcutText(), nullptr);
}

TEST_F(ControlHelpersTest, TheHotKeyOfAMenuEntryClicksItAndRunsItsCommand)
{
    auto* pHotkeys = new CGUIHotkeysBehaviour();
    m_pApp->SetBehaviour(pHotkeys);
    int runs = 0;
    qev::QEVMenuItem* pItem = ControlHelpers::CreateMenuItem(60, 61, 62, 63, 64, 65, 103, CGUIEvent::MOD_CONTROL,
                                                             GK_S, Counting(runs), 220, 0);
    // The mapping knows the entry only by its ID, so the entry has to be in the object tree before
    // the hot key can reach it.
    pItem->SetParent(Root());
    Refresh();
    // S without Ctrl is not handled. The single run counted below belongs to the second call,
    // which passes the modifier.
    EXPECT_FALSE(pHotkeys->HandleHotKeyContent(GK_S, 0, true));
    pHotkeys->HandleHotKeyContent(GK_S, CGUIEvent::MOD_CONTROL, true);
    RunCommands();
    EXPECT_EQ(runs, 1);
}

TEST_F(ControlHelpersTest, KeyNamesFollowTheKeyCodes)
{
    struct Case
    {
        int key;
        const char* name;
    };
    // The codes for select all, copy, paste and cut give the letter of their shortcut: A, C, V and
    // X. Codes without a name, among them 0, -1 and the one after GK_F10, give an empty string and
    // not an error.
    const Case cases[] = {
        {GK_ACTION, "RETURN"}, {GK_DOWN, "DOWN"}, {GK_UP, "UP"}, {GK_LEFT, "LEFT"}, {GK_RIGHT, "RIGHT"},
        {GK_PAGEDOWN, "PGDN"}, {GK_PAGEUP, "PGUP"}, {GK_HOME, "HOME"}, {GK_END, "END"}, {GK_SELECT_ALL, "A"},
        {GK_COPY, "C"}, {GK_PASTE, "V"}, {GK_CUT, "X"}, {GK_A, "A"}, {38, "S"}, {GK_Z, "Z"}, {GK_0, "0"},
        {GK_9, "9"}, {56, "SPC"}, {57, "!"}, {GK_HASH, "#"}, {GK_SLASH, "/"}, {GK_NUMPAD0, "0"},
        {GK_NUMPAD9, "9"}, {88, "F1"}, {GK_F10, "F10"},
        // Keys without a name.
        {0, ""}, {GK_ESCAPE, ""}, {GK_TAB, ""}, {GK_INTERMIT, ""}, {GK_MULTIPLY, ""}, {GK_DIVIDE, ""},
        {GK_F10 + 1, ""}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(ControlHelpers::GetKeyName(c.key)), c.name) << c.key;
}

// --- windows, scroll bars, focus ---------------------------------------------------------------

TEST_F(ControlHelpersTest, AWindowStartsInvisibleAsABoundaryOfFocusTraversal)
{
    // The type of the title argument picks the overload: Qo_Int32 is looked up as a text ID,
    // Qo_String is taken as it stands.
    qev::Window* pByID = ControlHelpers::CreateWindow(Root(), 10, 20, 300, 200, Qo_Int32(102), 230, 0x371u);
    qev::Window* pByTitle = ControlHelpers::CreateWindow(Root(), 10, 20, 300, 200, Qo_String("Tools"), 231, 0x291u);
    const std::pair<qev::Window*, const char*> windows[] = {{pByID, "Name"}, {pByTitle, "Tools"}};
    for (const auto& [pWindow, title] : windows)
    {
        EXPECT_EQ(pWindow->GetParent(), Root()) << title;
        EXPECT_EQ(GeometryOf(pWindow), "10,20,300,200") << title;
        EXPECT_EQ(ToUtf8(pWindow->GetTitle()), title);
        // The caller has to show the window itself, whichever overload made it.
        EXPECT_TRUE(pWindow->IsInvisible()) << title;
        EXPECT_TRUE(pWindow->IsFocusBoundary()) << title;
    }
    EXPECT_EQ(pByID->GetObjectID(), 230);
    EXPECT_EQ(pByID->GetFlags(), 0x371u);
    EXPECT_EQ(pByTitle->GetFlags(), 0x291u);
}

TEST_F(ControlHelpersTest, ScrollBarsTakeTheSkinOfTheirOrientation)
{
    auto* pView = new CGUIScrollView(Root(), 0, 0, 200, 150, 0);
    // The three numbers are the thickness of the bar, the thickness of the knob and the edge
    // length of the arrow buttons. They differ between the two bars, so a mix-up of values or axes
    // shows.
    ControlHelpers::SkinVerticalScrollBar(pView->GetVerticalScrollBar(), 20, 8, 12);
    ControlHelpers::SkinHorizontalScrollBar(pView->GetHorizontalScrollBar(), 18, 6, 10);
    struct Case
    {
        const char* name;
        CGUIScrollBar* pBar;
        float thickness;
        const char* sliderImages;
        const char* firstArrow;
        const char* secondArrow;
        const char* firstArrowPlace;
    };
    // The arrow buttons are square and centred across the bar: (20 - 12) / 2 = 4 for the vertical
    // bar and (18 - 10) / 2 = 4 for the horizontal one. The last number of each images string
    // repeats the first for the arrows but is 0 for the sliders.
    const Case cases[] = {
        {"vertical", pView->GetVerticalScrollBar(), 20, "503,500,500,501,0", "504,506,505,507,504",
         "508,510,509,511,508", "4,12,12"},
        {"horizontal", pView->GetHorizontalScrollBar(), 18, "502,498,498,499,0", "512,514,513,515,512",
         "516,518,517,519,516", "4,10,10"},
    };
    for (const Case& c : cases)
    {
        // Chooses the axis for the checks below: thickness is a width for the vertical bar and a
        // height for the horizontal one.
        const bool bVertical = c.pBar == pView->GetVerticalScrollBar();
        EXPECT_FLOAT_EQ(bVertical ? c.pBar->GetWidth() : c.pBar->GetHeight(), c.thickness) << c.name;
        CGUISlider* pSlider = c.pBar->GetSlider();
        ImageResource_t images[5] = {};
        pSlider->GetImages(images[0], images[1], images[2], images[3], images[4]);
        EXPECT_EQ(RecordingGfxWrap::Join({float(images[0]), float(images[1]), float(images[2]), float(images[3]),
                                          float(images[4])}),
                  c.sliderImages)
            << c.name;
        EXPECT_FALSE(pSlider->GetStretch()) << c.name;
        EXPECT_EQ(BordersOf(pSlider->GetNinePatchBorders()), "0,0,0,0") << c.name;
        EXPECT_FLOAT_EQ(bVertical ? pSlider->GetWidth() : pSlider->GetHeight(), c.thickness) << c.name;
        // Across the sliding direction the knob is as thick as asked.
        EXPECT_FLOAT_EQ(bVertical ? pSlider->GetKnobWidth() : pSlider->GetKnobHeight(), bVertical ? 8.0f : 6.0f)
            << c.name;
        EXPECT_EQ(ButtonImages(*c.pBar->GetFirstButton()), c.firstArrow) << c.name;
        EXPECT_EQ(ButtonImages(*c.pBar->GetSecondButton()), c.secondArrow) << c.name;
        CGUIButton* pFirst = c.pBar->GetFirstButton();
        // Reads the position across the bar, x for the vertical one and y for the horizontal one,
        // so one expected form fits both.
        EXPECT_EQ(RecordingGfxWrap::Join({bVertical ? pFirst->GetXPos() : pFirst->GetYPos(), pFirst->GetWidth(),
                                          pFirst->GetHeight()}),
                  c.firstArrowPlace)
            << c.name;
    }

    // A whole view: bars 16 wide, inertia 1.
    auto* pOther = new CGUIScrollView(Root(), 0, 0, 200, 150, 0);
    // Set to something other than 1 first, so that the 1 expected below has to come from
    // SkinScrollView.
    pOther->SetScrollingInertia(3.0f);
    ControlHelpers::SkinScrollView(pOther);
    EXPECT_FLOAT_EQ(pOther->GetVerticalScrollBar()->GetWidth(), 16.0f);
    EXPECT_FLOAT_EQ(pOther->GetHorizontalScrollBar()->GetHeight(), 16.0f);
    EXPECT_FLOAT_EQ(pOther->GetScrollingInertia(), 1.0f);
    // A null view or bar is accepted and does nothing.
    ControlHelpers::SkinScrollView(nullptr);
    ControlHelpers::SkinVerticalScrollBar(nullptr, 16, 10, 16);
    ControlHelpers::SkinHorizontalScrollBar(nullptr, 16, 10, 16);
}

TEST_F(ControlHelpersTest, LinkFocusJoinsTwoObjectsOfTheApplicationObjectOnly)
{
    auto* pFirst = new CGUIObject(Root(), 0, 0, 10, 10, 301);
    auto* pSecond = new CGUIObject(Root(), 0, 20, 10, 10, 302);
    // Hidden, so that the last case also shows that the search does not pass over invisible
    // objects.
    pSecond->SetInvisible(true);
    struct Case
    {
        const char* name;
        ObjectHandle_t first;
        ObjectHandle_t second;
        ObjectHandle_t bottomOfFirst;
        ObjectHandle_t topOfSecond;
    };
    // The order matters, because all cases share the two objects and a link stays once it is made.
    // The cases with a missing partner come first and expect 0 on both sides, so not even the
    // object that was found is linked. The successful case comes last.
    const Case cases[] = {
        {"the second is missing", 301, 399, 0, 0},
        {"the first is missing", 399, 302, 0, 0},
        {"both found, invisible ones included", 301, 302, 302, 301},
    };
    for (const Case& c : cases)
    {
        ControlHelpers::LinkFocus(c.first, c.second);
        EXPECT_EQ(pFirst->GetNeighborBottom(), c.bottomOfFirst) << c.name;
        EXPECT_EQ(pSecond->GetNeighborTop(), c.topOfSecond) << c.name;
    }
}

} // namespace
