/*
 * Tests cutting lines and polygons to a rectangular window, and the scratch arrays that clipping
 * works in. The window is set by a call of its own and read by later clip calls, so a case sets it
 * first and clips afterwards. Lines are cut in place through their end points and answered with a
 * code, while a polygon comes back as a pointer to an outline and its count, which ExpectOutline
 * compares.
 */
#include "core/Pexl.h"
#include "geometry/Pexl_Clipping.h"
#include "geometry/Pexl_Point.h"
#include "geometry/Pexl_Scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Segment {
    float x0, y0, x1, y1;
};

// The line window of an inclusive 10 x 10 rectangle: (0, 0, 9.9999, 9.9999).
void SetTenByTen()
{
    Pexl_SetClipWindow(0.0f, 0.0f, 9.0f, 9.0f, 0.0001f);
}

} // namespace

TEST(PexlClippingTest, ClipLineResultsAndMovedPoints)
{
    struct Case {
        const char* name;
        Segment given;
        uint32_t code;
        Segment expected;
        float t0, t1;
    };
    const float right = 10.0f - 0.0001f;
    // The code is 0 when nothing of the line is left, 1 when it fits untouched and 3 when an end
    // was moved, whichever end it was. t0 and t1 are shares of the given line: from x = -10 to 10
    // the cut at x = 0 lies at 10 / 20 = 0.5. The corner case overlaps the window's x and y ranges
    // but passes it at (0, -2), so comparing ranges is not enough to refuse it.
    const Case cases[] = {
        {"across from the left", {-10, 5, 10, 5}, 3, {0, 5, right, 5}, 0.5f, (right + 10.0f) / 20.0f},
        {"wholly left", {-10, 1, -5, 8}, 0, {-10, 1, -5, 8}, -1, -1},
        {"wholly inside", {1, 1, 5, 5}, 1, {1, 1, 5, 5}, 0, 1},
        {"in from the top", {5, -5, 5, 5}, 3, {5, 0, 5, 5}, 0.5f, 1},
        {"out through the bottom", {5, 5, 5, 15}, 3, {5, 5, 5, right}, 0, (right - 5.0f) / 10.0f},
        {"past the top-left corner", {-5, 3, 3, -5}, 0, {-5, 3, 3, -5}, -1, -1},
        {"right to left", {15, 2, -5, 2}, 3, {right, 2, 0, 2}, (15.0f - right) / 20.0f, 0.75f},
    };
    for (const Case& c : cases) {
        SetTenByTen();
        float start[2] = {c.given.x0, c.given.y0};
        float end[2] = {c.given.x1, c.given.y1};
        float t0 = -1.0f;
        float t1 = -1.0f;
        EXPECT_EQ(Pexl_ClipLine(start, end, t0, t1), c.code) << c.name;
        EXPECT_NEAR(start[0], c.expected.x0, 1e-4) << c.name;
        EXPECT_NEAR(start[1], c.expected.y0, 1e-4) << c.name;
        EXPECT_NEAR(end[0], c.expected.x1, 1e-4) << c.name;
        EXPECT_NEAR(end[1], c.expected.y1, 1e-4) << c.name;
        // A refused line has no shares to compare, so the -1 values of those cases go unused; its
        // points are still checked above and must come back unchanged.
        if (c.code != 0) {
            EXPECT_NEAR(t0, c.t0, 1e-5) << c.name;
            EXPECT_NEAR(t1, c.t1, 1e-5) << c.name;
            // Moved points lie on the window, never just outside it.
            for (float v : {start[0], start[1], end[0], end[1]}) {
                EXPECT_GE(v, 0.0f) << c.name;
                EXPECT_LE(v, right) << c.name;
            }
        }
    }
}

TEST(PexlClippingTest, WideLinesMarkPointsNearTheEdgeAndClipAgainstTheWidenedWindow)
{
    struct Case {
        const char* name;
        bool wide;
        Segment given;
        uint32_t code;
        float startX;
    };
    // A wide line gets 8 added to its plain code when a point lies near the edge: 0.5 is less than
    // the margin of 1 from the left side, so 1 becomes 9, and the cut line gives 3 + 8 = 11.
    // Without width the same line keeps 3 and is cut at 0.
    const Case cases[] = {
        {"well inside", true, {3, 3, 6, 6}, 1, 3},
        {"within the margin", true, {0.5f, 3, 6, 6}, 9, 0.5f},
        {"cut at the widened left side", true, {-5, 5, 5, 5}, 11, -1},
        {"without width", false, {-5, 5, 5, 5}, 3, 0},
        {"beyond the widened window", true, {-5, -5, -2, -2}, 0, -5},
    };
    for (const Case& c : cases) {
        SetTenByTen();
        Pexl_SetClipMargin(1.0f);
        float start[2] = {c.given.x0, c.given.y0};
        float end[2] = {c.given.x1, c.given.y1};
        // The four offsets move the window's sides outwards for this call, the left one from 0 to
        // 0 - 1 = -1.
        EXPECT_EQ(Pexl_ClipWideLine(start, end, c.wide, -1.0f, -1.0f, 1.0f, 1.0f), c.code) << c.name;
        EXPECT_NEAR(start[0], c.startX, 1e-5) << c.name;
        // The window is as it was: a plain clip of the same line still cuts at 0.
        float again[2] = {-5, 5};
        float other[2] = {5, 5};
        float t0 = 0;
        float t1 = 0;
        Pexl_ClipLine(again, other, t0, t1);
        EXPECT_FLOAT_EQ(again[0], 0.0f) << c.name;
    }
}

