/*
 * Holds lines and polygons on A1 canvases to one rule: a single bit cannot be blended, so a pixel
 * is written where the full colour is stored and kept where it would be mixed. ExpectStoredPixels
 * turns the rule into a comparison by running one drawing on an A8 canvas and on two A1 canvases.
 * Other tests compare with bits worked out by hand, and the texture tests with a texel formula
 * laid over a checkerboard. Pattern, alpha and texture settings reach the drawing code through the
 * screen's attribute set, so they have to be in place before the draw.
 */
#include "PexlBitmapA1Fixture.h"
#include "PexlTestConstants.h"
#include "PexlTextureStateFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Pattern.h"
#include "paint/Pexl_Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The ColorKey bit serves two ends here: with RoundEnd it goes to lines that have round caps, and
// the polygon tests pass it to bring in the state's alpha.
constexpr uint32_t kCaps = Pexl_DrawFlags::ColorKey | Pexl_DrawFlags::RoundEnd;
constexpr uint32_t kStateAlpha = Pexl_DrawFlags::ColorKey;

constexpr uint32_t kWidth = 40;
constexpr uint32_t kHeight = 24;
constexpr uint8_t kGrey = 200;

// Lines and polygons on 40 x 24 A1 canvases. The line and polygon code is every family's: an A1 pixel is
// set (colour 1) or cleared (colour 0) exactly where the A8 family stores its value unblended, and left
// where the A8 family blends (a blend of 200 over 0 reaches at most 199).
class PexlBitmapA1ShapesTest : public PexlBitmapA1Fixture {
protected:
    Pexl_Bitmap* MakeA8(uint8_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::A8, kWidth, kHeight);
        std::memset(bitmap->GetPixels(), fill, static_cast<size_t>(bitmap->GetStride()) * kHeight);
        return bitmap;
    }

    static uint8_t Byte(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        return bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + x];
    }

    // Draws with draw(bitmap, colour) into an A8 canvas (value 200) and two A1 canvases (colour 1 over
    // clear bits, colour 0 over set bits); the A1 bits must follow the A8 pixels that hold 200. Returns
    // how many there are.
    template <class TDraw>
    int ExpectStoredPixels(TDraw draw, const std::string& name)
    {
        // The A8 run sets the standard for the other two, so the drawing must be repeatable, and
        // the canvases share one size so that clipping cuts them alike. Two A1 runs are needed:
        // colour 1 over clear bits shows stray sets, colour 0 over set bits stray clears.
        Pexl_Bitmap* grey = MakeA8(0);
        draw(grey, kGrey);
        Pexl_Bitmap* set = MakeA1(kWidth, kHeight, 0x00);
        draw(set, 1);
        Pexl_Bitmap* cleared = MakeA1(kWidth, kHeight, 0xFF);
        draw(cleared, 0);
        const auto stored = [&](int32_t x, int32_t y) { return Byte(grey, x, y) == kGrey; };
        ExpectBits(set, stored, name + ", colour 1");
        ExpectBits(cleared, [&](int32_t x, int32_t y) { return !stored(x, y); }, name + ", colour 0");
        // The count guards against an empty comparison: if nothing were drawn, the three canvases
        // would still agree, so callers check the number as well.
        int count = 0;
        for (int32_t y = 0; y < static_cast<int32_t>(kHeight); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(kWidth); ++x) {
                count += stored(x, y) ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace

TEST_F(PexlBitmapA1ShapesTest, HorizontalLineCrossesIntoTheNextByte)
{
    Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, 0);
    const float start[] = {3.0f, 2.0f};
    const float end[] = {12.0f, 2.0f};
    canvas->Line(start, end, 1, 0, 1.0f, 0.0f);
    ExpectBits(canvas, [](int32_t x, int32_t y) { return y == 2 && x >= 3 && x <= 12; }, "line");
    // The line includes both end pixels and splits at the byte border: pixels 3 to 7 are the low
    // five bits of byte 0, 0x1F, and 8 to 12 the high five of byte 1, 0xF8. Reading raw bytes
    // fixes the bit order without relying on Bit.
    const uint8_t* row = canvas->GetPixels() + 2 * canvas->GetStride();
    EXPECT_EQ(row[0], 0x1F);
    EXPECT_EQ(row[1], 0xF8);
}

TEST_F(PexlBitmapA1ShapesTest, LinesWriteOnlyThePixelsOtherFamiliesStore)
{
    struct Case {
        const char* name;
        float x0;
        float y0;
        float x1;
        float y1;
        uint32_t flags;
        float width;
        float endWidth;
        int expected; // -1: some pixels, 0: none
    };
    // Where 0 is expected, both A1 canvases must stay exactly as filled. With kPreclipped the
    // long, wide antialiased lines do store pixels, but the short one does not: from (10, 10) to
    // (12, 11) it is about 2.2 long and 6 wide, so it has no middle section with fully covered
    // rows. The solid line between the same ends stores some. Tapering takes a nonzero end width,
    // here 3 growing to 9.
    const Case cases[] = {
        {"thin solid diagonal", 2.0f, 3.0f, 30.0f, 17.0f, 0, 1.0f, 0.0f, -1},
        {"thin solid steep", 20.5f, 1.0f, 14.0f, 22.0f, 0, 1.0f, 0.0f, -1},
        {"thin antialiased", 2.0f, 3.0f, 30.0f, 17.0f, kAntialiased, 1.0f, 0.0f, 0},
        {"thin soft", 2.0f, 3.0f, 30.0f, 17.0f, kSoft, 1.0f, 0.0f, 0},
        {"wide solid", 4.0f, 5.0f, 33.0f, 14.0f, 0, 5.0f, 0.0f, -1},
        {"wide solid, caller clipped", 4.0f, 5.0f, 33.0f, 14.0f, kPreclipped, 5.0f, 0.0f, -1},
        {"wide solid, caller clipped, short", 10.0f, 10.0f, 12.0f, 11.0f, kPreclipped, 6.0f, 0.0f, -1},
        {"wide solid past the bitmap's side", -6.0f, 4.0f, 45.0f, 20.0f, 0, 4.0f, 0.0f, -1},
        {"wide solid tapering", 5.0f, 12.0f, 35.0f, 8.0f, 0, 3.0f, 9.0f, -1},
        {"wide solid with round caps", 8.0f, 8.0f, 30.0f, 15.0f, kCaps, 6.0f, 0.0f, -1},
        // The usual, clipped path of an antialiased line blends every pixel.
        {"wide antialiased", 6.0f, 12.0f, 34.0f, 12.0f, kAntialiased, 6.0f, 0.0f, 0},
        {"wide antialiased diagonal", 4.0f, 5.0f, 33.0f, 14.0f, kAntialiased, 6.0f, 0.0f, 0},
        // Caller clipped and longer than wide: the fully covered rows of the middle section.
        {"wide antialiased, caller clipped", 6.0f, 12.0f, 34.0f, 12.0f, kAntialiased | kPreclipped, 6.0f, 0.0f, -1},
        {"wide antialiased diagonal, caller clipped", 4.0f, 5.0f, 33.0f, 14.0f, kAntialiased | kPreclipped, 6.0f,
            0.0f, -1},
        {"wide antialiased, caller clipped, short", 10.0f, 10.0f, 12.0f, 11.0f, kAntialiased | kPreclipped, 6.0f,
            0.0f, 0},
        {"wide soft, caller clipped", 6.0f, 12.0f, 34.0f, 12.0f, kSoft | kAntialiased | kPreclipped, 8.0f, 0.0f,
            -1},
        {"wide antialiased with round caps", 8.0f, 8.0f, 30.0f, 15.0f, kAntialiased | kCaps | kPreclipped, 6.0f,
            0.0f, -1},
    };
    for (const Case& c : cases) {
        const float start[] = {c.x0, c.y0};
        const float end[] = {c.x1, c.y1};
        const int count = ExpectStoredPixels([&](Pexl_Bitmap* bitmap, uint32_t color) {
            bitmap->Line(start, end, color, c.flags, c.width, c.endWidth);
        }, c.name);
        if (c.expected == 0) {
            EXPECT_EQ(count, 0) << c.name;
        } else {
            EXPECT_GT(count, 10) << c.name;
        }
    }
}

TEST_F(PexlBitmapA1ShapesTest, PatternedLinesSetBitsByTheirRampEntries)
{
    // Black to white and back: the ramp's entries are the packing bitmap's own values.
    const uint32_t colors[] = {0xFF000000, 0xFFFFFFFF};
    // The packers lend their format to the ramps and are not drawn into: each ramp has to be
    // packed for the type of canvas it is used on, bytes for A8 and single bits for A1.
    Pexl_Bitmap* greyPacker = MakeA8(0);
    Pexl_Bitmap* bitPacker = MakeA1(8, 1, 0);
    const Pexl_Pattern greys(colors, 2, *greyPacker);
    const Pexl_Pattern bits(colors, 2, *bitPacker);
    Pexl_AttributeSet& a = screen->GetAttributes();
    a.SetFloat(Pexl_AttributeSet::PatternStep, 1.0f / 16.0f);
    a.SetFloat(Pexl_AttributeSet::PatternPosition, 0.0f);
    struct Case {
        const char* name;
        uint32_t flags;
        float width;
        bool drawn;
    };
    const Case cases[] = {
        {"solid", 0, 4.0f, true},
        {"solid, caller clipped", kPreclipped, 4.0f, true},
        {"antialiased", kAntialiased, 4.0f, false},
        {"antialiased, caller clipped", kAntialiased | kPreclipped, 4.0f, false},
    };
    for (const Case& c : cases) {
        const float start[] = {3.0f, 6.0f};
        const float end[] = {36.0f, 15.0f};
        const uint32_t flags = c.flags | Pexl_DrawFlags::Patterned;
        // The state holds one line pattern at a time, so it is exchanged before each of the two
        // draws; with the wrong ramp the entries would not fit the canvas.
        a.SetPointer(Pexl_AttributeSet::LinePattern, const_cast<Pexl_Pattern*>(&greys));
        Pexl_Bitmap* grey = MakeA8(0);
        grey->Line(start, end, 1, flags, c.width, 0.0f);
        a.SetPointer(Pexl_AttributeSet::LinePattern, const_cast<Pexl_Pattern*>(&bits));
        Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, 0);
        canvas->Line(start, end, 1, flags, c.width, 0.0f);
        // A solid patterned band stores every pixel: the bit is set where the grey entry is 128 or more,
        // the level at which a colour counts as bright.
        int set = 0;
        // Counts the dark pixels of levels 1 to 127. Level 0 is left out because it may be an
        // untouched pixel as well as a black entry, and the bit is expected clear either way. With
        // both counts above 10, the drawn cases are known to have entries on both sides of 128.
        int clear = 0;
        for (int32_t y = 0; y < static_cast<int32_t>(kHeight); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(kWidth); ++x) {
                const uint8_t level = Byte(grey, x, y);
                const int expected = c.drawn && level >= 128 ? 1 : 0;
                EXPECT_EQ(Bit(canvas, x, y), expected) << c.name << " at " << x << ", " << y;
                set += Bit(canvas, x, y);
                clear += level != 0 && level < 128 ? 1 : 0;
            }
        }
        if (c.drawn) {
            EXPECT_GT(set, 10) << c.name;
            EXPECT_GT(clear, 10) << c.name;
        }
    }
    // The patterns are locals while the attribute set belongs to the screen, so the pointer is
    // taken out before they go out of scope.
    a.SetPointer(Pexl_AttributeSet::LinePattern, nullptr);
}

