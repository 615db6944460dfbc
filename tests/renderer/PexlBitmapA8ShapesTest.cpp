/*
 * Checks the bytes that lines, polygons and textured polygons leave in A8 bitmaps, with and
 * without antialiasing. Plain shapes take their value from the low byte of the colour argument,
 * while global alpha and the texture mode come from the attribute set of the screen, which has to
 * be filled in before the draw call. The texture tests build on the shapes fixture, adding a
 * texture whose bytes are known. Opaque paths store the value exactly; blended ones follow d +
 * floor((s - d) x w / 256), which explains results such as 199 for 200.
 */
#include "PexlBitmapA8Fixture.h"
#include "PexlTestConstants.h"
#include "PexlTextureStateFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Lines and polygons on cleared 40 x 24 A8 bitmaps.
class PexlBitmapA8ShapesTest : public PexlBitmapA8Fixture {
protected:
    // Every pixel must hold the expected value: `inside` where the predicate holds, `outside` elsewhere.
    template <class TExpected>
    static void ExpectBytes(const Pexl_Bitmap* canvas, TExpected expected, const std::string& name)
    {
        // The whole canvas is compared, not just the shape, so a stray pixel anywhere fails with
        // its coordinates.
        for (int32_t y = 0; y < static_cast<int32_t>(canvas->GetHeight()); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(canvas->GetWidth()); ++x) {
                EXPECT_EQ(Byte(canvas, x, y), expected(x, y)) << name << " at " << x << ", " << y;
            }
        }
    }
};

} // namespace

TEST_F(PexlBitmapA8ShapesTest, ThinLinesStoreOrBlendTheLowByte)
{
    struct Case {
        const char* name;
        uint32_t flags;
        uint8_t value;
    };
    // Antialiased: weight 255 of 200 over 0 is (200 x 255) >> 8 = 199; the row below gets weight 0.
    const Case cases[] = {{"solid", 0, 200}, {"antialiased", kAntialiased, 199}};
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = MakeA8(40, 24, 0);
        const float start[] = {2.0f, 5.0f};
        const float end[] = {6.0f, 5.0f};
        // The bits 0xABCD00 must be dropped, since the bitmap keeps only the low byte. Both end
        // points are drawn: x from 2 to 6 is five pixels for a length of 4.
        canvas->Line(start, end, 0xABCD00 | 200, c.flags, 1.0f, 0.0f);
        ExpectBytes(canvas, [&](int32_t x, int32_t y) { return y == 5 && x >= 2 && x <= 6 ? c.value : 0; }, c.name);
    }
}

TEST_F(PexlBitmapA8ShapesTest, WideLinesOfWidthThree)
{
    Pexl_Bitmap* solid = MakeA8(40, 24, 0);
    const float start[] = {10.0f, 10.0f};
    const float end[] = {30.0f, 10.0f};
    // Width 3 centred on row 10 gives rows 9 to 11, and the ends are inclusive, so columns 10 and
    // 30 are both filled.
    solid->Line(start, end, 200, 0, 3.0f, 3.0f);
    ExpectBytes(solid, [](int32_t x, int32_t y) { return x >= 10 && x <= 30 && y >= 9 && y <= 11 ? 200 : 0; },
        "solid");

    // The body row is stored with weight 255, so it stops at 199; the first column is a soft start.
    Pexl_Bitmap* smooth = MakeA8(40, 24, 0);
    smooth->Line(start, end, 200, kAntialiased, 3.0f, 3.0f);
    for (int32_t y = 9; y <= 11; ++y) {
        EXPECT_EQ(Byte(smooth, 10, y), 62) << "column 10, row " << y;
    }
    // The two border rows are not symmetric. Under the blend over 0, 149 needs weight 191 (200 x
    // 191 / 256 = 149.2), while weight 192 already gives the 150 of row 11. These values fix the
    // rounding of the coverage, so a change to the edge arithmetic shows up here first.
    for (int32_t x = 11; x <= 30; ++x) {
        EXPECT_EQ(Byte(smooth, x, 9), 149) << "column " << x;
        EXPECT_EQ(Byte(smooth, x, 10), 199) << "column " << x;
        EXPECT_EQ(Byte(smooth, x, 11), 150) << "column " << x;
    }
}

TEST_F(PexlBitmapA8ShapesTest, PlainPolygonsStoreOrBlendByTheStateAlpha)
{
    struct Case {
        const char* name;
        uint8_t alphaOn;
        uint8_t value;
        uint8_t before;
        uint8_t expected;
    };
    const Case cases[] = {
        {"opaque", 0, 200, 9, 200},
        {"alpha 128 upwards", 1, 255, 0, 127},
        // 255 + floor(-255 x 128 / 256) = 127.
        {"alpha 128 downwards", 1, 0, 255, 127},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = MakeA8(40, 24, c.before);
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        attributes.SetByte(Pexl_AttributeSet::AlphaEnabled, c.alphaOn);
        // Alpha is set to 128 for the opaque row too. That row still expects a plain 200, which
        // proves that Alpha has no effect while AlphaEnabled is 0.
        attributes.SetByte(Pexl_AttributeSet::Alpha, 128);
        // The right and bottom edges are exclusive, unlike the ends of a line: corners at 4 and 3
        // fill columns 0 to 3 and rows 0 to 2.
        const float rectangle[] = {0, 0, 4, 0, 4, 3, 0, 3};
        canvas->Polygon(rectangle, 4, 0x1200 | c.value, Pexl_DrawFlags::ColorKey);
        ExpectBytes(
            canvas, [&](int32_t x, int32_t y) { return x <= 3 && y <= 2 ? c.expected : c.before; }, c.name);
        // The attributes belong to the screen rather than to the canvas, so an enabled alpha would
        // stay in force for later drawing.
        attributes.SetByte(Pexl_AttributeSet::AlphaEnabled, 0);
    }
}

