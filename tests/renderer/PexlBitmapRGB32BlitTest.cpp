#include "PexlScreenFixture.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kNone = 0; // no mask bitmap

// Blits into an RGB32 destination of the fixture's screen from sources of every type, one pixel or a small
// rectangle at a time. Expected values are worked out by hand from the channel formulas.
class PexlBitmapRGB32BlitTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        dest = MakeBitmap(Pexl_PixelType::RGB32, 8, 6);
        dest->Clear(0);
    }

    // Writes one pixel of a bitmap of any type with pixels of whole bytes.
    static void Put(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint32_t value)
    {
        const size_t size = BytesPerPixel(bitmap->GetPixelType());
        uint8_t* at = bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride();
        at += static_cast<size_t>(x) * size;
        if (size == 4) {
            std::memcpy(at, &value, 4);
        } else if (size == 2) {
            const auto half = static_cast<uint16_t>(value);
            std::memcpy(at, &half, 2);
        } else {
            *at = static_cast<uint8_t>(value);
        }
    }

    static size_t BytesPerPixel(uint32_t type)
    {
        switch (type) {
        case Pexl_PixelType::RGB32:
        case Pexl_PixelType::ARGB32:
            return 4;
        case Pexl_PixelType::RGB565:
        case Pexl_PixelType::RGB555:
        case Pexl_PixelType::ARGB4444:
            return 2;
        default:
            return 1;
        }
    }

    // A 1 x 1 bitmap of the type holding the pixel.
    Pexl_Bitmap* Single(uint32_t type, uint32_t value)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(type, 1, 1);
        if (type == Pexl_PixelType::A1) {
            bitmap->GetPixels()[0] = static_cast<uint8_t>(value);
        } else {
            Put(bitmap, 0, 0, value);
        }
        return bitmap;
    }

    Pexl_Bitmap* dest = nullptr;
};

} // namespace

