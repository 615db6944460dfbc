#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CDataPoolEntry.h"
#include "CGUIChart.h"
#include "CGUIDataPool.h"
#include "CGUIStreamingException.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using ChartCalls = std::vector<std::string>;
using ChartColumns = std::vector<std::vector<float>>;

// Charts at (10, 20). With the dummy font 0 every label measures nothing, so
// the margins are 10 + 0 + 10 on the left and at the bottom and the plot area
// of a chart of plot size w x h runs from (30, 30) to (30 + w, 30 + h).
class ChartTest : public BarTest
{
protected:
    std::unique_ptr<CGUIChart> NewChart(float fPlotWidth, float fPlotHeight)
    {
        auto pChart = std::make_unique<CGUIChart>(Root(), 10.0f, 20.0f, fPlotWidth + 30.0f, fPlotHeight + 30.0f, 0);
        Refresh();
        return pChart;
    }
    // A chart whose x unit is 30 px and whose y pixel is one data unit:
    // plot 240 x 128 over the window 0..8 x 0..128, so sx(k) = 30 + 30 k and
    // sy(v) = 158 - v.
    std::unique_ptr<CGUIChart> NewUnitChart()
    {
        auto pChart = NewChart(240.0f, 128.0f);
        pChart->SetRanges(0.0f, 8.0f, 0.0f, 128.0f);
        return pChart;
    }
    // An entry of the columns (all of one length) handed to the chart.
    static void Fill(CGUIChart& chart, const ChartColumns& columns)
    {
        CDataPoolEntry entry(1);
        entry.SetMaxSize(static_cast<unsigned>(columns.size()), static_cast<unsigned>(columns[0].size()), false);
        for (unsigned x = 0; x < columns.size(); ++x)
            for (unsigned y = 0; y < columns[x].size(); ++y)
                entry.Set(CGUIValue(columns[x][y]), x, y);
        chart.OnDataPoolEntryChanged(entry);
    }
    static std::string ValuesOf(const CGUIChart& chart)
    {
        std::string text;
        for (unsigned i = 0; i < chart.GetSeriesCount(); ++i)
        {
            text += i == 0 ? "" : " | ";
            for (const CGUIChart::Element_t& element : chart.GetSeries(i))
                text += RecordingGfxWrap::Join({element.fValue, element.fStackBase, float(element.uiPosition)}) + ";";
        }
        return text;
    }
    ChartCalls DrawingOf(CGUIChart& chart)
    {
        Draw(chart);
        return m_Gfx.Drawing();
    }
    // What is drawn inside the plot area's clip.
    ChartCalls SeriesCallsOf(CGUIChart& chart)
    {
        Draw(chart);
        const std::string clip = "Clip " + RectOf(chart.GetPlotArea());
        ChartCalls result;
        bool bInside = false;
        for (const std::string& call : m_Gfx.calls)
        {
            if (call.compare(0, 5, "Clip ") == 0)
            {
                if (bInside)
                    break;
                bInside = call == clip;
                continue;
            }
            if (bInside)
                result.push_back(call);
        }
        return result;
    }
    ChartCalls TextsAt(float fY) const
    {
        ChartCalls result;
        for (const FixedWidthFntWrap::DrawnText& text : m_Fonts.drawn)
            if (text.fY == fY)
                result.push_back(RecordingGfxWrap::Join({text.fX}) + " " + text.text);
        return result;
    }
    // The lines whose end points satisfy the test.
    ChartCalls LinesWhere(const std::function<bool(float, float, float, float)>& test) const
    {
        ChartCalls result;
        for (const std::string& call : m_Gfx.CallsOf("Line "))
        {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(call.c_str(), "Line %f,%f,%f,%f", &x1, &y1, &x2, &y2) == 4 && test(x1, y1, x2, y2))
                result.push_back(call.substr(5));
        }
        return result;
    }
};

TEST_F(ChartTest, NumberTextsLoseTheZerosTheyDoNotNeed)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"12.000000", "12"},   {"12.500000", "12.5"}, {"12.345000", "12.345"}, {"12.345600", "12.345600"},
        {"-40.000000", "-40"}, {"0.125000", "0.125"}, {"120", "120"},         {".000000", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(CGUIChart::TrimNumberText(Qo_String(c.text))), c.trimmed) << c.text;
}

