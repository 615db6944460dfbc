/*
 * Draws lines into a small black bitmap and reads the pixels back, on three levels: thin-line
 * walks called directly, single spans of wide lines, and whole lines through the bitmap's Line
 * call, which picks thin or wide drawing by width and flags. The direct calls take 16.16
 * fixed-point values, where 0x8000 is one half, and a template argument says which axis is walked.
 * Blended pixels are compared with white mixed by a 7-bit weight. A test that judges each case by
 * itself clears the bitmap first, because a touched pixel is simply one that is not 0.
 */
#include "PexlCanvasFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32ShapeRules.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_ThinLine.h"
#include "pixel/Pexl_WideLine.h"
#include "PexlTestConstants.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Rules = Pexl_RGB32ShapeRules;
using Thin = Pexl_ThinLine<Rules>;
using Wide = Pexl_WideLine<Rules>;


// White mixed over black with a 7-bit weight, as a grey word.
uint32_t GreyOfWeight(uint32_t weight)
{
    // Division by 128 with a top weight of 127 means that blending never reaches full white: 255 *
    // 127 / 128 = 253, or 0xFD. Weight 32 gives 63.
    const uint32_t level = 255 * weight / 128;
    // Repeats the level in the three colour bytes and leaves the top byte 0, so 0xFD becomes
    // 0x00FDFDFD.
    return level * 0x010101;
}

// Lines into the fixture's black RGB32 bitmap.
class PexlLineTest : public PexlCanvasFixture {
protected:
    // The touched columns of a row (x-major walks) or rows of a column.
    std::vector<int32_t> TouchedAlongRow(int32_t y) const
    {
        std::vector<int32_t> columns;
        for (int32_t x = 0; x < 32; ++x) {
            if (Pixel32(bitmap, x, y) != 0) {
                columns.push_back(x);
            }
        }
        return columns;
    }

    // The bounds are the major and minor maximum, 30 and 20, then both minimums, 0, and the clip
    // code 0. The lines built with it lie well inside, so no cut affects their pixels.
    static Pexl_ThinLineArgs Unclipped(int32_t major, int32_t minor, int32_t slope, int32_t length)
    {
        return {major, minor, slope, length, 30 * kOne, 20 * kOne, 0, 0, 0};
    }
};

} // namespace

TEST_F(PexlLineTest, PlainWalkRoundsTheStartAndStopsAtTheEnd)
{
    // S = 10.3, L = 10.4: the walk starts at 10.0 and stops after 20.0 <= 20.7.
    const Pexl_ThinLineArgs args = Unclipped(static_cast<int32_t>(10.3 * kOne), 5 * kOne, 0, static_cast<int32_t>(10.4 * kOne));
    Thin::Walk<true>(*bitmap, args, kWhite, 0);
    std::vector<int32_t> expected;
    for (int32_t x = 10; x <= 20; ++x) {
        expected.push_back(x);
    }
    EXPECT_EQ(TouchedAlongRow(5), expected);
    // The row matched already; the total shows that no other row was touched.
    EXPECT_EQ(CountTouched(), 11u);
}

// The fraction 0.25 times 128 is 32, and the nearer column gets the rest of 127. Both ends count,
// so length 3 from y = 2 covers the four rows 2 to 5, two pixels in each.
TEST_F(PexlLineTest, AntialiasedWalkSplitsTheMinorFraction)
{
    // A y-major line at x = 5.25: column 5 with weight 127 - 32, column 6 with weight 32.
    const Pexl_ThinLineArgs args = Unclipped(2 * kOne, static_cast<int32_t>(5.25 * kOne), 0, 3 * kOne);
    Thin::Walk<false>(*bitmap, args, kWhite, Pexl_DrawFlags::Antialiased);
    for (int32_t y = 2; y <= 5; ++y) {
        EXPECT_EQ(Pixel32(bitmap, 5, y), GreyOfWeight(95)) << y;
        EXPECT_EQ(Pixel32(bitmap, 6, y), GreyOfWeight(32)) << y;
    }
    EXPECT_EQ(CountTouched(), 8u);
}