TEST_F(PexlBitmapA1ShapesTest, AntialiasedRectangleKeepsTheBitsItsEdgesCross)
{
    const float square[] = {0.5f, 0.5f, 10.5f, 0.5f, 10.5f, 10.5f, 0.5f, 10.5f};
    for (uint32_t color : {1u, 0u}) {
        Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, color != 0 ? 0x00 : 0xFF);
        canvas->Polygon(square, 4, color, kAntialiased);
        // The edges at 0.5 and 10.5 run through rows and columns 0 and 10, whose pixels are partly
        // covered and would be blended, so their bits stay. Pixels 1 to 9 are fully covered and
        // take the colour. For colour 0 the canvas starts set and the expectation is inverted:
        // inner bits clear, the rest set.
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            const bool inner = x >= 1 && x <= 9 && y >= 1 && y <= 9;
            return inner == (color != 0);
        }, "colour " + std::to_string(color));
    }
}

TEST_F(PexlBitmapA1ShapesTest, PolygonsWriteOnlyThePixelsOtherFamiliesStore)
{
    struct Case {
        const char* name;
        std::vector<float> points;
    };
    const Case cases[] = {
        {"rectangle", {2.3f, 1.6f, 17.8f, 1.6f, 17.8f, 9.2f, 2.3f, 9.2f}},
        {"triangle", {3.0f, 2.0f, 33.5f, 7.25f, 12.75f, 21.0f}},
        // A U: rows 5 to 9 have an outside gap between two runs; its start moves through the bytes.
        {"concave", {1.0f, 1.0f, 29.0f, 1.0f, 29.0f, 12.0f, 19.8f, 12.0f, 19.8f, 4.0f, 9.7f, 4.0f, 9.7f, 12.0f,
                        1.0f, 12.0f}},
        {"cut by the bitmap", {-5.0f, -3.0f, 50.0f, 4.0f, 20.0f, 40.0f}},
    };
    for (const Case& c : cases) {
        const auto count = static_cast<uint32_t>(c.points.size() / 2);
        for (uint32_t flags : {0u, kAntialiased}) {
            const std::string name = std::string(c.name) + (flags != 0 ? ", antialiased" : "");
            const int stored = ExpectStoredPixels([&](Pexl_Bitmap* bitmap, uint32_t color) {
                bitmap->Polygon(c.points.data(), count, color, flags);
            }, name);
            EXPECT_GT(stored, 20) << name;
        }
    }
    // The concave polygon's second run in row 7 starts at its own edge's column: the plain fill moves x by
    // 0.1 and spans the columns trunc(left) to trunc(right - 0.5), so 1.1 to 9.3 and 19.9 to 28.6.
    Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, 0);
    // Comparing canvases would pass a mistake that both families share, so this row is held to
    // fixed columns. Column 19 lies inside byte 2, with mask 0x80 >> 3 = 0x10, and the gap from 10
    // to 18 must stay clear. The index relies on the concave polygon, 8 points, being the third
    // case.
    canvas->Polygon(cases[2].points.data(), 8, 1, 0);
    for (int32_t x = 0; x < 32; ++x) {
        EXPECT_EQ(Bit(canvas, x, 7), (x >= 1 && x <= 9) || (x >= 19 && x <= 28) ? 1 : 0) << "column " << x;
    }
}

