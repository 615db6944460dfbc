#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kUntouchedARGB32 = 0x11223344;

} // namespace

// Rotated blits into a 12 x 12 ARGB32 bitmap of the fixture's screen whose pixels start as kUntouchedARGB32.
class PexlBitmapARGB32TransformTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        Reset();
    }

    void Reset(uint32_t value = kUntouchedARGB32) { dest = MakeFilled32(Pexl_PixelType::ARGB32, 12, 12, value); }

    // The source's whole rectangle at (4, 3), unturned, unscaled, pivot at its top-left corner.
    void Place(Pexl_Bitmap* source, uint32_t flags = 0, uint8_t alpha = 255, uint32_t key = 0)
    {
        dest->TransformedBlit(source, static_cast<int32_t>(source->GetWidth()),
            static_cast<int32_t>(source->GetHeight()), 0, 0, 4.0f, 3.0f, 0.0f, flags, 1.0f, 1.0f, 0.0f, 0.0f, alpha,
            key);
    }

    int Changed() const
    {
        int changed = 0;
        for (uint32_t pixel : Pixels32(dest)) {
            changed += pixel != kUntouchedARGB32 ? 1 : 0;
        }
        return changed;
    }

    Pexl_Bitmap* dest = nullptr;
};

TEST_F(PexlBitmapARGB32TransformTest, AngleZeroAtScaleOneCopiesExactly)
{
    const std::vector<uint32_t> pixels = {0x00000000, 0x80FF0000, 0xFF00FF00, 0x01020304, 0xFFFFFFFF, 0x7F0000FF};
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 3, pixels);
    Place(source);
    EXPECT_EQ(Changed(), 6);
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Pixel32(dest, 4 + i, 3 + j), pixels[static_cast<size_t>(j * 3 + i)]) << i << "," << j;
        }
    }
    // At global alpha 0 nothing changes.
    Reset();
    Place(source, 0, 0);
    EXPECT_EQ(Changed(), 0);
}

TEST_F(PexlBitmapARGB32TransformTest, TheSmallestScaleAndTheFilteredHalfStep)
{
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 4, std::vector<uint32_t>(16, 0xFF000000));
    struct Case {
        const char* name;
        float scale;
        bool drawn;
    } cases[] = {{"655 / 65536", 655.0f / 65536.0f, false}, {"656 / 65536", 656.0f / 65536.0f, true}};
    for (const Case& c : cases) {
        Reset();
        dest->TransformedBlit(source, 4, 4, 0, 0, 5.5f, 1.0f, 0.0f, 0, c.scale, 2.0f, 0.0f, 0.0f, 255, 0);
        EXPECT_EQ(Changed() > 0, c.drawn) << c.name;
        Reset();
        dest->TransformedBlit(source, 4, 4, 0, 0, 5.5f, 1.98f, 0.0f, 0, 2.0f, c.scale, 0.0f, 0.0f, 255, 0);
        EXPECT_EQ(Changed() > 0, c.drawn) << c.name << " vertically";
    }

    // Width 2, height 1, filtered: the second pixel samples half way, weight 64 of 128 in every channel;
    // the row below the one-row bitmap is never read.
    Pexl_Bitmap* pair = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x00000000, 0xFEFEFEFE});
    Reset();
    Place(pair, kFiltered);
    EXPECT_EQ(Pixel32(dest, 4, 3), 0x00000000u);
    EXPECT_EQ(Pixel32(dest, 5, 3), 0x7F7F7F7Fu);
    EXPECT_EQ(Changed(), 2);
}

