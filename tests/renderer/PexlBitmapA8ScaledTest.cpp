/*
 * Pins down the exact bytes that scaled masked, coloured and two-colour blits write into A8
 * bitmaps. Uniform sources keep the sampling position out of most results, so a wrong byte points
 * at the weight arithmetic. A table row builds its source, draws once onto a fresh canvas and
 * compares the outcome, in most tests over all 36 pixels. Blends follow d + floor((s - d) x w /
 * 256), so weight 255 ends just short of a plain store.
 */
#include "PexlBitmapA8Fixture.h"

#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Scaled blits into A8 bitmaps of uniform sources, 2 x 2 enlarged to 4 x 4 at (1, 1) of a 6 x 6 canvas.
class PexlBitmapA8ScaledTest : public PexlBitmapA8Fixture {
protected:
    Pexl_Bitmap* Uniform(uint32_t type, uint32_t value, uint32_t width = 2, uint32_t height = 2)
    {
        // The value moves from second place to last here. All four parameters are uint32_t, so a
        // mixed-up order still compiles.
        return MakeUniform(type, width, height, value);
    }

    // The drawn square holds one value and the frame around it keeps the canvas's.
    static void ExpectSquare(const Pexl_Bitmap* canvas, uint8_t inside, uint8_t outside, const char* name)
    {
        // The bounds are fixed at 6, so the canvas must be at least 6 x 6; pixels past that would
        // go unchecked.
        for (int32_t y = 0; y < 6; ++y) {
            for (int32_t x = 0; x < 6; ++x) {
                const bool in = x >= 1 && x <= 4 && y >= 1 && y <= 4;
                EXPECT_EQ(Byte(canvas, x, y), in ? inside : outside) << name << " at " << x << ", " << y;
            }
        }
    }
};

} // namespace

TEST_F(PexlBitmapA8ScaledTest, MaskedBlitsWeighBySourceType)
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
    // Weight 255 is blended, not stored: RGB565 white gives 255 x 255 / 256 = 254. ARGB32 green
    // has grey level 127 and its own alpha as weight, so it lands at 127 x 255 / 256 = 126.
    const Case cases[] = {
        {"A8 is its own mask", Pexl_PixelType::A8, 200, -1, 0, 255, 156},
        // Rounded product of 128 and 128: 64.
        {"A8 by a mask at half alpha", Pexl_PixelType::A8, 200, Pexl_PixelType::A8, 128, 128, 50},
        {"RGB565 white weighs by 255", Pexl_PixelType::RGB565, 0xFFFF, Pexl_PixelType::A8, 0, 255, 254},
        // (128 x 255) >> 8 = 127.
        {"RGB565 white at half alpha", Pexl_PixelType::RGB565, 0xFFFF, -1, 0, 128, 126},
        {"RGB32 by the mask's alpha byte", Pexl_PixelType::RGB32, 0xFFFFFF, Pexl_PixelType::ARGB32, 0x80000000, 255,
            127},
        // Truncated product (128 x 128) >> 8 = 64.
        {"RGB32 at half alpha", Pexl_PixelType::RGB32, 0xFFFFFF, Pexl_PixelType::ARGB32, 0x80000000, 128, 63},
        {"ARGB32 is its own mask", Pexl_PixelType::ARGB32, 0xFF00FF00, -1, 0, 255, 126},
        {"RGB32 with a byte mask draws nothing", Pexl_PixelType::RGB32, 0xFFFFFF, Pexl_PixelType::A8, 255, 255, 0},
        {"A5_2 draws nothing", Pexl_PixelType::A5_2, 0xFF, -1, 0, 255, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Uniform(c.type, c.value);
        Pexl_Bitmap* mask =
            c.maskType >= 0 ? Uniform(static_cast<uint32_t>(c.maskType), c.maskValue) : nullptr;
        Pexl_Bitmap* canvas = MakeA8(6, 6, 0);
        canvas->StretchBlitMasked(source, mask, 2, 2, 0, 0, 4, 4, 1, 1, 0, c.alpha);
        ExpectSquare(canvas, c.expected, 0, c.name);
    }
}