TEST_F(PexlBitmapA1ShapesTest, PolygonsBelowFullStateAlphaWriteNothing)
{
    Pexl_AttributeSet& a = screen->GetAttributes();
    a.SetByte(Pexl_AttributeSet::AlphaEnabled, 1);
    const float triangle[] = {3.0f, 2.0f, 33.5f, 7.25f, 12.75f, 21.0f};
    // Below 255 the polygon would have to blend, which one bit cannot do, so even 254 writes
    // nothing. The canvas holds the opposite of the colour, which makes a stray write show.
    for (uint8_t alpha : {0, 128, 254}) {
        a.SetByte(Pexl_AttributeSet::Alpha, alpha);
        for (uint32_t flags : {kStateAlpha, kStateAlpha | kAntialiased}) {
            for (uint32_t color : {1u, 0u}) {
                const uint8_t fill = color != 0 ? 0x00 : 0xFF;
                Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, fill);
                canvas->Polygon(triangle, 3, color, flags);
                ExpectBits(canvas, [&](int32_t, int32_t) { return fill != 0; },
                    "alpha " + std::to_string(alpha) + " flags " + std::to_string(flags));
            }
        }
    }
    // The state's alpha 255 draws.
    a.SetByte(Pexl_AttributeSet::Alpha, 255);
    Pexl_Bitmap* canvas = MakeA1(kWidth, kHeight, 0);
    canvas->Polygon(triangle, 3, 1, kStateAlpha);
    // The pixel lies well inside the triangle: in column 12 the top edge is at about y = 3.5, and
    // in row 8 the left edge is at about x = 6.
    EXPECT_EQ(Bit(canvas, 12, 8), 1);
    a.SetByte(Pexl_AttributeSet::AlphaEnabled, 0);
}

