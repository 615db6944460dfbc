/*
 * Covers the unscaled operations of A8 bitmaps: colour conversion, fills, clearing, glyphs,
 * circles and the blit family. Two readings of a colour run through the expectations: FillRect,
 * BlitColored and BlitTwoColor take ARGB and reduce it to a grey level, while Clear, DrawGlyph and
 * FillCircle keep the low byte. Blends follow d + floor((s - d) x w / 256), and most table tests
 * probe a pixel inside the rectangle and one outside it. Several paths store at full weight where
 * the scaled blits still blend, so the expected bytes of the two cannot be exchanged.
 */
#include "PexlBitmapA8Fixture.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "tables/Pexl_BuiltinFont.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class PexlBitmapA8Test : public PexlBitmapA8Fixture {};

} // namespace

TEST_F(PexlBitmapA8Test, ColoursBecomeTheirGreyLevel)
{
    Pexl_Bitmap* bitmap = MakeA8(2, 2, 0);
    // The grey level is (r + 2g + b) >> 2, so green counts double: red gives 255 >> 2 = 63, green
    // 510 >> 2 = 127 and white 1020 >> 2 = 255.
    EXPECT_EQ(bitmap->ColorFromRGB(255, 0, 0), 63u);
    EXPECT_EQ(bitmap->ColorFromRGB(0, 255, 0), 127u);
    EXPECT_EQ(bitmap->ColorFromRGB(255, 255, 255), 255u);
    EXPECT_EQ(bitmap->ColorFromARGB(0, 0, 255, 0), 127u) << "the alpha is ignored";
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    EXPECT_TRUE(bitmap->ColorToRGB(0x1234, r, g, b));
    EXPECT_EQ(r, 0x34);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x34);
}

TEST_F(PexlBitmapA8Test, FillRectStoresOrBlendsTheGreyLevel)
{
    struct Case {
        const char* name;
        uint32_t color;
        uint32_t flags;
        uint8_t before;
        uint8_t expected;
    };
    // The colour is ARGB and its top byte is the weight. Half white over black gives 127 in each
    // channel, and (127 + 254 + 127) >> 2 is 127 again. Alpha 0 leaves the pixel alone unless the
    // opaque flag makes the fill disregard the alpha.
    const Case cases[] = {
        {"opaque green", 0xFF00FF00, 0, 9, 127},
        {"half white over black", 0x80FFFFFF, 0, 0, 127},
        // Each channel 255 + floor(-255 x 128 / 256) = 127 before the grey level.
        {"half black over white", 0x80000000, 0, 255, 127},
        // Red 0 + floor(255 x 64 / 256) = 63, green and blue stay 0: (63 + 0 + 0) >> 2.
        {"quarter red over black", 0x40FF0000, 0, 0, 15},
        {"alpha 0 leaves", 0x00FFFFFF, 0, 9, 9},
        {"alpha 0 with the opaque flag stores", 0x00FFFFFF, kOpaqueFill, 9, 255},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* bitmap = MakeA8(6, 4, c.before);
        // The size comes before the position: 2 x 2 pixels at (1, 1), so (1, 1) and (2, 2) are
        // opposite corners and (3, 1) is the first column past the right edge.
        bitmap->FillRect(2, 2, 1, 1, c.color, 0 | c.flags);
        EXPECT_EQ(Byte(bitmap, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Byte(bitmap, 2, 2), c.expected) << c.name;
        EXPECT_EQ(Byte(bitmap, 3, 1), c.before) << c.name << ": outside the rectangle";
        EXPECT_EQ(Byte(bitmap, 1, 3), c.before) << c.name << ": outside the rectangle";
    }
}

TEST_F(PexlBitmapA8Test, ClearStoresTheLowByteEverywhere)
{
    Pexl_Bitmap* bitmap = MakeA8(5, 3, 0);
    // The clip is set small on purpose. Clear must ignore it and reach all 15 pixels, so a clip
    // cannot be used to confine a clear.
    bitmap->SetClipRect(1, 1, 2, 2);
    bitmap->Clear(0x1280);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(Byte(bitmap, x, y), 0x80) << x << ", " << y;
        }
    }
}

