#include "PexlBitmap16Fixture.h"

#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint16_t kUntouchedARGB4444 = 0x1234;

// Rotated blits into a 12 x 12 ARGB4444 bitmap of the fixture's screen, unturned and unscaled at (4, 3) with
// the pivot at the source's top-left corner: destination pixel (4 + i, 3 + j) samples source pixel (i, j).
class PexlBitmapARGB4444RotatedTest : public PexlBitmap16Fixture {
protected:
    void SetUp() override
    {
        PexlBitmap16Fixture::SetUp();
        Reset();
    }

    void Reset(uint16_t value = kUntouchedARGB4444)
    {
        dest = MakeFilled<uint16_t>(Pexl_PixelType::ARGB4444, 12, 12, value);
        background = value;
    }

    static int32_t Width(const Pexl_Bitmap* source) { return static_cast<int32_t>(source->GetWidth()); }
    static int32_t Height(const Pexl_Bitmap* source) { return static_cast<int32_t>(source->GetHeight()); }

    void Blit(Pexl_Bitmap* source, uint32_t flags = 0, uint8_t alpha = 255, uint32_t key = 0)
    {
        dest->TransformedBlit(source, Width(source), Height(source), 0, 0, 4.0f, 3.0f, 0.0f, flags, 1.0f, 1.0f, 0.0f,
            0.0f, alpha, key);
    }

    void Masked(Pexl_Bitmap* source, Pexl_Bitmap* mask, uint32_t flags = 0, uint8_t alpha = 255)
    {
        dest->TransformedBlitMasked(source, mask, Width(source), Height(source), 0, 0, 4.0f, 3.0f, 0.0f, flags,
            1.0f, 1.0f, 0.0f, 0.0f, alpha);
    }

    void Colored(Pexl_Bitmap* source, uint32_t color, uint32_t flags = 0, uint8_t alpha = 255)
    {
        dest->TransformedBlitColored(source, Width(source), Height(source), 0, 0, 4.0f, 3.0f, color, 0.0f, flags,
            1.0f, 1.0f, 0.0f, 0.0f, alpha);
    }

    void TwoColor(Pexl_Bitmap* source, uint32_t color1, uint32_t color2, uint32_t flags = 0, uint8_t alpha = 255)
    {
        dest->TransformedBlitTwoColor(source, Width(source), Height(source), 0, 0, 4.0f, 3.0f, color1, color2, 0.0f,
            flags, 1.0f, 1.0f, 0.0f, 0.0f, alpha);
    }

    // The pixels of the first destination row the source covers, from (4, 3) on.
    std::vector<uint16_t> Row(size_t count) const
    {
        std::vector<uint16_t> row;
        for (size_t i = 0; i < count; ++i) {
            row.push_back(Pixel16(dest, 4 + static_cast<int32_t>(i), 3));
        }
        return row;
    }

    int Changed() const
    {
        int changed = 0;
        for (const uint16_t pixel : Pixels16(dest)) {
            changed += pixel != background ? 1 : 0;
        }
        return changed;
    }

    Pexl_Bitmap* dest = nullptr;
    uint16_t background = kUntouchedARGB4444;
};

} // namespace

TEST_F(PexlBitmapARGB4444RotatedTest, AnUnturnedARGB32SourceIsNarrowedPixelForPixel)
{
    // Each channel keeps its high nibble; transparent source pixels overwrite too.
    const std::vector<uint32_t> pixels = {0x00000000, 0x80FF0000, 0xFF00FF00, 0x01020304, 0xFFFFFFFF, 0x7F0000FF};
    const uint16_t narrowed[] = {0x0000, 0x8F00, 0xF0F0, 0x0000, 0xFFFF, 0x700F};
    Blit(MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 3, pixels));
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Pixel16(dest, 4 + i, 3 + j), narrowed[j * 3 + i]) << i << "," << j;
        }
    }
    int changed = 0;
    for (const uint16_t pixel : Pixels16(dest)) {
        changed += pixel != kUntouchedARGB4444 ? 1 : 0;
    }
    EXPECT_EQ(changed, 6) << "nothing outside the six covered pixels";
}