TEST_F(ChartTest, TheDefaultXAxisTicksEveryTenthButNotAtThePlotsRightEnd)
{
    // Window 0..100 over 200 px, ten intervals: step 10, a tick every 20 px
    // from px1 = 30; the one at 230 is the plot's right end.
    auto pChart = NewChart(200.0f, 180.0f);
    pChart->SetAxisAlignment(0);
    pChart->SetTextFont(TEST_FONT);
    pChart->SetStartValueX(0);
    Draw(*pChart);
    EXPECT_EQ(LinesWhere([](float, float y1, float, float y2) { return y1 == 210 && y2 == 220; }),
              (ChartCalls{"30,210,30,220", "50,210,50,220", "70,210,70,220", "90,210,90,220", "110,210,110,220",
                          "130,210,130,220", "150,210,150,220", "170,210,170,220", "190,210,190,220",
                          "210,210,210,220"}));
    // Labels centred under the ticks, 2 px below them.
    EXPECT_EQ(TextsAt(222), (ChartCalls{"25 0", "40 10", "60 20", "80 30", "100 40", "120 50", "140 60", "160 70",
                                       "180 80", "200 90"}));
    // StartValueX is added to every label; grid lines run up the plot, the
    // first one over the y axis.
    pChart->SetStartValueX(-5);
    pChart->SetAxisAlignment(2);
    Draw(*pChart);
    EXPECT_EQ(TextsAt(222).front(), "20 -5");
    EXPECT_EQ(LinesWhere([](float, float y1, float, float y2) { return y1 == 210 && y2 == 30; }).size(), 11u);
}

TEST_F(ChartTest, TheYStepIsAWholeOrPowerOfTwoDistanceGoingDown)
{
    struct Case
    {
        const char* name;
        float minY, maxY, plotHeight;
        Qo_UInt32 intervals;
        float step;
    };
    const Case cases[] = {
        // k = 18, t = -20.
        {"-50..150 over 180", -50, 150, 180, 10, -20},
        // t = -0.1: the power of two at or above it.
        {"0..1 over 100", 0, 1, 100, 10, -0.125f},
        {"0..100 over 180", 0, 100, 180, 10, -10},
        // k = 18, t = -0.9 becomes -1.
        {"0..9 over 180", 0, 9, 180, 10, -1},
        // k = 0: no ticks.
        {"more intervals than pixels", 0, 100, 5, 10, 0},
        {"no intervals", 0, 100, 180, 0, 0},
        {"empty window", 7, 7, 180, 10, 0},
        {"no plot height", 0, 100, 0, 10, 0},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewChart(200.0f, c.plotHeight);
        pChart->SetRanges(0.0f, 100.0f, c.minY, c.maxY);
        pChart->SetScaling(10, c.intervals);
        EXPECT_FLOAT_EQ(pChart->GetYStep(), c.step) << c.name;
    }
}

TEST_F(ChartTest, YLabelsStandAtWholeStepsCountedFromTheBottom)
{
    struct Case
    {
        const char* name;
        float minY, maxY;
        ChartCalls ticks;
        ChartCalls firstLabels;
    };
    const Case cases[] = {
        // The plot's y step, -20, is not the -10 of the range the margins
        // were measured for when the chart was made: they are measured
        // again, in the labels' font. "-69" (from -50 + -20) and "130" are
        // the widest, 30 px, the labels 20 px high: the plot runs from
        // (60, 30) to (230, 190). 16 px per tick, the first at -40, 8 px
        // above py2.
        {"-50..150",
         -50,
         150,
         {"60,182,50,182", "60,166,50,166", "60,150,50,150", "60,134,50,134", "60,118,50,118", "60,102,50,102",
          "60,86,50,86", "60,70,50,70", "60,54,50,54", "60,38,50,38"},
         {"20,172 -40", "20,156 -20", "40,140 0", "30,124 20"}},
        // Step -10 from the bottom, as the margins were measured for (with
        // the dummy font: the plot runs from (30, 30) to (230, 210)): the
        // tick on the axis reads 0, not -0.
        {"0..100",
         0,
         100,
         {"30,210,20,210", "30,192,20,192", "30,174,20,174", "30,156,20,156", "30,138,20,138", "30,120,20,120",
          "30,102,20,102", "30,84,20,84", "30,66,20,66", "30,48,20,48", "30,30,20,30"},
         {"10,200 0", "0,182 10", "0,164 20", "0,146 30"}},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewChart(200.0f, 180.0f);
        pChart->SetRanges(0.0f, 100.0f, c.minY, c.maxY);
        pChart->SetAxisAlignment(0);
        pChart->SetTextFont(TEST_FONT);
        Draw(*pChart);
        const CGUIRect plot = pChart->GetPlotArea();
        EXPECT_EQ(LinesWhere([&](float x1, float, float x2, float) { return x1 == plot.x1 && x2 == plot.x1 - 10; }),
                  c.ticks)
            << c.name;
        // The x labels stand below the x ticks.
        const std::string xLabels = "," + std::to_string(static_cast<int>(plot.y2) + 12) + " ";
        ChartCalls labels;
        for (const std::string& text : m_Fonts.Drawn())
            if (text.find(xLabels) == std::string::npos && labels.size() < c.firstLabels.size())
                labels.push_back(text);
        EXPECT_EQ(labels, c.firstLabels) << c.name;
    }
}

