/*
 * Checks RGB565 destination bitmaps: colour packing, circles, plain, masked and scaled drawing
 * from the other pixel types and from run-length sources, and who frees the pixel memory. Most
 * tests build a source and a filled destination, make a drawing call and compare the destination
 * with literal values. Blends here round an odd weight up to the next even one, so 255 counts as
 * 256 and reaches the source colour exactly. Sources made with new and bitmaps made through the
 * screen are released by the tests themselves.
 */
#include "PexlBitmap16Fixture.h"
#include "PexlDecoderTestSupport.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb565/Pexl_BitmapRGB565.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "tables/Pexl_LookupTables.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = Pexl_PixelType;
using Row = std::vector<uint16_t>;

class PexlBitmapRGB565Test : public PexlBitmap16Fixture {
protected:
    // Filled with a raw RGB565 value, so the expected rows can name the background exactly as it
    // is stored.
    Pexl_Bitmap* Dest(uint32_t width, uint32_t height, uint16_t fill)
    {
        return MakeFilled<uint16_t>(Type::RGB565, width, height, fill);
    }
};

} // namespace

TEST(PexlRGB565RulesTest, BlendRoundsOddWeightsUpAndNarrowingTruncates)
{
    struct Case {
        const char* name;
        uint32_t got;
        uint32_t expected;
    };
    // At 128, 31 becomes 15 and 63 becomes 31, which packs to 0x7BEF. From red to blue at 64, red
    // falls from 31 to 23 and blue rises to 7: 23 << 11 | 7 = 0xB807. Narrowing drops low bits:
    // 0x12 >> 3 = 2, 0x34 >> 2 = 13 and 0x56 >> 3 = 10 give 0x11AA.
    const Case cases[] = {
        {"half way at 128", Pexl_BlendRGB565(0x0000, 0xFFFF, 128), 0x7BEF},
        {"127 counts as 128", Pexl_BlendRGB565(0x0000, 0xFFFF, 127), 0x7BEF},
        {"255 reaches the source", Pexl_BlendRGB565(0x0000, 0xFFFF, 255), 0xFFFF},
        {"1 counts as 2", Pexl_BlendRGB565(0x0000, 0xFFFF, 1), 0x0000},
        {"a quarter from red to blue", Pexl_BlendRGB565(0xF800, 0x001F, 64), 0xB807},
        {"narrow", Pexl_RGB565Rules::FromRGB(0x12, 0x34, 0x56), 0x11AA},
        {"grey snap keeps a grey grey", Pexl_RGB565Rules::ColorBlend(0x8410, 0x80000000, 128), 0x4208},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

TEST_F(PexlBitmapRGB565Test, ColoursPackAndWidenTheirChannels)
{
    Pexl_Bitmap* bitmap = Dest(1, 1, 0);
    EXPECT_EQ(bitmap->ColorFromRGB(255, 255, 255), 0xFFFFu);
    EXPECT_EQ(bitmap->ColorFromARGB(0, 255, 0, 0), 0xF800u);
    uint8_t r = 0;
    // Green and blue start at 9 because both are expected to become 0; starting from 0 would hide
    // an output that was never written.
    uint8_t g = 9;
    uint8_t b = 9;
    EXPECT_TRUE(bitmap->ColorToRGB(0xF800, r, g, b));
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
}

TEST_F(PexlBitmapRGB565Test, FillCircleDotsAndDiscs)
{
    Pexl_Bitmap* dot = Dest(30, 30, 0);
    // The centre (3.7, 2.2) is cut to column 3, row 2, which is index 2 * 30 + 3; rounding would
    // have chosen column 4.
    dot->FillCircle(3.7f, 2.2f, 0.5f, 0xFFFF, 0);
    Row expected(900, 0);
    expected[2 * 30 + 3] = 0xFFFF;
    EXPECT_EQ(Pixels16(dot), expected) << "one pixel at the truncated centre";

    const uint8_t* gamma = Pexl_LookupTables::Gamma();
    // An assertion and not an expectation, because the table is indexed below and a null pointer
    // must end the test here.
    ASSERT_NE(gamma, nullptr);
    Pexl_Bitmap* spread = Dest(30, 30, 0);
    // With the centre at x 10.5 the dot is shared by columns 10 and 11. The shares 127 and 128 add
    // up to 255 and pass through the gamma table before they serve as blend weights.
    spread->FillCircle(10.5f, 20.0f, 0.5f, 0xFFFF, kAntialiased);
    EXPECT_EQ(Pixel16(spread, 10, 20), Pexl_BlendRGB565(0, 0xFFFF, gamma[127]));
    EXPECT_EQ(Pixel16(spread, 11, 20), Pexl_BlendRGB565(0, 0xFFFF, gamma[128]));

    // The soft edge below radius 6 is the sharp one.
    Pexl_Bitmap* soft = Dest(30, 30, 0);
    Pexl_Bitmap* sharp = Dest(30, 30, 0);
    soft->FillCircle(12.3f, 11.6f, 4.0f, 0xF81F, kAntialiased | kSoft);
    sharp->FillCircle(12.3f, 11.6f, 4.0f, 0xF81F, kAntialiased);
    EXPECT_EQ(Pixels16(soft), Pixels16(sharp));
    // Two blank bitmaps would also be equal, so this makes sure that the circle was drawn at all.
    EXPECT_NE(Pixels16(sharp), Row(900, 0));

    Pexl_Bitmap* outside = Dest(30, 30, 0);
    outside->SetClipRect(10, 10, 29, 29);
    // The circle reaches x 7 and y 7 at most, well short of the clip rectangle that starts at 10,
    // so even its soft edge must leave nothing.
    outside->FillCircle(3.0f, 3.0f, 4.0f, 0xFFFF, kAntialiased);
    EXPECT_EQ(Pixels16(outside), Row(900, 0));
}

TEST_F(PexlBitmapRGB565Test, BlitConvertsEachSourceTypeAndHonoursTheKey)
{
    struct Case {
        const char* name;
        uint32_t type;
        std::vector<uint32_t> source;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        Row expected;
    };
    // As RGB565 this is red 10, green 42, blue 21. The blended results match channels widened to
    // eight bits: red 10 is 82, 82 + (173 x 128 >> 8) = 168, and 168 >> 3 = 21, where five-bit
    // arithmetic would give 20.
    const uint16_t d = 0x5555;
    // RGB32 and ARGB4444 keys ignore the pixel's alpha bits, so 0x0F0F also drops 0xFF0F. The A8
    // key is not cut to a byte: 0x180 does not match 0x80. ARGB4444 nibbles are doubled before
    // narrowing: 8, C and 4 become 88, CC and 44, then 17, 51 and 8, packed as 0x8E68. Plain Blit
    // ignores source alpha, so 0x0FFF is drawn white.
    const Case cases[] = {
        {"RGB565 copied", Type::RGB565, {0xF800, 0x1234}, 0, 255, 0, {0xF800, 0x1234}},
        {"RGB565 keyed", Type::RGB565, {0xF800, 0x1234}, kKeyed, 255, 0xF800, {d, 0x1234}},
        {"RGB565 blended", Type::RGB565, {0xFFFF, 0x0000}, 0, 128, 0, {0xAEBA, 0x2AAA}},
        {"RGB32 narrowed", Type::RGB32, {0xFF102030, 0x00FF8040}, 0, 255, 0, {0x1106, 0xFC08}},
        {"ARGB32 narrowed", Type::ARGB32, {0xFFFFFFFF, 0x00FF8040}, 0, 255, 0, {0xFFFF, 0xFC08}},
        {"RGB32 key on the low 24 bits", Type::RGB32, {0xFF102030, 0x00102030}, kKeyed, 255, 0x00102030, {d, d}},
        {"A8 grey", Type::A8, {0x80, 0xFF}, 0, 255, 0, {0x8410, 0xFFFF}},
        {"A8 key above 255", Type::A8, {0x80, 0xFF}, kKeyed, 255, 0x180, {0x8410, 0xFFFF}},
        {"ARGB4444 widened", Type::ARGB4444, {0xF8C4, 0x0FFF}, 0, 255, 0, {0x8E68, 0xFFFF}},
        {"ARGB4444 key on the colour", Type::ARGB4444, {0x0F0F, 0xFF0F}, kKeyed, 255, 0x0F0F, {d, d}},
        {"A5_2 coverage", Type::A5_2, {0x00, 0xFC, 0xFB, 0x06}, 0, 255, 0, {0, 0, 0xFFFF, 0xFFFF}},
        {"A5_2 keyed on empty coverage", Type::A5_2, {0x00, 0xFC, 0xFB, 0x06}, kKeyed, 255, 0xFFFF,
            {d, d, 0xFFFF, 0xFFFF}},
        {"RGB555 draws nothing", Type::RGB555, {0xFFFF, 0}, 0, 255, 0, {d, d}},
    };
    for (const Case& c : cases) {
        const auto width = static_cast<uint32_t>(c.source.size());
        Pexl_Bitmap* source = nullptr;
        const uint32_t bytes = Type::BytesPerPixel(c.type);
        if (bytes == 4) {
            source = MakeSource(c.type, width, c.source);
        } else if (bytes == 2) {
            source = MakeSource(c.type, width, std::vector<uint16_t>(c.source.begin(), c.source.end()));
        } else {
            source = MakeSource(c.type, width, std::vector<uint8_t>(c.source.begin(), c.source.end()));
        }
        Pexl_Bitmap* dest = Dest(width, 1, d);
        dest->Blit(source, static_cast<int32_t>(width), 1, 0, 0, 0, 0, c.flags, c.alpha, c.key);
        EXPECT_EQ(Pixels16(dest), c.expected) << c.name;
    }
    // Kept out of the table, whose sources hold at least one byte for each pixel.
    Pexl_Bitmap* a1 = MakeBitmap(Type::A1, 8, 1);
    Pexl_Bitmap* dest = Dest(8, 1, d);
    dest->Blit(a1, 8, 1, 0, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels16(dest), Row(8, d)) << "A1 draws nothing";
}

TEST_F(PexlBitmapRGB565Test, BlitMaskedWeighsBySomeMaskOrTheSourcesOwnAlpha)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint8_t maskByte;
        uint8_t alpha;
        uint16_t before;
        uint16_t expected;
    };
    // Mask 255 at alpha 128 weighs an RGB565 source 128 and gives 0x7BEF. For RGB32 the product is
    // shifted down by 8, so 1 x 128 = 128 becomes weight 0 and the pixel is skipped. A full mask
    // at alpha 255 stores the narrowed colour.
    const Case cases[] = {
        {"RGB565 all-zero mask leaves the pixel", Type::RGB565, 0xFFFF, 0, 255, 0x1234, 0x1234},
        {"RGB565 half mask", Type::RGB565, 0xFFFF, 128, 255, 0x0000, 0x7BEF},
        {"RGB565 rounded product", Type::RGB565, 0xFFFF, 255, 128, 0x0000, 0x7BEF},
        {"RGB32 full mask stores", Type::RGB32, 0x00FF8040, 255, 255, 0x1234, 0xFC08},
        {"RGB32 snapped blend", Type::RGB32, 0x00000000, 128, 255, 0x8410, 0x4208},
        {"RGB32 product below 256 skips", Type::RGB32, 0x00FFFFFF, 1, 128, 0x1234, 0x1234},
        {"A8 grey", Type::A8, 0xFF, 255, 255, 0, 0xFFFF},
        {"A5_2 grey", Type::A5_2, 0x06, 255, 255, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 2, 1, c.pixel);
        Pexl_Bitmap* mask = MakeUniform(Type::A8, 2, 1, c.maskByte);
        Pexl_Bitmap* dest = Dest(2, 1, c.before);
        dest->BlitMasked(source, mask, 2, 1, 0, 0, 0, 0, 0, c.alpha);
        EXPECT_EQ(Pixels16(dest), Row(2, c.expected)) << c.name;
    }
    // No mask: ARGB32 and ARGB4444 use their own alpha, the other sources draw nothing; nor does a mask
    // smaller than the rectangle.
    const uint32_t maskless[] = {Type::RGB32, Type::A8, Type::A5_2, Type::RGB565};
    for (uint32_t type : maskless) {
        Pexl_Bitmap* source = MakeUniform(type, 2, 1, 0xFFFFFFFF);
        Pexl_Bitmap* small = MakeUniform(Type::A8, 1, 1, 255);
        Pexl_Bitmap* dest = Dest(2, 1, 0x1234);
        dest->BlitMasked(source, nullptr, 2, 1, 0, 0, 0, 0, 0, 255);
        dest->BlitMasked(source, small, 2, 1, 0, 0, 0, 0, 0, 255);
        EXPECT_EQ(Pixels16(dest), Row(2, 0x1234)) << "type " << type;
    }
    // Alpha 0x80 puts half white on black, alpha 0 leaves the pixel, and alpha 0xFF stores plain
    // blue.
    Pexl_Bitmap* argb = MakeSource<uint32_t>(Type::ARGB32, 3, {0x80FFFFFF, 0x00FFFFFF, 0xFF0000FF});
    Pexl_Bitmap* own = Dest(3, 1, 0);
    own->BlitMasked(argb, nullptr, 3, 1, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Pixels16(own), (Row{0x7BEF, 0x0000, 0x001F}));
    // The four alpha bits are doubled too: 8 becomes 0x88 = 136, and 255 x 136 >> 8 = 135 narrows
    // to 16, 33, 16, which is 0x8430.
    Pexl_Bitmap* argb4444 = MakeSource<uint16_t>(Type::ARGB4444, 3, {0x0FFF, 0xFF00, 0x8FFF});
    Pexl_Bitmap* own4444 = Dest(3, 1, 0);
    own4444->BlitMasked(argb4444, nullptr, 3, 1, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Pixels16(own4444), (Row{0x0000, 0xF800, 0x8430}));
}

