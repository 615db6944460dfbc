/*
 * Checks rotated and scaled blits into 8-bit alpha canvases by comparing the stored bytes with
 * values worked out by hand. The table tests share one path: a source of one value is drawn onto a
 * fresh 8 x 8 canvas, then ExpectPlaced compares all 64 bytes, so both the weighting and the
 * placement are pinned. Which source types draw, and with what weight, depends on the blit: plain,
 * masked, single-colour or two-colour. The last test turns and scales the blit, and compares two
 * canvases with each other instead of with fixed numbers.
 */
#include "PexlBitmapA8Fixture.h"

#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Rotated blits into 8 x 8 A8 canvases at angle 0, scale 1 and pivot (0, 0), placed at (2, 3), of 3 x 2
// sources: each source pixel lands on one destination pixel.
class PexlBitmapA8TransformTest : public PexlBitmapA8Fixture {
protected:
    // With one value in the whole source, the expected byte does not depend on which source pixel
    // lands where.
    Pexl_Bitmap* Uniform(uint32_t type, uint32_t value)
    {
        return MakeUniform(type, 3, 2, value);
    }

    // Both bounds are inclusive: 3 columns from x = 2 end at 4, and 2 rows from y = 3 end at 4.
    static bool Inside(int32_t x, int32_t y) { return x >= 2 && x <= 4 && y >= 3 && y <= 4; }

    // Pixels outside the rectangle are compared as well, so a blit that spills over its edge
    // fails.
    static void ExpectPlaced(const Pexl_Bitmap* canvas, uint8_t inside, uint8_t outside, const char* name)
    {
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                EXPECT_EQ(Byte(canvas, x, y), Inside(x, y) ? inside : outside) << name << " at " << x << ", " << y;
            }
        }
    }
};

} // namespace

TEST_F(PexlBitmapA8TransformTest, PlainBlitCopiesA8AndGreysUnkeyedRGB32)
{
    Pexl_Bitmap* bytes = MakeSource(Pexl_PixelType::A8, 3, std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
    Pexl_Bitmap* canvas = MakeA8(8, 8, 0);
    canvas->TransformedBlit(bytes, 3, 2, 0, 0, 2.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            // The source bytes run from 1 to 6 row by row, so (4, 4) must hold 1 + 2 + 3 = 6; a
            // swapped or shifted pixel would change the number.
            const int32_t expected = Inside(x, y) ? 1 + (x - 2) + 3 * (y - 3) : 0;
            EXPECT_EQ(Byte(canvas, x, y), expected) << x << ", " << y;
        }
    }

    struct Case {
        const char* name;
        uint32_t type;
        uint32_t value;
        uint32_t flags;
        uint8_t alpha;
        uint8_t expected; // over 0
    };
    // A8 200 arrives as 200 at alpha 255, so it is stored and not weighed: a weight of 255 over
    // 256 would leave 199. At alpha 128 the weight does apply: 255 x 128 / 256 = 127.
    const Case cases[] = {
        {"A8 at half alpha", Pexl_PixelType::A8, 255, 0, 128, 127},
        {"A8 ignores the key flag", Pexl_PixelType::A8, 200, kKeyed, 255, 200},
        {"RGB32 green", Pexl_PixelType::RGB32, 0x0000FF00, 0, 255, 127},
        {"keyed RGB32 draws nothing", Pexl_PixelType::RGB32, 0x0000FF00, kKeyed, 255, 0},
        {"ARGB32 draws nothing", Pexl_PixelType::ARGB32, 0xFFFFFFFF, 0, 255, 0},
        {"RGB565 draws nothing", Pexl_PixelType::RGB565, 0xFFFF, 0, 255, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Uniform(c.type, c.value);
        Pexl_Bitmap* dest = MakeA8(8, 8, 0);
        dest->TransformedBlit(source, 3, 2, 0, 0, 2.0f, 3.0f, 0.0f, c.flags, 1.0f, 1.0f, 0.0f, 0.0f, c.alpha, 0);
        ExpectPlaced(dest, c.expected, 0, c.name);
    }
}

TEST_F(PexlBitmapA8TransformTest, MaskedBlitsWeighBySourceType)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t value;
        int32_t maskType; // -1: no mask
        uint32_t maskValue;
        uint8_t alpha;
        uint8_t expected; // over 0
    };
    // Coverage times alpha is weighed over 256, so full coverage gives (255 x 255) >> 8 = 254 and
    // not 255. The first RGB565 case passes a mask of 0 and still gets 254: that source type does
    // not read the mask.
    const Case cases[] = {
        // (200 x 200) >> 8.
        {"A8 is its own mask", Pexl_PixelType::A8, 200, -1, 0, 255, 156},
        // Rounded product of 128 and 128: 64.
        {"A8 by a mask at half alpha", Pexl_PixelType::A8, 200, Pexl_PixelType::A8, 128, 128, 50},
        {"RGB565 white", Pexl_PixelType::RGB565, 0xFFFF, Pexl_PixelType::A8, 0, 255, 254},
        {"RGB565 white at half alpha", Pexl_PixelType::RGB565, 0xFFFF, -1, 0, 128, 127},
        // Rounded product of 255 and 128: 128.
        {"ARGB32 mask 255 at half alpha", Pexl_PixelType::ARGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0xFF000000,
            128, 127},
        {"RGB32 by the mask's alpha byte", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0x80000000,
            255, 127},
        {"RGB32 with a byte mask draws nothing", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::A8, 255, 255, 0},
        {"A5_2 draws nothing", Pexl_PixelType::A5_2, 0xFF, -1, 0, 255, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Uniform(c.type, c.value);
        // The sign has to be tested before the cast, which would turn -1 into a huge type number.
        Pexl_Bitmap* mask =
            c.maskType >= 0 ? Uniform(static_cast<uint32_t>(c.maskType), c.maskValue) : nullptr;
        Pexl_Bitmap* dest = MakeA8(8, 8, 0);
        dest->TransformedBlitMasked(source, mask, 3, 2, 0, 0, 2.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, c.alpha);
        ExpectPlaced(dest, c.expected, 0, c.name);
    }
}

