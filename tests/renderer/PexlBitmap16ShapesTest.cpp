/*
 * Draws lines, a disc, polygons and textured polygons on RGB565 and RGB555 canvases and checks
 * which pixels change and to what value. Tests that loop over kFamilies run the same geometry on
 * both formats and take the expected shades from the family's white value and blend function; the
 * texture mode test takes its formats from a case table instead. Drawing state such as alpha and
 * texture mode lives in the attributes of the fixture's screen, not in a canvas. It therefore
 * carries over from one canvas to the next within a test and has to be set again where a case
 * depends on it.
 */
#include "PexlBitmap16Fixture.h"
#include "PexlTestConstants.h"
#include "PexlTextureStateFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

// White over black at an 8-bit weight, by each family's blend: RGB565 raises an odd weight to the next
// even one and mixes its widened channels (255) over 256; RGB555 mixes its channels as 31 << 3 = 248 over
// 256, so weight 255 stops at 30. Results keep their channels' top bits.
uint16_t White565(uint32_t weight)
{
    // Weight 127 becomes 128, and 255 * 128 / 256 cuts to 127, stored as 15, 31, 15 or 0x7BEF.
    // Weight 255 becomes 256 and gives full white.
    const uint32_t even = weight + (weight & 1);
    const uint32_t c = 255 * even / 256;
    return static_cast<uint16_t>(((c >> 3) << 11) | ((c >> 2) << 5) | (c >> 3));
}

uint16_t White555(uint32_t weight)
{
    const uint32_t c = 248 * weight / 256;
    // Multiplying by 0x0421 copies the five bits to bits 0, 5 and 10. Weight 128 gives 124, then
    // 15, and so 0x3DEF.
    return static_cast<uint16_t>((c >> 3) * 0x0421);
}

// Holds what a test needs to expect from one format: its type, its own white pixel value and the
// result of white drawn over black at a given weight.
struct Family {
    const char* name;
    uint32_t type;
    uint16_t white;
    uint16_t (*blendWhite)(uint32_t weight);
};

const Family kFamilies[] = {
    {"RGB565", Pexl_PixelType::RGB565, 0xFFFF, White565},
    {"RGB555", Pexl_PixelType::RGB555, 0x7FFF, White555},
};

// Lines and polygons on black 40 x 24 bitmaps of the two 16-bit families.
class PexlBitmap16ShapesTest : public PexlBitmap16Fixture {
protected:
    Pexl_Bitmap* Canvas(uint32_t type)
    {
        Pexl_Bitmap* canvas = MakeBitmap(type, 40, 24);
        // Touched counts a pixel as drawn when it is not 0, so the canvas has to start out black.
        canvas->Clear(0);
        return canvas;
    }
};

} // namespace

TEST_F(PexlBitmap16ShapesTest, WidthsUnderOnePointFiveAreThinWithoutAntialiasing)
{
    struct Case {
        float width;
        uint32_t flags;
        std::set<int32_t> rows; // rows touched by the horizontal line at y = 5
    };
    const Case cases[] = {
        {1.4f, 0, {5}},                                                 // 0.5, raised to 1: thin
        {1.6f, 0, {5, 6}},                                              // 1.5: a band of two rows
        {1.6f, Pexl_DrawFlags::ColorKey | Pexl_DrawFlags::RoundEnd, {5, 6}}, // below 3: no caps
    };
    for (const Family& family : kFamilies) {
        for (const Case& c : cases) {
            Pexl_Bitmap* canvas = Canvas(family.type);
            const float a[] = {8.0f, 5.0f};
            const float b[] = {20.0f, 5.0f};
            canvas->Line(a, b, family.white, c.flags, c.width, 0.0f);
            std::set<int32_t> rows;
            // Starts at the canvas width, one past the last column, so a line that drew nothing
            // fails the comparison with 8 as well.
            int32_t firstColumn = 40;
            for (const auto& [x, y] : Touched(canvas)) {
                rows.insert(y);
                firstColumn = x < firstColumn ? x : firstColumn;
            }
            EXPECT_EQ(rows, c.rows) << family.name << " width " << c.width << " flags " << c.flags;
            // The line starts at x = 8, so a round cap or a lengthened end would show up as a
            // smaller first column.
            EXPECT_EQ(firstColumn, 8) << family.name << " width " << c.width << " flags " << c.flags;
        }
    }
}

