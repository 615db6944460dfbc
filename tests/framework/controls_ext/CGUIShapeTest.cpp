/*
 * Checks how a shape turns its points into screen coordinates, which polygon and line calls it
 * draws from them, and how it is streamed. Points are given relative to the shape's corner at (10,
 * 20); they are summed up if relative, then transformed, then moved by that corner. Drawing tests
 * compare the recorded calls in order, since colour and line width are device state that must be
 * set before the polygon that uses them. Streaming tests also check that a failed read keeps the
 * old points.
 */
#include <gtest/gtest.h>

#include "../controls/ButtonTestSupport.h"
#include "CGUIShape.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using ShapeCalls = std::vector<std::string>;

// Shapes at (10, 20), 100 x 100.
class ShapeTest : public ButtonTest
{
protected:
    std::unique_ptr<CGUIShape> NewShape(const std::vector<CGUIPoint>& points)
    {
        auto pShape = std::make_unique<CGUIShape>(Root(), 10.0f, 20.0f, 100.0f, 100.0f, 0);
        Refresh();
        pShape->SetPoints(points);
        return pShape;
    }
    ShapeCalls DrawingOf(CGUIShape& shape)
    {
        Draw(shape);
        return m_Gfx.Drawing();
    }
};

TEST_F(ShapeTest, PointsAreAccumulatedThenTransformed)
{
    struct Case
    {
        const char* name;
        bool relative;
        bool active;
        float scaleX;
        float rotation;
        float translateX;
        float translateY;
        std::vector<CGUIPoint> points;
        // Screen coordinates as x, y pairs. In the rotated row (100, 50) lies 50 right of the
        // centre, turns to 50 below it, (50, 100), and ends at (60, 120) with the corner added.
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"absolute", false, false, 1, 0, 0, 0, {{0, 0}, {10, 0}, {0, 10}}, {10, 20, 20, 20, 10, 30}},
        // Steps add up: (0, 0), (10, 0), (10, 10).
        {"relative", true, false, 1, 0, 0, 0, {{0, 0}, {10, 0}, {0, 10}}, {10, 20, 20, 20, 20, 30}},
        // A quarter turn clockwise about the centre (50, 50).
        {"rotated", false, true, 1, 90, 0, 0, {{100, 50}, {50, 0}}, {60, 120, 110, 70}},
        // Scaled from the left edge, not from the centre.
        {"scaled", false, true, 2, 0, 0, 0, {{10, 5}, {30, 5}}, {30, 25, 70, 25}},
        {"moved", false, true, 1, 0, 5, -5, {{10, 5}}, {25, 20}},
        // The transform works on the accumulated points.
        {"relative and rotated", true, true, 1, 90, 0, 0, {{50, 50}, {50, 0}}, {60, 70, 60, 120}},
    };
    for (const Case& c : cases)
    {
        auto pShape = NewShape(c.points);
        pShape->SetRelative(c.relative);
        pShape->SetTransform(c.active, c.scaleX, 1.0f, c.rotation, c.translateX, c.translateY);
        // Points, relative flag and transform are set by separate calls; the result is read after
        // a draw, when all of them must have been taken in.
        Draw(*pShape);
        const std::vector<float>& screen = pShape->GetScreenPoints();
        // Must stop the test on a mismatch, because the loop below indexes both lists by the size
        // of one.
        ASSERT_EQ(screen.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < screen.size(); ++i)
            EXPECT_NEAR(screen[i], c.expected[i], 1e-4) << c.name << " " << i;
    }
}

TEST_F(ShapeTest, FillAndOutlineDependOnThePointCount)
{
    struct Case
    {
        const char* name;
        std::vector<CGUIPoint> points;
        // Two points still give a fill polygon, but the outline needs three: the two-point row
        // sets the border colour and width without drawing an outline.
        bool filled;
        ShapeCalls expected;
    };
    // Fill 0x80FFFFFF, border 0xFF000000 at a global alpha of 1; the width
    // found before is 2 and comes back.
    const Case cases[] = {
        {"no points", {}, true, {}},
        {"two points, filled",
         {{0, 0}, {10, 0}},
         true,
         {"Color 80ffffff", "Polygon 10,20,20,20,1", "Color ff000000", "LineWidth 3", "LineWidth 2"}},
        {"three points",
         {{0, 0}, {10, 0}, {0, 10}},
         false,
         {"Color ff000000", "LineWidth 3", "Polygon 10,20,20,20,10,30,0", "LineWidth 2"}},
        {"three points, filled",
         {{0, 0}, {10, 0}, {0, 10}},
         true,
         {"Color 80ffffff", "Polygon 10,20,20,20,10,30,1", "Color ff000000", "LineWidth 3",
          "Polygon 10,20,20,20,10,30,0", "LineWidth 2"}},
    };
    for (const Case& c : cases)
    {
        auto pShape = NewShape(c.points);
        pShape->SetFilled(c.filled);
        pShape->SetLineWidth(3.0f);
        // The border colour keeps its default, so the two colour calls can be told apart.
        pShape->SetColor(CGUIShape::FILL_COLOR, 0x80FFFFFF);
        // This is the width the shape finds on the device. It differs from the shape's own 3, so a
        // missing restore shows up in the last call.
        m_Gfx.SetLineWidth(2.0f);
        EXPECT_EQ(DrawingOf(*pShape), c.expected) << c.name;
    }
}

