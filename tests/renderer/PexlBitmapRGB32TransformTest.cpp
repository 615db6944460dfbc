#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kUntouchedRGB32 = 0xEEEEEEEE;

// Rotated blits into a 24 x 24 RGB32 bitmap of the fixture's screen filled with kUntouchedRGB32.
class PexlBitmapRGB32TransformTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
    }

    Pexl_Bitmap* MakeRGB32(uint32_t width, uint32_t height, uint32_t fill)
    {
        return MakeFilled32(Pexl_PixelType::RGB32, width, height, fill);
    }

    // A width x height RGB32 source whose pixel (x, y) is Numbered(x, y).
    Pexl_Bitmap* Numbered(uint32_t width, uint32_t height)
    {
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                pixels.push_back(Value(x, y));
            }
        }
        return MakeSource(Pexl_PixelType::RGB32, width, pixels);
    }

    static uint32_t Value(uint32_t x, uint32_t y) { return 0x01000000u | ((y * 16 + x) << 8) | 1u; }

    // The source at scales 1, pivot (0, 0), placed at (x, y) and turned by the angle.
    void Place(Pexl_Bitmap* source, uint32_t w, uint32_t h, float x, float y, float angle, uint32_t flags = 0,
        uint8_t alpha = 255, uint32_t key = 0)
    {
        dest->TransformedBlit(source, static_cast<int32_t>(w), static_cast<int32_t>(h), 0, 0, x, y, angle, flags, 1.0f,
            1.0f, 0.0f, 0.0f, alpha, key);
    }

    int32_t ChangedInRow(int32_t y) const
    {
        int32_t count = 0;
        for (int32_t x = 0; x < 24; ++x) {
            count += Pixel32(dest, x, y) != kUntouchedRGB32 ? 1 : 0;
        }
        return count;
    }

    int32_t Changed() const
    {
        int32_t count = 0;
        for (int32_t y = 0; y < 24; ++y) {
            count += ChangedInRow(y);
        }
        return count;
    }

    Pexl_Bitmap* dest = nullptr;
};

} // namespace

TEST_F(PexlBitmapRGB32TransformTest, UnrotatedEqualsTheUnscaledBlit)
{
    Pexl_Bitmap* source = Numbered(4, 4);
    Pexl_Bitmap* expected = MakeRGB32(24, 24, kUntouchedRGB32);
    expected->Blit(source, 4, 4, 0, 0, 10, 10, 0, 255, 0);
    Place(source, 4, 4, 10.0f, 10.0f, 0.0f);
    EXPECT_EQ(Pixels32(dest), Pixels32(expected));
    EXPECT_EQ(Changed(), 16);
}

TEST_F(PexlBitmapRGB32TransformTest, QuarterAndHalfTurns)
{
    Pexl_Bitmap* source = Numbered(4, 2);
    struct Case {
        const char* name;
        float angle;
        int32_t left, top, width, height;
        // The source pixel shown at (left + i, top + j).
        uint32_t (*sourceX)(int32_t i, int32_t j);
        uint32_t (*sourceY)(int32_t i, int32_t j);
    };
    const Case cases[] = {
        {"angle 0", 0.0f, 10, 20, 4, 2, [](int32_t i, int32_t) { return static_cast<uint32_t>(i); },
            [](int32_t, int32_t j) { return static_cast<uint32_t>(j); }},
        {"half turn", static_cast<float>(M_PI), 6, 18, 4, 2,
            [](int32_t i, int32_t) { return static_cast<uint32_t>(3 - i); },
            [](int32_t, int32_t j) { return static_cast<uint32_t>(1 - j); }},
        {"quarter turn clockwise", static_cast<float>(M_PI / 2), 8, 20, 2, 4,
            [](int32_t, int32_t j) { return static_cast<uint32_t>(j); },
            [](int32_t i, int32_t) { return static_cast<uint32_t>(1 - i); }},
    };
    for (const Case& c : cases) {
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
        Place(source, 4, 2, 10.0f, 20.0f, c.angle);
        EXPECT_EQ(Changed(), 8) << c.name;
        for (int32_t j = 0; j < c.height; ++j) {
            for (int32_t i = 0; i < c.width; ++i) {
                EXPECT_EQ(Pixel32(dest, c.left + i, c.top + j), Value(c.sourceX(i, j), c.sourceY(i, j)))
                    << c.name << " at " << i << ", " << j;
            }
        }
    }
}

