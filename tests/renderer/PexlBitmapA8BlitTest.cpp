/*
 * Draws small sources of several pixel types into A8 bitmaps with Blit and StretchBlit and
 * compares the resulting bytes with fixed values. The expected values follow two rules: a colour
 * becomes (r + 2g + b) / 4 rounded down, and a partial alpha gives old + floor((new - old) x alpha
 * / 256). At alpha 255 the new value is stored as it is, except in the keyed filtered stretch,
 * which still blends. Where pixels must stay untouched, the destination starts with a byte that
 * the drawing would not produce, so a stray write shows up.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class PexlBitmapA8BlitTest : public PexlScreenFixture {
protected:
    // An A8 bitmap filled with one byte.
    Pexl_Bitmap* MakeA8(uint32_t width, uint32_t height, uint8_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::A8, width, height);
        // Fills whole strides, so any padding after a row holds the fill byte too.
        std::memset(bitmap->GetPixels(), fill, static_cast<size_t>(bitmap->GetStride()) * height);
        return bitmap;
    }

    // A bitmap of the type whose pixels are the given values, row by row.
    template <class TPixel>
    Pexl_Bitmap* MakeSource(uint32_t type, uint32_t width, const std::vector<TPixel>& pixels)
    {
        // The height follows from the pixel count, which has to be a multiple of the width: a
        // remainder is dropped by the division.
        const auto height = static_cast<uint32_t>(pixels.size() / width);
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            // Copied row by row because the stride may be larger than the row's pixels. TPixel
            // must have the size of one pixel of the given type, as the byte count is taken from
            // it.
            std::memcpy(bitmap->GetPixels() + y * bitmap->GetStride(), &pixels[y * width], width * sizeof(TPixel));
        }
        return bitmap;
    }

    static uint8_t Byte(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        // Right for one-byte pixels only, and without a bounds check: x and y must lie inside the
        // bitmap.
        return bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + x];
    }

    // The pixels row by row without stride padding, so expected lists hold exactly width x height
    // values.
    static std::vector<uint8_t> Bytes(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint8_t> bytes;
        for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
            for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
                bytes.push_back(Byte(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y)));
            }
        }
        return bytes;
    }
};

} // namespace

TEST_F(PexlBitmapA8BlitTest, ColourSourcesBecomeTheirGreyLevel)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t pixel;
        uint8_t alpha;
        uint8_t before;
        uint8_t expected;
    };
    // Red gives 255 / 4 = 63 and green 2 x 255 / 4 = 127. White at alpha 128 over 0 gives
    // floor(255 x 128 / 256) = 127; black over 255 gives 255 + floor(-127.5) = 127 as well.
    const Case cases[] = {
        {"white", Pexl_PixelType::RGB32, 0x00FFFFFF, 255, 9, 255},
        {"red", Pexl_PixelType::RGB32, 0x00FF0000, 255, 9, 63},
        {"green", Pexl_PixelType::RGB32, 0x0000FF00, 255, 9, 127},
        {"blue", Pexl_PixelType::RGB32, 0x000000FF, 255, 9, 63},
        {"the alpha byte is not used", Pexl_PixelType::ARGB32, 0x10FF0000, 255, 9, 63},
        {"half alpha over black", Pexl_PixelType::RGB32, 0x00FFFFFF, 128, 0, 127},
        {"half alpha over white", Pexl_PixelType::RGB32, 0x00000000, 128, 255, 127},
        {"RGB565 white", Pexl_PixelType::RGB565, 0xFFFF, 255, 9, 255},
        {"RGB565 red", Pexl_PixelType::RGB565, 0xF800, 255, 9, 63},
        {"RGB565 green", Pexl_PixelType::RGB565, 0x07E0, 128, 0, 63},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeA8(4, 4, c.before);
        Pexl_Bitmap* source = c.type == Pexl_PixelType::RGB565
            ? MakeSource<uint16_t>(c.type, 2, {static_cast<uint16_t>(c.pixel), 0, 0, 0})
            : MakeSource<uint32_t>(c.type, 2, {c.pixel, 0, 0, 0});
        // Only source pixel (0, 0) is drawn, to column 1 of row 2. The pixels to its left and
        // above it are then checked to show that nothing spilled over.
        dest->Blit(source, 1, 1, 0, 0, 1, 2, 0, c.alpha, 0);
        EXPECT_EQ(Byte(dest, 1, 2), c.expected) << c.name;
        EXPECT_EQ(Byte(dest, 0, 2), c.before) << c.name;
        EXPECT_EQ(Byte(dest, 1, 1), c.before) << c.name;
    }
}

TEST_F(PexlBitmapA8BlitTest, KeyedBlitsLeaveKeyColouredPixelsAlone)
{
    struct Case {
        const char* name;
        uint32_t type;
        std::vector<uint32_t> pixels;
        uint32_t key;
        uint8_t alpha;
        std::vector<uint8_t> expected;
    };
    // The key is compared with the source pixel, not with its grey level. Blended white over 50
    // gives 50 + floor(205 x 128 / 256) = 152, while key pixels keep the 50.
    const Case cases[] = {
        {"black key", Pexl_PixelType::RGB32, {0x000000, 0xFFFFFF, 0x000000, 0xFF0000}, 0, 255, {50, 255, 50, 63}},
        {"key on the low 24 bits", Pexl_PixelType::ARGB32, {0xFF00FF00, 0x0000FF00, 0xFFFFFFFF, 0}, 0x00FF00, 255,
            {50, 50, 255, 0}},
        {"blended", Pexl_PixelType::RGB32, {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF}, 0, 128, {50, 152, 50, 152}},
        {"RGB565 key", Pexl_PixelType::RGB565, {0xF800, 0xFFFF, 0xF800, 0x0000}, 0xF800, 255, {50, 255, 50, 0}},
        {"a key above 16 bits matches no RGB565 pixel", Pexl_PixelType::RGB565, {0xF800, 0xFFFF, 0xF800, 0x0000},
            0x1F800, 255, {63, 255, 63, 0}},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = MakeA8(2, 2, 50);
        Pexl_Bitmap* source = nullptr;
        if (c.type == Pexl_PixelType::RGB565) {
            // The table holds 32-bit values for every type; the iterator constructor narrows them
            // to the 16 bits of an RGB565 pixel.
            source = MakeSource<uint16_t>(c.type, 2, std::vector<uint16_t>(c.pixels.begin(), c.pixels.end()));
        } else {
            source = MakeSource<uint32_t>(c.type, 2, c.pixels);
        }
        dest->Blit(source, 2, 2, 0, 0, 0, 0, kKeyed, c.alpha, c.key);
        EXPECT_EQ(Bytes(dest), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapA8BlitTest, BlitsAreClippedUnlessTheCallerHasClipped)
{
    Pexl_Bitmap* source = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF});
    Pexl_Bitmap* dest = MakeA8(3, 3, 0);
    // Column 0 falls off the left side and row 1 off the bottom, so only the red pixel (1, 0)
    // remains, landing at (0, 2) as 63.
    dest->Blit(source, 2, 2, 0, 0, -1, 2, 0, 255, 0);
    EXPECT_EQ(Bytes(dest), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 63, 0, 0}));
    Pexl_Bitmap* other = MakeA8(3, 3, 0);
    // With this flag the caller vouches for the rectangle, so it is placed to fit: 2 x 2 at (1, 1)
    // just fills the 3 x 3 bitmap's lower right corner.
    other->Blit(source, 2, 2, 0, 0, 1, 1, kPreclipped, 255, 0);
    EXPECT_EQ(Bytes(other), (std::vector<uint8_t>{0, 0, 0, 0, 255, 63, 0, 127, 63}));
}

TEST_F(PexlBitmapA8BlitTest, OtherSourcesDrawNothing)
{
    for (uint32_t type : {Pexl_PixelType::A5_2, Pexl_PixelType::ARGB4444, Pexl_PixelType::RGB555, Pexl_PixelType::A1}) {
        Pexl_Bitmap* source = MakeBitmap(type, 8, 2);
        // All bits are set, so a source that was drawn by mistake would be unlikely to leave the
        // destination's 7 in place.
        std::memset(source->GetPixels(), 0xFF, static_cast<size_t>(source->GetStride()) * source->GetHeight());
        Pexl_Bitmap* dest = MakeA8(8, 2, 7);
        dest->Blit(source, 8, 2, 0, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Bytes(dest), std::vector<uint8_t>(16, 7)) << "type " << type;
        dest->StretchBlit(source, 8, 2, 0, 0, 8, 2, 0, 0, 0, 255, 0);
        EXPECT_EQ(Bytes(dest), std::vector<uint8_t>(16, 7)) << "type " << type;
    }
}

TEST_F(PexlBitmapA8BlitTest, NearestStretchRepeatsSourcePixels)
{
    struct Case {
        const char* name;
        uint8_t alpha;
        uint32_t flags;
        uint32_t key;
        std::vector<uint8_t> expected;
    };
    const std::vector<uint8_t> a = {10, 200, 255, 0}; // 2 x 2
    // Each source pixel covers a 2 x 2 block. At alpha 128 over 100, 10 gives 100 + floor(-45) =
    // 55 and 255 gives 100 + floor(77.5) = 177. With key 200 the upper right block keeps its 100.
    const Case cases[] = {
        {"opaque", 255, 0, 0,
            {10, 10, 200, 200, 10, 10, 200, 200, 255, 255, 0, 0, 255, 255, 0, 0}},
        {"half alpha over 100", 128, 0, 0,
            {55, 55, 150, 150, 55, 55, 150, 150, 177, 177, 50, 50, 177, 177, 50, 50}},
        {"keyed", 255, kKeyed, 200,
            {10, 10, 100, 100, 10, 10, 100, 100, 255, 255, 0, 0, 255, 255, 0, 0}},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, a);
        Pexl_Bitmap* dest = MakeA8(4, 4, 100);
        dest->StretchBlit(source, 2, 2, 0, 0, 4, 4, 0, 0, c.flags, c.alpha, c.key);
        EXPECT_EQ(Bytes(dest), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapA8BlitTest, ColourSourcesStretchToTheirGreyLevel)
{
    // The top bytes differ between the pixels but do not affect the grey: 0xFF00FF00 still gives
    // 127. Only the height is doubled, so each row appears twice.
    Pexl_Bitmap* rgb =
        MakeSource<uint32_t>(Pexl_PixelType::ARGB32, 2, {0x00FF0000, 0xFF00FF00, 0x000000FF, 0x00FFFFFF});
    Pexl_Bitmap* dest = MakeA8(2, 4, 0);
    dest->StretchBlit(rgb, 2, 2, 0, 0, 2, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Bytes(dest), (std::vector<uint8_t>{63, 127, 63, 127, 63, 255, 63, 255}));
    Pexl_Bitmap* rgb565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 1, {0xFFFF, 0xF800});
    Pexl_Bitmap* tall = MakeA8(1, 4, 0);
    tall->StretchBlit(rgb565, 1, 2, 0, 0, 1, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Bytes(tall), (std::vector<uint8_t>{255, 255, 63, 63}));
}

TEST_F(PexlBitmapA8BlitTest, FilteredStretchInterpolatesTheNeighbourhood)
{
    // 2 x 2 to 3 x 3: samples at 0, 32767 and 65534, so the weights 0, 127 and 255 on both axes.
    Pexl_Bitmap* bytes = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {0, 200, 100, 50});
    Pexl_Bitmap* dest = MakeA8(3, 3, 0);
    dest->StretchBlit(bytes, 2, 2, 0, 0, 3, 3, 0, 0, kFiltered, 255, 0);
    // The values match interpolating along x first and then y, rounding down at each step. For the
    // centre: the top is floor(200 x 127 / 256) = 99, the bottom 100 + floor(-50 x 127 / 256) =
    // 75, and between them 99 + floor(-24 x 127 / 256) = 87.
    EXPECT_EQ(Bytes(dest), (std::vector<uint8_t>{0, 99, 199, 49, 87, 125, 99, 75, 50}));

    // Colour sources are interpolated in colour, then reduced to grey.
    Pexl_Bitmap* rgb = MakeSource<uint32_t>(Pexl_PixelType::RGB32, 2, {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF});
    // The last column reaches only floor(255 x 127 / 128) = 253, not full white, because the
    // halved weight stops at 127.
    Pexl_Bitmap* row = MakeA8(3, 2, 0);
    row->StretchBlit(rgb, 2, 2, 0, 0, 3, 2, 0, 0, kFiltered, 255, 0);
    // Weights 0, 127 and 255 halved to 0, 63 and 127 over 128.
    EXPECT_EQ(Bytes(row), (std::vector<uint8_t>{0, 125, 253, 0, 125, 253}));

    // RGB565 uses other weights than RGB32, so the same black and white picture ends in a full 255
    // here. The middle is (123 + 2 x 125 + 123) / 4 = 124.
    Pexl_Bitmap* rgb565 = MakeSource<uint16_t>(Pexl_PixelType::RGB565, 2, {0x0000, 0xFFFF, 0x0000, 0xFFFF});
    Pexl_Bitmap* other = MakeA8(3, 2, 0);
    other->StretchBlit(rgb565, 2, 2, 0, 0, 3, 2, 0, 0, kFiltered, 255, 0);
    // Weights 0, 128 and 256: black, the narrowed half grey (0x7BEF widened: 123, 125, 123) and white.
    EXPECT_EQ(Bytes(other), (std::vector<uint8_t>{0, 124, 255, 0, 124, 255}));

    // Below full alpha the value is blended in.
    Pexl_Bitmap* faded = MakeA8(3, 3, 0);
    faded->StretchBlit(bytes, 2, 2, 0, 0, 3, 3, 0, 0, kFiltered, 128, 0);
    // The opaque result at this pixel is 199, and floor(199 x 128 / 256) = 99 over black.
    EXPECT_EQ(Byte(faded, 2, 0), 99);
}

TEST_F(PexlBitmapA8BlitTest, KeyedFilteredStretchSkipsNeighbourhoodsWithTheKeyAndAlwaysBlends)
{
    // The key 7 sits in the last pixel only. The sample for column 2 lies at 2 x 65535 = 131070,
    // just short of 2 x 65536, so it still starts from pixel 1 and takes pixel 2 as its right
    // neighbour.
    Pexl_Bitmap* bytes = MakeSource<uint8_t>(Pexl_PixelType::A8, 3, {10, 10, 10, 10, 10, 7});
    Pexl_Bitmap* dest = MakeA8(3, 2, 0);
    // 3 x 2 to 3 x 2: steps 65535, so the samples sit in columns 0, 0 and 1 and rows 0 and 0.
    dest->StretchBlit(bytes, 3, 2, 0, 0, 3, 2, 0, 0, kFiltered | kKeyed, 255, 7);
    // Column 2 samples pixel 1, whose neighbourhood holds the key below right; the others blend 10 with
    // weight 255: 0 + floor(10 x 255 / 256) = 9.
    EXPECT_EQ(Bytes(dest), (std::vector<uint8_t>{9, 9, 0, 9, 9, 0}));
}

TEST_F(PexlBitmapA8BlitTest, ARejectedStretchDrawsNothing)
{
    Pexl_Bitmap* source = MakeSource<uint8_t>(Pexl_PixelType::A8, 2, {255, 255, 255, 255});
    Pexl_Bitmap* dest = MakeA8(4, 4, 1);
    // In turn: a source rectangle wider than the bitmap, one starting left of it, a negative width
    // and no source at all. The rectangle is refused as a whole, not cut down to the part that
    // exists, so all 16 bytes keep their 1.
    dest->StretchBlit(source, 3, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    dest->StretchBlit(source, 2, 2, -1, 0, 4, 4, 0, 0, 0, 255, 0);
    dest->StretchBlit(source, -2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    dest->StretchBlit(nullptr, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
    EXPECT_EQ(Bytes(dest), std::vector<uint8_t>(16, 1));
}