TEST_F(ShapeTest, ColoursTakeTheGlobalAlpha)
{
    auto pShape = NewShape({{0, 0}, {10, 0}, {0, 10}});
    pShape->SetAlpha(128);
    const ShapeCalls calls = DrawingOf(*pShape);
    ASSERT_FALSE(calls.empty());
    // The shape isn't filled, so the border colour comes first. Its alpha 0xFF scaled by 128 of
    // 255 gives 0x80, while the black stays as it is.
    EXPECT_EQ(calls.front(), "Color 80000000");
}

// Adds nothing to its base; it gives the streaming tests a suite name of their own.
class ShapeStreamTest : public ShapeTest
{
};

TEST_F(ShapeStreamTest, AWrittenShapeReadsBackTheSame)
{
    auto pShape = NewShape({{1.5f, 2}, {3, 4}});
    pShape->SetRelative(true);
    pShape->SetFilled(true);
    pShape->SetLineWidth(2.5f);
    pShape->SetColorProperty(CGUIShape::BORDER_COLOR, -5);
    // The five numbers all differ, so two fields swapped in writing or reading would change the
    // text.
    pShape->SetTransform(true, 2, 3, 45, 6, 7);
    const std::string xml = WritePart(*pShape, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIShape>\n<ControlClassID>-23</ControlClassID>\n");
    // The outer element and the shape's own group have the same tag. Searching from position 1
    // skips the outer one at position 0.
    EXPECT_EQ(xml.substr(xml.find("<GUIShape>", 1)),
              "<GUIShape>\n" + Value("BorderColor", "-5") + Value("FillColor", "0xffffffff") +
                  Value("LineWidth", "2.500000") + "<Points>\n" + Value("Relative", "true") +
                  Value("PointCount", "2") + Value("X", "1.500000") + Value("Y", "2.000000") + Value("X", "3.000000") +
                  Value("Y", "4.000000") + "</Points>\n" + Value("Filled", "true") + "<Transform>\n" +
                  Value("Active", "true") + Value("ScaleX", "2.000000") + Value("ScaleY", "3.000000") +
                  Value("Rotation", "45.000000") + Value("TranslateX", "6.000000") + Value("TranslateY", "7.000000") +
                  "</Transform>\n</GUIShape>\n</GUIShape>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pShape, pRead), xml);
    // Reading computes the screen points at once.
    auto* pReadShape = static_cast<CGUIShape*>(pRead.get());
    // Two points with two coordinates each, and no draw has taken place on this object.
    EXPECT_EQ(pReadShape->GetScreenPoints().size(), 4u);
}

TEST_F(ShapeStreamTest, ABrokenPointListLeavesTheShapeAsItWas)
{
    auto pShape = NewShape({{1, 2}, {3, 4}, {5, 6}});
    std::string xml = WritePart(*pShape, false);
    const std::string cut = xml.substr(0, xml.find("<X>"));
    // The count promises two billion points, but the stream ends after one X. The read must fail
    // with the stream's exception, and the three old points must survive, so they can't be cleared
    // before the new list is complete.
    const std::string broken = WithElement(cut, "PointCount", "2000000000") + Value("X", "1");
    EXPECT_THROW(ReadPart(*pShape, broken), CGUIStreamingException);
    EXPECT_EQ(pShape->GetPoints().size(), 3u);
    EXPECT_THROW(ReadPart(*pShape, WithClassVersion(xml, 2)), CGUIStreamingException);
    EXPECT_TRUE(Logged(
        "ERROR: GUIShape::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"));
}

} // namespace
