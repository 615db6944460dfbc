/*
 * Checks the edge lists and source steps that Pexl_PrepareTransformedBlit computes for a scaled
 * and rotated rectangle, without drawing anything. Prepare passes a case to it with the fixture's
 * destination and leaves the result in setup, which the tests read only after a call that returned
 * true. Left edges carry the source position u, v as well as x, while right edges only bound the
 * row; uStepX and vStepX move the source position along a row. Source positions and steps are in
 * 16.16 fixed point, and endRow is the first row not drawn.
 */
#include "PexlScreenFixture.h"
#include "blit/Pexl_TransformSetup.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A destination whose clip rectangle is 0, 0, 10000, 10000 (no pixels: only the clip rectangle is read)
// and a source rectangle of 4 x 2 pixels at (0, 0) with pivot (0, 0) and scales 1 unless a case says
// otherwise.
class PexlTransformSetupTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        // Clip bounds are inclusive, so a side of 10001 gives a clip rectangle ending at 10000.
        dest = screen->CreateBitmap(Pexl_PixelType::A8, 10001, 10001, 1, nullptr);
        bitmaps.push_back(dest);
    }

    bool Prepare(float dstX, float dstY, float angle, uint32_t flags = 0, uint32_t sw = 4, uint32_t sh = 2,
        float scaleX = 1.0f, float scaleY = 1.0f, float pivotX = 0.0f, float pivotY = 0.0f)
    {
        return Pexl_PrepareTransformedBlit(
            *dest, sw, sh, 0, 0, dstX, dstY, angle, flags, scaleX, scaleY, pivotX, pivotY, setup);
    }

    Pexl_Bitmap* dest = nullptr;
    // Every Prepare call of a test writes into this same object, so values from an earlier case
    // can remain after a rejected one.
    Pexl_TransformSetup setup = {};
};

void ExpectLeft(const Pexl_LeftEdge& edge, const Pexl_LeftEdge& expected, const char* name)
{
    EXPECT_EQ(edge.row, expected.row) << name;
    EXPECT_EQ(edge.xStep, expected.xStep) << name;
    EXPECT_EQ(edge.x, expected.x) << name;
    EXPECT_EQ(edge.u, expected.u) << name;
    EXPECT_EQ(edge.v, expected.v) << name;
    EXPECT_EQ(edge.uStep, expected.uStep) << name;
    EXPECT_EQ(edge.vStep, expected.vStep) << name;
}

} // namespace

TEST_F(PexlTransformSetupTest, EdgesOfTheQuarterTurns)
{
    const float halfPi = static_cast<float>(M_PI / 2);
    const float pi = static_cast<float>(M_PI);
    struct Case {
        const char* name;
        float angle;
        uint32_t flags;
        Pexl_LeftEdge left;
        Pexl_RightEdge right;
        int32_t endRow, uStepX, vStepX;
    };
    // Start values sit one unit below a whole source pixel where needed, so their whole part stays
    // inside the image. In the half turn u starts at 4 x 65536 - 1 = 262143, which is column 3,
    // and falls by 65536 per pixel through 2 and 1 to 0. Filtering spreads the steps over one
    // source pixel less: 3/4 x 65536 = 49152 across and 1/2 x 65536 = 32768 down. The last column
    // then samples at 3 x 0.75 = 2.25, which leaves a neighbour to blend with.
    const Case cases[] = {
        {"angle 0", 0.0f, 0, {20, 0, 10 * kOne, 0, 65535, 0, 65536}, {20, 0, 14 * kOne}, 22, 65536, 0},
        {"angle 0 filtered", 0.0f, kFiltered, {20, 0, 10 * kOne, 0, 32767, 0, 32768}, {20, 0, 14 * kOne}, 22, 49152,
            0},
        // The cosine of the rounded angle is slightly negative but truncates to 0.
        {"quarter turn", halfPi, 0, {20, 0, 8 * kOne, 65535, 131071, 65536, 0}, {20, 0, 10 * kOne}, 24, 0, -65536},
        {"half turn", pi, 0, {18, 0, 6 * kOne, 262143, 65536, 0, -65536}, {18, 0, 10 * kOne}, 20, -65536, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Prepare(10.0f, 20.0f, c.angle, c.flags)) << c.name;
        ASSERT_EQ(setup.leftCount, 1) << c.name;
        ASSERT_EQ(setup.rightCount, 1) << c.name;
        ExpectLeft(setup.left[0], c.left, c.name);
        EXPECT_EQ(setup.right[0].row, c.right.row) << c.name;
        EXPECT_EQ(setup.right[0].xStep, c.right.xStep) << c.name;
        EXPECT_EQ(setup.right[0].x, c.right.x) << c.name;
        EXPECT_EQ(setup.endRow, c.endRow) << c.name;
        EXPECT_EQ(setup.uStepX, c.uStepX) << c.name;
        EXPECT_EQ(setup.vStepX, c.vStepX) << c.name;
    }
}

