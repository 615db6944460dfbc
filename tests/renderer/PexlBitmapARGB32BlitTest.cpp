/*
 * Pins the exact words that fills and blits leave in 32-bit destinations with alpha. The table
 * tests draw each case onto a destination of its own, often from a source of one pixel, so no case
 * sees another's result. The expected words tell the blends apart: some halve the coverage and
 * weigh over 128, so full coverage turns 0 into 253 and not 255; others weigh over 256; and
 * several paths store the colour outright at full strength. The weight can also depend on how
 * opaque the destination already is, which is why many cases come in pairs over opaque and
 * transparent pixels.
 */
#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One source pixel of a given type (32-bit word, byte or 16-bit word) drawn onto one destination pixel.
struct ARGB32PixelCase {
    const char* name;
    uint32_t sourceType;
    uint32_t source;
    uint32_t dest;
    // The constant alpha passed to the blit, separate from the alpha bytes inside the source and
    // destination words.
    uint8_t alpha;
    uint32_t expected;
};

} // namespace

// ARGB32 destinations of the fixture's screen; sources are one pixel wide unless a test says otherwise.
class PexlBitmapARGB32BlitTest : public PexlScreenFixture {
protected:
    // A 1 x 1 bitmap of the type holding the value in its own width.
    Pexl_Bitmap* OnePixel(uint32_t type, uint32_t value)
    {
        // The casts keep the low 8 or 16 bits of the value. A type not listed is stored as a
        // 32-bit word, so a further narrow type needs its own label here.
        switch (type) {
        case Pexl_PixelType::A8:
        case Pexl_PixelType::A5_2:
        case Pexl_PixelType::A1:
            return MakeSource<uint8_t>(type, 1, {static_cast<uint8_t>(value)});
        case Pexl_PixelType::RGB565:
        case Pexl_PixelType::RGB555:
        case Pexl_PixelType::ARGB4444:
            return MakeSource<uint16_t>(type, 1, {static_cast<uint16_t>(value)});
        default:
            return MakeSource<uint32_t>(type, 1, {value});
        }
    }

    Pexl_Bitmap* Dest(uint32_t value, uint32_t width = 1, uint32_t height = 1)
    {
        return MakeFilled32(Pexl_PixelType::ARGB32, width, height, value);
    }
};

TEST_F(PexlBitmapARGB32BlitTest, ColourPackingAndTheAlphaScan)
{
    Pexl_Bitmap* bitmap = Dest(0xFF000000, 3, 2);
    EXPECT_EQ(bitmap->ColorFromRGB(0x12, 0x34, 0x56), 0xFF123456u);
    EXPECT_EQ(bitmap->ColorFromARGB(0x80, 0x12, 0x34, 0x56), 0x80123456u);
    uint8_t r = 0, g = 0, b = 0;
    EXPECT_TRUE(bitmap->ColorToRGB(0x80123456, r, g, b));
    // The alpha 0x80 of the word is dropped and does not scale the channels.
    EXPECT_EQ((r << 16) | (g << 8) | b, 0x123456);

    // Nothing is known before the first unlock, even of opaque pixels.
    EXPECT_TRUE(bitmap->HasAlpha());
    bitmap->Lock();
    // Unlock is what scans the pixels for alpha. The four zeros do not limit the scan to the first
    // pixel, as the change at (2, 1) further down shows.
    bitmap->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(bitmap->IsLocked());
    EXPECT_FALSE(bitmap->HasAlpha());
    // This is the last pixel of the 3 x 2 bitmap and its alpha is one short of opaque, so the scan
    // must reach the end and count 254 as alpha.
    SetPixel32(bitmap, 2, 1, 0xFEFFFFFF);
    // Drawing does not bring the flag up to date; only the next unlock does.
    EXPECT_FALSE(bitmap->HasAlpha());
    // The scan runs here although no Lock came before this call.
    bitmap->Unlock(0, 0, 0, 0);
    EXPECT_TRUE(bitmap->HasAlpha());
}