TEST_F(PexlBitmapRGB32BlitTest, BlitConvertsEverySourceType)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t source;
        uint32_t before;
        uint8_t alpha;
        uint32_t flags;
        uint32_t key;
        uint32_t after;
    };
    const Case cases[] = {
        {"RGB32 opaque copies the word", 1, 0x80FF8040, 0, 255, 0, 0, 0x80FF8040},
        {"ARGB32 opaque with another flag copies the word", 4, 0x12345678, 0, 255, 0x10000, 0, 0x12345678},
        // w = 64: red 0x20 + 0x60 / 2, blue 0x81 + floor(-97 / 2) = 0x81 - 49.
        {"ARGB32 at alpha 128 moves half way, top byte 0", 4, 0xFF804020, 0xAA204081, 128, 0, 0, 0x00504050},
        {"RGB32 at alpha 1 keeps the channels, top byte 0", 1, 0x00FFFFFF, 0xFF123456, 1, 0, 0, 0x00123456},
        {"RGB32 key matches the low 24 bits", 1, 0xFF112233, 0x00ABCDEF, 255, 0x1, 0x00112233, 0x00ABCDEF},
        {"RGB32 key differs", 1, 0x00112234, 0x00ABCDEF, 255, 0x1, 0x00112233, 0x00112234},
        {"a key with a top byte never matches", 1, 0x00112233, 0, 255, 0x1, 0x01112233, 0x00112233},
        {"keyed blend of a non-key pixel", 1, 0x00FFFFFF, 0x00000000, 2, 0x1, 0x0, 0x00010101},
        {"A8 opaque is a grey with top byte 0", 5, 0x80, 0xFF000000, 255, 0, 0, 0x00808080},
        // w = 50: red 0 + floor(128 * 50 / 128), green 255 + floor(-127 * 50 / 128) = 255 - 50.
        {"A8 at alpha 100", 5, 0x80, 0xFF00FF00, 100, 0, 0, 0x0032CD32},
        {"A8 key", 5, 0x80, 0x00ABCDEF, 255, 0x1, 0x80, 0x00ABCDEF},
        {"A5_2 tag 01 gives its level", 8, 0x52, 0, 255, 0, 0, 0x00525252},
        {"A5_2 tag 11 gives white", 8, 0xFE, 0, 255, 0, 0, 0x00FFFFFF},
        {"A5_2 tag 10 gives black", 8, 0x0C, 0x00ABCDEF, 255, 0, 0, 0x00000000},
        {"A5_2 key is compared with the coverage", 8, 0x0C, 0x00ABCDEF, 255, 0x1, 0, 0x00ABCDEF},
        {"RGB565 red widens opaque", 6, 0xF800, 0, 255, 0, 0, 0xFFFF0000},
        {"RGB565 mid grey widens by repeating bits", 6, 0x8410, 0, 255, 0, 0, 0xFF848284},
        // Over a transparent pixel the new top byte is 128, so the weight is the global alpha: 64.
        {"RGB565 at alpha 128 over a clear top byte", 6, 0xF800, 0x00000000, 128, 0, 0, 0x807F0000},
        {"RGB565 at alpha 128 over an opaque top byte", 6, 0xF800, 0xFF000000, 128, 0, 0, 0xFF7F0000},
        {"RGB565 key is the whole word", 6, 0xF800, 0x00ABCDEF, 255, 0x1, 0xF800, 0x00ABCDEF},
        {"RGB565 key above 16 bits never matches", 6, 0xF800, 0, 255, 0x1, 0x1F800, 0xFFFF0000},
        {"ARGB4444 opaque ignores the alpha nibble", 10, 0x0F84, 0, 255, 0, 0, 0xFFFF8844},
        // a = 136 x 200 / 255 = 106; over top byte 0 it stays 106 and the weight is 200 >> 1.
        {"ARGB4444 at alpha 200 over a clear top byte", 10, 0x8F00, 0x00000000, 200, 0, 0, 0x6AC70000},
        // Over an opaque top byte the pixel stays opaque and the weight is 106 >> 1.
        {"ARGB4444 at alpha 200 over an opaque top byte", 10, 0x8F00, 0xFF000000, 200, 0, 0, 0xFF690000},
        {"ARGB4444 key is the colour nibbles", 10, 0x3F00, 0x00ABCDEF, 255, 0x1, 0x0F00, 0x00ABCDEF},
        {"RGB555 draws nothing", 7, 0x7FFF, 0x00ABCDEF, 255, 0, 0, 0x00ABCDEF},
        {"A1 draws nothing", 9, 0xFF, 0x00ABCDEF, 255, 0, 0, 0x00ABCDEF},
    };
    for (const Case& c : cases) {
        SetPixel32(dest, 2, 1, c.before);
        dest->Blit(Single(c.type, c.source), 1, 1, 0, 0, 2, 1, c.flags, c.alpha, c.key);
        EXPECT_EQ(Pixel32(dest, 2, 1), c.after) << c.name;
        EXPECT_EQ(Pixel32(dest, 3, 1), 0u) << c.name;
    }
}

