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

using Row32 = std::vector<uint32_t>;

} // namespace

// Scaled blits into ARGB32 bitmaps of the fixture's screen.
class PexlBitmapARGB32StretchTest : public PexlScreenFixture {
protected:
    Pexl_Bitmap* Dest(uint32_t width, uint32_t height, uint32_t value)
    {
        return MakeFilled32(Pexl_PixelType::ARGB32, width, height, value);
    }

    static Row32 RowOf(const Pexl_Bitmap* bitmap, int32_t y)
    {
        Row32 row;
        for (int32_t x = 0; x < static_cast<int32_t>(bitmap->GetWidth()); ++x) {
            row.push_back(Pixel32(bitmap, x, y));
        }
        return row;
    }
};

TEST_F(PexlBitmapARGB32StretchTest, FilteredEnlargementStepsShortOfTheRightPixel)
{
    // Step 65536 / 3 - 1 = 21844: the columns sample at fractions 0, 85, 170 and 255, weights 0, 42, 85
    // and 127 of 128, every channel alpha included; at 255 the samples are copied.
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0, 0xFFFFFFFF, 0, 0xFFFFFFFF});
    Pexl_Bitmap* dest = Dest(4, 4, 0xFF000000);
    dest->StretchBlit(source, 2, 2, 0, 0, 4, 4, 0, 0, kFiltered, 255, 0);
    for (int32_t y = 0; y < 4; ++y) {
        EXPECT_EQ(RowOf(dest, y), (Row32{0, 0x53535353, 0xA9A9A9A9, 0xFDFDFDFD})) << "row " << y;
    }
}