TEST_F(PexlBitmap16ShapesTest, AntialiasedWidthThreeLineOnTheClippedPath)
{
    // Width 2.5 after the clipped path's half pixel, ends moved out by 0.3125, top 9.25, bottom 11.75.
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* canvas = Canvas(family.type);
        const float a[] = {10.0f, 10.0f};
        const float b[] = {30.0f, 10.0f};
        canvas->Line(a, b, family.white, kAntialiased, 3.0f, 0.0f);
        // The scanned area reaches beyond the line on all sides, so stray pixels left of column
        // 10, right of column 30 or outside rows 9 to 11 fail too.
        for (int32_t x = 8; x <= 32; ++x) {
            for (int32_t y = 7; y <= 13; ++y) {
                uint16_t expected = 0;
                if (x == 10 && y >= 9 && y <= 11) {
                    // 0.3125 * 256 = 80. The start column has this one weight in all three rows;
                    // the row weights below are not multiplied in.
                    expected = family.blendWhite(80); // D = 0.3125 along the line
                } else if (x >= 11 && x <= 30) {
                    // Rows 9 and 11 are each three quarters covered. Their weights 191 and 192
                    // give the same pixel in both formats: RGB565 raises 191 to 192, and RGB555
                    // gets 185 and 186, which both store as 23.
                    expected = y == 9 ? family.blendWhite(191)
                        : y == 10     ? family.blendWhite(255)
                        : y == 11     ? family.blendWhite(192)
                                      : 0;
                }
                EXPECT_EQ(Pixel16(canvas, x, y), expected) << family.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(PexlBitmap16ShapesTest, ThinLinesRoundTheirStartAndDrawFromEitherEnd)
{
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* forward = Canvas(family.type);
        Pexl_Bitmap* backward = Canvas(family.type);
        const float a[] = {10.5f, 3.0f};
        const float b[] = {20.0f, 3.0f};
        forward->Line(a, b, family.white, 0, 1.0f, 0.0f);
        backward->Line(b, a, family.white, 0, 1.0f, 0.0f);
        // The start at 10.5 falls on column 10, not 11, and both end columns are drawn. Swapping
        // the ends must not move the line by a pixel.
        EXPECT_EQ(Touched(forward), Box(10, 3, 20, 3)) << family.name;
        EXPECT_EQ(Touched(backward), Box(10, 3, 20, 3)) << family.name;
    }
}

TEST_F(PexlBitmap16ShapesTest, PatternedLineWithoutAPatternIsSolid)
{
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* patterned = Canvas(family.type);
        Pexl_Bitmap* solid = Canvas(family.type);
        const float a[] = {4.0f, 4.0f};
        const float b[] = {30.0f, 15.0f};
        patterned->Line(a, b, family.white, Pexl_DrawFlags::Patterned, 4.0f, 0.0f);
        solid->Line(a, b, family.white, 0, 4.0f, 0.0f);
        // Two empty canvases would also compare equal, so the solid line must first be shown to
        // have drawn something.
        EXPECT_FALSE(Touched(solid).empty()) << family.name;
        EXPECT_EQ(Pixels16(patterned), Pixels16(solid)) << family.name;
    }
}

TEST_F(PexlBitmap16ShapesTest, PlainDiscOfRadiusTwoIsThreeByThree)
{
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* canvas = Canvas(family.type);
        canvas->FillCircle(10.0f, 10.0f, 2.0f, family.white, 0);
        // The disc covers one pixel on each side of column and row 10. Pixels two away, at 8 and
        // 12, stay black in spite of the radius of 2.
        EXPECT_EQ(Touched(canvas), Box(9, 9, 11, 11)) << family.name;
    }
}

TEST_F(PexlBitmap16ShapesTest, PlainPolygonsFillThePixelsWhoseCentresTheyHold)
{
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        int32_t columns[2];
        int32_t rows[2];
    };
    // Pixel centres lie at .5, so the half corners put edges exactly on centres. A centre on the
    // left, right or bottom edge counts as inside, which takes in columns 0 and 10 and row 10,
    // while one on the top edge does not, which leaves out row 0.
    const Case cases[] = {
        {"whole corners", 0.0f, 0.0f, 10.0f, 10.0f, {0, 9}, {0, 9}},
        {"half corners", 0.5f, 0.5f, 10.5f, 10.5f, {0, 10}, {1, 10}},
    };
    for (const Family& family : kFamilies) {
        for (const Case& c : cases) {
            Pexl_Bitmap* canvas = Canvas(family.type);
            const float square[] = {c.x0, c.y0, c.x1, c.y0, c.x1, c.y1, c.x0, c.y1};
            canvas->Polygon(square, 4, family.white, 0);
            EXPECT_EQ(Touched(canvas), Box(c.columns[0], c.rows[0], c.columns[1], c.rows[1]))
                << family.name << " " << c.name;
            // Checks the colour as well as the shape, since Touched would accept any value other
            // than 0.
            EXPECT_EQ(Pixel16(canvas, c.columns[0], c.rows[0]), family.white) << family.name << " " << c.name;
        }
    }
}