TEST_F(PexlLineTest, SoftWalkWritesTheFalloffCrossSection)
{
    // At y = 10.0 the cross-section starts at 9.05: rows 9 to 12 with the falloff entries 33, 1, 31 and 63
    // (88, 254, 99, 5), halved.
    const Pexl_ThinLineArgs args = Unclipped(4 * kOne, 10 * kOne, 0, 2 * kOne);
    Thin::Walk<true>(*bitmap, args, kWhite, Pexl_DrawFlags::Soft);
    const uint32_t weights[] = {44, 127, 49, 2};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Pixel32(bitmap, 5, 9 + i), GreyOfWeight(weights[i])) << i;
    }
    // The rows on either side stay black, so the cross-section is exactly four pixels high.
    EXPECT_EQ(Pixel32(bitmap, 5, 8), 0u);
    EXPECT_EQ(Pixel32(bitmap, 5, 13), 0u);
}

// Each line starts at column 0 and runs 20 long, past both column bounds. The antialiased one at
// 3.5 spreads over rows 3 and 4, of which only row 4 may be written; the soft one at 4.0 would
// begin at row 3 and has to be tested although its clip code is 0.
TEST_F(PexlLineTest, TestedWalksKeepToTheirBounds)
{
    struct Case {
        const char* name;
        uint32_t flags;
        int32_t minor;
    };
    const Case cases[] = {
        {"plain", 0, 5 * kOne},
        {"antialiased", Pexl_DrawFlags::Antialiased, static_cast<int32_t>(3.5 * kOne)},
        {"soft below the lower bound switches to the tested walk", Pexl_DrawFlags::Soft, 4 * kOne},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        // Bounds: columns 5..9, rows 4..6; clip code 0 for the soft case.
        Pexl_ThinLineArgs args{0, c.minor, 0, 20 * kOne, 9 * kOne, 6 * kOne, 5 * kOne, 4 * kOne,
            c.flags == Pexl_DrawFlags::Soft ? 0u : 2u};
        Thin::Walk<true>(*bitmap, args, kWhite, c.flags);
        for (int32_t y = 0; y < 24; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                if (x < 5 || x > 9 || y < 4 || y > 6) {
                    ASSERT_EQ(Pixel32(bitmap, x, y), 0u) << c.name << " " << x << "," << y;
                }
            }
        }
        // Without this a walk that draws nothing at all would pass the bounds check.
        EXPECT_GT(CountTouched(), 0u) << c.name;
    }
}

// The value d grows by the step per pixel: 0.5, 1.5, 2.5, 3.5. The weight follows the distance to
// the nearer end of the band, capped at 127: 0.5 gives 64, 1.5 is full, 2.5 is again 0.5 short of
// 3.0, and 3.5 is outside.
TEST_F(PexlLineTest, BandSpanWeightsBothEndsOfTheBand)
{
    // From a whole pixel, d = 0.5 with step 1.0 and f = 3.0: weights 64, 127, 64; the fourth pixel lies
    // beyond f.
    const Wide::Context context{bitmap, kWhite, nullptr, 0, 32, 0, 23};
    Wide::Span<true, Pexl_SpanEdge::Smooth, Pexl_SpanCut::Band>(context, 2, 4 * kOne, 7 * kOne, 0x8000, kOne, 0x30000);
    EXPECT_EQ(Pixel32(bitmap, 4, 2), GreyOfWeight(64));
    EXPECT_EQ(Pixel32(bitmap, 5, 2), GreyOfWeight(127));
    EXPECT_EQ(Pixel32(bitmap, 6, 2), GreyOfWeight(64));
    EXPECT_EQ(Pixel32(bitmap, 7, 2), 0u);
    EXPECT_EQ(CountTouched(), 3u);
}

