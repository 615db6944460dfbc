/*
 * Feeds small SVG texts to CGUISvgGeometryReader and compares the shapes it produces with expected
 * numbers. A text goes in through Read(), whose result code tells whether it was accepted, and the
 * outcome is picked up from GetShapes() and the size and origin getters. The tables of cases use a
 * fresh reader per case, so no case sees another's shapes. Outlines are expected as cubic segments
 * in image pixels, with paint, dashes and gradients stored beside them.
 */
#include "CGUISvgGeometryReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <string>
#include <vector>

namespace
{
using Floats_t = std::vector<float>;

// Reads one text and returns a copy of the shapes. ASSERT_EQ can't be used in a function that
// returns a value, so a failed read is reported and the test goes on; callers therefore check the
// number of shapes before they index them.
std::vector<CGUIImageShape_t> ReadShapes(const std::string& text, CGUISvgGeometryReader& reader)
{
    EXPECT_EQ(reader.Read(text.c_str(), text.size()), CGUISvgGeometryReader::RESULT_READ) << text;
    return reader.GetShapes();
}

void ExpectFloats(const Floats_t& actual, const Floats_t& expected, const std::string& name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << name << " value " << i;
    }
}

// The order is smallest x, smallest y, largest x, largest y.
Floats_t Bounds(const CGUIImageShape_t& shape) { return Floats_t(shape.afBounds, shape.afBounds + 4); }

// The reader stores four points per segment as x, y pairs, so a segment takes eight floats.
// Neighbouring segments each keep their shared point: in the first case 3 3 appears twice, which
// makes 16 floats out of 7 distinct points.
TEST(CGUISvgGeometryReader, OutlinesBecomeCubicSegmentsInImagePixels)
{
    struct Case
    {
        const char* name;
        std::string svg;
        Floats_t points;
        bool closed;
        // The limits of the curve itself, not of its control points: with both control points at y
        // 10 and both ends at 0, the middle reaches 0.75 * 10 = 7.5.
        Floats_t bounds;
    };
    const std::string head = "<svg width=\"100\" height=\"100\">";
    // The quadratic's control point 3 3 becomes 2/3 * 3 = 2 and 6 + 2/3 * (3 - 6) = 4 in x, with y
    // 2 for both. The path's own scale is applied before the group's shift, so x 3 becomes 3 * 2 +
    // 10 = 16. The 10 by 5 viewBox fits the 20 by 20 image at scale 2, fills 10 pixels of the
    // height and leaves 5 above. 25.4mm is one inch, so 96 pixels.
    const Case cases[] = {
        {"two cubics: 7 points, 16 floats", head + "<path d=\"M0 0 C1 1 2 2 3 3 C4 4 5 5 6 6\"/></svg>",
         {0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 6, 6}, false, {0, 0, 6, 6}},
        {"a line with control points at its thirds", head + "<path d=\"M0 0 L3 0\"/></svg>",
         {0, 0, 1, 0, 2, 0, 3, 0}, false, {0, 0, 3, 0}},
        {"relative and packed numbers", head + "<path d=\"m1-1h3v-3\"/></svg>",
         {1, -1, 2, -1, 3, -1, 4, -1, 4, -1, 4, -2, 4, -3, 4, -4}, false, {1, -4, 4, -1}},
        {"a quadratic raised to a cubic", head + "<path d=\"M0 0 Q3 3 6 0\"/></svg>",
         {0, 0, 2, 2, 4, 2, 6, 0}, false, {0, 0, 6, 1.5f}},
        {"closing adds the segment back to the start", head + "<path d=\"M0 0 L3 0 L3 3 z\"/></svg>",
         {0, 0, 1, 0, 2, 0, 3, 0, 3, 0, 3, 1, 3, 2, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0}, true, {0, 0, 3, 3}},
        {"bounds of a curve reach its turning point", head + "<path d=\"M0 0 C0 10 10 10 10 0\"/></svg>",
         {0, 0, 0, 10, 10, 10, 10, 0}, false, {0, 0, 10, 7.5f}},
        {"polyline", head + "<polyline points=\"0,0 3,0\"/></svg>", {0, 0, 1, 0, 2, 0, 3, 0}, false, {0, 0, 3, 0}},
        {"line", head + "<line x1=\"0\" y1=\"3\" x2=\"0\" y2=\"0\"/></svg>", {0, 3, 0, 2, 0, 1, 0, 0}, false,
         {0, 0, 0, 3}},
        {"group and element transforms", head + "<g transform=\"translate(10,5)\"><path transform=\"scale(2)\" "
                                                "d=\"M0 0 L3 0\"/></g></svg>",
         {10, 5, 12, 5, 14, 5, 16, 5}, false, {10, 5, 16, 5}},
        {"viewBox scales to the size", "<svg width=\"20\" height=\"20\" viewBox=\"0 0 10 10\">"
                                       "<path d=\"M1 1 L4 1\"/></svg>",
         {2, 2, 4, 2, 6, 2, 8, 2}, false, {2, 2, 8, 2}},
        {"viewBox centred by the default aspect ratio", "<svg width=\"20\" height=\"20\" viewBox=\"0 0 10 5\">"
                                                        "<path d=\"M0 0 L3 0\"/></svg>",
         {0, 5, 2, 5, 4, 5, 6, 5}, false, {0, 5, 6, 5}},
        {"millimetres at 96 dpi", head + "<line x1=\"0\" y1=\"0\" x2=\"25.4mm\" y2=\"0\"/></svg>",
         {0, 0, 32, 0, 64, 0, 96, 0}, false, {0, 0, 96, 0}},
    };
    for (const Case& c : cases)
    {
        CGUISvgGeometryReader reader;
        const std::vector<CGUIImageShape_t> shapes = ReadShapes(c.svg, reader);
        ASSERT_EQ(shapes.size(), 1u) << c.name;
        ASSERT_EQ(shapes[0].Paths.size(), 1u) << c.name;
        ExpectFloats(shapes[0].Paths[0].Points, c.points, c.name);
        EXPECT_EQ(shapes[0].Paths[0].bClosed, c.closed) << c.name;
        ExpectFloats(Bounds(shapes[0]), c.bounds, c.name);
    }
}

