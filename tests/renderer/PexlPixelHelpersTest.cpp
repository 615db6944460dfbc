/*
 * Checks small pixel calculations against results worked out channel by channel. The packed mixes
 * are compared with a plain floating-point rule over a grid of channel values and weights; the
 * blends, the A5_2 decoding and the two bilinear samplers use short tables with the arithmetic
 * traced beside the harder cases. Rounding is the common theme: steps are rounded down, also when
 * negative, and a weight halved to 128ths stops at 127, just short of the full colour.
 */
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a5_2/Pexl_BitmapA5_2.h"
#include "families/argb4444/Pexl_BilinearARGB4444.h"
#include "pixel/Pexl_Blend32.h"
#include "pixel/Pexl_PixelMath.h"
#include "PexlScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

// The per-channel rule that the packed arithmetic must reproduce: d + floor((c - d) * w / 2^shift).
uint32_t MixOne(uint32_t d, uint32_t c, uint32_t w, int shift)
{
    // Signed, as c may lie below d; an unsigned difference would wrap.
    const int32_t difference = static_cast<int32_t>(c) - static_cast<int32_t>(d);
    // floor rounds towards minus infinity, where an integer division would cut towards zero: d =
    // 255, c = 0, w = 1, shift 8 gives 255 + floor(-0.996) = 254, not 255.
    return static_cast<uint32_t>(static_cast<int32_t>(d) +
        static_cast<int32_t>(std::floor(difference * static_cast<double>(w) / (1 << shift))));
}

uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    // Nothing is masked here, so r, g and b must be below 256 or they spill into the channel
    // above.
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// alpha is the separate argument of the blend function; the top byte of color is a second alpha,
// which the plain blend ignores and the colour-alpha blend uses.
struct BlendCase {
    const char* name;
    uint32_t pixel;
    uint32_t color;
    uint8_t alpha;
    uint32_t result;
};

template <size_t N>
void ExpectBlends(void (*blend)(uint32_t*, uint32_t, uint8_t), const BlendCase (&cases)[N])
{
    for (const BlendCase& c : cases) {
        // The blend writes in place, so it gets a copy and the table stays const.
        uint32_t pixel = c.pixel;
        blend(&pixel, c.color, c.alpha);
        EXPECT_EQ(pixel, c.result) << c.name;
    }
}

} // namespace

// d moves in steps of 3 and still ends on 255 = 3 x 85, so both extremes of the range are covered.
TEST(PexlPixelMathTest, PackedMixesGiveThePerChannelResults)
{
    // Every pair of channel values against a spread of weights, red and blue differing in sign.
    for (uint32_t d = 0; d < 256; d += 3) {
        for (uint32_t c = 0; c < 256; ++c) {
            for (uint32_t w : {0u, 1u, 2u, 63u, 64u, 100u, 127u, 128u, 200u, 255u, 256u}) {
                // The top bytes 0xAB and 0x12 must not survive, as both mixes return 0 there. With
                // d = 0 and c = 255 red rises from 0 to 255 while blue falls from 255 to 0, so a
                // borrow leaking from one channel into the next would show.
                const uint32_t dw = Pack(0xAB, d, 255 - d, c);
                const uint32_t cw = Pack(0x12, c, d, 255 - c);
                const uint32_t mixed8 = Pexl_PixelMath::MixRgb8(dw, cw, w);
                // ASSERT ends the test at the first mismatch; EXPECT could report one for each of
                // thousands of combinations.
                ASSERT_EQ(mixed8, Pack(0, MixOne(d, c, w, 8), MixOne(255 - d, d, w, 8), MixOne(c, 255 - c, w, 8)))
                    << d << " " << c << " " << w;
                // With shift 7 the full weight is 128, which gives c exactly; 200, 255 and 256
                // would overshoot it.
                if (w <= 128) {
                    const uint32_t mixed7 = Pexl_PixelMath::MixRgb7(dw, cw, w);
                    ASSERT_EQ(mixed7,
                        Pack(0, MixOne(d, c, w, 7), MixOne(255 - d, d, w, 7), MixOne(c, 255 - c, w, 7)))
                        << d << " " << c << " " << w;
                }
            }
        }
    }
}

TEST(PexlPixelMathTest, DivisionBy255AndAlphaAccumulation)
{
    EXPECT_EQ(Pexl_PixelMath::Div255(0), 0u);
    EXPECT_EQ(Pexl_PixelMath::Div255(255 * 255), 255u);
    EXPECT_EQ(Pexl_PixelMath::Product255(128, 255), 128u);
    // A second argument of 255 makes the result opaque from any start, and 0 leaves the start as
    // it was.
    for (uint32_t a = 0; a < 256; ++a) {
        EXPECT_EQ(Pexl_PixelMath::AccumulateAlpha(a, 255), 255u) << "alpha " << a;
        EXPECT_EQ(Pexl_PixelMath::AccumulateAlpha(a, 0), a) << "alpha " << a;
    }
}

// The colour's own top byte plays no part: 0x00FFFFFF still yields alpha 0xFF when the argument is
// 255.
TEST(PexlBlend32Test, PlainBlendHalvesTheAlphaAndAccumulatesIt)
{
    const BlendCase cases[] = {
        // floor(255 * 127 / 128) = 253: full alpha does not reach the colour.
        {"full alpha over black", 0xFF000000, 0x00FFFFFF, 255, 0xFFFDFDFD},
        {"full alpha over transparent", 0x00000000, 0x00FFFFFF, 255, 0xFFFDFDFD},
        {"zero alpha", 0x80102030, 0xFFFFFFFF, 0, 0x80102030},
        // w = 64: 0x80 + floor((0 - 0x80) * 64 / 128) = 0x40; alpha 128 + (127 * 0 ...) = 128.
        {"half over transparent", 0x00808080, 0xFF000000, 128, 0x80404040},
        // alpha: 128 + ((127 * 128 + 63 + 1) >> 8) = 128 + 63 = 191.
        {"half over half", 0x80000000, 0x0000FF00, 128, 0xBF007F00},
    };
    ExpectBlends(Pexl_BlendARGB32, cases);
}