// The band is open at 0 and closed at f: d = 0 is left out, d = 3.0 is written, and one unit more,
// 0x30001, is out again. Equal start and end make a span of one pixel.
TEST_F(PexlLineTest, PlainSpanOfOnePixelIsWrittenInsideTheBandOnly)
{
    struct Case {
        const char* name;
        int32_t d;
        bool written;
    };
    const Case cases[] = {{"inside", 0x8000, true}, {"at the band's end", 0x30000, true}, {"at zero", 0, false},
        {"beyond", 0x30001, false}};
    const Wide::Context context{bitmap, kWhite, nullptr, 0, 32, 0, 23};
    for (const Case& c : cases) {
        bitmap->Clear(0);
        // With false the span runs along y, so 3 is the column and 8 the row.
        Wide::Span<false, Pexl_SpanEdge::Hard, Pexl_SpanCut::Band>(context, 3, 8 * kOne, 8 * kOne, c.d, kOne, 0x30000);
        EXPECT_EQ(Pixel32(bitmap, 3, 8), c.written ? kWhite : 0u) << c.name;
        EXPECT_EQ(CountTouched(), c.written ? 1u : 0u) << c.name;
    }
}

TEST_F(PexlLineTest, SpansOutsideTheirBoundsWriteNothing)
{
    // Columns start at 10 and rows run from 5 to 6, so the spans in rows 4 and 9 are dropped
    // whole.
    const Wide::Context context{bitmap, kWhite, nullptr, 10, 20, 5, 6};
    Wide::Span<true, Pexl_SpanEdge::Smooth, Pexl_SpanCut::Band>(context, 4, 2 * kOne, 9 * kOne, kOne, kOne, 20 * kOne);
    Wide::Span<true, Pexl_SpanEdge::Soft, Pexl_SpanCut::None>(context, 9, 12 * kOne, 15 * kOne, kOne, kOne, 0);
    EXPECT_EQ(CountTouched(), 0u);
    // The span axis is cut per pixel.
    Wide::Span<true, Pexl_SpanEdge::Hard, Pexl_SpanCut::None>(context, 5, 8 * kOne, 12 * kOne, kOne, kOne, 0);
    EXPECT_EQ(TouchedAlongRow(5), (std::vector<int32_t>{10, 11, 12}));
}

// Plain widths lose half a pixel before they are judged, antialiased ones do not. A cap limit of
// 3.0 fits all cases: 3.5 and 3.0 keep the cap, 2.5 and 2.9 lose it.
TEST_F(PexlLineTest, WidthRulesDecideThinLinesAndCaps)
{
    struct Case {
        const char* name;
        float width;
        uint32_t flags;
        bool cap; // the start cap adds pixels
    };
    const Case cases[] = {
        {"width 4 becomes 3.5 and keeps its cap", 4.0f, 0, true},
        {"width 3 becomes 2.5 without caps", 3.0f, 0, false},
        {"antialiased 3.0 keeps its cap", 3.0f, Pexl_DrawFlags::Antialiased, true},
        {"antialiased 2.9 drops its cap", 2.9f, Pexl_DrawFlags::Antialiased, false},
        {"width 1 is a thin line without caps", 1.0f, 0, false},
    };
    const float start[] = {10.0f, 12.0f};
    const float end[] = {25.0f, 12.0f};
    for (const Case& c : cases) {
        bitmap->Clear(0);
        bitmap->Line(start, end, kWhite, c.flags, c.width, 0.0f);
        const std::vector<uint32_t> without = Pixels32(bitmap);
        bitmap->Clear(0);
        // For Line the ColorKey bit asks for the start cap, so any difference from the first
        // drawing is the cap.
        bitmap->Line(start, end, kWhite, c.flags | Pexl_DrawFlags::ColorKey, c.width, 0.0f);
        EXPECT_EQ(Pixels32(bitmap) != without, c.cap) << c.name;
        // Two blank drawings would also be equal; this pixel in the middle shows that the line
        // itself is there.
        EXPECT_NE(Pixel32(bitmap, 15, 12), 0u) << c.name;
    }
}