TEST(CGUISvgGeometryReader, ArcsAndBasicShapes)
{
    CGUISvgGeometryReader reader;
    std::vector<CGUIImageShape_t> shapes =
        ReadShapes("<svg width=\"100\" height=\"100\"><path d=\"M0 0 A5 5 0 0 1 10 0\"/>"
                   "<circle cx=\"10\" cy=\"10\" r=\"5\"/><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"
                   "<rect width=\"0\" height=\"4\"/><path d=\"M5 5\"/></svg>",
                   reader);
    // Neither an empty rectangle nor a lone move makes a shape.
    ASSERT_EQ(shapes.size(), 3u);
    // Half a circle in two quarters, ending exactly at the end point; with y
    // pointing down, the positive sweep passes over the top.
    const Floats_t& arc = shapes[0].Paths[0].Points;
    // Two quarter segments of eight floats. Floats 6 and 7 are the end of the first quarter, the
    // top at 5 -5, and 14 and 15 are the end of the second.
    ASSERT_EQ(arc.size(), 16u);
    EXPECT_NEAR(arc[6], 5.0f, 1e-4);
    EXPECT_NEAR(arc[7], -5.0f, 1e-4);
    // Compared without a tolerance: the last point must be the one given in the text, so that a
    // following segment would join without a gap.
    EXPECT_EQ(arc[14], 10.0f);
    EXPECT_EQ(arc[15], 0.0f);
    ExpectFloats(Bounds(shapes[0]), {0, -5, 10, 0}, "arc");
    EXPECT_EQ(shapes[1].Paths[0].Points.size(), 32u);
    EXPECT_TRUE(shapes[1].Paths[0].bClosed);
    ExpectFloats(Bounds(shapes[1]), {5, 5, 15, 15}, "circle");
    EXPECT_EQ(shapes[2].Paths[0].Points.size(), 32u);
    ExpectFloats(Bounds(shapes[2]), {1, 2, 4, 6}, "rect");
}

