/*
 * Draws polygons into a 32 x 24 bitmap that starts out black and reads the pixels back, for both
 * the plain and the antialiased filler. Most tests run a table of shapes and compare either the
 * whole bitmap with one filled rectangle or a few telling pixels with worked values. Where a case
 * draws something, the bitmap is cleared before the next drawing; where nothing may be drawn, it
 * is not, so a stray pixel fails the later cases as well. Clip rectangle, flags and drawing state
 * are varied one at a time.
 */
#include "PexlCanvasFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Polygons into the fixture's black RGB32 bitmap.
class PexlPolygonFillTest : public PexlCanvasFixture {
protected:
    // The pixels of one row as "." for untouched (0), "#" for the colour, "+" for anything else.
    std::string RowPicture(int32_t y, int32_t from, int32_t to, uint32_t color) const
    {
        std::string picture;
        for (int32_t x = from; x <= to; ++x) {
            const uint32_t pixel = Pixel32(bitmap, x, y);
            // 0 is tested first, so a colour of 0 would also show as untouched.
            picture += pixel == 0 ? '.' : pixel == color ? '#' : '+';
        }
        return picture;
    }

    // Whether every pixel of the rectangle (inclusive) has the value, and every pixel outside it is 0.
    bool OnlyRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t value) const
    {
        // Walks the whole bitmap, so pixels outside the shape are checked too. A rectangle with x2
        // < x1, such as (0, 0, -1, -1), contains no pixel, and the call then asks whether
        // everything is 0.
        for (int32_t y = 0; y < 24; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                const bool in = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                if (Pixel32(bitmap, x, y) != (in ? value : 0u)) {
                    return false;
                }
            }
        }
        return true;
    }
};

// A five-pointed star as one closed line through its points, centred on (16, 12).
std::vector<float> Pentagram()
{
    std::vector<float> points;
    for (int32_t i = 0; i < 5; ++i) {
        // Each step turns by 4/5 of pi, or 144 degrees, and so skips one of the five points, which
        // makes the sides cross. The first angle points up, as y grows downwards: (16, 12 - 11) =
        // (16, 1). With radius 11 the star stays inside the 24 rows.
        const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
        points.push_back(static_cast<float>(16 + 11 * std::cos(angle)));
        points.push_back(static_cast<float>(12 + 11 * std::sin(angle)));
    }
    return points;
}

} // namespace

TEST_F(PexlPolygonFillTest, PlainFillCoversThePixelsWhoseCentresLieInside)
{
    struct Case {
        const char* name;
        std::vector<float> points;
        int32_t x1, y1, x2, y2;
    };
    // A square from 0 to 10 fills 0 to 9 both ways, whichever way round its points run. From 0.5
    // to 10.5 it fills columns 0 to 10 but rows 1 to 10: pixel centres on the left and right sides
    // count, those on the top side do not.
    const Case cases[] = {
        {"square on whole pixels", {0, 0, 10, 0, 10, 10, 0, 10}, 0, 0, 9, 9},
        {"the same, counter-clockwise", {0, 0, 0, 10, 10, 10, 10, 0}, 0, 0, 9, 9},
        {"square on half pixels: row 0 samples its top, row 10 its bottom", {0.5f, 0.5f, 10.5f, 0.5f, 10.5f, 10.5f,
            0.5f, 10.5f}, 0, 1, 10, 10},
        {"beyond the bitmap", {-5, -5, 40, -5, 40, 30, -5, 30}, 0, 0, 31, 23},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        // The count is in points, each being two floats.
        bitmap->Polygon(c.points.data(), static_cast<uint32_t>(c.points.size() / 2), kWhite, 0);
        EXPECT_TRUE(OnlyRectangle(c.x1, c.y1, c.x2, c.y2, kWhite)) << c.name;
    }
}

TEST_F(PexlPolygonFillTest, PlainFillKeepsToTheClipRectangle)
{
    // The clip rectangle includes its last column and row: (2, 3, 7, 8) lets 6 x 6 pixels through.
    bitmap->SetClipRect(2, 3, 7, 8);
    const float square[] = {0, 0, 20, 0, 20, 20, 0, 20};
    bitmap->Polygon(square, 4, kWhite, 0);
    EXPECT_TRUE(OnlyRectangle(2, 3, 7, 8, kWhite));
}

