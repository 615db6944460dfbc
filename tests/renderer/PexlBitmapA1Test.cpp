#include "PexlBitmapA1Fixture.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "tables/Pexl_BuiltinFont.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using PexlBitmapA1Test = PexlBitmapA1Fixture;

} // namespace

TEST_F(PexlBitmapA1Test, RowsTakeWholeBytesWithTheFirstPixelInTheTopBit)
{
    struct Case {
        uint32_t width;
        uint32_t stride;
    };
    const Case cases[] = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {33, 5}};
    for (const Case& c : cases) {
        const Pexl_Bitmap* bitmap = MakeA1(c.width, 2, 0);
        EXPECT_EQ(bitmap->GetPixelType(), Pexl_PixelType::A1) << "width " << c.width;
        EXPECT_EQ(bitmap->GetStride(), c.stride) << "width " << c.width;
    }
    // Pixel 8 of row 0 of a 9-wide bitmap is bit 7 of byte 1; pixel 2 of row 1 is bit 5 of byte 2.
    Pexl_Bitmap* bitmap = MakeA1(9, 2, 0);
    bitmap->FillRect(1, 1, 8, 0, 0xFFFFFFFF, 0);
    bitmap->FillRect(1, 1, 2, 1, 0xFFFFFFFF, 0);
    const uint8_t* bytes = bitmap->GetPixels();
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x80);
    EXPECT_EQ(bytes[2], 0x20);
    EXPECT_EQ(bytes[3], 0x00);
}

TEST_F(PexlBitmapA1Test, ColoursBecomeBitsByBrightness)
{
    struct Case {
        uint8_t r;
        uint8_t g;
        uint8_t b;
        uint32_t expected;
    };
    // Set when r + 2g + b >= 512.
    const Case cases[] = {
        {128, 128, 128, 1}, {127, 128, 128, 0}, {0, 255, 0, 0}, {0, 255, 2, 1},
        {255, 0, 255, 0}, {255, 1, 255, 1}, {255, 255, 255, 1}, {0, 0, 0, 0},
    };
    const Pexl_Bitmap* bitmap = MakeA1(8, 1, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(bitmap->ColorFromRGB(c.r, c.g, c.b), c.expected) << +c.r << ", " << +c.g << ", " << +c.b;
        // The alpha is ignored.
        EXPECT_EQ(bitmap->ColorFromARGB(0, c.r, c.g, c.b), c.expected) << +c.r << ", " << +c.g << ", " << +c.b;
    }
    for (uint32_t value : {0u, 1u, 0x80u}) {
        uint8_t r = 7;
        uint8_t g = 7;
        uint8_t b = 7;
        EXPECT_TRUE(bitmap->ColorToRGB(value, r, g, b));
        const uint8_t expected = value != 0 ? 0xFF : 0x00;
        EXPECT_EQ(r, expected) << value;
        EXPECT_EQ(g, expected) << value;
        EXPECT_EQ(b, expected) << value;
    }
}

TEST_F(PexlBitmapA1Test, ClearWritesWholeBytesWhateverTheClip)
{
    for (uint32_t value : {0u, 1u, 0x100u}) {
        Pexl_Bitmap* bitmap = MakeA1(10, 3, 0x5A);
        bitmap->SetClipRect(2, 1, 4, 1);
        bitmap->Clear(value);
        const uint8_t expected = value != 0 ? 0xFF : 0x00;
        for (uint32_t i = 0; i < bitmap->GetStride() * 3; ++i) {
            EXPECT_EQ(bitmap->GetPixels()[i], expected) << "value " << value << " byte " << i;
        }
    }
}