TEST(CGUISvgGeometryReader, PaintAndStroke)
{
    struct Case
    {
        const char* name;
        const char* attributes;
        // 0 without a fill, 1 for a fill alone, 2 for fill and stroke. A lone stroke gives 0 as
        // well, so the stroke colour is needed to tell it from nothing painted.
        int paintMode;
        // Colours hold alpha, red, green and blue from the top byte down; 0 stands for an absent
        // paint.
        std::uint32_t fill;
        std::uint32_t stroke;
        // 0 is butt, 1 round and 2 square; for the join below, 0 is bevel, 1 round and 2 miter. A
        // shape without a stroke reports 2 for both.
        int cap;
        int join;
        int evenOdd;
        float strokeWidth;
        // Dash and gap lengths in turn, an even number of them: an odd list is stored twice, so 1
        // 2 3 becomes 1 2 3 1 2 3.
        Floats_t dashes;
    };
    // An opacity of 0.5 gives an alpha of 127.5, cut to 0x7F, in fill and stroke alike, whereas
    // fill-opacity leaves the fill at 0xFF. The scale of 3 turns width 2 into 6 and dashes 1 2
    // into 3 6. A missing gradient does not fall back to black as an unknown colour does; the
    // shape stays in the list unpainted.
    const Case cases[] = {
        {"black fill by default", "", 1, 0xFF000000u, 0, 2, 2, 0, 0.0f, {}},
        {"neither fill nor stroke", "fill=\"none\"", 0, 0, 0, 2, 2, 0, 0.0f, {}},
        {"stroke only, butt and miter", "fill=\"none\" stroke=\"#0f0\"", 0, 0, 0xFF00FF00u, 0, 2, 0, 1.0f, {}},
        {"style attribute over attributes", "fill=\"red\" style=\"fill: blue; stroke: rgb(255, 0, 0); "
                                            "stroke-linecap: round; stroke-linejoin: bevel; stroke-width: 3\"",
         2, 0xFF0000FFu, 0xFFFF0000u, 1, 0, 0, 3.0f, {}},
        {"square cap, round join", "stroke=\"red\" stroke-linecap=\"square\" stroke-linejoin=\"round\"", 2, 0xFF000000u,
         0xFFFF0000u, 2, 1, 0, 1.0f, {}},
        {"opacity in both colours", "fill=\"#ff0000\" stroke=\"#00ff00\" opacity=\"0.5\"", 2, 0x7FFF0000u,
         0x7F00FF00u, 0, 2, 0, 1.0f, {}},
        {"fill-opacity is not the shape's opacity", "fill=\"#ff0000\" fill-opacity=\"0.5\"", 1, 0xFFFF0000u, 0, 2,
         2, 0, 0.0f, {}},
        {"even-odd", "fill-rule=\"evenodd\"", 1, 0xFF000000u, 0, 2, 2, 1, 0.0f, {}},
        {"one dash stored twice", "stroke=\"red\" stroke-dasharray=\"4\"", 2, 0xFF000000u, 0xFFFF0000u, 0, 2, 0, 1.0f,
         {4, 4}},
        {"three dashes repeated", "stroke=\"red\" stroke-dasharray=\"1,2 3\"", 2, 0xFF000000u, 0xFFFF0000u, 0, 2, 0,
         1.0f, {1, 2, 3, 1, 2, 3}},
        {"dashes of no length are none", "stroke=\"red\" stroke-dasharray=\"0 0\"", 2, 0xFF000000u, 0xFFFF0000u, 0, 2,
         0, 1.0f, {}},
        {"stroke scaled with the transform", "stroke=\"red\" stroke-width=\"2\" stroke-dasharray=\"1 2\" "
                                             "transform=\"scale(3)\"",
         2, 0xFF000000u, 0xFFFF0000u, 0, 2, 0, 6.0f, {3, 6}},
        {"unknown colour keeps the inherited one", "fill=\"nonsense\"", 1, 0xFF000000u, 0, 2, 2, 0, 0.0f, {}},
        {"missing gradient paints nothing", "fill=\"url(#nothing)\"", 0, 0, 0, 2, 2, 0, 0.0f, {}},
    };
    for (const Case& c : cases)
    {
        CGUISvgGeometryReader reader;
        const std::vector<CGUIImageShape_t> shapes = ReadShapes(
            std::string("<svg width=\"10\" height=\"10\"><rect width=\"2\" height=\"2\" ") + c.attributes + "/></svg>",
            reader);
        ASSERT_EQ(shapes.size(), 1u) << c.name;
        const CGUIImageShape_t& s = shapes[0];
        EXPECT_EQ(s.iPaintMode, c.paintMode) << c.name;
        EXPECT_EQ(s.uiFillColor, c.fill) << c.name;
        EXPECT_EQ(s.uiStrokeColor, c.stroke) << c.name;
        EXPECT_EQ(s.iLineCap, c.cap) << c.name;
        EXPECT_EQ(s.iLineJoin, c.join) << c.name;
        EXPECT_EQ(s.iEvenOddFill, c.evenOdd) << c.name;
        EXPECT_FLOAT_EQ(s.fStrokeWidth, c.strokeWidth) << c.name;
        ExpectFloats(s.DashLengths, c.dashes, c.name);
    }
}

