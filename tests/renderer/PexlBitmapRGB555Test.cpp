/*
 * Checks how RGB555 destination bitmaps pack, blend, filter and draw by comparing their pixels
 * with literal 16-bit results. The packing, blending and quad-expansion routines are called
 * directly; the other tests build source, plane and destination bitmaps through the shared
 * fixture, run the drawing calls and read the destination back. Destinations start from a known
 * fill, so a call that must draw nothing shows by the fill it leaves. Expected values often turn
 * on bit 15, which plain stores keep and blends clear, and on weight 255, which stops one step
 * short of a brighter colour.
 */
#include "PexlBitmap16Fixture.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_BitmapA5_2.h"
#include "families/rgb555/Pexl_BitmapRGB555.h"
#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_BilinearRGB555.h"
#include "tables/Pexl_BuiltinFont.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = Pexl_PixelType;
using Row = std::vector<uint16_t>;

class PexlBitmapRGB555Test : public PexlBitmap16Fixture {
protected:
    // The fill is a raw 16-bit value, not a colour to convert, so a test can set bit 15 on purpose
    // and see whether a drawing call keeps or clears it.
    Pexl_Bitmap* Dest(uint32_t width, uint32_t height, uint16_t fill)
    {
        return MakeFilled<uint16_t>(Type::RGB555, width, height, fill);
    }
};

} // namespace

// The filter takes top-left, top-right, bottom-left and bottom-right, then the horizontal and the
// vertical fraction. Black on the left and white on the right at 128 gives 31 x 128 >> 8 = 15 per
// channel, which is 0x3DEF.
TEST(PexlRGB555RulesTest, PackingWideningAndTheTwoPixelRoutines)
{
    struct Case {
        const char* name;
        uint32_t got;
        uint32_t expected;
    };
    // Packing keeps the top five bits: FF, 80 and 08 become 31, 16 and 1, and 31 << 10 | 16 << 5 |
    // 1 = 0x7E01. The blend results match dest + ((source - dest) x weight >> 8) rounded down.
    // Going up, 31 x 255 >> 8 = 30, hence 0x7BDE; going down, -31 x 255 >> 8 = -31, which reaches
    // black. The same rounding makes weight 1 lower white by a whole step.
    const Case cases[] = {
        {"pack FF 80 08", Pexl_RGB555Rules::FromRGB(0xFF, 0x80, 0x08), 0x7E01},
        {"pack 12 34 56", Pexl_RGB555Rules::FromRGB(0x12, 0x34, 0x56), 0x08CA},
        {"rule P green 16", Pexl_RGB555Rules::FromARGB32(0xFF008000), 0x0200},
        {"rule P green 31", Pexl_RGB555Rules::FromARGB32(0xFF00F800), 0x03E0},
        {"blend black to white at 255 stops short", Pexl_BlendRGB555(0x0000, 0x7FFF, 255), 0x7BDE},
        {"blend white to black at 255 reaches it", Pexl_BlendRGB555(0x7FFF, 0x0000, 255), 0x0000},
        {"a weight of 1 lowers by one step", Pexl_BlendRGB555(0x7FFF, 0x0000, 1), 0x7BDE},
        {"weight 0 clears bit 15", Pexl_BlendRGB555(0x8000, 0x0000, 0), 0x0000},
        {"filter half way", Pexl_BilinearRGB555(0x0000, 0x7FFF, 0x0000, 0x7FFF, 128, 0), 0x3DEF},
        {"filter rows", Pexl_BilinearRGB555(0x7FFF, 0x7FFF, 0x0000, 0x0000, 0, 128), 0x3DEF},
        {"filter ignores bit 15", Pexl_BilinearRGB555(0x8000, 0x8000, 0x8000, 0x8000, 9, 9), 0x0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

TEST_F(PexlBitmapRGB555Test, ColoursPackToFiveBitsAndWidenByRepeatingTheirTopBits)
{
    Pexl_Bitmap* bitmap = Dest(1, 1, 0);
    // Alpha 0 leaves no trace in the result: the colour is still packed in full and bit 15 stays
    // clear.
    EXPECT_EQ(bitmap->ColorFromARGB(0x00, 0xFF, 0x80, 0x08), 0x7E01u);
    struct Case {
        uint32_t color;
        uint8_t red, green, blue;
    };
    // Five bits widen as (v << 3) | (v >> 2): 16 gives 0x84, 1 gives 0x08 and 31 gives 0xFF.
    // 0xFFFF and 0x7FFF widen alike because bit 15 is not part of the colour.
    const Case cases[] = {
        {0x4210, 0x84, 0x84, 0x84}, {0x7E01, 0xFF, 0x84, 0x08}, {0xFFFF, 0xFF, 0xFF, 0xFF}, {0x7FFF, 0xFF, 0xFF, 0xFF}};
    for (const Case& c : cases) {
        // No expected channel is 0, so an output that ColorToRGB failed to write would show as a
        // mismatch.
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        EXPECT_TRUE(bitmap->ColorToRGB(c.color, r, g, b));
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.red, c.green, c.blue})) << std::hex << c.color;
    }
}