TEST_F(PexlPolygonFillTest, DegenerateAndInvisiblePolygonsDrawNothing)
{
    struct Case {
        const char* name;
        std::vector<float> points;
        uint32_t flags;
    };
    // The last shape is 0.4 wide and seven rows high, yet no row of it gets a pixel. The fourth
    // starts at x = 40, beyond the last column 31.
    const Case cases[] = {
        {"points on one row", {1, 5, 9, 5.005f, 20, 5.002f}, 0},
        {"points on one row, antialiased", {1, 5, 9, 5, 20, 5}, kAntialiased},
        {"two points", {1, 1, 9, 9}, 0},
        {"outside the clip rectangle", {40, 1, 50, 1, 50, 9}, kAntialiased},
        {"a span narrower than half a pixel", {3, 2, 3.4f, 2, 3.4f, 9, 3, 9}, 0},
    };
    for (const Case& c : cases) {
        bitmap->Polygon(c.points.data(), static_cast<uint32_t>(c.points.size() / 2), kWhite, c.flags);
        EXPECT_TRUE(OnlyRectangle(0, 0, -1, -1, 0)) << c.name;
    }
}

// The outline runs twice around the centre, so a fill that counts crossings as odd or even leaves
// it empty, while one that counts turns would paint it. Both fillers have to follow the first
// rule.
TEST_F(PexlPolygonFillTest, StarCentreStaysEmptyInBothFillers)
{
    const std::vector<float> star = Pentagram();
    for (const uint32_t flags : {0u, kAntialiased}) {
        // Without this the antialiased pass could find the plain star's pixels and pass without
        // drawing.
        bitmap->Clear(0);
        bitmap->Polygon(star.data(), 5, kWhite, flags);
        EXPECT_EQ(Pixel32(bitmap, 16, 12), 0u) << flags;
        EXPECT_EQ(Pixel32(bitmap, 15, 6), kWhite) << flags; // inside the top point
        EXPECT_EQ(Pixel32(bitmap, 0, 0), 0u) << flags;
    }
}

TEST_F(PexlPolygonFillTest, StridedPointsIgnoreTheirThirdCoordinate)
{
    const float flat[] = {2, 2, 12, 3, 9, 14};
    // The third values are far off the shape, so reading one as x or y would change the picture.
    const float strided[] = {2, 2, 99, 12, 3, -7, 9, 14, 1e9f};
    for (const uint32_t flags : {0u, kAntialiased}) {
        bitmap->Clear(0);
        bitmap->Polygon(flat, 3, kWhite, flags);
        // The reference is taken from Polygon with the same flags, before the bitmap is cleared
        // for the strided calls.
        const std::vector<uint32_t> expected = Pixels32(bitmap);
        bitmap->Clear(0);
        // The stride is in bytes: 12 for three floats, 8 for two. The flags come before the colour
        // here, the other way round than in Polygon, and as both are integers the compiler would
        // not notice a swap.
        bitmap->PolygonStrided(strided, 3, 12, flags, kWhite);
        EXPECT_EQ(Pixels32(bitmap), expected) << flags;
        bitmap->Clear(0);
        bitmap->PolygonStrided(flat, 3, 8, flags, kWhite);
        EXPECT_EQ(Pixels32(bitmap), expected) << flags;
    }
}

TEST_F(PexlPolygonFillTest, GlobalAlphaComesFromTheDrawingStateOnlyWhenEnabled)
{
    const float square[] = {0, 0, 4, 0, 4, 4, 0, 4};
    struct Case {
        const char* name;
        uint32_t flags;
        uint8_t enabled;
        uint32_t expected;
    };
    // Alpha 10 mixes white over black with the weight 5 of 128: 255 x 5 / 128 = 9.
    const Case cases[] = {
        {"flag without the enable", Pexl_DrawFlags::ColorKey, 0, kWhite},
        {"flag and enable", Pexl_DrawFlags::ColorKey, 1, 0x090909},
        {"enable without the flag", 0, 1, kWhite},
    };
    // Set once for all cases: the value stays in the drawing state, and the flag and the enable
    // decide whether it is used.
    Attributes().SetByte(Pexl_AttributeSet::Alpha, 10);
    for (const Case& c : cases) {
        Attributes().SetByte(Pexl_AttributeSet::AlphaEnabled, c.enabled);
        for (const uint32_t edges : {0u, kAntialiased}) {
            bitmap->Clear(0);
            bitmap->Polygon(square, 4, kWhite, c.flags | edges);
            // This pixel lies well inside the square, where edge coverage plays no part, so both
            // fillers must give the same value.
            EXPECT_EQ(Pixel32(bitmap, 1, 1), c.expected) << c.name << " " << edges;
        }
    }
}

