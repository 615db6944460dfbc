/*
 * Checks how a knob turns a value into an angle and back, through drawing, dragging, range changes
 * and streaming. The default knob spreads 0 to 360 over -180 to 180 degrees, so expected angles
 * can be read off the value by taking away 180. Drags change the angle first and the value
 * follows; setting the range or reading a stream works the other way, from value to angle. Image
 * request counts show that a knob takes and gives up its images in step with what it displays.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIKnob.h"
#include "CGUIStreamingException.h"
#include "StandardImageID.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Knobs at (10, 20), 100 x 100 (centre (60, 70)), angles -180 to 180 over
// the range 0 to 360, so that a value is its angle plus 180. Image 9 is
// 40 x 30, image 1 a background.
class KnobTest : public BarTest
{
protected:
    KnobTest()
    {
        AddImage(1, 30, 8);
        AddImage(9, 40, 30);
    }
    // The defaults suit tests that read angles off values; the other parameters serve those that
    // need a narrow, empty or reversed-base range.
    std::unique_ptr<CGUIKnob> NewKnob(int iValue, float fStart = -180, float fEnd = 180, int iMin = 0,
                                      int iMax = 360, int iBase = CGUIRange::BASE_AT_MINIMUM)
    {
        auto pKnob = std::make_unique<CGUIKnob>(Root(), 10.0f, 20.0f, 100.0f, 100.0f, fStart, fEnd, iValue, iMin,
                                                iMax, 1, iBase, 0);
        Refresh();
        return pKnob;
    }
    Calls DrawingOf(CGUIObject& knob)
    {
        Draw(knob);
        return m_Gfx.Drawing();
    }
};

TEST_F(KnobTest, TheDrawnKnobPointsItsLineAtTheAngle)
{
    struct Case
    {
        const char* name;
        int value;
        const char* line;
    };
    // Radius 50, line length 15: from 50 to 35 pixels off the centre.
    const Case cases[] = {
        {"angle 0: straight up", 180, "Line 60,20,60,35"},
        {"angle 90: to the right", 270, "Line 110,70,95,70"},
        {"angle -90: to the left", 90, "Line 10,70,25,70"},
    };
    for (const Case& c : cases)
    {
        auto pKnob = NewKnob(c.value);
        // A width other than the knob's own 3 is set first, so that the closing "LineWidth 2"
        // proves the knob puts back what it found.
        m_Gfx.SetLineWidth(2);
        // The ellipse is given by its corners: 10 + 100 and 20 + 100 make 110 and 120. With 0
        // degrees at the top, the outer end of the line lies at 60 + 50 * sin(angle), 70 - 50 *
        // cos(angle); for 90 degrees that is 110, 70, and 15 further in 95, 70.
        EXPECT_EQ(DrawingOf(*pKnob), (Calls{"Color ff888888", "Ellipse 10,20,110,120,1", "LineWidth 3",
                                            "Color ffff0000", c.line, "LineWidth 2"}))
            << c.name;
    }
}

TEST_F(KnobTest, AKnobImageIsDrawnRotatedOverTheWholeControl)
{
    auto pKnob = NewKnob(270);
    pKnob->SetImages(1, 9);
    // Both images are stretched to 100 x 100 whatever their size. The three last fields carry the
    // rotation: the background stays at 0 while the knob image turns by 90, the angle of value
    // 270, about its middle at 0.5, 0.5.
    EXPECT_EQ(DrawingOf(*pKnob), (Calls{"Blit 1,0,0,30,8,10,20,100,100,255,0,0.5,0.5",
                                        "Blit 9,0,0,40,30,10,20,100,100,255,90,0.5,0.5"}));
    EXPECT_FALSE(pKnob->IsInteractive());
}

TEST_F(KnobTest, StandardImagesOnlyForKnobsBuiltInCode)
{
    // The property is set before the knob is built, as the images are expected straight after
    // construction.
    Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, true);
    auto pKnob = NewKnob(0);
    EXPECT_EQ(pKnob->GetBackgroundImage(), IMG_STDCTRL_KNOB_BG);
    EXPECT_EQ(pKnob->GetKnobImage(), IMG_STDCTRL_KNOB_HANDLE);
    EXPECT_EQ(Requests(IMG_STDCTRL_KNOB_HANDLE), 1);
    // The default constructor, used for reading a stream, leaves the images empty even with the
    // property set, so that the stream decides on them.
    CGUIKnob streamed;
    EXPECT_EQ(streamed.GetKnobImage(), 0);
    // 0 and 360 normalised.
    EXPECT_EQ(streamed.GetStartAngle(), 0.0f);
    EXPECT_EQ(streamed.GetEndAngle(), 0.0f);
}

TEST_F(KnobTest, DraggingTurnsTheKnob)
{
    struct Case
    {
        const char* name;
        bool axis;
        int orientation;
        bool smooth;
        float dx;
        float dy;
        float x;
        float y;
        int value;
        float knobAngle;
    };
    // Without axis control the pointer position decides and the deltas are 0; with it the deltas
    // decide, one degree a pixel. The 99 in the first two axis cases lies on the axis that must be
    // ignored.
    const Case cases[] = {
        {"around the centre: right", false, 0, false, 0, 0, 100, 70, 270, 90},
        {"around the centre: below is -180", false, 0, false, 0, 0, 60, 110, 0, -180},
        {"horizontal axis: right turns clockwise", true, CGUIKnob::HORIZONTAL, false, 10, 99, 0, 0, 190, 10},
        {"vertical axis: up turns clockwise", true, CGUIKnob::VERTICAL, false, 99, -10, 0, 0, 190, 10},
        {"other orientation: no turn", true, 2, false, 10, -10, 0, 0, 180, 0},
        {"past the end: clamped", true, CGUIKnob::HORIZONTAL, false, 500, 0, 0, 0, 360, 180},
        {"smooth: the knob shows the dragged angle", true, CGUIKnob::HORIZONTAL, true, 10.5f, 0, 0, 0, 190, 10.5f},
    };
    for (const Case& c : cases)
    {
        auto pKnob = NewKnob(180);
        pKnob->SetAxisControl(c.axis);
        pKnob->SetOrientation(c.orientation);
        pKnob->SetSmoothControl(c.smooth);
        EXPECT_TRUE(pKnob->DoDrag(c.dx, c.dy, c.x, c.y)) << c.name;
        EXPECT_EQ(pKnob->GetRange().GetValue(), c.value) << c.name;
        EXPECT_NEAR(pKnob->GetKnobAngle(), c.knobAngle, 1e-4) << c.name;
    }
}

TEST_F(KnobTest, ADragEndTakesThePointerOnlyAroundTheCentre)
{
    auto pKnob = NewKnob(180);
    EXPECT_TRUE(pKnob->DoDragEnd(100, 70));
    EXPECT_EQ(pKnob->GetRange().GetValue(), 270);
    pKnob->SetAxisControl(true);
    // The point (60, 20) is straight above the centre and would give value 180 if it were used.
    // Under axis control a position means nothing, so 270 stays.
    EXPECT_TRUE(pKnob->DoDragEnd(60, 20));
    EXPECT_EQ(pKnob->GetRange().GetValue(), 270);
}

TEST_F(KnobTest, DegenerateRangesGiveNoNaN)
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
    };
    // Converting between value and angle takes a share of a span, and a span of zero would give 0
    // / 0. Here the value span is empty in the first case and the angle span in the other two,
    // where the value falls back to the end its base names.
    const Case cases[] = {
        // Value 0, clamped into the range.
        {"minimum equals maximum", -180, 180, 5, 5, CGUIRange::BASE_AT_MINIMUM, 5},
        // 0 and 360 normalised to 0 and 0: the base end.
        {"no angle range, base at minimum", 0, 360, 0, 10, CGUIRange::BASE_AT_MINIMUM, 0},
        {"no angle range, base at maximum", 0, 360, 0, 10, CGUIRange::BASE_AT_MAXIMUM, 10},
    };
    for (const Case& c : cases)
    {
        auto pKnob = NewKnob(3, c.start, c.end, c.min, c.max, c.base);
        pKnob->DoDrag(0, 0, 100, 40);
        EXPECT_EQ(pKnob->GetRange().GetValue(), c.value) << c.name;
        EXPECT_FALSE(std::isnan(pKnob->GetKnobAngle())) << c.name;
    }
}

TEST_F(KnobTest, SetMinMaxReportsAndTurnsTheKnobToTheValuesShare)
{
    auto pKnob = NewKnob(270);
    CValueRecorder recorder;
    recorder.Watch(*pKnob);
    pKnob->SetMinMax(0, 100);
    // The old value 270 lies beyond the new maximum and is clamped to 100, reported once. That is
    // the whole of the range 0 to 100, so both angles go to the end angle, 180.
    EXPECT_EQ(recorder.values, std::vector<int>{100});
    EXPECT_EQ(pKnob->GetKnobAngle(), 180.0f);
    EXPECT_EQ(pKnob->GetDragAngle(), 180.0f);
}

class KnobStreamTest : public KnobTest
{
};

TEST_F(KnobStreamTest, AWrittenKnobReadsBackTheSame)
{
    auto pKnob = NewKnob(90);
    pKnob->SetImages(1, 9);
    pKnob->SetAxisControl(true);
    pKnob->SetOrientation(CGUIKnob::VERTICAL);
    pKnob->SetDrawnKnob(0x11223344, 40, 0x55667788, 2, 10);
    const std::string xml = WritePart(*pKnob, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIKnob>\n<ControlClassID>-56</ControlClassID>\n");
    // The knob angle is not among the elements. The copy works it out again from the value, 90 -
    // 180 = -90, as checked below.
    EXPECT_EQ(xml.substr(xml.find("<GUIKnob>", 1)),
              "<GUIKnob>\n" + Value("AxisControl", "true") + Value("Orientation", "1") +
                  Value("SmoothControl", "false") + Value("ImageIDBackground", "1") + Value("ImageIDKnob", "9") +
                  Value("KnobColor", "0x11223344") + Value("KnobRadius", "40.000000") +
                  Value("LineColor", "0x55667788") + Value("LineWidth", "2.000000") +
                  Value("LineLength", "10.000000") + Value("StartAngle", "-180.000000") +
                  Value("EndAngle", "180.000000") + "</GUIKnob>\n</GUIKnob>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pKnob, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIKnob*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetKnobAngle(), -90.0f);
    // One request belongs to the original and one to the copy; a count of 3 would mean that
    // reading had requested the image twice.
    EXPECT_EQ(Requests(9), 2);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(KnobStreamTest, AnglesAreNormalisedOnReading)
{
    auto pKnob = NewKnob(90);
    const std::string body =
        WithElement(WithElement(WritePart(*pKnob, false), "StartAngle", "-200"), "EndAngle", "200");
    CGUIKnob read;
    ReadPart(read, body);
    // Angles are brought into -180 to 180 by whole turns: -200 + 360 = 160 and 200 - 360 = -160.
    // The range then no longer has its start below its end.
    EXPECT_EQ(read.GetStartAngle(), 160.0f);
    EXPECT_EQ(read.GetEndAngle(), -160.0f);
}

TEST_F(KnobStreamTest, ReadingKeepsTheValueItRead)
{
    // Taken back from its angle, value 1 of 0 to 100 over -135 to 135
    // degrees would come out as 0.9999989 and truncate to 0.
    auto pKnob = NewKnob(1, -135, 135, 0, 100);
    CGUIKnob read;
    ReadPart(read, WritePart(*pKnob, false));
    EXPECT_EQ(read.GetRange().GetValue(), 1);
    // 270 degrees over 100 values are 2.7 a step, so value 1 lies at -135 + 2.7 = -132.3.
    EXPECT_NEAR(read.GetKnobAngle(), -132.3f, 1e-4);
}

TEST_F(KnobStreamTest, AVersionOneBlockKeepsTheLookItHasNot)
{
    auto pKnob = NewKnob(180);
    pKnob->SetImages(1, 9);
    pKnob->SetDrawnKnob(0x11223344, 40, 0x55667788, 2, 10);
    std::string body = WithClassVersion(WritePart(*pKnob, false), 1);
    const size_t from = body.find("<ImageIDKnob>");
    // Everything from the knob image up to the start angle is replaced by four image IDs, one for
    // each state. This takes out the colours, the radius and the line sizes as well, which version
    // 1 does not have.
    body.replace(from, body.find("<StartAngle>") - from,
                 Value("ImageIDKnobNormal", "2") + Value("ImageIDKnobHighlighted", "3") +
                     Value("ImageIDKnobPressed", "4") + Value("ImageIDKnobGrayedOut", "5"));
    CGUIKnob read;
    // The image is set before reading, so that keeping it can be told from having none. The
    // background is in the block and changes from 0 to 1; the colour, radius and line length stay
    // at what a new knob has.
    read.SetImages(0, 9);
    ReadPart(read, body);
    EXPECT_EQ(read.GetKnobImage(), 9);
    EXPECT_EQ(read.GetBackgroundImage(), 1);
    EXPECT_EQ(read.GetKnobColor(), 0xFF888888u);
    EXPECT_EQ(read.GetKnobRadius(), 50.0f);
    EXPECT_EQ(read.GetLineLength(), 15.0f);
    // The four old IDs have to be consumed to reach the angles, but none of those images may be
    // requested.
    for (ImageResource_t id : {2, 3, 4, 5})
        EXPECT_EQ(Requests(id), 0) << id;
    EXPECT_EQ(Requests(9), 2);

    // Without a knob image it stays a drawn circle.
    CGUIKnob plain;
    ReadPart(plain, body);
    EXPECT_EQ(plain.GetKnobImage(), 0);
}

TEST_F(KnobStreamTest, AnUnreadableBlockIsRefused)
{
    auto pKnob = NewKnob(180);
    pKnob->SetImages(1, 9);
    const std::string body = WritePart(*pKnob, false);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // The cut comes after the image IDs, so the last case fails with images already read, while
    // the first two fail on the version number, above 2 and below 1.
    const Case cases[] = {
        {"newer version", WithClassVersion(body, 3)},
        {"older than the oldest", WithClassVersion(body, 0)},
        {"cut off", body.substr(0, body.find("<LineColor>"))},
    };
    for (const Case& c : cases)
    {
        // A failed read leaves the knob without images, so they are set again to give the next
        // case something to lose.
        pKnob->SetImages(1, 9);
        EXPECT_THROW(ReadPart(*pKnob, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(Requests(9), 0) << c.name;
        EXPECT_EQ(Requests(1), 0) << c.name;
    }
    EXPECT_TRUE(Logged("ERROR: GUIKnob::ReadFromStream: Incompatible class version! Current version is 2, read "
                       "version is 3.\n"));
}

} // namespace
