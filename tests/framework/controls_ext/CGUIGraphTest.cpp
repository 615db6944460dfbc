/*
 * Checks where a graph puts its ticks, labels, grid lines, curves and points, how it reacts to the
 * mouse, and how it is written and read. Data values become pixels by dividing by the axis
 * scaling, measured from an origin that is the graph's centre plus the offset; logarithmic axes
 * take the logarithm first. The fixture sorts the recorded lines by their geometry, since axes,
 * ticks, grid and curves all arrive as the same kind of call. Tests therefore switch off the parts
 * that could be mistaken for the ones they count. Curves come from a stub that returns a constant
 * and remembers the x values it was asked for.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIGraph.h"
#include "CGUIStreamingException.h"
#include "CurveProvider.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

using GraphCalls = std::vector<std::string>;

// y = a constant; keeps every x it is asked for.
class GraphConstantCurve : public CurveProvider
{
public:
    explicit GraphConstantCurve(float fY) : m_fY(fY) {}
    // The x comes by reference but is left unchanged here; the copy kept shows which data values
    // the graph sampled, and in what order.
    float GetY(float& fX) override
    {
        asked.push_back(fX);
        return m_fY;
    }
    // Grows with every draw, so a test that draws again clears it before checking that nothing was
    // sampled.
    std::vector<float> asked;

private:
    float m_fY;
};

// Graphs at (10, 20), 200 x 100: centre (110, 70). Axis lines 2 px wide, so
// x ticks run 4 px above and below the x axis and their labels stand 6 px
// below it.
class GraphTest : public BarTest
{
protected:
    std::unique_ptr<CGUIGraph> NewGraph()
    {
        auto pGraph = std::make_unique<CGUIGraph>(Root(), 10.0f, 20.0f, 200.0f, 100.0f, 0);
        Refresh();
        return pGraph;
    }
    // The lines whose end points satisfy the test, as "x1,y1,x2,y2".
    template <typename TTest>
    GraphCalls LinesWhere(TTest test) const
    {
        // Keeps the drawing order, on which the tests of first and last curve segments depend.
        GraphCalls result;
        for (const std::string& call : m_Gfx.CallsOf("Line "))
        {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // A call that does not yield four numbers is dropped; substr(5) cuts off "Line " and
            // leaves the coordinates.
            if (std::sscanf(call.c_str(), "Line %f,%f,%f,%f", &x1, &y1, &x2, &y2) == 4 && test(x1, y1, x2, y2))
                result.push_back(call.substr(5));
        }
        return result;
    }
    // The x positions of the x ticks about an x axis at height fAxisY.
    std::vector<float> XTicks(float fAxisY) const
    {
        std::vector<float> result;
        // A tick is told from a vertical grid line by its length: 4 pixels either side of the
        // axis, against the grid's 20 to 120. On the line "30,66,30,74" stof stops at the first
        // comma and gives 30.
        for (const std::string& line : LinesWhere([&](float x1, float y1, float x2, float y2) {
                 return x1 == x2 && y1 == fAxisY - 4 && y2 == fAxisY + 4;
             }))
            result.push_back(std::stof(line));
        return result;
    }
    std::vector<float> YTicks(float fAxisX) const
    {
        std::vector<float> result;
        // As for the x ticks, but the position is the second number: "106,30,114,30" is cut after
        // its first comma and read as 30.
        for (const std::string& line : LinesWhere([&](float x1, float y1, float x2, float y2) {
                 return y1 == y2 && x1 == fAxisX - 4 && x2 == fAxisX + 4;
             }))
            result.push_back(std::stof(line.substr(line.find(',') + 1)));
        return result;
    }
};

TEST_F(GraphTest, TicksStandEveryLabelSpacingWithOneOnTheOrigin)
{
    struct Case
    {
        float offsetX, offsetY;
        std::vector<float> xTicks;
        std::vector<float> yTicks;
    };
    // The first and last tick may lie outside the graph: y ticks start at 10 although the top is
    // 20, and x ticks reach 215 although the right edge is 210. The origin is in each list, such
    // as 110 + 25 = 135 in the first.
    const Case cases[] = {
        // Centre 110 plus 25 mod 20 = 5, stepped back to -5, on to 215.
        {25, 0, {-5, 15, 35, 55, 75, 95, 115, 135, 155, 175, 195, 215}, {10, 30, 50, 70, 90, 110}},
        // -25 mod 20 = -5: from 5 to 205.
        {-25, 0, {5, 25, 45, 65, 85, 105, 125, 145, 165, 185, 205}, {10, 30, 50, 70, 90, 110}},
        {0, 25, {10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210}, {15, 35, 55, 75, 95, 115}},
    };
    for (const Case& c : cases)
    {
        auto pGraph = NewGraph();
        pGraph->SetOffset(c.offsetX, c.offsetY);
        // Grid lines through the ticks on the origin would lie on the axes.
        pGraph->SetAxisAlignment(0);
        Draw(*pGraph);
        const float fOriginX = 110 + c.offsetX;
        const float fOriginY = 70 + c.offsetY;
        EXPECT_EQ(XTicks(fOriginY), c.xTicks) << c.offsetX << "," << c.offsetY;
        EXPECT_EQ(YTicks(fOriginX), c.yTicks) << c.offsetX << "," << c.offsetY;
        // The axes through the origin.
        EXPECT_EQ(LinesWhere([&](float x1, float y1, float x2, float y2) {
                      return (x1 == 10 && x2 == 210 && y1 == fOriginY && y2 == fOriginY) ||
                             (y1 == 20 && y2 == 120 && x1 == fOriginX && x2 == fOriginX);
                  }).size(),
                  2u);
    }
}

// A label is the tick's distance from the origin times the scaling, with y counted upwards: the x
// tick at -5 gives (-5 - 135) x 0.05 = -7, the y tick at 10 gives (70 - 10) x 0.05 = 3. The test
// font is 10 pixels wide per character and 20 high, so "-7" centred on -5 starts at -15, and "3"
// ending at 129 starts at 119.
TEST_F(GraphTest, LabelsShowTheDataValueOfTheirTicks)
{
    struct Case
    {
        const char* name;
        float scaling;
        Qo_UInt32 style;
        GraphCalls xLabels;
        GraphCalls firstYLabels;
    };
    // Offset (25, 0): origin (135, 70); x labels 6 px below the axis, y
    // labels 6 px left of it and centred on their ticks.
    const Case cases[] = {
        // 0.05 x 20 = 1: integer labels.
        {"whole steps",
         0.05f,
         CGUIGraph::AXIS_LINEAR,
         {"-15,76 -7", "5,76 -6", "25,76 -5", "45,76 -4", "65,76 -3", "85,76 -2", "105,76 -1", "130,76 0", "150,76 1",
          "170,76 2", "190,76 3", "210,76 4"},
         {"119,0 3", "119,20 2", "119,40 1", "119,60 0"}},
        {"tenths",
         0.01f,
         CGUIGraph::AXIS_LINEAR,
         {"-25,76 -1.4", "-5,76 -1.2", "15,76 -1.0", "35,76 -0.8", "55,76 -0.6", "75,76 -0.4", "95,76 -0.2",
          "120,76 0.0", "140,76 0.2", "160,76 0.4", "180,76 0.6", "200,76 0.8"},
         // On the x axis 0 x 0.01 reads 0.0, not -0.0.
         {"99,0 0.6", "99,20 0.4", "99,40 0.2", "99,60 0.0"}},
    };
    for (const Case& c : cases)
    {
        auto pGraph = NewGraph();
        pGraph->SetFont(TEST_FONT);
        // The arguments after the style are the scaling per pixel, the label spacing in pixels and
        // the base for logarithmic axes. A spacing of 20 at 0.01 makes steps of 0.2, which need
        // one decimal.
        pGraph->SetAxis(CGUIGraph::X_AXIS, c.style, c.scaling, 20, 10);
        pGraph->SetAxis(CGUIGraph::Y_AXIS, c.style, c.scaling, 20, 10);
        pGraph->SetOffset(25, 0);
        Draw(*pGraph);
        const GraphCalls drawn = m_Fonts.Drawn();
        GraphCalls xLabels;
        GraphCalls yLabels;
        for (const std::string& text : drawn)
        {
            // The height 76 marks the x labels. The y labels stand at 0, 20, 40 and so on, so none
            // is mistaken for one. Only as many y labels are kept as the case lists; the ones
            // further down are ignored.
            if (text.find(",76 ") != std::string::npos)
                xLabels.push_back(text);
            else if (yLabels.size() < c.firstYLabels.size())
                yLabels.push_back(text);
        }
        EXPECT_EQ(xLabels, c.xLabels) << c.name;
        EXPECT_EQ(yLabels, c.firstYLabels) << c.name;
    }
}

TEST_F(GraphTest, GridLinesCrossTheWholeGraphInTheHelperColour)
{
    struct Case
    {
        Qo_UInt32 alignment;
        size_t vertical, horizontal;
    };
    // Bit 1 switches on the horizontal lines, bit 2 the vertical ones. There is one line per tick:
    // 11 at x 10 to 210 and 6 at y 10 to 110.
    const Case cases[] = {{0, 0, 0}, {1, 0, 6}, {2, 11, 0}, {3, 11, 6}};
    for (const Case& c : cases)
    {
        auto pGraph = NewGraph();
        pGraph->SetAxisAlignment(c.alignment);
        Draw(*pGraph);
        // Without the axes through the origin (110, 70).
        EXPECT_EQ(LinesWhere([](float x1, float y1, float x2, float y2) {
                      return x1 == x2 && x1 != 110 && y1 == 20 && y2 == 120;
                  }).size(),
                  c.vertical - (c.vertical > 0 ? 1 : 0))
            << c.alignment;
        EXPECT_EQ(LinesWhere([](float x1, float y1, float x2, float y2) {
                      return y1 == y2 && y1 != 70 && x1 == 10 && x2 == 210;
                  }).size(),
                  c.horizontal - (c.horizontal > 0 ? 1 : 0))
            << c.alignment;
    }
    auto pGraph = NewGraph();
    pGraph->SetAxisAlignment(2);
    Draw(*pGraph);
    const GraphCalls calls = m_Gfx.Drawing();
    // Grid line and tick are drawn in turn at each position. The grid changes width and colour, so
    // both must be set back to the axis values before the tick at x 10 follows; otherwise the
    // ticks would come out thin and grey.
    const auto grid = std::find(calls.begin(), calls.end(), "Line 10,20,10,120");
    ASSERT_NE(grid, calls.end());
    EXPECT_EQ(*(grid - 2), "LineWidth 1");
    EXPECT_EQ(*(grid - 1), "Color ffcccccc");
    EXPECT_EQ(*(grid + 1), "LineWidth 2");
    EXPECT_EQ(*(grid + 2), "Color ff000000");
    EXPECT_EQ(*(grid + 3), "Line 10,66,10,74");
}

// The spacing is the step from tick to tick, so 0 gives no ticks, labels or grid lines on that
// axis, even though grid lines are on by default. The y axis keeps its 6 ticks, and the 6 labels
// drawn are all its own.
TEST_F(GraphTest, ALabelSpacingOfZeroLeavesThatAxisBare)
{
    auto pGraph = NewGraph();
    pGraph->SetFont(TEST_FONT);
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LINEAR, 0.05f, 0, 10);
    Draw(*pGraph);
    EXPECT_TRUE(XTicks(70).empty());
    EXPECT_EQ(YTicks(110).size(), 6u);
    EXPECT_EQ(m_Fonts.drawn.size(), 6u);
    EXPECT_TRUE(LinesWhere([](float x1, float y1, float x2, float y2) {
                    return x1 == x2 && x1 != 110 && y1 == 20 && y2 == 120;
                }).empty());
}

// The right half is sampled first, from the centre to the edge, then the left half, again starting
// at the centre. Each half has 100 / 5 + 1 = 21 segments, which makes 42 per curve.
TEST_F(GraphTest, CurvesAreSampledEveryValueSpacingRightAndLeftOfTheCentre)
{
    auto pGraph = NewGraph();
    pGraph->SetAxisAlignment(0);
    // Label spacing 0 on both axes keeps ticks away: the y ticks at 30 and 50 would otherwise
    // match the filters that pick out the curves by height.
    pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LINEAR, 0.05f, 0, 10);
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LINEAR, 0.05f, 0, 10);
    GraphConstantCurve two(2.0f);
    GraphConstantCurve one(1.0f);
    pGraph->SetCurveProvider(0, &two);
    pGraph->SetCurveProvider(3, &one);
    pGraph->SetColor(CGUIGraph::FIRST_CURVE_COLOR + 3, 0xFF123456);
    Draw(*pGraph);
    // y = 2 stands 2 / 0.05 = 40 px above the origin, y = 1 20 px.
    const GraphCalls high = LinesWhere([](float, float y1, float, float y2) { return y1 == 30 && y2 == 30; });
    ASSERT_EQ(high.size(), 42u);
    EXPECT_EQ(high.front(), "110,30,115,30");
    // The last segment on the right starts on the edge at 210 and so ends 5 pixels beyond it.
    EXPECT_EQ(high[20], "210,30,215,30");
    // The left half also draws each segment from x to x + 5, so its first one repeats the first on
    // the right, and the last starts at the left edge.
    EXPECT_EQ(high[21], "110,30,115,30");
    EXPECT_EQ(high.back(), "10,30,15,30");
    EXPECT_EQ(LinesWhere([](float, float y1, float, float y2) { return y1 == 50 && y2 == 50; }).size(), 42u);
    ASSERT_GE(two.asked.size(), 2u);
    EXPECT_FLOAT_EQ(two.asked[0], 0.0f);
    // The default value spacing of 5 pixels at 0.05 per pixel is a step of 0.25.
    EXPECT_FLOAT_EQ(two.asked[1], 0.25f);
    const GraphCalls calls = m_Gfx.Drawing();
    // A curve takes the colour of its own slot, here slot 3, and its segments follow the colour
    // directly.
    const auto second = std::find(calls.begin(), calls.end(), "Color ff123456");
    ASSERT_NE(second, calls.end());
    EXPECT_EQ(*(second - 1), "LineWidth 1");
    EXPECT_EQ(*(second + 1), "Line 110,50,115,50");
    // An empty slot draws nothing; slots past the tenth do not exist.
    pGraph->SetCurveProvider(3, nullptr);
    pGraph->SetCurveProvider(10, &one);
    EXPECT_EQ(pGraph->GetCurveProvider(10), nullptr);
    Draw(*pGraph);
    EXPECT_TRUE(LinesWhere([](float, float y1, float, float y2) { return y1 == 50 && y2 == 50; }).empty());
    // A value spacing of 0 samples nothing.
    pGraph->SetValueSpacing(0);
    two.asked.clear();
    Draw(*pGraph);
    EXPECT_TRUE(two.asked.empty());
}

TEST_F(GraphTest, LogarithmicAxesTakeThePowersOfTheirBase)
{
    struct Case
    {
        const char* name;
        float y;
        float height;
    };
    // Base 10, 0.05 per pixel: 100 is 2 / 0.05 = 40 px up; a y of 0 or
    // less stays on the origin's height.
    const Case cases[] = {{"positive", 100, 40}, {"negative", -1, 0}, {"zero", 0, 0}};
    for (const Case& c : cases)
    {
        auto pGraph = NewGraph();
        pGraph->SetAxisAlignment(0);
        pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LOGARITHMIC, 0.05f, 0, 10);
        pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LOGARITHMIC, 0.05f, 0, 10);
        GraphConstantCurve curve(c.y);
        pGraph->SetCurveProvider(0, &curve);
        Draw(*pGraph);
        const float fY = 70 - c.height;
        // Without the x axis.
        EXPECT_EQ(LinesWhere([&](float x1, float y1, float x2, float y2) {
                      return y1 == fY && y2 == fY && !(x1 == 10 && x2 == 210);
                  }).size(),
                  42u)
            << c.name;
        // The data x at the centre is 10 to the power 0.
        ASSERT_FALSE(curve.asked.empty()) << c.name;
        EXPECT_FLOAT_EQ(curve.asked[0], 1.0f) << c.name;
    }
    // The labels of a logarithmic axis: the base to the power of the
    // tick's value, with seven decimals.
    auto pGraph = NewGraph();
    pGraph->SetFont(TEST_FONT);
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LOGARITHMIC, 0.05f, 20, 10);
    Draw(*pGraph);
    EXPECT_TRUE(pGraph->GetLabels(CGUIGraph::X_AXIS).HasDecimals());
    // The sixth x label belongs to the tick at 110, the origin: 10 to the power 0 is 1. Its 9
    // characters are 90 pixels wide, so it starts at 110 - 45 = 65.
    EXPECT_EQ(m_Fonts.Drawn()[5], "65,76 1.0000000");
}

// A drag adds its movement to the offset, 5 + 3 = 8 and 3 - 4 = -1, and a double click sets the
// offset to 0. The return value says whether the graph took the event; a graph that is not
// interactive answers false and keeps its offset.
TEST_F(GraphTest, DraggingPansAndADoubleClickCentresOnlyAnInteractiveGraph)
{
    struct Case
    {
        bool interactive;
        const char* afterDrag;
    };
    const Case cases[] = {{true, "8,-1"}, {false, "5,3"}};
    for (const Case& c : cases)
    {
        auto pGraph = NewGraph();
        pGraph->SetOffset(5, 3);
        pGraph->SetInteractive(c.interactive);
        EXPECT_EQ(pGraph->DoDrag(3, -4, 0, 0), c.interactive);
        EXPECT_EQ(RecordingGfxWrap::Join({pGraph->GetOffsetX(), pGraph->GetOffsetY()}), c.afterDrag);
        EXPECT_EQ(pGraph->DoDoubleClick(0, 0), c.interactive);
        EXPECT_EQ(RecordingGfxWrap::Join({pGraph->GetOffsetX(), pGraph->GetOffsetY()}),
                  c.interactive ? "0,0" : "5,3");
    }
}

TEST_F(GraphTest, DrawingPutsBackTheLineWidthItFound)
{
    auto pGraph = NewGraph();
    GraphConstantCurve curve(1.0f);
    pGraph->SetCurveProvider(0, &curve);
    // The graph itself draws with widths 1 and 2, so finding 7 afterwards cannot be left over from
    // its own drawing.
    m_Gfx.SetLineWidth(7);
    Draw(*pGraph);
    EXPECT_EQ(m_Gfx.GetLineWidth(), 7);
}

TEST_F(GraphTest, AWrittenGraphReadsBackTheSame)
{
    auto pGraph = NewGraph();
    pGraph->SetFont(TEST_FONT);
    // The axes differ in each setting, so values read into the wrong axis would show. The value
    // spacing is written only with the x axis.
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LOGARITHMIC, 0.5f, 25, 2);
    pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LINEAR, 0.01f, 20, 10);
    pGraph->SetValueSpacing(3);
    pGraph->SetOffset(4, -6);
    pGraph->SetInteractive(false);
    pGraph->SetPoints({CGUIPoint(1.5f, 2.0f), CGUIPoint(-3.0f, 0.25f)});
    const std::string xml = WritePart(*pGraph, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIGraph>\n<ControlClassID>-66</ControlClassID>\n");
    // The inner group holds the graph's own fields in the order they must be read. Position 1
    // skips the outer tag of the same name.
    EXPECT_EQ(xml.substr(xml.find("<GUIGraph>", 1)),
              "<GUIGraph>\n<X-Axis>\n" + Value("AxisStyle", "1") + Value("Scaling", "0.500000") +
                  Value("Label-Spacing", "25") + Value("LogBase", "2") + Value("Value-Spacing", "3") +
                  "</X-Axis>\n<Y-Axis>\n" + Value("AxisStyle", "0") + Value("Scaling", "0.010000") +
                  Value("Label-Spacing", "20") + Value("LogBase", "10") + "</Y-Axis>\n" + Value("OffsetX", "4.000000") +
                  Value("OffsetY", "-6.000000") + Value("Font", "1") + Value("AxisColor", "0xff000000") +
                  Value("AxisLineWidth", "2.000000") + "<HelperLines>\n" + Value("AxisAlignment", "3") +
                  Value("HelperColor", "0xffcccccc") + Value("HelperLineWidth", "1.000000") + "</HelperLines>\n" +
                  Value("LineColors", "1") + Value("Color", "0xff000000") + Value("DrawLineWidth", "1.000000") +
                  Value("Interactive", "false") + "<Points>\n" + Value("PointCount", "2") + Value("X", "1.500000") +
                  Value("Y", "2.000000") + Value("X", "-3.000000") + Value("Y", "0.250000") + "</Points>\n" +
                  "</GUIGraph>\n</GUIGraph>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pGraph, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIGraph*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // The label formats follow what was read.
    EXPECT_EQ(pCopy->GetLabels(CGUIGraph::X_AXIS).GetDecimals(), 7);
    EXPECT_EQ(pCopy->GetLabels(CGUIGraph::Y_AXIS).GetDecimals(), 1);
    EXPECT_EQ(pCopy->GetFont(), TEST_FONT);
    EXPECT_EQ(pCopy->GetPoints().size(), 2u);

    // A graph written before it kept points reads with none.
    std::string old = WithClassVersion(WritePart(*pGraph, false), 1);
    // Cuts the points out up to the closing tag of the inner group, which is what a version 1
    // block looks like. The copy holds two points at this time, so an empty list afterwards shows
    // that reading replaces them.
    old.erase(old.find("<Points>"), old.find("</GUIGraph>") - old.find("<Points>"));
    ReadPart(*pCopy, old);
    EXPECT_TRUE(pCopy->GetPoints().empty());
    EXPECT_EQ(pCopy->GetOffsetX(), 4.0f);
    // A count beyond the points there refuses the block.
    EXPECT_THROW(ReadPart(*pCopy, WithElement(WritePart(*pGraph, false), "PointCount", "3")), CGUIStreamingException);
}

// The graph's own points, joined in their order by lines in the first
// curve's colour, at their data places on the axes' scales.
TEST_F(GraphTest, ItsPointsAreJoinedByLinesInTheFirstCurvesColour)
{
    auto pGraph = NewGraph();
    pGraph->SetAxisAlignment(0);
    pGraph->SetAxis(CGUIGraph::X_AXIS, CGUIGraph::AXIS_LINEAR, 0.5f, 0, 10);
    pGraph->SetAxis(CGUIGraph::Y_AXIS, CGUIGraph::AXIS_LINEAR, 0.25f, 0, 10);
    pGraph->SetColor(CGUIGraph::FIRST_CURVE_COLOR, 0xFFAA0000);
    // The third point lies left of and below the origin: -20 / 0.5 is 40 pixels to the left, -2.5
    // / 0.25 is 10 pixels down, which gives (70, 80). The points go back in x and must not be
    // sorted.
    pGraph->SetPoints({CGUIPoint(0.0f, 0.0f), CGUIPoint(10.0f, 5.0f), CGUIPoint(-20.0f, -2.5f)});
    Draw(*pGraph);
    const GraphCalls calls = m_Gfx.Drawing();
    const auto colour = std::find(calls.begin(), calls.end(), "Color ffaa0000");
    ASSERT_NE(colour, calls.end());
    // Origin (110, 70): x 10 is 20 px right, y 5 is 20 px up.
    ASSERT_GE(calls.end() - colour, 3);
    EXPECT_EQ(*(colour + 1), "Line 110,70,130,50");
    EXPECT_EQ(*(colour + 2), "Line 130,50,70,80");
    // One point joins nothing.
    pGraph->SetPoints({CGUIPoint(1.0f, 1.0f)});
    Draw(*pGraph);
    EXPECT_TRUE(LinesWhere([](float x1, float, float, float) { return x1 == 112; }).empty());
}

TEST_F(GraphTest, AColourListLongerThanTheCurveSlotsKeepsTen)
{
    auto pGraph = NewGraph();
    const std::string body = WritePart(*pGraph, false);
    std::string list = Value("LineColors", "12");
    // The decimal digits are read back as hex, so i = 9 writes "0x19", the tenth colour and the
    // last one kept.
    for (int i = 0; i < 12; ++i)
        list += Value("Color", "0x" + std::to_string(i + 10));
    std::string edited = body;
    const size_t start = edited.find("<LineColors>");
    // Swaps the whole colour list and leaves the line width behind it in place. The two surplus
    // colours must be read past, or the fields after them would not be found.
    edited.replace(start, edited.find("<DrawLineWidth>") - start, list);
    ReadPart(*pGraph, edited);
    EXPECT_EQ(pGraph->GetColor(CGUIGraph::FIRST_CURVE_COLOR + 9), 0x19u);
    // The surplus colours add no slots, and writing the graph again gives a list of 10.
    EXPECT_EQ(pGraph->GetColorSlotCount(), 20u);
    const std::string written = WritePart(*pGraph, false);
    EXPECT_EQ(ElementOf(written, "LineColors"), "10");
    // A colour that does not convert refuses the block.
    EXPECT_THROW(ReadPart(*pGraph, WithElement(body, "Color", "black")), CGUIStreamingException);
    // The current version is 2, so a block marked 3 is refused and leaves the error in the log.
    EXPECT_THROW(ReadPart(*pGraph, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIGraph::ReadFromStream: Incompatible class version! Current version is 2, read "
                       "version is 3.\n"));
}

} // namespace