// Both end points are drawn, so columns 2 to 12 make 11 pixels. The diagonal gets one pixel per
// step, 9 and not 17.
TEST_F(PexlLineTest, ThinLinesCoverTheirPixels)
{
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        uint32_t flags;
        uint32_t touched;
    };
    const Case cases[] = {
        {"horizontal", 2, 5, 12, 5, 0, 11},
        {"vertical", 5, 0, 5, 10, 0, 11},
        {"diagonal", 1, 1, 9, 9, 0, 9},
        {"preclipped horizontal", 2, 5, 12, 5, Pexl_DrawFlags::Preclipped, 11},
        {"wholly outside", 40, 5, 50, 5, Pexl_DrawFlags::ColorKey, 0},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        const float start[] = {c.x0, c.y0};
        const float end[] = {c.x1, c.y1};
        // An end width of 0 means that the line keeps its start width.
        bitmap->Line(start, end, kWhite, c.flags, 1.0f, 0.0f);
        EXPECT_EQ(CountTouched(), c.touched) << c.name;
    }
}

TEST_F(PexlLineTest, ThinLinesNearTheClipEdgeStayInside)
{
    bitmap->SetClipRect(0, 0, 31, 23);
    // At x = 31.7 the rounded pixel would be column 32, which is beyond the bitmap.
    const float start[] = {31.7f, 2.0f};
    const float end[] = {31.7f, 20.0f};
    for (const uint32_t flags : {0u, Pexl_DrawFlags::Antialiased, Pexl_DrawFlags::Soft}) {
        bitmap->Clear(0);
        bitmap->Line(start, end, kWhite, flags, 1.0f, 0.0f);
        // Where rows lie back to back in memory, column 32 of one row is column 0 of the next, so
        // a write past the edge shows up at the left side.
        for (int32_t y = 0; y < 24; ++y) {
            EXPECT_EQ(Pixel32(bitmap, 0, y), 0u) << flags << " " << y; // what lies past the row's end
        }
    }
}

// The line is sqrt(20 * 20 + 4 * 4), about 20.4, long, which times 6 gives some 122 pixels. The
// limits 100 and 190 leave room for rounding and for the wider edges of the antialiased and soft
// forms.
TEST_F(PexlLineTest, WideLinesFillTheirBand)
{
    struct Case {
        const char* name;
        uint32_t flags;
    };
    const Case cases[] = {{"plain", 0}, {"antialiased", Pexl_DrawFlags::Antialiased}, {"soft", Pexl_DrawFlags::Soft},
        {"preclipped", Pexl_DrawFlags::Preclipped}};
    const float start[] = {4.0f, 10.0f};
    const float end[] = {24.0f, 14.0f};
    for (const Case& c : cases) {
        bitmap->Clear(0);
        bitmap->Line(start, end, kWhite, c.flags, 6.0f, 0.0f);
        // The centre of the band is painted, its sides and the far side of the bitmap are not.
        EXPECT_NE(Pixel32(bitmap, 14, 12), 0u) << c.name;
        // At x = 14 the centre is at y = 12, so rows 4 and 20 lie 8 away, well beyond the half
        // width of 3.
        EXPECT_EQ(Pixel32(bitmap, 14, 4), 0u) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 14, 20), 0u) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 28, 14), 0u) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 1, 10), 0u) << c.name;
        const uint32_t touched = CountTouched();
        // About 20.4 x 6 pixels.
        EXPECT_GT(touched, 100u) << c.name;
        EXPECT_LT(touched, 190u) << c.name;
    }
}