TEST_F(PexlBitmapRGB555Test, ClearAndGlyphsStoreTheValueUnchanged)
{
    Pexl_Bitmap* odd = Dest(3, 3, 0);
    odd->SetClipRect(1, 1, 1, 1);
    // All nine pixels change although the clip rectangle was set around the centre: Clear does not
    // honour clipping.
    odd->Clear(0x8421);
    EXPECT_EQ(Pixels16(odd), Row(9, 0x8421));

    Pexl_GlyphEntry index[256] = {};
    // The entry holds the width, 2, and the offset into the data, 0. Glyph bytes run row by row,
    // so data[3] is column 1 of row 1 and lands at (3, 3) when the glyph is drawn at (2, 2). The
    // values 1 and 7 draw the same full colour.
    index['A'] = {2, 0};
    std::vector<uint8_t> data(16, 0);
    data[0] = 1;
    data[3] = 7;
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));
    Pexl_Bitmap* bitmap = Dest(12, 12, 0);
    bitmap->SetClipRect(1, 1, 10, 10);
    EXPECT_EQ(bitmap->DrawGlyph('A', 2, 2, 0xFFFF), 2);
    EXPECT_EQ(Pixel16(bitmap, 2, 2), 0xFFFF);
    EXPECT_EQ(Pixel16(bitmap, 3, 3), 0xFFFF);
    EXPECT_EQ(Pixel16(bitmap, 3, 2), 0x0000);
    // Wiped back to 0 so that the calls below can be checked against the whole bitmap.
    bitmap->Clear(0);
    // The glyph's last column on the right bound, or a negative position: not drawn.
    EXPECT_EQ(bitmap->DrawGlyph('A', 9, 2, 0xFFFF), 2);
    // DrawGlyph still returns the width 2 for a glyph it does not draw, so the return value tells
    // the advance and not whether pixels were written.
    EXPECT_EQ(bitmap->DrawGlyph('A', -1, 2, 0xFFFF), 2);
    // The entry for 'B' was left zeroed, so its width, and with it the result, is 0.
    EXPECT_EQ(bitmap->DrawGlyph('B', 2, 2, 0xFFFF), 0);
    EXPECT_EQ(Pixels16(bitmap), Row(144, 0));
}

