/*
 * Checks scaled drawing into RGB32 bitmaps: which source pixel each destination pixel samples, and
 * how the sample is then stored or blended. Sampling tests use sources whose pixels differ, so a
 * result reveals its origin; blending tests use sources of one colour, so scaling cannot affect
 * the result and only the weight shows. Source positions advance in steps of 1/65536 pixel, and
 * blend weights run up to 127 over a divisor of 128, which is why many expected values are 253
 * rather than 255. Destinations start with a known fill, which exposes both untouched pixels and
 * changes to the top byte.
 */
#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Scaled blits into RGB32 bitmaps of the fixture's screen.
class PexlBitmapRGB32StretchTest : public PexlScreenFixture {
protected:
    Pexl_Bitmap* MakeRGB32(uint32_t width, uint32_t height, uint32_t fill)
    {
        return MakeFilled32(Pexl_PixelType::RGB32, width, height, fill);
    }

    // A 4 x 4 RGB32 source whose pixel (x, y) is 0x00YX00 + 1.
    Pexl_Bitmap* Numbered()
    {
        // Pixels are listed row by row, with x varying fastest; MakeSource is given only the
        // width.
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 4; ++x) {
                pixels.push_back(Numbered(x, y));
            }
        }
        return MakeSource(Pexl_PixelType::RGB32, 4, pixels);
    }

    // Pixel (2, 3) is 0x3201. The added 1 keeps pixel (0, 0) from being 0, so it differs from an
    // untouched black destination.
    static uint32_t Numbered(uint32_t x, uint32_t y) { return ((y * 16 + x) << 8) + 1; }
};

} // namespace

TEST_F(PexlBitmapRGB32StretchTest, NearestSamplesTheColumnsAndRowsOfTheSteps)
{
    struct Case {
        const char* name;
        int32_t destWidth, destHeight;
        // Entry i is the source column or row expected at destination column or row i; the sizes
        // of the lists must match the destination size.
        std::vector<uint32_t> columns, rows;
    };
    // A position is cut down to a whole pixel, not rounded or centred. For 4 to 3 the step is 4 x
    // 65536 / 3 = 87381, so the columns start at 0, 87381 and 174762, which lie in source pixels
    // 0, 1 and 2. For 4 to 2 the step is two whole pixels, giving 0 and 2.
    const Case cases[] = {
        {"4 to 2", 2, 2, {0, 2}, {0, 2}},
        {"4 to 3 (step 87381, offset 1)", 3, 3, {0, 1, 2}, {0, 1, 2}},
        {"4 to 8 by 4 to 1", 8, 1, {0, 0, 1, 1, 2, 2, 3, 3}, {0}},
    };
    Pexl_Bitmap* source = Numbered();
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(10, 10, 0xEEEEEEEE);
        // The arguments give source size, source position, destination size and destination
        // position, then flags, alpha and key. Drawing at (1, 1) leaves a border on which stray
        // writes would show.
        dest->StretchBlit(source, 4, 4, 0, 0, c.destWidth, c.destHeight, 1, 1, 0, 255, 0);
        for (size_t j = 0; j < c.rows.size(); ++j) {
            for (size_t i = 0; i < c.columns.size(); ++i) {
                EXPECT_EQ(Pixel32(dest, static_cast<int32_t>(i) + 1, static_cast<int32_t>(j) + 1),
                    Numbered(c.columns[i], c.rows[j]))
                    << c.name << " column " << i << " row " << j;
            }
        }
        // These two pixels lie diagonally before the rectangle's first pixel and directly after
        // the end of its first row.
        EXPECT_EQ(Pixel32(dest, 0, 0), 0xEEEEEEEEu) << c.name;
        EXPECT_EQ(Pixel32(dest, 1 + c.destWidth, 1), 0xEEEEEEEEu) << c.name;
    }
}