TEST_F(PexlLineTest, ShortWideLinesKeepTheirSquareEnds)
{
    // Six pixels wide, four long: nothing beyond either end along the line.
    const float start[] = {10.0f, 12.0f};
    const float end[] = {14.0f, 12.0f};
    bitmap->Line(start, end, kWhite, Pexl_DrawFlags::Preclipped, 6.0f, 0.0f);
    for (int32_t y = 0; y < 24; ++y) {
        // Columns 8 and 16 lie two pixels outside the ends at 10 and 14.
        EXPECT_EQ(Pixel32(bitmap, 8, y), 0u) << y;
        EXPECT_EQ(Pixel32(bitmap, 16, y), 0u) << y;
    }
    EXPECT_NE(Pixel32(bitmap, 12, 12), 0u);
    // Two rows above the centre is still within the half width: the width is kept although it
    // exceeds the length.
    EXPECT_NE(Pixel32(bitmap, 12, 10), 0u);
}

TEST_F(PexlLineTest, TinyAndInvisibleWideLinesDrawNothing)
{
    const float a[] = {10.0f, 10.0f};
    // Distinct from the start as a float, yet only about 0.00005 away, too short to be drawn as a
    // band.
    const float b[] = {10.0f, 10.00005f};
    bitmap->Line(a, b, kWhite, Pexl_DrawFlags::Patterned, 4.0f, 0.0f);
    EXPECT_EQ(CountTouched(), 0u);
    // Spans wholly left of the clip rectangle.
    bitmap->SetClipRect(20, 0, 31, 23);
    const float c[] = {2.0f, 2.0f};
    // With width 5 the line reaches to about x = 9 even with its cap, far short of column 20.
    const float d[] = {6.0f, 20.0f};
    bitmap->Line(c, d, kWhite, Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::ColorKey, 5.0f, 0.0f);
    EXPECT_EQ(CountTouched(), 0u);
}

TEST_F(PexlLineTest, ContinuedPatternMovesThePositionOnByTheLinesLength)
{
    Attributes().SetFloat(Pexl_AttributeSet::PatternStep, 0.03125f);
    Attributes().SetFloat(Pexl_AttributeSet::PatternPosition, 0.0f);
    const float start[] = {2.0f, 5.0f};
    const float end[] = {12.0f, 5.0f};
    bitmap->Line(start, end, kWhite, Pexl_DrawFlags::Patterned | Pexl_DrawFlags::PatternContinue, 1.0f, 0.0f);
    // Ten pixels at 0.03125 each: 0.3125, a value that binary floats hold exactly.
    EXPECT_FLOAT_EQ(Attributes().Cell(Pexl_AttributeSet::PatternPosition)->Float(), 0.3125f);
    // Stretched and continued: the position moves by the fixed length's share, whatever the line's length.
    Attributes().SetFloat(Pexl_AttributeSet::PatternLineLength, 40.0f);
    bitmap->Line(start, end, kWhite,
        Pexl_DrawFlags::Patterned | Pexl_DrawFlags::PatternContinue | Pexl_DrawFlags::PatternStretch, 1.0f, 0.0f);
    // The fixed length 40 replaces the line's 10: 40 * 0.03125 = 1.25 is added to the earlier
    // 0.3125. The stored sum, 1.5625, is not wrapped to below 1.
    EXPECT_FLOAT_EQ(Attributes().Cell(Pexl_AttributeSet::PatternPosition)->Float(), 0.3125f + 1.25f);
    // Without a pattern the line is drawn in its colour.
    EXPECT_EQ(Pixel32(bitmap, 7, 5), kWhite);
}

