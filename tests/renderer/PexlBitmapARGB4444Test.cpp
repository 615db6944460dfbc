/*
 * Exercises drawing into 16-bit bitmaps whose pixels hold alpha, red, green and blue in four bits
 * each. A test fills a bitmap with raw words, runs one operation and reads the words back, so
 * neither setup nor check relies on the drawing code being tested. Expected values come from
 * widening a nibble n to n x 17, blending with integer arithmetic and narrowing by dropping the
 * low four bits. Bitmaps from the fixture's factory are not released here, while the one built
 * directly over a test's own memory is.
 */
#include "PexlScreenFixture.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/argb4444/Pexl_BitmapARGB4444.h"
#include "families/argb4444/Pexl_BlendARGB4444.h"
#include "tables/Pexl_BuiltinFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class PexlBitmapARGB4444Test : public PexlScreenFixture {
protected:
    // Fills pixel by pixel through Set rather than with Clear or FillRect, so a fault in those
    // cannot hide in the starting state. The fill is a packed word with alpha in the top nibble.
    Pexl_Bitmap* Make4444(uint32_t width, uint32_t height, uint16_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB4444, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                Set(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y), fill);
            }
        }
        return bitmap;
    }

    static uint16_t Get(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        uint16_t value = 0;
        // The stride counts bytes, hence x * 2. Copying through memcpy reads a word from byte
        // storage without alignment or aliasing trouble. Nothing checks the range, so x and y must
        // lie inside the bitmap.
        std::memcpy(&value, bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + x * 2, 2);
        return value;
    }

    static void Set(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint16_t value)
    {
        std::memcpy(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + x * 2, &value, 2);
    }
};

} // namespace

TEST_F(PexlBitmapARGB4444Test, LayoutIsTwoBytesAPixelInContiguousRows)
{
    Pexl_Bitmap* bitmap = Make4444(5, 3, 0);
    EXPECT_EQ(bitmap->GetPixelType(), Pexl_PixelType::ARGB4444);
    // Five pixels of two bytes with no padding; rounding rows up to four bytes would give 12.
    EXPECT_EQ(bitmap->GetStride(), 10u);
}

TEST_F(PexlBitmapARGB4444Test, ColoursAreNarrowedAndWidenedByNibbles)
{
    Pexl_Bitmap* bitmap = Make4444(2, 2, 0);
    // The high nibbles 1, 3 and 5 are kept and the missing alpha becomes 0xF.
    EXPECT_EQ(bitmap->ColorFromRGB(0x12, 0x34, 0x56), 0xF135u);
    EXPECT_EQ(bitmap->ColorFromARGB(0x80, 0x12, 0x34, 0x56), 0x8135u);
    EXPECT_EQ(bitmap->ColorFromARGB(0x7F, 0x12, 0x34, 0x56), 0x7135u) << "narrowing does not round";
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    // Widening repeats the nibble, 3 becoming 0x33. The alpha nibble 8 has no output and does not
    // scale the channels.
    EXPECT_TRUE(bitmap->ColorToRGB(0x8135, r, g, b));
    EXPECT_EQ(r, 0x11);
    EXPECT_EQ(g, 0x33);
    EXPECT_EQ(b, 0x55);
}

TEST_F(PexlBitmapARGB4444Test, ClearOfAnOddCountWritesEveryPixelAndNothingBeyond)
{
    // Guard words on both sides of a 3 x 3 block the bitmap does not own.
    std::vector<uint16_t> memory(11, 0xABCD);
    // The bitmap covers memory[1] to memory[9]. Nine pixels are 18 bytes, so a fill that writes
    // two pixels at a time has one left over. The vector must outlive the bitmap.
    auto* bitmap = new Pexl_BitmapARGB4444(screen, 3, 3, 1, memory.data() + 1);
    // Limits drawing to the centre pixel, which makes a Clear that respected the clip visible.
    bitmap->SetClipRect(1, 1, 1, 1);
    bitmap->Clear(0x12345);
    bitmap->Release();
    EXPECT_EQ(memory[0], 0xABCD);
    for (size_t i = 1; i < 10; ++i) {
        EXPECT_EQ(memory[i], 0x2345) << "pixel " << i - 1 << ": the low 16 bits, clip ignored";
    }
    EXPECT_EQ(memory[10], 0xABCD);
}

TEST_F(PexlBitmapARGB4444Test, UnlockFindsTheFirstPixelThatIsNotOpaque)
{
    Pexl_Bitmap* bitmap = Make4444(3, 2, 0xF123);
    EXPECT_TRUE(bitmap->HasAlpha()) << "unknown before the first unlock";
    bitmap->Lock();
    bitmap->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(bitmap->HasAlpha());
    EXPECT_FALSE(bitmap->IsLocked());
    // This is the last pixel, so the scan has to run to the end of the bitmap even though Unlock
    // is given an all-zero rectangle.
    Set(bitmap, 2, 1, 0xE000);
    bitmap->Unlock(0, 0, 0, 0);
    EXPECT_TRUE(bitmap->HasAlpha());
}

