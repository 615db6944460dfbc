/*
 * Checks which images a button takes, which one it draws for a state, and that its image requests
 * balance. Images are given in the order normal, pressed, highlighted, grayed out, focussed, and
 * ImagesOf() prints them in that order, so "1 2 3 4 5" means each image is in its place.
 * Requests() tells how many uses of an image are outstanding; it must return to its former value
 * once a button is gone. Standard images are governed by a global property, which has to be set
 * before the button is constructed.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIButton.h"
#include "CGUIImage.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Registers the five standard images. The normal one is 40 x 30 and the others are 20 x 20, so a
// manual layout of 0,0,40,30 shows that the size was taken from the normal image.
class ButtonImageTest : public ButtonTest
{
protected:
    ButtonImageTest()
    {
        AddImage(IMG_STDCTRL_IMGBTN_STANDARD, 40, 30);
        for (ImageResource_t id : {IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
                                   IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_FOCUSED})
            AddImage(id, 20, 20);
    }
    // Affects buttons constructed afterwards, so the tests call it before they make one.
    void UseStandardImages(bool bOn) { Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, bOn); }
};

TEST_F(ButtonImageTest, TheConstructorsWithALabelApplyTheStandardImagesWhileThePropertyIsOn)
{
    using Make = CGUIButton* (*)(CGUICompositeObject*);
    struct Form
    {
        const char* name;
        Make make;
    };
    const Form forms[] = {
        {"position and size",
         [](CGUICompositeObject* p) { return new CGUIButton(p, 0, 0, 100, 50, Qo_String("OK"), NoCommand(), 0); }},
        {"text ID", [](CGUICompositeObject* p) { return new CGUIButton(p, 0, 0, 100, 50, 0, NoCommand(), 0); }},
        {"rectangle",
         [](CGUICompositeObject* p) {
             return new CGUIButton(p, CGUIRect(0, 0, 100, 50), Qo_String("OK"), NoCommand(), 0);
         }},
        {"streaming",
         [](CGUICompositeObject* p) {
             // The default constructor has no parent parameter; setting the parent afterwards lets
             // this form share the signature of the others.
             auto* pButton = new CGUIButton();
             pButton->SetParent(p);
             return pButton;
         }},
    };
    struct Case
    {
        bool on;
        // The order is normal, pressed, highlighted, grayed out, focussed, which is why the IDs do
        // not run in sequence: -28 is the pressed image and -26 the grayed out one.
        const char* images;
        const char* borders;
        const char* manualLayout;
    };
    const Case cases[] = {
        {true, "-25 -28 -27 -26 -29", "5,5,5,5", "0,0,40,30"},
        {false, "0 0 0 0 0", "0,0,0,0", "0,0,0,0"},
    };
    for (const Case& c : cases)
    {
        UseStandardImages(c.on);
        for (const Form& form : forms)
        {
            // The button is deleted at the end of each pass and gives its images back. That is why
            // the request count below is 1 for every form and does not climb from one to the next.
            std::unique_ptr<CGUIButton> pButton(form.make(Root()));
            EXPECT_EQ(ImagesOf(*pButton), c.images) << form.name << ", property " << c.on;
            EXPECT_EQ(BordersOf(pButton->GetNinePatchBorders()), c.borders) << form.name << ", property " << c.on;
            EXPECT_EQ(pButton->GetButtonBlitType(), CGUIButton::STRETCH) << form.name << ", property " << c.on;
            EXPECT_EQ(RectOf(pButton->GetManualLayout()), c.manualLayout) << form.name << ", property " << c.on;
            EXPECT_EQ(Requests(IMG_STDCTRL_IMGBTN_STANDARD), c.on ? 1 : 0) << form.name << ", property " << c.on;
        }
    }
}

TEST_F(ButtonImageTest, TheImageFormIsAsLargeAsItsNormalImageAndHasNoLabel)
{
    // The property is on to show that images passed explicitly take precedence: the standard image
    // is not requested even once, and the borders stay 0 instead of becoming 5.
    UseStandardImages(true);
    AddStateImages();
    int runs = 0;
    CGUIButton button(Root(), 5, 6, Command(runs), 1, 2, 3, 4, 5, 9);
    EXPECT_EQ(ImagesOf(button), "1 2 3 4 5");
    // No size is passed to this constructor; 40 x 30 is the size of image 1, the normal one.
    EXPECT_FLOAT_EQ(button.GetWidth(), 40.0f);
    EXPECT_FLOAT_EQ(button.GetHeight(), 30.0f);
    EXPECT_EQ(button.GetLabel(), nullptr);
    EXPECT_EQ(button.GetButtonBlitType(), CGUIButton::STRETCH);
    EXPECT_EQ(BordersOf(button.GetNinePatchBorders()), "0,0,0,0");
    EXPECT_EQ(Requests(IMG_STDCTRL_IMGBTN_STANDARD), 0);
    for (ImageResource_t id = 1; id <= 5; ++id)
        EXPECT_EQ(Requests(id), 1) << id;
}

TEST_F(ButtonTest, SetImagesSwapsOnlyChangedImagesAndFollowsTheNormalImage)
{
    AddStateImages();
    auto* pButton = new CGUIButton(Root(), 10, 10, 100, 50, Qo_String(), NoCommand(), 0);
    pButton->SetImages(1, 2, 3, 4, 5);
    // Changes the normal image from 1 to 2 and drops the grayed out one; the other three stay.
    pButton->SetImages(2, 2, 3, 0, 5);
    EXPECT_EQ(ImagesOf(*pButton), "2 2 3 0 5");
    EXPECT_EQ(Requests(1), 0);
    // Image 2 now serves as both normal and pressed image, and each use counts as a request of its
    // own. Image 1 has lost its only use and is back at 0.
    EXPECT_EQ(Requests(2), 2);
    EXPECT_EQ(Requests(4), 0);
    // The manual layout follows the new normal image, which is 20 x 10.
    EXPECT_EQ(RectOf(pButton->GetManualLayout()), "0,0,20,10");
    // Deleting the button must give back exactly what it still holds, including both requests of
    // image 2; the loop below would show a request left over.
    delete pButton;
    for (ImageResource_t id = 1; id <= 5; ++id)
        EXPECT_EQ(Requests(id), 0) << id;
}

TEST_F(ButtonTest, ThePressedImageWinsOverHighlightedOverGrayedOutOverFocussed)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        // The ID of the image expected on screen, using the numbering of SetImages(): 2 is
        // pressed, 3 highlighted, 4 grayed out and 5 focussed.
        ImageResource_t shown;
    };
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, 1},
        {"focussed", {STATE_FOCUSSED}, 5},
        {"grayed out and focussed", {STATE_FOCUSSED, STATE_GRAYED_OUT}, 4},
        {"highlighted and focussed", {STATE_FOCUSSED, STATE_HIGHLIGHTED}, 3},
        {"pressed", {STATE_PRESSED}, 2},
    };
    AddStateImages();
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIButton> pButton(new CGUIButton(Root(), 10, 10, 100, 50, Qo_String(), NoCommand(), 0));
        pButton->SetImages(1, 2, 3, 4, 5);
        // Centring yields one Blit call that starts with the image ID. The default, stretching,
        // would be recorded as a NinePatch call and not match the text compared below.
        pButton->SetButtonBlitType(CGUIButton::CENTER);
        EnterStates(*pButton, c.states);
        const Calls blits = BlitsOf(*pButton);
        ASSERT_EQ(blits.size(), 1u) << c.name;
        // Cuts the call at its first comma, so "Blit 4,0,0,..." becomes "Blit 4" and the
        // coordinates play no part in this test.
        EXPECT_EQ(blits[0].substr(0, blits[0].find(',')), "Blit " + std::to_string(c.shown)) << c.name;
    }

    // No fallback: a state without its image shows none.
    std::unique_ptr<CGUIButton> pButton(new CGUIButton(Root(), 10, 10, 100, 50, Qo_String(), NoCommand(), 0));
    // Only the normal image is set; the focussed button must not fall back to it.
    pButton->SetImages(1, 0, 0, 0, 0);
    EnterStates(*pButton, {STATE_FOCUSSED});
    EXPECT_TRUE(BlitsOf(*pButton).empty());
}

TEST_F(ButtonTest, EachBlitTypeDrawsTheImageItsWay)
{
    struct Case
    {
        const char* name;
        int blitType;
        // The size of the image, not of the button. Tiling rounds up: at 32 x 32 a button of 100 x
        // 40 needs 4 columns, starting at x 10, 42, 74 and 106, and 2 rows, at y 10 and 42, so 8
        // blits. The last column and row are blitted at full size although they reach past the
        // button's edge.
        Qo_UInt32 width;
        Qo_UInt32 height;
        Qo_UByte alpha;
        // The two kinds of call note the target differently: Blit gives position and size,
        // NinePatch left, top, right and bottom edges followed by the four borders. Centring a 40
        // x 30 image puts it at 10 + (100 - 40) / 2 = 40 and 10 + (40 - 30) / 2 = 15.
        Calls blits;
    };
    // The button: (10, 10), 100 x 40, borders 1, 2, 3, 4.
    const Case cases[] = {
        {"centred", CGUIButton::CENTER, 40, 30, 255, {"Blit 7,0,0,40,30,40,15,40,30,255,0,0.5,0.5"}},
        {"manual layout", CGUIButton::MANUAL_LAYOUT, 40, 30, 255, {"NinePatch 7,10,10,50,40,1,2,3,4,255"}},
        {"stretched", CGUIButton::STRETCH, 40, 30, 255, {"NinePatch 7,10,10,110,50,1,2,3,4,255"}},
        {"tiled",
         CGUIButton::TILED,
         32,
         32,
         255,
         {"Blit 7,0,0,32,32,10,10,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,42,10,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,74,10,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,106,10,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,10,42,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,42,42,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,74,42,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,106,42,32,32,255,0,0.5,0.5"}},
        // Translucent tiles too are blitted at 255: the object's alpha is the
        // back end's while the object paints.
        {"tiled, translucent",
         CGUIButton::TILED,
         64,
         64,
         128,
         {"Blit 7,0,0,64,64,10,10,64,64,255,0,0.5,0.5", "Blit 7,0,0,64,64,74,10,64,64,255,0,0.5,0.5"}},
        {"tiled, larger than the button", CGUIButton::TILED, 200, 100, 255,
         {"Blit 7,0,0,200,100,10,10,200,100,255,0,0.5,0.5"}},
        {"tiled, no size", CGUIButton::TILED, 0, 0, 255, {}},
        {"unknown", 9, 40, 30, 255, {}},
    };
    for (const Case& c : cases)
    {
        // Image 7 gets the row's size before SetImages() is called, because that call derives the
        // manual layout from the normal image. The size 0 x 0 row makes sure that tiling ends
        // without a blit when a tile cannot advance.
        AddImage(7, c.width, c.height);
        std::unique_ptr<CGUIButton> pButton(new CGUIButton(Root(), 10, 10, 100, 40, Qo_String(), NoCommand(), 0));
        pButton->SetImages(7, 0, 0, 0, 0);
        pButton->SetButtonBlitType(c.blitType);
        pButton->SetAlpha(c.alpha);
        pButton->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        EXPECT_EQ(BlitsOf(*pButton), c.blits) << c.name;
    }
}

TEST_F(ButtonTest, AWrittenButtonReadsBackTheSame)
{
    AddStateImages();
    CGUIButton button(nullptr, 1, 2, 100, 50, Qo_String("OK"), NoCommand(), 12);
    button.SetImages(1, 2, 3, 4, 5);
    button.SetButtonBlitType(CGUIButton::MANUAL_LAYOUT);
    button.SetNinePatchBorders(CGUINinePatch(6, 7, 8, 9));
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(button, pRead), WritePart(button, true));
    auto* pButton = dynamic_cast<CGUIButton*>(pRead.get());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(ImagesOf(*pButton), "1 2 3 4 5");
    EXPECT_EQ(RectOf(pButton->GetManualLayout()), "0,0,40,30");
    // Two requests, because the original and the button read from the stream are both alive and
    // each holds its own.
    for (ImageResource_t id = 1; id <= 5; ++id)
        EXPECT_EQ(Requests(id), 2) << id;
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ButtonTest, OlderBlocksCarryTheirImagesUnderTheirOwnTagsAndOrder)
{
    AddStateImages();
    CGUIBaseButton base(nullptr, 1, 2, 100, 50, Qo_String("OK"), NoCommand(), 12);
    // Written without class tag and class ID, so it can be embedded. It carries object ID 12 and
    // the label, which the checks below look for in the button read.
    const std::string baseBlock = WritePart(base, false);
    // These blocks list highlighted before pressed, so 3 comes before 2. The values must still
    // land in their proper places for ImagesOf() to print "1 2 3 4 5".
    const std::string oldImages = Value("ImageIDStandard", "1") + Value("ImageIDHighlighted", "3") +
                                  Value("ImageIDPressed", "2") + Value("ImageIDGrayedOut", "4") +
                                  Value("ImageIDFocused", "5");
    const std::string images = Value("ImageIDNormal", "1") + Value("ImageIDHighlighted", "3") +
                               Value("ImageIDPressed", "2") + Value("ImageIDGrayedOut", "4") +
                               Value("ImageIDFocused", "5");
    struct Case
    {
        const char* name;
        std::string block;
        const char* borders;
        int blitType;
    };
    const Case cases[] = {
        {"version 1", Block("GUIButton", -20, 1, oldImages + baseBlock), "0,0,0,0", CGUIButton::TILED},
        {"version 2", Block("GUIButton", -20, 2, oldImages + Borders(1, 2, 3, 4) + baseBlock), "1,2,3,4",
         CGUIButton::TILED},
        // Version 3 ends after the borders: blit type and rectangle stay.
        {"version 3",
         Block("GUIButton", -20, 3, baseBlock + "<GUIButton>\n" + images + Borders(1, 2, 3, 4) + "</GUIButton>\n"),
         "1,2,3,4", CGUIButton::TILED},
    };
    for (const Case& c : cases)
    {
        CGUIButton button(nullptr, 0, 0, 10, 10, Qo_String(), NoCommand(), 0);
        // The blocks of versions 1 to 3 contain no blit type. A new button stretches, so setting
        // another type first makes it visible that reading leaves the value alone.
        button.SetButtonBlitType(CGUIButton::TILED);
        // Skip the class tag and ID, as the factory manager does.
        std::string body = c.block.substr(c.block.find("<ClassVersion>"));
        // Searches from the end, since the version 3 block has an inner closing tag of the same
        // name that must stay in the body.
        body.erase(body.rfind("</GUIButton>"));
        ReadPart(button, body);
        EXPECT_EQ(ImagesOf(button), "1 2 3 4 5") << c.name;
        EXPECT_EQ(BordersOf(button.GetNinePatchBorders()), c.borders) << c.name;
        EXPECT_EQ(button.GetButtonBlitType(), c.blitType) << c.name;
        // The button was made with ID 0, so 12 can only come from the embedded base block.
        EXPECT_EQ(button.GetObjectID(), 12) << c.name;
        ASSERT_NE(button.GetLabel(), nullptr) << c.name;
    }

    CGUIButton button;
    EXPECT_THROW(ReadPart(button, Value("ClassVersion", "5")), CGUIStreamingException);
    EXPECT_THROW(ReadPart(button, Value("ClassVersion", "0")), CGUIStreamingException);
}

TEST_F(ButtonTest, AButtonReadWhileTheStandardImagesAreOnTakesOnlyTheStreamsImages)
{
    // -25 has a file, so any request of it would load it.
    Resources()->RegisterImage(Qo_String("standard.png"), IMG_STDCTRL_IMGBTN_STANDARD, false);
    std::vector<ImageResource_t> loads;
    // Records loads as they happen. A request that is made and given back at once would leave the
    // count at 0, but it would still show up in this list.
    m_Gfx.onLoad = [&](ImageResource_t id) { loads.push_back(id); };
    // Constructed while the property is still off, so the source has no images and the stream
    // holds five zeros. Made after the next step, it would carry the standard images itself.
    CGUIButton source(nullptr, 0, 0, 100, 50, Qo_String("OK"), NoCommand(), 3);

    Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, true);
    std::unique_ptr<CGUIObject> pRead(LoadControl(WritePart(source, true)));
    auto* pButton = dynamic_cast<CGUIButton*>(pRead.get());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(ImagesOf(*pButton), "0 0 0 0 0");
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Requests(IMG_STDCTRL_IMGBTN_STANDARD), 0);
    // Reading must not leave the global setting changed, as it applies to buttons created later
    // too.
    EXPECT_TRUE(Properties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES));
}

TEST_F(ButtonTest, ABlockThatBreaksOffLeavesNoImageToBeFreedTwice)
{
    AddStateImages();
    // Image 1 is shown by another control as well.
    CGUIImage other(Root(), 0, 0, 40, 30, 1, false, 0);
    auto* pButton = new CGUIButton(Root(), 10, 10, 100, 50, Qo_String(), NoCommand(), 0);
    pButton->SetImages(1, 2, 3, 4, 5);
    // One request from the image control and one from the button; the first has to survive
    // everything that follows.
    EXPECT_EQ(Requests(1), 2);

    std::string body = WritePart(*pButton, false);
    // Ends the stream in the middle of the image IDs, so the read fails when part of the button
    // has already been replaced.
    body.erase(body.find("<ImageIDHighlighted>"));
    EXPECT_THROW(ReadPart(*pButton, body), CGUIStreamingException);
    // After the failure the button must hold no IDs at all. If it kept any whose requests were
    // already given back, its destructor would give them back a second time.
    EXPECT_EQ(ImagesOf(*pButton), "0 0 0 0 0");
    delete pButton;
    // The request that remains is that of the other control. One release too many would bring the
    // count to 0 and take away an image still in use.
    EXPECT_EQ(Requests(1), 1);
    EXPECT_TRUE(m_Gfx.ImageExists(1));
    for (ImageResource_t id = 2; id <= 5; ++id)
        EXPECT_EQ(Requests(id), 0) << id;
}

} // namespace