TEST_F(PexlBitmapRGB565Test, RunLengthSourcesAreDrawnUnscaledAndByWholeZoomFactors)
{
    // Two colours of a 10 x 1 image: a repeat run of 10 pixels of entry 1; entry 0 is transparent.
    const std::vector<uint32_t> colors = {0x00000000, 0xFFFF0000, 0x80FFFFFF};
    for (bool wide : {false, true}) {
        // The codes are a count and an entry, so 10, 1 repeats entry 1 ten times. A count of 0
        // followed by 2 introduces two entries written out singly, as in the next block, and 0, 0
        // closes the data.
        std::vector<uint8_t> block = PexlRleBlock(wide ? 16 : 8, 10, 1, 1, colors, {10, 1, 0, 0});
        std::vector<uint8_t> faded = PexlRleBlock(wide ? 16 : 8, 2, 1, 1, colors, {0, 2, 0, 2, 0, 0});
        // Run-length bitmaps over blocks the test keeps.
        const auto over = [wide](std::vector<uint8_t>& coded) -> Pexl_Bitmap* {
            if (wide) {
                // The bitmap reads the coded bytes in place, so the vector must outlive it. The
                // vectors live to the end of the loop pass, after the Release calls.
                return new Pexl_BitmapRGB32RLE16(nullptr, 0, 0, 1, coded.data());
            }
            return new Pexl_BitmapRGB32RLE8(nullptr, 0, 0, 1, coded.data());
        };
        Pexl_Bitmap* source = over(block);
        Pexl_Bitmap* alphaSource = over(faded);

        Pexl_Bitmap* dest = Dest(30, 3, 0);
        // The factor is a whole number: 25 / 10 = 2 across and 2 / 1 = 2 down. Only 20 of the 25
        // requested columns are drawn, the last five stay as they were, and the filter flag does
        // not change this.
        dest->StretchBlit(source, 10, 1, 0, 0, 25, 2, 0, 0, kFiltered, 255, 0);
        Row expected(90, 0);
        for (int32_t y = 0; y < 2; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                expected[y * 30 + x] = 0xF800;
            }
        }
        EXPECT_EQ(Pixels16(dest), expected) << "zoom 2 x 2, " << wide;

        // Unscaled: entry 0 leaves, the half-transparent entry 2 is drawn fully by Blit and blended by
        // BlitMasked.
        Pexl_Bitmap* plain = Dest(3, 1, 0);
        plain->Blit(alphaSource, 2, 1, 0, 0, 1, 0, 0, 255, 0);
        EXPECT_EQ(Pixels16(plain), (Row{0, 0x0000, 0xFFFF})) << wide;
        Pexl_Bitmap* direct = Dest(3, 1, 0);
        direct->BlitMasked(alphaSource, nullptr, 2, 1, 0, 0, 1, 0, 0, 255);
        EXPECT_EQ(Pixels16(direct), (Row{0, 0x0000, 0x7BEF})) << wide;
        Pexl_Bitmap* smaller = Dest(3, 1, 0x1234);
        // 3 / 10 gives a factor of 0 across, so a run-length source cannot be shrunk.
        smaller->StretchBlit(source, 10, 1, 0, 0, 3, 1, 0, 0, 0, 255, 0);
        EXPECT_EQ(Pixels16(smaller), Row(3, 0x1234)) << "a zoom of 0 draws nothing, " << wide;
        source->Release();
        alphaSource->Release();

        // A palette index beyond the colour table is transparent.
        std::vector<uint8_t> beyond = PexlRleBlock(wide ? 16 : 8, 2, 1, 1, colors, {0, 2, 5, 1, 0, 0});
        Pexl_Bitmap* outside = over(beyond);
        Pexl_Bitmap* skipped = Dest(2, 1, 0x1234);
        skipped->Blit(outside, 2, 1, 0, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Pixels16(skipped), (Row{0x1234, 0xF800})) << wide;
        outside->Release();
    }
}