TEST_F(PexlBitmapA8ShapesTest, AntialiasedPolygonEdgesBlendAndInteriorsStore)
{
    Pexl_Bitmap* canvas = MakeA8(40, 24, 0);
    const float square[] = {5.5f, 2.0f, 15.0f, 2.0f, 15.0f, 10.0f, 5.5f, 10.0f};
    canvas->Polygon(square, 4, 255, kAntialiased);
    // Rows 4 to 7 keep clear of the top edge at 2 and the bottom edge at 10, so only the left edge
    // influences the bytes.
    for (int32_t y = 4; y <= 7; ++y) {
        // The edge through the pixel centres covers 111 of 255: 255 x 111 / 256 = 110.
        EXPECT_EQ(Byte(canvas, 5, y), 110) << "row " << y;
        // The interior is stored, not blended with full weight, which would give 255 x 255 / 256 =
        // 254.
        EXPECT_EQ(Byte(canvas, 8, y), 255) << "row " << y;
        EXPECT_EQ(Byte(canvas, 4, y), 0) << "row " << y;
    }
}

namespace {

// Textured polygons with the direct mapping u = x, v = y.
class PexlBitmapA8TextureTest : public PexlTextureStateFixture<PexlBitmapA8ShapesTest> {
protected:
    // An 8 x 8 texture of the type whose bytes are all `value`, or (x + 8y) for an A8 texture at -1.
    void MakeTexture(uint32_t type, int32_t value)
    {
        MakeTextureOf(type, 8, [value](Pexl_Bitmap* level) {
            for (uint32_t y = 0; y < 8; ++y) {
                // The loop runs over the stride in bytes, not over 8 texels, so wider types are
                // filled completely: 0x40 makes each RGB565 texel 0x4040.
                for (uint32_t x = 0; x < level->GetStride(); ++x) {
                    level->GetPixels()[y * level->GetStride() + x] =
                        static_cast<uint8_t>(value >= 0 ? value : static_cast<int32_t>(x + 8 * y));
                }
            }
        });
    }
};

} // namespace

TEST_F(PexlBitmapA8TextureTest, CopyRepeatsTheTextureEveryEightPixels)
{
    for (uint32_t flags : {0u, kAntialiased}) {
        Pexl_Bitmap* canvas = MakeA8(40, 24, 9);
        MakeTexture(Pexl_PixelType::A8, -1);
        screen->GetAttributes().SetInt(Pexl_AttributeSet::TextureCombine, 0);
        Fill(canvas, flags);
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 24; ++x) {
                // The coordinates wrap modulo 8 in both directions: pixel (10, 9) reads texel (2,
                // 1), which holds 2 + 8 x 1 = 10. With antialiasing the checked pixels must still
                // be exact texels, column 0 and row 0 included.
                EXPECT_EQ(Byte(canvas, x, y), (x % 8) + 8 * (y % 8)) << x << ", " << y << " flags " << flags;
            }
        }
        EXPECT_EQ(Byte(canvas, 30, 5), 9);
    }
}

TEST_F(PexlBitmapA8TextureTest, ModesCombineTexelAndPixel)
{
    struct Case {
        const char* name;
        uint32_t textureType;
        uint32_t mode;
        uint8_t alphaOn;
        int32_t texel;
        uint8_t background;
        uint8_t expected;
    };
    // The modes used are 0 for copy, 2 for add and 3 for mask. Add clamps, so 200 + 100 gives 255
    // instead of wrapping to 44. In mask mode the texel is a weight rather than a value,
    // multiplied by the alpha when that is enabled.
    const Case cases[] = {
        {"add saturates", Pexl_PixelType::A8, 2, 0, 100, 200, 255},
        {"add below 256", Pexl_PixelType::A8, 2, 0, 50, 100, 150},
        // blend(d, t, 128): 0 + floor(200 x 128 / 256).
        {"copy at alpha 128", Pexl_PixelType::A8, 0, 1, 200, 0, 100},
        {"mask by texel 0 keeps", Pexl_PixelType::A8, 3, 0, 0, 77, 77},
        // blend(0, 255, 255) = 254.
        {"mask by texel 255", Pexl_PixelType::A8, 3, 0, 255, 0, 254},
        // w = (255 x 128) >> 8 = 127: 255 x 127 / 256 = 126.
        {"mask with alpha 128", Pexl_PixelType::A8, 3, 1, 255, 0, 126},
        {"copy of an RGB565 texture draws nothing", Pexl_PixelType::RGB565, 0, 0, 0x40, 9, 9},
        {"add of an RGB565 texture draws nothing", Pexl_PixelType::RGB565, 2, 0, 0x40, 9, 9},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = MakeA8(40, 24, c.background);
        MakeTexture(c.textureType, c.texel);
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetInt(Pexl_AttributeSet::TextureCombine, c.mode);
        a.SetByte(Pexl_AttributeSet::AlphaEnabled, c.alphaOn);
        a.SetByte(Pexl_AttributeSet::Alpha, 128);
        a.SetInt(Pexl_AttributeSet::Color, 255);
        Fill(canvas);
        EXPECT_EQ(Byte(canvas, 5, 3), c.expected) << c.name;
        EXPECT_EQ(Byte(canvas, 30, 3), c.background) << c.name << ": outside";
    }
}