TEST_F(PexlBitmapA1Test, FillRectSetsUnlessTheOpaqueColourIsZero)
{
    struct Case {
        uint32_t color;
        uint32_t flags;
        bool set;
    };
    const Case cases[] = {
        {0xFFFFFFFF, 0, true},
        // The 32-bit colour is not 0: opaque black sets.
        {0xFF000000, 0, true},
        {0x00000000, kOpaqueFill, false},
        {0x00FFFFFF, kOpaqueFill, true},
        // Blended: a partial weight always gives an opaque, non-zero colour.
        {0x80000000, 0, true},
        {0x00000000, 0, true},
        {0x7F00FF00, 0, true},
    };
    for (const Case& c : cases) {
        // Columns 3 to 12 cross from the first byte into the second; the clip cuts row 3 off.
        Pexl_Bitmap* canvas = MakeCheckered(20, 5);
        canvas->SetClipRect(0, 0, 19, 2);
        canvas->FillRect(10, 3, 3, 1, c.color, c.flags);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            const bool inside = x >= 3 && x <= 12 && y >= 1 && y <= 2;
            return inside ? c.set : Checker(x, y);
        }, "colour " + std::to_string(c.color) + " flags " + std::to_string(c.flags));
    }
}

TEST_F(PexlBitmapA1Test, AntialiasedDotsAreDrawnOnlyOnWholePixels)
{
    struct Case {
        const char* name;
        float x;
        float y;
        uint32_t flags;
        uint8_t background;
        uint32_t value;
        bool drawn;
    };
    const Case cases[] = {
        {"antialiased at a half pixel", 3.5f, 3.0f, kAntialiased, 0x00, 1, false},
        {"antialiased at a quarter pixel down", 3.0f, 3.25f, kAntialiased, 0x00, 1, false},
        {"antialiased on a whole pixel", 3.0f, 3.0f, kAntialiased, 0x00, 1, true},
        {"antialiased value 0 clears", 3.0f, 3.0f, kAntialiased, 0xFF, 0, true},
        {"plain at a half pixel", 3.5f, 3.0f, 0, 0x00, 1, true},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = MakeA1(8, 8, c.background);
        canvas->FillCircle(c.x, c.y, 0.5f, c.value, c.flags);
        const bool background = c.background != 0;
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            return x == 3 && y == 3 && c.drawn ? c.value != 0 : background;
        }, c.name);
    }
}