TEST_F(PexlBitmapRGB565Test, StretchBlitSamplesNearestOrFiltered)
{
    Pexl_Bitmap* source = MakeSource<uint16_t>(Type::RGB565, 2, {0xF800, 0x07E0, 0x001F, 0xFFFF});
    Pexl_Bitmap* blocks = Dest(4, 4, 0);
    blocks->StretchBlit(source, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels16(blocks), (Row{0xF800, 0xF800, 0x07E0, 0x07E0, 0xF800, 0xF800, 0x07E0, 0x07E0, 0x001F,
                                    0x001F, 0xFFFF, 0xFFFF, 0x001F, 0x001F, 0xFFFF, 0xFFFF}));

    // At its own size the filter reproduces the source: the step is 65535 and the weight 255 counts 256.
    std::vector<uint16_t> pattern;
    // The odd factor keeps the 63 values distinct after the cut to 16 bits, so a sample taken from
    // a wrong neighbour cannot pass unnoticed.
    for (uint32_t i = 0; i < 9 * 7; ++i) {
        pattern.push_back(static_cast<uint16_t>(i * 2731 + 17));
    }
    Pexl_Bitmap* picture = MakeSource<uint16_t>(Type::RGB565, 9, pattern);
    Pexl_Bitmap* copy = Dest(9, 7, 0);
    // With a step just under one pixel, column 1 is sampled in the cell of column 0 at fraction
    // 255. Only because 255 counts as 256 does the right neighbour come out exactly.
    copy->StretchBlit(picture, 9, 7, 0, 0, 9, 7, 0, 0, kFiltered, 255, 0);
    EXPECT_EQ(Pixels16(copy), pattern);

    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint32_t flags;
        uint8_t alpha;
        uint16_t expected;
    };
    const Case cases[] = {
        {"RGB32", Type::RGB32, 0xFF102030, kFiltered, 255, 0x1106},
        {"ARGB32 alpha ignored", Type::ARGB32, 0x00FF8040, 0, 255, 0xFC08},
        {"A8 grey", Type::A8, 0x80, kFiltered, 255, 0x8410},
        {"A5_2 coverage", Type::A5_2, 0x06, kFiltered, 255, 0xFFFF},
        {"ARGB4444", Type::ARGB4444, 0xF8C4, kFiltered, 255, 0x8E68},
        {"global alpha", Type::RGB565, 0xFFFF, 0, 128, 0x7BEF},
        {"keyed", Type::RGB565, 0x1234, kKeyed, 255, 0x0000},
        {"keyed filtered", Type::RGB565, 0x1234, kKeyed | kFiltered, 255, 0x0000},
        {"RGB555 draws nothing", Type::RGB555, 0x7FFF, 0, 255, 0x0000},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* filled = MakeUniform(c.type, 2, 2, c.pixel);
        Pexl_Bitmap* dest = Dest(3, 3, 0);
        // The key is passed to each case but acts only with kKeyed. A result of 0x0000 is the
        // untouched fill.
        dest->StretchBlit(filled, 2, 2, 0, 0, 3, 3, 0, 0, c.flags, c.alpha, 0x1234);
        EXPECT_EQ(Pixels16(dest), Row(9, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapRGB565Test, ScaledAlphaBlitsWeighTheColour)
{
    // The raw weights of the byte interpolation sample the second column at fraction 255: alpha 254, which
    // the blend's even rounding keeps below the colour.
    Pexl_Bitmap* glyph = MakeSource<uint8_t>(Type::A8, 2, {0, 255, 0, 255});
    Pexl_Bitmap* nearest = Dest(2, 2, 0);
    // Blue 1 is the smallest step, so it survives only at a weight that counts as 256. Nearest
    // sampling yields 255 and keeps it; the filtered 254 is already even, is not raised, and the
    // blue falls to 0.
    nearest->StretchBlitColored(glyph, 2, 2, 0, 0, 2, 2, 0, 0, 0x0001, 0, 255);
    EXPECT_EQ(Pixels16(nearest), (Row{0, 0x0001, 0, 0x0001}));
    Pexl_Bitmap* filtered = Dest(2, 2, 0);
    filtered->StretchBlitColored(glyph, 2, 2, 0, 0, 2, 2, 0, 0, 0x0001, kFiltered, 255);
    EXPECT_EQ(Pixels16(filtered), Row(4, 0));

    // Without a mask the source's own alpha 0x80 is the weight, as in the unscaled masked blit,
    // and 255 as global alpha leaves it unchanged.
    Pexl_Bitmap* argb = MakeUniform(Type::ARGB32, 2, 2, 0x80FFFFFF);
    Pexl_Bitmap* own = Dest(4, 4, 0);
    own->StretchBlitMasked(argb, nullptr, 2, 2, 0, 0, 4, 4, 0, 0, kFiltered, 255);
    EXPECT_EQ(Pixels16(own), Row(16, 0x7BEF)) << "ARGB32 without a mask by its own alpha";

    Pexl_Bitmap* rgb = MakeUniform(Type::RGB565, 2, 2, 0xFFFF);
    Pexl_Bitmap* plane = MakeUniform(Type::A8, 2, 2, 128);
    Pexl_Bitmap* masked = Dest(4, 4, 0);
    masked->StretchBlitMasked(rgb, plane, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    EXPECT_EQ(Pixels16(masked), Row(16, 0x7BEF));

    const uint32_t maskless[] = {Type::RGB32, Type::A8, Type::A5_2, Type::RGB565};
    for (uint32_t type : maskless) {
        Pexl_Bitmap* source = MakeUniform(type, 2, 2, 0xFFFFFFFF);
        Pexl_Bitmap* small = MakeUniform(Type::A8, 1, 2, 255);
        Pexl_Bitmap* dest = Dest(4, 4, 0x1234);
        dest->StretchBlitMasked(source, nullptr, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
        dest->StretchBlitMasked(source, small, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
        EXPECT_EQ(Pixels16(dest), Row(16, 0x1234)) << "no mask or a small one, type " << type;
    }

    // Ramp codes: 0xFA (tag 01, level 255) draws colour 2, 0x08 (tag 00) leaves the pixel.
    Pexl_Bitmap* ramp = MakeSource<uint8_t>(Type::A5_2, 2, {0xFA, 0x08});
    Pexl_Bitmap* two = Dest(2, 1, 0x1234);
    // 0xFA mixes the two colours at level 255, which reaches colour 2 exactly. 0x08 has level bits
    // set, but its tag 00 alone decides that nothing is drawn.
    two->StretchBlitTwoColor(ramp, 2, 1, 0, 0, 2, 1, 0, 0, 0xF800, 0x07E0, 0, 255);
    EXPECT_EQ(Pixels16(two), (Row{0x07E0, 0x1234}));
    // Filtered full corners: colour 2 at weight 255, or (255 x 128) >> 8 = 127 at alpha 128.
    Pexl_Bitmap* full = MakeUniform(Type::A5_2, 2, 2, 0x06);
    Pexl_Bitmap* opaque = Dest(2, 2, 0);
    opaque->StretchBlitTwoColor(full, 2, 2, 0, 0, 2, 2, 0, 0, 0xF800, 0x07E0, kFiltered, 255);
    EXPECT_EQ(Pixels16(opaque), Row(4, 0x07E0));
    Pexl_Bitmap* half = Dest(2, 2, 0);
    // The weight 127 is odd and counts as 128, so green 63 becomes 31, which is 0x03E0.
    half->StretchBlitTwoColor(full, 2, 2, 0, 0, 2, 2, 0, 0, 0xF800, 0x07E0, kFiltered, 128);
    EXPECT_EQ(Pixels16(half), Row(4, 0x03E0));
    Pexl_Bitmap* empty = MakeSource<uint8_t>(Type::A8, 2, {0, 1, 1, 0});
    Pexl_Bitmap* untouched = Dest(2, 2, 0x1234);
    untouched->StretchBlitTwoColor(empty, 2, 2, 0, 0, 2, 2, 0, 0, 0xF800, 0x07E0, kFiltered, 255);
    EXPECT_EQ(Pixels16(untouched), Row(4, 0x1234));
}

TEST_F(PexlBitmapRGB565Test, OnlyOwnedMemoryIsFreed)
{
    // Memory given with a non-zero kind stays the caller's; memory of kind 0 is the bitmap's, given or not.
    std::vector<uint16_t> external(4, 0x1111);
    // The arguments after the size are the memory kind and the memory. Clear writes straight into
    // the vector, and reading it after Release shows that the bitmap did not take it over.
    Pexl_Bitmap* borrowed = screen->CreateBitmap(Type::RGB565, 2, 2, 1, external.data());
    ASSERT_NE(borrowed, nullptr);
    borrowed->Clear(0x2222);
    borrowed->Release();
    EXPECT_EQ(external, std::vector<uint16_t>(4, 0x2222));

    // With a non-zero kind and no memory the bitmap is still created, but it allocates no pixels
    // of its own.
    Pexl_Bitmap* none = screen->CreateBitmap(Type::RGB565, 2, 2, 1, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetPixels(), nullptr);
    none->Release();

    // Eight bytes are exactly 2 x 2 pixels of two bytes. The block comes from Pexl_Memory because
    // the bitmap will free it; after CreateBitmap the test must not free it again.
    void* owned = Pexl_Memory::Allocate(8);
    Pexl_Bitmap* adopted = screen->CreateBitmap(Type::RGB565, 2, 2, 0, owned);
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->GetPixels(), owned);
    adopted->Release();
}