TEST_F(PexlBitmapRGB555Test, BlitConvertsEachSourceTypeAndHonoursTheKey)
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
    // As RGB555 this is red 21, green 10, blue 21, with bit 15 clear. At alpha 0x80 white gives 21
    // + 5 = 26 and 10 + 10 = 20, packed as 0x6A9A; black gives 21 - 11 = 10 and 10 - 5 = 5, packed
    // as 0x28AA.
    const uint16_t d = 0x5555;
    // Keys are treated by source type. RGB555 compares the key's low 16 bits. RGB32 drops the
    // pixel's top byte but not the key's, so a key of 0x01FF00FF matches nothing. A8 does not cut
    // the key to a byte either: 0x12C does not match 0x2C.
    const Case cases[] = {
        {"RGB555 copied with bit 15", Type::RGB555, {0xFFFF, 0x8001}, 0, 255, 0, {0xFFFF, 0x8001}},
        {"RGB555 blended clears bit 15", Type::RGB555, {0xFFFF, 0x8000}, 0, 0x80, 0, {0x6A9A, 0x28AA}},
        {"RGB555 keyed", Type::RGB555, {0x7C1F, 0x1234}, kKeyed, 255, 0x7C1F, {d, 0x1234}},
        {"RGB555 key's low 16 bits", Type::RGB555, {0x7C1F, 0x1234}, kKeyed, 255, 0xABCD7C1F, {d, 0x1234}},
        {"RGB32 packed", Type::RGB32, {0x00123456, 0xFFFFFFFF}, 0, 255, 0, {0x08CA, 0x7FFF}},
        {"RGB32 key on the low 24 bits", Type::RGB32, {0x00FF00FF, 0xFFFF00FF}, kKeyed, 255, 0x00FF00FF, {d, d}},
        {"RGB32 key above 24 bits", Type::RGB32, {0x01FF00FF, 0x00FF00FF}, kKeyed, 255, 0x01FF00FF,
            {0x7C1F, 0x7C1F}},
        {"A8 grey", Type::A8, {0xFF, 0x80}, 0, 255, 0, {0x7FFF, 0x4210}},
        {"A8 key above 255", Type::A8, {0x2C, 0x80}, kKeyed, 255, 0x12C, {0x14A5, 0x4210}},
        {"A5_2 values", Type::A5_2, {0x00, 0xFC, 0xFB, 0x06}, 0, 255, 0, {0, 0, 0x7FFF, 0x7FFF}},
        {"A5_2 keyed on empty coverage", Type::A5_2, {0x00, 0xFC, 0xFB, 0x06}, kKeyed, 255, 0x7FFF,
            {d, d, 0x7FFF, 0x7FFF}},
        {"ARGB32 draws nothing", Type::ARGB32, {0xFFFFFFFF, 0}, 0, 255, 0, {d, d}},
        {"RGB565 draws nothing", Type::RGB565, {0xFFFF, 0}, 0, 255, 0, {d, d}},
        {"ARGB4444 draws nothing", Type::ARGB4444, {0xFFFF, 0}, 0, 255, 0, {d, d}},
    };
    for (const Case& c : cases) {
        const auto width = static_cast<uint32_t>(c.source.size());
        Pexl_Bitmap* source = nullptr;
        // The values are narrowed to the source type's own pixel size first, because MakeSource
        // takes its data in elements of that size.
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
}

TEST_F(PexlBitmapRGB555Test, PreclippedBlitsStartNegativeCornersAtTheFirstPixel)
{
    Pexl_Bitmap* source = MakeSource<uint16_t>(Type::RGB555, 2, {0x1111, 0x2222});
    Pexl_Bitmap* dest = Dest(3, 1, 0);
    // The arguments after the size are the source corner and then the destination corner. Source x
    // -5 is read from column 0, so 0x1111 lands at x 2.
    dest->Blit(source, 1, 1, -5, 0, 2, 0, kPreclipped, 255, 0);
    EXPECT_EQ(Pixels16(dest), (Row{0, 0, 0x1111}));
    // Now the destination corner is negative: source column 1 goes to x 0, and the pixel from the
    // first call stays.
    dest->Blit(source, 1, 1, 1, 0, -1, 0, kPreclipped, 255, 0);
    EXPECT_EQ(Pixels16(dest), (Row{0x2222, 0, 0x1111}));
}

TEST_F(PexlBitmapRGB555Test, BlitMaskedWeighsEachSourceByItsPlane)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint8_t alpha;
        Row expected;
    };
    // Mask bytes 0, 128, 255 and 1 over the pixel 0x8421.
    const Case cases[] = {
        {"RGB555 blends every pixel", Type::RGB555, 0x7FFF, 255, {0x0421, 0x4210, 0x7BDE, 0x0421}},
        {"RGB555 rounded product", Type::RGB555, 0x7FFF, 0x80, {0x0421, 0x2108, 0x4210, 0x0421}},
        {"RGB32 skips, blends by rule C and stores", Type::RGB32, 0x00FFFFFF, 255, {0x8421, 0x4210, 0x7FFF, 0x0421}},
        {"RGB32 truncated product", Type::RGB32, 0x00FFFFFF, 0x80, {0x8421, 0x2108, 0x3DEF, 0x8421}},
        {"A8 grey", Type::A8, 0xFF, 255, {0x8421, 0x4210, 0x7FFF, 0x0421}},
        {"A5_2 grey", Type::A5_2, 0x06, 255, {0x8421, 0x4210, 0x7FFF, 0x0421}},
    };
    // The background 0x8421 has 1 in each channel plus bit 15. An RGB555 source blends even at
    // weight 0, which clears bit 15 and gives 0x0421; the other sources skip weight 0 and keep
    // 0x8421. At alpha 0x80 and mask 255 the RGB555 weight is 128, so 1 + (30 x 128 >> 8) = 16,
    // while RGB32 uses 255 x 128 >> 8 = 127 and gets 15. Mask 1 still blends at alpha 255, so
    // there the mask byte is the weight itself.
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 4, 1, c.pixel);
        Pexl_Bitmap* mask = MakeSource<uint8_t>(Type::A8, 4, {0, 128, 255, 1});
        Pexl_Bitmap* dest = Dest(4, 1, 0x8421);
        dest->BlitMasked(source, mask, 4, 1, 0, 0, 0, 0, 0, c.alpha);
        EXPECT_EQ(Pixels16(dest), c.expected) << c.name;
    }
    Pexl_Bitmap* source = MakeFilled<uint16_t>(Type::RGB555, 4, 1, 0x7FFF);
    Pexl_Bitmap* small = MakeFilled<uint8_t>(Type::A8, 3, 1, 255);
    Pexl_Bitmap* dest = Dest(4, 1, 0x1234);
    dest->BlitMasked(source, nullptr, 4, 1, 0, 0, 0, 0, 0, 255);
    dest->BlitMasked(source, small, 4, 1, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Pixels16(dest), Row(4, 0x1234)) << "no plane, or one smaller than the rectangle";
}

