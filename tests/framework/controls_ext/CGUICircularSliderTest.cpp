/*
 * Checks a circular slider from three sides: the way from value to knob position and from pointer
 * back to value, the images drawn for each input state, and streaming. The fixture sets the
 * minimum knob size and adds test images of known sizes, and NewSlider builds a slider whose steps
 * lie 18 degrees apart by default, so that the expected numbers can be worked out by hand. The
 * geometry and drawing tests walk a table and build a new slider for each case. The streaming
 * tests write a slider as text, edit or cut that text, and read it back. Request counts show
 * whether an image is still held.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUICircularSlider.h"
#include "CGUIStreamingException.h"
#include "StandardImageID.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Sliders at (10, 20), 100 x 100 (centre (60, 70)), radius 40, angles -90
// to 90, range 0 to 10. Background 1 (30 x 8), knobs normal 2,
// highlighted 3, pressed 4, grayed out 5 (each 10 x 10), 8 is 14 x 12.
class CircularSliderTest : public BarTest
{
protected:
    CircularSliderTest()
    {
        // The lower limit for the knob size; it is also what remains when the normal knob image is
        // 0.
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        AddImage(1, 30, 8);
        for (ImageResource_t id = 2; id <= 5; ++id)
            AddImage(id, 10, 10);
        // Larger than the minimum knob size and not square, so that a knob size of 12 or 14 tells
        // which side of the image it came from.
        AddImage(8, 14, 12);
    }
    // The defaults spread 10 steps over 180 degrees, so value v lies at -90 + 18 x v when counted
    // from the minimum. SetImages runs after construction and so replaces whatever images the
    // constructor chose.
    std::unique_ptr<CGUICircularSlider> NewSlider(int iValue, int iBase = CGUIRange::BASE_AT_MINIMUM,
                                                  float fStart = -90, float fEnd = 90, int iMin = 0, int iMax = 10)
    {
        auto pSlider = std::make_unique<CGUICircularSlider>(Root(), 10.0f, 20.0f, 100.0f, 100.0f, 40.0f, fStart, fEnd,
                                                            iValue, iMin, iMax, 1, iBase, 0);
        pSlider->SetImages(1, 2, 3, 4, 5);
        Refresh();
        return pSlider;
    }
    void UseStandardImages(bool bOn) { Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, bOn); }
};

// The rectangles are relative to the slider's own corner: half its size, 50, less half the knob,
// 5, gives the 45 in the formula. With the base at the maximum the way is measured from the other
// end, so value 2 gives (10 - 2) / 10 x 180 - 90 = 54.
TEST_F(CircularSliderTest, TheKnobRunsOnTheCircleAtTheValuesAngle)
{
    struct Case
    {
        const char* name;
        int value;
        int base;
        float angle;
        const char* knob;
    };
    // Top-left corner (cos(angle - 90) x 40 + 45, sin(angle - 90) x 40 + 45).
    const Case cases[] = {
        {"middle: straight up", 5, CGUIRange::BASE_AT_MINIMUM, 0, "45,5,55,15"},
        {"minimum: left", 0, CGUIRange::BASE_AT_MINIMUM, -90, "5,45,15,55"},
        {"maximum: right", 10, CGUIRange::BASE_AT_MINIMUM, 90, "85,45,95,55"},
        {"base at maximum counts from the end", 2, CGUIRange::BASE_AT_MAXIMUM, 54, "77.3607,21.4886,87.3607,31.4886"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(0, c.base);
        pSlider->SetValue(CGUIValue(c.value));
        EXPECT_NEAR(pSlider->GetKnobAngle(), c.angle, 1e-4) << c.name;
        EXPECT_EQ(RectOf(pSlider->GetKnobRect()), c.knob) << c.name;
    }
}

TEST_F(CircularSliderTest, ThePointerAngleSetsTheValue)
{
    struct Case
    {
        const char* name;
        int base;
        bool smooth;
        int x;
        int y;
        int value;
        float knobAngle;
    };
    // Angles clockwise from 12 o'clock around (60, 70); step positions every
    // 18 degrees.
    const Case cases[] = {
        {"right of the centre", CGUIRange::BASE_AT_MINIMUM, false, 100, 70, 10, 90},
        {"straight up", CGUIRange::BASE_AT_MINIMUM, false, 60, 30, 5, 0},
        {"exactly left: -90, the start", CGUIRange::BASE_AT_MINIMUM, false, 20, 70, 0, -90},
        {"below: -180, clamped to the start", CGUIRange::BASE_AT_MINIMUM, false, 60, 110, 0, -90},
        // atan2(20, 40) = 26.57 degrees: t = 116.57 / 180 x 10 = 6.48.
        {"between two steps: snapped", CGUIRange::BASE_AT_MINIMUM, false, 80, 30, 6, 18},
        {"between two steps: smooth", CGUIRange::BASE_AT_MINIMUM, true, 80, 30, 6, 26.5651f},
        {"from the maximum", CGUIRange::BASE_AT_MAXIMUM, false, 80, 30, 4, 18},
    };
    for (const Case& c : cases)
    {
        // The start value 3 is expected by none of the cases, so each press has to change the
        // value and be reported.
        auto pSlider = NewSlider(3, c.base);
        pSlider->SetSmoothControl(c.smooth);
        CValueRecorder recorder;
        recorder.Watch(*pSlider);
        Press(c.x, c.y);
        Release(c.x, c.y);
        EXPECT_EQ(pSlider->GetRange().GetValue(), c.value) << c.name;
        // Without smooth control the knob goes to the step of the rounded value, 6 x 18 - 90 = 18.
        // With it the knob stays at the pointer's angle while the value is still rounded. From the
        // maximum, 10 - 6.48 = 3.52 rounds to 4, which lies at the same 18 degrees.
        EXPECT_NEAR(pSlider->GetKnobAngle(), c.knobAngle, 1e-3) << c.name;
        // One entry for press and release together: letting go at the same point must not report
        // the value again.
        EXPECT_EQ(recorder.values, std::vector<int>{c.value}) << c.name;
    }
}

// With equal limits or equal angles, a plain conversion between value and angle would divide by
// zero.
TEST_F(CircularSliderTest, DegenerateRangesGiveNoNaN)
{
    struct Case
    {
        const char* name;
        float start;
        float end;
        int min;
        int max;
        int base;
        int value;
        float knobAngle;
    };
    const Case cases[] = {
        // Value 0 clamps into the range; the knob angle 0 into the angles.
        {"minimum equals maximum", -90, 90, 3, 3, CGUIRange::BASE_AT_MINIMUM, 3, 0},
        {"minimum equals maximum, angles above 0", 10, 90, 3, 3, CGUIRange::BASE_AT_MINIMUM, 3, 10},
        {"no angle range, base at minimum", 30, 30, 0, 10, CGUIRange::BASE_AT_MINIMUM, 0, 30},
        {"no angle range, base at maximum", 30, 30, 0, 10, CGUIRange::BASE_AT_MAXIMUM, 10, 30},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(5, c.base, c.start, c.end, c.min, c.max);
        // This point is 40 right of and 30 above the centre, about 53 degrees, so it is clamped to
        // 30 where both angles are 30. In those two cases the start value 5 differs from the
        // expected 0 and 10, so a press without effect would fail.
        Press(100, 40);
        EXPECT_EQ(pSlider->GetRange().GetValue(), c.value) << c.name;
        // The exact comparison also catches NaN, which is unequal to every number.
        EXPECT_EQ(pSlider->GetKnobAngle(), c.knobAngle) << c.name;
        Release(100, 40);
    }
}

TEST_F(CircularSliderTest, DrawsTheBackgroundStretchedAndTheKnobOfTheState)
{
    struct Case
    {
        const char* name;
        std::vector<InputState> states;
        ImageResource_t knob;
    };
    const Case cases[] = {
        {"normal", {STATE_NORMAL}, 2},
        {"highlighted", {STATE_HIGHLIGHTED}, 3},
        {"focussed", {STATE_FOCUSSED}, 3},
        {"grayed out", {STATE_GRAYED_OUT}, 5},
        {"pressed before highlighted", {STATE_HIGHLIGHTED, STATE_PRESSED}, 4},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(5);
        // The states are entered one after another, so in the last case the slider is highlighted
        // when it gets pressed, and the pressed knob must win.
        for (InputState state : c.states)
            EnterStates(*pSlider, {state});
        pSlider->SetValue(CGUIValue(5));
        const Calls blits = BlitsOf(*pSlider);
        // Stops the test on a wrong count, because the next lines index both entries.
        ASSERT_EQ(blits.size(), 2u) << c.name;
        EXPECT_EQ(blits[0], "Blit 1,0,0,30,8,10,20,100,100,255,0,0.5,0.5") << c.name;
        // The knob keeps its 10 x 10 size and lands at the slider's corner plus its own offset,
        // (10 + 45, 20 + 5) for value 5. The background's 30 x 8 is stretched over the whole 100 x
        // 100.
        EXPECT_EQ(blits[1], "Blit " + std::to_string(c.knob) + ",0,0,10,10,55,25,10,10,255,0,0.5,0.5") << c.name;
        Release(0, 0);
    }
}

TEST_F(CircularSliderTest, StandardImagesOnlyForSlidersBuiltInCode)
{
    UseStandardImages(true);
    // Built with all arguments while the property is on, the slider takes four standard images;
    // the grayed out knob has none and stays 0.
    CGUICircularSlider built(Root(), 0, 0, 100, 100, 40, 0, 360, 0, 0, 10, 1, 0, 0);
    ImageResource_t ids[5] = {};
    built.GetImages(ids[0], ids[1], ids[2], ids[3], ids[4]);
    EXPECT_EQ(std::vector<ImageResource_t>(ids, ids + 5),
              (std::vector<ImageResource_t>{IMG_STDCTRL_SLD_BG, IMG_STDCTRL_SLD_KNOB_NORMAL,
                                            IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED, IMG_STDCTRL_SLD_KNOB_PRESSED, 0}));
    EXPECT_EQ(Requests(IMG_STDCTRL_SLD_BG), 1);
    // The constructor without arguments must leave the images at 0 although the property is still
    // on, since a slider made for reading gets its IDs from the stream.
    CGUICircularSlider streamed;
    EXPECT_EQ(ImagesOf(streamed), "0 0 0 0 0");
}

TEST_F(CircularSliderTest, SetImagesSizesTheKnobAtLeastToTheMinimum)
{
    auto pSlider = NewSlider(5);
    pSlider->SetImages(1, 8, 3, 4, 5);
    // The 14 x 12 image gives 12, which is above the minimum of 10 and so is kept.
    EXPECT_EQ(pSlider->GetKnobSize(), 12.0f);
    pSlider->SetImages(1, 0, 3, 4, 5);
    EXPECT_EQ(pSlider->GetKnobSize(), 10.0f);
    // Replacing image 8 by 0 must also give its request back.
    EXPECT_EQ(Requests(8), 0);
}

// Adds no set-up; it gives the streaming tests a suite name of their own.
class CircularSliderStreamTest : public CircularSliderTest
{
};

TEST_F(CircularSliderStreamTest, AWrittenSliderReadsBackTheSame)
{
    auto pSlider = NewSlider(4);
    pSlider->SetImages(1, 8, 3, 4, 5);
    pSlider->SetSmoothControl(true);
    const std::string xml = WritePart(*pSlider, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")),
              "<GUICircularSlider>\n<ControlClassID>-6</ControlClassID>\n");
    // The search starts at 1 to skip the outer tag at position 0 and find the inner block of the
    // same name, which holds the slider's own fields.
    EXPECT_EQ(xml.substr(xml.find("<GUICircularSlider>", 1)),
              "<GUICircularSlider>\n" + Value("SmoothControl", "true") + Value("ImageIDBackground", "1") +
                  Value("ImageIDKnobNormal", "8") + Value("ImageIDKnobHighlighted", "3") +
                  Value("ImageIDKnobPressed", "4") + Value("ImageIDKnobGrayedOut", "5") +
                  Value("CircleRadius", "40.000000") + Value("StartAngle", "-90.000000") +
                  Value("EndAngle", "90.000000") + "</GUICircularSlider>\n</GUICircularSlider>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSlider, pRead), xml);
    auto* pCopy = dynamic_cast<CGUICircularSlider*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // Read, the knob takes the normal knob image's width.
    EXPECT_EQ(pCopy->GetKnobSize(), 14.0f);
    EXPECT_EQ(pCopy->GetRange().GetValue(), 4);
    // The angle is not among the written fields; it follows from the value: 4 x 18 - 90 = -18.
    EXPECT_NEAR(pCopy->GetKnobAngle(), -18.0f, 1e-4);
    // One request belongs to the slider and one to its copy.
    for (ImageResource_t id : {1, 8, 3, 4, 5})
        EXPECT_EQ(Requests(id), 2) << id;
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CircularSliderStreamTest, AStartAboveTheEndIsTakenOneTurnLower)
{
    auto pSlider = NewSlider(4);
    std::string body = WritePart(*pSlider, false);
    // The start 270 lies above the end 90; one turn lower, 270 - 360 = -90, is the same point on
    // the circle but below the end.
    body = WithElement(WithElement(body, "StartAngle", "270"), "EndAngle", "90");
    CGUICircularSlider read;
    ReadPart(read, body);
    EXPECT_EQ(read.GetStartAngle(), -90.0f);
    EXPECT_EQ(read.GetEndAngle(), 90.0f);
    EXPECT_EQ(ElementOf(WritePart(read, false), "StartAngle"), "-90.000000");
}

TEST_F(CircularSliderStreamTest, ABrokenBlockLeavesNoImageToBeFreedTwice)
{
    auto pSlider = NewSlider(4);
    std::string body = WritePart(*pSlider, false);
    // Cuts the block right behind the five image IDs, so that reading fails at a point where the
    // images have been read already.
    body.erase(body.find("<CircleRadius>"));
    EXPECT_THROW(ReadPart(*pSlider, body), CGUIStreamingException);
    // IDs and requests must both be 0 after the throw: an ID left behind would be released once
    // more when the slider is destroyed.
    EXPECT_EQ(ImagesOf(*pSlider), "0 0 0 0 0");
    for (ImageResource_t id : {1, 2, 3, 4, 5})
        EXPECT_EQ(Requests(id), 0) << id;
    // A class version above the current one is refused with a throw and a log line that names both
    // versions.
    EXPECT_THROW(ReadPart(*pSlider, Value("ClassVersion", "2")), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUICircularSlider::ReadFromStream: Incompatible class version! Current version is 1, "
                       "read version is 2.\n"));
}

} // namespace