// Discs run the circle algorithm of every family: the A1 bits are the pixels the A8 family stores with
// the value itself (255), every pixel the A8 disc blends (to at most 254) is left.
TEST_F(PexlBitmapA1Test, DiscsWriteThePixelsOtherFamiliesStore)
{
    struct Case {
        float x;
        float y;
        float radius;
        uint32_t flags;
    };
    const Case cases[] = {
        {8.0f, 8.0f, 3.0f, 0},
        {8.5f, 7.25f, 4.5f, 0},
        {8.0f, 8.0f, 3.0f, kAntialiased},
        {9.3f, 8.6f, 5.0f, kAntialiased},
        {9.3f, 8.6f, 7.0f, kAntialiased | Pexl_DrawFlags::Soft},
        // Cut by the bitmap's left and top sides.
        {1.0f, 2.0f, 4.0f, kAntialiased},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.x) + ", " + std::to_string(c.y) + " r " +
            std::to_string(c.radius) + " flags " + std::to_string(c.flags);
        Pexl_Bitmap* grey = MakeBitmap(Pexl_PixelType::A8, 20, 18);
        std::memset(grey->GetPixels(), 0, grey->GetStride() * 18);
        grey->FillCircle(c.x, c.y, c.radius, 255, c.flags);
        Pexl_Bitmap* set = MakeA1(20, 18, 0x00);
        set->FillCircle(c.x, c.y, c.radius, 1, c.flags);
        Pexl_Bitmap* cleared = MakeA1(20, 18, 0xFF);
        cleared->FillCircle(c.x, c.y, c.radius, 0, c.flags);
        int stored = 0;
        const auto full = [&](int32_t x, int32_t y) {
            return grey->GetPixels()[static_cast<size_t>(y) * grey->GetStride() + x] == 255;
        };
        for (int32_t y = 0; y < 18; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                stored += full(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(stored, 4) << name;
        ExpectBits(set, full, name + " value 1");
        ExpectBits(cleared, [&](int32_t x, int32_t y) { return !full(x, y); }, name + " value 0");
    }
}

TEST_F(PexlBitmapA1Test, GlyphsSetOrClearTheirPixels)
{
    // 'A' is five pixels wide and eight high; every non-zero byte is a set pixel. Drawn at column 5 it
    // covers bits of two bytes.
    Pexl_GlyphEntry index[256] = {};
    index['A'] = {5, 0};
    std::vector<uint8_t> data(40, 0);
    const auto inked = [](int32_t i, int32_t j) { return (i * 3 + j) % 4 == 1; };
    for (int32_t j = 0; j < 8; ++j) {
        for (int32_t i = 0; i < 5; ++i) {
            data[static_cast<size_t>(j * 5 + i)] = inked(i, j) ? static_cast<uint8_t>(1 + 50 * i) : 0;
        }
    }
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));
    for (uint32_t value : {1u, 0u}) {
        Pexl_Bitmap* canvas = MakeA1(24, 12, value != 0 ? 0x00 : 0xFF);
        EXPECT_EQ(canvas->DrawGlyph('A', 5, 3, value), 5);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            const bool glyph = x >= 5 && x < 10 && y >= 3 && y < 11 && inked(x - 5, y - 3);
            return glyph == (value != 0);
        }, "value " + std::to_string(value));
    }
    // Partly outside the clip rectangle: not drawn, the width returned all the same.
    Pexl_Bitmap* canvas = MakeA1(24, 12, 0x00);
    EXPECT_EQ(canvas->DrawGlyph('A', -1, 3, 1), 5);
    EXPECT_EQ(canvas->DrawGlyph('B', 1, 3, 1), 0);
    ExpectBits(canvas, [](int32_t, int32_t) { return false; }, "outside");
}

namespace {

// Unscaled blits into 20 x 4 A1 canvases holding a checkerboard.
class PexlBitmapA1BlitTest : public PexlBitmapA1Fixture {
protected:
    Pexl_Bitmap* Canvas() { return MakeCheckered(20, 4); }

    // An A1 source of the given rows of '1' and '0'.
    Pexl_Bitmap* Bits(const std::vector<std::string>& rows)
    {
        Pexl_Bitmap* bitmap = MakeA1(static_cast<uint32_t>(rows[0].size()), static_cast<uint32_t>(rows.size()), 0);
        for (size_t y = 0; y < rows.size(); ++y) {
            for (size_t x = 0; x < rows[y].size(); ++x) {
                SetBit(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y), rows[y][x] == '1');
            }
        }
        return bitmap;
    }
};

} // namespace

TEST_F(PexlBitmapA1BlitTest, RGB32SourcesSetBrightPixels)
{
    // One row of colours with their bits; drawn from source column 1 on to destination column 5, so that
    // source and destination bits start at different places in their bytes.
    struct Pixel {
        uint32_t color;
        int bit;
    };
    const std::vector<Pixel> row = {
        {0x00000000, 0}, // column 0 is not drawn
        {0x00FFFFFF, 1}, {0x00000000, 0}, {0x00808080, 1}, {0x007F8080, 0}, {0x0000FF00, 0},
        {0x0000FF02, 1}, {0xFF000000, 0}, {0xFF7F7F7F, 0}, {0x00FF00FF, 0}, {0x00FF01FF, 1},
        {0x00808080, 1}, {0x00010101, 0},
    };
    std::vector<uint32_t> colors;
    for (const Pixel& p : row) {
        colors.push_back(p.color);
    }
    const auto width = static_cast<int32_t>(row.size()) - 1;

    struct Case {
        const char* name;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        bool drawn;
        uint32_t skipped; // a colour the key leaves
    };
    const Case cases[] = {
        {"plain", 0, 255, 0, true, 0xFFFFFFFF},
        {"keyed on grey 128", kKeyed, 255, 0x808080, true, 0x00808080},
        // The key is compared with the low 24 bits as a whole: a key with a top byte never matches.
        {"keyed with a top byte", kKeyed, 255, 0x01808080, true, 0xFFFFFFFF},
        {"the key without the flag", 0, 255, 0x808080, true, 0xFFFFFFFF},
        {"alpha 200", 0, 200, 0, false, 0},
        {"keyed at alpha 254", kKeyed, 254, 0x808080, false, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeSource(Pexl_PixelType::RGB32, static_cast<uint32_t>(colors.size()), colors);
        Pexl_Bitmap* canvas = Canvas();
        canvas->Blit(source, width, 1, 1, 0, 5, 2, c.flags, c.alpha, c.key);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            if (!c.drawn || y != 2 || x < 5 || x >= 5 + width) {
                return Checker(x, y);
            }
            const Pixel& p = row[static_cast<size_t>(x - 5 + 1)];
            return p.color == c.skipped ? Checker(x, y) : p.bit != 0;
        }, c.name);
    }
}