TEST_F(PexlBitmapRGB555Test, StretchBlitSamplesNearestOrFiltered)
{
    // Width 2 with four values makes a 2 x 2 source. Enlarged to 4 x 4, each pixel fills a 2 x 2
    // block, and 0x8001 keeps bit 15 because nearest sampling without alpha is a plain store.
    Pexl_Bitmap* source = MakeSource<uint16_t>(Type::RGB555, 2, {0x8001, 0x1234, 0x7FFF, 0x0421});
    Pexl_Bitmap* dest = Dest(4, 4, 0);
    dest->StretchBlit(source, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels16(dest), (Row{0x8001, 0x8001, 0x1234, 0x1234, 0x8001, 0x8001, 0x1234, 0x1234, 0x7FFF, 0x7FFF,
                                  0x0421, 0x0421, 0x7FFF, 0x7FFF, 0x0421, 0x0421}));

    // One pixel wide: the filter is not used.
    Pexl_Bitmap* column = MakeSource<uint16_t>(Type::RGB555, 1, {0x7FFF, 0x0000});
    Pexl_Bitmap* tall = Dest(1, 4, 0x1111);
    tall->StretchBlit(column, 1, 2, 0, 0, 1, 4, 0, 0, kFiltered, 255, 0);
    EXPECT_EQ(Pixels16(tall), (Row{0x7FFF, 0x7FFF, 0, 0}));

    // Filtered white: stored plain, laid over the pixel with weight 255 when keyed.
    Pexl_Bitmap* white = MakeFilled<uint16_t>(Type::RGB555, 2, 2, 0x7FFF);
    Pexl_Bitmap* plain = Dest(2, 2, 0);
    plain->StretchBlit(white, 2, 2, 0, 0, 2, 2, 0, 0, kFiltered, 255, 0);
    EXPECT_EQ(Pixels16(plain), Row(4, 0x7FFF));
    Pexl_Bitmap* keyed = Dest(2, 2, 0);
    keyed->StretchBlit(white, 2, 2, 0, 0, 2, 2, 0, 0, kFiltered | kKeyed, 255, 0x1234);
    EXPECT_EQ(Pixels16(keyed), Row(4, 0x7BDE));

    // Every sample of a same-size filtered blit lies in the first block, whose bottom-right is the key.
    Pexl_Bitmap* spotted = MakeSource<uint16_t>(Type::RGB555, 2, {0x7FFF, 0x7FFF, 0x7FFF, 0x1234});
    Pexl_Bitmap* untouched = Dest(2, 2, 0x0421);
    untouched->StretchBlit(spotted, 2, 2, 0, 0, 2, 2, 0, 0, kFiltered | kKeyed, 255, 0x1234);
    EXPECT_EQ(Pixels16(untouched), Row(4, 0x0421));
}