TEST_F(ChartTest, AnAxisWithoutRoomOrIntervalsDrawsOnlyItsLine)
{
    struct Case
    {
        const char* name;
        float plotWidth, plotHeight;
        float minX, maxX, minY, maxY;
        Qo_UInt32 xIntervals, yIntervals;
        bool xTicks, yTicks;
    };
    const Case cases[] = {
        {"no x intervals", 200, 180, 0, 100, 0, 100, 0, 10, false, true},
        {"no y intervals", 200, 180, 0, 100, 0, 100, 10, 0, true, false},
        {"empty x window", 200, 180, 5, 5, 0, 100, 10, 10, false, true},
        {"empty y window", 200, 180, 0, 100, 5, 5, 10, 10, true, false},
        {"no plot width", 0, 180, 0, 100, 0, 100, 10, 10, false, true},
        {"no plot height", 200, 0, 0, 100, 0, 100, 10, 10, true, false},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewChart(c.plotWidth, c.plotHeight);
        pChart->SetRanges(c.minX, c.maxX, c.minY, c.maxY);
        pChart->SetScaling(c.xIntervals, c.yIntervals);
        pChart->SetAxisAlignment(0);
        pChart->SetTextFont(TEST_FONT);
        Draw(*pChart);
        // Where the y step changed since the chart was made, the margins
        // were measured again in the labels' font.
        const CGUIRect plot = pChart->GetPlotArea();
        const float fLeft = plot.x1;
        const float fTop = plot.y1;
        const float fBottom = plot.y2;
        const float fRight = plot.x2;
        // Both axis lines in any case.
        EXPECT_EQ(LinesWhere([&](float x1, float y1, float x2, float y2) {
                      return (x1 == fLeft && y1 == fBottom && x2 == fRight && y2 == fBottom) ||
                             (x1 == fLeft && y1 == fBottom && x2 == fLeft && y2 == fTop);
                  }).size(),
                  2u)
            << c.name;
        const size_t uiXTicks =
            LinesWhere([&](float, float y1, float, float y2) { return y1 == fBottom && y2 == fBottom + 10; }).size();
        const size_t uiYTicks =
            LinesWhere([&](float x1, float, float x2, float) { return x1 == fLeft && x2 == fLeft - 10; }).size();
        EXPECT_EQ(uiXTicks > 0, c.xTicks) << c.name;
        EXPECT_EQ(uiYTicks > 0, c.yTicks) << c.name;
        EXPECT_EQ(m_Fonts.drawn.size() > 0, c.xTicks || c.yTicks) << c.name;
        EXPECT_EQ(TextsAt(fBottom + 12).empty(), !c.xTicks) << c.name;
    }
}

TEST_F(ChartTest, MarginsMakeRoomForTheLabelsOfTheChosenAxes)
{
    struct Case
    {
        int xAxis, yAxis;
        const char* plot;
    };
    // Window 0..9 over 180 px: step -1. The four margin numbers are 0 + -1
    // (extent, twice), 0 + -1 and 9 + -1: "-1" is the widest, 20 px; the
    // labels are 20 px high; ticks 10 px long.
    const Case cases[] = {
        {3, 3, "50,30,230,190"},
        {2, 2, "30,30,230,210"},
        {1, 1, "20,30,230,220"},
        {0, 3, "50,30,230,220"},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewChart(200.0f, 180.0f);
        pChart->SetRanges(0.0f, 100.0f, 0.0f, 9.0f);
        pChart->SetTextFont(TEST_FONT);
        pChart->SetAxisRepresentation(c.xAxis, c.yAxis);
        EXPECT_EQ(RectOf(pChart->GetPlotArea()), c.plot) << c.xAxis << "," << c.yAxis;
    }
}

TEST_F(ChartTest, ThePoolsTableFillsTheSeriesColumnByColumn)
{
    auto pChart = NewUnitChart();
    ASSERT_EQ(pChart->GetSeriesCount(), 1u);
    // Value, stack base, position.
    Fill(*pChart, {{1, 2, 3}, {10, 20, 30}});
    EXPECT_EQ(ValuesOf(*pChart), "1,0,1;2,0,2;3,0,3; | 10,1,1;20,2,2;30,3,3;");
    // Known elements take new values where they stay.
    Fill(*pChart, {{1, 5, 3}, {10, 20, 40}});
    EXPECT_EQ(ValuesOf(*pChart), "1,0,1;5,0,2;3,0,3; | 10,1,1;20,5,2;40,3,3;");
    // Fewer columns: the first series grows, the second keeps its three
    // elements and stands on the first.
    Fill(*pChart, {{7, 7, 7, 7, 7}});
    EXPECT_EQ(ValuesOf(*pChart), "7,0,1;7,0,2;7,0,3;7,0,4;7,0,5; | 10,7,1;20,7,2;40,7,3;");
    // More columns than series: every series starts again.
    Fill(*pChart, {{4}, {5}, {6}});
    EXPECT_EQ(ValuesOf(*pChart), "4,0,1; | 5,4,1; | 6,9,1;");
}