TEST_F(PexlBitmapRGB32StretchTest, ClippedColumnsKeepTheirSourcePositions)
{
    // 4 to 8 columns at x = -2: the first visible column is the third, which samples source column 1.
    Pexl_Bitmap* source = Numbered();
    Pexl_Bitmap* dest = MakeRGB32(8, 2, 0);
    dest->StretchBlit(source, 4, 1, 0, 0, 8, 1, -2, 0, 0, 255, 0);
    // Restarting the sampling at the visible edge would give 0, 0, 1, 1, 2, 2 instead.
    const uint32_t expected[] = {1, 1, 2, 2, 3, 3};
    for (int32_t x = 0; x < 6; ++x) {
        EXPECT_EQ(Pixel32(dest, x, 0), Numbered(expected[x], 0)) << "column " << x;
    }
    // The scaled row ends at column -2 + 8 - 1 = 5, so this is the first column after it.
    EXPECT_EQ(Pixel32(dest, 6, 0), 0u);
}

TEST_F(PexlBitmapRGB32StretchTest, FilteredSamplesLieBetweenTheSourcePixels)
{
    // A grey ramp 0, 255, 0, 255 along a row, read as A8 (grey words) with the byte interpolation.
    Pexl_Bitmap* ramp = MakeSource<uint8_t>(Pexl_PixelType::A8, 4, {0, 255, 0, 255, 0, 255, 0, 255});
    struct Case {
        const char* name;
        int32_t sourceWidth, destWidth;
        std::vector<uint32_t> levels;
    };
    // The fraction between two pixels has eight bits and is divided by 256. Half way is 255 x 128
    // / 256 = 127 and a fraction of 85 gives 84. The largest fraction, 255, gives 254, so the last
    // column does not quite reach the right pixel's 255.
    const Case cases[] = {
        // u = 32768 and 163840: halfway between pixels 0-1 and 2-3.
        {"4 to 2", 4, 2, {127, 127}},
        // u = 0, 21844, 43688, 65532: fx 0, 85, 170, 255 between pixels 0 and 1.
        {"2 to 4", 2, 4, {0, 84, 169, 254}},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(4, 1, 0xFF000000);
        // Both rows of the ramp are equal, so interpolating between them changes nothing and only
        // the horizontal fractions show.
        dest->StretchBlit(ramp, c.sourceWidth, 2, 0, 0, c.destWidth, 1, 0, 0, kFiltered, 255, 0);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            // The multiplication repeats the level in red, green and blue and leaves the top byte
            // 0, although the destination started with 0xFF there.
            EXPECT_EQ(Pixel32(dest, static_cast<int32_t>(i), 0), c.levels[i] * 0x010101u) << c.name << " " << i;
        }
    }
    // A source one pixel wide is sampled nearest even with the flag.
    Pexl_Bitmap* dest = MakeRGB32(4, 1, 0);
    // The rectangle covers only source column 1, which is 255. Blending with column 2, which is 0,
    // would darken the later destination columns, so the last one is checked.
    dest->StretchBlit(ramp, 1, 2, 1, 0, 4, 1, 0, 0, kFiltered, 255, 0);
    EXPECT_EQ(Pixel32(dest, 3, 0), 0x00FFFFFFu);
}

