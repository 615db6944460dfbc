/*
 * Pins down the radial progress bar and the radial slider from outside, by the drawing calls they
 * issue, the values they report and the XML they write. The first fixture builds a bar of known
 * size and value, and the cases then change its base, angles or pointer position and compare the
 * recorded result. Pointer presses and moves go in through the fixture, and a recorder attached to
 * the bar collects the values that come out. The streaming cases write a bar, read it back and
 * compare the text, then feed in damaged blocks and count the image requests that remain.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIRadialProgressBar.h"
#include "CGUIRadialSlider.h"
#include "CGUIStreamingException.h"
#include "ControlClassID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Bars at (10, 20), 100 x 100: centre (60, 70). Knob image 7 is 10 x 10.
class RadialBarTest : public BarTest
{
protected:
    // This size is what appears as 10,10 in the knob blits and as 10.0 from GetKnobWidth.
    RadialBarTest() { AddImage(7, 10, 10); }

    // The caller owns the bar, so a loop has destroyed one bar before the next pass builds
    // another. The value is set before any recorder can be attached, so recorded lists start with
    // the test's own changes and leave out the starting value.
    template <class TBar>
    std::unique_ptr<TBar> NewBar(int iValue)
    {
        auto pBar = std::make_unique<TBar>(Root(), 10.0f, 20.0f, 100.0f, 100.0f, 0);
        pBar->SetValue(CGUIValue(iValue));
        Refresh();
        return pBar;
    }
    Calls DrawingOf(CGUIObject& bar)
    {
        Draw(bar);
        return m_Gfx.Drawing();
    }
};

// The unfilled shape is drawn first over all of the span and the filled one over it. At 50 the
// fill ends at 180 - 0.5 x 180 = 90. With the base at the maximum, 75 runs from the end angle 0 up
// to 0.75 x 180 = 135. For the arcs, 25 of a 360 degree span gives 270 - 90 = 180. At the minimum
// the fill is still issued, with equal angles 180 and 180.
TEST_F(RadialBarTest, TheFilledPartStartsAtTheBaseEndAndSweepsItsShare)
{
    struct Case
    {
        const char* name;
        int base;
        bool arcs;
        float start;
        float end;
        int value;
        Calls expected;
    };
    const Case cases[] = {
        {"defaults at 50: the upper-left quarter", CGUIRange::BASE_AT_MINIMUM, false, 180, 0, 50,
         {"Color ff888888", "Ring 10,20,110,120,20,180,0,0,1", "Color ffff0000", "Ring 10,20,110,120,20,180,90,0,1"}},
        {"base at maximum sweeps back from the end", CGUIRange::BASE_AT_MAXIMUM, false, 180, 0, 75,
         {"Color ff888888", "Ring 10,20,110,120,20,180,0,0,1", "Color ffff0000", "Ring 10,20,110,120,20,0,135,0,1"}},
        {"arcs ignore the bar width", CGUIRange::BASE_AT_MINIMUM, true, 270, -90, 25,
         {"Color ff888888", "Arc 10,20,110,120,270,-90,0,1", "Color ffff0000", "Arc 10,20,110,120,270,180,0,1"}},
        {"empty at the minimum", CGUIRange::BASE_AT_MINIMUM, false, 180, 0, 0,
         {"Color ff888888", "Ring 10,20,110,120,20,180,0,0,1", "Color ffff0000", "Ring 10,20,110,120,20,180,180,0,1"}},
    };
    for (const Case& c : cases)
    {
        auto pBar = NewBar<CGUIRadialProgressBar>(0);
        pBar->GetRange().SetBase(c.base);
        pBar->SetValue(CGUIValue(c.value));
        pBar->SetUseArcs(c.arcs);
        pBar->SetAngles(c.start, c.end);
        EXPECT_EQ(DrawingOf(*pBar), c.expected) << c.name;
    }
}

// The calls alternate colour and shape, so entry 0 is the unfilled colour and entry 2 the filled
// one. The global alpha scales only the top byte: 128 x 51 / 255 = 25.6 becomes 25, which is 0x19,
// and 255 becomes 51, which is 0x33.
TEST_F(RadialBarTest, ColoursFollowTheGlobalAlpha)
{
    auto pBar = NewBar<CGUIRadialProgressBar>(50);
    pBar->SetColor(CGUIRadialBar::UNFILLED_COLOR, 0x80102030);
    pBar->SetAlpha(51);
    const Calls drawn = DrawingOf(*pBar);
    // Alpha 0x80 and 0xFF times 51 / 255, truncated.
    EXPECT_EQ(drawn[0], "Color 19102030");
    EXPECT_EQ(drawn[2], "Color 33ff0000");
}

TEST_F(RadialBarTest, TheProgressBarStepsAndStaysInsideItsRange)
{
    auto pBar = NewBar<CGUIRadialProgressBar>(99);
    CValueRecorder recorder;
    recorder.Watch(*pBar);
    pBar->GetRange().SetStepSize(1);
    EXPECT_TRUE(pBar->DoIncrease());
    // Already at 100, the step still returns true but changes nothing, which is why 100 appears
    // only once in the recorded values. The second decrease below behaves the same way at 0.
    EXPECT_TRUE(pBar->DoIncrease());
    EXPECT_EQ(pBar->GetRange().GetValue(), 100);
    pBar->SetValue(CGUIValue(1));
    EXPECT_TRUE(pBar->DoDecrease());
    EXPECT_TRUE(pBar->DoDecrease());
    EXPECT_EQ(pBar->GetRange().GetValue(), 0);
    EXPECT_EQ(recorder.values, (std::vector<int>{100, 1, 0}));
    // Stepping by code works although the bar takes neither input nor focus.
    EXPECT_FALSE(pBar->IsInteractive());
    EXPECT_FALSE(pBar->IsFocussable());
}

// Screen y grows downwards. At 50 the angle is 90 degrees, so the knob centre is (60, 70 - 40) =
// (60, 30) and its corner (55, 25). At 0 the centre is (20, 70) and at 100 it is (100, 70), again
// less 5 on both axes.
TEST_F(RadialBarTest, TheSliderKnobSitsOnTheMiddleOfTheRing)
{
    struct Case
    {
        const char* name;
        int value;
        const char* knob;
    };
    // r = 100 / 2 - 20 / 2 = 40 around (60, 70), less half the knob.
    const Case cases[] = {
        {"50: straight above the centre", 50, "Blit 7,0,0,10,10,55,25,10,10,255,0,0.5,0.5"},
        {"0: at the start, left", 0, "Blit 7,0,0,10,10,15,65,10,10,255,0,0.5,0.5"},
        {"100: at the end, right", 100, "Blit 7,0,0,10,10,95,65,10,10,255,0,0.5,0.5"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewBar<CGUIRadialSlider>(c.value);
        pSlider->SetKnobImage(7);
        const Calls blits = BlitsOf(*pSlider);
        // Must stop here if nothing was drawn, because the next line indexes the first blit.
        ASSERT_EQ(blits.size(), 1u) << c.name;
        EXPECT_EQ(blits[0], c.knob) << c.name;
    }
    // Without a knob image the slider draws no blit at all; the ring itself is not a blit.
    auto pBare = NewBar<CGUIRadialSlider>(50);
    EXPECT_TRUE(BlitsOf(*pBare).empty());
}

// The span of 180 degrees leaves the lower half uncovered, so a pointer there snaps to the nearer
// end, and the point exactly below the centre goes to the start.
TEST_F(RadialBarTest, ThePointerAngleSetsTheSliderValue)
{
    struct Case
    {
        const char* name;
        int base;
        float start;
        float end;
        int x;
        int y;
        int expected;
    };
    // The two up-and-right results differ by more than direction because the fraction is dropped
    // from a different share. Counted from the minimum, 79.5 becomes 79; counted from the maximum,
    // 20.5 becomes 20 and leaves 100 - 20 = 80.
    const Case cases[] = {
        {"exactly below the centre: the minimum", CGUIRange::BASE_AT_MINIMUM, 180, 0, 60, 100, 0},
        {"below, just left: the minimum", CGUIRange::BASE_AT_MINIMUM, 180, 0, 59, 100, 0},
        {"below, just right: the maximum", CGUIRange::BASE_AT_MINIMUM, 180, 0, 61, 100, 100},
        {"straight up: the middle", CGUIRange::BASE_AT_MINIMUM, 180, 0, 60, 30, 50},
        // atan2(30, 40) = 36.87 degrees: 1 - 36.87 / 180 = 0.795.
        {"up and right", CGUIRange::BASE_AT_MINIMUM, 180, 0, 100, 40, 79},
        // The share a / b = 0.205 counts from the maximum.
        {"up and right from the maximum", CGUIRange::BASE_AT_MAXIMUM, 180, 0, 100, 40, 80},
        // An arc of no angle: a / b is 0, the share from the start is 1.
        {"no angle span", CGUIRange::BASE_AT_MINIMUM, 90, 90, 100, 40, 100},
    };
    for (const Case& c : cases)
    {
        // Starting at 50 makes the straight-up case a press without a change, for which nothing
        // may be reported.
        auto pSlider = NewBar<CGUIRadialSlider>(50);
        pSlider->GetRange().SetBase(c.base);
        pSlider->SetAngles(c.start, c.end);
        CValueRecorder recorder;
        recorder.Watch(*pSlider);
        Press(c.x, c.y);
        EXPECT_EQ(pSlider->GetRange().GetValue(), c.expected) << c.name;
        // Releasing at the same point must neither move the value nor report it again.
        Release(c.x, c.y);
        EXPECT_EQ(pSlider->GetRange().GetValue(), c.expected) << c.name;
        // Reported once, when it changed.
        EXPECT_EQ(recorder.values, c.expected == 50 ? std::vector<int>{} : std::vector<int>{c.expected}) << c.name;
    }
}

TEST_F(RadialBarTest, ADragFollowsThePointerAndRepaints)
{
    auto pSlider = NewBar<CGUIRadialSlider>(50);
    CValueRecorder recorder;
    recorder.Watch(*pSlider);
    Press(20, 70);
    // Drops the areas left by the press, so that the check below sees only what the move repaints:
    // the whole bar, not just the knob.
    m_Gfx.ClearInvalidatedAreas();
    MoveTo(100, 70);
    EXPECT_EQ(pSlider->GetRange().GetValue(), 100);
    EXPECT_EQ(m_Gfx.Areas(), (std::vector<std::string>{"10,20,110,120"}));
    Release(100, 70);
    EXPECT_EQ(recorder.values, (std::vector<int>{0, 100}));
}

class RadialBarStreamTest : public RadialBarTest
{
protected:
    // Cuts from the radial bar's group to the end of the text, closing tags included. A missing
    // group gives an empty string, so the comparison fails readably; substr would throw if given
    // npos.
    static std::string OwnGroup(const std::string& xml)
    {
        const size_t start = xml.find("<GUIRadialBar>");
        return start == std::string::npos ? std::string() : xml.substr(start);
    }
};

TEST_F(RadialBarStreamTest, AWrittenSliderReadsBackTheSame)
{
    auto pSlider = NewBar<CGUIRadialSlider>(30);
    pSlider->SetKnobImage(7);
    pSlider->SetColor(CGUIRadialBar::UNFILLED_COLOR, 0x11223344);
    pSlider->SetUseArcs(true);
    pSlider->SetBarWidth(12);
    pSlider->SetAngles(200, -20);
    const std::string xml = WritePart(*pSlider, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIRadialSlider>\n<ControlClassID>-69</ControlClassID>\n");
    EXPECT_EQ(OwnGroup(xml), "<GUIRadialBar>\n<UnfilledColor>0x11223344</UnfilledColor>\n"
                             "<FilledColor>0xffff0000</FilledColor>\n" +
                                 Value("UseArcs", "true") + Value("BarWidth", "12.000000") +
                                 Value("StartAngle", "200.000000") + Value("EndAngle", "-20.000000") +
                                 "</GUIRadialBar>\n<GUIRadialSlider>\n" + Value("ImageKnob", "7") +
                                 "</GUIRadialSlider>\n</GUIRadialSlider>\n");
    // Declared here so that the copy stays alive beside the slider it was written from. Each of
    // them holds the knob image, hence the 2 requests below.
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSlider, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIRadialSlider*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // From 200 down to -20 is 220 degrees, so a negative end angle has to survive the stream with
    // its sign.
    EXPECT_EQ(pCopy->GetAngleSpan(), 220.0f);
    EXPECT_EQ(pCopy->GetKnobWidth(), 10.0f);
    EXPECT_EQ(pCopy->GetRange().GetValue(), 30);
    EXPECT_EQ(Requests(7), 2);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(RadialBarStreamTest, TheProgressBarHasNoOwnGroup)
{
    auto pBar = NewBar<CGUIRadialProgressBar>(40);
    const std::string xml = WritePart(*pBar, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")),
              "<GUIRadialProgressBar>\n<ControlClassID>-68</ControlClassID>\n");
    EXPECT_NE(xml.find("<ClassVersion>1</ClassVersion>\n<ClassVersion>1</ClassVersion>\n<ClassVersion>4"),
              std::string::npos);
    // The two closing tags with their line ends take 16 + 24 = 40 characters. Nothing stands
    // between them, so the progress bar adds no group after that of the radial bar.
    EXPECT_EQ(xml.substr(xml.size() - 40), "</GUIRadialBar>\n</GUIRadialProgressBar>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pBar, pRead), xml);
}

TEST_F(RadialBarStreamTest, AnUnreadableBlockIsRefusedAndFreesTheKnob)
{
    auto pSlider = NewBar<CGUIRadialSlider>(30);
    pSlider->SetKnobImage(7);
    // Written while the knob is still set, because each failed read below clears it.
    const std::string body = WritePart(*pSlider, false);
    struct Case
    {
        const char* name;
        std::string block;
        // Null where no log line is checked, only the exception.
        const char* logged;
    };
    const Case cases[] = {
        {"newer version", WithClassVersion(body, 2),
         "ERROR: GUIRadialSlider::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"cut off", body.substr(0, body.find("<ImageKnob>")), nullptr},
    };
    for (const Case& c : cases)
    {
        // The read before has freed the knob. Without setting it again, the checks for 0 would
        // pass in the second case even if that read had released nothing.
        pSlider->SetKnobImage(7);
        EXPECT_THROW(ReadPart(*pSlider, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(pSlider->GetKnobImage(), 0) << c.name;
        EXPECT_EQ(Requests(7), 0) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
    }
}

} // namespace