TEST_F(ChartTest, AChartBoundToAnEntryTakesItsTableOnDelivery)
{
    auto pChart = NewUnitChart();
    const DataPoolResource_t id = CGUIDataPool::AddEntry();
    CGUIDataPool::SetMaxSize(id, 2, 2, false);
    CGUIDataPool::Connect(id, pChart.get());
    CGUIDataPool::Set(id, CGUIValue(1.5f), 0, 0);
    CGUIDataPool::Set(id, CGUIValue(Qo_String("2.5"), CGUIValue::STRING), 0, 1);
    CGUIDataPool::Set(id, CGUIValue(3), 1, 0);
    CGUIDataPool::Set(id, CGUIValue(4), 1, 1);
    m_Gfx.ClearInvalidatedAreas();
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(ValuesOf(*pChart), "1.5,0,1;2.5,0,2; | 3,1.5,1;4,2.5,2;");
    EXPECT_EQ(m_Gfx.Areas(), ChartCalls{RectOf(pChart->GetCurrentAbsRect())});
}

TEST_F(ChartTest, TheDataExtentBoundsTheValuesWithATenthMore)
{
    struct Case
    {
        const char* name;
        int representation;
        ChartColumns columns;
        float x1, x2, low, high;
    };
    const Case cases[] = {
        {"lines", 2, {{2, -1, 4}, {1, 3, -6}}, 0, 3, -6, 4},
        {"bars", 3, {{2, -1, 4}, {1, 3, -6}}, -0.5f, 3, -6, 4},
        // Sums 3, 2 and -2.
        {"stacked bars", 7, {{2, -1, 4}, {1, 3, -6}}, 0, 3, -2, 3},
        {"stacked lines", 6, {{2, -1, 4}, {1, 3, -6}}, 0, 3, -2, 3},
        {"positive values keep 0 inside", 1, {{2, 3}}, 0, 2, 0, 3},
        {"one bar", 3, {{2}}, -0.5f, 1, 0, 2},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewUnitChart();
        pChart->SetDataRepresentation(c.representation);
        Fill(*pChart, c.columns);
        Draw(*pChart);
        const CGUIRect& extent = pChart->GetDataExtent();
        const float fHigh = c.high * 1.1f;
        EXPECT_FLOAT_EQ(extent.x1, c.x1) << c.name;
        EXPECT_FLOAT_EQ(extent.x2, c.x2) << c.name;
        EXPECT_FLOAT_EQ(extent.y2, fHigh) << c.name;
        EXPECT_FLOAT_EQ(extent.y1, fHigh - (fHigh - c.low) * 1.1f) << c.name;
    }
}

TEST_F(ChartTest, StackedSumsCountWhatAShorterSeriesLacksAsZero)
{
    auto pChart = NewUnitChart();
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_STACKED_BARS);
    Fill(*pChart, {{1, 2}, {10, 20}});
    // The first series grows to four, the second stays at two: sums 12, 24,
    // 30 and 40.
    Fill(*pChart, {{2, 4, 30, 40}});
    Draw(*pChart);
    EXPECT_FLOAT_EQ(pChart->GetDataExtent().y2, 40 * 1.1f);
    EXPECT_FLOAT_EQ(pChart->GetDataExtent().x2, 4);
}

TEST_F(ChartTest, LinesJoinTheValuesAndPointsSitOnThem)
{
    // sx(k) = 30 + 30 k, sy(v) = 158 - v; points 6 px wide.
    auto pChart = NewUnitChart();
    Fill(*pChart, {{32, 64}});
    EXPECT_EQ(SeriesCallsOf(*pChart),
              (ChartCalls{"LineWidth 2", "Color ff4b6113", "Line 30,126,60,94", "Color ff5d06e9",
                          "Ellipse 27,123,33,129,1", "Color ff5d06e9", "Ellipse 57,91,63,97,1",
                          // The colour found before the points, then the axis width.
                          "Color ff4b6113", "LineWidth 1"}));
    // Lines only; the width the chart found is back after drawing.
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_LINES);
    m_Gfx.SetLineWidth(5);
    EXPECT_EQ(SeriesCallsOf(*pChart), (ChartCalls{"LineWidth 2", "Color ff4b6113", "Line 30,126,60,94"}));
    EXPECT_EQ(m_Gfx.GetLineWidth(), 5);
    // Stacked lines: the second series on top of the first.
    Fill(*pChart, {{32, 64}, {32, 32}});
    pChart->SetColor(CGUIChart::FIRST_LINE_COLOR + 1, 0xFF112233);
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_STACKED_LINES);
    SeriesCallsOf(*pChart);
    EXPECT_EQ(LinesWhere([](float x1, float, float x2, float) { return x1 == 30 && x2 == 60; }),
              (ChartCalls{"30,126,60,94", "30,94,60,62"}));
}