TEST_F(PexlBitmapRGB32TransformTest, EighthTurnAboutTheCentreCoversADiamond)
{
    Pexl_Bitmap* source = Numbered(4, 4);
    dest->TransformedBlit(
        source, 4, 4, 0, 0, 10.0f, 10.0f, static_cast<float>(M_PI / 4), 0, 1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
    const int32_t widths[] = {1, 3, 5, 3, 1};
    for (int32_t y = 0; y < 24; ++y) {
        EXPECT_EQ(ChangedInRow(y), y >= 7 && y <= 11 ? widths[y - 7] : 0) << "row " << y;
    }
}

TEST_F(PexlBitmapRGB32TransformTest, QuarterTurnAboutTheCentre)
{
    // Clockwise: the source's top row becomes the image's right-hand column, read downwards.
    Pexl_Bitmap* source = Numbered(4, 4);
    dest->TransformedBlit(
        source, 4, 4, 0, 0, 10.0f, 10.0f, static_cast<float>(M_PI / 2), 0, 1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
    EXPECT_EQ(Changed(), 16);
    for (int32_t i = 0; i < 4; ++i) {
        for (int32_t j = 0; j < 4; ++j) {
            EXPECT_EQ(Pixel32(dest, 11 - j, 8 + i), Value(static_cast<uint32_t>(i), static_cast<uint32_t>(j)))
                << "source " << i << ", " << j;
        }
    }
}

TEST_F(PexlBitmapRGB32TransformTest, SamplesOfARowAndItsClipping)
{
    Pexl_Bitmap* source = Numbered(4, 2);
    // At x 10.25 the first pixel samples u = 0, the others u = 49152, 114688, 180224.
    Place(source, 4, 2, 10.25f, 20.5f, 0.0f);
    const uint32_t columns[] = {0, 0, 1, 2};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Pixel32(dest, 10 + i, 20), Value(columns[i], 0)) << "pixel " << i;
    }
    EXPECT_EQ(Changed(), 8);

    // Cut at clip left 12: the columns keep their sources.
    dest = MakeRGB32(24, 24, kUntouchedRGB32);
    dest->SetClipRect(12, 0, 23, 23);
    Place(source, 4, 2, 10.0f, 20.0f, 0.0f);
    EXPECT_EQ(Changed(), 4);
    EXPECT_EQ(Pixel32(dest, 12, 20), Value(2, 0));
    EXPECT_EQ(Pixel32(dest, 13, 21), Value(3, 1));
}