// Three rectangles go in and two come out, as the group with display none is dropped. The first
// takes both paints from the outer group; the second overrides the stroke and keeps the inherited
// fill, hence mode 1.
TEST(CGUISvgGeometryReader, StylesPassDownFromGroups)
{
    CGUISvgGeometryReader reader;
    const std::vector<CGUIImageShape_t> shapes =
        ReadShapes("<svg width=\"10\" height=\"10\"><g fill=\"#00f\" stroke=\"red\">"
                   "<rect width=\"2\" height=\"2\"/><rect width=\"2\" height=\"2\" stroke=\"none\"/>"
                   "<g display=\"none\"><rect width=\"2\" height=\"2\"/></g></g></svg>",
                   reader);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].iPaintMode, 2);
    EXPECT_EQ(shapes[0].uiFillColor, 0xFF0000FFu);
    EXPECT_EQ(shapes[1].iPaintMode, 1);
}

// The transform takes an image pixel to the gradient's space, where a linear
// gradient's offset is the y coordinate and a radial one's the distance from
// the origin.
float GradientParameter(const CGUIImageGradient_t& g, float x, float y, bool radial)
{
    // Six numbers in the order of an SVG matrix: the first two are multiplied by x, the next two
    // by y, and the last two are the shift.
    const float* t = g.afTransform;
    const float gx = t[0] * x + t[2] * y + t[4];
    const float gy = t[1] * x + t[3] * y + t[5];
    // The gradient's circle becomes the unit circle, so the distance is the offset itself. With
    // centre 5 5 and radius 4, pixel 5 3 is 2 away, which gives 2 / 4 = 0.5.
    return radial ? std::sqrt(gx * gx + gy * gy) : gy;
}