TEST_F(PexlBitmapARGB32StretchTest, NearestAndFilteredSamplesPerSourceType)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t value; // every source pixel
        uint32_t flags;
        uint8_t alpha;
        uint32_t dest;
        uint32_t expected;
    } cases[] = {
        {"ARGB32 nearest copied", Pexl_PixelType::ARGB32, 0x80FF0000, 0, 255, 0xFF000000, 0x80FF0000},
        // Colour-alpha blend: e = 128 x 128 / 255 = 64, opaque result, weight 32.
        {"ARGB32 nearest at 128", Pexl_PixelType::ARGB32, 0x80FF0000, 0, 128, 0xFF000000, 0xFF3F0000},
        {"ARGB32 filtered at 128", Pexl_PixelType::ARGB32, 0x80FF0000, kFiltered, 128, 0xFF000000, 0xFF3F0000},
        // The keyed filtered path lays the sample over at 255: e = 128, weight 64.
        {"ARGB32 keyed filtered", Pexl_PixelType::ARGB32, 0x80FF0000, kFiltered | kKeyed, 255, 0xFF000000,
            0xFF7F0000},
        {"RGB32 nearest opaque", Pexl_PixelType::RGB32, 0x00102030, 0, 255, 0x00000000, 0xFF102030},
        {"RGB32 filtered opaque", Pexl_PixelType::RGB32, 0x00102030, kFiltered, 255, 0x00000000, 0xFF102030},
        // The plain blend at 128: weight 64, alpha 128 over 0.
        {"RGB32 nearest at 128", Pexl_PixelType::RGB32, 0x00FF0000, 0, 128, 0x00000000, 0x807F0000},
        {"A8 nearest opaque grey", Pexl_PixelType::A8, 0x80, 0, 255, 0x00000000, 0xFF808080},
        {"A8 filtered grey with its alpha", Pexl_PixelType::A8, 0x80, kFiltered, 255, 0x00000000, 0x80808080},
        // Plain filtered below 255: the colour-alpha blend, e = 255 x 128 / 255 = 128, weight 64.
        {"A8 filtered at 128", Pexl_PixelType::A8, 0xFF, kFiltered, 128, 0xFF000000, 0xFF7F7F7F},
        {"A8 keyed filtered at 128", Pexl_PixelType::A8, 0x80, kFiltered | kKeyed, 128, 0xFF000000, 0xFF404040},
        {"A5_2 nearest", Pexl_PixelType::A5_2, 0x06, 0, 255, 0x00000000, 0xFFFFFFFF},
        {"RGB565 nearest", Pexl_PixelType::RGB565, 0xF800, 0, 255, 0x00000000, 0xFFFF0000},
        {"ARGB4444 draws nothing", Pexl_PixelType::ARGB4444, 0xFFFF, 0, 255, 0x11223344, 0x11223344},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = nullptr;
        if (c.type == Pexl_PixelType::A8 || c.type == Pexl_PixelType::A5_2) {
            source = MakeSource<uint8_t>(c.type, 2, std::vector<uint8_t>(4, static_cast<uint8_t>(c.value)));
        } else if (c.type == Pexl_PixelType::RGB565 || c.type == Pexl_PixelType::ARGB4444) {
            source = MakeSource<uint16_t>(c.type, 2, std::vector<uint16_t>(4, static_cast<uint16_t>(c.value)));
        } else {
            source = MakeSource<uint32_t>(c.type, 2, std::vector<uint32_t>(4, c.value));
        }
        Pexl_Bitmap* dest = Dest(3, 3, c.dest);
        dest->StretchBlit(source, 2, 2, 0, 0, 3, 3, 0, 0, c.flags, c.alpha, 0x123456);
        EXPECT_EQ(Pixels32(dest), Row32(9, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapARGB32StretchTest, KeysNarrowSourcesAndClipping)
{
    // Nearest 2 x 2 to 4 x 4 repeats each pixel in a 2 x 2 block.
    Pexl_Bitmap* four = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {1, 2, 3, 4});
    Pexl_Bitmap* dest = Dest(4, 4, 0);
    dest->StretchBlit(four, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(RowOf(dest, 1), (Row32{1, 1, 2, 2}));
    EXPECT_EQ(RowOf(dest, 2), (Row32{3, 3, 4, 4}));

    // A one-pixel-wide source is never filtered.
    Pexl_Bitmap* column = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 1, {0xFF0000FF, 0xFFFF0000});
    Pexl_Bitmap* filtered = Dest(2, 4, 0);
    Pexl_Bitmap* nearest = Dest(2, 4, 0);
    filtered->StretchBlit(column, 1, 2, 0, 0, 2, 4, 0, 0, kFiltered, 255, 0);
    nearest->StretchBlit(column, 1, 2, 0, 0, 2, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels32(filtered), Pixels32(nearest));

    // Filtered and keyed: a pixel is left when its top-left, top-right or bottom-left neighbour has the key;
    // 3 to 3 pixels samples at 0, 65535 and 131070. The bottom-right neighbour is not tested but sampled:
    // fractions 255 give red 0 + floor(floor(255 x 127 / 128) x 127 / 128) = 251.
    for (const bool keyFirst : {true, false}) {
        std::vector<uint32_t> pixels(9, 0);
        pixels[keyFirst ? 0 : 8] = 0xFF0000;
        Pexl_Bitmap* keyedSource = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 3, pixels);
        Pexl_Bitmap* keyed = Dest(3, 3, 0x11111111);
        keyed->StretchBlit(keyedSource, 3, 3, 0, 0, 3, 3, 0, 0, kFiltered | kKeyed, 255, 0xFF0000);
        EXPECT_EQ(Pixel32(keyed, 0, 0), keyFirst ? 0x11111111u : 0xFF000000u) << keyFirst;
        EXPECT_EQ(Pixel32(keyed, 2, 2), keyFirst ? 0xFF000000u : 0xFFFB0000u) << keyFirst;
    }

    // A destination rectangle 3 pixels left of the clip starts at the clip with the source 3 steps on.
    Pexl_Bitmap* line = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 4, {1, 2, 3, 4});
    Pexl_Bitmap* clipped = Dest(2, 1, 0);
    clipped->StretchBlit(line, 4, 1, 0, 0, 4, 1, -3, 0, 0, 255, 0);
    EXPECT_EQ(RowOf(clipped, 0), (Row32{4, 0}));
    // A source rectangle reaching beyond the source draws nothing.
    clipped->StretchBlit(line, 4, 1, 1, 0, 2, 1, 0, 0, 0, 255, 0);
    EXPECT_EQ(RowOf(clipped, 0), (Row32{4, 0}));
}