TEST_F(PexlBitmapRGB32BlitTest, BlitIsClippedUnlessTheCallerHasClipped)
{
    Pexl_Bitmap* source = MakeBitmap(Pexl_PixelType::RGB32, 4, 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            SetPixel32(source, x, y, 0x00010000u * static_cast<uint32_t>(x + 1) + static_cast<uint32_t>(y + 1));
        }
    }
    struct Case {
        const char* name;
        int32_t destX;
        int32_t destY;
        uint32_t flags;
        uint8_t alpha;
    };
    // Row copies, the word kernel (keyed with a key no pixel has) and both behind a pre-clip flag.
    const Case cases[] = {
        {"row copy", -1, 2, 0, 255},
        {"keyed words", -1, 2, 0x1, 255},
        {"blend at alpha 255 is a copy too", -1, 2, 0x10000, 255},
    };
    for (const Case& c : cases) {
        dest->Clear(0);
        dest->SetClipRect(0, 0, 6, 3);
        // The first source column falls left of the bitmap, the last row below the clip.
        dest->Blit(source, 4, 3, 0, 0, c.destX, c.destY, c.flags, c.alpha, 0x00FFFFFF);
        for (int32_t y = 0; y < 6; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                const bool inside = x <= 2 && y >= 2 && y <= 3;
                // Destination (x, y) shows source (x + 1, y - 2), whose value is (x + 2) << 16 | (y - 1).
                const uint32_t expected =
                    inside ? 0x00010000u * static_cast<uint32_t>(x + 2) + static_cast<uint32_t>(y - 1) : 0;
                EXPECT_EQ(Pixel32(dest, x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
    // Already clipped by the caller: the rectangle is taken as it is, here also reaching below the clip.
    dest->Clear(0);
    dest->Blit(source, 2, 3, 1, 0, 5, 3, Pexl_DrawFlags::Preclipped, 255, 0);
    EXPECT_EQ(Pixel32(dest, 5, 3), 0x00020001u);
    EXPECT_EQ(Pixel32(dest, 6, 5), 0x00030003u);
    // A rectangle that only touches the clip edge draws nothing.
    dest->Clear(0);
    dest->Blit(source, 4, 3, 0, 0, 7, 0, 0, 255, 0);
    EXPECT_EQ(Pixels32(dest), std::vector<uint32_t>(48, 0u));
}

TEST_F(PexlBitmapRGB32BlitTest, BlitMaskedWeighsTheSourceByItsMask)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t source;
        uint32_t maskType;
        uint32_t mask;
        uint32_t before;
        uint8_t alpha;
        uint32_t after;
    };
    const Case cases[] = {
        // 32-bit sources: every pixel is written with the weight mask >> 1, top byte 0.
        {"RGB32 through A8 0x80", 1, 0x00FF0000, 5, 0x80, 0xFF000000, 255, 0x007F0000},
        {"RGB32 through A8 0 still clears the top byte", 1, 0x00FF0000, 5, 0x00, 0xFF000000, 255, 0x00000000},
        {"RGB32 through A8 255 at alpha 128", 1, 0x00FF0000, 5, 0xFF, 0xFF000000, 128, 0x007F0000},
        {"RGB32 through an ARGB32 alpha byte", 1, 0x00FF0000, 4, 0x80123456, 0, 255, 0x007F0000},
        {"RGB32 through A5_2 tag 11", 1, 0x00FF0000, 8, 0xFE, 0, 255, 0x00FD0000},
        {"RGB32 through A5_2 tag 10", 1, 0x00FF0000, 8, 0x0C, 0xFF204060, 255, 0x00204060},
        {"RGB32 through an RGB565 mask draws nothing", 1, 0x00FF0000, 6, 0xFFFF, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"RGB32 without a mask draws nothing", 1, 0x00FF0000, kNone, 0, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"ARGB32 without a mask uses its own alpha", 4, 0x80FF0000, kNone, 0, 0, 255, 0x007F0000},
        // Grey sources skip empty coverage, store full coverage opaque and blend between.
        {"A8 through 0 is skipped", 5, 0xFF, 5, 0x00, 0x00204060, 255, 0x00204060},
        {"A8 through 255 is stored opaque", 5, 0xFF, 5, 0xFF, 0, 255, 0xFFFFFFFF},
        {"A8 through 0x80 over 256", 5, 0xFF, 5, 0x80, 0, 255, 0xFF7F7F7F},
        {"A8 at alpha 128 through 1 is skipped", 5, 0xFF, 5, 0x01, 0x00204060, 128, 0x00204060},
        // p = 255 x 128 = 32640, weight p >> 9 = 63: 255 x 63 / 128 = 125, top byte 0.
        {"A8 at alpha 128 through 255", 5, 0xFF, 5, 0xFF, 0xFF000000, 128, 0x007D7D7D},
        {"A8 without a mask draws nothing", 5, 0xFF, kNone, 0, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"A8 through an A1 mask draws nothing", 5, 0xFF, 9, 0xFF, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"A5_2 source gives its coverage as grey", 8, 0xFE, 5, 0x80, 0, 255, 0xFF7F7F7F},
        {"A5_2 mask bytes are taken as they are", 8, 0xFE, 8, 0x80, 0, 255, 0xFF7F7F7F},
        {"A5_2 without a mask draws nothing", 8, 0xFE, kNone, 0, 0x00ABCDEF, 255, 0x00ABCDEF},
        // R = B = 16, G = 33: widened 0x84, 0x86, 0x84; red and green share their top five bits.
        {"RGB565 grey snaps to green at full coverage", 6, 0x8430, 5, 0xFF, 0, 255, 0xFF868686},
        {"RGB565 grey snaps to green when blended", 6, 0x8430, 5, 0x80, 0, 255, 0xFF434343},
        // Weight 63: red and blue 132 x 63 / 128 = 64, green 134 x 63 / 128 = 65.
        {"RGB565 grey does not snap below alpha 255", 6, 0x8430, 5, 0xFF, 0xFF000000, 128, 0x00404140},
        {"RGB565 colour stays", 6, 0xF800, 5, 0xFF, 0, 255, 0xFFFF0000},
        {"RGB565 through an ARGB32 mask draws nothing", 6, 0xF800, 4, 0xFF000000, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"RGB565 without a mask draws nothing", 6, 0xF800, kNone, 0, 0x00ABCDEF, 255, 0x00ABCDEF},
        // ARGB4444: the alpha nibble n is the coverage n x 17.
        {"ARGB4444 own nibble 8", 10, 0x8F00, kNone, 0, 0, 255, 0xFF870000},
        {"ARGB4444 own nibble 15", 10, 0xFF00, kNone, 0, 0, 255, 0xFFFF0000},
        {"ARGB4444 own nibble 0 is skipped", 10, 0x0F00, kNone, 0, 0x00204060, 255, 0x00204060},
        {"ARGB4444 own nibble 15 at alpha 128", 10, 0xFF00, kNone, 0, 0xFF000000, 128, 0x007D0000},
        {"ARGB4444 through another ARGB4444", 10, 0x0F00, 10, 0xF000, 0, 255, 0xFFFF0000},
        {"ARGB4444 through an A8 mask draws nothing", 10, 0xFF00, 5, 0xFF, 0x00ABCDEF, 255, 0x00ABCDEF},
        {"RGB555 draws nothing", 7, 0x7FFF, 5, 0xFF, 0x00ABCDEF, 255, 0x00ABCDEF},
    };
    for (const Case& c : cases) {
        SetPixel32(dest, 1, 1, c.before);
        Pexl_Bitmap* mask = c.maskType == kNone ? nullptr : Single(c.maskType, c.mask);
        dest->BlitMasked(Single(c.type, c.source), mask, 1, 1, 0, 0, 1, 1, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 1, 1), c.after) << c.name;
    }
}