TEST_F(ChartTest, OnlyElementsNearTheWindowAreDrawnAndPointsOutsideThePlotNot)
{
    // Window x 2..10: elements 1 to 9 of 10; the line into element 1 starts
    // at element 0; the point of element 1 lies left of the plot.
    auto pChart = NewUnitChart();
    pChart->SetRanges(2.0f, 10.0f, 0.0f, 128.0f);
    Fill(*pChart, {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}});
    const ChartCalls calls = SeriesCallsOf(*pChart);
    ChartCalls lines;
    ChartCalls points;
    for (const std::string& call : calls)
    {
        if (call.compare(0, 5, "Line ") == 0)
            lines.push_back(call);
        if (call.compare(0, 8, "Ellipse ") == 0)
            points.push_back(call);
    }
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), "Line -30,148,0,148");
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points.front(), "Ellipse 27,145,33,151,1");
}

TEST_F(ChartTest, BarsOfOnePositionStandSideBySide)
{
    // Unit 30 px, three series: bars 9 px wide filling 27 px right of sx(k).
    auto pChart = NewUnitChart();
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_BARS);
    pChart->SetColor(CGUIChart::FIRST_BAR_COLOR + 1, 0xFF000011);
    pChart->SetColor(CGUIChart::FIRST_BAR_COLOR + 2, 0xFF000022);
    Fill(*pChart, {{32, 64}, {64, 32}, {96, 16}});
    EXPECT_EQ(SeriesCallsOf(*pChart),
              (ChartCalls{"Color ff4b6113", "FilledRect 30,126,39,158", "Color ff4b6113", "FilledRect 60,94,69,158",
                          "Color ff000011", "FilledRect 39,94,48,158", "Color ff000011", "FilledRect 69,126,78,158",
                          "Color ff000022", "FilledRect 48,62,57,158", "Color ff000022",
                          "FilledRect 78,142,87,158"}));
    // Stacked bars are 27 px wide, each from its base up.
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_STACKED_BARS);
    ChartCalls rects;
    for (const std::string& call : SeriesCallsOf(*pChart))
        if (call.compare(0, 11, "FilledRect ") == 0)
            rects.push_back(call.substr(11));
    EXPECT_EQ(rects, (ChartCalls{"30,126,57,158", "60,94,87,158", "30,62,57,126", "60,62,87,94", "30,-34,57,62",
                                 "60,46,87,62"}));
}

TEST_F(ChartTest, BarsTooNarrowAreDrawnAsLines)
{
    // Window 0..200 over 240 px: unit 1.2 px, bars 1.08 px wide when alone,
    // 0.54 px with two series.
    auto pChart = NewUnitChart();
    pChart->SetRanges(0.0f, 200.0f, 0.0f, 128.0f);
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_BARS);
    Fill(*pChart, {{32, 64}});
    SeriesCallsOf(*pChart);
    EXPECT_EQ(m_Gfx.CallsOf("FilledRect").size(), 2u);
    Fill(*pChart, {{32, 64}, {32, 64}});
    SeriesCallsOf(*pChart);
    EXPECT_EQ(m_Gfx.CallsOf("FilledRect").size(), 0u);
    EXPECT_EQ(m_Gfx.CallsOf("Line 30,126,31.2,94").size(), 2u);
}

TEST_F(ChartTest, AClickSelectsTheFirstValueUnderThePointer)
{
    struct Case
    {
        const char* name;
        int representation;
        float tolerance;
        float x, y;
        bool hit;
        unsigned series, element;
    };
    // Series {32, 64}, {64, 32}, {96, 16}.
    const Case cases[] = {
        {"bar of the second series", 3, 0, 42, 120, true, 1, 0},
        {"right edge of a bar", 3, 0, 57, 100, false, 0, 0},
        {"lines select nothing", 2, 0, 42, 120, false, 0, 0},
        {"stacked bar", 7, 0, 42, 100, true, 1, 0},
        {"top left corner of a point", 0, 0, 57, 91, true, 0, 1},
        {"bottom right corner of a point", 0, 0, 63, 97, false, 0, 0},
        // Half size 3 + 2, then grown by 2 again.
        {"within the tolerance", 1, 2, 66, 100, true, 0, 1},
        // Half size -1, grown by -4: turned inside out.
        {"a negative tolerance", 1, -4, 60, 94, false, 0, 0},
        {"stacked point", 6, 0, 60, 62, true, 1, 1},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewUnitChart();
        pChart->SetDataRepresentation(c.representation);
        pChart->SetSelection(false, c.tolerance);
        Fill(*pChart, {{32, 64}, {64, 32}, {96, 16}});
        Draw(*pChart);
        m_Gfx.ClearInvalidatedAreas();
        EXPECT_EQ(pChart->DoClick(c.x, c.y), c.hit) << c.name;
        EXPECT_EQ(pChart->HasSelection(), c.hit) << c.name;
        EXPECT_EQ(m_Gfx.Areas().empty(), !c.hit) << c.name;
        if (c.hit)
        {
            EXPECT_EQ(pChart->GetSelectedSeries(), c.series) << c.name;
            EXPECT_EQ(pChart->GetSelectedElement(), c.element) << c.name;
        }
    }
}