TEST_F(PexlBitmapRGB32TransformTest, FilteredSampleOfTheSecondPixel)
{
    // Pixel 11 of row 20 interpolates source pixels (0, 0), (1, 0), (0, 1), (1, 1) with wx 192 and wy 127:
    // from black to white along x, then over 7-bit weights 96 and 63.
    Pexl_Bitmap* source = MakeSource<uint32_t>(
        Pexl_PixelType::RGB32, 4, {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    Place(source, 4, 2, 10.0f, 20.0f, 0.0f, kFiltered);
    // 255 x 96 / 128 = 191 in both rows; the vertical mix leaves it.
    EXPECT_EQ(Pixel32(dest, 11, 20), 0x00BFBFBFu);
    EXPECT_EQ(Pixel32(dest, 10, 20), 0x00000000u);
}

TEST_F(PexlBitmapRGB32TransformTest, ScalesAtTheLimit)
{
    Pexl_Bitmap* source = Numbered(4, 4);
    struct Case {
        const char* name;
        float scale;
        bool drawn;
    };
    const Case cases[] = {{"0.01 is 655 in 16.16", 0.01f, false}, {"0.0101", 0.0101f, true}};
    for (const Case& c : cases) {
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
        dest->TransformedBlit(source, 4, 4, 0, 0, 10.5f, 10.0f, 0.0f, 0, c.scale, 10.0f, 0.0f, 0.0f, 255, 0);
        EXPECT_EQ(Changed() > 0, c.drawn) << c.name;
    }
}

TEST_F(PexlBitmapRGB32TransformTest, SourceFormatsAreDrawnOpaque)
{
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t flags;
        uint8_t alpha;
        uint32_t expected;
    };
    Pexl_Bitmap* argb =
        MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x40FFFFFF, 0x40FFFFFF, 0x40FFFFFF, 0x40FFFFFF});
    Pexl_Bitmap* a5_2 = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0xFC, 0xFC, 0xFC, 0xFC});
    Pexl_Bitmap* a8 = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0x80, 0x80, 0x80, 0x80});
    Pexl_Bitmap* argb4444 = MakeSource<uint16_t>(Pexl_PixelType::ARGB4444, 2, {0x8F00, 0x8F00, 0x8F00, 0x8F00});
    const Case cases[] = {
        {"ARGB32 ignores its alpha", argb, 0, 255, 0x00FFFFFF},
        {"A5_2 tag 10 is black", a5_2, 0, 255, 0x00000000},
        {"A8 is grey", a8, 0, 255, 0x00808080},
        {"ARGB4444 keeps its alpha", argb4444, 0, 255, 0x88FF0000},
        {"ARGB4444 keyed draws nothing", argb4444, kKeyed, 255, kUntouchedRGB32},
    };
    for (const Case& c : cases) {
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
        Place(c.source, 2, 2, 10.0f, 10.0f, 0.0f, c.flags, c.alpha);
        EXPECT_EQ(Pixel32(dest, 11, 11), c.expected) << c.name;
    }
    // Through the masked blit an ARGB32 source without a mask honours its alpha: weight 32 over black.
    dest = MakeRGB32(24, 24, 0);
    dest->TransformedBlitMasked(argb, nullptr, 2, 2, 0, 0, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Pixel32(dest, 11, 11), 0x003F3F3Fu);
}

TEST_F(PexlBitmapRGB32TransformTest, ColourKeys)
{
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 4,
        {0xAA123456, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF});
    Place(source, 4, 2, 10.0f, 20.0f, 0.0f, kKeyed, 255, 0xFF123456);
    EXPECT_EQ(Pixel32(dest, 10, 20), kUntouchedRGB32);
    EXPECT_EQ(Pixel32(dest, 11, 20), 0x00FFFFFFu);
    // Filtered, the interpolated colour is compared: samples between key-coloured pixels are skipped, the
    // one mixed with the white last column is drawn, a fringe of mixed colour.
    Pexl_Bitmap* keyed = MakeSource<uint32_t>(
        Pexl_PixelType::RGB32, 4, {0x123456, 0x123456, 0x123456, 0xFFFFFF, 0x123456, 0x123456, 0x123456, 0xFFFFFF});
    dest = MakeRGB32(24, 24, kUntouchedRGB32);
    Place(keyed, 4, 2, 10.0f, 20.0f, 0.0f, kKeyed | kFiltered, 255, 0x123456);
    for (int32_t x = 10; x < 13; ++x) {
        EXPECT_EQ(Pixel32(dest, x, 20), kUntouchedRGB32) << x;
    }
    EXPECT_NE(Pixel32(dest, 13, 20), kUntouchedRGB32);
    EXPECT_NE(Pixel32(dest, 13, 20), 0x00FFFFFFu);
}

TEST_F(PexlBitmapRGB32TransformTest, OneColourSkipsEmptyCoverage)
{
    Pexl_Bitmap* empty = MakeSource<uint8_t>(Pexl_PixelType::A8, 4, {0, 0, 0, 0, 0, 0, 0, 0});
    dest->TransformedBlitColored(empty, 4, 2, 0, 0, 10.0f, 20.0f, 0x00FFFFFF, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Changed(), 0);
    // Filtered, the first pixel of every row is written (weight 0: only the top byte is cleared).
    dest->TransformedBlitColored(
        empty, 4, 2, 0, 0, 10.0f, 20.0f, 0x00FFFFFF, 0.0f, kFiltered, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Changed(), 2);
    EXPECT_EQ(Pixel32(dest, 10, 20), 0x00EEEEEEu);
    // A full coverage at alpha 255 mixes with weight 127.
    Pexl_Bitmap* full = MakeSource<uint8_t>(Pexl_PixelType::A8, 4, {255, 255, 255, 255, 255, 255, 255, 255});
    dest = MakeRGB32(24, 24, 0);
    dest->TransformedBlitColored(full, 4, 2, 0, 0, 10.0f, 20.0f, 0x00FFFFFF, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Pixel32(dest, 12, 21), 0x00FDFDFDu);
}