TEST(CGUISvgGeometryReader, GradientsMapImagePixelsToTheirOffsets)
{
    struct Case
    {
        const char* name;
        const char* gradient;
        const char* shape;
        int kind;
        // 0 when no spreadMethod is given, 1 for reflect, 2 for repeat.
        int spread;
        // Image pixels and the offsets the gradient gives them.
        Floats_t samples;
    };
    // In the box case the rectangle spans x 2 to 6, so pixel 4 has the offset (4 - 2) / 4 = 0.5.
    // In the vertical case the shape's shift moves the box to y 2 to 6, and y 4 is half way again.
    // The gradientTransform moves the start from 0 to 2, so 0.5 lies at 2 + 5 = 7.
    const Case cases[] = {
        {"user space along x", "<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                               "x2=\"10\" y2=\"0\">",
         "<rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>", 0, 0, {0, 3, 0, 5, 7, 0.5f, 10, 1, 1}},
        {"bounding box by default", "<linearGradient id=\"g\" spreadMethod=\"reflect\">",
         "<rect x=\"2\" y=\"0\" width=\"4\" height=\"4\" fill=\"url(#g)\"/>", 0, 1, {2, 1, 0, 4, 1, 0.5f, 6, 2, 1}},
        {"vertical in the box, with a shape transform", "<linearGradient id=\"g\" x2=\"0\" y2=\"100%\" "
                                                        "spreadMethod=\"repeat\">",
         "<rect width=\"4\" height=\"4\" transform=\"translate(0,2)\" fill=\"url(#g)\"/>", 0, 2,
         {1, 2, 0, 1, 4, 0.5f, 3, 6, 1}},
        {"gradient transform", "<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"10\" y2=\"0\" "
                               "gradientTransform=\"translate(2,0)\">",
         "<rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>", 0, 0, {2, 0, 0, 7, 0, 0.5f}},
        {"radial in user space", "<radialGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" cx=\"5\" cy=\"5\" "
                                 "r=\"4\">",
         "<rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>", 1, 0, {5, 5, 0, 9, 5, 1, 5, 3, 0.5f}},
    };
    for (const Case& c : cases)
    {
        CGUISvgGeometryReader reader;
        // The closing tag has to match the one the case opens, or the text is not well-formed XML
        // and the read fails.
        const std::vector<CGUIImageShape_t> shapes =
            ReadShapes(std::string("<svg width=\"20\" height=\"20\"><defs>") + c.gradient +
                           "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/>" +
                           (c.kind == 1 ? "</radialGradient>" : "</linearGradient>") + "</defs>" + c.shape + "</svg>",
                       reader);
        ASSERT_EQ(shapes.size(), 1u) << c.name;
        ASSERT_EQ(shapes[0].Gradients.size(), 1u) << c.name;
        const CGUIImageGradient_t& g = shapes[0].Gradients[0];
        EXPECT_EQ(g.iKind, c.kind) << c.name;
        EXPECT_EQ(g.iSpread, c.spread) << c.name;
        EXPECT_EQ(g.iTarget, 0) << c.name;
        ASSERT_EQ(g.Stops.size(), 2u) << c.name;
        EXPECT_EQ(g.Stops[0].uiColor, 0xFFFF0000u) << c.name;
        EXPECT_EQ(g.Stops[1].uiColor, 0xFF0000FFu) << c.name;
        for (size_t i = 0; i + 2 < c.samples.size(); i += 3)
        {
            EXPECT_NEAR(GradientParameter(g, c.samples[i], c.samples[i + 1], c.kind == 1), c.samples[i + 2], 1e-4)
                << c.name << " at " << c.samples[i] << "," << c.samples[i + 1];
        }
    }
}

TEST(CGUISvgGeometryReader, GradientStopsAndInheritance)
{
    CGUISvgGeometryReader reader;
    const std::vector<CGUIImageShape_t> shapes = ReadShapes(
        "<svg width=\"10\" height=\"10\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<linearGradient id=\"base\" spreadMethod=\"repeat\"><stop offset=\"20%\" style=\"stop-color:#00ff00\"/>"
        "<stop offset=\"0.1\" stop-color=\"#0000ff\"/></linearGradient>"
        "<linearGradient id=\"child\" xlink:href=\"#base\"/>"
        "<linearGradient id=\"loop1\" href=\"#loop2\"/><linearGradient id=\"loop2\" href=\"#loop1\"/>"
        "<rect width=\"2\" height=\"2\" fill=\"url(#child)\" stroke=\"url(#base)\"/>"
        "<rect width=\"2\" height=\"2\" fill=\"url(#loop1)\"/></svg>",
        reader);
    ASSERT_EQ(shapes.size(), 2u);
    // Fill first, then stroke; the child takes the stops and spread of its base.
    ASSERT_EQ(shapes[0].Gradients.size(), 2u);
    EXPECT_EQ(shapes[0].Gradients[0].iTarget, 0);
    EXPECT_EQ(shapes[0].Gradients[1].iTarget, 1);
    EXPECT_EQ(shapes[0].Gradients[0].iSpread, 2);
    // An offset below its predecessor's is raised to it.
    const std::vector<CGUIImageGradientStop_t>& stops = shapes[0].Gradients[0].Stops;
    // Two stops in the text become four: the list is filled up at 0 with the first colour and at 1
    // with the last. Stops that already lie at 0 and 1, as in the test above, get no additions.
    ASSERT_EQ(stops.size(), 4u);
    const float offsets[] = {0.0f, 0.2f, 0.2f, 1.0f};
    const std::uint32_t colors[] = {0xFF00FF00u, 0xFF00FF00u, 0xFF0000FFu, 0xFF0000FFu};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(stops[i].fOffset, offsets[i]) << "stop " << i;
        EXPECT_EQ(stops[i].uiColor, colors[i]) << "stop " << i;
    }
    EXPECT_EQ(shapes[0].iPaintMode, 2);
    // A chain of references that loops ends without stops: no paint.
    EXPECT_TRUE(shapes[1].Gradients.empty());
    EXPECT_EQ(shapes[1].iPaintMode, 0);
}

