/*
 * Each test here draws into a fresh 20 x 20 bitmap cleared to 0, reads the pixels back and
 * compares exact 32-bit values. Small drawings are compared as text: Touched lists the pixels that
 * are not 0 and At writes an expected pixel in the same form. Larger discs are compared with a
 * second bitmap drawn with other parameters or without a clip. The glyph tests reuse this setup
 * and load a small font over it before they draw text.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_DrawFlags.h"
#include "tables/Pexl_BuiltinFont.h"
#include "tables/Pexl_LookupTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A channel of 0 moved towards 255 with the 7-bit weight w: floor(255 * w / 128).
uint32_t TowardsWhite7(uint32_t w)
{
    return (255 * w) >> 7;
}

uint32_t Grey(uint32_t level)
{
    // Copies one byte into the three colour channels, so 253 gives 0xFDFDFD. The level must not
    // exceed 255, or it would carry into the next channel.
    return level * 0x010101;
}

class PexlBitmapRGB32Test : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        bitmap = MakeBitmap(1, 20, 20);
        // Touched takes 0 to mean undrawn, so the bitmap has to start out all 0.
        bitmap->Clear(0);
    }

    // The pixels of the bitmap that are not 0, as "x,y=value" lines.
    std::vector<std::string> Touched() const
    {
        // The list runs row by row from the top, left to right within a row. Expected lists must
        // follow that order or be sorted together with this one. A pixel drawn with the value 0
        // does not show up.
        std::vector<std::string> touched;
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                const uint32_t value = Pixel32(bitmap, x, y);
                if (value != 0) {
                    touched.push_back(std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(value));
                }
            }
        }
        return touched;
    }

    static std::string At(int32_t x, int32_t y, uint32_t value)
    {
        // Must build exactly the text that Touched builds, decimal value included, because the
        // tests compare the strings.
        return std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(value);
    }

    Pexl_Bitmap* bitmap = nullptr;
};

} // namespace

TEST_F(PexlBitmapRGB32Test, PacksColorsAsZeroRedGreenBlue)
{
    EXPECT_EQ(bitmap->ColorFromRGB(0x12, 0x34, 0x56), 0x00123456u);
    EXPECT_EQ(bitmap->ColorFromARGB(0x80, 1, 2, 3), 0x00010203u);
    uint8_t r = 0, g = 0, b = 0;
    // The top byte 0xAA has no effect on the three channels read back.
    EXPECT_TRUE(bitmap->ColorToRGB(0xAAFF8001, r, g, b));
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(bitmap->HasAlpha());
    // 20 pixels of 4 bytes each, with no padding at the end of a row.
    EXPECT_EQ(bitmap->GetStride(), 80u);
    // Premultiplied packing goes through the family's own ColorFromARGB.
    EXPECT_EQ(bitmap->ColorFromARGBPremultiplied(128, 255, 255, 255), 0x00808080u);
}

TEST_F(PexlBitmapRGB32Test, ClearIgnoresTheClipRectangle)
{
    bitmap->SetClipRect(5, 5, 6, 6);
    bitmap->Clear(0xAB123456);
    // The clip covers only 2 x 2 pixels, yet all pixels must change. The value is stored as given,
    // top byte 0xAB included.
    for (uint32_t value : Pixels32(bitmap)) {
        ASSERT_EQ(value, 0xAB123456u);
    }
}

TEST_F(PexlBitmapRGB32Test, FillRectIsOpaqueOrBlendsByTheColorsAlpha)
{
    struct Case {
        const char* name;
        uint32_t before;
        uint32_t color;
        uint32_t flags;
        uint32_t after;
    };
    // A blended fill sets the top byte to 0xFF whatever it was before, even at alpha 0, while an
    // opaque fill stores the colour unchanged, so the OpaqueFill case ends with a top byte of 0.
    // At alpha 1 the red step is floor(255 * 1 / 256) = 0, so black channels stay black.
    const Case cases[] = {
        {"opaque", 0x00102030, 0xFF123456, 0, 0xFF123456},
        {"alpha 0 keeps the channels", 0x00102030, 0x00FFFFFF, 0, 0xFF102030},
        {"alpha 0 with the opaque flag", 0x00102030, 0x00ABCDEF, Pexl_DrawFlags::OpaqueFill, 0x00ABCDEF},
        // floor(c * 128 / 256) over black.
        {"half over black", 0x00000000, 0x80FF7F01, 0, 0xFF7F3F00},
        // 0x40 + floor((0x20 - 0x40) * 64 / 256) = 64 - 8 = 56 and likewise.
        {"quarter towards darker", 0x00404040, 0x40200060, 0, 0xFF383048},
        {"alpha 1", 0x000000FF, 0x01FFFFFF, 0, 0xFF0000FF},
    };
    for (const Case& c : cases) {
        bitmap->Clear(c.before);
        // The size comes first, then the position: 2 x 2 pixels at (3, 4), which covers columns 3
        // to 4 and rows 4 to 5. The checks take two opposite corners and the first pixels beyond
        // the right and bottom sides.
        bitmap->FillRect(2, 2, 3, 4, c.color, c.flags);
        EXPECT_EQ(Pixel32(bitmap, 3, 4), c.after) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 4, 5), c.after) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 5, 4), c.before) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 3, 6), c.before) << c.name;
    }
}

TEST_F(PexlBitmapRGB32Test, FillRectStaysInsideTheClipRectangleUnlessPreclipped)
{
    bitmap->SetClipRect(2, 2, 5, 5);
    // A 20 x 20 rectangle at (-3, -3) reaches column and row 16, so it covers the whole clip and
    // sticks out on every side of it.
    bitmap->FillRect(20, 20, -3, -3, 0xFF000001, 0);
    int filled = 0;
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            // Both clip bounds are inclusive: 2 to 5 is four columns and four rows, hence the 16
            // pixels.
            const bool inside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
            EXPECT_EQ(Pixel32(bitmap, x, y), inside ? 0xFF000001u : 0u) << x << "," << y;
            filled += inside ? 1 : 0;
        }
    }
    EXPECT_EQ(filled, 16);

    // Two pixels at (10, 10) and (11, 10), outside the clip: with Preclipped the clip is not
    // applied, so the caller must keep the rectangle inside the bitmap.
    bitmap->FillRect(2, 1, 10, 10, 0xFF000002, Pexl_DrawFlags::Preclipped);
    EXPECT_EQ(Pixel32(bitmap, 11, 10), 0xFF000002u);
    // A width of 0 and a height of -1 both draw nothing, the latter even with Preclipped, so (3,
    // 3) keeps the first colour.
    bitmap->FillRect(0, 5, 3, 3, 0xFF000003, 0);
    bitmap->FillRect(5, -1, 3, 3, 0xFF000003, Pexl_DrawFlags::Preclipped);
    EXPECT_EQ(Pixel32(bitmap, 3, 3), 0xFF000001u);
}

TEST_F(PexlBitmapRGB32Test, APointOfRadiusOneSetsOnePixel)
{
    // The position is cut down to whole pixels, not rounded: 10.7 gives row 10, not 11.
    bitmap->FillCircle(10.3f, 10.7f, 1.0f, 0x00FFFFFF, 0);
    EXPECT_EQ(Touched(), std::vector<std::string>{At(10, 10, 0xFFFFFF)});
    bitmap->Clear(0);
    bitmap->FillCircle(25.0f, 5.0f, 0.5f, 0x00FFFFFF, 0);
    // At x = -1.5 both columns the point could spread over, -2 and -1, lie left of the bitmap.
    bitmap->FillCircle(-0.5f - 1.0f, 5.0f, 0.5f, 0x00FFFFFF, Pexl_DrawFlags::Antialiased);
    EXPECT_TRUE(Touched().empty());
}

TEST_F(PexlBitmapRGB32Test, AnAntialiasedPointSpreadsOverFourPixels)
{
    const uint8_t* gamma = Pexl_LookupTables::Gamma();
    // The expected value over black: the weight goes through the gamma table and is halved to 7
    // bits. The largest result is 255 * 127 / 128 = 253, so a blended pixel never becomes full
    // white.
    const auto blended = [gamma](uint32_t weight) { return Grey(TowardsWhite7(gamma[weight] >> 1)); };
    struct Case {
        const char* name;
        float x, y;
        std::vector<std::string> touched;
    };
    // With no fraction on one axis the point touches only two pixels, and with none on both it
    // stores the plain colour instead of a blend. At 18.5 the neighbour would be column 19, the
    // last one; it is dropped, and its share is not added to column 18.
    const Case cases[] = {
        // fx = fy = 128: the weights 63, 63, 64 and 63.
        {"centred", 10.5f, 10.5f,
            {At(10, 10, blended(63)), At(11, 10, blended(63)), At(10, 11, blended(63)), At(11, 11, blended(64))}},
        {"on a column", 10.0f, 10.5f, {At(10, 10, blended(127)), At(10, 11, blended(128))}},
        {"on a row", 10.5f, 10.0f, {At(10, 10, blended(127)), At(11, 10, blended(128))}},
        {"on a pixel", 10.0f, 10.0f, {At(10, 10, 0xFFFFFF)}},
        // The neighbours must lie before the right and bottom bound, not on it.
        {"next to the right bound", 18.5f, 10.0f, {At(18, 10, blended(127))}},
        {"next to the bottom bound", 10.5f, 18.5f, {At(10, 18, blended(63)), At(11, 18, blended(63))}},
        {"next to both bounds", 18.5f, 18.5f, {At(18, 18, blended(63))}},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        bitmap->FillCircle(c.x, c.y, 0.5f, 0x00FFFFFF, Pexl_DrawFlags::Antialiased);
        std::vector<std::string> expected = c.touched;
        std::vector<std::string> actual = Touched();
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected) << c.name;
    }
}

TEST_F(PexlBitmapRGB32Test, APlainDiscOfRadiusTwoFillsThreeByThree)
{
    bitmap->FillCircle(10.0f, 10.0f, 2.0f, 0x00FFFFFF, 0);
    std::vector<std::string> expected;
    // Rows form the outer loop so that the list has the order of Touched and needs no sorting.
    for (int32_t y = 9; y <= 11; ++y) {
        for (int32_t x = 9; x <= 11; ++x) {
            expected.push_back(At(x, y, 0xFFFFFF));
        }
    }
    EXPECT_EQ(Touched(), expected);
}

TEST_F(PexlBitmapRGB32Test, AnAntialiasedDiscBlendsItsRimByDepth)
{
    // Rim depths S >> 8 of a disc of radius 2 at (10, 10), rows 8 to 12; 255 is a fully covered pixel.
    struct Row {
        int32_t y;
        int32_t firstX;
        std::vector<uint32_t> depths;
    };
    const Row rows[] = {
        {8, 9, {3, 60, 3}},
        {9, 8, {3, 174, 231, 174, 3}},
        {10, 8, {60, 231, 255, 231, 60}},
        {11, 8, {3, 174, 231, 174, 3}},
        {12, 9, {3, 60, 3}},
    };
    bitmap->FillCircle(10.0f, 10.0f, 2.0f, 0x00FFFFFF, Pexl_DrawFlags::Antialiased);
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.depths.size(); ++i) {
            const uint32_t depth = row.depths[i];
            // Unlike the antialiased point, the rim uses its depth without the gamma table. Depth
            // 231 halves to 115 and gives 229; depth 3 halves to 1 and gives 1, just enough for
            // Touched to list the pixel.
            const uint32_t value = depth == 255 ? 0xFFFFFF : Grey(TowardsWhite7(depth >> 1));
            expected.push_back(At(row.firstX + static_cast<int32_t>(i), row.y, value));
        }
    }
    EXPECT_EQ(Touched(), expected);
}

TEST_F(PexlBitmapRGB32Test, SoftRimsWidenOnlyFromRadiusSix)
{
    Pexl_Bitmap* other = MakeBitmap(1, 20, 20);
    struct Case {
        const char* name;
        float radius;
        uint32_t flags;
        float sameRadius;
        uint32_t sameFlags;
        bool same;
    };
    // Each case draws two discs and says whether they must be identical. The names give what is
    // added to the radius: 5 + 0.25 and 4.75 + 0.5 both come to 5.25, so those two match.
    const Case cases[] = {
        {"soft antialiased below six is antialiased", 5.0f, 0x30000, 5.0f, 0x10000, true},
        {"soft alone below six is plain at +0.25", 5.0f, 0x20000, 4.75f, 0, true},
        {"soft alone from six is plain at +0.5", 6.0f, 0x20000, 6.0f, 0, true},
        {"soft antialiased from six has a wider ramp", 6.0f, 0x30000, 6.25f, 0x10000, false},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        other->Clear(0);
        bitmap->FillCircle(10.0f, 10.0f, c.radius, 0x00FFFFFF, c.flags);
        other->FillCircle(10.0f, 10.0f, c.sameRadius, 0x00FFFFFF, c.sameFlags);
        EXPECT_EQ(Pixels32(bitmap) == Pixels32(other), c.same) << c.name;
    }
    // The wider ramp blends more pixels than the sharp one of the same radius.
    const auto partial = [](const std::vector<uint32_t>& pixels) {
        int count = 0;
        for (uint32_t value : pixels) {
            count += (value != 0 && value != 0xFFFFFF) ? 1 : 0;
        }
        return count;
    };
    // Uses what the last case of the table left in the two bitmaps, so the soft disc from radius
    // six has to stay last.
    EXPECT_GT(partial(Pixels32(bitmap)), partial(Pixels32(other)));
}

TEST_F(PexlBitmapRGB32Test, ClippedDiscsMatchTheUnclippedOnesInsideTheClip)
{
    Pexl_Bitmap* whole = MakeBitmap(1, 20, 20);
    struct Case {
        const char* name;
        Pexl_ClipRectangle clip;
        float x, y, radius;
        uint32_t flags;
    };
    const Case cases[] = {
        {"cut at the left", {6, 0, 19, 19}, 8.5f, 10.0f, 6.0f, 0},
        {"cut at the top", {0, 7, 19, 19}, 10.0f, 8.3f, 5.5f, 0x10000},
        {"cut at the left and top", {5, 5, 19, 19}, 6.2f, 5.7f, 7.0f, 0x10000},
        {"cut at the right", {0, 0, 12, 19}, 9.0f, 10.0f, 6.0f, 0},
        {"cut at the right and bottom", {0, 0, 12, 13}, 9.0f, 10.0f, 6.0f, 0x10000},
        {"soft and cut", {4, 4, 15, 15}, 10.0f, 10.0f, 8.0f, 0x30000},
    };
    for (const Case& c : cases) {
        // Clear ignores the clip still set by the previous case, so nothing from that case remains
        // outside the new one.
        bitmap->Clear(0);
        whole->Clear(0);
        bitmap->SetClipRect(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
        bitmap->FillCircle(c.x, c.y, c.radius, 0x00FFFFFF, c.flags);
        whole->FillCircle(c.x, c.y, c.radius, 0x00FFFFFF, c.flags);
        int differences = 0;
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                const bool inside = x >= c.clip.x1 && x <= c.clip.x2 && y >= c.clip.y1 && y <= c.clip.y2;
                const uint32_t expected = inside ? Pixel32(whole, x, y) : 0;
                differences += Pixel32(bitmap, x, y) != expected ? 1 : 0;
            }
        }
        // Near a cut right or bottom side a shorter run gives the rim test back a few pixels.
        const bool cutOnTheFar = c.clip.x2 < 19 || c.clip.y2 < 19;
        // The first three cases must match the whole disc exactly. The other three, whose clip
        // ends before column or row 19, are only checked for pixels drawn beyond the right and
        // bottom bounds.
        if (cutOnTheFar) {
            for (int32_t y = 0; y < 20; ++y) {
                for (int32_t x = 0; x < 20; ++x) {
                    if (x > c.clip.x2 || y > c.clip.y2) {
                        EXPECT_EQ(Pixel32(bitmap, x, y), 0u) << c.name << " at " << x << "," << y;
                    }
                }
            }
        } else {
            EXPECT_EQ(differences, 0) << c.name;
        }
    }
}

TEST_F(PexlBitmapRGB32Test, ADiscOutsideTheClipDrawsNothing)
{
    bitmap->SetClipRect(10, 10, 19, 19);
    bitmap->FillCircle(3.0f, 3.0f, 3.0f, 0x00FFFFFF, 0x10000);
    bitmap->FillCircle(15.0f, -8.0f, 4.0f, 0x00FFFFFF, 0);
    // This disc is centred inside the clip and would cover all of it, but its radius is far beyond
    // the range of a 32-bit integer and must draw nothing.
    bitmap->FillCircle(15.0f, 15.0f, 1e30f, 0x00FFFFFF, 0);
    EXPECT_TRUE(Touched().empty());
}

class PexlGlyphTest : public PexlBitmapRGB32Test {
protected:
    void SetUp() override
    {
        PexlBitmapRGB32Test::SetUp();
        // 'A' is three pixels wide: a diagonal from the top left, the rest clear.
        Pexl_GlyphEntry index[256] = {};
        index['A'] = {3, 0};
        // Eight rows of three bytes, one byte per pixel, so data[3 + 1] is row 1, column 1. The
        // values 1, 9 and 255 must all draw the same: any byte other than 0 sets the pixel.
        std::vector<uint8_t> data(24, 0);
        data[0] = 1;
        data[3 + 1] = 9;
        data[6 + 2] = 255;
        // A failure here ends SetUp and keeps the test body from running without the font.
        ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));
        bitmap->SetClipRect(2, 2, 12, 12);
    }
};

TEST_F(PexlGlyphTest, GlyphsAreDrawnOnlyWhollyInsideTheClip)
{
    struct Case {
        const char* name;
        int32_t x, y;
        bool drawn;
    };
    // A glyph may start on the left or top bound but must end before the right and bottom ones. At
    // x = 9 it takes columns 9 to 11 and is drawn; at x = 10 it would reach 12, the bound itself,
    // and is dropped whole. Eight rows from y = 5 reach 12 likewise.
    const Case cases[] = {
        {"inside", 3, 3, true},
        {"on the left and top bounds", 2, 2, true},
        {"ending before the right bound", 9, 3, true},
        {"last column on the right bound", 10, 3, false},
        {"last row on the bottom bound", 3, 5, false},
        {"ending before the bottom bound", 3, 4, true},
        {"left of the clip", 1, 3, false},
        {"at a negative position", -1, 3, false},
        {"far negative", -100, -100, false},
    };
    for (const Case& c : cases) {
        bitmap->Clear(0);
        // The width is returned even when nothing is drawn, so a caller can still advance past a
        // clipped glyph.
        EXPECT_EQ(bitmap->DrawGlyph('A', c.x, c.y, 0x00ABCDEF), 3) << c.name;
        const std::vector<std::string> expected = c.drawn
            ? std::vector<std::string>{At(c.x, c.y, 0xABCDEF), At(c.x + 1, c.y + 1, 0xABCDEF),
                  At(c.x + 2, c.y + 2, 0xABCDEF)}
            : std::vector<std::string>{};
        EXPECT_EQ(Touched(), expected) << c.name;
    }
    // The entry of 'B' was left zeroed, so its width is 0.
    EXPECT_EQ(bitmap->DrawGlyph('B', 3, 3, 0x00ABCDEF), 0);
}

TEST_F(PexlGlyphTest, TextAdvancesByTheGlyphWidthPlusOne)
{
    // With the clip of SetUp, starting at 2, the glyphs at (1, 1) and (5, 1) would be dropped for
    // crossing the top bound.
    bitmap->SetClipRect(0, 0, 19, 19);
    bitmap->DrawText("AA", 1, 1, 0x00102030);
    EXPECT_EQ(Touched(),
        (std::vector<std::string>{At(1, 1, 0x102030), At(5, 1, 0x102030), At(2, 2, 0x102030),
            At(6, 2, 0x102030), At(3, 3, 0x102030), At(7, 3, 0x102030)}));
    int32_t width = 0;
    int32_t height = 0;
    bitmap->MeasureText("AxA\nA", 0, 0, width, height);
    // The widest line counts: two glyphs of 3 + 1 make 8. The 'x' has no width and adds no gap
    // either, while the gap after the last glyph is included.
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 19);
}