TEST_F(PexlBitmapRGB32BlitTest, BlitMaskedReadsTheMaskAtTheSourceCoordinates)
{
    Pexl_Bitmap* source = MakeBitmap(Pexl_PixelType::A8, 4, 2);
    Pexl_Bitmap* mask = MakeBitmap(Pexl_PixelType::A8, 4, 2);
    for (int32_t x = 0; x < 4; ++x) {
        Put(source, x, 1, 0x10u * static_cast<uint32_t>(x + 1));
        Put(mask, x, 1, x % 2 == 0 ? 0xFF : 0x00);
    }
    // Source and mask columns 1 to 3 of row 1 land at columns 4 to 6 of row 0.
    dest->BlitMasked(source, mask, 3, 1, 1, 1, 4, 0, 0, 255);
    EXPECT_EQ(Pixel32(dest, 4, 0), 0u);
    EXPECT_EQ(Pixel32(dest, 5, 0), 0xFF303030u);
    EXPECT_EQ(Pixel32(dest, 6, 0), 0u);
    // A mask smaller than the rectangle draws nothing rather than reading past its pixels.
    Pexl_Bitmap* small = MakeBitmap(Pexl_PixelType::A8, 2, 2);
    Put(small, 0, 0, 0xFF);
    Put(small, 1, 0, 0xFF);
    dest->Clear(0);
    dest->BlitMasked(source, small, 3, 1, 0, 0, 0, 0, 0, 255);
    EXPECT_EQ(Pixels32(dest), std::vector<uint32_t>(48, 0u));
}

