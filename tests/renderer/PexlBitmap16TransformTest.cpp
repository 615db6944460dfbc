/*
 * Draws small sources into 40 x 40 RGB565 and RGB555 bitmaps through the four transformed blits
 * and reads the 16-bit results back. Numbered sources settle the geometry: a pixel's value tells
 * its source position, so comparing the set of changed pixels checks place, sampling and clipping
 * at once. Uniform sources settle the colour arithmetic, where one or two destination pixels are
 * enough. Many expected blends call the families' own blend functions at a stated weight, so those
 * cases pin the weight a blit derives, not the blend formula.
 */
#include "PexlBitmap16Fixture.h"

#include "core/Pexl_PixelType.h"
#include "families/rgb555/Pexl_RGB555Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_BilinearRGB565.h"
#include "PexlTestConstants.h"

#include <cstdint>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr uint16_t kUntouched16 = 0x5555;
constexpr float kPi = std::numbers::pi_v<float>;

// Rotated blits into 40 x 40 bitmaps of the 16-bit families filled with kUntouched16; sources are placed at
// scales 1 with the pivot (0, 0).
class PexlBitmap16TransformTest : public PexlBitmap16Fixture {
protected:
    Pexl_Bitmap* Dest(uint32_t type, uint16_t fill = kUntouched16)
    {
        return MakeFilled<uint16_t>(type, 40, 40, fill);
    }

    // A 16-bit source whose pixel (x, y) is Value(x, y).
    Pexl_Bitmap* Numbered(uint32_t type, uint32_t width, uint32_t height)
    {
        // MakeSource gets a width but no height, so the pixels must come row by row with y as the
        // outer loop; 8 pixels at width 4 make 2 rows.
        std::vector<uint16_t> pixels;
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                pixels.push_back(Value(x, y));
            }
        }
        return MakeSource(type, width, pixels);
    }

    // A row adds 0x40 and a column adds 2, so values stay distinct while x is below 32: (1, 0)
    // gives 0x0103 and (2, 1) gives 0x0145. The sizes used here stay far below kUntouched16.
    static uint16_t Value(uint32_t x, uint32_t y) { return static_cast<uint16_t>(0x0100 + y * 0x40 + x * 2 + 1); }

    static void Place(Pexl_Bitmap* dest, Pexl_Bitmap* source, float x, float y, float angle = 0.0f,
        uint32_t flags = 0, uint8_t alpha = 255, uint32_t key = 0)
    {
        // With the pivot at (0, 0), x and y are where the source's top left corner lands and the
        // point about which the angle turns it. That is why a half turn at (10, 20) covers columns
        // 6 to 9 and rows 18 and 19.
        dest->TransformedBlit(source, static_cast<int32_t>(source->GetWidth()),
            static_cast<int32_t>(source->GetHeight()), 0, 0, x, y, angle, flags, 1.0f, 1.0f, 0.0f, 0.0f, alpha,
            key);
    }

    // Every pixel that is not kUntouched16, with its value.
    static std::set<std::pair<std::pair<int32_t, int32_t>, uint16_t>> Changed(const Pexl_Bitmap* dest)
    {
        // Keeping position and value together makes a comparison catch a missing pixel, a wrong
        // sample and a write outside the expected area alike. A pixel written with kUntouched16
        // itself would go unnoticed.
        std::set<std::pair<std::pair<int32_t, int32_t>, uint16_t>> changed;
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                if (Pixel16(dest, x, y) != kUntouched16) {
                    changed.insert({{x, y}, Pixel16(dest, x, y)});
                }
            }
        }
        return changed;
    }
};

// Where each destination pixel takes its source pixel from.
struct Mapping {
    int32_t x;
    int32_t y;
    uint32_t sourceX;
    uint32_t sourceY;
};

} // namespace

