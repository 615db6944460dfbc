/*
 * Checks how a gauge turns its value into a needle angle, what it draws and repaints for that, and
 * how its state is written and read. GaugeTest builds gauges and compares the recorded drawing
 * calls as strings; GaugeStreamTest adds a ready-made bar block and a one-line summary of a
 * gauge's state. A test usually sets a value, then draws or streams the gauge, so exact pixels,
 * call order and number formats are all part of what is checked. The recorders are shared within a
 * test, which is why invalidated areas are cleared before a step that looks at them.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIGauge.h"
#include "CGUIStreamingException.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Gauges at (10, 20), 100 x 100 (centre (60, 70)), range 0 to 100, angles
// 0 to 180. Image 1 (30 x 8) is a gauge, image 9 (40 x 30) a needle.
class GaugeTest : public BarTest
{
protected:
    // The two sizes differ from each other and from the 100 x 100 gauge, so a swapped image, width
    // or height shows up in the Blit strings.
    GaugeTest()
    {
        AddImage(1, 30, 8);
        AddImage(9, 40, 30);
    }
    // Image number 0 stands for no image; without a needle image the needle is drawn as a line.
    // With no parent given the gauge hangs under Root(). The caller owns the result.
    std::unique_ptr<CGUIGauge> NewGauge(ImageResource_t gauge = 0, ImageResource_t needle = 0,
                                        CGUICompositeObject* pParent = nullptr)
    {
        auto pGauge = std::make_unique<CGUIGauge>(pParent != nullptr ? pParent : Root(), 10.0f, 20.0f, 100.0f,
                                                  100.0f, 0, 100, 0.0f, 180.0f, gauge, needle, 0);
        Refresh();
        return pGauge;
    }
    Calls DrawingOf(CGUIObject& gauge)
    {
        Draw(gauge);
        return m_Gfx.Drawing();
    }
};

// The angle is the value's share of the range spread over 0 to 180 degrees, counted from the left.
// Value 50 gives 90 degrees, so the 50 pixel needle runs from (60, 70) up to (60, 20).
TEST_F(GaugeTest, TheDrawnNeedleTurnsClockwiseFromNineOClock)
{
    struct Case
    {
        const char* name;
        int value;
        const char* shadow;
        const char* needle;
    };
    // Length 50, width 3; the shadow 3 pixels lower.
    const Case cases[] = {
        {"minimum: left", 0, "Line 60,73,10,73", "Line 60,70,10,70"},
        {"50: straight up", 50, "Line 60,73,60,23", "Line 60,70,60,20"},
        {"maximum: right", 100, "Line 60,73,110,73", "Line 60,70,110,70"},
    };
    for (const Case& c : cases)
    {
        auto pGauge = NewGauge();
        pGauge->SetValue(CGUIValue(c.value));
        // A width other than the needle's 3, so the closing "LineWidth 2" shows that the gauge
        // puts back what it found.
        m_Gfx.SetLineWidth(2);
        // The order matters for what covers what: the shadow comes first, then the hub, an ellipse
        // reaching 5 pixels from the centre, and the needle on top of both.
        EXPECT_EQ(DrawingOf(*pGauge), (Calls{"LineWidth 3", "Color 88222222", c.shadow, "Color feeeeeee",
                                             "Ellipse 55,65,65,75,1", "Color ffff0000", "LineWidth 3", c.needle,
                                             "LineWidth 2"}))
            << c.name;
    }
}

TEST_F(GaugeTest, ANeedleImageTurnsAboutItsCentreOverTheGauge)
{
    auto pGauge = NewGauge(1, 9);
    pGauge->SetValue(CGUIValue(50));
    // The gauge image is stretched from 30 x 8 to the full 100 x 100. The needle keeps its 40 x 30
    // and is centred: 60 - 20 = 40 and 70 - 15 = 55. It alone is turned, by 90 degrees about its
    // middle (0.5, 0.5).
    EXPECT_EQ(DrawingOf(*pGauge), (Calls{"Blit 1,0,0,30,8,10,20,100,100,255,0,0.5,0.5",
                                         "Blit 9,0,0,40,30,40,55,40,30,255,90,0.5,0.5"}));
    EXPECT_EQ(Requests(9), 1);
    EXPECT_FALSE(pGauge->IsInteractive());
}

// One area has to cover both positions, or the old needle would stay on the screen. For the image,
// (40, 55)-(80, 85) at 0 degrees and (45, 50)-(75, 90) at 90 merge to (40, 50)-(80, 90).
TEST_F(GaugeTest, AValueChangeRepaintsOnlyTheOldAndTheNewNeedle)
{
    struct Case
    {
        const char* name;
        ImageResource_t needle;
        std::vector<std::string> areas;
    };
    const Case cases[] = {
        // (10, 67)-(63, 73) at 0 and (57, 20)-(63, 73) at 90, merged.
        {"drawn needle", 0, {"10,20,63,73"}},
        // 40 x 30 about the centre, then 30 x 40.
        {"needle image", 9, {"40,50,80,90"}},
    };
    for (const Case& c : cases)
    {
        auto pGauge = NewGauge(0, c.needle);
        CValueRecorder recorder;
        recorder.Watch(*pGauge);
        m_Gfx.ClearInvalidatedAreas();
        pGauge->SetValue(CGUIValue(50));
        EXPECT_EQ(m_Gfx.Areas(), c.areas) << c.name;
        m_Gfx.ClearInvalidatedAreas();
        // Setting the value already held neither repaints nor reports, so the recorder still has a
        // single 50.
        pGauge->SetValue(CGUIValue(50));
        EXPECT_TRUE(m_Gfx.Areas().empty()) << c.name;
        EXPECT_EQ(recorder.values, std::vector<int>{50}) << c.name;
    }
}

TEST_F(GaugeTest, AHiddenGaugeInvalidatesNothing)
{
    CGUICompositeObject hidden(Root(), 0, 0, 200, 200, 0);
    auto pGauge = NewGauge(0, 0, &hidden);
    // Only the parent is hidden; the gauge's own flag is untouched, so the gauge has to take its
    // parents into account.
    hidden.SetInvisible(true);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    pGauge->SetValue(CGUIValue(50));
    EXPECT_TRUE(m_Gfx.Areas().empty());
    // The child goes while its parent, a local of this test, still exists.
    pGauge.reset();
}

TEST_F(GaugeTest, AnEmptyRangeLeavesTheNeedleWhereItWas)
{
    auto pGauge = NewGauge();
    pGauge->SetValue(CGUIValue(50));
    // With minimum and maximum both 5 the value's share of the range would be 0 / 0. The 7 is
    // still clamped to 5, but the needle keeps the 90 degrees it got from 50.
    pGauge->GetRange().SetMinMax(5, 5);
    pGauge->SetValue(CGUIValue(7));
    EXPECT_EQ(pGauge->GetRange().GetValue(), 5);
    EXPECT_EQ(pGauge->GetNeedleAngle(), 90.0f);
}

class GaugeStreamTest : public GaugeTest
{
protected:
    // The bar block of range 0 to 100 at 30.
    static std::string BarBlock()
    {
        // A plain bar writes the part of the block that a gauge shares with it. Its value 30 is
        // the one expected in each state read from the older versions.
        CGUIAbstractBar bar(nullptr, 10, 20, 100, 100, 0);
        bar.GetRange().SetMinMax(0, 100);
        bar.GetRange().SetValue(30);
        return WritePart(bar, false);
    }
    // Order of the fields: minimum and maximum angle, gauge and needle image, needle length and
    // width, simulate, value, needle angle, then the needle and shadow colours in hex. The
    // expected strings rely on it.
    static std::string StateOf(const CGUIGauge& gauge)
    {
        char colours[40];
        std::snprintf(colours, sizeof(colours), "%08x %08x", static_cast<unsigned>(gauge.GetColor(0)),
                      static_cast<unsigned>(gauge.GetColor(1)));
        return RecordingGfxWrap::Join({gauge.GetMinAngle(), gauge.GetMaxAngle(), float(gauge.GetGaugeImage()),
                                       float(gauge.GetNeedleImage()), gauge.GetNeedleLength(),
                                       gauge.GetNeedleWidth(), float(gauge.GetSimulate()),
                                       float(gauge.GetRange().GetValue()), gauge.GetNeedleAngle()}) +
               " " + colours;
    }
};

TEST_F(GaugeStreamTest, AWrittenGaugeReadsBackTheSame)
{
    auto pGauge = NewGauge(1, 9);
    pGauge->SetValue(CGUIValue(25));
    pGauge->SetColor(CGUIGauge::SHADOW_COLOR, 0x10203040);
    pGauge->SetNeedleLength(40);
    const std::string xml = WritePart(*pGauge, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIGauge>\n<ControlClassID>-12</ControlClassID>\n");
    // Searching from position 1 skips the outer tag and finds the inner group with the gauge's own
    // fields, which is why two closing tags end the text.
    EXPECT_EQ(xml.substr(xml.find("<GUIGauge>", 1)),
              "<GUIGauge>\n" + Value("MinAngle", "0.000000") + Value("MaxAngle", "180.000000") +
                  Value("GaugeImageID", "1") + Value("NeedleImageID", "9") + Value("NeedleColor", "0xffff0000") +
                  Value("ShadowColor", "0x10203040") + Value("NeedleLength", "40.000000") +
                  Value("NeedleWidth", "3.000000") + Value("Simulate", "false") + "</GUIGauge>\n</GUIGauge>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pGauge, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIGauge*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // Value 25 of 100 over 180 degrees gives the angle 45, though the angle itself is not among
    // the written fields.
    EXPECT_EQ(StateOf(*pCopy), "0,180,1,9,40,3,0,25,45 ffff0000 10203040");
    // The original and the copy each hold the needle image.
    EXPECT_EQ(Requests(9), 2);
    EXPECT_FALSE(Timer()->HasCallback(pCopy));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(GaugeStreamTest, EveryOlderVersionIsRead)
{
    // Versions 0 and 1 put these fields before the bar block, versions 2 and 3 in a group after
    // it. Either way the angle must fit both parts: 10 + 0.3 x 160 = 58.
    const std::string angles = Value("MinAngle", "10") + Value("MaxAngle", "170");
    const std::string images = Value("GaugeImageID", "1") + Value("NeedleImageID", "9");
    const std::string needle = Value("NeedleColor", "0x11223344");
    const std::string tail = Value("NeedleLength", "40");
    const std::string simulate = Value("Simulate", "false");
    struct Case
    {
        const char* name;
        std::string block;
        const char* expected;
    };
    // The object read into has shadow colour 01020304 and needle width 7.
    const Case cases[] = {
        {"version 0: own fields first", Value("ClassVersion", "0") + angles + images + needle + tail + simulate +
                                            BarBlock(),
         "10,170,1,9,40,7,0,30,58 11223344 01020304"},
        {"version 1", Value("ClassVersion", "1") + angles + images + needle + tail + simulate + BarBlock(),
         "10,170,1,9,40,7,0,30,58 11223344 01020304"},
        {"version 2: a group after the bar", Value("ClassVersion", "2") + BarBlock() + "<GUIGauge>\n" + angles +
                                                 images + needle + tail + simulate + "</GUIGauge>\n",
         "10,170,1,9,40,7,0,30,58 11223344 01020304"},
        {"version 3: shadow and width", Value("ClassVersion", "3") + BarBlock() + "<GUIGauge>\n" + angles + images +
                                            needle + Value("ShadowColor", "0x55667788") + tail +
                                            Value("NeedleWidth", "2") + simulate + "</GUIGauge>\n",
         "10,170,1,9,40,2,0,30,58 11223344 55667788"},
    };
    for (const Case& c : cases)
    {
        CGUIGauge gauge;
        // Versions before 3 carry neither shadow colour nor needle width. These unusual values
        // show that such a block leaves both as they were, while version 3 replaces them.
        gauge.SetColor(CGUIGauge::SHADOW_COLOR, 0x01020304);
        gauge.SetNeedleWidth(7);
        ReadPart(gauge, c.block);
        EXPECT_EQ(StateOf(gauge), c.expected) << c.name;
        EXPECT_EQ(Requests(9), 1) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(GaugeStreamTest, ABrokenBlockIsRefusedAndKeepsTheImagesHeld)
{
    auto pGauge = NewGauge(1, 9);
    const std::string body = WritePart(*pGauge, false);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // The second block ends after the image numbers but before the needle length, so reading fails
    // partway. Each image must still be requested exactly once, neither dropped nor taken twice.
    const Case cases[] = {
        {"newer version", WithClassVersion(body, 5)},
        {"cut off", body.substr(0, body.find("<NeedleLength>"))},
    };
    for (const Case& c : cases)
    {
        EXPECT_THROW(ReadPart(*pGauge, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(pGauge->GetNeedleImage(), 9) << c.name;
        EXPECT_EQ(Requests(9), 1) << c.name;
        EXPECT_EQ(Requests(1), 1) << c.name;
    }
    EXPECT_TRUE(Logged("ERROR: GUIGauge::ReadFromStream: Incompatible class version! Current version is 4, read "
                       "version is 5.\n"));
}

TEST_F(GaugeStreamTest, ASimulatingGaugeSwingsOnA20MillisecondTimer)
{
    auto pGauge = NewGauge();
    // Simulation is switched on through the block, by changing the one element in the gauge's own
    // output.
    ReadPart(*pGauge, WithElement(WritePart(*pGauge, false), "Simulate", "true"));
    ASSERT_TRUE(Timer()->HasCallback(pGauge.get()));
    // One millisecond short of the interval nothing may move yet.
    Tick(19);
    EXPECT_EQ(pGauge->GetRange().GetValue(), 0);
    // The first simulated step starts the swing: 101 x cos 0, clamped.
    Tick(1);
    EXPECT_EQ(pGauge->GetRange().GetValue(), 100);
    // 101 x |cos(5240 / 5000)| = 50.5.
    Tick(5240);
    EXPECT_EQ(pGauge->GetRange().GetValue(), 50);
    // 101 x |cos(7860 / 5000)| = 0.07: the lowest point at 2500 pi.
    Tick(2620);
    EXPECT_EQ(pGauge->GetRange().GetValue(), 0);
    // Read again without simulation, the gauge leaves the timer.
    ReadPart(*pGauge, WithElement(WritePart(*pGauge, false), "Simulate", "false"));
    EXPECT_FALSE(Timer()->HasCallback(pGauge.get()));
}

} // namespace
