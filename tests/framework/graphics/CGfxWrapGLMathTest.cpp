/*
 * Checks the static calculations of the OpenGL back end with plain numbers: texture sizes, scissor
 * boxes, ellipse segments, arc angles and the splitting of polygons into triangles. Apart from the
 * last test, each one walks a table and puts the failing case into its message, so a new case
 * needs just a new row. No back end object is created, and the tests share no state.
 */
#include "CGfxWrapGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The arithmetic of the OpenGL back end that needs no context.
namespace
{
const float PI = 3.14159265358979323846f;

TEST(GfxWrapGLMath, TexturesArePowersOfTwoAtLeastTheImageSize)
{
    struct Case
    {
        Qo_UInt32 uiSize;
        Qo_UInt32 uiExpected;
    };
    // A power of two stays as it is (64 gives 64), and one pixel more doubles it (65 gives 128).
    const Case cases[] = {{100, 128}, {50, 64}, {64, 64}, {65, 128}, {60, 64}, {1, 1}, {2, 2}, {3, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(CGfxWrapGL::TextureSize(c.uiSize), c.uiExpected) << "size " << c.uiSize;
}

TEST(GfxWrapGLMath, TheScissorBoxCoversEveryTouchedPixelWithYUpwards)
{
    struct Case
    {
        const char* name;
        CGUIRect clip;
        float fTargetHeight;
        CGfxWrapGL::ScissorBox_t expected;
    };
    CGUIRect invalid;
    // The edges are rounded outwards, then y is flipped. In the first case x runs from 10 to 31
    // and y from 20 to 41, which makes 21 x 21, and the lower edge lies at 100 - 41 = 59. A
    // default-constructed rectangle gives an empty box.
    const Case cases[] = {
        {"fractional clip", CGUIRect(10.5f, 20.2f, 30.7f, 40.9f), 100.0f, {10, 59, 21, 21}},
        {"whole pixels", CGUIRect(0.0f, 0.0f, 100.0f, 50.0f), 100.0f, {0, 50, 100, 50}},
        {"negative corner raised to 0", CGUIRect(-5.0f, -5.0f, 10.0f, 10.0f), 20.0f, {0, 10, 10, 10}},
        {"not valid", invalid, 100.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGfxWrapGL::ComputeScissorBox(c.clip, c.fTargetHeight), c.expected) << c.name;
}

TEST(GfxWrapGLMath, EllipsesGetOneSegmentPerTwoAndAHalfPixelsAndAtLeastEight)
{
    struct Case
    {
        float fWidth;
        float fHeight;
        Qo_UInt32 uiExpected;
    };
    // The longer side counts: 100 / 2.5 = 40 whichever way the ellipse lies, and 21 / 2.5 = 8.4 is
    // rounded up to 9. A size of 10 would give 4 and is raised to 8, but an empty or negative size
    // gives 0.
    const Case cases[] = {{10, 10, 8}, {100, 40, 40}, {40, 100, 40}, {21, 3, 9}, {0, 0, 0}, {-4, -4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CGfxWrapGL::EllipseSegments(c.fWidth, c.fHeight), c.uiExpected)
            << c.fWidth << " x " << c.fHeight;
}

TEST(GfxWrapGLMath, ArcAnglesStartAtThreeOClockAndTurnClockwiseWithTheRotation)
{
    struct Case
    {
        const char* name;
        float fStart, fEnd, fRotation;
        bool bDrawn;
        float fExpectedStart, fExpectedSweep;
    };
    // Angles go in as degrees and come out as radians. The two ends are sorted first, so 300 to 60
    // runs from 60 over 240 degrees, which is 4 pi / 3. The rotation is subtracted: 0 - 90 is the
    // direction of 270 degrees, or 3 pi / 2.
    const Case cases[] = {
        {"quarter from three to twelve o'clock", 0, 90, 0, true, 0.0f, PI / 2},
        {"given the other way round", 90, 0, 0, true, 0.0f, PI / 2},
        {"rotated by 90: six to three o'clock", 0, 90, 90, true, 3 * PI / 2, PI / 2},
        {"300 to 60 goes the long way", 300, 60, 0, true, PI / 3, 4 * PI / 3},
        {"no sweep", 30, 30, 0, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        float fStart = -1.0f, fSweep = -1.0f;
        const bool bDrawn = CGfxWrapGL::ArcAngles(c.fStart, c.fEnd, c.fRotation, fStart, fSweep);
        EXPECT_EQ(bDrawn, c.bDrawn) << c.name;
        if (!c.bDrawn)
            continue;
        // The angle 2 pi and 0 are one direction.
        EXPECT_NEAR(std::fmod(fStart, 2 * PI), c.fExpectedStart, 1e-4f) << c.name;
        EXPECT_NEAR(fSweep, c.fExpectedSweep, 1e-4f) << c.name;
    }
}

TEST(GfxWrapGLMath, OnlySimpleClockwisePolygonsAreTriangulated)
{
    struct Case
    {
        const char* name;
        std::vector<float> points;
        bool bOk;
        size_t uiTriangles;
    };
    // Points are x, y pairs with y pointing down. An accepted polygon of n corners gives n - 2
    // triangles, so the pentagon gives 3.
    const Case cases[] = {
        {"square, clockwise on the screen", {0, 0, 10, 0, 10, 10, 0, 10}, true, 2},
        {"the same square counter-clockwise", {0, 10, 10, 10, 10, 0, 0, 0}, false, 0},
        {"bow tie", {0, 0, 10, 10, 10, 0, 0, 10}, false, 0},
        {"convex pentagon, clockwise", {5, 0, 10, 4, 8, 10, 2, 10, 0, 4}, true, 3},
        {"concave arrow, clockwise", {0, 0, 10, 5, 0, 10, 3, 5}, true, 2},
        {"triangle", {0, 0, 10, 0, 0, 10}, true, 1},
        {"two points", {0, 0, 10, 0}, false, 0},
    };
    for (const Case& c : cases)
    {
        std::vector<Qo_UInt32> indices;
        const Qo_UInt32 uiPoints = static_cast<Qo_UInt32>(c.points.size() / 2);
        EXPECT_EQ(CGfxWrapGL::Triangulate(c.points.data(), uiPoints, indices), c.bOk) << c.name;
        // For a rejected polygon this also demands an empty list, with no triangles left over from
        // a failed attempt.
        EXPECT_EQ(indices.size(), 3 * c.uiTriangles) << c.name;
        for (Qo_UInt32 uiIndex : indices)
            EXPECT_LT(uiIndex, uiPoints) << c.name;
    }
}

TEST(GfxWrapGLMath, TheLastTriangleOfASquareComesInReverseListOrder)
{
    // The first ear is corner 0 (its neighbours 3 and 1), emitted as next,
    // current, previous; then 3, 2, 1 remain and come reversed.
    const float afSquare[] = {0, 0, 10, 0, 10, 10, 0, 10};
    std::vector<Qo_UInt32> indices;
    ASSERT_TRUE(CGfxWrapGL::Triangulate(afSquare, 4, indices));
    // The exact order is compared, not just the set of triangles; both share the diagonal between
    // corners 1 and 3.
    EXPECT_EQ(indices, (std::vector<Qo_UInt32>{1, 0, 3, 3, 2, 1}));
}
}