TEST_F(ChartTest, TheSelectedValueIsHighlightedAndLabelledAboveThePlot)
{
    auto pChart = NewUnitChart();
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_BARS);
    pChart->SetColor(CGUIChart::SELECTION_COLOR, 0xFFABCDEF);
    Fill(*pChart, {{32, 64}, {64, 32}});
    // Two series: bars 13.5 px wide.
    Draw(*pChart);
    pChart->SetTextFont(TEST_FONT);
    ASSERT_TRUE(pChart->DoClick(50, 100));
    // Without EnableSelection the selection shows nowhere.
    Draw(*pChart);
    for (const std::string& text : m_Fonts.Drawn())
        EXPECT_EQ(text.find('('), std::string::npos) << text;
    EXPECT_EQ(m_Gfx.CallsOf("Color ffabcdef").size(), 0u);
    pChart->SetSelection(true, 0);
    pChart->SetStartValueX(5);
    const ChartCalls calls = SeriesCallsOf(*pChart);
    const auto bar = std::find(calls.begin(), calls.end(), "FilledRect 43,94,57,158");
    ASSERT_NE(bar, calls.end());
    EXPECT_EQ(*(bar - 1), "Color ffabcdef");
    // "(5, 64.000000)": 140 px wide, centred over the plot (30..270), at the
    // chart's top.
    ASSERT_FALSE(m_Fonts.drawn.empty());
    EXPECT_EQ(m_Fonts.Drawn().back(), "80,20 (5, 64.000000)");
    EXPECT_EQ(m_Fonts.drawn.back().uiColor, 0xFF9A3001u);
}

TEST_F(ChartTest, PanningMovesTheWindowWithThePointerInsideTheDataExtent)
{
    struct Case
    {
        const char* name;
        bool restrict;
        float dx, dy;
        const char* window;
    };
    // Window 0..8 x 0..100 over 240 x 128 px; ten values 100: extent
    // 0..10 x -11..110.
    const Case cases[] = {
        {"left past x2", true, -240, 0, "2,0,10,100"},
        {"right past x1", true, 240, 0, "0,0,8,100"},
        {"to x2 exactly", true, -60, 0, "2,0,10,100"},
        {"free", false, -240, 0, "8,0,16,100"},
        {"down past y2", true, 0, 64, "0,10,8,110"},
        {"free down", false, 0, 64, "0,50,8,150"},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewUnitChart();
        pChart->SetRanges(0.0f, 8.0f, 0.0f, 100.0f);
        pChart->SetRestrictNavigation(c.restrict);
        Fill(*pChart, {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}});
        Draw(*pChart);
        ASSERT_TRUE(pChart->DoButtonDown(100, 100)) << c.name;
        EXPECT_TRUE(pChart->DoDrag(c.dx, c.dy, 100, 100)) << c.name;
        EXPECT_EQ(RectOf(pChart->GetVisibleWindow()), c.window) << c.name;
        EXPECT_TRUE(pChart->DoDragEnd(100, 100)) << c.name;
        EXPECT_FALSE(pChart->DoDrag(c.dx, c.dy, 100, 100)) << c.name;
        EXPECT_FALSE(pChart->DoDragEnd(100, 100)) << c.name;
    }
}

TEST_F(ChartTest, APanThatWouldLeaveTheFloatRangeIsUndone)
{
    struct Case
    {
        const char* name;
        float minY, maxY;
        float plotHeight;
        float dx, dy;
    };
    const Case cases[] = {
        {"beyond the largest float", 3.0e38f, 3.3e38f, 128, 0, 128},
        // Half a pixel, 1/16, is lost next to 1e8.
        {"half a pixel lost", 1.0e8f, 1.0e8f + 16, 128, 30, 0},
        // The plot lost its height during the drag.
        {"no plot height", 0, 100, 0, 30, 0},
    };
    for (const Case& c : cases)
    {
        auto pChart = NewUnitChart();
        pChart->SetRanges(0.0f, 8.0f, c.minY, c.maxY);
        pChart->SetRestrictNavigation(false);
        Draw(*pChart);
        ASSERT_TRUE(pChart->DoButtonDown(100, 100)) << c.name;
        if (c.plotHeight == 0)
        {
            pChart->SetHeight(30.0f);
            Draw(*pChart);
        }
        const std::string before = RectOf(pChart->GetVisibleWindow());
        EXPECT_TRUE(pChart->DoDrag(c.dx, c.dy, 100, 100)) << c.name;
        EXPECT_EQ(RectOf(pChart->GetVisibleWindow()), before) << c.name;
    }
}