namespace {

// Textured polygons with the direct mapping u = x, v = y over a 24 x 20 square.
class PexlBitmapA1TextureTest : public PexlTextureStateFixture<PexlBitmapA1ShapesTest> {
protected:
    // A size x size texture of the type; an A1 texture holds texel(x, y) in its bits.
    void MakeTexture(uint32_t type, uint32_t size)
    {
        MakeTextureOf(type, size, [type, size](Pexl_Bitmap* level) {
            // For A1 the fill matters in the bits past the texture's width, since SetBit writes
            // each texel as set or clear: a 4-wide row uses the upper half of its byte. A8
            // textures are solid 0xFF, so drawing one would disturb the checkerboard.
            std::memset(level->GetPixels(), type == Pexl_PixelType::A1 ? 0 : 0xFF, level->GetStride() * size);
            if (type == Pexl_PixelType::A1) {
                for (uint32_t y = 0; y < size; ++y) {
                    for (uint32_t x = 0; x < size; ++x) {
                        SetBit(level, static_cast<int32_t>(x), static_cast<int32_t>(y), Texel(x, y, size));
                    }
                }
            }
        });
    }

    static bool Texel(uint32_t x, uint32_t y, uint32_t size)
    {
        // Steps of 5 and 3 modulo 7 give an uneven pattern in which a sample off by a column or
        // row shows. Row 0 of an 8-wide texture reads 1 0 0 1 0 0 1 1, byte 0x93, and the
        // reduction by size makes canvas column 8 read texel 0 again.
        return ((x % size) * 5 + (y % size) * 3) % 7 < 3;
    }

