/*
 * Checks how segments and polygons are cut at a near and a far depth plane, against tables of
 * expected results. Each case sets the depth range, clips, and compares the return code and the
 * points, and for segments also the share cut off at either end. In these tables code 0 means
 * nothing is left, 1 that the input stayed whole and 3 that it was cut.
 */
#include "geometry/Pexl_DepthClipping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectPoint(const Pexl_Point3& actual, const Pexl_Point3& expected, const char* name)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << name;
}

} // namespace

TEST(PexlDepthClippingTest, SegmentsAreCutAtThePlanesTheyCross)
{
    struct Case {
        const char* name;
        Pexl_Point3 start, end;
        uint32_t code;
        Pexl_Point3 clippedStart, clippedEnd;
        float cutAtStart, cutAtEnd;
    };
    // The range below puts the planes at depths 2 and 100: 1.5 + 0.5 and 100.5 - 0.5. From depth 1
    // to 11 the near plane takes 1/10 off, which moves the start to (1, 2, 2). The second share
    // counts back from the end and is 0 when the end stays.
    const Case cases[] = {
        {"inside", {1, 2, 5}, {3, 4, 50}, 1, {1, 2, 5}, {3, 4, 50}, 0, 0},
        {"start in front", {0, 0, 1}, {10, 20, 11}, 3, {1, 2, 2}, {10, 20, 11}, 0.1f, 0},
        {"end beyond", {0, 0, 50}, {10, 0, 150}, 3, {0, 0, 50}, {5, 0, 100}, 0, 0.5f},
        {"through both planes", {0, 4, 0}, {0, 4, 200}, 3, {0, 4, 2}, {0, 4, 100}, 0.01f, 0.5f},
        {"both in front", {0, 0, 0}, {5, 5, 1.5f}, 0, {0, 0, 0}, {5, 5, 1.5f}, 0, 0},
        {"both beyond", {0, 0, 101}, {5, 5, 300}, 0, {0, 0, 101}, {5, 5, 300}, 0, 0},
    };
    for (const Case& c : cases) {
        Pexl_SetDepthRange(1.5f, 100.5f, 0.5f);
        Pexl_Point3 start = c.start;
        Pexl_Point3 end = c.end;
        // No share is negative, so a value left unwritten fails the comparison.
        float cutAtStart = -1;
        float cutAtEnd = -1;
        EXPECT_EQ(Pexl_ClipSegmentDepthT(start, end, cutAtStart, cutAtEnd), c.code) << c.name;
        ExpectPoint(start, c.clippedStart, c.name);
        ExpectPoint(end, c.clippedEnd, c.name);
        EXPECT_NEAR(cutAtStart, c.cutAtStart, 1e-6) << c.name;
        EXPECT_NEAR(cutAtEnd, c.cutAtEnd, 1e-6) << c.name;
        Pexl_Point3 plainStart = c.start;
        Pexl_Point3 plainEnd = c.end;
        EXPECT_EQ(Pexl_ClipSegmentDepth(plainStart, plainEnd), c.code) << c.name;
    }
}

TEST(PexlDepthClippingTest, PolygonsKeepInsidePointsAndAddTheCrossings)
{
    struct Case {
        const char* name;
        std::vector<Pexl_Point3> points;
        bool closed;
        uint32_t code;
        std::vector<Pexl_Point3> expected;
    };
    // The edge from (10, 0, 10) to (0, 10, 0) meets depth 2 after 8/10 of its way, at (2, 8, 2).
    // The closing edge comes first in the output, here with its crossing (0, 8, 2).
    const Case cases[] = {
        {"one corner in front", {{0, 0, 10}, {10, 0, 10}, {0, 10, 0}}, true, 3,
            {{0, 8, 2}, {0, 0, 10}, {10, 0, 10}, {2, 8, 2}}},
        {"inside", {{0, 0, 10}, {10, 0, 10}, {0, 10, 20}}, true, 1, {{0, 0, 10}, {10, 0, 10}, {0, 10, 20}}},
        {"polyline through both planes", {{0, 0, 0}, {0, 0, 200}}, false, 3, {{0, 0, 2}, {0, 0, 100}}},
        {"polyline back through both planes", {{0, 0, 200}, {0, 0, 0}}, false, 3, {{0, 0, 100}, {0, 0, 2}}},
        {"open: the first point is copied", {{1, 1, 5}, {2, 2, 6}}, false, 1, {{1, 1, 5}, {2, 2, 6}}},
        {"a point on the near plane is outside", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, true, 0, {}},
        {"all beyond", {{0, 0, 150}, {1, 0, 160}, {0, 1, 170}}, true, 0, {}},
    };
    for (const Case& c : cases) {
        Pexl_SetDepthRange(2.0f, 100.0f, 0.0f);
        std::vector<Pexl_Point3> out(2 * c.points.size());
        uint32_t count = static_cast<uint32_t>(c.points.size());
        EXPECT_EQ(Pexl_ClipPolygonDepth(c.points.data(), out.data(), count, c.closed), c.code) << c.name;
        // The count went in as the number of input points and came back as that of the output. A
        // wrong one must stop here, before the loop indexes both arrays with it.
        ASSERT_EQ(count, c.expected.size()) << c.name;
        for (uint32_t i = 0; i < count; ++i) {
            ExpectPoint(out[i], c.expected[i], c.name);
        }
    }
}