TEST_F(PexlTransformSetupTest, EighthTurnAboutTheCentre)
{
    // 4 x 4 about its centre at (10, 10): corners (10, 7.17), (12.83, 10), (7.17, 10), (10, 12.83).
    ASSERT_TRUE(Prepare(10.0f, 10.0f, static_cast<float>(M_PI / 4), 0, 4, 4, 1.0f, 1.0f, 0.5f, 0.5f));
    // The square stands on a corner, so each side bends once at row 10, where its second edge
    // takes over.
    ASSERT_EQ(setup.leftCount, 2);
    ASSERT_EQ(setup.rightCount, 2);
    EXPECT_EQ(setup.left[0].row, 7);
    EXPECT_EQ(setup.left[1].row, 10);
    EXPECT_EQ(setup.right[0].row, 7);
    EXPECT_EQ(setup.right[1].row, 10);
    // The bottom corner at 12.83 truncates to 12, and that row is no longer drawn.
    EXPECT_EQ(setup.endRow, 12);
    // cot16 and ntan16 are the steps of the edges along the source's x and y; uRow = vRow = 92683.
    EXPECT_EQ(setup.left[0].xStep, -65536);
    // This edge runs down the source's y side, so v advances and u stays 0. The step is 2^32 /
    // 46340 = 92683, the reciprocal of the truncated sine; the square root of two itself would
    // give 92681.
    EXPECT_EQ(setup.left[0].vStep, 92683);
    EXPECT_EQ(setup.left[0].uStep, 0);
    EXPECT_EQ(setup.left[1].xStep, 65536);
    EXPECT_EQ(setup.left[1].uStep, 92683);
    EXPECT_EQ(setup.left[1].vStep, 0);
    EXPECT_EQ(setup.right[0].xStep, 65536);
    EXPECT_EQ(setup.right[1].xStep, -65536);
    // sin16 = cos16 = 46340 along a row.
    EXPECT_EQ(setup.uStepX, 46340);
    EXPECT_EQ(setup.vStepX, -46340);
}

TEST_F(PexlTransformSetupTest, RejectedScalesAndShapes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float dstY;
        uint32_t sw, sh;
        float scaleX, scaleY;
        bool accepted;
    };
    // Scales are judged after truncation to 16.16: 0.01 becomes 655 and is refused, 0.0101 becomes
    // 661 and passes, although the image is then only 0.04 pixels wide. Height is different: 2 x
    // 0.25 = 0.5 rows from 20.1 ends at 20.6, still in row 20, so no row is left to draw.
    const Case cases[] = {
        {"scale 1", 20.0f, 4, 2, 1.0f, 1.0f, true},
        {"scale 0.01 is 655 in 16.16", 20.0f, 4, 2, 0.01f, 1.0f, false},
        {"scale 0.0101", 20.0f, 4, 2, 0.0101f, 1.0f, true},
        {"vertical scale 0.01", 20.0f, 4, 2, 1.0f, 0.01f, false},
        {"scale 0", 20.0f, 4, 2, 0.0f, 1.0f, false},
        {"negative scale", 20.0f, 4, 2, -1.0f, 1.0f, false},
        {"not-a-number scale", 20.0f, 4, 2, nan, 1.0f, false},
        {"too large a scale", 20.0f, 4, 2, 1e6f, 1.0f, false},
        {"less than a row high within one row", 20.1f, 4, 2, 1.0f, 0.25f, false},
        {"empty source rectangle", 20.0f, 0, 2, 1.0f, 1.0f, false},
        {"wholly above the clip rectangle", -30.0f, 4, 2, 1.0f, 1.0f, false},
        {"wholly below the clip rectangle", 10001.0f, 4, 2, 1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prepare(10.0f, c.dstY, 0.0f, 0, c.sw, c.sh, c.scaleX, c.scaleY), c.accepted) << c.name;
        // Filtering changes the steps but must not change which shapes are accepted.
        EXPECT_EQ(Prepare(10.0f, c.dstY, 0.0f, kFiltered, c.sw, c.sh, c.scaleX, c.scaleY), c.accepted) << c.name;
    }
}

TEST_F(PexlTransformSetupTest, ClipTopAndBottomCutTheEdges)
{
    struct Case {
        const char* name;
        int32_t top, bottom;
        bool accepted;
        int32_t row, v, endRow;
    };
    // Unclipped, the image covers rows 20 and 21 with endRow 22. A top of 21 skips one row, so v
    // gains one vStep: 65535 + 65536 = 131071. A bottom of 20 is inclusive and gives endRow 21. A
    // top of 22 leaves no rows, so the call is refused.
    const Case cases[] = {
        {"top inside: advanced by the row cut away", 21, 10000, true, 21, 65535 + 65536, 22},
        {"bottom inside: the end row is clamped", 0, 20, true, 20, 65535, 21},
        {"top on the bottom corner's row", 22, 10000, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        dest->SetClipRect(0, c.top, 10000, c.bottom);
        ASSERT_EQ(Prepare(10.0f, 20.0f, 0.0f), c.accepted) << c.name;
        if (!c.accepted) {
            continue;
        }
        EXPECT_EQ(setup.left[0].row, c.row) << c.name;
        // The edge is vertical, so skipping rows moves v but leaves x where it was.
        EXPECT_EQ(setup.left[0].x, 10 * kOne) << c.name;
        EXPECT_EQ(setup.left[0].v, c.v) << c.name;
        EXPECT_EQ(setup.right[0].row, c.row) << c.name;
        EXPECT_EQ(setup.endRow, c.endRow) << c.name;
    }
}