TEST_F(PexlBitmapARGB32BlitTest, FillRectStoresOpaqueColoursAndBlendsTheOthersOver256)
{
    // The red of a half-transparent fill is 127 over black and over transparent alike: the
    // destination's alpha changes the resulting alpha, 128 + 0 in the second case, but not the
    // weight of the colour.
    struct Case {
        const char* name;
        uint32_t color;
        uint32_t flags;
        uint32_t dest;
        uint32_t expected;
    } cases[] = {
        // Red floor(255 x 128 / 256) = 127, alpha 128 + 255 x 127 / 255 = 255.
        {"half red over black", 0x80FF0000, 0, 0xFF000000, 0xFF7F0000},
        {"half red over transparent", 0x80FF0000, 0, 0x00000000, 0x807F0000},
        {"transparent with the opaque-fill flag", 0x00000000, kOpaqueFill, 0xFF123456, 0x00000000},
        {"transparent without it", 0x00000000, 0, 0xFF123456, 0xFF123456},
        {"opaque", 0xFF00FF00, 0, 0x00000000, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* bitmap = Dest(c.dest, 2, 1);
        bitmap->FillRect(1, 1, 1, 0, c.color, c.flags);
        EXPECT_EQ(Pixel32(bitmap, 1, 0), c.expected) << c.name;
        // The left pixel lies outside the filled rectangle and must keep its value.
        EXPECT_EQ(Pixel32(bitmap, 0, 0), c.dest) << c.name;
    }
    Pexl_Bitmap* cleared = Dest(0);
    cleared->Clear(0x80123456);
    // Clear stores the word as it is. Blended over 0 at alpha 0x80, red 0x12 would have come out
    // as 9.
    EXPECT_EQ(Pixel32(cleared, 0, 0), 0x80123456u);
}

TEST_F(PexlBitmapARGB32BlitTest, BlitConvertsOrBlendsEverySourceType)
{
    // At alpha 255 the top byte of RGB32 is ignored and the pixel is stored opaque. Below 255 it
    // counts as the source's alpha, so a top byte of 0 leaves an opaque pixel alone but still
    // shifts the colour of a transparent one. A8 behaves alike, with the grey value serving as its
    // alpha too.
    const ARGB32PixelCase cases[] = {
        {"ARGB32 at 255 is copied alpha included", Pexl_PixelType::ARGB32, 0x80FF0000, 0xFF000000, 255, 0x80FF0000},
        // ea = 127, r = 255, weight 63: 255 x 63 / 128 = 125.
        {"ARGB32 at 254", Pexl_PixelType::ARGB32, 0x80FF0000, 0xFF000000, 254, 0xFF7D0000},
        {"RGB32 at 255 is stored opaque", Pexl_PixelType::RGB32, 0x00123456, 0x00000000, 255, 0xFF123456},
        {"RGB32 top byte 0 over opaque", Pexl_PixelType::RGB32, 0x00FFFFFF, 0xFF000000, 200, 0xFF000000},
        // Over a transparent pixel the weight is 200 >> 1 = 100: 255 x 100 / 128 = 199.
        {"RGB32 top byte 0 over transparent", Pexl_PixelType::RGB32, 0x00FFFFFF, 0x00000000, 200, 0x00C7C7C7},
        {"A8 0 at 255 is opaque black", Pexl_PixelType::A8, 0x00, 0x00FFFFFF, 255, 0xFF000000},
        {"A8 0 at 200 over opaque", Pexl_PixelType::A8, 0x00, 0xFF808080, 200, 0xFF808080},
        // 255 + floor(-255 x 100 / 128) = 55, the alpha stays 0.
        {"A8 0 at 200 over transparent", Pexl_PixelType::A8, 0x00, 0x00FFFFFF, 200, 0x00373737},
        {"A8 grey", Pexl_PixelType::A8, 0x80, 0x00000000, 255, 0xFF808080},
        // Tag 01: 0x82 | 0x82 >> 5 = 0x86; tag 11: 255; tag 00: 0.
        {"A5_2 tag 01", Pexl_PixelType::A5_2, 0x82, 0x00000000, 255, 0xFF868686},
        {"A5_2 tag 11", Pexl_PixelType::A5_2, 0x06, 0x00000000, 255, 0xFFFFFFFF},
        {"A5_2 tag 00", Pexl_PixelType::A5_2, 0x80, 0x00FFFFFF, 255, 0xFF000000},
        {"RGB565 red widened", Pexl_PixelType::RGB565, 0xF800, 0x00000000, 255, 0xFFFF0000},
        // Colour alpha 255 times 128: e = 128, opaque result, weight 64.
        {"RGB565 red at 128", Pexl_PixelType::RGB565, 0xF800, 0xFF000000, 128, 0xFF7F0000},
        {"RGB555 draws nothing", Pexl_PixelType::RGB555, 0x7C00, 0x11223344, 255, 0x11223344},
        {"ARGB4444 draws nothing", Pexl_PixelType::ARGB4444, 0xFFFF, 0x11223344, 255, 0x11223344},
        {"A1 draws nothing", Pexl_PixelType::A1, 0xFF, 0x11223344, 255, 0x11223344},
    };
    for (const ARGB32PixelCase& c : cases) {
        Pexl_Bitmap* dest = Dest(c.dest);
        // The key argument is 0, but no key flag is set, so black sources still draw.
        dest->Blit(OnePixel(c.sourceType, c.source), 1, 1, 0, 0, 0, 0, 0, c.alpha, 0);
        EXPECT_EQ(Pixel32(dest, 0, 0), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapARGB32BlitTest, KeyedBlitsCompareTheLowBytesAndCopyWholeRowsOtherwise)
{
    for (uint32_t type : {Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32}) {
        // The first two pixels differ in their top byte alone, and both must be skipped: the key
        // comparison leaves that byte out.
        Pexl_Bitmap* source = MakeSource<uint32_t>(type, 3, {0x00FF00FF, 0x80FF00FF, 0x80102030});
        Pexl_Bitmap* dest = Dest(0xFF000000, 3, 1);
        dest->Blit(source, 3, 1, 0, 0, 0, 0, 0x1, 255, 0x00FF00FF);
        // The pixel that passes the key is made opaque when it comes from RGB32 and keeps its 0x80
        // when it comes from ARGB32.
        const uint32_t last = type == Pexl_PixelType::RGB32 ? 0xFF102030 : 0x80102030;
        EXPECT_EQ(Pixels32(dest), (std::vector<uint32_t>{0xFF000000, 0xFF000000, last})) << type;
    }
    // The unclipped ARGB32 copy moves rows with their alpha; the rectangle is cut to the source.
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x00000001, 0x80000002, 3, 4});
    Pexl_Bitmap* dest = Dest(0xFF000000, 3, 3);
    // The two rows land on indexes 4, 5 and 7, 8 of the 3 x 3 destination. The words 3 and 4 have
    // alpha 0 and still replace opaque black, which a blend would not do.
    dest->Blit(source, 5, 5, 0, 0, 1, 1, 0, 255, 0);
    EXPECT_EQ(Pixels32(dest), (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0x00000001,
                                  0x80000002, 0xFF000000, 3, 4}));
    // The caller's clip is trusted.
    Pexl_Bitmap* keep = Dest(0xFF000000, 2, 1);
    keep->SetClipRect(0, 0, 0, 0);
    // Pixel (1, 0) lies outside the clip just set, yet it is drawn. With kPreclipped the caller
    // must already have cut the rectangle to the clip.
    keep->Blit(source, 1, 1, 1, 0, 1, 0, kPreclipped, 255, 0);
    EXPECT_EQ(Pixel32(keep, 1, 0), 0x80000002u);
}