TEST_F(PexlBitmapRGB32TransformTest, MasksAndTwoColours)
{
    Pexl_Bitmap* white = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    Pexl_Bitmap* full = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {255, 255, 255, 255});
    Pexl_Bitmap* argb4444 = MakeSource<uint16_t>(Pexl_PixelType::ARGB4444, 2, {0xFF00, 0xFF00, 0xFF00, 0xFF00});
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        Pexl_Bitmap* mask;
        uint8_t alpha;
        uint32_t expected;
    };
    const Case cases[] = {
        {"full mask at 255: weight 127", white, full, 255, 0x00FDFDFD},
        // Product weight (255 x 254 + ... ) >> 9 = 127, also for the sources the scaled blit weighs plainly.
        {"full mask at 254: product weight", white, full, 254, 0x00FDFDFD},
        {"no mask for an RGB32 source", white, nullptr, 255, 0xFF000000},
        {"ARGB4444 lays its colour over the alpha", argb4444, nullptr, 255, 0xFFFD0000},
    };
    for (const Case& c : cases) {
        dest = MakeRGB32(24, 24, 0xFF000000);
        dest->TransformedBlitMasked(
            c.source, c.mask, 2, 2, 0, 0, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, c.alpha);
        EXPECT_EQ(Pixel32(dest, 11, 11), c.expected) << c.name;
    }
    Pexl_Bitmap* tag11 = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0xFE, 0xFE, 0xFE, 0xFE});
    dest = MakeRGB32(24, 24, 0xFF000000);
    dest->TransformedBlitTwoColor(
        tag11, 2, 2, 0, 0, 10.0f, 10.0f, 0x0000FF, 0xFF0000, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Pixel32(dest, 11, 11), 0x00FD0000u);
}

TEST_F(PexlBitmapRGB32TransformTest, ReadsStayInsideTheSourceAndTheMask)
{
    // A rectangle larger than its bitmap and a mask smaller than the rectangle: every read is clamped to
    // what both hold (the sanitizer build checks the reads), so the far pixels repeat the last ones.
    Pexl_Bitmap* source = Numbered(2, 2);
    Pexl_Bitmap* mask = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {255, 255});
    for (const uint32_t flags : {0u, kFiltered}) {
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
        Place(source, 6, 6, 10.0f, 10.0f, 0.3f, flags);
        EXPECT_GT(Changed(), 0) << flags;
        dest = MakeRGB32(24, 24, kUntouchedRGB32);
        dest->TransformedBlitMasked(source, mask, 4, 4, 0, 0, 10.0f, 10.0f, 0.0f, flags, 1.0f, 1.0f, 0.0f, 0.0f, 255);
        EXPECT_EQ(Changed(), 16) << flags;
    }
    dest = MakeRGB32(24, 24, kUntouchedRGB32);
    Place(source, 4, 4, 10.0f, 10.0f, 0.0f);
    EXPECT_EQ(Pixel32(dest, 13, 13), Value(1, 1));
    // Filtered, a rectangle one pixel wide and high has its neighbourhood clamped onto that pixel.
    Pexl_Bitmap* single = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 1, {0xAA405060});
    dest = MakeRGB32(24, 24, kUntouchedRGB32);
    dest->TransformedBlit(single, 1, 1, 0, 0, 10.0f, 10.0f, 0.0f, kFiltered, 4.0f, 4.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_EQ(Changed(), 16);
    EXPECT_EQ(Pixel32(dest, 13, 13), 0x00405060u);
    // A source rectangle wholly outside its bitmap draws nothing.
    dest = MakeRGB32(24, 24, kUntouchedRGB32);
    dest->TransformedBlit(source, 2, 2, 5, 5, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_EQ(Changed(), 0);
}