TEST_F(PexlBitmap16TransformTest, NearestSamplesLandWhereTheAngleAndPositionPutThem)
{
    struct Case {
        const char* name;
        float x, y, angle;
        std::vector<Mapping> pixels;
    };
    // The first three lists are filled by index in the loops below, so these entries have to keep
    // their places. In the fourth case 65536 is one source pixel: pixel 10 would sit at -0.25 and
    // is held at 0, pixel 11 is at 0.75 (49152) and reads column 0 again, and pixel 12 at 1.75
    // reads column 1.
    std::vector<Case> cases = {
        {"angle 0", 10.0f, 20.0f, 0.0f, {}},
        {"angle pi", 10.0f, 20.0f, kPi, {}},
        {"angle pi/2", 10.0f, 20.0f, kPi / 2.0f, {}},
        // Row 20 samples u = 0, 49152, 114688, 180224 at v = 32767.
        {"quarter and half pixel", 10.25f, 20.5f, 0.0f,
            {{10, 20, 0, 0}, {11, 20, 0, 0}, {12, 20, 1, 0}, {13, 20, 2, 0}, {10, 21, 0, 1}, {11, 21, 0, 1},
                {12, 21, 1, 1}, {13, 21, 2, 1}}},
    };
    // A half turn reverses both axes about (10, 20): source (0, 0) lands at (9, 19) and source (3,
    // 1) at (6, 18).
    for (uint32_t i = 0; i < 4; ++i) {
        for (uint32_t j = 0; j < 2; ++j) {
            cases[0].pixels.push_back({static_cast<int32_t>(10 + i), static_cast<int32_t>(20 + j), i, j});
            cases[1].pixels.push_back({static_cast<int32_t>(6 + i), static_cast<int32_t>(18 + j), 3 - i, 1 - j});
        }
    }
    // A quarter turn makes the 4 x 2 source 2 wide and 4 tall, with source columns running down
    // and source rows running leftwards: source (0, 0) lands at (9, 20), source (3, 1) at (8, 23).
    for (uint32_t i = 0; i < 2; ++i) {
        for (uint32_t j = 0; j < 4; ++j) {
            cases[2].pixels.push_back({static_cast<int32_t>(8 + i), static_cast<int32_t>(20 + j), j, 1 - i});
        }
    }
    for (const uint32_t type : {Pexl_PixelType::RGB565, Pexl_PixelType::RGB555}) {
        for (const Case& c : cases) {
            Pexl_Bitmap* dest = Dest(type);
            Place(dest, Numbered(type, 4, 2), c.x, c.y, c.angle);
            std::set<std::pair<std::pair<int32_t, int32_t>, uint16_t>> expected;
            for (const Mapping& m : c.pixels) {
                expected.insert({{m.x, m.y}, Value(m.sourceX, m.sourceY)});
            }
            EXPECT_EQ(Changed(dest), expected) << c.name << " type " << type;
        }
    }
}

TEST_F(PexlBitmap16TransformTest, HalfPixelPositionSamplesTheEdgeFirst)
{
    // A 4 x 3 RGB555 source at x 10.5: every row draws pixels 10 to 13 from source columns 0, 0, 1, 2.
    Pexl_Bitmap* dest = Dest(Pexl_PixelType::RGB555);
    Place(dest, Numbered(Pexl_PixelType::RGB555, 4, 3), 10.5f, 20.0f);
    // Pixel 10 lies half a pixel before the source's start and is held at column 0; pixel 11, at
    // 0.5, reads column 0 again. Column 3 is not reached within the four pixels.
    const uint32_t columns[] = {0, 0, 1, 2};
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Pixel16(dest, 10 + i, 20 + row), Value(columns[i], static_cast<uint32_t>(row)))
                << "row " << row << " pixel " << i;
        }
    }
    // These are the 4 x 3 pixels just read, so pixel 14 stays untouched although the shifted
    // source reaches half way into it.
    EXPECT_EQ(Changed(dest).size(), 12u);
}

TEST_F(PexlBitmap16TransformTest, ClipLeftCutsTheSpanByWholeSourceSteps)
{
    Pexl_Bitmap* dest = Dest(Pexl_PixelType::RGB565);
    // The left edge cuts pixels 10 and 11 off the span, and the sample position has to advance by
    // the same two steps. If only the start moved, pixel 12 would show Value(0, 0) instead of
    // Value(2, 0).
    dest->SetClipRect(12, 0, 39, 39);
    Place(dest, Numbered(Pexl_PixelType::RGB565, 4, 2), 10.0f, 20.0f);
    const std::set<std::pair<std::pair<int32_t, int32_t>, uint16_t>> expected = {
        {{12, 20}, Value(2, 0)}, {{13, 20}, Value(3, 0)}, {{12, 21}, Value(2, 1)}, {{13, 21}, Value(3, 1)}};
    EXPECT_EQ(Changed(dest), expected);
}

