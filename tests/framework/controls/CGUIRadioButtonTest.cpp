/*
 * Checks radio buttons and the group that keeps one of them selected, from joining and clicking to
 * streaming and drawing. A button finds its group through its parent. Selection by click, by
 * SelectInGroup or by the group's SetValue goes through the group, which deselects the old button
 * and reports the new child index to its observers and the data pool. Setting the state of a
 * button directly bypasses all that, and some tests use this to produce two selected buttons.
 * Images are compared in slot order, which differs from the argument order of SetImages.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CDataPoolConnector.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIIllegalChildException.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUISelectableImages.h"
#include "StandardImageID.h"
#include "ValueRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;
using Slot = CGUISelectableImages::Slot_t;

// Lists the image IDs by slot, the selected ones first: normal, highlighted, pressed, grayed out
// and focussed, then the same five for the unselected state.
std::string ImagesOf(const CGUIRadioButton& button)
{
    std::string text;
    for (unsigned i = 0; i < CGUISelectableImages::SLOT_COUNT; ++i)
        text += (i == 0 ? "" : " ") + std::to_string(button.GetImage(static_cast<Slot>(i)));
    return text;
}

class RadioButtonTest : public ButtonTest
{
  protected:
    RadioButtonTest()
    {
        // The three colours differ only in their last digits, so a recorded "Color" call tells
        // which property it came from. The cast is needed because a value with full alpha does not
        // fit into a positive int.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF000013u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(static_cast<int>(0xFF000012u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000011u)));
    }
    // A group at (0, 0), 300 x 40, with three buttons of 100 x 20 side by
    // side in its top row; the one given is selected.
    CGUIRadioButtonGroup* GroupOfThree(CGUICompositeObject* pParent, int iSelected)
    {
        // The group is twice as high as its buttons. The strip from y 20 to y 40 stays free for
        // clicks that hit the group but no button.
        auto* pGroup = new CGUIRadioButtonGroup(pParent, 0, 0, 300, 40, 0);
        for (int i = 0; i < 3; ++i)
            m_Buttons[i] = new CGUIRadioButton(pGroup, 100.0f * i, 0, 100, 20, i == iSelected, 0);
        Refresh();
        return pGroup;
    }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }
    // One character per button from left to right, so "--x" means that only the third is selected.
    // GroupOfThree must have filled the array before, as the pointers start out null.
    std::string Selection() const
    {
        std::string text;
        for (const CGUIRadioButton* pButton : m_Buttons)
            text += pButton->IsSelected() ? "x" : "-";
        return text;
    }
    CGUIRadioButton* m_Buttons[3] = {};
};

TEST_F(RadioButtonTest, AButtonJoinsItsGroupAndASelectedNewcomerDeselectsTheOldOne)
{
    auto* pGroup = new CGUIRadioButtonGroup(Root(), 0, 0, 300, 40, 0);
    auto* pFirst = new CGUIRadioButton(pGroup, 0, 0, 100, 20, true, 0);
    // Created selected while pFirst already is. Joining the group is enough to hand over the
    // selection, without a click.
    auto* pSecond = new CGUIRadioButton(pGroup, 100, 0, 100, 20, true, 0);
    auto* pThird = new CGUIBaseRadioButton(pGroup, CGUIRect(200, 0, 300, 20), false, 0);
    EXPECT_EQ(pGroup->GetChildCount(), 3u);
    for (CGUIBaseRadioButton* pButton :
         {static_cast<CGUIBaseRadioButton*>(pFirst), static_cast<CGUIBaseRadioButton*>(pSecond), pThird})
    {
        EXPECT_EQ(pButton->GetGroup(), pGroup);
        EXPECT_EQ(pButton->GetParent(), pGroup);
    }
    EXPECT_FALSE(pFirst->IsSelected());
    EXPECT_EQ(pGroup->GetSelectedButton(), pSecond);
    EXPECT_FALSE(pGroup->AddRadioButton(nullptr));

    // A button without a group belongs to nobody.
    CGUIRadioButton loose(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(loose.GetGroup(), nullptr);
    EXPECT_EQ(loose.GetParent(), nullptr);
}

TEST_F(RadioButtonTest, OnlyRadioButtonsAreTakenAsChildren)
{
    auto* pGroup = new CGUIRadioButtonGroup(Root(), 0, 0, 300, 40, 0);
    // A refused object is not taken over by the group, so the test keeps it in a smart pointer.
    std::unique_ptr<CGUIObject> pObject(new CGUIObject(nullptr, 0, 0, 10, 10, 0));
    EXPECT_THROW(pGroup->AddObject(pObject.get()), CGUIIllegalChildException);
    EXPECT_THROW(pGroup->AddObject(nullptr), CGUIIllegalChildException);
    EXPECT_EQ(pGroup->GetChildCount(), 0u);
    EXPECT_TRUE(m_Log.lines.empty());

    auto* pButton = new CGUIRadioButton();
    // A button created without a parent gets its group through AddObject, the same way as one that
    // names the group in its constructor.
    EXPECT_TRUE(pGroup->AddObject(pButton));
    EXPECT_EQ(pButton->GetGroup(), pGroup);
}

// The parent counts the clicks that reach it. A count of 0 shows that the group has consumed the
// click.
TEST_F(RadioButtonTest, AClickSelectsThePressedButtonTellsTheObserversAndEndsAtTheGroup)
{
    int runs = 0;
    auto* pParent = new CClickConsumer(Root(), 0, 0, 320, 100);
    CGUIRadioButtonGroup* pGroup = GroupOfThree(pParent, 0);
    m_Buttons[2]->SetCommand(Command(runs));
    ValueRecorder groupObservers;
    ValueRecorder dataPool;
    ValueRecorder selection;
    pGroup->AddObserver(&groupObservers);
    pGroup->GetDataPoolConnector()->AddObserver(&dataPool);
    m_Buttons[0]->AddSelectionObserver(&selection);

    // x 250 lies in the third button, which spans 200 to 300. Its child index 2 is the value the
    // data pool receives.
    Click(250, 10);
    EXPECT_EQ(Selection(), "--x");
    EXPECT_EQ(groupObservers.objects, std::vector<const CGUIObject*>{pGroup});
    ASSERT_EQ(dataPool.values.size(), 1u);
    EXPECT_EQ(dataPool.values[0].type, CGUIValue::INT);
    EXPECT_EQ(dataPool.values[0].text, "2");
    EXPECT_EQ(dataPool.values[0].pSender, pGroup);
    // The button that loses the selection tells its own observers as well, here with "false".
    EXPECT_EQ(selection.Texts(), std::vector<std::string>{"false"});
    EXPECT_EQ(pParent->clicks, 0);
    // The click only queues the command, which runs when the handler processes its queue.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(runs, 1);

    // The selected one again, and the group's free area: nothing changes,
    // nobody hears of it, and the click still ends at the group.
    for (int y : {10, 30})
    {
        Click(250, y);
        EXPECT_EQ(Selection(), "--x") << y;
    }
    EXPECT_EQ(groupObservers.objects.size(), 1u);
    EXPECT_EQ(dataPool.values.size(), 1u);
    EXPECT_EQ(pParent->clicks, 0);
}

TEST_F(RadioButtonTest, AButtonOutsideAGroupIsNeverSelectedByAClick)
{
    auto* pParent = new CClickConsumer(Root(), 0, 0, 320, 100);
    auto* pButton = new CGUIRadioButton(nullptr, 0, 0, 100, 20);
    pParent->AddObject(pButton);
    Refresh();
    Click(10, 10);
    EXPECT_FALSE(pButton->IsSelected());
    // With no group to end it, the click travels on to the parent.
    EXPECT_EQ(pParent->clicks, 1);
    pButton->SelectInGroup();
    EXPECT_FALSE(pButton->IsSelected());
}

TEST_F(RadioButtonTest, SelectingFromCodeKeepsOneSelectedAndAButtonsOwnStateOnlyItself)
{
    CGUIRadioButtonGroup* pGroup = GroupOfThree(Root(), 0);
    ValueRecorder dataPool;
    pGroup->GetDataPoolConnector()->AddObserver(&dataPool);

    m_Buttons[1]->SelectInGroup();
    EXPECT_EQ(Selection(), "-x-");
    // Neither selecting the selected button again nor naming a button from outside the group may
    // report anything, so the data pool has seen just the one "1".
    pGroup->SelectRadioButton(m_Buttons[1]);
    CGUIRadioButton stranger(nullptr, 0, 0, 10, 10, true);
    pGroup->SelectRadioButton(&stranger);
    EXPECT_EQ(Selection(), "-x-");
    EXPECT_EQ(dataPool.Texts(), std::vector<std::string>{"1"});

    // A value is a child index; it goes on to the data pool either way.
    EXPECT_TRUE(pGroup->SetValue(CGUIValue(2)));
    EXPECT_EQ(Selection(), "--x");
    EXPECT_FALSE(pGroup->SetValue(CGUIValue(3)));
    EXPECT_FALSE(pGroup->SetValue(CGUIValue(-1)));
    EXPECT_EQ(Selection(), "--x");
    // SetValue(2) sends "2" twice, once for the changed selection and once for the value itself.
    // The refused 3 and -1 change nothing and are passed on only once each.
    EXPECT_EQ(dataPool.Texts(), (std::vector<std::string>{"1", "2", "2", "3", "-1"}));

    // The state of one button alone is no group matter.
    EXPECT_TRUE(m_Buttons[0]->SetValue(CGUIValue(true)));
    // SetValue on a button does not ask the group, so two buttons are now selected.
    EXPECT_EQ(Selection(), "x-x");
}

TEST_F(RadioButtonTest, AReadGroupKeepsOnlyItsFirstSelectedButton)
{
    CGUIRadioButtonGroup group(nullptr, 0, 0, 300, 40, 55);
    new CGUIRadioButton(&group, 0, 0, 100, 20, false, 0);
    auto* pSecond = new CGUIRadioButton(&group, 100, 0, 100, 20, true, 0);
    const std::string xml = WritePart(group, true);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(group, pRead), xml);
    auto* pReadGroup = dynamic_cast<CGUIRadioButtonGroup*>(pRead.get());
    ASSERT_NE(pReadGroup, nullptr);
    ASSERT_EQ(pReadGroup->GetChildCount(), 2u);
    EXPECT_EQ(pReadGroup->GetChildIndex(pReadGroup->GetSelectedButton()), 1u);
    EXPECT_EQ(static_cast<CGUIBaseRadioButton*>(pReadGroup->GetChild(0))->GetGroup(), pReadGroup);

    // Two selected buttons in a stream: the later one gives way.
    pSecond->SetSelected(false);
    static_cast<CGUIBaseRadioButton*>(group.GetChild(0))->SetSelected(true);
    pSecond->SetSelected(true);
    const std::string twoSelected = WritePart(group, true);
    std::unique_ptr<CGUIObject> pTwo(LoadControl(twoSelected));
    auto* pTwoGroup = dynamic_cast<CGUIRadioButtonGroup*>(pTwo.get());
    ASSERT_NE(pTwoGroup, nullptr);
    EXPECT_TRUE(static_cast<CGUIBaseRadioButton*>(pTwoGroup->GetChild(0))->IsSelected());
    EXPECT_FALSE(static_cast<CGUIBaseRadioButton*>(pTwoGroup->GetChild(1))->IsSelected());
    // The group block starts with its class ID and version. Position 0 means that nothing stands
    // in front of it.
    EXPECT_EQ(xml.find("<GUIRadioButtonGroup>\n<ControlClassID>-24</ControlClassID>\n<ClassVersion>1</ClassVersion>"),
              0u);

    // A child that is not a radio button is left out of the read group.
    CGUICompositeObject mixed(nullptr, 0, 0, 300, 40, 0);
    new CGUIObject(&mixed, 0, 0, 10, 10, 0);
    mixed.AddObject(new CGUIRadioButton(nullptr, 0, 0, 10, 10));
    std::unique_ptr<CGUIObject> pMixed(LoadControl(Block("GUIRadioButtonGroup", -24, 1, WritePart(mixed, false))));
    ASSERT_NE(pMixed, nullptr);
    EXPECT_EQ(static_cast<CGUICompositeObject*>(pMixed.get())->GetChildCount(), 1u);
}

TEST_F(RadioButtonTest, TheDefaultDrawingIsARingInTheStateColourWithADotWhenSelected)
{
    // The ring fills a square as high as the button at its left end, from 10,10 to 30,30. The
    // inner circle is inset by 2 and the dot by 5.
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        const char* ring;
    };
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, "Color ff000013"},
        {"highlighted", {STATE_HIGHLIGHTED}, "Color ff000011"},
        {"pressed", {STATE_PRESSED}, "Color ff000012"},
    };
    for (const Case& c : cases)
    {
        for (bool bSelected : {false, true})
        {
            std::unique_ptr<CGUIBaseRadioButton> pButton(
                new CGUIBaseRadioButton(nullptr, 10, 10, 100, 20, bSelected, 0));
            Root()->AddObject(pButton.get());
            EnterStates(*pButton, c.states);
            Draw(*pButton);
            Calls expected = {c.ring, "Ellipse 10,10,30,30,1", "Color ff171717", "Ellipse 12,12,28,28,1"};
            // The dot has the highlight colour in each of the three states; only the ring follows
            // the state.
            if (bSelected)
                expected.insert(expected.end(), {"Color ff000011", "Ellipse 15,15,25,25,1"});
            EXPECT_EQ(m_Gfx.Drawing(), expected) << c.name << (bSelected ? ", selected" : "");
            // Lets go of the pointer so that a pressed case does not carry over into the next
            // round.
            Release(0, 0);
        }
    }
}

TEST_F(RadioButtonTest, TheImageFormTakesTheStandardImagesOnlyWhenBuiltFromCode)
{
    Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, true);
    CGUIRadioButton built(nullptr, 0, 0, 100, 20);
    EXPECT_EQ(ImagesOf(built), "-17 -19 -18 -16 -20 -12 -14 -13 -11 -15");
    // The default constructor leaves the slots empty even though the property is on, so that a
    // stream can fill them.
    CGUIRadioButton streamed;
    EXPECT_EQ(ImagesOf(streamed), "0 0 0 0 0 0 0 0 0 0");

    for (ImageResource_t id = 1; id <= 10; ++id)
        AddImage(id, 16, 16);
    // The arguments run focussed, highlighted, pressed, normal, grayed out, first for selected and
    // then for unselected. The normal selected image is thus the fourth argument but the first
    // slot, hence "4 2 3 5 1" and "9 7 8 10 6".
    built.SetImages(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    // Replacing the standard images has to give back the requests held for them.
    EXPECT_EQ(Requests(IMG_STDCTRL_RB_SELECTED_NORMAL), 0);
    EXPECT_EQ(ImagesOf(built), "4 2 3 5 1 9 7 8 10 6");
    built.SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    Root()->AddObject(&built);
    EnterStates(built, {STATE_HIGHLIGHTED});
    Draw(built);
    // Unselected and highlighted picks image 7. It is drawn 20 x 20, as high as the button, and
    // not over its width of 100.
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), Calls{"NinePatch 7,0,0,20,20,1,2,3,4,255"});
    // The button lives on the stack, so it must leave the root before it goes out of scope.
    Root()->RemoveObject(&built);
}

TEST_F(RadioButtonTest, TheBlockNamesTheImagesItsOwnWayAndOldOnesLikeTheStandardImages)
{
    for (ImageResource_t id = 1; id <= 10; ++id)
        AddImage(id, 16, 16);
    CGUIRadioButton button(nullptr, 1, 2, 100, 20, true, 77);
    button.SetImages(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    const std::string xml = WritePart(button, true);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(button, pRead), xml);
    auto* pButton = dynamic_cast<CGUIRadioButton*>(pRead.get());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(ImagesOf(*pButton), "4 2 3 5 1 9 7 8 10 6");
    EXPECT_EQ(ElementOf(xml, "SelectedIDFocussed"), "1");
    EXPECT_EQ(ElementOf(xml, "NotSelectedIDGrayedOut"), "10");
    // The block's own version 3 is followed by the versions of the blocks nested in it, each of
    // which is checked separately on reading.
    EXPECT_EQ(xml.find("<GUIRadioButton>\n<ControlClassID>-14</ControlClassID>\n<ClassVersion>3</ClassVersion>\n"
                       "<ClassVersion>1</ClassVersion>\n<ClassVersion>4</ClassVersion>"),
              0u);

    // The old tags stand in the argument order of SetImages, so numbering them from 1 to 10 must
    // give the same slots as above.
    const char* oldTags[] = {"IMG_STDCTRL_RB_SELECTED_FOCUSSED",       "IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED",
                             "IMG_STDCTRL_RB_SELECTED_PRESSED",        "IMG_STDCTRL_RB_SELECTED_NORMAL",
                             "IMG_STDCTRL_RB_SELECTED_GRAYEDOUT",      "IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED",
                             "IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED", "IMG_STDCTRL_RB_NOTSELECTED_PRESSED",
                             "IMG_STDCTRL_RB_NOTSELECTED_NORMAL",      "IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT"};
    std::string oldImages;
    for (unsigned i = 0; i < 10; ++i)
        oldImages += Value(oldTags[i], std::to_string(i + 1));
    CGUIBaseRadioButton base(nullptr, 5, 6, 70, 80, false, 88);
    // In version 1 the images come before the base block. The object ID 88 arrives only if reading
    // goes on at the right place behind them.
    std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUIRadioButton", -14, 1, oldImages + WritePart(base, false))));
    auto* pOldButton = dynamic_cast<CGUIRadioButton*>(pOld.get());
    ASSERT_NE(pOldButton, nullptr);
    EXPECT_EQ(ImagesOf(*pOldButton), "4 2 3 5 1 9 7 8 10 6");
    EXPECT_EQ(pOldButton->GetObjectID(), 88);
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
