/*
 * Checks a scrolling plot by feeding it samples and ticks and comparing the recorded lines and
 * labels with positions worked out by hand. Samples go into a ring buffer at a write index; a
 * tick, from the timer or from a direct DoAnimate call, moves that index on, and drawing shows the
 * finished samples before it. The stream tests change one element of a written plot and read it
 * back, to see which values are limited, which rebuild the buffer and which are refused.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIPlot.h"
#include "CGUIStreamingException.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using PlotCalls = std::vector<std::string>;

// Plots at (10, 20), 350 x 100 by default: value axis at x0 = 60, zero line
// at y0 = 70, the axis from 25 to 115.
class PlotTest : public BarTest
{
protected:
    std::unique_ptr<CGUIPlot> NewPlot(float fWidth = 350.0f)
    {
        auto pPlot = std::make_unique<CGUIPlot>(Root(), 10.0f, 20.0f, fWidth, 100.0f, 0);
        Refresh();
        return pPlot;
    }
    // The sample lines: what follows the first source's colour.
    PlotCalls SampleLines(CGUIPlot& plot, const char* pColor = "Color ffff0000")
    {
        Draw(plot);
        const PlotCalls calls = m_Gfx.Drawing();
        PlotCalls lines;
        // Axes and ticks are drawn before the first source's colour is set, so starting there
        // leaves them out. If that colour is never set, the list stays empty.
        auto it = std::find(calls.begin(), calls.end(), pColor);
        for (; it != calls.end(); ++it)
            if (it->compare(0, 5, "Line ") == 0)
                lines.push_back(it->substr(5));
        return lines;
    }
};

TEST_F(PlotTest, TheVisibleCountIsWhatFitsRightOfThePaddingAtMostTheBuffer)
{
    struct Case
    {
        const char* name;
        float width, paddingX, scalingX;
        Qo_UInt32 bufferSize;
        Qo_UInt32 visible;
    };
    const Case cases[] = {
        {"350 px", 350, 50, 10, 300, 30},
        {"wider than the buffer", 3500, 50, 10, 300, 300},
        {"a small buffer", 350, 50, 10, 10, 10},
        {"as wide as the padding", 50, 50, 10, 300, 0},
        {"narrower than the padding", 40, 50, 10, 300, 0},
        // Pixels per sample are at least 1.
        {"scaling below 1", 200, 50, 0.25f, 300, 150},
        {"a partial sample", 355, 50, 10, 300, 30},
    };
    // The count is (width - padding) / pixels per sample, cut to a whole number: (355 - 50) / 10
    // gives 30. The buffer caps it, as 345 becomes 300, and a width below the padding gives 0
    // instead of wrapping around. A scaling of 0.25 counts as 1, which gives 150.
    for (const Case& c : cases)
    {
        auto pPlot = NewPlot();
        pPlot->SetBufferSize(c.bufferSize);
        pPlot->SetScaling(c.scalingX, 0.05f);
        pPlot->SetPadding(c.paddingX, 5);
        pPlot->SetWidth(c.width);
        EXPECT_EQ(pPlot->GetVisibleCount(), c.visible) << c.name;
    }
}

TEST_F(PlotTest, TheNewestSamplesAreDrawnFromLeftToRight)
{
    // 30 segments of zero samples along the zero line.
    auto pPlot = NewPlot();
    const PlotCalls zero = SampleLines(*pPlot);
    // 30 segments need 31 samples, from x 60 to 360.
    ASSERT_EQ(zero.size(), 30u);
    EXPECT_EQ(zero.front(), "60,70,70,70");
    EXPECT_EQ(zero.back(), "350,70,360,70");

    // Buffer 10, 100 px wide: five segments. Thirteen ticks, each after
    // writing 100 + its number, leave the write index at 3.
    pPlot = NewPlot(100.0f);
    pPlot->SetBufferSize(10);
    pPlot->SetScaling(10, 0.5f);
    // The values 100 to 109 fill indices 0 to 9, then 110 to 112 overwrite 0 to 2, and 13 mod 10
    // leaves the index at 3.
    for (int step = 0; step < 13; ++step)
    {
        pPlot->SetCurrentSample(0, static_cast<float>(100 + step));
        pPlot->DoAnimate(1.0f);
    }
    ASSERT_EQ(pPlot->GetWriteIndex(), 3u);
    // (100 - 50) / 10 = 5 segments, so six samples. They end at index 2, before the one still
    // being written; 107 stands at 70 - 107 / 0.5 = -144.
    ASSERT_EQ(pPlot->GetVisibleCount(), 5u);
    // Samples 7, 8, 9, 0, 1 and 2 hold 107 to 112; a sample of v stands
    // v / 0.5 px above the zero line.
    EXPECT_EQ(SampleLines(*pPlot),
              (PlotCalls{"60,-144,70,-146", "70,-146,80,-148", "80,-148,90,-150", "90,-150,100,-152",
                         "100,-152,110,-154"}));
}

TEST_F(PlotTest, EveryTickStartsTheNextSampleAsACopyOrAsZero)
{
    struct Case
    {
        bool retain;
        float next;
    };
    const Case cases[] = {{true, 42}, {false, 0}};
    for (const Case& c : cases)
    {
        auto pPlot = NewPlot();
        pPlot->SetRetainValues(c.retain);
        pPlot->SetCurrentSample(0, 42);
        // One direct call stands for one timer tick: it finishes sample 0 and prepares sample 1.
        pPlot->DoAnimate(1.0f);
        EXPECT_EQ(pPlot->GetWriteIndex(), 1u) << c.retain;
        EXPECT_EQ(pPlot->GetSample(0, 0), 42) << c.retain;
        EXPECT_EQ(pPlot->GetSample(0, 1), c.next) << c.retain;
    }
    // The write index wraps at the buffer's end; a sample of a source that
    // does not exist goes nowhere.
    auto pPlot = NewPlot();
    pPlot->SetBufferSize(2);
    pPlot->DoAnimate(1.0f);
    pPlot->DoAnimate(1.0f);
    EXPECT_EQ(pPlot->GetWriteIndex(), 0u);
    // A new plot has source 0 alone. Writing to source 1 is ignored, and reading it gives 0.
    pPlot->SetCurrentSample(1, 5);
    EXPECT_EQ(pPlot->GetSample(1, 0), 0);
}

TEST_F(PlotTest, TheRefreshTimerTicksEveryRefreshInterval)
{
    auto pPlot = NewPlot();
    ASSERT_TRUE(Timer()->HasCallback(pPlot.get()));
    Tick(99);
    EXPECT_EQ(pPlot->GetWriteIndex(), 0u);
    // The default interval is 100 ms, so the last millisecond brings the first tick.
    Tick(1);
    EXPECT_EQ(pPlot->GetWriteIndex(), 1u);
    Tick(100);
    EXPECT_EQ(pPlot->GetWriteIndex(), 2u);
    // The address is kept to ask the timer about after the plot is gone; the destructor has to
    // take the callback out.
    CGUIPlot* pWatched = pPlot.get();
    pPlot.reset();
    EXPECT_FALSE(Timer()->HasCallback(pWatched));
}

TEST_F(PlotTest, ValueLabelsStandEveryLabelSpacingAboutTheCentre)
{
    struct Case
    {
        const char* name;
        float scalingY;
        float offset;
        Qo_UInt32 spacing;
        PlotCalls labels;
    };
    // Labels 5 px left of the axis at x0 = 60, centred on their ticks; the
    // first one reaches or passes the axis top at 25.
    const Case cases[] = {
        {"whole", 0.05f, 0, 20, {"45,0 3", "45,20 2", "45,40 1", "45,60 0", "35,80 -1", "35,100 -2"}},
        {"tenths", 0.01f, 0, 20, {"25,0 0.6", "25,20 0.4", "25,40 0.2", "25,60 0.0", "15,80 -0.2", "15,100 -0.4"}},
        // The zero line 25 px down: the labels 5 px down.
        {"shifted", 0.05f, 25, 20, {"45,5 4", "45,25 3", "45,45 2", "45,65 1", "45,85 0", "35,105 -1"}},
        {"no spacing", 0.05f, 0, 0, {}},
    };
    // 20 px at 0.05 per px make steps of 1, at 0.01 steps of 0.2 with one decimal. The axis top is
    // 45 px above the zero line, which is 2.25 spacings, so the labels start at 3. Shifted by 25
    // px it is 3.5 spacings, so they start at 4.
    for (const Case& c : cases)
    {
        auto pPlot = NewPlot();
        pPlot->SetFont(TEST_FONT);
        pPlot->SetScaling(10, c.scalingY);
        pPlot->SetLabelSpacing(c.spacing);
        pPlot->DoDrag(0, c.offset, 0, 0);
        Draw(*pPlot);
        EXPECT_EQ(m_Fonts.Drawn(), c.labels) << c.name;
        // A tick of 3 px each side of the axis at every label.
        for (const std::string& label : c.labels)
        {
            const std::string y = label.substr(label.find(',') + 1, label.find(' ') - label.find(',') - 1);
            // A label's text starts 10 px above the tick it is centred on, so its y plus 10 is the
            // tick's.
            const float fTickY = std::stof(y) + 10;
            EXPECT_EQ(m_Gfx.CallsOf("Line 57," + RecordingGfxWrap::Join({fTickY}) + ",63,").size(), 1u)
                << c.name << " " << label;
        }
    }
}

TEST_F(PlotTest, TheZeroLineHasATickAtEverySamplePosition)
{
    auto pPlot = NewPlot(100.0f);
    // Without label spacing there are no value ticks, so the short lines left are those of the
    // samples.
    pPlot->SetLabelSpacing(0);
    Draw(*pPlot);
    // Zero line and value axis come first, then six ticks for the ends of five segments, then the
    // segments, which lie on the zero line as the samples are 0.
    EXPECT_EQ(m_Gfx.CallsOf("Line "), (PlotCalls{"Line 60,70,110,70", "Line 60,25,60,115", "Line 60,67,60,73",
                                                 "Line 70,67,70,73", "Line 80,67,80,73", "Line 90,67,90,73",
                                                 "Line 100,67,100,73", "Line 110,67,110,73", "Line 60,70,70,70",
                                                 "Line 70,70,80,70", "Line 80,70,90,70", "Line 90,70,100,70",
                                                 "Line 100,70,110,70"}));
}

TEST_F(PlotTest, DraggingShiftsAndADoubleClickResetsOnlyAnInteractivePlot)
{
    struct Case
    {
        bool interactive;
        float afterDrag;
    };
    const Case cases[] = {{true, 7}, {false, 0}};
    for (const Case& c : cases)
    {
        auto pPlot = NewPlot();
        pPlot->SetInteractive(c.interactive);
        EXPECT_EQ(pPlot->DoDrag(30, 7, 0, 0), c.interactive);
        // The vertical part of the drag becomes the offset; the horizontal 30 has no effect.
        EXPECT_EQ(pPlot->GetOffset(), c.afterDrag);
        EXPECT_EQ(pPlot->DoDoubleClick(0, 0), c.interactive);
        EXPECT_EQ(pPlot->GetOffset(), 0);
    }
}

TEST_F(PlotTest, DrawingPutsBackTheLineWidthItFound)
{
    auto pPlot = NewPlot();
    // The plot's own lines are 1 wide by default, so a width of 4 afterwards can only have been
    // put back.
    m_Gfx.SetLineWidth(4);
    Draw(*pPlot);
    EXPECT_EQ(m_Gfx.GetLineWidth(), 4);
}

class PlotStreamTest : public PlotTest
{
};

TEST_F(PlotStreamTest, AWrittenPlotReadsBackTheSame)
{
    auto pPlot = NewPlot();
    pPlot->SetFont(TEST_FONT);
    pPlot->SetBufferSize(40);
    pPlot->SetScaling(4, 0.25f);
    pPlot->SetRetainValues(false);
    pPlot->SetColor(CGUIPlot::AXIS_COLOR, 0xFF010203);
    const std::string xml = WritePart(*pPlot, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIPlot>\n<ControlClassID>-9</ControlClassID>\n");
    // The outer element has the same tag at position 0; searching from 1 finds the plot's own
    // block.
    EXPECT_EQ(xml.substr(xml.find("<GUIPlot>", 1)),
              "<GUIPlot>\n" + Value("NumberOfDataSources", "1") + Value("BufferSize", "40") +
                  Value("AutomaticRefresh", "true") + Value("RefreshInterval", "100") +
                  Value("RetainValues", "false") + Value("Label-Spacing", "20") + Value("ScalingX", "4.000000") +
                  Value("ScalingY", "0.250000") + Value("Offset", "0.000000") + Value("PaddingX", "50.000000") +
                  Value("PaddingY", "5.000000") + Value("Font", "1") + Value("AxisColor", "0xff010203") +
                  Value("AxisLineWidth", "1.000000") + Value("LineColors", "1") + Value("Color", "0xffff0000") +
                  Value("DrawLineWidth", "1.000000") + Value("Interactive", "true") + "</GUIPlot>\n</GUIPlot>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pPlot, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIPlot*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetBufferSize(), 40u);
    // Reading has to register the copy with the timer, or the plot would stand still.
    EXPECT_TRUE(Timer()->HasCallback(pCopy));
    // (350 - 50) / 4 = 75, at most the 40 samples.
    EXPECT_EQ(pCopy->GetVisibleCount(), 40u);
}

TEST_F(PlotStreamTest, ReadValuesAreTakenWithinTheirLimits)
{
    struct Case
    {
        const char* name;
        const char* tag;
        const char* value;
        unsigned sources;
        Qo_UInt32 bufferSize;
        bool timer;
    };
    const Case cases[] = {
        {"three sources", "NumberOfDataSources", "3", 3, 300, true},
        {"eleven sources keep the count", "NumberOfDataSources", "11", 1, 300, true},
        {"no sources", "NumberOfDataSources", "0", 0, 300, true},
        {"an empty buffer holds one sample", "BufferSize", "0", 1, 1, true},
        {"no refresh interval", "RefreshInterval", "0", 1, 300, false},
        {"no automatic refresh", "AutomaticRefresh", "false", 1, 300, false},
    };
    for (const Case& c : cases)
    {
        auto pPlot = NewPlot();
        const std::string body = WithElement(WritePart(*pPlot, false), c.tag, c.value);
        // Samples are not part of the stream, and this one is set after writing, so a 9 found
        // after reading can only come from a buffer that was kept.
        pPlot->SetCurrentSample(0, 9);
        ReadPart(*pPlot, body);
        EXPECT_EQ(pPlot->GetSourceCount(), c.sources) << c.name;
        EXPECT_EQ(pPlot->GetBufferSize(), c.bufferSize) << c.name;
        // The timer runs only with automatic refresh on and an interval above 0.
        EXPECT_EQ(Timer()->HasCallback(pPlot.get()), c.timer) << c.name;
        // A rebuilt source starts at zero; an unchanged one keeps its samples.
        if (c.sources > 0)
        {
            // Changing the source count or the buffer size rebuilds the buffer and clears it.
            // Eleven sources are not taken over, so that case keeps its 9.
            EXPECT_EQ(pPlot->GetSample(0, 0), c.sources == 1 && c.bufferSize == 300 ? 9 : 0) << c.name;
        }
    }
    // Pixels per sample are at least 1.
    auto pPlot = NewPlot();
    ReadPart(*pPlot, WithElement(WritePart(*pPlot, false), "ScalingX", "0.5"));
    // The read 0.5 is raised before it is stored, so it is also written as 1.
    EXPECT_EQ(ElementOf(WritePart(*pPlot, false), "ScalingX"), "1.000000");
}

TEST_F(PlotStreamTest, AnOversizedBufferOrANewerVersionIsRefused)
{
    auto pPlot = NewPlot();
    const std::string body = WritePart(*pPlot, false);
    // 4000000000 still fits 32 unsigned bits, so it is the plot's own limit that refuses it and
    // not the parsing of the number.
    EXPECT_THROW(ReadPart(*pPlot, WithElement(body, "BufferSize", "4000000000")), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIPlot::ReadFromStream: BufferSize 4000000000 exceeds the 1048576 samples a plot "
                       "keeps.\n"));
    // After the refused read the plot is no longer registered with the timer, though its buffer
    // size is still the old one.
    EXPECT_FALSE(Timer()->HasCallback(pPlot.get()));
    EXPECT_EQ(pPlot->GetBufferSize(), 300u);
    EXPECT_THROW(ReadPart(*pPlot, WithClassVersion(body, 2)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIPlot::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"));
    // The text ends before the last setting; a block cut short there is refused too, not filled up
    // with a default.
    EXPECT_THROW(ReadPart(*pPlot, body.substr(0, body.find("<Interactive>"))), CGUIStreamingException);
}

} // namespace