TEST_F(PexlBitmap16TransformTest, KeyedSourcesSkipTheirKeyAndOnlyTheirs)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t key;
        size_t changed;
    };
    // The source has 8 pixels, so 7 change when the key matches one. The key counts with its full
    // 32 bits: 0x10103 shares its low half with pixel (1, 0), 0x0103, yet matches nothing. Cutting
    // it to 16 bits would give 7 there too.
    const Case cases[] = {
        {"565 key of pixel (1, 0)", Pexl_PixelType::RGB565, Value(1, 0), 7},
        {"565 key above 16 bits", Pexl_PixelType::RGB565, 0x10000u + Value(1, 0), 8},
        {"555 key of pixel (1, 0)", Pexl_PixelType::RGB555, Value(1, 0), 7},
        {"555 key above 16 bits", Pexl_PixelType::RGB555, 0x10000u + Value(1, 0), 8},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.type);
        Place(dest, Numbered(c.type, 4, 2), 10.0f, 20.0f, 0.0f, kKeyed, 255, c.key);
        EXPECT_EQ(Changed(dest).size(), c.changed) << c.name;
        if (c.changed == 7) {
            EXPECT_EQ(Pixel16(dest, 11, 20), kUntouched16) << c.name;
        }
    }
}

TEST_F(PexlBitmap16TransformTest, FilteredSampleMixesTheNeighbourhoodWithTheSampleWeights)
{
    // Row 20 samples u = 0, 49152, 98304, 147456 at v = 32767: pixel 11 weighs 192 right, 127 down.
    Pexl_Bitmap* dest = Dest(Pexl_PixelType::RGB565);
    // u = 49152 lies in column 0 with 49152 >> 8 = 192 towards column 1, and v = 32767 gives 127
    // towards row 1. The neighbourhood is therefore 0xF800 and 0x07E0 above 0x0000 and 0x1234,
    // four different values, so that a swapped neighbour shows.
    const std::vector<uint16_t> pixels = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x1234, 0x8410, 0xFFFF};
    Place(dest, MakeSource(Pexl_PixelType::RGB565, 4, pixels), 10.0f, 20.0f, 0.0f, kFiltered);
    EXPECT_EQ(Pixel16(dest, 11, 20), Pexl_BilinearRGB565(0xF800, 0x07E0, 0x0000, 0x1234, 192, 127));
}

TEST_F(PexlBitmap16TransformTest, SourcesBecomeTheFamilysPixels)
{
    struct Case {
        const char* name;
        uint32_t destType;
        uint32_t sourceType;
        uint32_t sourcePixel;
        uint8_t alpha;
        uint16_t expected;
    };
    // R4 = 8, G4 = 12, B4 = 4 give R5 = 17, G6 = 51, B5 = 8.
    constexpr uint16_t k4444 = (17 << 11) | (51 << 5) | 8;
    // Channels of 8 bits are cut to their upper bits: 0x10FF08 gives 2, 63 and 1, packed as
    // 0x17E1. The A5_2 bytes 0x7A and 0x7C share the upper five bits, 15, but the second comes out
    // black, so the low bits decide whether the level counts. ARGB32 pixels of alpha 0 are still
    // written, as this blit takes their colour alone. The last two cases are one step of alpha
    // apart: 255 stores the pixel with bit 15, 254 goes through the blend.
    const Case cases[] = {
        {"565 from RGB32", Pexl_PixelType::RGB565, Pexl_PixelType::RGB32, 0xFF10FF08, 255, 0x17E1},
        {"565 from ARGB32 ignores alpha", Pexl_PixelType::RGB565, Pexl_PixelType::ARGB32, 0x0010FF08, 255, 0x17E1},
        {"565 from A8 grey", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 0x84, 255, (16 << 11) | (33 << 5) | 16},
        {"565 from A5_2 0x7A", Pexl_PixelType::RGB565, Pexl_PixelType::A5_2, 0x7A, 255, (15 << 11) | (30 << 5) | 15},
        {"565 from A5_2 empty code", Pexl_PixelType::RGB565, Pexl_PixelType::A5_2, 0x7C, 255, 0x0000},
        {"565 from ARGB4444", Pexl_PixelType::RGB565, Pexl_PixelType::ARGB4444, 0xF8C4, 255, k4444},
        {"565 at alpha 0 keeps", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0xFFFF, 0, kUntouched16},
        {"555 from A5_2 0x7A", Pexl_PixelType::RGB555, Pexl_PixelType::A5_2, 0x7A, 255, 0x3DEF},
        {"555 from A5_2 full", Pexl_PixelType::RGB555, Pexl_PixelType::A5_2, 0xFE, 255, 0x7FFF},
        {"555 from A5_2 empty is black", Pexl_PixelType::RGB555, Pexl_PixelType::A5_2, 0x00, 255, 0x0000},
        {"555 from transparent red", Pexl_PixelType::RGB555, Pexl_PixelType::ARGB32, 0x00FF0000, 255, 0x7C00},
        {"555 keeps bit 15", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0xFC00, 255, 0xFC00},
        {"555 blended clears bit 15", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0xFC00, 254,
            Pexl_RGB555Rules::Blend(kUntouched16, 0xFC00, 254)},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.destType);
        Pexl_Bitmap* source = MakeUniform(c.sourceType, 2, 2, c.sourcePixel);
        Place(dest, source, 10.0f, 10.0f, 0.0f, 0, c.alpha);
        EXPECT_EQ(Pixel16(dest, 10, 10), c.expected) << c.name;
    }
}

