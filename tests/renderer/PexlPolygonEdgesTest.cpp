#include "geometry/Pexl_PolygonEdges.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFixed = 67108864.0f;

// The edge builder with a clip rectangle of 10 x 10 pixels.
class PexlPolygonEdgesTest : public ::testing::Test {
protected:
    bool Build(const std::vector<float>& xy)
    {
        count = static_cast<uint32_t>(xy.size() / 2);
        edges.assign(count, Pexl_AAEdge{});
        buckets.assign(12, nullptr);
        return Pexl_BuildPolygonEdges(9, 9, edges.data(), xy.data(), 8, buckets.data(), topRow, count);
    }

    uint32_t count = 0;
    std::vector<Pexl_AAEdge> edges;
    std::vector<Pexl_AAEdge*> buckets;
    int32_t topRow = -1;
};

} // namespace

TEST_F(PexlPolygonEdgesTest, EdgesCarryTheirRowsColumnsNormalsAndMasks)
{
    // Edges: (2, 5) -> (2, 1), (2, 1) -> (6, 5), (6, 5) -> (2, 5).
    ASSERT_TRUE(Build({2, 1, 6, 5, 2, 5}));
    EXPECT_EQ(topRow, 1);
    struct Case {
        const char* name;
        int32_t kind, bottomRow, firstColumn, lastColumn, slopeClass;
        float bottomX, step, crossing, normalX, normalY, distance;
    };
    const float diagonal = 4.0f / (0.8f * 5.656854f);
    const Case cases[] = {
        {"vertical", 1, 5, 2, 2, 1536, 2, 0, 2, -1.25f, 0, 0.375f},
        {"diagonal", 1, 5, 2, 3, 1472, 6, 1, 3, -diagonal, diagonal, 1.0f},
        // Of two ends at one height the later point is the top.
        {"horizontal", 3, 5, 2, 6, 1024, 6, 1, 0, 0, 1.25f, 1.625f},
    };
    for (uint32_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const Pexl_AAEdge& e = edges[i];
        EXPECT_EQ(e.kind, c.kind) << c.name;
        EXPECT_EQ(e.bottomRow, c.bottomRow) << c.name;
        EXPECT_EQ(e.firstColumn, c.firstColumn) << c.name;
        EXPECT_EQ(e.lastColumn, c.lastColumn) << c.name;
        EXPECT_EQ(e.slopeClass, c.slopeClass) << c.name;
        EXPECT_FLOAT_EQ(e.bottomX, c.bottomX) << c.name;
        EXPECT_FLOAT_EQ(e.step, c.step) << c.name;
        EXPECT_FLOAT_EQ(e.crossing, c.crossing) << c.name;
        EXPECT_NEAR(e.normalX, c.normalX * kFixed, 2) << c.name;
        EXPECT_NEAR(e.normalY, c.normalY * kFixed, 2) << c.name;
        EXPECT_NEAR(e.distance, c.distance * kFixed, 2) << c.name;
        // Whole-row ends: every sample of the top row, none of the bottom row.
        EXPECT_EQ(e.topMask, 0x3FFFFFFFu) << c.name;
        EXPECT_EQ(e.bottomMask, 0u) << c.name;
    }
    // Each edge is at the front of its top row's bucket.
    EXPECT_EQ(buckets[1], &edges[1]);
    EXPECT_EQ(edges[1].next, &edges[0]);
    EXPECT_EQ(edges[0].next, nullptr);
    EXPECT_EQ(buckets[5], &edges[2]);
}

TEST_F(PexlPolygonEdgesTest, PartRowsTakeTheirMasksFromTheRowTable)
{
    ASSERT_TRUE(Build({1, 1.5f, 5, 4.25f, 1, 4.25f}));
    // The edge from the last point to the first: (1, 1.5) at its top, (1, 4.25) at its bottom.
    EXPECT_EQ(edges[0].topMask, Pexl_RowMaskTable[8]);
    EXPECT_EQ(edges[0].topMask, 0x39CE6318u);
    EXPECT_EQ(edges[0].bottomMask, 0x3DEF7B9Cu ^ 0x3FFFFFFFu);
}

TEST_F(PexlPolygonEdgesTest, AllPointsOnOneRowMakeEdgesWithinTheRow)
{
    ASSERT_TRUE(Build({1.2f, 3.25f, 5.5f, 3.5f, 3.1f, 3.75f}));
    EXPECT_EQ(topRow, 3);
    for (const Pexl_AAEdge& e : edges) {
        EXPECT_EQ(e.kind, 3);
        EXPECT_FLOAT_EQ(e.crossing, 0.0f);
    }
    // (3.1, 3.75) -> (1.2, 3.25): the top end is (1.2, 3.25) and x grows towards the bottom end.
    EXPECT_FLOAT_EQ(edges[0].step, 1.0f);
    EXPECT_EQ(edges[0].firstColumn, 1);
    EXPECT_EQ(edges[0].lastColumn, 3);
    // (5.5, 3.5) -> (3.1, 3.75): x falls.
    EXPECT_FLOAT_EQ(edges[2].step, -1.0f);
    EXPECT_EQ(edges[2].firstColumn, 3);
    EXPECT_EQ(edges[2].lastColumn, 5);
}

TEST_F(PexlPolygonEdgesTest, RefusedPolygons)
{
    struct Case {
        const char* name;
        std::vector<float> xy;
    };
    const Case cases[] = {
        {"a point left of the area", {-0.5f, 1, 5, 1, 5, 5}},
        {"a point below the area", {1, 1, 5, 1, 5, 10.5f}},
        {"two distinct edges", {1, 1, 1, 1, 5, 5}},
        {"everything on the row below the last", {1, 10, 5, 10, 3, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Build(c.xy)) << c.name;
    }
}

TEST_F(PexlPolygonEdgesTest, XIsLimitedInsideTheLastColumn)
{
    ASSERT_TRUE(Build({1, 1, 10, 1, 10, 5}));
    // The edge (10, 1) -> (10, 5) ends at x = 9.99.
    EXPECT_FLOAT_EQ(edges[2].bottomX, 9.99f);
    EXPECT_EQ(edges[2].lastColumn, 9);
}