TEST_F(PexlBitmapA8Test, GlyphsStoreTheLowByteAndAreSkippedWholeOutsideTheClip)
{
    // 'A' is three pixels wide: a diagonal from the top left, the rest clear.
    Pexl_GlyphEntry index[256] = {};
    // The entry holds the width and the offset into the data. Three bytes per row make the 24
    // bytes eight rows; 'B' and the other characters keep width 0.
    index['A'] = {3, 0};
    std::vector<uint8_t> data(24, 0);
    // The three set bytes differ, 1, 9 and 255, yet each must draw the same 200: a glyph byte is a
    // switch here, not a coverage.
    data[0] = 1;
    data[3 + 1] = 9;
    data[6 + 2] = 255;
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));

    Pexl_Bitmap* bitmap = MakeA8(8, 10, 0);
    EXPECT_EQ(bitmap->DrawGlyph('A', 1, 1, 0x1200 | 200), 3);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const bool set = (x == 1 && y == 1) || (x == 2 && y == 2) || (x == 3 && y == 3);
            EXPECT_EQ(Byte(bitmap, x, y), set ? 200 : 0) << x << ", " << y;
        }
    }
    // A character of width 0 draws nothing and advances by 0.
    EXPECT_EQ(bitmap->DrawGlyph('B', 1, 1, 200), 0);

    // The glyph's right edge x + width equals clip right + 1: skipped, still measured.
    Pexl_Bitmap* clipped = MakeA8(8, 10, 0);
    // The glyph's columns 0 to 2 go no further than the clip's right value of 2, but the test is
    // on x + width = 3, so the glyph is dropped whole. The returned width therefore tells how far
    // to advance, not that anything was drawn.
    clipped->SetClipRect(0, 0, 2, 9);
    EXPECT_EQ(clipped->DrawGlyph('A', 0, 0, 200), 3);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(Byte(clipped, x, y), 0) << x << ", " << y;
        }
    }
}

TEST_F(PexlBitmapA8Test, CircleStoresItsInteriorValue)
{
    Pexl_Bitmap* bitmap = MakeA8(20, 20, 0);
    // The low byte of the colour is 180. The centre must hold exactly that even with antialiasing;
    // a blend at weight 255 over 0 would leave 180 x 255 / 256 = 179.
    bitmap->FillCircle(10.0f, 10.0f, 5.0f, 0x300 | 180, Pexl_DrawFlags::Antialiased);
    EXPECT_EQ(Byte(bitmap, 10, 10), 180);
    EXPECT_EQ(Byte(bitmap, 0, 0), 0);
    EXPECT_EQ(Byte(bitmap, 19, 10), 0);
}

TEST_F(PexlBitmapA8Test, BlitOfA8SourcesCopiesKeysAndBlendsBytes)
{
    struct Case {
        const char* name;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        uint8_t source;
        uint8_t before;
        uint8_t expected;
    };
    // Half alpha moves 100 towards 200 by 100 x 128 / 256 = 50. Downwards the floor rounds away
    // from the old value: 255 + floor(-127.5) = 127. The key is compared by its low byte, so
    // 0x12C8 matches 200, and a match leaves the pixel alone at any of the tested alphas.
    const Case cases[] = {
        {"copied", 0, 255, 0, 200, 9, 200},
        {"caller clipped copy", Pexl_DrawFlags::Preclipped, 255, 0, 200, 9, 200},
        {"half alpha", 0, 128, 0, 200, 100, 150},
        {"half alpha downwards", 0, 128, 0, 0, 255, 127},
        {"keyed by the key's low byte", kKeyed, 255, 0x12C8, 200, 9, 9},
        {"keyed other byte", kKeyed, 255, 0x12C9, 200, 9, 200},
        {"keyed at half alpha", kKeyed, 128, 0xC8, 200, 9, 9},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeA8(3, 2, c.source);
        Pexl_Bitmap* dest = MakeA8(5, 4, c.before);
        // The 3 x 2 rectangle at (1, 1) lies wholly inside the 5 x 4 destination. The row with the
        // Preclipped flag depends on this, since it leaves clipping to the caller.
        dest->Blit(source, 3, 2, 0, 0, 1, 1, c.flags, c.alpha, c.key);
        EXPECT_EQ(Byte(dest, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 3, 2), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 4, 1), c.before) << c.name << ": outside";
        EXPECT_EQ(Byte(dest, 0, 0), c.before) << c.name << ": outside";
    }
}

TEST_F(PexlBitmapA8Test, BlitOfUnsupportedSourcesDrawsNothing)
{
    for (uint32_t type : {Pexl_PixelType::A5_2, Pexl_PixelType::A1, Pexl_PixelType::RGB555}) {
        Pexl_Bitmap* source = MakeBitmap(type, 8, 2);
        // All bits are set, so anything drawn would replace the 9. The size goes through the
        // stride because the three types pack their pixels differently.
        std::memset(source->GetPixels(), 0xFF, static_cast<size_t>(source->GetStride()) * 2);
        Pexl_Bitmap* dest = MakeA8(8, 2, 9);
        dest->Blit(source, 8, 2, 0, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Byte(dest, 0, 0), 9) << type;
        EXPECT_EQ(Byte(dest, 7, 1), 9) << type;
    }
}