    Pexl_Bitmap* Canvas() { return MakeCheckered(kWidth, kHeight); }
};

} // namespace

TEST_F(PexlBitmapA1TextureTest, TexelsAreCopiedOrAddedBitForBit)
{
    enum class Result { Copy, Or, Nothing };
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t size;
        uint32_t mode;
        uint8_t alphaOn;
        Result result;
    };
    const Case cases[] = {
        {"copy", Pexl_PixelType::A1, 8, 0, 0, Result::Copy},
        {"copy of a 16-wide texture", Pexl_PixelType::A1, 16, 0, 0, Result::Copy},
        // Four texels a row still take a whole byte.
        {"copy of a 4-wide texture", Pexl_PixelType::A1, 4, 0, 0, Result::Copy},
        {"add", Pexl_PixelType::A1, 8, 2, 0, Result::Or},
        {"add with the state's alpha", Pexl_PixelType::A1, 8, 2, 1, Result::Or},
        {"copy with the state's alpha", Pexl_PixelType::A1, 8, 0, 1, Result::Nothing},
        {"tint", Pexl_PixelType::A8, 8, 3, 0, Result::Nothing},
        {"tint with an A1 texture", Pexl_PixelType::A1, 8, 3, 0, Result::Nothing},
        {"copy of an A8 texture", Pexl_PixelType::A8, 8, 0, 0, Result::Nothing},
    };
    for (const Case& c : cases) {
        for (uint32_t flags : {0u, kAntialiased}) {
            MakeTexture(c.type, c.size);
            Pexl_AttributeSet& a = screen->GetAttributes();
            a.SetInt(Pexl_AttributeSet::TextureCombine, c.mode);
            a.SetByte(Pexl_AttributeSet::AlphaEnabled, c.alphaOn);
            // The alpha is 128 in the cases that leave AlphaEnabled at 0 too, and there it must
            // not keep the copy from writing.
            a.SetByte(Pexl_AttributeSet::Alpha, 128);
            a.SetInt(Pexl_AttributeSet::Color, 1);
            // This goes to 0 after the texture and the attributes have changed and before the
            // fill, so that a case draws from the settings just made and not from state kept from
            // the case before.
            a.SetByte(Pexl_AttributeSet::TextureStateValid, 0);
            Pexl_Bitmap* canvas = Canvas();
            Fill(canvas, flags, 1);
            // The checkerboard tells the results apart: at (1, 0) the texel is 0 over a set bit,
            // so a copy clears it and an add keeps it, while at (0, 0) the texel is 1 over a clear
            // bit and both set it. Antialiasing is held to the same bits, since the square's edges
            // lie on whole pixels.
            ExpectBits(canvas, [&](int32_t x, int32_t y) {
                const bool inside = x < 24 && y < 20;
                const bool texel = Texel(static_cast<uint32_t>(x), static_cast<uint32_t>(y), c.size);
                if (!inside || c.result == Result::Nothing) {
                    return Checker(x, y);
                }
                return c.result == Result::Copy ? texel : texel || Checker(x, y);
            }, std::string(c.name) + (flags != 0 ? ", antialiased" : ""));
        }
    }
}