namespace {

struct ClipPoint {
    float x, y;
};

// The clipped outline, compared from the point nearest the first expected one on (the order is kept).
void ExpectOutline(const Pexl_Point2* points, uint32_t count, const std::vector<ClipPoint>& expected,
    const std::string& name)
{
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // case.
    ASSERT_NE(points, nullptr) << name;
    ASSERT_EQ(count, expected.size()) << name;
    uint32_t first = 0;
    float best = 1e30f;
    for (uint32_t i = 0; i < count; ++i) {
        const float d = std::fabs(points[i].x - expected[0].x) + std::fabs(points[i].y - expected[0].y);
        if (d < best) {
            best = d;
            first = i;
        }
    }
    for (uint32_t k = 0; k < count; ++k) {
        // The outline may start at another corner, so the index wraps: with 4 points and first =
        // 3, k = 1 reads point 0.
        const Pexl_Point2& p = points[(first + k) % count];
        EXPECT_NEAR(p.x, expected[k].x, 1e-4) << name << " point " << k;
        EXPECT_NEAR(p.y, expected[k].y, 1e-4) << name << " point " << k;
    }
}

} // namespace

TEST(PexlClippingTest, ClipPolygonCutsSideAfterSide)
{
    struct Case {
        const char* name;
        std::vector<ClipPoint> polygon;
        std::vector<ClipPoint> expected;
    };
    // The triangle's edge from (5, -6) to (16, 8) meets y = 0 at x = 5 + 6 * 11 / 14 = 136 / 14
    // and x = 10 at y = -6 + 5 * 14 / 11 = 4 / 11. The window corner (0, 10) is in the result
    // because it lies inside the triangle.
    const Case cases[] = {
        {"inside", {{1, 1}, {5, 1}, {3, 4}}, {{1, 1}, {5, 1}, {3, 4}}},
        {"corner square", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
        // Three corners cut: seven points from three, more than twice the points given.
        {"corner-cutting triangle", {{5, -6}, {16, 8}, {-6, 12}},
            {{136.0f / 14.0f, 0}, {10, 4.0f / 11.0f}, {10, 200.0f / 22.0f}, {5, 10}, {0, 10}, {0, 24.0f / 11.0f},
                {24.0f / 18.0f, 0}}},
    };
    // From empty buffers, so each pass must grow its own to what it can write.
    Pexl_Scratch::Free();
    for (const Case& c : cases) {
        Pexl_SetClipWindow(0.0f, 0.0f, 10.0f, 10.0f, 0.0001f);
        uint32_t count = 99;
        const Pexl_Point2* result =
            Pexl_ClipPolygon(&c.polygon[0].x, static_cast<uint32_t>(c.polygon.size()), 8, count);
        ExpectOutline(result, count, c.expected, c.name);
    }
}

TEST(PexlClippingTest, ClipPolygonGivesNothingForTooFewPoints)
{
    struct Case {
        const char* name;
        std::vector<ClipPoint> polygon;
    };
    // The two points lie inside the window, so it is their number that gives nothing.
    const Case cases[] = {
        {"outside", {{20, 20}, {30, 20}, {25, 30}}},
        {"two points", {{1, 1}, {5, 5}}},
    };
    for (const Case& c : cases) {
        Pexl_SetClipWindow(0.0f, 0.0f, 10.0f, 10.0f, 0.0001f);
        uint32_t count = 99;
        EXPECT_EQ(Pexl_ClipPolygon(&c.polygon[0].x, static_cast<uint32_t>(c.polygon.size()), 8, count), nullptr)
            << c.name;
        EXPECT_EQ(count, 0u) << c.name;
    }
}

TEST(PexlClippingTest, ClipPolygonReadsPointsAtTheirStrideAndKeepsThemInsideTheWindow)
{
    // (x, y, z) points; the polygon window of a clip rectangle 0..9 is the pixel area 0..10.
    const float points[] = {-2, 3, 7, 12, 3, 7, 12, 11, 7, -2, 11, 7};
    Pexl_SetClipWindow(0.0f, 0.0f, 10.0f, 10.0f, 0.0001f);
    uint32_t count = 0;
    // The stride is in bytes: 12 steps over x, y and z, and a z of 7 taken for a coordinate would
    // spoil the outline.
    const Pexl_Point2* result = Pexl_ClipPolygon(points, 4, 12, count);
    ExpectOutline(result, count, {{0, 3}, {10, 3}, {10, 10}, {0, 10}}, "strided");
}

TEST(PexlClippingTest, TheLibraryMakesAndFreesTheScratchArrays)
{
    // Freed first, so the capacities below are those that Pexl_Acquire sets up, not what earlier
    // tests grew.
    Pexl_Scratch::Free();
    ASSERT_NE(Pexl_Acquire(), nullptr);
    EXPECT_EQ(Pexl_Scratch::EdgeCapacity(), 16u);
    EXPECT_EQ(Pexl_Scratch::RowBucketCapacity(), 256u);
    EXPECT_EQ(Pexl_Scratch::ClipBufferCapacity(), 16u);
    // Buckets come zeroed; a smaller request keeps the array, a larger one replaces it.
    Pexl_AAEdge** buckets = Pexl_Scratch::RowBuckets(100);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(buckets[i], nullptr);
    }
    EXPECT_EQ(Pexl_Scratch::RowBuckets(256), buckets);
    // This call replaces the array, so buckets must not be used after it.
    Pexl_Scratch::RowBuckets(300);
    EXPECT_EQ(Pexl_Scratch::RowBucketCapacity(), 300u);
    Pexl_Release();
    EXPECT_EQ(Pexl_Scratch::EdgeCapacity(), 0u);
    EXPECT_EQ(Pexl_Scratch::RowBucketCapacity(), 0u);
    EXPECT_EQ(Pexl_Scratch::ClipBufferCapacity(), 0u);
}