TEST_F(PexlBitmapA1BlitTest, A1SourcesCopyTheirBitsAndKeyByTheKeysBit)
{
    const std::vector<std::string> rows = {"110100111010001110", "001011000101110001"};
    struct Case {
        const char* name;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        bool drawn;
        int transparent; // the source bit the key leaves, -1 for none
    };
    const Case cases[] = {
        {"plain", 0, 255, 0, true, -1},
        {"keyed on 0: clear source bits are left", kKeyed, 255, 0, true, 0},
        {"keyed on 1: set source bits are left", kKeyed, 255, 1, true, 1},
        {"keyed on white: set source bits are left", kKeyed, 255, 0xFFFFFF, true, 1},
        {"the key without the flag", 0, 255, 1, true, -1},
        {"alpha 200", 0, 200, 0, false, -1},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Bits(rows);
        Pexl_Bitmap* canvas = Canvas();
        // Source columns 3 to 15 to destination columns 6 to 18, rows 0 and 1 to 1 and 2.
        canvas->Blit(source, 13, 2, 3, 0, 6, 1, c.flags, c.alpha, c.key);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            if (!c.drawn || y < 1 || y > 2 || x < 6 || x > 18) {
                return Checker(x, y);
            }
            const int bit = rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 6 + 3)] == '1' ? 1 : 0;
            return bit == c.transparent ? Checker(x, y) : bit != 0;
        }, c.name);
    }
}

TEST_F(PexlBitmapA1BlitTest, BlitsAreClippedUnlessTheCallerHasClipped)
{
    const std::vector<std::string> rows = {"1111111111", "1111111111"};
    // Clipped to the clip rectangle's columns 4 to 9 and to the canvas's rows.
    {
        Pexl_Bitmap* canvas = Canvas();
        canvas->SetClipRect(4, 0, 9, 3);
        canvas->Blit(Bits(rows), 10, 2, 0, 0, 1, 3, 0, 255, 0);
        ExpectBits(canvas, [](int32_t x, int32_t y) { return (y == 3 && x >= 4 && x <= 9) || Checker(x, y); },
            "clipped");
    }
    // The caller has clipped: the rectangle is drawn as it is.
    {
        Pexl_Bitmap* canvas = Canvas();
        canvas->SetClipRect(4, 0, 9, 3);
        canvas->Blit(Bits(rows), 10, 1, 0, 0, 1, 3, Pexl_DrawFlags::Preclipped, 255, 0);
        ExpectBits(canvas, [](int32_t x, int32_t y) { return (y == 3 && x >= 1 && x <= 10) || Checker(x, y); },
            "caller clipped");
    }
}