TEST_F(PexlBitmapRGB555Test, StretchBlitConvertsTheOtherSources)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint32_t flags;
        uint16_t expected;
    };
    const Case cases[] = {
        {"RGB32", Type::RGB32, 0x00123456, 0, 0x08CA},
        {"RGB32 filtered", Type::RGB32, 0x00123456, kFiltered, 0x08CA},
        {"ARGB32 alpha ignored", Type::ARGB32, 0x00FFFFFF, 0, 0x7FFF},
        {"A8", Type::A8, 0x80, kFiltered, 0x4210},
        {"A5_2 value", Type::A5_2, 0x83, 0, 0x4210},
        {"A5_2 filtered coverage", Type::A5_2, 0x06, kFiltered, 0x7FFF},
        {"A5_2 keyed on its coverage", Type::A5_2, 0x83, kKeyed, 0x1111},
        {"RGB565 draws nothing", Type::RGB565, 0xFFFF, 0, 0x1111},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 2, 2, c.pixel);
        Pexl_Bitmap* dest = Dest(3, 3, 0x1111);
        // The key 0x87 goes to each case but counts only with kKeyed. The A5_2 byte 0x83 is left
        // out although it differs from 0x87, because the comparison uses the coverage it expands
        // to and not the raw byte.
        dest->StretchBlit(source, 2, 2, 0, 0, 3, 3, 0, 0, c.flags, 255, 0x87);
        EXPECT_EQ(Pixels16(dest), Row(9, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapRGB555Test, ScaledAlphaPlaneAndColourBlitsBlendEveryPixel)
{
    // White through an A8 plane of 255 at alpha 128 over the pixel 0x0421: weight 128 (rounded product)
    // for an RGB555 source gives 0x4210, weight 127 (truncated) for the others 0x3DEF.
    Pexl_Bitmap* plane = MakeFilled<uint8_t>(Type::A8, 2, 2, 255);
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint16_t expected;
    };
    const Case cases[] = {
        {"RGB555", Type::RGB555, 0x7FFF, 0x4210},
        {"RGB32", Type::RGB32, 0x00FFFFFF, 0x3DEF},
        {"A8", Type::A8, 0xFF, 0x3DEF},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 2, 2, c.pixel);
        Pexl_Bitmap* dest = Dest(4, 4, 0x0421);
        dest->StretchBlitMasked(source, plane, 2, 2, 0, 0, 4, 4, 0, 0, 0, 0x80);
        EXPECT_EQ(Pixels16(dest), Row(16, c.expected)) << c.name;
    }
    Pexl_Bitmap* source = MakeFilled<uint16_t>(Type::RGB555, 2, 2, 0x7FFF);
    // The byte 0x06 is full coverage in A5_2, so a plane accepted by mistake would visibly change
    // the destination.
    Pexl_Bitmap* notA8 = MakeFilled<uint8_t>(Type::A5_2, 2, 2, 0x06);
    Pexl_Bitmap* small = MakeFilled<uint8_t>(Type::A8, 1, 2, 255);
    Pexl_Bitmap* dest = Dest(4, 4, 0x1234);
    dest->StretchBlitMasked(source, notA8, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    dest->StretchBlitMasked(source, small, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    dest->StretchBlitMasked(source, nullptr, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255);
    EXPECT_EQ(Pixels16(dest), Row(16, 0x1234)) << "a plane that is not A8, too small, or none";

    // Full coverage at alpha 255 still goes through the blend: white over black is 0x7BDE.
    Pexl_Bitmap* coverage = MakeFilled<uint8_t>(Type::A8, 2, 2, 255);
    Pexl_Bitmap* colored = Dest(4, 4, 0);
    colored->StretchBlitColored(coverage, 2, 2, 0, 0, 4, 4, 0, 0, 0x7FFF, kFiltered, 255);
    EXPECT_EQ(Pixels16(colored), Row(16, 0x7BDE));
    // The colour bits are black, so the white result can only come from the colour argument; the
    // bitmap supplies just the weight 0x80: 1 + (30 x 128 >> 8) = 16 per channel.
    Pexl_Bitmap* argb = MakeFilled<uint32_t>(Type::ARGB32, 2, 2, 0x80000000);
    Pexl_Bitmap* byAlpha = Dest(2, 2, 0x0421);
    byAlpha->StretchBlitColored(argb, 2, 2, 0, 0, 2, 2, 0, 0, 0x7FFF, kFiltered, 255);
    EXPECT_EQ(Pixels16(byAlpha), Row(4, 0x4210)) << "the filtered alpha byte of ARGB32";
}

TEST_F(PexlBitmapRGB555Test, StretchBlitTwoColorDecodesTagsAndBlocks)
{
    // c1 red, c2 white over black, same size, nearest.
    Pexl_Bitmap* source = MakeSource<uint8_t>(Type::A5_2, 6, {0x00, 0x01, 0xF8, 0x06, 0xFC, 0xFB});
    Pexl_Bitmap* dest = Dest(6, 1, 0);
    dest->StretchBlitTwoColor(source, 6, 1, 0, 0, 6, 1, 0, 0, 0x7C00, 0x7FFF, 0, 255);
    EXPECT_EQ(Pixels16(dest), (Row{0, 0, 0, 0x7BDE, 0x7800, 0x7BBD}));

    // Filtered: a block of only 0 and 1 is left; one full tag-11 corner gives colour 2 at its alpha.
    Pexl_Bitmap* empty = MakeSource<uint8_t>(Type::A5_2, 2, {0, 1, 1, 0});
    Pexl_Bitmap* left = Dest(2, 2, 0x1234);
    left->StretchBlitTwoColor(empty, 2, 2, 0, 0, 2, 2, 0, 0, 0x7C00, 0x7FFF, kFiltered, 255);
    EXPECT_EQ(Pixels16(left), Row(4, 0x1234));

    Pexl_Bitmap* a1 = MakeBitmap(Type::A1, 16, 2);
    // 0x06 would draw colour 2 if these bytes were read as A5_2, so the unchanged destination
    // shows that the type is checked.
    Pexl_Bitmap* a8 = MakeFilled<uint8_t>(Type::A8, 2, 2, 0x06);
    Pexl_Bitmap* refused = Dest(4, 4, 0x1234);
    refused->StretchBlitTwoColor(a1, 16, 2, 0, 0, 4, 4, 0, 0, 0x7C00, 0x7FFF, 0, 255);
    refused->StretchBlitTwoColor(a8, 2, 2, 0, 0, 4, 4, 0, 0, 0x7C00, 0x7FFF, 0, 255);
    refused->StretchBlitTwoColor(source, 0, 1, 0, 0, 4, 4, 0, 0, 0x7C00, 0x7FFF, 0, 255);
    refused->StretchBlit(source, 6, 0, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels16(refused), Row(16, 0x1234)) << "A1 and A8 sources and empty source rectangles";
}

TEST(PexlRGB555QuadTest, ExpandTwoColorQuadGivesFourColoursAndWeights)
{
    struct Case {
        const char* name;
        uint8_t bytes[4];
        uint32_t status;
        uint16_t colors[4];
        uint8_t weights[4];
    };
    // Colour 1 0x7C00, colour 2 0x7FFF; the bytes lie in two rows of a 3-byte stride.
    const Case cases[] = {
        {"nothing to draw", {0, 1, 1, 0}, 0, {9, 9, 9, 9}, {9, 9, 9, 9}},
        {"one full corner", {0x06, 0, 0, 0}, 2, {0x7FFF, 0, 0, 0}, {255, 0, 0, 0}},
        {"every tag", {0xFC, 0xFB, 0x06, 0x83}, 2, {0x7C00, 0x7FDE, 0x7FFF, 0x7E10}, {255, 255, 255, 255}},
        {"tag 10 weight", {0x84, 0, 0, 0}, 2, {0x7C00, 0, 0, 0}, {0x84, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The 0xEE bytes pad each row to the stride. They would turn up in raw if the second row
        // were read right after the first two bytes.
        const uint8_t memory[6] = {c.bytes[0], c.bytes[1], 0xEE, c.bytes[2], c.bytes[3], 0xEE};
        Pexl_BitmapA5_2 stride3(nullptr, 3, 2, 1, const_cast<uint8_t*>(memory));
        // The 9s and the status 7 are markers. With nothing to draw, the status becomes 0 and
        // colours and weights keep their 9s, while raw is filled all the same. With status 2 all
        // four entries are written, and an empty corner gets colour 0 and weight 0.
        uint8_t weights[4] = {9, 9, 9, 9};
        uint16_t colors[4] = {9, 9, 9, 9};
        uint8_t raw[4] = {};
        uint32_t status = 7;
        Pexl_BitmapRGB555::ExpandTwoColorQuad(weights, colors, raw, memory, stride3, 0x7C00, 0x7FFF, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(raw, raw + 4), std::vector<uint8_t>(c.bytes, c.bytes + 4)) << c.name;
        EXPECT_EQ(std::vector<uint16_t>(colors, colors + 4), std::vector<uint16_t>(c.colors, c.colors + 4)) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(weights, weights + 4), std::vector<uint8_t>(c.weights, c.weights + 4))
            << c.name;
    }
}