TEST_F(PexlBitmapARGB32TransformTest, SamplesKeepTheirOwnAlpha)
{
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        uint32_t dest;
        std::vector<uint32_t> expected; // the two pixels at (4, 3) and (5, 3)
    };
    Pexl_Bitmap* grey = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0x40, 0xFF});
    Pexl_Bitmap* words = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xAA000000, 0xAA102030});
    Pexl_Bitmap* tags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0x82, 0x06});
    const Case cases[] = {
        {"A8 level becomes the alpha", grey, 0, 255, 0, kUntouchedARGB32, {0x40404040, 0xFFFFFFFF}},
        // Colour-alpha blend at 128: e = 32 and 128 over opaque black, weights 16 and 64.
        {"A8 at 128", grey, 0, 128, 0, 0xFF000000, {0xFF080808, 0xFF7F7F7F}},
        {"RGB32 word copied with its top byte", words, 0, 255, 0, kUntouchedARGB32, {0xAA000000, 0xAA102030}},
        {"RGB32 keyed black", words, kKeyed, 255, 0x000000, kUntouchedARGB32, {kUntouchedARGB32, 0x00102030}},
        {"RGB32 key above bit 23 never matches", words, kKeyed, 255, 0xFF000000, kUntouchedARGB32,
            {0x00000000, 0x00102030}},
        // Tag 01: 0x86, tag 11: 255, as greys with that alpha.
        {"A5_2 levels", tags, 0, 255, 0, kUntouchedARGB32, {0x86868686, 0xFFFFFFFF}},
    };
    for (const Case& c : cases) {
        Reset(c.dest);
        Place(c.source, c.flags, c.alpha, c.key);
        EXPECT_EQ(Pixel32(dest, 4, 3), c.expected[0]) << c.name;
        EXPECT_EQ(Pixel32(dest, 5, 3), c.expected[1]) << c.name;
    }
}

TEST_F(PexlBitmapARGB32TransformTest, PlanesColoursAndTwoColoursLayOverByThePlainBlend)
{
    Pexl_Bitmap* half = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 1, {0x80FFFFFF});
    Pexl_Bitmap* white = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 1, {0x00FFFFFF});
    Pexl_Bitmap* red565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 1, {0xF800});
    Pexl_Bitmap* full = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {255});
    Pexl_Bitmap* cover = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {128});
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        Pexl_Bitmap* plane;
        uint32_t expected;
    } planes[] = {
        {"ARGB32 through its own alpha", half, nullptr, 0xFF7F7F7F},
        {"RGB32 without a plane draws nothing", white, nullptr, 0xFF000000},
        {"RGB565 without a plane draws nothing", red565, nullptr, 0xFF000000},
        // Weight 127 at coverage 255.
        {"RGB565 through a full plane", red565, full, 0xFFFD0000},
        {"A8 colour through its own level", cover, nullptr, 0xFF404040},
    };
    for (const Case& c : planes) {
        Reset(0xFF000000);
        dest->TransformedBlitMasked(c.source, c.plane, 1, 1, 0, 0, 4.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
        EXPECT_EQ(Pixel32(dest, 4, 3), c.expected) << c.name;
    }

    // One colour: the colour's alpha is not used; below 255 the weight is 128 x 128 / 255 = 64.
    for (const uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
        Reset(0xFF000000);
        dest->TransformedBlitColored(
            cover, 1, 1, 0, 0, 4.0f, 3.0f, 0x80FF0000, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, alpha);
        EXPECT_EQ(Pixel32(dest, 4, 3), alpha == 255 ? 0xFF7F0000u : 0xFF3F0000u) << int{alpha};
    }

    // Two colours: bytes 0 and 1 and tag 00 leave the pixel; tag 11 and a full tag 10 at weight 255.
    Pexl_Bitmap* twoTags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 5, {0, 1, 0xF8, 0x06, 0xFC});
    Reset(0xFF000000);
    dest->TransformedBlitTwoColor(
        twoTags, 5, 1, 0, 0, 4.0f, 3.0f, 0xFFFF0000, 0xFF00FF00, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    const std::vector<uint32_t> expected = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF00FD00, 0xFFFD0000};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Pixel32(dest, 4 + i, 3), expected[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(PexlBitmapARGB32TransformTest, SourceRectanglesAreCutToTheSourceAndThePlane)
{
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {1, 2, 3, 4});
    // Reaching beyond the bitmap: the pixels inside are drawn as they are, nothing outside is read.
    dest->TransformedBlit(source, 4, 4, 0, 0, 4.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_EQ(Pixel32(dest, 4, 3), 1u);
    EXPECT_EQ(Pixel32(dest, 5, 4), 4u);
    // Wholly outside: nothing is drawn.
    Reset();
    dest->TransformedBlit(source, 2, 2, 5, 5, 4.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_EQ(Changed(), 0);
    // A plane smaller than the rectangle is read only where it lies.
    Reset(0xFF000000);
    Pexl_Bitmap* plane = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {255});
    dest->TransformedBlitMasked(source, plane, 2, 2, 0, 0, 4.0f, 3.0f, 0.0f, kFiltered, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_EQ(Pixel32(dest, 0, 0), 0xFF000000u);
}