TEST_F(PexlBitmapARGB32StretchTest, PlanesColoursAndTwoColours)
{
    Pexl_Bitmap* white32 = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 1, {0x00FFFFFF});
    Pexl_Bitmap* whiteA = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 1, {0xFFFFFFFF});
    Pexl_Bitmap* halfA = MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 1, {0x80FFFFFF});
    Pexl_Bitmap* full8 = MakeSource<uint8_t>(Pexl_PixelType::A8, 1, {255});
    struct Case {
        const char* name;
        Pexl_Bitmap* source;
        Pexl_Bitmap* plane;
        uint8_t alpha;
        uint32_t expected;
    } planes[] = {
        {"RGB32 without a plane draws nothing", white32, nullptr, 255, 0xFF000000},
        {"ARGB32 through its own alpha", halfA, nullptr, 255, 0xFF7F7F7F},
        // Rounded for ARGB32 colours: 128, weight 64; truncated for the others: 127, weight 63.
        {"ARGB32 at 128", whiteA, full8, 128, 0xFF7F7F7F},
        {"RGB32 at 128", white32, full8, 128, 0xFF7D7D7D},
    };
    for (const Case& c : planes) {
        Pexl_Bitmap* dest = Dest(2, 2, 0xFF000000);
        dest->StretchBlitMasked(c.source, c.plane, 1, 1, 0, 0, 2, 2, 0, 0, 0, c.alpha);
        EXPECT_EQ(Pixels32(dest), Row32(4, c.expected)) << c.name;
    }

    // One colour of alpha 0x80: nearest ignores that alpha (weight 127), filtered halves the coverage.
    Pexl_Bitmap* cover = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {255, 255, 255, 255});
    Pexl_Bitmap* nearest = Dest(2, 2, 0xFF000000);
    Pexl_Bitmap* filtered = Dest(2, 2, 0xFF000000);
    nearest->StretchBlitColored(cover, 2, 2, 0, 0, 2, 2, 0, 0, 0x80FF0000, 0, 255);
    filtered->StretchBlitColored(cover, 2, 2, 0, 0, 2, 2, 0, 0, 0x80FF0000, kFiltered, 255);
    EXPECT_EQ(Pixels32(nearest), Row32(4, 0xFFFD0000));
    EXPECT_EQ(Pixels32(filtered), Row32(4, 0xFF7F0000));

    // Two colours: bytes 0 and 1 leave the pixel; tag 11 lays colour 2 at 127 (weight 63) below 255.
    Pexl_Bitmap* tags = MakeSource<uint8_t>(Pexl_PixelType::A5_2, 3, {0, 1, 0x06});
    Pexl_Bitmap* two = Dest(3, 1, 0xFF000000);
    two->StretchBlitTwoColor(tags, 3, 1, 0, 0, 3, 1, 0, 0, 0xFFFF0000, 0xFF00FF00, 0, 128);
    EXPECT_EQ(RowOf(two, 0), (Row32{0xFF000000, 0xFF000000, 0xFF007D00}));
    two->StretchBlitTwoColor(tags, 3, 1, 0, 0, 3, 1, 0, 0, 0xFFFF0000, 0xFF00FF00, 0, 255);
    // At 255 weight 127: 125 + floor(130 x 127 / 128) = 253.
    EXPECT_EQ(Pixel32(two, 2, 0), 0xFF00FD00u);
}

TEST_F(PexlBitmapARGB32StretchTest, RunLengthImagesByWholeFactors)
{
    const std::vector<uint32_t> colors = {0xFFFF0000, 0xFF00FF00};
    // A literal run of entries 0 and 1, then the end of the row.
    for (uint32_t width : {8u, 16u}) {
        std::vector<uint8_t> block = PexlRleBlock(width, 2, 1, 1, colors, {0, 2, 0, 1, 0, 0});
        Pexl_BitmapRGB32RLE8 narrow(nullptr, 0, 0, 1, block.data());
        Pexl_BitmapRGB32RLE16 wide(nullptr, 0, 0, 1, block.data());
        Pexl_Bitmap* source = width == 8 ? static_cast<Pexl_Bitmap*>(&narrow) : &wide;

        // 2.5 times the width: factor 2, the fifth pixel untouched.
        Pexl_Bitmap* dest = Dest(6, 1, 0);
        dest->StretchBlit(source, 2, 1, 0, 0, 5, 1, 0, 0, 0, 255, 0);
        EXPECT_EQ(RowOf(dest, 0), (Row32{0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0, 0})) << width;

        // Factor 3 with the clip's left edge 1 pixel into the first block: that block is 2 pixels wide.
        Pexl_Bitmap* cut = Dest(7, 1, 0);
        cut->SetClipRect(1, 0, 6, 0);
        cut->StretchBlit(source, 2, 1, 0, 0, 6, 1, 0, 0, 0, 255, 0);
        EXPECT_EQ(RowOf(cut, 0), (Row32{0, 0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0})) << width;

        // A rectangle one pixel beyond the image draws nothing.
        Pexl_Bitmap* beyond = Dest(4, 1, 0);
        beyond->StretchBlit(source, 2, 1, 1, 0, 4, 1, 0, 0, 0, 255, 0);
        EXPECT_EQ(RowOf(beyond, 0), Row32(4, 0)) << width;
    }
}