TEST_F(PexlBitmapARGB4444RotatedTest, SamplesAreWrittenInARGB32FormAndNarrowedLast)
{
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        uint16_t dest;
        std::vector<uint16_t> expected; // the pixels at (4, 3), (5, 3), ...
    };
    Pexl_Bitmap* grey = MakeSource<uint8_t>(Pexl_PixelType::A8, 3, {0x40, 0xFF, 0x9C});
    Pexl_Bitmap* words = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xAA000000, 0xAA102030});
    Pexl_Bitmap* tags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0x82, 0x06});
    Pexl_Bitmap* dim = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 1, {0xFF1F1F1F});
    Pexl_Bitmap* pair = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x00000000, 0xFEFEFEFE});
    const Case cases[] = {
        {"A8 level L gives L >> 4 in all four nibbles", grey, 0, 255, 0, kUntouchedARGB4444, {0x4444, 0xFFFF, 0x9999}},
        // Colour-alpha blend at 128 over opaque black: the pixel stays opaque and the weight is the level's
        // e = div255(L x 128) halved: 0x44 x 17 / 128 = 9 (nibble 0), 255 x 64 / 128 = 127, 0x99 x 38 / 128 = 45.
        {"A8 at global alpha 128", grey, 0, 128, 0, 0xF000, {0xF000, 0xF777, 0xF222}},
        {"RGB32 word copied with its top byte as alpha", words, 0, 255, 0, kUntouchedARGB4444, {0xA000, 0xA123}},
        {"RGB32 keyed black leaves the pixel, the rest alpha 0", words, kKeyed, 255, 0x000000, kUntouchedARGB4444,
            {kUntouchedARGB4444, 0x0123}},
        {"a key above bit 23 never matches", words, kKeyed, 255, 0xFF000000, kUntouchedARGB4444, {0x0000, 0x0123}},
        // Tag 01: t = 0x86; tag 11: 255; greys whose alpha is their level.
        {"A5_2 levels", tags, 0, 255, 0, kUntouchedARGB4444, {0x8888, 0xFFFF}},
        // 0x1F narrows to 1, widened to 17: 17 x 100 / 128 = 13 stays in nibble 0 (the unnarrowed 31 would
        // reach 24, nibble 1).
        {"a blended sample is narrowed before the blend", dim, 0, 200, 0, 0xF000, {0xF000}},
        // The second pixel samples half way: 0xFE x 64 / 128 = 0x7F in every channel.
        {"filtered half step", pair, kFiltered, 255, 0, kUntouchedARGB4444, {0x0000, 0x7777}},
    };
    for (const Case& c : cases) {
        Reset(c.dest);
        Blit(c.source, c.flags, c.alpha, c.key);
        EXPECT_EQ(Row(c.expected.size()), c.expected) << c.name;
        EXPECT_EQ(Pixel16(dest, 4 + static_cast<int32_t>(c.expected.size()), 3), c.dest) << c.name;
    }
    Reset();
    Blit(grey, 0, 0);
    EXPECT_EQ(Changed(), 0) << "global alpha 0 over a translucent pixel keeps it";
}

TEST_F(PexlBitmapARGB4444RotatedTest, OneColourBlendsThePlainRuleByTheCoverage)
{
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        uint32_t color;
        uint8_t alpha;
        uint16_t dest;
        std::vector<uint16_t> expected;
    };
    Pexl_Bitmap* full = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0xFF, 0x00});
    Pexl_Bitmap* words = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x80123456, 0x00FFFFFF});
    Pexl_Bitmap* tags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0xFE, 0x84});
    const Case cases[] = {
        // Green 0 + floor(255 x 127 / 128) = 253, narrowed to 0xF; the alpha accumulates to 255.
        {"0xFF00FF00 at coverage 255 over 0x0000", full, 0xFF00FF00, 255, 0x0000, {0xF0F0, 0x0000}},
        // div255(255 x 128) = 128: alpha 128, green 255 x 64 / 128 = 127.
        {"global alpha 128", full, 0xFF00FF00, 128, 0x0000, {0x8070, 0x0000}},
        // The colour's own alpha is not used.
        {"a transparent colour draws as opaque", full, 0x0000FF00, 255, 0x0000, {0xF0F0, 0x0000}},
        // ARGB32 coverage is the alpha byte: 128 moves red 255 x 64 / 128 = 127 over opaque black.
        {"ARGB32 alpha bytes", words, 0xFFFF0000, 255, 0xF000, {0xF700, 0xF000}},
        // A5_2: tag 11 is 255, tag 10 (0x84) is no coverage.
        {"A5_2 coverage", tags, 0xFF0000FF, 255, 0xF000, {0xF00F, 0xF000}},
    };
    for (const Case& c : cases) {
        Reset(c.dest);
        Colored(c.source, c.color, 0, c.alpha);
        EXPECT_EQ(Row(c.expected.size()), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444RotatedTest, AlphaPlanesWeighTheColourSource)
{
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        Pexl_Bitmap* mask;
        uint8_t alpha;
        std::vector<uint16_t> expected; // over opaque black
    };
    Pexl_Bitmap* own = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 3, {0xFF00FF00, 0x80FF0000, 0x00FFFFFF});
    Pexl_Bitmap* rgb = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 1, {0x00FF0000});
    Pexl_Bitmap* red565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 1, {0xF800});
    Pexl_Bitmap* grey = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {0xFF});
    Pexl_Bitmap* plane = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {0xFF});
    const Case cases[] = {
        // The source's own alpha: 255 gives green 253, 128 red 127, 0 leaves the pixel.
        {"ARGB32 without an alpha source", own, nullptr, 255, {0xF0F0, 0xF700, 0xF000}},
        // div255(255 x 128) = 128 moves green 127; div255(128 x 128) = 64 moves red 63.
        {"ARGB32 at global alpha 128", own, nullptr, 128, {0xF070, 0xF300, 0xF000}},
        {"RGB32 through an A8 plane", rgb, plane, 255, {0xFF00}},
        {"RGB565 red widened to 0xFF", red565, plane, 255, {0xFF00}},
        {"an A8 colour source is its grey", grey, plane, 255, {0xFFFF}},
    };
    for (const Case& c : cases) {
        Reset(0xF000);
        Masked(c.source, c.mask, 0, c.alpha);
        EXPECT_EQ(Row(c.expected.size()), c.expected) << c.name;
    }

    // Sources whose own pixels hold no alpha draw nothing without an alpha source.
    for (Pexl_Bitmap* source : {rgb, red565}) {
        Reset(0xF000);
        Masked(source, nullptr);
        EXPECT_EQ(Changed(), 0) << source->GetPixelType();
    }
}