// The size comes from width and height if they are given, else from the viewBox, else from the
// extent of the shapes.
TEST(CGUISvgGeometryReader, SizeOfTheImage)
{
    struct Case
    {
        const char* name;
        const char* svg;
        double width;
        double height;
        double originX;
        double originY;
    };
    // Fractions are kept, so 100.7 is not rounded to whole pixels. The viewBox that starts at 5 5
    // still gives origin 0 0, while the rectangle from 3 4 to 13 24 gives a size of 10 by 20 and
    // origin 3 4.
    const Case cases[] = {
        {"width and height", "<svg width=\"100.7\" height=\"50.2\"/>", 100.7, 50.2, 0, 0},
        {"inches", "<svg width=\"1in\" height=\"0.5in\"/>", 96, 48, 0, 0},
        {"the viewBox without a size", "<svg viewBox=\"5 5 30 40\"/>", 30, 40, 0, 0},
        {"the shapes without either", "<svg><rect x=\"3\" y=\"4\" width=\"10\" height=\"20\"/></svg>", 10, 20, 3, 4},
    };
    for (const Case& c : cases)
    {
        CGUISvgGeometryReader reader;
        ASSERT_EQ(reader.Read(c.svg, std::strlen(c.svg)), CGUISvgGeometryReader::RESULT_READ) << c.name;
        EXPECT_NEAR(reader.GetWidth(), c.width, 1e-9) << c.name;
        EXPECT_NEAR(reader.GetHeight(), c.height, 1e-9) << c.name;
        EXPECT_NEAR(reader.GetOriginX(), c.originX, 1e-9) << c.name;
        EXPECT_NEAR(reader.GetOriginY(), c.originY, 1e-9) << c.name;
    }
    // Shapes placed by their own extent start at the image's corner.
    CGUISvgGeometryReader reader;
    const std::vector<CGUIImageShape_t> shapes =
        ReadShapes("<svg><rect x=\"3\" y=\"4\" width=\"10\" height=\"20\"/></svg>", reader);
    ASSERT_EQ(shapes.size(), 1u);
    // The origin 3 4 has been taken off the outline, which moves its bounds from 3 4 13 24 to 0 0
    // 10 20.
    ExpectFloats(Bounds(shapes[0]), {0, 0, 10, 20}, "placed by the shapes");
}

// The texts fail for different reasons: nothing to parse, no markup, an element left open, and
// well-formed XML whose root is html or g. The result code is the same for all five.
TEST(CGUISvgGeometryReader, OnlyXmlWithAnSvgRootIsRead)
{
    const std::string texts[] = {"", "not xml", "<svg>", "<html/>", "<?xml version=\"1.0\"?><g/>"};
    for (const std::string& text : texts)
    {
        CGUISvgGeometryReader reader;
        EXPECT_EQ(reader.Read(text.c_str(), text.size()), CGUISvgGeometryReader::RESULT_NOT_SVG) << text;
        EXPECT_TRUE(reader.GetShapes().empty()) << text;
    }
}
} // namespace