TEST_F(PexlBitmapA8ScaledTest, MaskedRGB565BlitIgnoresTheMaskButNotItsSize)
{
    Pexl_Bitmap* source = Uniform(Pexl_PixelType::RGB565, 0xFFFF, 4, 4);
    Pexl_Bitmap* small = Uniform(Pexl_PixelType::A8, 255, 2, 2);
    Pexl_Bitmap* canvas = MakeA8(6, 6, 0);
    // The RGB565 path does not weigh by the mask, yet a 2 x 2 mask cannot span the 4 x 4 source
    // rectangle, so the whole blit is dropped, including the corner the mask would cover.
    canvas->StretchBlitMasked(source, small, 4, 4, 0, 0, 4, 4, 1, 1, 0, 255);
    ExpectSquare(canvas, 0, 0, "mask smaller than the rectangle");
}

TEST_F(PexlBitmapA8ScaledTest, AlphaBlitReadsAnySourceAsBytes)
{
    // An ARGB32 word 0x00000080 is the bytes 80 00 00 00: the first pixel covers by 128, the second by 0.
    Pexl_Bitmap* source = MakeFilled32(Pexl_PixelType::ARGB32, 2, 1, 0x00000080);
    struct Case {
        const char* name;
        uint8_t alpha;
        uint8_t expected;
    };
    // 200 x 128 / 256 = 100; at half alpha the rounded product 64 gives 50.
    const Case cases[] = {{"alpha 255", 255, 100}, {"alpha 128", 128, 50}};
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = MakeA8(6, 6, 0);
        // Only the low byte of the colour, 200, counts here; 0x1200 must not leak into the result.
        // The width of 2 is counted in bytes, so it spans half of the first ARGB32 word.
        canvas->StretchBlitColored(source, 2, 1, 0, 0, 2, 1, 1, 1, 0x1200 | 200, 0, c.alpha);
        EXPECT_EQ(Byte(canvas, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Byte(canvas, 2, 1), 0) << c.name << ": coverage 0";
    }
}

TEST_F(PexlBitmapA8ScaledTest, RampBlitWritesByTheTags)
{
    struct Case {
        const char* name;
        uint8_t code;
        uint8_t alpha;
        uint8_t before;
        uint8_t expected;
    };
    // Values 0 and 200; the ramp 0 + floor(200 v / 256) is itself written with weight 255.
    const Case cases[] = {
        {"tag 01 at v 255", 0xFA, 255, 0, 198},
        {"tag 11", 0x06, 255, 0, 199},
        // v = 0x84 = 132: 200 + floor(-200 x 132 / 256) = 96.
        {"tag 10 writes value 1 by v", 0x84, 255, 200, 96},
        {"tag 00 leaves", 0x08, 255, 9, 9},
        // Weight (255 x 128) >> 8 = 127: 200 x 127 / 256 = 99.
        {"tag 11 at half alpha", 0x06, 128, 0, 99},
    };
    for (const Case& c : cases) {
        // Bits 1 and 2 of the code are the tag, and the level is v = code | (code >> 5). For 0xFA
        // that is tag 01 and v = 0xFA | 7 = 255: the ramp gives 199, and writing it with weight
        // 255 leaves 199 x 255 / 256 = 198.
        Pexl_Bitmap* source = Uniform(Pexl_PixelType::A5_2, c.code);
        Pexl_Bitmap* canvas = MakeA8(6, 6, c.before);
        canvas->StretchBlitTwoColor(source, 2, 2, 0, 0, 4, 4, 1, 1, 0, 200, 0, c.alpha);
        ExpectSquare(canvas, c.expected, c.before, c.name);
    }
}