TEST_F(PexlBitmapRGB32StretchTest, PixelRulesOfEverySourceFormat)
{
    // Sources of a single colour make the nearest and filtered samples equal in colour; what
    // differs between the cases is how the top byte and the global alpha are treated.
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t flags;
        uint8_t alpha;
        uint32_t before;
        uint32_t expected;
    };
    Pexl_Bitmap* rgb = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF, 0xAAFFFFFF});
    Pexl_Bitmap* argb =
        MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x40FFFFFF, 0x40FFFFFF, 0x40FFFFFF, 0x40FFFFFF});
    Pexl_Bitmap* rgb565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 2, {0xF800, 0xF800, 0xF800, 0xF800});
    Pexl_Bitmap* argb4444 = MakeSource<uint16_t>(Pexl_PixelType::ARGB4444, 2, {0x8F00, 0x8F00, 0x8F00, 0x8F00});
    Pexl_Bitmap* a8 = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0x80, 0x80, 0x80, 0x80});
    Pexl_Bitmap* a5_2 = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0x84, 0x84, 0x84, 0x84});
    // At alpha 128 the weight is 64, so white over black gives 255 x 64 / 128 = 127, or 0x7F. The
    // ARGB32 alpha of 0x40 does not weaken the colour at all. The ARGB4444 alpha nibble 8 is
    // dropped by nearest sampling, but appears as 8 x 17 = 0x88 when filtered.
    const Case cases[] = {
        {"RGB32 copies the word whole", rgb, 0, 255, 0, 0xAAFFFFFF},
        {"RGB32 filtered is stored with top byte 0", rgb, kFiltered, 255, 0, 0x00FFFFFF},
        {"RGB32 below 255 mixes with alpha / 2", rgb, 0, 128, 0xFF000000, 0x007F7F7F},
        {"ARGB32 writes alpha 0", argb, 0, 255, 0xFF000000, 0x00FFFFFF},
        {"ARGB32 filtered writes alpha 0", argb, kFiltered, 255, 0xFF000000, 0x00FFFFFF},
        {"RGB565 is opaque", rgb565, 0, 255, 0, 0xFFFF0000},
        {"RGB565 below 255 accumulates alpha", rgb565, 0, 128, 0x00000000, 0x807F0000},
        {"ARGB4444 nearest is opaque", argb4444, 0, 255, 0, 0xFFFF0000},
        {"ARGB4444 filtered keeps its alpha", argb4444, kFiltered, 255, 0, 0x88FF0000},
        {"A8 is grey with alpha 0", a8, 0, 255, 0xFF000000, 0x00808080},
        {"A5_2 tag 00 is black", a5_2, 0, 255, 0xFF123456, 0x00000000},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(4, 4, c.before);
        dest->StretchBlit(c.source, 2, 2, 0, 0, 4, 4, 0, 0, c.flags, c.alpha, 0);
        EXPECT_EQ(Pixel32(dest, 1, 1), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapRGB32StretchTest, KeyedBlitsSkipKeyColouredSamples)
{
    // Column 1 of row 0 holds the key; the pixel below-right of (0, 0) holds it in the second source.
    Pexl_Bitmap* keyRight = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 3, {0xFFFFFF, 0x123456, 0xFFFFFF, 0xFFFFFF,
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    Pexl_Bitmap* keyBelowRight = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 3, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
        0xFFFFFF, 0x123456, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t flags;
        uint32_t key;
        // The expected pixels of destination row 0. The destination starts at 0, so a skipped
        // sample reads as 0.
        uint32_t row[3];
    };
    // 3 to 3 columns filtered: step 65535, so destination columns 0 and 1 both sample source column 0.
    const Case cases[] = {
        {"nearest skips the key only", keyRight, kKeyed, 0x123456, {0x00FFFFFF, 0, 0x00FFFFFF}},
        {"a key with high bits never matches", keyRight, kKeyed, 0x01123456, {0x00FFFFFF, 0x00123456, 0x00FFFFFF}},
        {"filtered skips a key in the right neighbour", keyRight, kKeyed | kFiltered, 0x123456, {0, 0, 0}},
        // White blended over black with the weight 127 even at alpha 255; (1, 1) is below source column 1.
        {"filtered ignores the pixel below-right", keyBelowRight, kKeyed | kFiltered, 0x123456,
            {0x00FDFDFD, 0x00FDFDFD, 0}},
    };
    // A filtered sample is dropped when its base pixel, right neighbour or lower neighbour holds
    // the key. With the key at (1, 1), destination columns 0 and 1 start from (0, 0), where it is
    // only the diagonal neighbour, and are drawn. Column 2 starts from (1, 0), where it is
    // directly below, and is skipped.
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(3, 3, 0);
        dest->StretchBlit(c.source, 3, 3, 0, 0, 3, 3, 0, 0, c.flags, 255, c.key);
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(Pixel32(dest, x, 0), c.row[x]) << c.name << " column " << x;
        }
    }
}

TEST_F(PexlBitmapRGB32StretchTest, RejectedRectanglesDrawNothing)
{
    Pexl_Bitmap* source = Numbered();
    struct Case {
        const char* name;
        int32_t sourceWidth, sourceX, destWidth;
    };
    // A source rectangle that leaves the source is refused as a whole, not cut down to fit. This
    // differs from the destination side, where a rectangle reaching outside is clipped and the
    // rest is drawn.
    const Case cases[] = {
        {"one pixel wider than the source", 5, 0, 8},
        {"starting left of the source", 4, -1, 8},
        {"destination width 0", 4, 0, 0},
        {"negative destination width", 4, 0, -8},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(8, 4, 0xEEEEEEEE);
        dest->StretchBlit(source, c.sourceWidth, 4, c.sourceX, 0, c.destWidth, 4, 0, 0, 0, 255, 0);
        // Both calls draw into the same bitmap before it is checked, so a failure names the case
        // but not which of the two wrote. Passing the source as its own mask puts the mask
        // rectangle out of range in the same way.
        dest->StretchBlitMasked(source, source, c.sourceWidth, 4, c.sourceX, 0, c.destWidth, 4, 0, 0, 0, 255);
        for (uint32_t pixel : Pixels32(dest)) {
            ASSERT_EQ(pixel, 0xEEEEEEEEu) << c.name;
        }
    }
}