TEST_F(PexlBitmapARGB32BlitTest, BlitMaskedWeighsByThePlaneInThreeWays)
{
    // The types and flags choose the way. ARGB32 and RGB32 words take the plain blend, where full
    // coverage gives 255 x 127 / 128 = 253. A8 colours take the masked copy, where full coverage
    // stores the grey exactly and half gives 128 x 128 / 256 = 64. RGB565 blends through A8,
    // copies through A5_2 and composes when kOpaqueFill is set.
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        int planeType; // -1: no mask
        uint32_t plane;
        // With kOpaqueFill the RGB565 colour is stored at full strength and the coverage goes into
        // the alpha alone: 0x80 at blit alpha 128 gives alpha 0x40 with red still 0xFF.
        uint32_t flags;
        uint32_t dest;
        uint8_t alpha;
        // The plain blend does not make up for a transparent destination: white at coverage 128
        // has weight 64 and gives 0x7F over either background, while the alpha becomes 0xFF or
        // 0x80.
        uint32_t expected;
    } cases[] = {
        // The plain blend: weight 127 at coverage 255, so 255 over 0 gives 253.
        {"word with a full A8 plane", Pexl_PixelType::ARGB32, 0xFFFFFFFF, Pexl_PixelType::A8, 255, 0, 0xFF000000,
            255, 0xFFFDFDFD},
        {"word as its own plane", Pexl_PixelType::ARGB32, 0x80FFFFFF, -1, 0, 0, 0xFF000000, 255, 0xFF7F7F7F},
        {"own plane over transparent", Pexl_PixelType::ARGB32, 0x80FFFFFF, -1, 0, 0, 0x00000000, 255, 0x807F7F7F},
        {"own plane of 0 still writes", Pexl_PixelType::ARGB32, 0x00FFFFFF, -1, 0, 0, 0xFF102030, 255, 0xFF102030},
        // m = 255 x 128 / 255 = 128.
        {"full plane at 128", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::A8, 255, 0, 0xFF000000, 128,
            0xFF7F7F7F},
        {"RGB32 has no plane of its own", Pexl_PixelType::RGB32, 0x00FFFFFF, -1, 0, 0, 0xFF000000, 255, 0xFF000000},
        // The masked copy: full coverage stores, partial blends over 256, none leaves.
        {"grey through a full plane", Pexl_PixelType::A8, 0x80, Pexl_PixelType::A8, 255, 0, 0x00000000, 255,
            0xFF808080},
        {"grey through half", Pexl_PixelType::A8, 0x80, Pexl_PixelType::A8, 128, 0, 0xFF000000, 255, 0xFF404040},
        {"grey through none", Pexl_PixelType::A8, 0x80, Pexl_PixelType::A8, 0, 0, 0x00123456, 255, 0x00123456},
        // 1 x 128 < 256 skips; 255 x 128 gives s = 127, weight 63.
        {"grey at 128 through 1", Pexl_PixelType::A8, 0x80, Pexl_PixelType::A8, 1, 0, 0x00123456, 128, 0x00123456},
        {"grey at 128 through 255", Pexl_PixelType::A8, 0x80, Pexl_PixelType::A8, 255, 0, 0x00000000, 128,
            0x7F3F3F3F},
        // Widened 0x8410 is 84 82 84: red and blue take green's value.
        {"RGB565 grey snapped through A5_2", Pexl_PixelType::RGB565, 0x8410, Pexl_PixelType::A5_2, 0x06, 0,
            0x00000000, 255, 0xFF828282},
        {"RGB565 through A8 blends", Pexl_PixelType::RGB565, 0xF800, Pexl_PixelType::A8, 255, 0, 0xFF000000, 255,
            0xFFFD0000},
        // The compose variant writes the coverage as the alpha.
        {"compose", Pexl_PixelType::RGB565, 0xF800, Pexl_PixelType::A8, 0x80, kOpaqueFill, 0xFF000000, 255,
            0x80FF0000},
        {"compose at 128", Pexl_PixelType::RGB565, 0xF800, Pexl_PixelType::A8, 0x80, kOpaqueFill, 0xFF000000, 128,
            0x40FF0000},
        {"compose of 0", Pexl_PixelType::RGB565, 0xF800, Pexl_PixelType::A8, 0, kOpaqueFill, 0x11223344, 255,
            0x11223344},
        {"A5_2 colour through an A8 plane", Pexl_PixelType::A5_2, 0x06, Pexl_PixelType::A8, 255, 0, 0xFF000000, 255,
            0xFFFDFDFD},
        {"RGB565 plane draws nothing", Pexl_PixelType::A8, 0x80, Pexl_PixelType::RGB565, 0xFFFF, 0, 0x11223344, 255,
            0x11223344},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Dest(c.dest);
        // Without a plane an ARGB32 source is weighed by its own alpha byte, while RGB32 draws
        // nothing.
        Pexl_Bitmap* mask = c.planeType < 0 ? nullptr : OnePixel(static_cast<uint32_t>(c.planeType), c.plane);
        dest->BlitMasked(OnePixel(c.sourceType, c.source), mask, 1, 1, 0, 0, 0, 0, c.flags, c.alpha);
        EXPECT_EQ(Pixel32(dest, 0, 0), c.expected) << c.name;
    }
    // A plane smaller than the rectangle draws nothing.
    Pexl_Bitmap* dest = Dest(0xFF000000, 2, 1);
    // The 1 x 1 plane would cover the first pixel, but that one is left too: the whole blit is
    // refused, not cut to the plane. The source is opaque white, so any drawing would show.
    dest->BlitMasked(MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0xFFFFFFFF, 0xFFFFFFFF}),
        OnePixel(Pexl_PixelType::A8, 255), 2, 1, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Pixels32(dest), (std::vector<uint32_t>{0xFF000000, 0xFF000000}));
}

