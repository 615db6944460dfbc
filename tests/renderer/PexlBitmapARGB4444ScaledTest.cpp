#include "PexlARGB4444Fixture.h"
#include "PexlDecoderTestSupport.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Type = Pexl_PixelType;

} // namespace

// A 2 x 2 source drawn onto a 2 x 2 destination: nearest reads each pixel, filtered reads every
// neighbourhood from the whole source (the step is just below one pixel), so a uniform source gives its
// own value either way.
class PexlBitmapARGB4444ScaledTest : public PexlARGB4444Fixture {
protected:
    Pexl_Bitmap* Uniform(uint32_t type, uint32_t value) { return Source(type, 2, {value, value, value, value}); }

    std::vector<uint16_t> Stretched(Pexl_Bitmap* source, uint16_t dest, uint32_t flags, uint8_t alpha, uint32_t key)
    {
        Pexl_Bitmap* bitmap = Make4444(2, 2, dest);
        bitmap->StretchBlit(source, 2, 2, 0, 0, 2, 2, 0, 0, flags, alpha, key);
        return All(bitmap);
    }
};

TEST_F(PexlBitmapARGB4444ScaledTest, EachSourceIsStoredOrBlendedAsItsKernelSays)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        uint32_t flags;
        uint8_t alpha;
        uint16_t dest;
        uint16_t expected;
    };
    const Case cases[] = {
        {"ARGB32 nearest is opaque", Type::ARGB32, 0x80FF0000, 0, 255, 0x0000, 0xFF00},
        {"ARGB32 filtered keeps its alpha", Type::ARGB32, 0x80FF0000, kFiltered, 255, 0x0000, 0x8F00},
        {"ARGB32 keyed filtered keeps its alpha", Type::ARGB32, 0x80FF0000, kFiltered | kKeyed, 255, 0x0000,
            0x8F00},
        {"A8 nearest is an opaque grey", Type::A8, 0x80, 0, 255, 0x0000, 0xF888},
        {"A8 filtered carries its level as alpha", Type::A8, 0x80, kFiltered, 255, 0x0000, 0x8888},
        {"RGB32 filtered is opaque", Type::RGB32, 0x00123456, kFiltered, 255, 0x0000, 0xF135},
        {"RGB32 nearest", Type::RGB32, 0x00123456, 0, 255, 0x0000, 0xF135},
        {"RGB565 nearest", Type::RGB565, 0xF800, 0, 255, 0x0000, 0xFF00},
        {"RGB565 filtered", Type::RGB565, 0xF800, kFiltered, 255, 0x0000, 0xFF00},
        {"ARGB4444 filtered is the sample copied", Type::ARGB4444, 0x8F00, kFiltered, 255, 0x0000, 0x8F00},
        // A5_2 tag 10 decodes to 0.
        {"A5_2 tag 10 nearest is opaque black", Type::A5_2, 0xFC, 0, 255, 0x1234, 0xF000},
        {"A5_2 tag 11 filtered", Type::A5_2, 0x06, kFiltered, 255, 0x0000, 0xFFFF},
        // Rule A4 at 128 (weight 64), the source's alpha unused: red 127 -> 0x7.
        {"ARGB32 nearest at 128 by the plain blend", Type::ARGB32, 0x00FF0000, 0, 128, 0xF000, 0xF700},
        // Rule B4 with the colour 0x0F00: e = 0, o = 255, weight 0.
        {"ARGB32 filtered at 128 by the colour-alpha blend", Type::ARGB32, 0x00FF0000, kFiltered, 128, 0xF000,
            0xF000},
        {"ARGB32 keyed filtered at 128 by the plain blend", Type::ARGB32, 0x00FF0000, kFiltered | kKeyed, 128,
            0xF000, 0xF700},
        // Rule B4: e = 136 x 128 / 255 = 68, o = 255, weight 34: 255 x 34 / 128 = 67 -> 0x4.
        {"ARGB4444 nearest at 128", Type::ARGB4444, 0x8F00, 0, 128, 0xF000, 0xF400},
        // Rule B4 at 255 even though the alpha is 255: e = 136, o = 255, weight 68: 135 -> 0x8.
        {"ARGB4444 keyed filtered is laid over at 255", Type::ARGB4444, 0x8F00, kFiltered | kKeyed, 255, 0xF000,
            0xF800},
        {"ARGB4444 keyed nearest is copied", Type::ARGB4444, 0x8F00, kKeyed, 255, 0xF000, 0x8F00},
        // The grey 0x8888 by rule B4: e = 68, o = 68, weight 64: 136 x 64 / 128 = 68 -> 0x4.
        {"A8 filtered at 128 by the colour-alpha blend", Type::A8, 0x80, kFiltered, 128, 0x0000, 0x4444},
        // The same grey by rule A4: weight 64, alpha 128 -> 0x8.
        {"A8 keyed filtered at 128 by the plain blend", Type::A8, 0x80, kFiltered | kKeyed, 128, 0x0000, 0x8444},
        {"A8 nearest at 128 by the plain blend", Type::A8, 0x80, 0, 128, 0x0000, 0x8444},
        {"RGB565 at 128 by the plain blend", Type::RGB565, 0xF800, 0, 128, 0x0000, 0x8700},
        {"RGB555 draws nothing", Type::RGB555, 0x7FFF, 0, 255, 0x1234, 0x1234},
    };
    for (const Case& c : cases) {
        // A key that matches none of the sources.
        const std::vector<uint16_t> result = Stretched(Uniform(c.sourceType, c.source), c.dest, c.flags, c.alpha, 0x1);
        EXPECT_EQ(result, std::vector<uint16_t>(4, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444ScaledTest, AnARGB4444SourceAtItsOwnSizeIsCopiedExactly)
{
    const std::vector<uint32_t> pixels = {0x1234, 0x8F00, 0x0000, 0xFFFF};
    EXPECT_EQ(Stretched(Source(Type::ARGB4444, 2, pixels), 0x5555, 0, 255, 0),
        (std::vector<uint16_t>{0x1234, 0x8F00, 0x0000, 0xFFFF}));
}

TEST_F(PexlBitmapARGB4444ScaledTest, KeysSkipNearestPixelsAndWholeNeighbourhoods)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        std::vector<uint32_t> source;
        uint32_t flags;
        uint32_t key;
        std::vector<uint16_t> expected;
    };
    const Case cases[] = {
        {"ARGB4444 nearest by the 12 colour bits", Type::ARGB4444, {0xF123, 0x0123, 0x8F00, 0x8F00}, kKeyed, 0x123,
            {0x5555, 0x5555, 0x8F00, 0x8F00}},
        {"a key with alpha bits never matches nearest", Type::ARGB4444, {0xF123, 0x0123, 0x8F00, 0x8F00}, kKeyed,
            0xF123, {0xF123, 0x0123, 0x8F00, 0x8F00}},
        // Every neighbourhood holds the whole source.
        {"one keyed pixel empties every filtered neighbourhood", Type::ARGB4444, {0xFFFF, 0xFFFF, 0xFFFF, 0x0123},
            kKeyed | kFiltered, 0x123, {0x5555, 0x5555, 0x5555, 0x5555}},
        // Drawn by rule B4 at 255: e = 255, weight 127, which over 0x55 reaches each nibble of 0xF123.
        {"a key with alpha bits never matches filtered", Type::ARGB4444, {0xF123, 0xF123, 0xF123, 0xF123},
            kKeyed | kFiltered, 0xF123, {0xF123, 0xF123, 0xF123, 0xF123}},
        {"32-bit words by their low 24 bits", Type::ARGB32, {0x80FF00FF, 0x00FF00FF, 0xFF000000, 0xFF000000}, kKeyed,
            0xFF00FF, {0x5555, 0x5555, 0xF000, 0xF000}},
        {"RGB565 by the whole word", Type::RGB565, {0xF800, 0xF801, 0xF800, 0xF800}, kKeyed, 0xF800,
            {0x5555, 0xFF00, 0x5555, 0x5555}},
        {"A8 by the byte", Type::A8, {0x40, 0x41, 0x40, 0x40}, kKeyed, 0x40, {0x5555, 0xF444, 0x5555, 0x5555}},
        {"A8 filtered by the key's low byte", Type::A8, {0x40, 0x41, 0x41, 0x41}, kKeyed | kFiltered, 0x140,
            {0x5555, 0x5555, 0x5555, 0x5555}},
        {"A5_2 by the decoded value", Type::A5_2, {0x06, 0xFC, 0x06, 0x06}, kKeyed, 0xFF,
            {0x5555, 0xF000, 0x5555, 0x5555}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stretched(Source(c.sourceType, 2, c.source), 0x5555, c.flags, 255, c.key), c.expected) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444ScaledTest, AlphaPlanesBlendTheNarrowedColourByThePlainRule)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        uint32_t planeType; // 0: the source is its own plane
        uint32_t plane;
        uint8_t alpha;
        uint16_t dest;
        uint16_t expected;
    };
    const Case cases[] = {
        // Rule A4 at 128: weight 64, 127 -> 0x7; alpha 128 + 127 -> 0xF.
        {"ARGB32 through its own alpha", Type::ARGB32, 0x80FFFFFF, 0, 0, 255, 0xF000, 0xF777},
        {"RGB32 without a plane draws nothing", Type::RGB32, 0x00FFFFFF, 0, 0, 255, 0x1234, 0x1234},
        {"RGB32 through an A8 plane", Type::RGB32, 0x00FFFFFF, Type::A8, 0x80, 255, 0x0000, 0x8777},
        {"A8 through an ARGB32 plane", Type::A8, 0xFF, Type::ARGB32, 0x80000000, 255, 0xF000, 0xF777},
        {"A5_2 through an ARGB32 plane draws nothing", Type::A5_2, 0x06, Type::ARGB32, 0xFF000000, 255, 0x1234,
            0x1234},
        {"A5_2 through an A5_2 plane", Type::A5_2, 0x06, Type::A5_2, 0x06, 255, 0x0000, 0xFFFF},
        // Truncated: (255 x 128) >> 8 = 127, weight 63: 255 x 63 / 128 = 125 -> 0x7; alpha 127 -> 0x7.
        {"RGB32 at 128 by the truncated product", Type::RGB32, 0x00FFFFFF, Type::A8, 0xFF, 128, 0x0000, 0x7777},
        // Rounded: 255 x 128 / 255 = 128, alpha 128 -> 0x8.
        {"ARGB32 at 128 by the rounded product", Type::ARGB32, 0x00FFFFFF, Type::A8, 0xFF, 128, 0x0000, 0x8777},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Uniform(c.sourceType, c.source);
        Pexl_Bitmap* plane = c.planeType == 0 ? nullptr : Uniform(c.planeType, c.plane);
        for (uint32_t flags : {0u, kFiltered}) {
            Pexl_Bitmap* dest = Make4444(2, 2, c.dest);
            dest->StretchBlitMasked(source, plane, 2, 2, 0, 0, 2, 2, 0, 0, flags, c.alpha);
            EXPECT_EQ(All(dest), std::vector<uint16_t>(4, c.expected)) << c.name << ", flags " << flags;
        }
    }
}