TEST_F(PexlBitmapARGB4444Test, FillRectStoresPackedOrBlendsOnWidenedPixels)
{
    struct Case {
        const char* name;
        uint32_t color;
        // The colour is a 32-bit ARGB value, while before and expected are packed 16-bit words.
        uint32_t flags;
        uint16_t before;
        uint16_t expected;
    };
    const Case cases[] = {
        {"opaque colour packed", 0xFF123456, 0, 0x0000, 0xF135},
        {"alpha 0 with the opaque-fill flag clears", 0x00000000, Pexl_DrawFlags::OpaqueFill, 0xF777, 0x0000},
        // Red 0 + floor(255 x 128 / 256) = 127 -> 0x7; alpha 128 + 127 x 255 / 255 = 255 -> 0xF.
        {"half red over opaque black", 0x80FF0000, 0, 0xF000, 0xF700},
        // Each channel 127 -> 0x7; alpha 128 + 0 -> 0x8.
        {"half white over transparent", 0x80FFFFFF, 0, 0x0000, 0x8777},
        {"alpha 0 leaves", 0x00FFFFFF, 0, 0x5A5A, 0x5A5A},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* bitmap = Make4444(6, 4, c.before);
        // Size comes before position: 2 x 2 pixels at (1, 1), covering (1, 1) to (2, 2). The two
        // outside checks sit just past its right and bottom edges.
        bitmap->FillRect(2, 2, 1, 1, c.color, c.flags);
        EXPECT_EQ(Get(bitmap, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Get(bitmap, 2, 2), c.expected) << c.name;
        EXPECT_EQ(Get(bitmap, 3, 1), c.before) << c.name << ": outside the rectangle";
        EXPECT_EQ(Get(bitmap, 1, 3), c.before) << c.name << ": outside the rectangle";
    }

    Pexl_Bitmap* clipped = Make4444(4, 4, 0);
    // The right and bottom clip edges are inclusive, so (1, 1) is still painted.
    clipped->SetClipRect(0, 0, 1, 1);
    clipped->FillRect(4, 4, 0, 0, 0xFFFFFFFF, 0);
    EXPECT_EQ(Get(clipped, 1, 1), 0xFFFF);
    EXPECT_EQ(Get(clipped, 2, 2), 0x0000) << "cut by the clip rectangle";
    clipped->FillRect(4, 4, 0, 0, 0xFFFFFFFF, Pexl_DrawFlags::Preclipped);
    EXPECT_EQ(Get(clipped, 3, 3), 0xFFFF) << "the caller has clipped";
}

TEST_F(PexlBitmapARGB4444Test, BlendHelpersFollowThePlainAndColourAlphaRules)
{
    struct Case {
        const char* name;
        bool colorAlpha;
        uint16_t pixel;
        uint16_t color;
        uint8_t alpha;
        uint16_t expected;
    };
    const Case cases[] = {
        // Weight 0; alpha 0 + 255 x 0x88 / 255 keeps the nibble.
        {"plain, alpha 0 leaves", false, 0x8357, 0xFFFF, 0, 0x8357},
        // Weight 64: 255 x 64 / 128 = 127 -> 0x7; alpha 128 narrowed, not 0xF.
        {"plain over transparent", false, 0x0000, 0xFFFF, 128, 0x8777},
        // Weight 127: floor(255 x 127 / 128) = 253 -> 0xF; the colour's alpha nibble is not used.
        {"plain opaque", false, 0xF000, 0x0FFF, 255, 0xFFFF},
        {"colour alpha, opaque red over black", true, 0xF000, 0xFF00, 255, 0xFF00},
        // e = 0, o = 255, weight e >> 1 = 0.
        {"colour alpha, transparent colour leaves", true, 0xF123, 0x0FFF, 255, 0xF123},
        // e = 128, o = 128, weight a >> 1 = 64.
        {"colour alpha over transparent", true, 0x0000, 0xFFFF, 128, 0x8777},
    };
    for (const Case& c : cases) {
        // One helper returns the new pixel and the other changes it in place; the copy lets both
        // end up in the same variable.
        uint16_t result = c.pixel;
        if (c.colorAlpha) {
            result = Pexl_BlendARGB4444ColorAlpha(c.pixel, c.color, c.alpha);
        } else {
            Pexl_BlendARGB4444(&result, c.color, c.alpha);
        }
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444Test, GlyphsStoreTheColourAndAreSkippedWholeOutsideTheClip)
{
    // 'A' is three pixels wide: a diagonal from the top left, the rest clear.
    Pexl_GlyphEntry index[256] = {};
    // Width 3 at offset 0. The data has one byte per pixel in rows of that width, so 24 bytes make
    // eight rows.
    index['A'] = {3, 0};
    std::vector<uint8_t> data(24, 0);
    data[0] = 1;
    data[3 + 1] = 9;
    data[6 + 2] = 255;
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));

    Pexl_Bitmap* bitmap = Make4444(8, 10, 0);
    // The bytes 1, 9 and 255 all store the same word: a nonzero byte selects the pixel and is not
    // a coverage. The colour's alpha nibble 8 is stored too, not blended.
    EXPECT_EQ(bitmap->DrawGlyph('A', 1, 1, 0x8ABC), 3);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const bool set = (x == 1 && y == 1) || (x == 2 && y == 2) || (x == 3 && y == 3);
            EXPECT_EQ(Get(bitmap, x, y), set ? 0x8ABC : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(bitmap->DrawGlyph('B', 1, 1, 0x8ABC), 0);

    Pexl_Bitmap* clipped = Make4444(8, 10, 0);
    EXPECT_EQ(clipped->DrawGlyph('A', -1, 0, 0x8ABC), 3) << "measured though not drawn";
    clipped->SetClipRect(0, 0, 2, 9);
    // Even the diagonal's first pixel at (0, 0), which is inside the clip, stays clear. The loop
    // below checks this draw and the one at x = -1 together.
    EXPECT_EQ(clipped->DrawGlyph('A', 0, 0, 0x8ABC), 3);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(Get(clipped, x, y), 0) << x << ", " << y;
        }
    }
}