TEST_F(PexlBitmap16ShapesTest, PlainPolygonWithTheStateAlphaBlends)
{
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* canvas = Canvas(family.type);
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        attributes.SetByte(Pexl_AttributeSet::AlphaEnabled, 1);
        attributes.SetByte(Pexl_AttributeSet::Alpha, 128);
        const float square[] = {2, 2, 5, 2, 5, 5, 2, 5};
        canvas->Polygon(square, 4, family.white, Pexl_DrawFlags::ColorKey);
        EXPECT_EQ(Pixel16(canvas, 3, 3), family.blendWhite(128)) << family.name;
        // The alpha value stays at 128 and just its switch goes off, so a full white pixel shows
        // that the switch decides. The canvas is cleared first because the earlier blend would
        // otherwise still be there.
        attributes.SetByte(Pexl_AttributeSet::AlphaEnabled, 0);
        canvas->Clear(0);
        canvas->Polygon(square, 4, family.white, Pexl_DrawFlags::ColorKey);
        EXPECT_EQ(Pixel16(canvas, 3, 3), family.white) << family.name << " alpha switched off";
    }
}

TEST_F(PexlBitmap16ShapesTest, AntialiasedVerticalEdgeThroughPixelCentresGivesCoverage111)
{
    struct Case {
        const char* name;
        float x0, x1;
        int32_t edgeColumn;
        int32_t insideColumn;
    };
    // Both cases put the edge at x = 5.5, the centre of column 5, once as the left and once as the
    // right side. The weight is 111 either way, not the 128 of a half-covered pixel.
    const Case cases[] = {
        {"polygon right of the edge", 5.5f, 15.0f, 5, 8},
        {"polygon left of the edge", 1.0f, 5.5f, 5, 3},
    };
    for (const Family& family : kFamilies) {
        for (const Case& c : cases) {
            Pexl_Bitmap* canvas = Canvas(family.type);
            const float square[] = {c.x0, 2.0f, c.x1, 2.0f, c.x1, 10.0f, c.x0, 10.0f};
            canvas->Polygon(square, 4, family.white, kAntialiased);
            // These rows keep away from the horizontal edges at y = 2 and y = 10, so the vertical
            // edge alone sets the coverage.
            for (int32_t y = 4; y <= 7; ++y) {
                EXPECT_EQ(Pixel16(canvas, c.edgeColumn, y), family.blendWhite(111))
                    << family.name << " " << c.name << " row " << y;
                EXPECT_EQ(Pixel16(canvas, c.insideColumn, y), family.white)
                    << family.name << " " << c.name << " row " << y;
            }
        }
    }
}

namespace {

// Textured polygons on the 16-bit families with the direct mapping u = x, v = y.
class PexlBitmap16TextureTest : public PexlTextureStateFixture<PexlBitmap16ShapesTest> {
protected:
    // An 8 x 8 texture of the type: 16-bit texels (y << 8) | (x << 1) | 1, or every texel `value`.
    void MakeTexture(uint32_t type, int32_t value = -1)
    {
        MakeTextureOf(type, 8, [type, value](Pexl_Bitmap* level) {
            for (int32_t y = 0; y < 8; ++y) {
                for (int32_t x = 0; x < 8; ++x) {
                    if (type == Pexl_PixelType::A8) {
                        // Indexes with a row length of 8 bytes, which holds for the 8-wide A8
                        // level made here. A8 texels have no position pattern, so the default of
                        // -1 would store 255 everywhere.
                        level->GetPixels()[y * 8 + x] = static_cast<uint8_t>(value);
                    } else {
                        // Each texel tells its own place: x = 5, y = 3 holds 0x030B. The lowest
                        // bit is set in all of them, so texel (0, 0) can still be told from the
                        // black canvas.
                        SetPixel16(level, x, y, static_cast<uint16_t>(value >= 0 ? value : (y << 8) | (x << 1) | 1));
                    }
                }
            }
        });
    }
};

} // namespace

TEST_F(PexlBitmap16TextureTest, DirectMappingRepeatsEveryEightPixels)
{
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* canvas = Canvas(family.type);
        MakeTexture(family.type);
        Fill(canvas);
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 24; ++x) {
                // Texel coordinates wrap by their low three bits: pixel (13, 10) shows texel (5,
                // 2), which is 0x020B.
                EXPECT_EQ(Pixel16(canvas, x, y), ((y & 7) << 8) | ((x & 7) << 1) | 1)
                    << family.name << " at " << x << "," << y;
            }
        }
        // Column 24 is just outside the filled area and must stay black even though the texture
        // repeats.
        EXPECT_EQ(Pixel16(canvas, 24, 5), 0) << family.name;
    }
}

