/*
 * Checks the image slider by the images it requests, the drawing calls it makes and the blocks it
 * writes and reads. The fixture registers small images and builds sliders whose knob positions can
 * be worked out by hand. A recording graphics wrapper then supplies drawing calls and repaint
 * areas as text, while request counts per image show whether every image taken is given back. The
 * streaming tests build on the same fixture and put blocks of each version together from pieces.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIImage.h"
#include "CGUISlider.h"
#include "CGUIStreamingException.h"
#include "StandardImageID.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Fixture for sliders with a 10 pixel knob. On a 110 pixel track the knob can travel 100 pixels,
// so with a range of 0 to 10 each value is worth 10 pixels, and value 4 puts the knob 40 pixels
// from the start.
class SliderTest : public BarTest
{
protected:
    SliderTest()
    {
        // Set before any slider is built, because a constructor without images takes its knob size
        // from this property.
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        // Background 1 (30 x 8 or, for vertical sliders, 8 x 30), knob
        // normal 2, highlighted 3, pressed 4, grayed out 5 (each 10 x 10).
        AddImage(1, 30, 8);
        for (ImageResource_t id = 2; id <= 5; ++id)
            AddImage(id, 10, 10);
        AddImage(6, 8, 30);
    }
    // A slider at (10, 20), 110 x 20 (vertical 20 x 110), range 0 to 10 at
    // 4, with images 1 to 5 (6 as background of a vertical one) and borders
    // 1, 2, 3, 4.
    std::unique_ptr<CGUISlider> NewSlider(int iOrientation = CGUIBaseSlider::HORIZONTAL, bool bStretch = false)
    {
        const bool bVertical = iOrientation == CGUIBaseSlider::VERTICAL;
        // The returned pointer owns the slider although Root() is its parent; in the loops each
        // slider is gone before the next one is made.
        auto pSlider = std::make_unique<CGUISlider>(Root(), 10.0f, 20.0f, bVertical ? 20.0f : 110.0f,
                                                    bVertical ? 110.0f : 20.0f, 4, 0, 10, 1, 0, iOrientation, 0);
        // The images are all in place before the test looks at the slider; the normal one, image
        // 2, sets the knob to 10 x 10.
        pSlider->SetImages(bVertical ? 6 : 1, 2, 3, 4, 5);
        pSlider->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        pSlider->SetStretch(bStretch);
        Refresh();
        return pSlider;
    }
    Calls DrawingOf(CGUIObject& slider)
    {
        // Draws first, which also stores the knob's rectangle; tests that press on the knob depend
        // on that.
        Draw(slider);
        return m_Gfx.Drawing();
    }
    void UseStandardImages(bool bOn) { Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, bOn); }
};

// Each of the three constructors has to treat the property alike. The property is read during
// construction, so it is set before the slider is made.
TEST_F(SliderTest, TheConstructorsApplyTheStandardImagesWhileThePropertyIsOn)
{
    AddImage(IMG_STDCTRL_SLD_BG, 40, 6);
    AddImage(IMG_STDCTRL_SLD_KNOB_NORMAL, 12, 16);
    AddImage(IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED, 12, 16);
    AddImage(IMG_STDCTRL_SLD_KNOB_PRESSED, 12, 16);
    using Make = CGUISlider* (*)();
    // The lambdas capture nothing and so convert to plain function pointers.
    struct Form
    {
        const char* name;
        Make make;
    };
    const Form forms[] = {
        {"position and size", [] { return new CGUISlider(nullptr, 0, 0, 110, 20, 0, 0, 10, 1, 0, 0, 0); }},
        {"rectangle", [] { return new CGUISlider(nullptr, CGUIRect(0, 0, 110, 20), 0, 0, 10, 1, 0, 0, 0); }},
        {"streaming", [] { return new CGUISlider(); }},
    };
    struct Case
    {
        bool on;
        const char* images;
        float knobWidth;
        float knobHeight;
    };
    // The knob takes the normal knob image's size; without images it keeps
    // the knob-size property's.
    const Case cases[] = {
        {true, "-24 -23 -22 -21 0", 12, 16},
        {false, "0 0 0 0 0", 10, 10},
    };
    for (const Case& c : cases)
    {
        UseStandardImages(c.on);
        for (const Form& form : forms)
        {
            // The parent is null, so this pointer is the only owner. Deleting the slider after
            // each form gives back its images, which lets every form expect a count of exactly 1.
            std::unique_ptr<CGUISlider> pSlider(form.make());
            EXPECT_EQ(ImagesOf(*pSlider), c.images) << form.name << ", property " << c.on;
            EXPECT_FLOAT_EQ(pSlider->GetKnobWidth(), c.knobWidth) << form.name << ", property " << c.on;
            EXPECT_FLOAT_EQ(pSlider->GetKnobHeight(), c.knobHeight) << form.name << ", property " << c.on;
            EXPECT_EQ(Requests(IMG_STDCTRL_SLD_KNOB_NORMAL), c.on ? 1 : 0) << form.name << ", property " << c.on;
            EXPECT_FALSE(pSlider->GetStretch()) << form.name;
            EXPECT_EQ(pSlider->GetTagName(), Qo_String("GUISlider")) << form.name;
        }
    }
}

TEST_F(SliderTest, SetImagesSwapsTheRequestsAndSizesTheKnob)
{
    AddImage(7, 4, 30);
    auto* pSlider = new CGUISlider(Root(), 0, 0, 110, 20, 0, 0, 10, 1, 0, 0, 0);
    pSlider->SetImages(1, 2, 3, 4, 5);
    // The second call keeps images 1, 3 and 5, replaces 2 by 7 and drops 4. Kept images must still
    // count one request, not two, and the ones no longer used must fall to 0.
    pSlider->SetImages(1, 7, 3, 0, 5);
    EXPECT_EQ(ImagesOf(*pSlider), "1 7 3 0 5");
    EXPECT_EQ(Requests(1), 1);
    EXPECT_EQ(Requests(2), 0);
    EXPECT_EQ(Requests(4), 0);
    EXPECT_EQ(Requests(7), 1);
    // Along the horizontal track at least the minimum knob length.
    EXPECT_FLOAT_EQ(pSlider->GetKnobWidth(), 10.0f);
    EXPECT_FLOAT_EQ(pSlider->GetKnobHeight(), 30.0f);
    delete pSlider;
    // Image 1, 3, 5 and 7 were the ones still held; the destructor has to release each of them.
    for (ImageResource_t id : {1, 3, 5, 7})
        EXPECT_EQ(Requests(id), 0) << id;
}

TEST_F(SliderTest, SetStretchRepaintsOnlyWhenItChanges)
{
    auto pSlider = NewSlider();
    // Drops the areas recorded while the slider was being set up, so that an empty list really
    // means no repaint.
    m_Gfx.ClearInvalidatedAreas();
    pSlider->SetStretch(false);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    pSlider->SetStretch(true);
    // The whole slider as left, top, right, bottom: 10 + 110 = 120 and 20 + 20 = 40.
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,120,40"});
    EXPECT_TRUE(pSlider->GetStretch());
}

// The knob starts at 10 + 40 = 50, or at 20 + 40 = 60 when vertical. Plain, it is centred across
// the track: (20 - 10) / 2 = 5 gives 25. The 8 pixel background is centred in the same way, 20 + 6
// = 26, and runs the full 110 pixels. Stretched, both fill the whole 20 pixels across the track.
TEST_F(SliderTest, DrawsTheBackgroundAlongTheTrackAndTheKnobAsANinePatch)
{
    struct Case
    {
        const char* name;
        int orientation;
        bool stretch;
        Calls drawing;
        const char* storedKnob;
    };
    const Case cases[] = {
        {"horizontal",
         CGUIBaseSlider::HORIZONTAL,
         false,
         {"Blit 1,0,0,30,8,10,26,110,8,255,0,0.5,0.5", "NinePatch 2,50,25,60,35,1,2,3,4,255"},
         "50,25,60,35"},
        {"horizontal, stretched",
         CGUIBaseSlider::HORIZONTAL,
         true,
         {"NinePatch 1,10,20,120,40,1,2,3,4,255", "NinePatch 2,50,20,60,40,1,2,3,4,255"},
         "50,20,60,40"},
        {"vertical",
         CGUIBaseSlider::VERTICAL,
         false,
         {"Blit 6,0,0,8,30,16,20,8,110,255,0,0.5,0.5", "NinePatch 2,15,60,25,70,1,2,3,4,255"},
         "15,60,25,70"},
        {"vertical, stretched",
         CGUIBaseSlider::VERTICAL,
         true,
         {"NinePatch 6,10,20,30,130,1,2,3,4,255", "NinePatch 2,10,60,30,70,1,2,3,4,255"},
         "10,60,30,70"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(c.orientation, c.stretch);
        EXPECT_EQ(DrawingOf(*pSlider), c.drawing) << c.name;
        EXPECT_EQ(RectOf(pSlider->GetStoredKnobRect()), c.storedKnob) << c.name;
    }

    // Orientation 2 is neither horizontal nor vertical: DoDraw reports false and leaves the
    // surface untouched, even though all images are set.
    CGUISlider other(Root(), 10, 20, 110, 20, 4, 0, 10, 1, 0, 2, 0);
    other.SetImages(1, 2, 3, 4, 5);
    Refresh();
    m_Gfx.calls.clear();
    EXPECT_FALSE(other.DoDraw());
    EXPECT_TRUE(m_Gfx.Drawing().empty());
}

// Focus counts like highlighting and wins over grayed out: a slider with both states shows image
// 3, not 5.
TEST_F(SliderTest, TheKnobImageFollowsTheState)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        ImageResource_t shown;
    };
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, 2},
        {"highlighted", {STATE_HIGHLIGHTED}, 3},
        {"focussed", {STATE_FOCUSSED}, 3},
        {"grayed out", {STATE_GRAYED_OUT}, 5},
        {"grayed out and focussed", {STATE_GRAYED_OUT, STATE_FOCUSSED}, 3},
        {"pressed", {STATE_PRESSED}, 4},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider();
        EnterStates(*pSlider, c.states);
        const Calls drawing = DrawingOf(*pSlider);
        // Background first, knob second; the check guards the access to drawing[1].
        ASSERT_EQ(drawing.size(), 2u) << c.name;
        // Cuts the call at its first comma, leaving the kind of call and the image number.
        EXPECT_EQ(drawing[1].substr(0, drawing[1].find(',')), "NinePatch " + std::to_string(c.shown)) << c.name;
        // Ends the press of the last case while its slider still exists.
        Release(0, 0);
    }
}

TEST_F(SliderTest, APressOnTheDrawnKnobGrabsIt)
{
    auto pSlider = NewSlider();
    pSlider->SetScrollMode(CGUIBaseSlider::SCROLL_TO_CLICK);
    // The press area comes from the last drawing, so the slider must have been drawn before the
    // first press.
    DrawingOf(*pSlider);
    // The image slider's press area is the whole drawn knob.
    EXPECT_TRUE(pSlider->DoButtonDown(50, 25));
    // The right edge does not belong to the knob: it covers 50 to 59.
    EXPECT_FALSE(pSlider->DoButtonDown(60, 25));
    // The knob's centre is at 55. Its distance from the pointer is kept while dragging, so a
    // pointer at 81 means a centre at 85.
    Press(51, 30);
    MoveTo(81, 30);
    // Grabbed 4 px left of the centre: the value at 85 is floor((85 - 10 - 5) / 10).
    EXPECT_EQ(pSlider->GetRange().GetValue(), 7);
    Release(81, 30);
}

// --- streaming --------------------------------------------------------------------------

class SliderStreamTest : public SliderTest
{
protected:
    // The grayed-out image is optional because blocks before version 3 do not have it.
    static std::string Images(bool bGrayedOut)
    {
        return Value("ImageIDBackground", "1") + Value("ImageIDKnobNormal", "2") +
               Value("ImageIDKnobHighlighted", "3") + Value("ImageIDKnobPressed", "4") +
               (bGrayedOut ? Value("ImageIDKnobGrayedOut", "5") : std::string());
    }
    // The base slider block of a horizontal slider at (1, 2), 110 x 20,
    // range 0 to 10 at 3.
    static std::string BaseBlock()
    {
        // CGUIRect takes right and bottom, not width and height: 111 - 1 = 110 and 22 - 2 = 20.
        CGUIBaseSlider base(nullptr, CGUIRect(1, 2, 111, 22), 3, 0, 10, 1, 0, CGUIBaseSlider::HORIZONTAL, 9);
        return WritePart(base, false);
    }
    // Puts everything a slider block can change into one line, so that a single comparison covers
    // it and a failure shows all of it. The borders come in the order top, bottom, left, right.
    static std::string StateOf(const CGUISlider& slider)
    {
        const CGUINinePatch& borders = slider.GetNinePatchBorders();
        return ImagesOf(slider) + " margin " + RecordingGfxWrap::Join({slider.GetBackgroundMargin()}) +
               " stretch " + std::to_string(slider.GetStretch()) + " borders " +
               RecordingGfxWrap::Join({float(borders.top), float(borders.bottom), float(borders.left),
                                       float(borders.right)}) +
               " value " + std::to_string(slider.GetRange().GetValue()) + " knob " +
               RecordingGfxWrap::Join({slider.GetKnobWidth(), slider.GetKnobHeight()});
    }
};

TEST_F(SliderStreamTest, AWrittenSliderReadsBackTheSame)
{
    // 12 x 16 rather than 10 x 10, so that the knob size after reading can only come from the
    // image and not from the property.
    AddImage(7, 12, 16);
    CGUISlider slider(nullptr, 1, 2, 110, 20, 3, 0, 10, 1, 0, CGUIBaseSlider::HORIZONTAL, 9);
    slider.SetImages(1, 7, 3, 4, 5);
    slider.SetNinePatchBorders(CGUINinePatch(6, 7, 8, 9));
    slider.SetStretch(true);
    const std::string xml = WritePart(slider, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUISlider>\n<ControlClassID>-16</ControlClassID>\n");
    // The slider's own version is followed at once by that of the base slider block inside it.
    EXPECT_NE(xml.find("<ClassVersion>4</ClassVersion>\n<ClassVersion>5</ClassVersion>\n"), std::string::npos);
    // 17 is the length of the closing tag with its line break, so the comparison starts at the
    // slider's own settings.
    EXPECT_EQ(xml.substr(xml.find("</GUIBaseSlider>\n") + 17),
              "<GUISlider>\n" + Value("ImageIDBackground", "1") + Value("ImageIDKnobNormal", "7") +
                  Value("ImageIDKnobHighlighted", "3") + Value("ImageIDKnobPressed", "4") +
                  Value("ImageIDKnobGrayedOut", "5") + Value("BackgroundMargin", "0.000000") +
                  Value("Stretch", "true") + Borders(6, 7, 8, 9) + "</GUISlider>\n</GUISlider>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(slider, pRead), xml);
    auto* pSlider = dynamic_cast<CGUISlider*>(pRead.get());
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(StateOf(*pSlider), "1 7 3 4 5 margin 0 stretch 1 borders 6,7,8,9 value 3 knob 12,16");
    // Two sliders are alive here, the written one and the one read back, and each holds its own
    // request.
    for (ImageResource_t id : {1, 7, 3, 4, 5})
        EXPECT_EQ(Requests(id), 2) << id;
    EXPECT_TRUE(m_Log.lines.empty());
}

// Versions 1 and 2 put the slider's values before the base block, versions 3 and 4 put them behind
// it in a block of their own. Version 2 adds the borders, version 3 the grayed-out image and
// version 4 the stretch setting.
TEST_F(SliderStreamTest, OlderVersionsHaveTheirOwnOrder)
{
    const std::string margin = Value("BackgroundMargin", "3");
    struct Case
    {
        const char* name;
        std::string block;
        const char* expected;
    };
    const Case cases[] = {
        {"version 1", Value("ClassVersion", "1") + Images(false) + margin + BaseBlock(),
         "1 2 3 4 0 margin 3 stretch 1 borders 9,9,9,9 value 3 knob 10,10"},
        {"version 2", Value("ClassVersion", "2") + Images(false) + margin + Borders(1, 2, 3, 4) + BaseBlock(),
         "1 2 3 4 0 margin 3 stretch 1 borders 1,2,3,4 value 3 knob 10,10"},
        {"version 3",
         Value("ClassVersion", "3") + BaseBlock() + "<GUISlider>\n" + Images(true) + margin + Borders(1, 2, 3, 4) +
             "</GUISlider>\n",
         "1 2 3 4 5 margin 3 stretch 1 borders 1,2,3,4 value 3 knob 10,10"},
        {"version 4",
         Value("ClassVersion", "4") + BaseBlock() + "<GUISlider>\n" + Images(true) + margin +
             Value("Stretch", "false") + Borders(1, 2, 3, 4) + "</GUISlider>\n",
         "1 2 3 4 5 margin 3 stretch 0 borders 1,2,3,4 value 3 knob 10,10"},
    };
    for (const Case& c : cases)
    {
        // Stretch and borders stay where an old version has none.
        CGUISlider slider;
        // Values set beforehand show which settings a block leaves alone: version 1 keeps the
        // borders of 9, and stretch stays on until version 4 brings its own false.
        slider.SetStretch(true);
        slider.SetNinePatchBorders(CGUINinePatch(9, 9, 9, 9));
        ReadPart(slider, c.block);
        EXPECT_EQ(StateOf(slider), c.expected) << c.name;
    }
}

// A margin of 3 comes off both ends of the track: it starts at 10 + 3 = 13 and is 110 - 6 = 104
// long, ending at 120 - 3 = 117. Across the track nothing changes.
TEST_F(SliderStreamTest, TheMarginKeepsTheBackgroundOffTheEnds)
{
    struct Case
    {
        const char* name;
        bool stretch;
        const char* background;
    };
    const Case cases[] = {
        {"plain", false, "Blit 1,0,0,30,8,13,26,104,8,255,0,0.5,0.5"},
        {"stretched", true, "NinePatch 1,13,20,117,40,1,2,3,4,255"},
    };
    for (const Case& c : cases)
    {
        CGUISlider slider;
        ReadPart(slider, Value("ClassVersion", "4") + BaseBlock() + "<GUISlider>\n" + Images(true) +
                             Value("BackgroundMargin", "3") + Value("Stretch", c.stretch ? "true" : "false") +
                             Borders(1, 2, 3, 4) + "</GUISlider>\n");
        // The block was read without a parent and puts the slider at (1, 2); it is attached and
        // moved to (10, 20) to match the fixture's usual numbers.
        slider.SetParent(Root());
        slider.SetXPos(10);
        slider.SetYPos(20);
        EXPECT_EQ(DrawingOf(slider).front(), c.background) << c.name;
        // Detaches the local slider before it goes out of scope.
        slider.SetParent(nullptr);
    }
}

TEST_F(SliderStreamTest, ABlockThatBreaksOffLeavesNoImageToBeFreedTwice)
{
    // Image 2 is shown by another control as well.
    CGUIImage other(Root(), 0, 0, 40, 30, 2, false, 0);
    auto* pSlider = new CGUISlider(Root(), 10, 20, 110, 20, 4, 0, 10, 1, 0, 0, 0);
    pSlider->SetImages(1, 2, 3, 4, 5);
    EXPECT_EQ(Requests(2), 2);
    std::string body = WritePart(*pSlider, false);
    // Cuts off everything from the fourth image on, so the read fails after three images have
    // already been taken from the block.
    body.erase(body.find("<ImageIDKnobPressed>"));
    EXPECT_THROW(ReadPart(*pSlider, body), CGUIStreamingException);
    // After the failure the slider names no image, so its destructor has nothing left to release a
    // second time.
    EXPECT_EQ(ImagesOf(*pSlider), "0 0 0 0 0");
    delete pSlider;
    EXPECT_EQ(Requests(2), 1);
    for (ImageResource_t id : {1, 3, 4, 5})
        EXPECT_EQ(Requests(id), 0) << id;

    CGUISlider slider;
    // Version 4 is the newest and version 1 the oldest that is read; the numbers on either side
    // are refused.
    EXPECT_THROW(ReadPart(slider, Value("ClassVersion", "5")), CGUIStreamingException);
    EXPECT_THROW(ReadPart(slider, Value("ClassVersion", "0")), CGUIStreamingException);
}

} // namespace