TEST_F(ChartTest, OnlyAPressInsideThePlotStartsAPan)
{
    auto pChart = NewUnitChart();
    EXPECT_FALSE(pChart->DoDrag(-10, 0, 100, 100));
    EXPECT_FALSE(pChart->DoButtonDown(29, 100));
    EXPECT_FALSE(pChart->DoButtonDown(270, 100));
    EXPECT_TRUE(pChart->DoButtonDown(30, 30));
    // A press outside ends what an earlier press started.
    EXPECT_FALSE(pChart->DoButtonDown(100, 158));
    EXPECT_FALSE(pChart->DoDrag(-10, 0, 100, 100));
}

class ChartStreamTest : public ChartTest
{
protected:
    static std::string ColorList(const char* group, const char* countTag, const std::vector<std::string>& colors,
                                 int iCount = -2)
    {
        const int iStated = iCount == -2 ? static_cast<int>(colors.size()) : iCount;
        std::string text = std::string("<") + group + ">\n" + Value(countTag, std::to_string(iStated));
        for (const std::string& color : colors)
            text += Value("Color", color);
        return text + "</" + group + ">\n";
    }
    // The block with one colour list replaced.
    static std::string WithColorList(std::string body, const char* group, const std::string& list)
    {
        const size_t start = body.find(std::string("<") + group + ">");
        const std::string close = std::string("</") + group + ">\n";
        const size_t end = body.find(close) + close.size();
        return body.replace(start, end - start, list);
    }
};

TEST_F(ChartStreamTest, AWrittenChartReadsBackTheSame)
{
    AddImage(9, 20, 20);
    auto pChart = NewUnitChart();
    pChart->SetBackgroundImage(9);
    pChart->SetTextFont(TEST_FONT);
    pChart->SetDataRepresentation(CGUIChart::REPRESENTATION_BARS);
    pChart->SetAxisRepresentation(3, 2);
    pChart->SetSelection(true, 1.5f);
    pChart->SetStartValueX(-3);
    pChart->SetColor(CGUIChart::FIRST_POINT_COLOR, 0x11223344);
    const std::string xml = WritePart(*pChart, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIChart>\n<ControlClassID>-54</ControlClassID>\n");
    EXPECT_EQ(ElementOf(xml, "ClassVersion"), "2");
    EXPECT_EQ(xml.substr(xml.find("<GUIChart>", 1)),
              "<GUIChart>\n" + Value("ImageIDBackground", "9") + "<Representation>\n" +
                  Value("DataRepresentation", "3") + Value("X-Axis-Representation", "3") +
                  Value("Y-Axis-Representation", "2") + Value("TextFontID", "1") + Value("TextColor", "0xff9a3001") +
                  Value("AxisLineWidth", "1.000000") + Value("AxisColor", "0xff000000") +
                  Value("PointSize", "6.000000") + "</Representation>\n<HelperLines>\n" +
                  Value("AxisAlignment", "3") + Value("HorizontalColor", "0xff000000") +
                  Value("VerticalColor", "0xff000000") + "</HelperLines>\n" + Value("DrawLineWidth", "2.000000") +
                  ColorList("DrawLineColor", "LineColors", {"0xff4b6113"}) +
                  ColorList("DrawPointColor", "PointColors", {"0x11223344"}) +
                  ColorList("BarColor", "BarColors", {"0xff4b6113"}) + Value("MinValueX", "0.000000") +
                  Value("MaxValueX", "8.000000") + Value("MinValueY", "0.000000") + Value("MaxValueY", "128.000000") +
                  Value("RestrictNavigation", "true") + Value("ScalingXAxis", "10") + Value("ScalingYAxis", "10") +
                  Value("LengthOfScaling", "10.000000") + Value("ZoomFactorX", "1.200000") +
                  Value("ZoomFactorY", "1.200000") + Value("StartValueX", "-3") + "<Selection>\n" +
                  Value("EnableSelection", "true") + Value("SelectionColor", "0xff000000") +
                  Value("PointSelectionTolerance", "1.500000") + "</Selection>\n</GUIChart>\n</GUIChart>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pChart, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIChart*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(RectOf(pCopy->GetVisibleWindow()), "0,0,8,128");
    EXPECT_EQ(pCopy->GetTextFont(), TEST_FONT);
    EXPECT_EQ(Requests(9), 2);
    // Reading again holds one request per chart still.
    ReadPart(*pCopy, WritePart(*pCopy, false));
    EXPECT_EQ(Requests(9), 2);
    pRead.reset();
    EXPECT_EQ(Requests(9), 1);
}

TEST_F(ChartStreamTest, TheFirstDrawingOfAReadChartMakesRoomForItsLabels)
{
    // As in the margins' test: "-1" is the widest label, 20 px.
    auto pChart = NewChart(200.0f, 180.0f);
    pChart->SetRanges(0.0f, 100.0f, 0.0f, 9.0f);
    pChart->SetTextFont(TEST_FONT);
    pChart->SetAxisRepresentation(3, 3);
    ASSERT_EQ(RectOf(pChart->GetPlotArea()), "50,30,230,190");

    // Read, the chart has no plot area of its own yet; its first drawing
    // in the dialog measures the margins for the plot it gets there.
    auto* pCopy = dynamic_cast<CGUIChart*>(LoadControl(WritePart(*pChart, true)));
    ASSERT_NE(pCopy, nullptr);
    Root()->AddObject(pCopy);
    Draw(*pCopy);
    EXPECT_EQ(RectOf(pCopy->GetPlotArea()), "50,30,230,190");
    // The label of the y axis's 0 stands left of its tick.
    const std::vector<std::string> drawn = m_Fonts.Drawn();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "30,180 0"), drawn.end());
}