TEST_F(PexlBitmapRGB32StretchTest, MaskedWeights)
{
    Pexl_Bitmap* white = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    // With a mask, the source's own alpha of 0x80 plays no part: mask 128 gives the weight 64,
    // where multiplying the two would give about 32. Only without a mask does that alpha become
    // the coverage.
    Pexl_Bitmap* whiteArgb =
        MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x80FFFFFF, 0x80FFFFFF, 0x80FFFFFF, 0x80FFFFFF});
    Pexl_Bitmap* full = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {255, 255, 255, 255});
    Pexl_Bitmap* half = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {128, 128, 128, 128});
    // Bits 1 and 2 are both set and the level bits above them are 0, so the full coverage comes
    // from the tag alone.
    Pexl_Bitmap* tag11 = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0x06, 0x06, 0x06, 0x06});
    Pexl_Bitmap* rgb565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 2, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        Pexl_Bitmap* mask;
        uint8_t alpha;
        uint32_t level; // of every channel over black, 255 x weight / 128 rounded down
    };
    // The levels follow from the weights: 255 x 127 / 128 = 253, 255 x 126 / 128 = 251 and 255 x
    // 64 / 128 = 127. RGB32 and ARGB32 sources combine mask and alpha differently, which shows at
    // alpha 254, where their weights are one apart.
    const Case cases[] = {
        {"a full mask is weight 127, not a copy", white, full, 255, 253},
        {"RGB32 at alpha 254: product weight 127", white, full, 254, 253},
        {"ARGB32 at alpha 254: plain weight 126", whiteArgb, full, 254, 251},
        {"mask 128 at 255: weight 64", white, half, 255, 127},
        {"ARGB32 mask 128 at 255: weight 64", whiteArgb, half, 255, 127},
        {"ARGB32 without a mask: its own alpha 128", whiteArgb, nullptr, 255, 127},
        {"A5_2 mask tag 11: weight 127", white, tag11, 255, 253},
        {"RGB565 through an A8 mask", rgb565, full, 255, 253},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeRGB32(4, 4, 0xFF000000);
        dest->StretchBlitMasked(c.source, c.mask, 2, 2, 0, 0, 4, 4, 0, 0, 0, c.alpha);
        // Expects a top byte of 0 as well, although the destination was opaque black.
        EXPECT_EQ(Pixel32(dest, 2, 2), c.level * 0x010101u) << c.name;
    }
    // Sources without an alpha of their own need a mask; an RGB565 source needs an A8 one.
    Pexl_Bitmap* dest = MakeRGB32(4, 4, 0xEEEEEEEE);
    dest->StretchBlitMasked(white, nullptr, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    // The same mask is accepted for an RGB32 source above, so it is the pairing with RGB565 that
    // is refused.
    dest->StretchBlitMasked(rgb565, tag11, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    // A mask smaller than the source rectangle draws nothing.
    dest->StretchBlitMasked(Numbered(), full, 4, 4, 0, 0, 4, 4, 0, 0, 0, 255);
    // One pass covers all three refused calls, since none of them may change a pixel.
    for (uint32_t pixel : Pixels32(dest)) {
        ASSERT_EQ(pixel, 0xEEEEEEEEu);
    }
}

TEST_F(PexlBitmapRGB32StretchTest, OneAndTwoColours)
{
    Pexl_Bitmap* zero = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0, 0, 0, 0});
    Pexl_Bitmap* rgb = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0, 0, 0, 0});
    Pexl_Bitmap* dest = MakeRGB32(4, 4, 0xFF123456);
    // An A8 coverage of 0 rewrites red, green and blue unchanged and clears the top byte.
    dest->StretchBlitColored(zero, 2, 2, 0, 0, 4, 4, 0, 0, 0x00FFFFFF, 0, 255);
    // The unscaled BlitColored treats the top byte the other way: for an A8 coverage of 0 it sets
    // it to 0xFF.
    EXPECT_EQ(Pixel32(dest, 3, 3), 0x00123456u);
    // An RGB32 source has no coverage.
    dest = MakeRGB32(4, 4, 0xFF123456);
    dest->StretchBlitColored(rgb, 2, 2, 0, 0, 4, 4, 0, 0, 0x00FFFFFF, 0, 255);
    EXPECT_EQ(Pixel32(dest, 3, 3), 0xFF123456u);

    struct Case {
        const char* name;
        uint8_t byte;
        uint8_t alpha;
        uint32_t expected;
    };
    // The tag is in bits 1 and 2, so 0x01 and 0x08 both carry tag 00. Pixels that are left keep
    // their top byte 0xFF, while drawn ones get 0. At alpha 128 the weight is 255 x 128 / 512 =
    // 63, and 255 x 63 / 128 = 125, or 0x7D.
    const Case cases[] = {
        {"byte 0 leaves the pixel", 0x00, 255, 0xFF000000},
        {"byte 1 leaves the pixel", 0x01, 255, 0xFF000000},
        {"tag 00 leaves the pixel", 0x08, 255, 0xFF000000},
        {"tag 11 is colour 2 at weight 127", 0xFE, 255, 0x00FD0000},
        {"tag 10 is colour 1 at its level", 0xFC, 255, 0x000000FD},
        {"tag 11 below 255: weight 255 x alpha / 512", 0xFE, 128, 0x007D0000},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* a5_2 = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {c.byte, c.byte, c.byte, c.byte});
        dest = MakeRGB32(4, 4, 0xFF000000);
        // Colour 1 is pure blue and colour 2 pure red, so the channel that changes tells which one
        // was drawn.
        dest->StretchBlitTwoColor(a5_2, 2, 2, 0, 0, 4, 4, 0, 0, 0x000000FF, 0x00FF0000, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 1, 1), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapRGB32StretchTest, RunLengthSourcesScaleByWholeFactors)
{
    // A 10 x 1 image of colour 0x00112233 (one repeat run).
    for (const uint32_t codeWidth : {8u, 16u}) {
        // The block is declared before the bitmap built on its data and stays alive until after
        // the Release at the end of the loop body.
        std::vector<uint8_t> block = PexlRleBlock(codeWidth, 10, 1, 1, {0xFF112233}, {10, 0, 0, 0});
        // The casts give both branches one type; pointers to two different derived classes have no
        // common type in a conditional expression.
        Pexl_Bitmap* source = codeWidth == 8
            ? static_cast<Pexl_Bitmap*>(new Pexl_BitmapRGB32RLE8(nullptr, 0, 0, 1, block.data()))
            : static_cast<Pexl_Bitmap*>(new Pexl_BitmapRGB32RLE16(nullptr, 0, 0, 1, block.data()));
        Pexl_Bitmap* dest = MakeRGB32(30, 3, 0);
        // The factors are whole quotients: 25 / 10 = 2 across and 3 / 1 = 3 down. Ten pixels
        // therefore fill 20 columns, and columns 20 to 24 of the requested width stay untouched.
        dest->StretchBlit(source, 10, 1, 0, 0, 25, 3, 0, 0, 0, 255, 0);
        // Row 2 is the last of the three repeated rows, so checking it also proves the vertical
        // factor.
        for (int32_t x = 0; x < 30; ++x) {
            EXPECT_EQ(Pixel32(dest, x, 2), x < 20 ? 0x00112233u : 0u) << codeWidth << " column " << x;
        }
        // Shrinking gives the factor 0, a source width of 0 nothing to divide by.
        Pexl_Bitmap* untouched = MakeRGB32(30, 3, 0);
        untouched->StretchBlit(source, 10, 1, 0, 0, 8, 3, 0, 0, 0, 255, 0);
        untouched->StretchBlitMasked(source, nullptr, 0, 1, 0, 0, 8, 3, 0, 0, 0, 255);
        for (uint32_t pixel : Pixels32(untouched)) {
            ASSERT_EQ(pixel, 0u) << codeWidth;
        }
        // Created with new instead of by the fixture, so the test gives up its own reference.
        source->Release();
    }
}