TEST_F(PexlBitmapA8Test, MaskedBlitsWeighBySourceType)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t sourcePixel;
        int32_t maskType; // -1: no mask
        uint32_t maskPixel;
        uint8_t alpha;
        uint8_t before;
        uint8_t expected;
    };
    // For 32-bit sources a mask byte of 255 at alpha 255 stores the grey level, whereas an A8
    // source blends even then: 200 x 255 / 256 = 199. An RGB565 source takes its weight from the
    // global alpha alone; at alpha 1 it is (1 x 255) >> 8 = 0, so nothing is drawn. The grey level
    // of 0x8410 is (132 + 260 + 132) >> 2 = 131 before snapping.
    const Case cases[] = {
        // A8: the A8 blend of the byte with the mask, or with P(mask, alpha).
        {"A8 by a byte mask", Pexl_PixelType::A8, 200, Pexl_PixelType::A8, 128, 255, 0, 100},
        {"A8 by mask and alpha", Pexl_PixelType::A8, 200, Pexl_PixelType::A8, 128, 128, 0, 50},
        {"A8 full mask still blends", Pexl_PixelType::A8, 200, Pexl_PixelType::A8, 255, 255, 0, 199},
        {"A8 without a mask weighs by itself", Pexl_PixelType::A8, 200, -1, 0, 255, 0, 156},
        // RGB32 and ARGB32: the mask's alpha byte.
        {"RGB32 mask 0 leaves", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0x00FFFFFF, 255, 9, 9},
        {"RGB32 mask 255 stores", Pexl_PixelType::RGB32, 0x0000FF00, Pexl_PixelType::ARGB32, 0xFF000000, 255, 9,
            127},
        {"RGB32 mask 128 grey blend", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0x80000000, 255,
            0, 127},
        // g = 255 x 128 = 32640, g >> 8 = 127: 255 x 127 / 256 = 126.
        {"RGB32 mask 255 at half alpha", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0xFF000000,
            128, 0, 126},
        // g = 1 x 128 < 256: left.
        {"RGB32 small product leaves", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::ARGB32, 0x01000000, 128,
            9, 9},
        {"ARGB32 by its own alpha", Pexl_PixelType::ARGB32, 0xFFFFFFFF, -1, 0, 255, 0, 255},
        {"RGB32 needs a 32-bit mask", Pexl_PixelType::RGB32, 0x00FFFFFF, Pexl_PixelType::A8, 0xFF, 255, 9, 9},
        // RGB565: the mask is not read; 0x8410 widens to 132, 130, 132 and snaps to 130 at alpha 255.
        {"RGB565 snapped at 255", Pexl_PixelType::RGB565, 0x8410, Pexl_PixelType::A8, 0, 255, 9, 130},
        // Weight (128 x 255) >> 8 = 127 of level 131 over 255: 255 + floor(-124 x 127 / 256) = 193.
        {"RGB565 blended unsnapped", Pexl_PixelType::RGB565, 0x8410, -1, 0, 128, 255, 193},
        {"RGB565 alpha 1 draws nothing", Pexl_PixelType::RGB565, 0xFFFF, -1, 0, 1, 9, 9},
        {"A5_2 draws nothing", Pexl_PixelType::A5_2, 0xFF, Pexl_PixelType::A8, 0xFF, 255, 9, 9},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = nullptr;
        // The element type has to match the pixel size, as six elements must make exactly two rows
        // of three pixels.
        if (Pexl_PixelType::BytesPerPixel(c.type) == 4) {
            source = MakeFilled32(c.type, 3, 2, c.sourcePixel);
        } else if (c.type == Pexl_PixelType::RGB565) {
            source = MakeSource(c.type, 3, std::vector<uint16_t>(6, static_cast<uint16_t>(c.sourcePixel)));
        } else {
            source = MakeSource(c.type, 3, std::vector<uint8_t>(6, static_cast<uint8_t>(c.sourcePixel)));
        }
        // A mask type of -1 has to end as a null mask, which makes the source supply its own
        // weight where it can; hence the check for >= 0 before the cast below.
        Pexl_Bitmap* mask = nullptr;
        if (c.maskType == Pexl_PixelType::ARGB32) {
            mask = MakeFilled32(Pexl_PixelType::ARGB32, 3, 2, c.maskPixel);
        } else if (c.maskType >= 0) {
            mask = MakeSource(static_cast<uint32_t>(c.maskType), 3,
                std::vector<uint8_t>(6, static_cast<uint8_t>(c.maskPixel)));
        }
        Pexl_Bitmap* dest = MakeA8(5, 4, c.before);
        dest->BlitMasked(source, mask, 3, 2, 0, 0, 1, 1, 0, c.alpha);
        EXPECT_EQ(Byte(dest, 2, 2), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 4, 3), c.before) << c.name << ": outside";
    }
}