TEST_F(PexlBitmapRGB32BlitTest, BlitColoredDrawsTheColourThroughCoverage)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t source;
        uint32_t before;
        uint32_t color;
        uint8_t alpha;
        uint32_t after;
    };
    const Case cases[] = {
        {"A8 full coverage writes the colour", 5, 0xFF, 0x00204060, 0x00FF0000, 255, 0x00FF0000},
        {"A8 no coverage only sets the top byte", 5, 0x00, 0x00204060, 0x00FF0000, 255, 0xFF204060},
        {"A8 half coverage mixes over 256", 5, 0x80, 0, 0x00FF0000, 255, 0xFF7F0000},
        {"A8 at alpha 128 multiplies the coverage", 5, 0xFF, 0, 0x00FF0000, 128, 0xFF7F0000},
        {"ARGB32 alpha byte 255 writes the colour unchanged", 4, 0xFF000000, 0, 0x12FF0000, 255, 0x12FF0000},
        {"ARGB32 alpha byte 0", 4, 0x00FFFFFF, 0x00204060, 0x00FF0000, 255, 0xFF204060},
        {"A5_2 tag 10 only sets the top byte", 8, 0x0C, 0x00204060, 0x00FF0000, 255, 0xFF204060},
        {"A5_2 tag 11 writes the colour", 8, 0xFE, 0, 0x00FF0000, 255, 0x00FF0000},
        // Coverage 136 over 256; the top byte accumulates over the pixel's own 0.
        {"ARGB4444 accumulates over the real top byte", 10, 0x8000, 0, 0x00FF0000, 255, 0x88870000},
        {"RGB32 has no coverage", 1, 0xFFFFFFFF, 0x00204060, 0x00FF0000, 255, 0x00204060},
    };
    for (const Case& c : cases) {
        SetPixel32(dest, 0, 0, c.before);
        dest->BlitColored(Single(c.type, c.source), 1, 1, 0, 0, 0, 0, c.color, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 0, 0), c.after) << c.name;
    }
}

TEST_F(PexlBitmapRGB32BlitTest, BlitTwoColorChoosesByTag)
{
    constexpr uint32_t color1 = 0x40102030;
    constexpr uint32_t color2 = 0x00F0E0D0;
    constexpr uint32_t background = 0x00808080;
    struct Case {
        const char* name;
        uint8_t byte;
        uint8_t alpha;
        uint32_t after;
    };
    const Case cases[] = {
        {"tag 11 writes colour 2", 0xFE, 255, color2},
        {"tag 01 at level 255 writes colour 2", 0xFA, 255, color2},
        // Colour 1 moved by 10/256 towards colour 2; top byte 10 accumulated over 0x40 = 71.
        {"tag 01 at level 10 is the edge mix", 0x0A, 255, 0x47182736},
        // The background moved by 12/256 towards colour 1; top byte 255.
        {"tag 10 at level 12 lays colour 1 over the background", 0x0C, 255, 0xFF7A7B7C},
        {"tag 10 at level 255 writes colour 1", 0xFC, 255, color1},
        {"tag 00 leaves the pixel", 0x00, 255, background},
        {"tag 01 ignores the global alpha", 0x0A, 128, 0x47182736},
        {"tag 01 at level 255 ignores it too", 0xFA, 128, color2},
        // Weight (12 x 128) >> 8 = 6.
        {"tag 10 at alpha 128", 0x0C, 128, 0xFF7D7D7E},
        // Weight (128 x 255) >> 8 = 127.
        {"tag 11 at alpha 128", 0xFE, 128, 0xFFB7AFA7},
        {"tag 00 at alpha 128", 0x00, 128, background},
    };
    for (const Case& c : cases) {
        SetPixel32(dest, 3, 2, background);
        dest->BlitTwoColor(Single(Pexl_PixelType::A5_2, c.byte), 1, 1, 0, 0, 3, 2, color1, color2, 0, c.alpha);
        EXPECT_EQ(Pixel32(dest, 3, 2), c.after) << c.name;
    }
    // The type is not checked: an A8 source's bytes serve as well. A bit-packed source is not read.
    dest->BlitTwoColor(Single(Pexl_PixelType::A8, 0xFE), 1, 1, 0, 0, 0, 0, color1, color2, 0, 255);
    EXPECT_EQ(Pixel32(dest, 0, 0), color2);
    dest->BlitTwoColor(Single(Pexl_PixelType::A1, 0xFE), 1, 1, 0, 0, 1, 0, color1, color2, 0, 255);
    EXPECT_EQ(Pixel32(dest, 1, 0), 0u);
}