// Here the colour's alpha counts: e is its product with the argument over 255, so 0x80 and 255
// give 128. An opaque result is mixed with the weight e >> 1, any other with the argument >> 1.
TEST(PexlBlend32Test, ColorAlphaBlendMixesWithTheGivenAlphaUnlessOpaque)
{
    const BlendCase cases[] = {
        {"transparent colour over opaque", 0xFF102030, 0x00FFFFFF, 255, 0xFF102030},
        {"opaque colour over opaque", 0xFF000000, 0xFFFFFFFF, 255, 0xFFFDFDFD},
        // e = 128 and the result alpha 128 is not opaque, so the weight is 255 >> 1, not 128 >> 1.
        {"half colour over transparent", 0x00000000, 0x80FFFFFF, 255, 0x80FDFDFD},
        // e = 128 over opaque: opaque, weight 64.
        {"half colour over opaque", 0xFF000000, 0x80FFFFFF, 255, 0xFF7F7F7F},
    };
    ExpectBlends(Pexl_BlendARGB32ColorAlpha, cases);
}

TEST(PexlPixelHelpersTest, A5_2BytesDecodeByTheirTag)
{
    struct Case {
        uint8_t byte;
        uint32_t coverage;
    };
    // In these cases a clear bit 1 means coverage 0 whatever else is set, and bits 1 and 2
    // together mean 255. With bit 1 but not bit 2 the top bits are repeated at the bottom: 0x82 |
    // (0x82 >> 5) = 0x86, and 0xFA | 7 = 0xFF.
    const Case cases[] = {
        {0x00, 0}, {0x04, 0}, {0x05, 0}, {0x06, 255}, {0x07, 255}, {0x02, 2}, {0x03, 3}, {0x82, 0x86}, {0xFA, 255},
        {0xFE, 255}, {0xFC, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_A5_2Rules::Coverage(c.byte), c.coverage) << "byte " << int(c.byte);
    }
}

class PexlA5_2SampleTest : public PexlScreenFixture {};

TEST_F(PexlA5_2SampleTest, BilinearSampleInterpolatesTheCoverages)
{
    Pexl_Bitmap* source = MakeBitmap(8, 4, 2);
    // The test writes to fixed byte offsets, which are right for a stride of 4 and no other: bytes
    // 5 and 6 lie directly below bytes 1 and 2.
    ASSERT_EQ(source->GetStride(), 4u);
    uint8_t* bytes = source->GetPixels();
    struct Case {
        const char* name;
        uint8_t block[4]; // top left, top right, bottom left, bottom right
        uint32_t fx, fy;
        uint32_t coverage;
    };
    // In the last case a weight of 0x100 counts as 0 and picks the left column, coverage 0; taken
    // as 256 it would give the right column's 255.
    const Case cases[] = {
        {"corners", {0x06, 0x00, 0x00, 0x00}, 0, 0, 255},
        // top 127, bottom 255 + floor(-255 * 128 / 256) = 127.
        {"cross", {0x00, 0x06, 0x06, 0x00}, 128, 128, 127},
        // 2 + floor(-2 * 255 / 256) = 0: the steps round down.
        {"rounding down", {0x02, 0x00, 0x02, 0x00}, 255, 0, 0},
        // top 0x86 + floor((255 - 0x86) * 64 / 256) = 164; bottom 0; 164 + floor(-164 * 192 / 256) = 41.
        {"weighted", {0x82, 0x06, 0x04, 0x01}, 64, 192, 41},
        {"only the low byte of the weights", {0x00, 0x06, 0x00, 0x06}, 0x100, 0, 0},
    };
    for (const Case& c : cases) {
        bytes[1] = c.block[0];
        bytes[2] = c.block[1];
        bytes[5] = c.block[2];
        bytes[6] = c.block[3];
        EXPECT_EQ(Pexl_BitmapA5_2::SampleBilinear(*source, bytes + 1, c.fx, c.fy), c.coverage) << c.name;
    }
}

TEST(PexlPixelHelpersTest, ARGB4444BilinearRenarrowsRedAndBlueBetweenPasses)
{
    struct Case {
        const char* name;
        // The first digit is the row and the second the column, so fx mixes p00 with p01 and p10
        // with p11, and fy then mixes the two results.
        uint16_t p00, p01, p10, p11;
        uint32_t fx, fy;
        uint16_t result;
    };
    const Case cases[] = {
        {"top left", 0x1234, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0x1234},
        // Horizontally 95 in every colour channel; red and blue fall back to 85 before the vertical mix,
        // which then gives 95 (nibble 5) for them and 105 (nibble 6) for green.
        {"renarrowed", 0x0000, 0x0FFF, 0x0FFF, 0x0FFF, 96, 16, 0x0565},
        // floor(255 * 127 / 128) = 253 keeps nibble 15.
        {"towards full", 0x0000, 0xFFFF, 0x0000, 0xFFFF, 255, 0, 0xFFFF},
        {"bottom weight", 0x0000, 0x0000, 0xF0F0, 0xF0F0, 0, 255, 0xF0F0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_BilinearARGB4444(c.p00, c.p01, c.p10, c.p11, c.fx, c.fy), c.result) << c.name;
    }
}