TEST_F(PexlBitmapA8Test, MaskedBlitRefusesAMaskSmallerThanTheRectangle)
{
    Pexl_Bitmap* source = MakeA8(4, 4, 200);
    Pexl_Bitmap* mask = MakeA8(2, 2, 255);
    Pexl_Bitmap* dest = MakeA8(4, 4, 9);
    // The mask covers only a quarter of the rectangle. The blit is refused as a whole instead of
    // being cut down to the mask, so even (0, 0) keeps its 9.
    dest->BlitMasked(source, mask, 4, 4, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Byte(dest, 0, 0), 9);
    EXPECT_EQ(Byte(dest, 3, 3), 9);
}

TEST_F(PexlBitmapA8Test, AlphaBlitWeighsTheColourByTheBytes)
{
    struct Case {
        const char* name;
        uint8_t coverage;
        uint32_t color;
        uint8_t alpha;
        uint8_t before;
        uint8_t expected;
    };
    // The source byte is the coverage and P is the rounded product with the alpha. Weight 128 of
    // white over black gives 255 x 128 / 256 = 127, and weight 0 leaves the pixel as it was.
    const Case cases[] = {
        {"glyph byte 128 of white over black", 128, 0xFFFFFFFF, 255, 0, 127},
        {"full byte stores the grey level", 255, 0xFF00FF00, 255, 9, 127},
        {"empty byte leaves", 0, 0xFFFFFFFF, 255, 9, 9},
        // W = P(255, 128) = 128.
        {"full byte at half alpha", 255, 0xFFFFFFFF, 128, 0, 127},
        // W = P(255, 255) = 255 stores.
        {"full byte at alpha 255 is stored", 255, 0xFFFFFFFF, 255, 0, 255},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeA8(3, 2, c.coverage);
        Pexl_Bitmap* dest = MakeA8(5, 4, c.before);
        // Here the colour is ARGB and becomes a grey level, 127 for green, while the scaled
        // version takes the low byte of its colour argument directly.
        dest->BlitColored(source, 3, 2, 0, 0, 1, 1, c.color, 0, c.alpha);
        EXPECT_EQ(Byte(dest, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 0, 0), c.before) << c.name << ": outside";
    }
}

TEST_F(PexlBitmapA8Test, RampBlitChoosesByTheTags)
{
    // Tags in bits 1-2 (01 ramp, 10 colour 1 by the level, 11 colour 2); H = v | (v >> 5).
    struct Case {
        const char* name;
        uint8_t code;
        uint8_t alpha;
        uint8_t before;
        uint8_t expected;
    };
    // The tag bits stay in the level: 0x02 has H = 2, not 0, which is why its ramp ends at 1. For
    // 0xFA, H = 0xFA | 7 = 255, and colour 2 is stored outright. The global alpha scales the
    // weight for tags 10 and 11 but not for the ramp, so 0x02 gives 1 at alpha 128 as well.
    const Case cases[] = {
        {"tag 11 stores colour 2", 0x06, 255, 9, 255},
        {"tag 01 at H 255 stores colour 2", 0xFA, 255, 9, 255},
        // Ramp 0 + floor(255 x 2 / 256) = 1 in every channel.
        {"tag 01 ramp", 0x02, 255, 9, 1},
        // H = 0x84: 200 + floor(-200 x 132 / 256) = 96.
        {"tag 10 lays colour 1 over", 0x84, 255, 200, 96},
        {"tag 00 leaves", 0x00, 255, 9, 9},
        {"tag 01 ignores the global alpha", 0x02, 128, 9, 1},
        // W = (132 x 128) >> 8 = 66: 200 + floor(-200 x 66 / 256) = 148.
        {"tag 10 at half alpha", 0x84, 128, 200, 148},
        // W = (128 x 255) >> 8 = 127: 255 x 127 / 256 = 126.
        {"tag 11 at half alpha", 0x06, 128, 0, 126},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeSource(Pexl_PixelType::A5_2, 2, std::vector<uint8_t>(2, c.code));
        Pexl_Bitmap* dest = MakeA8(4, 2, c.before);
        // Colour 1 is opaque black and colour 2 opaque white, both as ARGB. The 2 x 1 rectangle
        // covers columns 1 and 2 of row 0, so column 3 is the first one outside.
        dest->BlitTwoColor(source, 2, 1, 0, 0, 1, 0, 0xFF000000, 0xFFFFFFFF, 0, c.alpha);
        EXPECT_EQ(Byte(dest, 1, 0), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 3, 0), c.before) << c.name << ": outside";
    }
}