TEST_F(PexlBitmapARGB4444ScaledTest, OneColourThroughACoverage)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        uint32_t color;
        uint32_t flags;
        uint8_t alpha;
        uint16_t dest;
        uint16_t expected;
    };
    const Case cases[] = {
        // Rule A4 with 0xF0F0 at 255: green 253 -> 0xF.
        {"full A8 coverage", Type::A8, 0xFF, 0xFF00FF00, 0, 255, 0x0000, 0xF0F0},
        {"the colour's alpha is ignored nearest", Type::A8, 0xFF, 0x8000FF00, 0, 255, 0x0000, 0xF0F0},
        // Rule B4 with 0x80F0 at 255: e = 136, o = 136, weight 127.
        {"the colour's alpha scales the filtered coverage", Type::A8, 0xFF, 0x8000FF00, kFiltered, 255, 0x0000,
            0x80F0},
        {"the colour's alpha is ignored filtered below 255", Type::A8, 0xFF, 0x8000FF00, kFiltered, 254, 0x0000,
            0xF0F0},
        {"ARGB32 coverage", Type::ARGB32, 0x80000000, 0xFFFFFFFF, 0, 255, 0xF000, 0xF777},
        {"A5_2 coverage", Type::A5_2, 0x06, 0xFFFFFFFF, 0, 255, 0xF000, 0xFFFF},
        // 255 x 128 / 255 = 128.
        {"global alpha by the rounded product", Type::A8, 0xFF, 0xFFFFFFFF, 0, 128, 0xF000, 0xF777},
        {"ARGB4444 sources draw nothing", Type::ARGB4444, 0xF000, 0xFFFFFFFF, 0, 255, 0x1234, 0x1234},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Make4444(2, 2, c.dest);
        dest->StretchBlitColored(Uniform(c.sourceType, c.source), 2, 2, 0, 0, 2, 2, 0, 0, c.color, c.flags, c.alpha);
        EXPECT_EQ(All(dest), std::vector<uint16_t>(4, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444ScaledTest, TwoColoursByThePlainBlend)
{
    constexpr uint32_t kColor1 = 0xFFFF0000;
    constexpr uint32_t kColor2 = 0x800000FF;
    struct Case {
        const char* name;
        uint32_t byte;
        uint32_t flags;
        uint8_t alpha;
        uint16_t dest;
        uint16_t expected;
    };
    const Case cases[] = {
        // Rule A4 with 0x800F at 255: blue 253 -> 0xF, alpha 0xF; colour 2's alpha unused.
        {"tag 11", 0x06, 0, 255, 0x0000, 0xF00F},
        {"tag 11 filtered", 0x06, kFiltered, 255, 0x0000, 0xF00F},
        // A' = (128 x 255) >> 8 = 127, weight 63: blue 125 -> 0x7, alpha 127 -> 0x7.
        {"tag 11 at 128", 0x06, 0, 128, 0x0000, 0x7007},
        {"tag 10 of level 255", 0xFC, 0, 255, 0x0000, 0xFF00},
        // M = colour 1 moved by 134 >> 1 = 67: red 121 -> 0x7, blue 133 -> 0x8; narrowed to 0x77 and 0x88 and
        // laid over with weight 127: 118 -> 0x7, 134 -> 0x8.
        {"tag 01", 0x82, 0, 255, 0x0000, 0xF708},
        {"byte 1 leaves", 0x01, 0, 255, 0x1234, 0x1234},
        {"byte 1 leaves filtered", 0x01, kFiltered, 255, 0x1234, 0x1234},
        {"tag 00 leaves", 0xF8, 0, 255, 0x1234, 0x1234},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Make4444(2, 2, c.dest);
        dest->StretchBlitTwoColor(
            Uniform(Type::A5_2, c.byte), 2, 2, 0, 0, 2, 2, 0, 0, kColor1, kColor2, c.flags, c.alpha);
        EXPECT_EQ(All(dest), std::vector<uint16_t>(4, c.expected)) << c.name;
    }
}

TEST_F(PexlBitmapARGB4444ScaledTest, RunLengthBlocksAreCutAtTheClipRectangle)
{
    // Three literal pixels in one row, enlarged to blocks of 3 x 2.
    for (uint32_t width : {8u, 16u}) {
        std::vector<uint8_t> block =
            PexlRleBlock(width, 3, 1, 1, {0xFF112233, 0xFF445566, 0xFF778899}, {0, 3, 0, 1, 2, 0, 0});
        Pexl_BitmapRGB32RLE8 narrow(nullptr, 0, 0, 1, block.data());
        Pexl_BitmapRGB32RLE16 wide(nullptr, 0, 0, 1, block.data());
        Pexl_Bitmap* source = width == 8 ? static_cast<Pexl_Bitmap*>(&narrow) : &wide;

        // The blocks start 4 pixels left of the clip rectangle: the first lies wholly outside, the second is
        // cut to 2 pixels at the clip edge.
        Pexl_Bitmap* dest = Make4444(12, 3, 0x0000);
        dest->SetClipRect(5, 0, 11, 2);
        dest->StretchBlit(source, 3, 1, 0, 0, 9, 2, 1, 0, 0, 255, 0);
        const std::vector<uint16_t> row = {0, 0, 0, 0, 0, 0xF456, 0xF456, 0xF789, 0xF789, 0xF789, 0, 0};
        std::vector<uint16_t> expected = row;
        expected.insert(expected.end(), row.begin(), row.end());
        expected.insert(expected.end(), 12, 0);
        EXPECT_EQ(All(dest), expected) << width << "-bit codes";

        // A destination narrower than the source gives a factor of 0: nothing is drawn.
        Pexl_Bitmap* empty = Make4444(12, 3, 0x0000);
        empty->StretchBlit(source, 3, 1, 0, 0, 2, 2, 0, 0, 0, 255, 0);
        EXPECT_EQ(All(empty), std::vector<uint16_t>(36, 0)) << width << "-bit codes";

        // Below 255 the entries are faded: 255 x 128 / 255 = 128 by rule A4 over opaque black gives each
        // channel floor(c x 64 / 128) of the narrowed colour.
        Pexl_Bitmap* faded = Make4444(3, 1, 0xF000);
        faded->StretchBlitMasked(source, nullptr, 3, 1, 0, 0, 3, 1, 0, 0, 0, 128);
        EXPECT_EQ(All(faded), (std::vector<uint16_t>{0xF011, 0xF223, 0xF344})) << width << "-bit codes";
    }
}