TEST_F(PexlBitmapARGB4444RotatedTest, TwoColoursByTheRampTags)
{
    constexpr uint32_t kRed = 0xFFFF0000;
    constexpr uint32_t kBlue = 0xFF0000FF;
    // 0x00 and 0x01 nothing; 0xFE tag 11; 0xFC tag 10 at level 255; 0x44 tag 10 at level 0x46; 0x82 tag 01 at
    // t = 0x86, the mix red 121, blue 133 (0x0708 narrowed); 0x80 tag 00.
    Pexl_Bitmap* bytes =
        MakeSource<uint8_t>(Pexl_PixelType::A5_2, 7, {0x00, 0x01, 0xFE, 0xFC, 0x44, 0x82, 0x80});
    struct Case {
        const char* name;
        uint8_t alpha;
        std::vector<uint16_t> expected; // over opaque black
    };
    const Case cases[] = {
        // Weight 255 moves a channel to 253, 0x46 moves red 255 x 35 / 128 = 69; the mix 0x77 and 0x88
        // widened move to 118 and 134.
        {"opaque", 255, {0xF000, 0xF000, 0xF00F, 0xFF00, 0xF400, 0xF708, 0xF000}},
        // (128 x 255) >> 8 = 127 for tags 11 and 01, (t x 128) >> 8 for tag 10: 127 and 35 (red 33).
        {"global alpha 128", 128, {0xF000, 0xF000, 0xF007, 0xF700, 0xF200, 0xF304, 0xF000}},
    };
    for (const Case& c : cases) {
        Reset(0xF000);
        TwoColor(bytes, kRed, kBlue, 0, c.alpha);
        EXPECT_EQ(Row(c.expected.size()), c.expected) << c.name;
    }

    // Any source of bytes is read as A5_2.
    Reset(0xF000);
    TwoColor(MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {0xFE}), kRed, kBlue);
    EXPECT_EQ(Pixel16(dest, 4, 3), 0xF00Fu);
}

TEST_F(PexlBitmapARGB4444RotatedTest, ARGB4444SourcesAreNotDrawn)
{
    Pexl_Bitmap* source = MakeSource<uint16_t>(Pexl_PixelType::ARGB4444, 2, {0xFFFF, 0xF0F0});
    Blit(source);
    Masked(source, nullptr);
    Colored(source, 0xFFFFFFFF);
    EXPECT_EQ(Changed(), 0);
}

TEST_F(PexlBitmapARGB4444RotatedTest, FilteredCoverageAndTwoColourBlocksInterpolateFirst)
{
    // Width 2, filtered: the first pixel samples the first source pixel, the second half way (weight 128
    // of 256 for levels, 64 of 128 for colours).
    Pexl_Bitmap* levels = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0x00, 0xFE});
    // Coverage 0 leaves the first pixel; 127 gives alpha 127 and green 255 x 63 / 128 = 125.
    Reset(0x0000);
    Colored(levels, 0xFF00FF00, kFiltered);
    EXPECT_EQ(Row(2), (std::vector<uint16_t>{0x0000, 0x7070}));

    // Tag 00 and tag 11 (blue): half way the colour 0x7F00007F narrows to 0x7007 and the coverage is 127,
    // moving blue 0x77 by 63 of 128 to 58 over opaque black.
    Pexl_Bitmap* tags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 2, {0x00, 0xFE});
    Reset(0xF000);
    TwoColor(tags, 0xFFFF0000, 0xFF0000FF, kFiltered);
    EXPECT_EQ(Row(2), (std::vector<uint16_t>{0xF000, 0xF003}));
}