TEST_F(PexlBitmapARGB32BlitTest, OneAndTwoColourBlits)
{
    const ARGB32PixelCase colored[] = {
        {"A8 0", Pexl_PixelType::A8, 0, 0x11223344, 255, 0x11223344},
        {"A8 255 stores the colour", Pexl_PixelType::A8, 255, 0x11223344, 255, 0x80FF0000},
        // Fill blend: red 127, alpha 128 + 127 = 255; the colour's own alpha unused.
        {"A8 128", Pexl_PixelType::A8, 128, 0xFF000000, 255, 0xFF7F0000},
        {"ARGB32 alpha byte", Pexl_PixelType::ARGB32, 0x80000000, 0xFF000000, 255, 0xFF7F0000},
        // m = 255 x 128 / 255 = 128.
        {"A5_2 full at 128", Pexl_PixelType::A5_2, 0x06, 0xFF000000, 128, 0xFF7F0000},
        {"ARGB4444 draws nothing", Pexl_PixelType::ARGB4444, 0xF000, 0x11223344, 255, 0x11223344},
    };
    for (const ARGB32PixelCase& c : colored) {
        Pexl_Bitmap* dest = Dest(c.dest);
        // Full coverage replaces the pixel with the colour word, its alpha 0x80 included. Partial
        // coverage blends instead, and the alpha then comes from the coverage and the pixel.
        dest->BlitColored(OnePixel(c.sourceType, c.source), 1, 1, 0, 0, 0, 0, 0x80FF0000, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 0, 0), c.expected) << c.name;
    }

    const uint32_t color1 = 0xFF0000FF;
    // The two colours share no channel, so blue shows the weight of the first and green that of
    // the second. The differing alphas show which colour's alpha was stored.
    const uint32_t color2 = 0x8000FF00;
    // Tags 10 and 11 scale their weight by the blit's alpha. Tag 01 does not: its case passes 128
    // and still writes the unscaled mix of both colours over the whole pixel.
    const ARGB32PixelCase twoColor[] = {
        {"tag 11 stores colour 2", Pexl_PixelType::A5_2, 0x06, 0xFF000000, 255, color2},
        {"tag 00 leaves the pixel", Pexl_PixelType::A5_2, 0xF8, 0x11223344, 255, 0x11223344},
        // v = 255 at 128: weight 127, blue 255 x 127 / 256 = 126.
        {"tag 10 at 128", Pexl_PixelType::A5_2, 0xFC, 0xFF000000, 128, 0xFF00007E},
        {"tag 10 at 255", Pexl_PixelType::A5_2, 0xFC, 0x00000000, 255, color1},
        // v = 0x86: blue 255 - 134 = 121, green 133, alpha 134 + 121 = 255; the pixel is not read.
        {"tag 01 edge", Pexl_PixelType::A5_2, 0x82, 0x11223344, 128, 0xFF008579},
        // Weight (255 x 128) >> 8 = 127 of colour 2: green 126, alpha 127 + 0.
        {"tag 11 at 128", Pexl_PixelType::A5_2, 0x06, 0x00000000, 128, 0x7F007E00},
    };
    for (const ARGB32PixelCase& c : twoColor) {
        Pexl_Bitmap* dest = Dest(c.dest);
        dest->BlitTwoColor(OnePixel(c.sourceType, c.source), 1, 1, 0, 0, 0, 0, color1, color2, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 0, 0), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapARGB32BlitTest, RunLengthImagesWeighTheirTableEntries)
{
    struct Case {
        const char* name;
        // Chooses BlitMasked without a mask, where the entry's own alpha is the coverage, instead
        // of Blit.
        bool masked;
        uint32_t entry;
        uint32_t dest;
        uint8_t alpha;
        uint32_t expected;
    } cases[] = {
        // ea = (32640 + 127 + 1) >> 8 = 128, weight 64.
        {"opaque entry at 128", false, 0xFFFF0000, 0xFF000000, 128, 0xFF7F0000},
        {"entry of alpha 0", false, 0x00FF0000, 0x11223344, 255, 0x11223344},
        {"entry of alpha 0 faded", false, 0x00FF0000, 0x11223344, 128, 0x11223344},
        {"opaque entry at 255", false, 0x80FF0000 | 0xFF000000, 0x00000000, 255, 0xFFFF0000},
        // The colour-alpha blend at 255: e = 128, opaque result, weight 64; over a transparent pixel 127.
        {"half entry over opaque", false, 0x80FF0000, 0xFF000000, 255, 0xFF7F0000},
        {"half entry over transparent", false, 0x80FF0000, 0x00000000, 255, 0x80FD0000},
        // Through the alpha plane form the entry's alpha is the plain blend's weight.
        {"masked half entry over transparent", true, 0x80FF0000, 0x00000000, 255, 0x807F0000},
    };
    for (const Case& c : cases) {
        for (uint32_t width : {8u, 16u}) {
            // The codes are a run of 2 pixels of table entry 0, then the end of the row. The same
            // codes are packed as 8-bit or 16-bit units.
            std::vector<uint8_t> block = PexlRleBlock(width, 2, 1, 1, {c.entry}, {2, 0, 0, 0});
            Pexl_BitmapRGB32RLE8 narrow(nullptr, 0, 0, 1, block.data());
            Pexl_BitmapRGB32RLE16 wide(nullptr, 0, 0, 1, block.data());
            // Both bitmaps are built over the block, but just the one that matches its code width
            // may be drawn. The cast gives the two branches a common pointer type.
            Pexl_Bitmap* source = width == 8 ? static_cast<Pexl_Bitmap*>(&narrow) : &wide;
            Pexl_Bitmap* dest = Dest(c.dest, 3, 1);
            if (c.masked) {
                dest->BlitMasked(source, nullptr, 2, 1, 0, 0, 1, 0, 0, c.alpha);
            } else {
                dest->Blit(source, 2, 1, 0, 0, 1, 0, 0x1, c.alpha, 0);
            }
            // The blit starts at x = 1, so the first pixel keeps its value and the run fills the
            // other two.
            EXPECT_EQ(Pixels32(dest), (std::vector<uint32_t>{c.dest, c.expected, c.expected}))
                << c.name << ", " << width << "-bit codes";
        }
    }
}
