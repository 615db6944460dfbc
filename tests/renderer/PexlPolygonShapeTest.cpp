/*
 * Checks three plane-geometry helpers against hand-worked tables: scaling a vector to unit length,
 * telling a polygon's winding, and moving a polygon's corners in place. The offset cases use both
 * windings, because without a forcing flag the corners must move outwards for either one.
 */
#include "geometry/Pexl_PolygonShape.h"

#include <gtest/gtest.h>

#include <vector>

// A vector shorter than the epsilon has no usable direction and yields (1, 0); 1e-7 is below
// 0.000001 and takes that path.
TEST(PexlPolygonShapeTest, Normalize2D)
{
    struct Case {
        const char* name;
        float x, y, ex, ey;
    };
    const Case cases[] = {
        {"zero", 0, 0, 1, 0},
        {"three four five", 3, 4, 0.6f, 0.8f},
        {"within epsilon", 1e-7f, 0, 1, 0},
        {"negative", 0, -2, 0, -1},
    };
    for (const Case& c : cases) {
        const float v[2] = {c.x, c.y};
        // Neither 9 is a possible result, so an output left unwritten fails.
        float out[2] = {9, 9};
        Pexl_Normalize2D(v, out, 0.000001f);
        EXPECT_FLOAT_EQ(out[0], c.ex) << c.name;
        EXPECT_FLOAT_EQ(out[1], c.ey) << c.name;
    }
}

// Truncation turns 0.9 and 10.9 into 0 and 10, so the third case equals the first. Shapes without
// area count as not negative.
TEST(PexlPolygonShapeTest, OrientationByTheTruncatedSum)
{
    struct Case {
        const char* name;
        std::vector<float> xyz;
        bool negative;
    };
    const Case cases[] = {
        {"clockwise on screen", {0, 0, 0, 10, 0, 0, 0, 10, 0}, false},
        {"the other way", {0, 0, 0, 0, 10, 0, 10, 0, 0}, true},
        {"fractions truncated", {0.9f, 0.9f, 0, 10.9f, 0.9f, 0, 0.9f, 10.9f, 0}, false},
        {"two points", {0, 0, 0, 0, 10, 0}, false},
        {"collinear", {0, 0, 0, 5, 5, 0, 10, 10, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_PolygonIsNegative(static_cast<uint32_t>(c.xyz.size() / 3), c.xyz.data()), c.negative) << c.name;
    }
}

TEST(PexlPolygonShapeTest, OffsetMovesEveryVertexOneUnitAlongItsNormals)
{
    // The two unit normals at a square's corner combine into a diagonal of length 1, hence
    // 1/sqrt(2) on each axis.
    const float d = 0.70710677f;
    struct Case {
        const char* name;
        std::vector<float> xy;
        uint32_t flags;
        std::vector<float> expected;
    };
    // A forcing bit picks a side relative to the edge direction, so its effect depends on the
    // winding. On the unreversed square 0x200 alone would push outwards, which is how the 0x300
    // case shows that 0x100 wins.
    const Case cases[] = {
        {"outwards by winding", {0, 0, 10, 0, 10, 10, 0, 10}, 0, {-d, -d, 10 + d, -d, 10 + d, 10 + d, -d, 10 + d}},
        {"reversed winding, still outwards", {0, 0, 0, 10, 10, 10, 10, 0}, 0,
            {-d, -d, -d, 10 + d, 10 + d, 10 + d, 10 + d, -d}},
        {"forced inwards", {0, 0, 10, 0, 10, 10, 0, 10}, 0x100, {d, d, 10 - d, d, 10 - d, 10 - d, d, 10 - d}},
        {"forced by the second bit alone", {0, 0, 0, 10, 10, 10, 10, 0}, 0x200,
            {d, d, d, 10 - d, 10 - d, 10 - d, 10 - d, d}},
        {"both bits: the first wins", {0, 0, 10, 0, 10, 10, 0, 10}, 0x300,
            {d, d, 10 - d, d, 10 - d, 10 - d, d, 10 - d}},
    };
    for (const Case& c : cases) {
        std::vector<float> points = c.xy;
        Pexl_OffsetPolygon(points.data(), 8, static_cast<uint32_t>(points.size() / 2), c.flags);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i], c.expected[i], 1e-5) << c.name << " value " << i;
        }
    }
}

TEST(PexlPolygonShapeTest, OffsetKeepsTheThirdCoordinate)
{
    std::vector<float> points = {0, 0, 7, 10, 0, 8, 10, 10, 9};
    // The stride is in bytes: 12 steps over x, y and z, of which only x and y may change.
    Pexl_OffsetPolygon(points.data(), 12, 3, 0x200);
    EXPECT_FLOAT_EQ(points[2], 7);
    EXPECT_FLOAT_EQ(points[5], 8);
    EXPECT_FLOAT_EQ(points[8], 9);
    // The corner at (10, 0) between the edges to the right and down moves by (+d, -d) on the side +1.
    EXPECT_NEAR(points[3], 10 + 0.70710677f, 1e-5);
    EXPECT_NEAR(points[4], -0.70710677f, 1e-5);
}