TEST_F(PexlLineTest, PatternedLinesTakeTheirColoursFromTheRamp)
{
    const uint32_t colors[] = {0xFFFF0000, 0xFF0000FF};
    Pexl_Pattern* pattern = screen->CreatePattern(colors, 2, nullptr);
    ASSERT_NE(pattern, nullptr);
    Attributes().SetPointer(Pexl_AttributeSet::LinePattern, pattern);
    Attributes().SetFloat(Pexl_AttributeSet::PatternStep, 1.0f / 16.0f);
    Attributes().SetFloat(Pexl_AttributeSet::PatternPosition, 0.0f);
    const float start[] = {2.0f, 5.0f};
    const float end[] = {30.0f, 5.0f};
    // A patterned line of width 1 is drawn as a band.
    bitmap->Line(start, end, kWhite, Pexl_DrawFlags::Patterned, 1.0f, 0.0f);
    std::vector<uint32_t> seen;
    for (int32_t x = 3; x < 29; ++x) {
        const uint32_t pixel = Pixel32(bitmap, x, 5);
        EXPECT_NE(pixel, 0u) << x;
        // The colour passed to Line must not show while a pattern is set.
        EXPECT_NE(pixel, kWhite) << x;
        // Only changes are recorded, so a colour that comes back later counts again.
        if (seen.empty() || seen.back() != pixel) {
            seen.push_back(pixel);
        }
    }
    // The colours change along the line.
    EXPECT_GT(seen.size(), 4u);
    // The attributes still point at the pattern, so the pointer is cleared before the test deletes
    // it.
    Attributes().SetPointer(Pexl_AttributeSet::LinePattern, nullptr);
    delete pattern;
}

// Storing and blending differ at full coverage: a stored pixel is the exact colour, a blended one
// with weight 127 stops at 253 per channel. Preclipped selects the first path here.
TEST_F(PexlLineTest, AntialiasedBandBodiesAreStoredAndClippedBandsBlended)
{
    const float start[] = {4.0f, 12.0f};
    const float end[] = {28.0f, 12.0f};
    bitmap->Line(start, end, kWhite, Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::Preclipped, 6.0f, 0.0f);
    EXPECT_EQ(Pixel32(bitmap, 15, 12), kWhite);
    bitmap->Clear(0);
    // Clipped, every pixel carries both cuts and is blended: weight 127 at full coverage.
    bitmap->Line(start, end, kWhite, Pexl_DrawFlags::Antialiased, 6.0f, 0.0f);
    EXPECT_EQ(Pixel32(bitmap, 15, 12), 0x00FDFDFDu);
}

// At x = 0 half of the line is gone and the width is 2 + 16 / 2 = 10; at column 1 it is about
// 10.4. Cutting the line without adjusting its start width would leave only about 3 rows there.
TEST_F(PexlLineTest, ClippedLinesOfTwoWidthsKeepTheWidthAtTheCut)
{
    // From width 2 at x = -20 to width 18 at x = 20: about 10 wide where the clip rectangle begins.
    const float start[] = {-20.0f, 12.0f};
    const float end[] = {20.0f, 12.0f};
    bitmap->Line(start, end, kWhite, 0, 2.0f, 18.0f);
    int32_t rows = 0;
    for (int32_t y = 0; y < 24; ++y) {
        rows += Pixel32(bitmap, 1, y) != 0 ? 1 : 0;
    }
    EXPECT_GE(rows, 8);
    EXPECT_LE(rows, 12);
}

// Comparisons with NaN are false, so a check that rejects only what is smaller or larger than a
// bound lets it pass. Both directions put it at either end, and widths 1 and 5 take it through
// thin and wide drawing. No clearing is needed in between, since nothing may be drawn at all.
TEST_F(PexlLineTest, EndPointsThatAreNoNumberDrawNothing)
{
    const float nan = std::nanf("");
    const float a[] = {nan, 5.0f};
    const float b[] = {20.0f, 5.0f};
    for (const uint32_t flags : {0u, Pexl_DrawFlags::Antialiased, Pexl_DrawFlags::Preclipped}) {
        bitmap->Line(a, b, kWhite, flags, 1.0f, 0.0f);
        bitmap->Line(b, a, kWhite, flags | Pexl_DrawFlags::ColorKey, 5.0f, 0.0f);
    }
    EXPECT_EQ(CountTouched(), 0u);
}