TEST_F(PexlBitmap16TransformTest, WhatHasNoKernelOrNoSizeDrawsNothing)
{
    struct Case {
        const char* name;
        uint32_t destType;
        uint32_t sourceType;
        uint32_t flags;
        int32_t width;
    };
    const Case cases[] = {
        {"565 from RGB555", Pexl_PixelType::RGB565, Pexl_PixelType::RGB555, 0, 2},
        {"565 from keyed ARGB32", Pexl_PixelType::RGB565, Pexl_PixelType::ARGB32, kKeyed, 2},
        {"565 from keyed RGB32", Pexl_PixelType::RGB565, Pexl_PixelType::RGB32, kKeyed, 2},
        {"565 of width 0", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0, 0},
        {"555 from RGB565", Pexl_PixelType::RGB555, Pexl_PixelType::RGB565, 0, 2},
        {"555 from keyed RGB32", Pexl_PixelType::RGB555, Pexl_PixelType::RGB32, kKeyed, 2},
        {"555 of width 0", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.destType);
        Pexl_Bitmap* source = MakeUniform(c.sourceType, 2, 2, 0xFFFFFFFF);
        // The source is all ones and the key is 0, so an empty result cannot come from pixels that
        // match the key. In the width 0 cases the source itself is still 2 x 2.
        dest->TransformedBlit(source, c.width, 2, 0, 0, 10.0f, 10.0f, 0.0f, c.flags, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
        EXPECT_TRUE(Changed(dest).empty()) << c.name;
    }
    // No source at all, through every operation.
    for (const uint32_t type : {Pexl_PixelType::RGB565, Pexl_PixelType::RGB555}) {
        // One destination takes the four calls in turn and is checked once after them; the masked
        // blit gets neither a source nor a plane.
        Pexl_Bitmap* dest = Dest(type);
        dest->TransformedBlit(nullptr, 2, 2, 0, 0, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
        dest->TransformedBlitMasked(nullptr, nullptr, 2, 2, 0, 0, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
        dest->TransformedBlitColored(nullptr, 2, 2, 0, 0, 10.0f, 10.0f, 0xFFFF, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
        dest->TransformedBlitTwoColor(
            nullptr, 2, 2, 0, 0, 10.0f, 10.0f, 0xFFFF, 0, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
        EXPECT_TRUE(Changed(dest).empty()) << "type " << type;
    }
}

TEST_F(PexlBitmap16TransformTest, AlphaPlanesBlendEveryPixel)
{
    struct Case {
        const char* name;
        uint32_t destType;
        uint32_t sourceType;
        uint32_t sourcePixel;
        // Wider than a byte because plane byte 0 is a case of its own: it hides the source,
        // whereas a missing plane leaves the weight to the source's own alpha.
        int32_t plane; // byte of an A8 plane, or -1 for none
        uint8_t alpha;
        uint16_t expected;
    };
    // The destination starts black, so the result shows the weight directly. 0x7BDE is 30 in each
    // RGB555 channel, one short of white, while RGB565 reaches 0xFFFF from the same plane and
    // alpha. 128 x 128 / 255 is 64.25, hence 64. The 4-bit alpha 8 of 0x8FFF widens to 8 x 17 =
    // 0x88.
    const Case cases[] = {
        // The blend at weight 255 stops a channel rising from 0 at 30.
        {"555 white through 255", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0x7FFF, 255, 255, 0x7BDE},
        // 0x80 x 0x80 rounded: weight 64.
        {"555 white through 128 at 128", Pexl_PixelType::RGB555, Pexl_PixelType::RGB555, 0x7FFF, 128, 128,
            Pexl_RGB555Rules::Blend(0, 0x7FFF, 64)},
        {"555 through 0 keeps", Pexl_PixelType::RGB555, Pexl_PixelType::A8, 0xFF, 0, 255, 0x0000},
        {"565 white through 255", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0xFFFF, 255, 255, 0xFFFF},
        {"565 white through 128 at 254", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0xFFFF, 128, 254,
            Pexl_BlendRGB565(0, 0xFFFF, 128)},
        {"565 RGB565 without a plane draws nothing", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565, 0xFFFF, -1, 255,
            0x0000},
        {"565 ARGB32 by its own alpha", Pexl_PixelType::RGB565, Pexl_PixelType::ARGB32, 0x80FFFFFF, -1, 255,
            Pexl_BlendRGB565(0, 0xFFFF, 128)},
        {"565 ARGB4444 by its own alpha", Pexl_PixelType::RGB565, Pexl_PixelType::ARGB4444, 0x8FFF, -1, 255,
            Pexl_BlendRGB565(0, 0xFFFF, 0x88)},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.destType, 0);
        Pexl_Bitmap* source = MakeUniform(c.sourceType, 2, 2, c.sourcePixel);
        Pexl_Bitmap* plane =
            c.plane >= 0 ? MakeFilled<uint8_t>(Pexl_PixelType::A8, 2, 2, static_cast<uint8_t>(c.plane)) : nullptr;
        dest->TransformedBlitMasked(source, plane, 2, 2, 0, 0, 10.0f, 10.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, c.alpha);
        EXPECT_EQ(Pixel16(dest, 10, 10), c.expected) << c.name;
    }
}

TEST_F(PexlBitmap16TransformTest, OneColourThroughCoverage)
{
    struct Case {
        const char* name;
        uint32_t destType;
        uint32_t sourceType;
        uint8_t byte;
        uint8_t alpha;
        int32_t weight; // of the colour over the background, or -1 for untouched
    };
    // Coverage and alpha multiply: 255 at 128 weighs 128, and 128 at 128 weighs 64. The upper five
    // bits of 0x7A are 15, which widen to (15 << 3) | (15 >> 2) = 123. Coverage 1 is expected to
    // blend at weight 1 and not to count as empty.
    const Case cases[] = {
        {"565 A8 0", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 0, 255, -1},
        {"565 A8 255", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 255, 255, 255},
        {"565 A8 255 at 128", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 255, 128, 128},
        {"565 A8 128 at 128", Pexl_PixelType::RGB565, Pexl_PixelType::A8, 128, 128, 64},
        {"565 A5_2 code 4 is empty", Pexl_PixelType::RGB565, Pexl_PixelType::A5_2, 0x04, 255, -1},
        {"565 A5_2 full", Pexl_PixelType::RGB565, Pexl_PixelType::A5_2, 0x06, 255, 255},
        {"565 A5_2 0x7A", Pexl_PixelType::RGB565, Pexl_PixelType::A5_2, 0x7A, 255, 123},
        {"555 A8 1", Pexl_PixelType::RGB555, Pexl_PixelType::A8, 1, 255, 1},
        {"555 A8 255 at 254", Pexl_PixelType::RGB555, Pexl_PixelType::A8, 255, 254, 254},
    };
    // The value is small but not zero in each channel of either layout, and the colour is full red
    // and blue without green, so a blend has to raise two channels and lower the third.
    const uint16_t background = 0x0841;
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.destType, background);
        const uint16_t color = c.destType == Pexl_PixelType::RGB565 ? 0xF81F : 0x7C1F;
        Pexl_Bitmap* source = MakeFilled<uint8_t>(c.sourceType, 2, 2, c.byte);
        dest->TransformedBlitColored(source, 2, 2, 0, 0, 10.0f, 10.0f, color, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, c.alpha);
        const uint16_t expected = c.weight < 0 ? background
            : c.destType == Pexl_PixelType::RGB565
            ? Pexl_BlendRGB565(background, color, static_cast<uint32_t>(c.weight))
            : Pexl_RGB555Rules::Blend(background, color, static_cast<uint32_t>(c.weight));
        EXPECT_EQ(Pixel16(dest, 10, 10), expected) << c.name;
    }
}

TEST_F(PexlBitmap16TransformTest, RampCodesChooseTheTwoColours)
{
    constexpr uint16_t kColor1 = 0xF800;
    constexpr uint16_t kColor2 = 0x001F;
    constexpr uint16_t kBackground = 0x07E0;
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint8_t byte;
        uint8_t alpha;
        uint16_t expected;
    };
    // Byte 0x7A mixes the two colours with no background, while 0xFC and 0x04 lay colour 1 over
    // the background. A8 bytes are read as codes here, not as coverage, so 0x80 ends as empty. A
    // full code at alpha 128 blends at 127, one below the weight TransformedBlitColored gives full
    // coverage at that alpha.
    const Case cases[] = {
        {"full code writes colour 2", Pexl_PixelType::A5_2, 0x06, 255, kColor2},
        {"partial code of 255 writes colour 1", Pexl_PixelType::A5_2, 0xFC, 255, kColor1},
        {"partial code of 4", Pexl_PixelType::A5_2, 0x04, 255, Pexl_BlendRGB565(kBackground, kColor1, 4)},
        {"mix code 0x7A", Pexl_PixelType::A5_2, 0x7A, 255, Pexl_BlendRGB565(kColor1, kColor2, 123)},
        {"byte 0", Pexl_PixelType::A5_2, 0x00, 255, kBackground},
        {"byte 1", Pexl_PixelType::A5_2, 0x01, 255, kBackground},
        {"empty code 0x08", Pexl_PixelType::A5_2, 0x08, 255, kBackground},
        {"full code at 128", Pexl_PixelType::A5_2, 0x06, 128, Pexl_BlendRGB565(kBackground, kColor2, 127)},
        {"A8 255 is a full code", Pexl_PixelType::A8, 0xFF, 255, kColor2},
        {"A8 128 is an empty code", Pexl_PixelType::A8, 0x80, 255, kBackground},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(Pexl_PixelType::RGB565, kBackground);
        Pexl_Bitmap* source = MakeFilled<uint8_t>(c.sourceType, 2, 2, c.byte);
        dest->TransformedBlitTwoColor(source, 2, 2, 0, 0, 10.0f, 10.0f, kColor1, kColor2, 0.0f, 0, 1.0f, 1.0f, 0.0f,
            0.0f, c.alpha);
        EXPECT_EQ(Pixel16(dest, 10, 10), c.expected) << c.name;
    }
    // Filtered: a block of equal codes gives their colour and alpha at any weights; one whose bytes are all
    // 0 or 1 leaves the pixel.
    const Case filtered[] = {
        {"filtered full codes", Pexl_PixelType::A5_2, 0x06, 255, kColor2},
        {"filtered mix codes", Pexl_PixelType::A5_2, 0x7A, 255, Pexl_BlendRGB565(kColor1, kColor2, 123)},
        {"filtered bytes of 1", Pexl_PixelType::A5_2, 0x01, 255, kBackground},
    };
    for (const Case& c : filtered) {
        Pexl_Bitmap* dest = Dest(Pexl_PixelType::RGB565, kBackground);
        Pexl_Bitmap* source = MakeFilled<uint8_t>(c.sourceType, 3, 3, c.byte);
        // Interpolating equal codes must not shift the result: 0x7A mixed with itself still has to
        // weigh 123. Two pixels on the diagonal are read so that more than one sample position is
        // tried.
        dest->TransformedBlitTwoColor(source, 3, 3, 0, 0, 10.0f, 10.0f, kColor1, kColor2, 0.0f, kFiltered, 1.0f,
            1.0f, 0.0f, 0.0f, c.alpha);
        EXPECT_EQ(Pixel16(dest, 10, 10), c.expected) << c.name;
        EXPECT_EQ(Pixel16(dest, 11, 11), c.expected) << c.name;
    }
}
