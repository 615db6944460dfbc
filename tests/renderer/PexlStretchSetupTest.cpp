/*
 * Checks how a stretch blit is turned into 16.16 fixed-point steps, start positions and counts
 * before a pixel is drawn. Each test passes rectangles to Prepare, which runs
 * Pexl_PrepareStretchBlit on the fixture's two bitmaps and leaves the result in setup. Since every
 * call shares that one setup, its fields are read right after the call they belong to.
 */
#include "PexlScreenFixture.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 100 source and a destination whose clip rectangle is 0, 0, 239, 319.
class PexlStretchSetupTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        source = MakeBitmap(Pexl_PixelType::A8, 100, 100);
        dest = MakeBitmap(Pexl_PixelType::A8, 240, 320);
    }

    // The source rectangle comes first, size before position, then the destination in the same
    // order. The result tells whether there is anything to draw.
    bool Prepare(uint32_t sw, uint32_t sh, int32_t sx, int32_t sy, uint32_t dw, uint32_t dh, int32_t dx, int32_t dy,
        uint32_t flags, const Pexl_Bitmap* mask = nullptr)
    {
        return Pexl_PrepareStretchBlit(*source, mask, *dest, sw, sh, sx, sy, dw, dh, dx, dy, flags, setup);
    }

    Pexl_Bitmap* source = nullptr;
    Pexl_Bitmap* dest = nullptr;
    Pexl_StretchSetup setup = {};
};

} // namespace

TEST_F(PexlStretchSetupTest, StepsAndOffsetsAlongOneAxis)
{
    struct Case {
        const char* name;
        uint32_t sourceWidth, destWidth, flags;
        int32_t step, offset;
    };
    // Nearest steps are source * 65536 / destination rounded down, with the remainder as offset:
    // 131072 / 3 gives 43690 and 2. Filtered enlarging spans the gaps between pixels and takes one
    // off: 3 * 65536 / 7 = 28086 gives 28085. Filtered reducing from 100 to 30 starts at 65536 -
    // 30 * 65536 / 100 = 45876 and leaves the same margin at the far end.
    const Case cases[] = {
        {"2 to 3", 2, 3, 0, 43690, 2},
        {"3 to 2", 3, 2, 0, 98304, 0},
        {"10 to 3", 10, 3, 0, 218453, 1},
        {"4 to 3", 4, 3, 0, 87381, 1},
        {"4 to 8", 4, 8, 0, 32768, 0},
        {"4 to 8 filtered", 4, 8, kFiltered, 28085, 0},
        {"4 to 4 filtered", 4, 4, kFiltered, 65535, 0},
        {"4 to 2 filtered", 4, 2, kFiltered, 131072, 32768},
        {"4 to 1 filtered", 4, 1, kFiltered, 0, 0},
        {"100 to 30 filtered", 100, 30, kFiltered, 220562, 45876},
        {"1 to 8 filtered is nearest", 1, 8, kFiltered, 8192, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Prepare(c.sourceWidth, 4, 0, 0, c.destWidth, 4, 0, 0, c.flags)) << c.name;
        EXPECT_EQ(setup.stepX, c.step) << c.name;
        EXPECT_EQ(setup.srcStartX, c.offset) << c.name;
        EXPECT_EQ(setup.columns, static_cast<int32_t>(c.destWidth)) << c.name;
        // Filtering blends a pixel with its right-hand neighbour, so a source one pixel wide falls
        // back to nearest.
        EXPECT_EQ(setup.filtered, c.flags != 0 && c.sourceWidth > 1) << c.name;
        // The last sample (with its right-hand neighbour when filtered) lies in the source rectangle.
        const int32_t last = (setup.srcStartX + (setup.columns - 1) * setup.stepX) >> 16;
        // This is why the filtered step is one short: 4 to 4 ends at 3 * 65535 >> 16 = 2 with
        // neighbour 3, while a step of 65536 would reach for pixel 4.
        EXPECT_LE(last + (setup.filtered ? 1 : 0), setup.srcEndX >> 16) << c.name;
    }
}