TEST_F(PexlBitmap16TextureTest, ModesCombineTexelAndPixelByTheFamilysRules)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t textureType;
        uint32_t mode;
        uint8_t alphaOn;
        int32_t texel;
        uint16_t background;
        uint16_t expected;
    };
    // Mode 2 adds, 3 tints the colour by an A8 texel and 0 copies. Adding in RGB555 gives 16 + 16
    // = 32, held at 31 per channel. Tinting by texel 160 gives 248 * 160 / 256 = 155, stored as 19
    // per channel. White565 raises weight 127 to 128, so that tint expects 0x7BEF, the same pixel
    // as the copy at alpha 128. A copy needs a texture of the canvas's own type.
    const Case cases[] = {
        {"565 add of white saturates", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 2, 0, 0xFFFF, 0x1234, 0xFFFF},
        {"565 add of black keeps", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 2, 0, 0x0000, 0x1234, 0x1234},
        // 0x8410 widens to 132, 130, 132; doubled each is past 255.
        {"565 add saturates each channel", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 2, 0, 0x8410, 0x8410,
            0xFFFF},
        // 0x0841 widens to 8, 8, 8: sums 16, 16, 16 narrow to 2, 4, 2.
        {"565 add of small channels", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 2, 0, 0x0841, 0x0841, 0x1082},
        {"555 add limits to 31", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 2, 0, 0x4210, 0x4210, 0x7FFF},
        {"555 add of small channels", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 2, 0, 0x0421, 0x0421, 0x0842},
        {"565 tint by texel 0 keeps", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 3, 0, 0, 0x1234, 0x1234},
        {"565 tint by texel 255 is the colour", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 3, 0, 255, 0, 0xFFFF},
        {"565 tint with alpha 128: weight 127", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 3, 1, 255, 0,
            White565(127)},
        {"555 tint by texel 160", Pexl_PixelType::RGB555, Pexl_PixelType::A8, 3, 0, 160, 0, White555(160)},
        {"565 copy at alpha 128", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0, 1, 0xFFFF, 0, White565(128)},
        {"555 copy at alpha 128", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0, 1, 0x7FFF, 0, White555(128)},
        {"565 copy of an RGB555 texture draws nothing", Pexl_PixelType::RGB565, Pexl_PixelType::RGB555, 0, 0,
            0x7FFF, 0, 0},
        {"555 copy of an RGB565 texture draws nothing", Pexl_PixelType::RGB555, Pexl_PixelType::RGB565, 0, 0,
            0xFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = Canvas(c.type);
        canvas->Clear(c.background);
        MakeTexture(c.textureType, c.texel);
        Pexl_AttributeSet& a = screen->GetAttributes();
        // The screen's attributes keep their values between cases, so all four are written every
        // time. Alpha is 128 throughout, which means the cases with alphaOn 0 also show that it is
        // ignored while switched off.
        a.SetInt(Pexl_AttributeSet::TextureCombine, c.mode);
        a.SetByte(Pexl_AttributeSet::AlphaEnabled, c.alphaOn);
        a.SetByte(Pexl_AttributeSet::Alpha, 128);
        // The colour is given as a pixel value of the canvas's format, so white differs between
        // the two families.
        a.SetInt(Pexl_AttributeSet::Color, c.type == Pexl_PixelType::RGB565 ? 0xFFFF : 0x7FFF);
        Fill(canvas);
        // The texture is uniform, so any pixel inside the filled area would do.
        EXPECT_EQ(Pixel16(canvas, 5, 3), c.expected) << c.name;
    }
}

TEST_F(PexlBitmap16TextureTest, PerspectivePixelsWithoutAPositiveDenominatorAreLeftAlone)
{
    // A record taken as current: u = x / (10 - x), v = y / (10 - x); the denominator reaches 0 at column
    // 10 and is negative beyond it.
    const float record[9] = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 10.0f, -1.0f, 0.0f};
    for (const Family& family : kFamilies) {
        Pexl_Bitmap* canvas = Canvas(family.type);
        MakeTexture(family.type, family.white);
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetInt(Pexl_AttributeSet::TextureMapping, 2);
        // The nine floats form three groups of a constant, a step per column and a step per row,
        // for the numerator of u, the numerator of v and the denominator. The cell must already
        // point to storage for all nine.
        std::memcpy(a.Cell(Pexl_AttributeSet::TextureSteps)->Pointer(), record, sizeof record);
        // Has to come after the mapping is set, because a change to a texture input clears this
        // flag and the record above would no longer count as current.
        a.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
        Fill(canvas);
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 24; ++x) {
                // The texture is white all over, so the colour shows just whether a pixel was
                // drawn. At column 9 the denominator is 1 and the pixel is drawn; at column 10 it
                // is 0 and the pixel stays black.
                EXPECT_EQ(Pixel16(canvas, x, y), x < 10 ? family.white : 0)
                    << family.name << " at " << x << "," << y;
            }
        }
    }
}