TEST_F(PexlBitmapA1BlitTest, OtherSourcesDrawNothing)
{
    for (uint32_t type : {Pexl_PixelType::ARGB32, Pexl_PixelType::A8, Pexl_PixelType::RGB565}) {
        Pexl_Bitmap* source = MakeBitmap(type, 8, 2);
        std::memset(source->GetPixels(), 0xFF, source->GetStride() * 2);
        Pexl_Bitmap* canvas = Canvas();
        canvas->Blit(source, 8, 2, 0, 0, 2, 1, 0, 255, 0);
        canvas->BlitMasked(source, Bits({"11111111", "11111111"}), 8, 2, 0, 0, 2, 1, 0, 255);
        canvas->BlitTwoColor(source, 8, 2, 0, 0, 2, 1, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255);
        ExpectBits(canvas, Checker, "type " + std::to_string(type));
    }
}

TEST_F(PexlBitmapA1BlitTest, MaskedBlitsSetWhereTheMaskIsSet)
{
    const std::vector<std::string> maskRows = {"0110101100111", "1001110001011"};
    struct Case {
        const char* name;
        bool withMask;
        uint8_t alpha;
        bool drawn;
    };
    const Case cases[] = {
        {"mask", true, 255, true},
        {"no mask", false, 255, false},
        {"alpha 254", true, 254, false},
    };
    for (const Case& c : cases) {
        // The source is black: its pixels are not read.
        Pexl_Bitmap* source = MakeFilled32(Pexl_PixelType::RGB32, 13, 2, 0);
        Pexl_Bitmap* mask = Bits(maskRows);
        Pexl_Bitmap* canvas = Canvas();
        // Source (and mask) columns 2 to 12 of row 1 to destination columns 7 to 17 of row 0.
        canvas->BlitMasked(source, c.withMask ? mask : nullptr, 11, 1, 2, 1, 7, 0, 0, c.alpha);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            const bool covered = c.drawn && y == 0 && x >= 7 && x <= 17 &&
                maskRows[1][static_cast<size_t>(x - 7 + 2)] == '1';
            return covered || Checker(x, y);
        }, c.name);
    }
}

TEST_F(PexlBitmapA1BlitTest, AlphaBlitsStoreTheColourAtFullWeightAndSetOtherwise)
{
    const std::vector<std::string> rows = {"1011001110001"};
    struct Case {
        const char* name;
        uint32_t color;
        uint8_t alpha;
        bool onSet;   // the pixel under a set source bit
        bool onClear; // under a clear one (weight 0)
    };
    const Case cases[] = {
        {"white at 255", 0xFFFFFFFF, 255, true, true},
        // Weight 255 of colour 0 clears; weight 0 blends the pixel's own opaque colour: set.
        {"zero at 255", 0x00000000, 255, false, true},
        {"opaque black at 255", 0xFF000000, 255, true, true},
        // P(255, 128) = 128: partial.
        {"zero at 128", 0x00000000, 128, true, true},
        {"zero at 0", 0x00000000, 0, true, true},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* canvas = Canvas();
        canvas->BlitColored(Bits(rows), 12, 1, 1, 0, 4, 3, c.color, 0, c.alpha);
        ExpectBits(canvas, [&](int32_t x, int32_t y) {
            if (y != 3 || x < 4 || x > 15) {
                return Checker(x, y);
            }
            return rows[0][static_cast<size_t>(x - 4 + 1)] == '1' ? c.onSet : c.onClear;
        }, c.name);
    }
    // Any source is read as bits: the A8 byte 0x41 holds pixels 1 and 7.
    Pexl_Bitmap* bytes = MakeBitmap(Pexl_PixelType::A8, 8, 1);
    std::memset(bytes->GetPixels(), 0, 8);
    bytes->GetPixels()[0] = 0x41;
    Pexl_Bitmap* canvas = Canvas();
    canvas->BlitColored(bytes, 8, 1, 0, 0, 3, 0, 0, 0, 255);
    ExpectBits(canvas, [](int32_t x, int32_t y) {
        if (y != 0 || x < 3 || x > 10) {
            return Checker(x, y);
        }
        return x != 4 && x != 10;
    }, "A8 source");
}