TEST_F(PexlPolygonFillTest, AntialiasedEdgesOnPixelCentresGetTheTableCoverage)
{
    // Vertical edges through the centres of columns 0 and 5: coverage 111 of 255 on both sides, which mixes
    // white in with the weight 55: 255 x 55 / 128 = 109.
    const float rectangle[] = {0.5f, 0, 5.5f, 0, 5.5f, 5, 0.5f, 5};
    bitmap->Polygon(rectangle, 4, 0xFFFFFFFF, kAntialiased);
    // Rows 0 and 4 touch the horizontal sides and are left out, so that the vertical edges are
    // seen alone.
    for (int32_t y = 1; y <= 3; ++y) {
        EXPECT_EQ(Pixel32(bitmap, 0, y), 0x6D6D6Du) << y;
        EXPECT_EQ(Pixel32(bitmap, 5, y), 0x6D6D6Du) << y;
        // Interior runs store the colour word, top byte included.
        for (int32_t x = 1; x <= 4; ++x) {
            EXPECT_EQ(Pixel32(bitmap, x, y), 0xFFFFFFFFu) << x << "," << y;
        }
        EXPECT_EQ(Pixel32(bitmap, 6, y), 0u) << y;
    }
    // The shape ends at y = 5, so row 5 must be untouched. With 0 as the colour no pixel can show
    // as "#", and anything drawn appears as "+".
    EXPECT_EQ(RowPicture(5, 0, 6, 0), ".......");
}

TEST_F(PexlPolygonFillTest, AntialiasedFillBlendsPartlyCoveredPixelsWithTopByteZero)
{
    const float triangle[] = {2.3f, 1.7f, 20.6f, 4.2f, 7.1f, 18.9f};
    bitmap->Polygon(triangle, 3, 0xFFFFFFFF, kAntialiased);
    uint32_t partial = 0;
    uint32_t full = 0;
    for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const uint32_t pixel = Pixel32(bitmap, x, y);
            // A blended pixel has top byte 0, so it cannot be mistaken for a full one, which holds
            // the colour word 0xFFFFFFFF.
            if (pixel == 0xFFFFFFFF) {
                ++full;
            } else if (pixel != 0) {
                ++partial;
                EXPECT_EQ(pixel >> 24, 0u) << x << "," << y;
                // Grey: the same weight on every channel.
                EXPECT_EQ(pixel & 0xFF, (pixel >> 8) & 0xFF) << x << "," << y;
            }
        }
    }
    EXPECT_GT(partial, 20u);
    // The triangle's area is about 151 pixels; its rim is partly covered.
    EXPECT_GT(full, 110u);
    // Full pixels alone must stay below the area of 151, and full and partial ones together lie
    // above it; 200 leaves room for the rim without letting a stray run of pixels pass.
    EXPECT_LT(full + partial, 200u);
}

TEST_F(PexlPolygonFillTest, AntialiasedFillOfAPreclippedPolygonOutsideTheBitmapDrawsNothing)
{
    // The first point lies half a pixel left of the bitmap. With Preclipped the caller vouches for
    // the clipping, so the antialiased filler itself has to turn the shape down.
    const float outside[] = {-0.5f, 1, 5, 1, 5, 5};
    bitmap->Polygon(outside, 3, kWhite, kAntialiased | Pexl_DrawFlags::Preclipped);
    EXPECT_TRUE(OnlyRectangle(0, 0, -1, -1, 0));
    // The row buckets are left empty: the next polygon is drawn as on a fresh start.
    const float square[] = {0, 0, 4, 0, 4, 4, 0, 4};
    // An edge left over from the refused polygon would disturb this square, so two pixels inside
    // it and two beyond its right and lower sides are checked.
    bitmap->Polygon(square, 4, kWhite, kAntialiased);
    EXPECT_EQ(Pixel32(bitmap, 1, 1), kWhite);
    EXPECT_EQ(Pixel32(bitmap, 2, 2), kWhite);
    EXPECT_EQ(Pixel32(bitmap, 5, 2), 0u);
    EXPECT_EQ(Pixel32(bitmap, 2, 5), 0u);
}

TEST_F(PexlPolygonFillTest, PointsThatAreNoNumberOrFarAwayDrawNothing)
{
    // Comparisons with NaN are false, so a test for "too small" or "too large" does not catch it.
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::vector<float> points;
        uint32_t flags;
    };
    // -3e9 is below the int32_t minimum of -2147483648, and converting such a float to an integer
    // is undefined. Preclipped leaves the clipping to the caller, so the value reaches the filler
    // as it is.
    const Case cases[] = {
        {"not a number", {1, 1, nan, 5, 9, 9}, 0},
        {"not a number, antialiased", {1, 1, nan, 5, 9, 9}, kAntialiased},
        {"far above, caller clipped", {1, -3e9f, 9, 5, 1, 9}, Pexl_DrawFlags::Preclipped},
    };
    for (const Case& c : cases) {
        bitmap->Polygon(c.points.data(), static_cast<uint32_t>(c.points.size() / 2), kWhite, c.flags);
        EXPECT_TRUE(OnlyRectangle(0, 0, -1, -1, 0)) << c.name;
    }
}