TEST_F(PexlBitmapA8TransformTest, AlphaBlitReadsAnySourceAsBytes)
{
    // An ARGB32 word 0x00000080 is the bytes 80 00 00 00: the first pixel covers by 128, the next by 0.
    Pexl_Bitmap* source = MakeFilled32(Pexl_PixelType::ARGB32, 3, 2, 0x00000080);
    Pexl_Bitmap* dest = MakeA8(8, 8, 9);
    // The colour argument is 0x12C8, but the result needs just its low byte: 200 - 9 = 191 is the
    // distance that gets weighed.
    dest->TransformedBlitColored(source, 2, 1, 0, 0, 2.0f, 3.0f, 0x1200 | 200, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    // 9 + floor(191 x 128 / 256) = 104; coverage 0 leaves the pixel.
    EXPECT_EQ(Byte(dest, 2, 3), 104);
    EXPECT_EQ(Byte(dest, 3, 3), 9);
}

TEST_F(PexlBitmapA8TransformTest, RampBlitWritesByTheTags)
{
    struct Case {
        const char* name;
        // The tag sits in bits 1 and 2, and v is the byte with its top three bits or-ed into the
        // low ones: 0xFA has tag 01 and v = 0xFA | 0x07 = 255. Byte 0x01 therefore has tag 00,
        // like 0x08.
        uint8_t code;
        uint8_t alpha;
        // The tag 10 case starts from 200 because it writes the value 0, which would not show on a
        // canvas of 0.
        uint8_t before;
        uint8_t expected;
    };
    // Values 0 and 200: the ramp value 0 + ((v x 200) >> 8) is written with weight 255.
    const Case cases[] = {
        {"tag 01 at v 255: ramp 199", 0xFA, 255, 0, 198},
        {"tag 01 at v 2: ramp 1", 0x02, 255, 0, 0},
        {"tag 11", 0x06, 255, 0, 199},
        // Value 0 with weight 255 over 200: 200 + floor(-200 x 255 / 256) = 0.
        {"tag 10 at v 255", 0xFC, 255, 200, 0},
        {"tag 00", 0x08, 255, 9, 9},
        {"byte 1", 0x01, 255, 9, 9},
        // Weight (255 x 128) >> 8 = 127: 200 x 127 / 256 = 99.
        {"tag 11 at half alpha", 0x06, 128, 0, 99},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Uniform(Pexl_PixelType::A5_2, c.code);
        Pexl_Bitmap* dest = MakeA8(8, 8, c.before);
        dest->TransformedBlitTwoColor(source, 3, 2, 0, 0, 2.0f, 3.0f, 0, 200, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f,
            c.alpha);
        ExpectPlaced(dest, c.expected, c.before, c.name);
    }
}

TEST_F(PexlBitmapA8TransformTest, FilteredRGB32MaskIsInterpolatedAsForARGB32)
{
    std::vector<uint32_t> alphas;
    for (uint32_t i = 0; i < 16; ++i) {
        // The last alpha is 15 x 17 = 255, so the 16 steps span the whole byte and the shift loses
        // nothing.
        alphas.push_back((i * 17) << 24);
    }
    Pexl_Bitmap* mask = MakeSource(Pexl_PixelType::ARGB32, 4, alphas);
    Pexl_Bitmap* rgb = MakeFilled32(Pexl_PixelType::RGB32, 4, 4, 0x00FFFFFF);
    Pexl_Bitmap* argb = MakeFilled32(Pexl_PixelType::ARGB32, 4, 4, 0x00FFFFFF);
    std::vector<uint8_t> results[2];
    Pexl_Bitmap* sources[2] = {rgb, argb};
    for (int i = 0; i < 2; ++i) {
        Pexl_Bitmap* dest = MakeA8(8, 8, 0);
        // The fractional position, the angle and the uneven scales make the samples fall between
        // mask pixels. Both sources hold the same words, so the type is the one thing that differs
        // between the two runs.
        dest->TransformedBlitMasked(sources[i], mask, 4, 4, 0, 0, 1.5f, 1.25f, 0.3f, 0x40000, 1.3f, 1.1f, 0.0f, 0.0f,
            255);
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                results[i].push_back(Byte(dest, x, y));
            }
        }
    }
    EXPECT_EQ(results[0], results[1]);
    bool partial = false;
    for (uint8_t value : results[0]) {
        // Two blank canvases would also be equal, so at least one byte has to differ from 0,
        // nothing drawn, and from 254, full coverage.
        partial = partial || (value != 0 && value != 254);
    }
    EXPECT_TRUE(partial) << "the interpolated alphas lie between the corners";
}