TEST_F(ChartStreamTest, TheStreamingConstructorsYRangeIsMinus50To150)
{
    CGUIChart chart;
    EXPECT_EQ(RectOf(chart.GetVisibleWindow()), "0,-50,100,150");
    EXPECT_EQ(chart.GetSeriesCount(), 1u);
    EXPECT_EQ(chart.GetColor(CGUIChart::FIRST_LINE_COLOR), 0xFF4B6113u);
    EXPECT_EQ(chart.GetColor(CGUIChart::FIRST_LINE_COLOR + 1), 0u);
}

TEST_F(ChartStreamTest, VersionOneReadsTheYRangeAlone)
{
    auto pChart = NewUnitChart();
    pChart->SetRanges(1.0f, 9.0f, 0.0f, 128.0f);
    std::string body = WithClassVersion(WritePart(*pChart, false), 1);
    body = WithoutElement(WithoutElement(body, "MinValueX"), "MaxValueX");
    body.replace(body.find("<MinValueY>"), 11, "<MinValue>");
    body.replace(body.find("</MinValueY>"), 12, "</MinValue>");
    body.replace(body.find("<MaxValueY>"), 11, "<MaxValue>");
    body.replace(body.find("</MaxValueY>"), 12, "</MaxValue>");
    body = WithElement(WithElement(body, "MinValue", "20"), "MaxValue", "-20");
    ReadPart(*pChart, body);
    EXPECT_EQ(RectOf(pChart->GetVisibleWindow()), "1,-20,9,20");
    EXPECT_EQ(ElementOf(WritePart(*pChart, false), "ClassVersion"), "2");
}

TEST_F(ChartStreamTest, ColourListsFillTheirOwnTenSlotsOnly)
{
    auto pChart = NewUnitChart();
    const std::string body = WritePart(*pChart, false);
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back("0x" + std::to_string(i + 10));
    ReadPart(*pChart, WithColorList(body, "DrawLineColor", ColorList("DrawLineColor", "LineColors", twelve)));
    EXPECT_EQ(pChart->GetColor(CGUIChart::FIRST_LINE_COLOR), 0x10u);
    EXPECT_EQ(pChart->GetColor(CGUIChart::FIRST_LINE_COLOR + 9), 0x19u);
    // The bar colours after the list are the stream's own.
    EXPECT_EQ(pChart->GetColor(CGUIChart::FIRST_BAR_COLOR), 0xFF4B6113u);
    EXPECT_EQ(pChart->GetColor(CGUIChart::FIRST_BAR_COLOR + 1), 0u);
    EXPECT_EQ(ElementOf(WritePart(*pChart, false), "LineColors"), "10");
    // A negative count lists nothing.
    ReadPart(*pChart, WithColorList(body, "BarColor", ColorList("BarColor", "BarColors", {}, -1)));
    EXPECT_EQ(pChart->GetColor(CGUIChart::FIRST_BAR_COLOR), 0u);
    EXPECT_EQ(ElementOf(WritePart(*pChart, false), "BarColors"), "0");
}

TEST_F(ChartStreamTest, ABrokenOrNewerBlockIsRefused)
{
    AddImage(9, 20, 20);
    auto pChart = NewUnitChart();
    pChart->SetBackgroundImage(9);
    const std::string body = WritePart(*pChart, false);
    EXPECT_THROW(ReadPart(*pChart, body.substr(0, body.find("<Selection>"))), CGUIStreamingException);
    EXPECT_EQ(Requests(9), 0);
    EXPECT_THROW(ReadPart(*pChart, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIChart::ReadFromStream: Incompatible class version! Current version is 2, read "
                       "version is 3.\n"));
    EXPECT_THROW(ReadPart(*pChart, WithClassVersion(body, 0)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIChart::ReadFromStream: Incompatible class version!\nVersions before 1 are not "
                       "supported anymore. Current version is 2, read version is 0.\nTo solve this problem, please "
                       "run the QEV converter.\n"));
    EXPECT_THROW(ReadPart(*pChart, WithElement(body, "TextColor", "red")), CGUIStreamingException);
}

} // namespace