TEST_F(PexlStretchSetupTest, ClippingMovesTheSourceByTheStepsCut)
{
    struct Case {
        const char* name;
        uint32_t flags;
        int32_t stepX, stepY, srcStartX, srcStartY;
    };
    // Ten columns and ten rows are cut off, so the start moves by ten steps: 10 * 21845 plus the
    // remainder 100 is 218550, and filtered 10 * 21698 is 216980.
    const Case cases[] = {
        {"nearest", 0, 21845, 16384, 218550, 163840},
        {"filtered", kFiltered, 21698, 16136, 216980, 161360},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Prepare(100, 50, 0, 0, 300, 200, -10, -10, c.flags)) << c.name;
        EXPECT_EQ(setup.stepX, c.stepX) << c.name;
        EXPECT_EQ(setup.stepY, c.stepY) << c.name;
        EXPECT_EQ(setup.srcStartX, c.srcStartX) << c.name;
        EXPECT_EQ(setup.srcStartY, c.srcStartY) << c.name;
        EXPECT_EQ(setup.dstStartX, 0) << c.name;
        EXPECT_EQ(setup.dstStartY, 0) << c.name;
        EXPECT_EQ(setup.dstEndX, 239 * 65536) << c.name;
        // Of 300 columns 290 are left after the cut at the left, and the clip's right edge limits
        // them to 240; the 190 rows left fit in 320.
        EXPECT_EQ(setup.columns, 240) << c.name;
        EXPECT_EQ(setup.rows, 190) << c.name;
    }
    // The loop ended with the filtered case, so the nearest one is prepared again. The end is the
    // start plus 240 steps less one whole pixel: 218550 + 5242800 - 65536 = 5395814.
    ASSERT_TRUE(Prepare(100, 50, 0, 0, 300, 200, -10, -10, 0));
    EXPECT_EQ(setup.srcEndX, 5395814);
}

TEST_F(PexlStretchSetupTest, RejectedRectangles)
{
    Pexl_Bitmap* smallMask = MakeBitmap(Pexl_PixelType::A8, 10, 10);
    Pexl_Bitmap* largeMask = MakeBitmap(Pexl_PixelType::A8, 200, 200);
    struct Case {
        const char* name;
        uint32_t sw, sh;
        int32_t sx, sy;
        uint32_t dw, dh;
        int32_t dx, dy;
        const Pexl_Bitmap* mask;
        bool accepted;
    };
    // The edges are tested from both sides: 50 columns from -50 end at -1 and miss the clip, while
    // from -49 they end at column 0 and leave one. The mask has to cover the 20 x 20 source
    // rectangle, not the whole source. A width of 40000 exceeds the 32767 that signed 16.16 can
    // hold.
    const Case cases[] = {
        {"inside", 100, 100, 0, 0, 50, 50, 0, 0, nullptr, true},
        {"one pixel wider than the source", 101, 10, 0, 0, 50, 50, 0, 0, nullptr, false},
        {"starting left of the source", 10, 10, -1, 0, 50, 50, 0, 0, nullptr, false},
        {"reaching below the source", 10, 10, 0, 91, 50, 50, 0, 0, nullptr, false},
        {"wholly left of the clip", 10, 10, 0, 0, 50, 50, -50, 0, nullptr, false},
        {"touching the clip with one column", 10, 10, 0, 0, 50, 50, -49, 0, nullptr, true},
        {"wholly right of the clip", 10, 10, 0, 0, 50, 50, 240, 0, nullptr, false},
        {"wholly above the clip", 10, 10, 0, 0, 50, 50, 0, -50, nullptr, false},
        {"wholly below the clip", 10, 10, 0, 0, 50, 50, 0, 320, nullptr, false},
        {"destination width 0", 10, 10, 0, 0, 0, 50, 0, 0, nullptr, false},
        {"source height 0", 10, 0, 0, 0, 50, 50, 0, 0, nullptr, false},
        {"mask smaller than the rectangle", 20, 20, 0, 0, 50, 50, 0, 0, smallMask, false},
        {"mask larger than the source", 20, 20, 0, 0, 50, 50, 0, 0, largeMask, true},
        {"too large for 16.16", 10, 10, 0, 0, 40000, 50, 0, 0, nullptr, false},
        {"too far out for 16.16", 10, 10, 0, 0, 50, 50, -40000, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prepare(c.sw, c.sh, c.sx, c.sy, c.dw, c.dh, c.dx, c.dy, 0, c.mask), c.accepted) << c.name;
    }
    // Later cases have used setup since, so the one-column case is prepared again before its count
    // is read.
    ASSERT_TRUE(Prepare(10, 10, 0, 0, 50, 50, -49, 0, 0));
    EXPECT_EQ(setup.columns, 1);
}
