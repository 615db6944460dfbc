/*
 * Checks the ten state images of a check box: which ones a new box gets, how they are requested
 * and freed, which one is drawn in a given state, and how a stream carries them. The fixture
 * registers images 1 to 10 and hands them to a box in setter order, while ImagesOf reads them back
 * in slot order, so the expected strings look shuffled. Request counts and recorded graphics calls
 * outlive a single step, so the tests clear the calls or destroy the box before they count again.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIBaseCheckBox.h"
#include "CGUICheckBox.h"
#include "CGUISelectableImages.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Slot = CGUISelectableImages::Slot_t;

// The ten images in slot order.
std::string ImagesOf(const CGUICheckBox& box)
{
    // The slots run normal, highlighted, pressed, grayed out, focussed, first for the selected box
    // and then for the unselected one. Images set as 1 to 10 therefore read back as "4 2 3 5 1 9 7
    // 8 10 6".
    std::string text;
    for (unsigned i = 0; i < CGUISelectableImages::SLOT_COUNT; ++i)
        text += (i == 0 ? "" : " ") + std::to_string(box.GetImage(static_cast<Slot>(i)));
    return text;
}

class CheckBoxTest : public ButtonTest
{
  protected:
    // Images 1 to 10, the selected ones first, each in setter order:
    // focussed, highlighted, pressed, normal, grayed out.
    void AddTenImages()
    {
        for (ImageResource_t id = 1; id <= 10; ++id)
            AddImage(id, 16, 16);
    }
    static void SetTenImages(CGUICheckBox& box) { box.SetImages(1, 2, 3, 4, 5, 6, 7, 8, 9, 10); }
};

TEST_F(CheckBoxTest, TheConstructorsApplyTheStandardImagesWhileThePropertyIsOn)
{
    using Make = CGUICheckBox* (*)(CGUICompositeObject*);
    // Lambdas without captures convert to plain function pointers, so the three constructor forms
    // fit into one array.
    const Make forms[] = {
        [](CGUICompositeObject* p) { return new CGUICheckBox(p, 0, 0, 100, 20, false, 0); },
        [](CGUICompositeObject* p) { return new CGUICheckBox(p, CGUIRect(0, 0, 100, 20), false, 0); },
        [](CGUICompositeObject*) { return new CGUICheckBox(); },
    };
    struct Case
    {
        bool on;
        const char* images;
    };
    const Case cases[] = {
        {true, "-2 -4 -3 -1 -5 -7 -9 -8 -6 -10"},
        {false, "0 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases)
    {
        // This has to come before the box is made, because the constructors are what applies the
        // property.
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, c.on);
        for (unsigned i = 0; i < 3; ++i)
        {
            // The box dies at the end of each pass and gives its images back, so the count below
            // is 1 for every form instead of growing to 3.
            std::unique_ptr<CGUICheckBox> pBox(forms[i](Root()));
            EXPECT_EQ(ImagesOf(*pBox), c.images) << "form " << i << ", property " << c.on;
            EXPECT_EQ(BordersOf(pBox->GetNinePatchBorders()), "0,0,0,0") << "form " << i;
            EXPECT_EQ(Requests(IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED), c.on ? 1 : 0) << "form " << i;
        }
    }
}

TEST_F(CheckBoxTest, SetImagesFreesAndRequestsAllTenAlsoTheUnchangedOnes)
{
    AddTenImages();
    std::unique_ptr<CGUICheckBox> pBox(new CGUICheckBox(Root(), 0, 0, 100, 20, false, 0));
    SetTenImages(*pBox);
    EXPECT_EQ(ImagesOf(*pBox), "4 2 3 5 1 9 7 8 10 6");
    // Drops the loads of the first SetImages, so that the ten counted below belong to the second
    // call alone.
    m_Gfx.calls.clear();
    SetTenImages(*pBox);
    // Each image went with its last free and came back with the request.
    EXPECT_EQ(m_Gfx.CallsOf("Load").size(), 10u);
    for (ImageResource_t id = 1; id <= 10; ++id)
        EXPECT_EQ(Requests(id), 1) << id;
    // Image 1 fills all five selected slots and 0 leaves the others empty. Requests are counted
    // per slot, hence five for image 1, while image 2 has lost its only one.
    pBox->SetImages(1, 1, 1, 1, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(Requests(1), 5);
    EXPECT_EQ(Requests(2), 0);
    pBox.reset();
    EXPECT_EQ(Requests(1), 0);
}

TEST_F(CheckBoxTest, TheStateImageOfTheSelectionIsDrawnIntoTheIconArea)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        ImageResource_t selected;
        ImageResource_t notSelected;
    };
    // Pressed before highlighted before focussed before grayed out: unlike
    // a button, focus wins over the grayed-out flag.
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, 4, 9},
        {"grayed out", {STATE_GRAYED_OUT}, 5, 10},
        {"grayed out and focussed", {STATE_GRAYED_OUT, STATE_FOCUSSED}, 1, 6},
        {"highlighted and focussed", {STATE_FOCUSSED, STATE_HIGHLIGHTED}, 2, 7},
        {"pressed", {STATE_PRESSED}, 3, 8},
    };
    AddTenImages();
    for (const Case& c : cases)
    {
        for (bool bSelected : {true, false})
        {
            std::unique_ptr<CGUICheckBox> pBox(new CGUICheckBox(Root(), 10, 10, 100, 20, bSelected, 0));
            SetTenImages(*pBox);
            // These borders reappear in the expected call after the rectangle 10,10,30,30, a
            // square with the box's height of 20 as its side, at the left end of the box.
            pBox->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
            pBox->SetLabel(Qo_String("On"));
            EnterStates(*pBox, c.states);
            Draw(*pBox);
            const ImageResource_t id = bSelected ? c.selected : c.notSelected;
            EXPECT_EQ(m_Gfx.CallsOf("NinePatch"),
                      std::vector<std::string>{"NinePatch " + std::to_string(id) + ",10,10,30,30,1,2,3,4,255"})
                << c.name << (bSelected ? ", selected" : "");
            EXPECT_EQ(m_Fonts.Drawn().size(), 1u) << c.name;
            // Ends a press made for the pressed case, so that it does not reach the box of the
            // next pass.
            Release(0, 0);
        }
    }

    // A state without its image shows none.
    std::unique_ptr<CGUICheckBox> pBox(new CGUICheckBox(Root(), 10, 10, 100, 20, true, 0));
    // Only the two normal slots are filled. The focussed box must not fall back to image 4, so
    // nothing is drawn.
    pBox->SetImages(0, 0, 0, 4, 0, 0, 0, 0, 9, 0);
    EnterStates(*pBox, {STATE_FOCUSSED});
    Draw(*pBox);
    EXPECT_TRUE(m_Gfx.CallsOf("NinePatch").empty());
}

TEST_F(CheckBoxTest, TheBlockCarriesTheImagesAfterTheBaseBlockAndOlderOnesBeforeIt)
{
    AddTenImages();
    AddImage(11, 16, 16);
    CGUICheckBox box(nullptr, 1, 2, 100, 20, true, 77);
    SetTenImages(box);
    box.SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    std::unique_ptr<CGUIObject> pRead;
    const std::string xml = WritePart(box, true);
    EXPECT_EQ(RoundTrip(box, pRead), xml);
    auto* pBox = dynamic_cast<CGUICheckBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(ImagesOf(*pBox), "4 2 3 5 1 9 7 8 10 6");
    EXPECT_EQ(BordersOf(pBox->GetNinePatchBorders()), "1,2,3,4");
    EXPECT_TRUE(pBox->IsSelected());
    // Two boxes hold image 4 now, the one written and the one read.
    EXPECT_EQ(Requests(4), 2);

    // A base check box supplies the inner block for the hand-made older streams; its ID 88 later
    // proves that this block was read too.
    CGUIBaseCheckBox base(nullptr, 5, 6, 70, 80, false, 88);
    const std::string baseBlock = WritePart(base, false);
    // Setter order, as the older blocks stored it: value 1 lands in the focussed slot and value 4
    // in the normal one, which gives "4 2 3 5 1 ...".
    const char* oldTags[] = {"SelectedImageIDFocussed",       "SelectedImageIDHighlighted",
                             "SelectedImageIDPressed",        "SelectedImageIDNormal",
                             "SelectedImageIDGrayedOut",      "NotSelectedImageIDFocussed",
                             "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",
                             "NotSelectedImageIDNormal",      "NotSelectedImageIDGrayedOut"};
    std::string oldImages;
    for (unsigned i = 0; i < 10; ++i)
        oldImages += Value(oldTags[i], std::to_string(i + 1));
    // Slot order, as version 2 stores it, so the values 1 to 10 read back unshuffled.
    const char* tags[] = {"SelectedImageIDNormal",         "SelectedImageIDHighlighted", "SelectedImageIDPressed",
                          "SelectedImageIDGrayedOut",      "SelectedImageIDFocussed",    "NotSelectedImageIDNormal",
                          "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",  "NotSelectedImageIDGrayedOut",
                          "NotSelectedImageIDFocussed"};
    std::string images;
    for (unsigned i = 0; i < 10; ++i)
        images += Value(tags[i], std::to_string(i + 1));
    struct Case
    {
        const char* name;
        std::string xml;
        const char* images;
    };
    const Case cases[] = {
        {"version 0: the images first, in the setter order", Block("GUICheckBox", -25, 0, oldImages + baseBlock),
         "4 2 3 5 1 9 7 8 10 6"},
        {"version 1: the same", Block("GUICheckBox", -25, 1, oldImages + baseBlock), "4 2 3 5 1 9 7 8 10 6"},
        {"version 2: no borders",
         Block("GUICheckBox", -25, 2, baseBlock + "<GUICheckBox>\n" + images + "</GUICheckBox>\n"),
         "1 2 3 4 5 6 7 8 9 10"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(c.xml));
        auto* pOldBox = dynamic_cast<CGUICheckBox*>(pOld.get());
        ASSERT_NE(pOldBox, nullptr) << c.name;
        EXPECT_EQ(ImagesOf(*pOldBox), c.images) << c.name;
        EXPECT_EQ(pOldBox->GetObjectID(), 88) << c.name;
        EXPECT_EQ(BordersOf(pOldBox->GetNinePatchBorders()), "0,0,0,0") << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    // Reading gives back what the box held before.
    pBox->SetImages(11, 11, 11, 11, 11, 11, 11, 11, 11, 11);
    // ReadPart fills an existing object, so the text starts at the class version and leaves out
    // what stands before it.
    ReadPart(*pBox, xml.substr(xml.find("<ClassVersion>")));
    EXPECT_EQ(Requests(11), 0);
    EXPECT_EQ(ImagesOf(*pBox), "4 2 3 5 1 9 7 8 10 6");
}

} // namespace
