#include "PexlScreenFixture.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The unscaled and scaled blits of RGB32, ARGB32, A8, A5_2, ARGB4444 and RGB565 sources into the two 32-bit
// destination families. Every expected word is worked out by hand from the channel formulas:
//   colour blend, weight w = alpha >> 1:   c' = d + floor((s - d) x w / 128), top byte 0;
//   alpha-accumulating blend:               a = P(source alpha, alpha), new alpha n = a + P(255 - a, d alpha),
//                                           weight (n == 255 ? a : alpha) >> 1, P(x, y) = (t + (t >> 8) + 1) >> 8
//                                           with t = x y;
//   widening: 5 bits v -> (v << 3) | (v >> 2), 6 bits v -> (v << 2) | (v >> 4), 4 bits n -> n x 17.

namespace {

using Type = Pexl_PixelType;

constexpr uint32_t kKey = Pexl_DrawFlags::ColorKey;


class PexlBlitInto32Test : public PexlScreenFixture {
protected:
    // A bitmap of the type whose pixels are the values, row by row; each value is stored at the type's
    // pixel size.
    Pexl_Bitmap* Source(uint32_t type, uint32_t width, const std::vector<uint32_t>& values)
    {
        const auto height = static_cast<uint32_t>(values.size() / width);
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        const uint32_t size = Pexl_PixelType::BytesPerPixel(type);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t value = values[y * width + x];
                uint8_t* at = bitmap->GetPixels() + y * bitmap->GetStride() + x * size;
                if (size == 4) {
                    std::memcpy(at, &value, 4);
                } else if (size == 2) {
                    const auto half = static_cast<uint16_t>(value);
                    std::memcpy(at, &half, 2);
                } else {
                    *at = static_cast<uint8_t>(value);
                }
            }
        }
        return bitmap;
    }

    static const char* Name(uint32_t destType)
    {
        return destType == Type::RGB32 ? "into RGB32" : "into ARGB32";
    }
};

} // namespace

TEST_F(PexlBlitInto32Test, UnscaledPixelRulesOfEverySourceFormat)
{
    // One source pixel blitted at (2, 1) of a 4 x 3 destination whose other pixels stay 0. The RGB565 rows
    // run into both destination families, which share those kernels.
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        uint32_t before;
        uint8_t alpha;
        uint32_t flags;
        uint32_t key;
        uint32_t after;
    };
    const Case cases[] = {
        {"RGB32 at 255 through the keyed kernel copies all 32 bits", Type::RGB32, 0x80FF8040, 0, 255, kKey, 1,
            0x80FF8040},
        {"ARGB32 at 255 with another flag keeps its top byte", Type::ARGB32, 0x12345678, 0, 255, kFiltered, 0,
            0x12345678},
        // w = 127: 255 x 127 / 128 = 253.01 and 255 - 254 (floor of -253.01) = 1.
        {"white at 254 stops 1/128 short", Type::RGB32, kWhite, 0, 254, 0, 0, 0x00FDFDFD},
        {"black at 254 over white", Type::RGB32, 0, kWhite, 254, 0, 0, 0x00010101},
        // w = 50: red 99 (99.6), green 255 - 100 (floor of -99.6), blue 64 + 25.
        {"channels of both signs at 100", Type::RGB32, 0x00FF0080, 0x0000FF40, 100, 0, 0, 0x00639B59},
        {"alpha 1 rewrites the channels with top byte 0", Type::RGB32, kWhite, 0xFF123456, 1, 0, 0, 0x00123456},
        {"alpha 0 likewise", Type::ARGB32, kWhite, 0xFF123456, 0, 0, 0, 0x00123456},
        {"key matches the low 24 bits whatever the top byte", Type::RGB32, 0xFF112233, 0x00ABCDEF, 255, kKey,
            0x00112233, 0x00ABCDEF},
        {"a key with a top byte never matches", Type::ARGB32, 0x00112233, 0, 255, kKey, 0x01112233, 0x00112233},
        {"keyed ARGB32 at 128 is the colour blend", Type::ARGB32, 0x80FFFFFF, 0, 128, kKey, 0, 0x007F7F7F},
        {"A8 at 255 is a grey with top byte 0", Type::A8, 0x80, 0xFF000000, 255, 0, 0, 0x00808080},
        {"A8 at 128", Type::A8, 0xFF, 0, 128, 0, 0, 0x007F7F7F},
        {"A8 key equal to the byte", Type::A8, 0x80, 0x00ABCDEF, 255, kKey, 0x80, 0x00ABCDEF},
        {"A8 key with bits above the byte", Type::A8, 0x80, 0x00ABCDEF, 255, kKey, 0x180, 0x00808080},
        {"A5_2 0x02 decodes to 2", Type::A5_2, 0x02, 0, 255, 0, 0, 0x00020202},
        {"A5_2 0xFE decodes to 255", Type::A5_2, 0xFE, 0, 255, 0, 0, kWhite},
        {"A5_2 tag 10 decodes to 0", Type::A5_2, 0x0C, 0x00ABCDEF, 255, 0, 0, 0},
        {"A5_2 tag 00 decodes to 0", Type::A5_2, 0xF8, 0x00ABCDEF, 255, 0, 0, 0},
        {"A5_2 tag 00 skipped by key 0", Type::A5_2, 0xF8, 0x00ABCDEF, 255, kKey, 0, 0x00ABCDEF},
        {"A5_2 tag 10 skipped by key 0", Type::A5_2, 0x0C, 0x00ABCDEF, 255, kKey, 0, 0x00ABCDEF},
        {"A5_2 key compared with the decoded value", Type::A5_2, 0x52, 0x00ABCDEF, 255, kKey, 0x52, 0x00ABCDEF},
        {"A5_2 tag 11 key 255", Type::A5_2, 0x06, 0x00ABCDEF, 255, kKey, 0xFF, 0x00ABCDEF},
        {"A5_2 at 128", Type::A5_2, 0xFE, 0, 128, 0, 0, 0x007F7F7F},
        {"ARGB4444 at 255 is opaque whatever its nibble", Type::ARGB4444, 0x0F84, 0, 255, 0, 0, 0xFFFF8844},
        // a = P(136, 254) = 135; over top byte 0 the new alpha is 135 and the weight 254 >> 1.
        {"ARGB4444 at 254 over a clear pixel", Type::ARGB4444, 0x8F00, 0, 254, 0, 0, 0x87FD0000},
        // Over an opaque pixel: n = 135 + P(120, 255) = 255, weight 135 >> 1 = 67: 255 x 67 / 128 = 133.5.
        {"ARGB4444 at 254 over an opaque pixel", Type::ARGB4444, 0x8F00, 0xFF000000, 254, 0, 0, 0xFF850000},
        {"ARGB4444 full nibble at 254", Type::ARGB4444, 0xFF00, 0, 254, 0, 0, 0xFEFD0000},
        {"ARGB4444 key is the colour nibbles", Type::ARGB4444, 0x3ABC, 0x00ABCDEF, 255, kKey, 0x0ABC, 0x00ABCDEF},
        {"ARGB4444 key with the alpha nibble", Type::ARGB4444, 0x3ABC, 0, 255, kKey, 0x3ABC, 0xFFAABBCC},
        {"RGB555 draws nothing", Type::RGB555, 0x7FFF, 0x00ABCDEF, 255, 0, 0, 0x00ABCDEF},
        {"A1 draws nothing", Type::A1, 0xFF, 0x00ABCDEF, 128, 0, 0, 0x00ABCDEF},
    };
    const Case rgb565[] = {
        {"RGB565 widens by repeating the top bits", Type::RGB565, 0x7BEF, 0, 255, 0, 0, 0xFF7B7D7B},
        {"RGB565 low bits", Type::RGB565, 0x0841, 0x00ABCDEF, 255, 0, 0, 0xFF080808},
        {"RGB565 at alpha 0 keeps the pixel's alpha", Type::RGB565, 0xF800, 0x80123456, 0, 0, 0, 0x80123456},
        {"RGB565 at alpha 1 raises a clear alpha to 1", Type::RGB565, 0xF800, 0x00123456, 1, 0, 0, 0x01123456},
        {"RGB565 at alpha 1 over an opaque pixel", Type::RGB565, 0xF800, 0xFF123456, 1, 0, 0, 0xFF123456},
        // a = 128; over top byte 0: n = 128, weight 64; over 255: n = 255, weight 128 >> 1.
        {"RGB565 at 128 over a clear pixel", Type::RGB565, 0xF800, 0, 128, 0, 0, 0x807F0000},
        {"RGB565 at 128 over an opaque pixel", Type::RGB565, 0xF800, 0xFF000000, 128, 0, 0, 0xFF7F0000},
        {"RGB565 key is the 16-bit pixel", Type::RGB565, 0xF800, 0x00ABCDEF, 255, kKey, 0xF800, 0x00ABCDEF},
        {"RGB565 key above 16 bits skips nothing", Type::RGB565, 0xF800, 0, 255, kKey, 0x1F800, 0xFFFF0000},
        {"RGB565 keyed at 128", Type::RGB565, 0xF800, 0, 128, kKey, 0x001F, 0x807F0000},
    };
    const auto check = [this](const Case& c, uint32_t destType) {
        Pexl_Bitmap* dest = MakeFilled32(destType, 4, 3, 0);
        SetPixel32(dest, 2, 1, c.before);
        Pexl_Bitmap* source = Source(c.sourceType, 1, {c.source});
        dest->Blit(source, 1, 1, 0, 0, 2, 1, c.flags, c.alpha, c.key);
        std::vector<uint32_t> expected(12, 0u);
        expected[6] = c.after;
        EXPECT_EQ(Pixels32(dest), expected) << c.name << ", " << Name(destType);
    };
    for (const Case& c : cases) {
        check(c, Type::RGB32);
    }
    for (const Case& c : rgb565) {
        check(c, Type::RGB32);
        check(c, Type::ARGB32);
    }
}

TEST_F(PexlBlitInto32Test, UnscaledWalkAdvancesEachBitmapByItsOwnStride)
{
    // A 2 x 2 rectangle from (1, 0) of a 3 x 2 RGB565 source to (2, 1) of a 5 x 4 destination; and with the
    // caller's clip flag a negative corner starts at the bitmap's first pixel.
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t sourceX;
        int32_t destX;
        int32_t destY;
        uint32_t flags;
        std::vector<uint32_t> after;
    };
    constexpr uint32_t R = 0xFFFF0000;
    constexpr uint32_t G = 0xFF00FF00;
    constexpr uint32_t B = 0xFF0000FF;
    constexpr uint32_t W = 0xFFFFFFFF;
    const Case cases[] = {
        {"inside", 2, 2, 1, 2, 1, 0,
            {0, 0, 0, 0, 0, /**/ 0, 0, G, B, 0, /**/ 0, 0, B, W, 0, /**/ 0, 0, 0, 0, 0}},
        {"negative source x", 2, 1, -1, 1, 2, kPreclipped,
            {0, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0, /**/ 0, R, G, 0, 0, /**/ 0, 0, 0, 0, 0}},
        {"negative destination y", 1, 2, 2, 3, -1, kPreclipped,
            {B, 0, 0, 0, 0, /**/ W, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0}},
        {"width 0", 0, 2, 0, 0, 0, kPreclipped, std::vector<uint32_t>(20, 0u)},
        {"height 0", 2, 0, 0, 0, 0, kPreclipped, std::vector<uint32_t>(20, 0u)},
    };
    for (const uint32_t destType : {Type::RGB32, Type::ARGB32}) {
        for (const Case& c : cases) {
            Pexl_Bitmap* source = Source(Type::RGB565, 3, {0xF800, 0x07E0, 0x001F, 0x001F, 0x001F, 0xFFFF});
            Pexl_Bitmap* dest = MakeFilled32(destType, 5, 4, 0);
            dest->Blit(source, c.width, c.height, c.sourceX, 0, c.destX, c.destY, c.flags, 255, 0);
            EXPECT_EQ(Pixels32(dest), c.after) << c.name << ", " << Name(destType);
        }
    }
}

TEST_F(PexlBlitInto32Test, ScaledPixelRulesOfEverySourceFormat)
{
    // A 2 x 2 source drawn into a 2 x 2 destination filled with `before`. Nearest, every pixel samples
    // itself. Filtered, the step is 65535: all four pixels read the neighbourhood of source pixel (0, 0),
    // pixel (0, 0) with the weights 0 and 0 (the top-left pixel exactly), (1, 0) with fx = 255, (0, 1) with
    // fy = 255 and (1, 1) with both. The RGB32, ARGB32 and ARGB4444 filters halve the weights to 127, the
    // byte filters use 255 as it is, the RGB565 filters take 255 as 256. A keyed filter reads the pixel,
    // its right neighbour and the pixel below, the right neighbour standing in for the pixel below right.
    struct Case {
        const char* name;
        uint32_t sourceType;
        std::vector<uint32_t> pixels;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        uint32_t before;
        int32_t x;
        int32_t y;
        uint32_t after;
    };
    constexpr uint32_t F = kFiltered;
    constexpr uint32_t FK = kFiltered | kKey;
    constexpr uint32_t other = 0x00ABCDEF;
    const Case cases[] = {
        {"RGB32 nearest at 255 copies all 32 bits", Type::RGB32, {0, 0, 0, 0x80FF8040}, 0, 255, 0, 0, 1, 1,
            0x80FF8040},
        {"RGB32 nearest at 128", Type::RGB32, {kWhite, 0, 0, 0}, 0, 128, 0, 0, 0, 0, 0x007F7F7F},
        {"RGB32 filtered sample has top byte 0", Type::RGB32, {0xAB000000, 0, 0, 0}, F, 255, 0, other, 0, 0, 0},
        // top = 253, bottom = 0, 253 + floor(-253 x 127 / 128) = 1.
        {"RGB32 filtered at 255 is stored", Type::RGB32, {0, kWhite, 0, 0}, F, 255, 0, other, 1, 1, 0x00010101},
        // All three read pixels white: the sample is white, blended with weight 127 even at 255.
        {"RGB32 keyed filtered white over black gives 253", Type::RGB32, {kWhite, kWhite, kWhite, kWhite}, FK, 255,
            1, 0, 0, 0, 0x00FDFDFD},
        // Without a key: top 255, bottom 1, 255 + floor(-254 x 127 / 128) = 2.
        {"RGB32 filtered reads the pixel below right", Type::RGB32, {kWhite, kWhite, kWhite, 0}, F, 255, 0, 0, 1,
            1, 0x00020202},
        {"RGB32 keyed filter neither tests nor reads the pixel below right", Type::RGB32,
            {kWhite, kWhite, kWhite, 0}, FK, 255, 0, 0, 1, 1, 0x00FDFDFD},
        {"RGB32 keyed filter tests the right neighbour", Type::RGB32, {kWhite, 0, kWhite, kWhite}, FK, 255, 0,
            other, 1, 1, other},
        {"RGB32 keyed filter tests the pixel below", Type::RGB32, {kWhite, kWhite, 0xFF000000, kWhite}, FK, 255,
            0, other, 0, 0, other},
        {"RGB32 keyed nearest by the low 24 bits", Type::RGB32, {0xFF112233, 0, 0, 0}, kKey, 255, 0x112233, other,
            0, 0, other},
        {"RGB32 keyed filtered at 128 is the colour blend", Type::RGB32, {kWhite, kWhite, kWhite, kWhite}, FK, 128,
            1, 0, 1, 0, 0x007F7F7F},
        {"ARGB32 nearest at 255 drops the alpha", Type::ARGB32, {0x80FF8040, 0, 0, 0}, 0, 255, 0, other, 0, 0,
            0x00FF8040},
        {"ARGB32 nearest at 128", Type::ARGB32, {0xFF000000, 0, 0, 0}, 0, 128, 0, kWhite, 0, 0, 0x007F7F7F},
        {"ARGB32 keyed filtered at 255 is stored", Type::ARGB32, {0x80FF8040, 0, 0, 0}, FK, 255, 1, other, 0, 0,
            0x00FF8040},
        // Black to white at fx = 255: 0xFDFDFDFD, stored without its alpha.
        {"ARGB32 filtered", Type::ARGB32, {0xFF000000, 0xFFFFFFFF, 0, 0}, F, 255, 0, other, 1, 0, 0x00FDFDFD},
        {"A8 nearest at 255 is a grey with top byte 0", Type::A8, {0x80, 0, 0, 0}, 0, 255, 0, 0xFF000000, 0, 0,
            0x00808080},
        // 0 + floor(255 x 255 / 256) = 254.
        {"A8 filtered at fx 255", Type::A8, {0, 255, 0, 0}, F, 255, 0, other, 1, 0, 0x00FEFEFE},
        // top 254, bottom 0, 254 + floor(-254 x 255 / 256) = 0.
        {"A8 filtered reads the byte below right", Type::A8, {0, 255, 0, 0}, F, 255, 0, other, 1, 1, 0},
        {"A8 keyed filter takes the right neighbour for it", Type::A8, {0, 255, 0, 0}, FK, 255, 7, other, 1, 1,
            0x00FEFEFE},
        {"A8 keyed by the byte", Type::A8, {0, 255, 0, 0}, FK, 255, 0, other, 1, 1, other},
        {"A8 filtered at 128", Type::A8, {255, 255, 255, 255}, F, 128, 0, 0, 1, 1, 0x007F7F7F},
        {"A5_2 nearest 0x02", Type::A5_2, {0x02, 0, 0, 0}, 0, 255, 0, other, 0, 0, 0x00020202},
        {"A5_2 nearest tag 10", Type::A5_2, {0x0C, 0, 0, 0}, 0, 255, 0, other, 0, 0, 0},
        {"A5_2 filtered decodes first", Type::A5_2, {0x00, 0xFE, 0x00, 0x00}, F, 255, 0, other, 1, 0, 0x00FEFEFE},
        {"A5_2 filtered reads the byte below right", Type::A5_2, {0x00, 0xFE, 0x00, 0x00}, F, 255, 0, other, 1, 1,
            0},
        {"A5_2 keyed filter takes the right neighbour for it", Type::A5_2, {0x00, 0xFE, 0x00, 0x00}, FK, 255, 9,
            other, 1, 1, 0x00FEFEFE},
        {"A5_2 key 0 skips tag 10", Type::A5_2, {0x0C, 0, 0, 0}, kKey, 255, 0, other, 0, 0, other},
        {"A5_2 nearest at 128", Type::A5_2, {0xFE, 0, 0, 0}, 0, 128, 0, 0, 0, 0, 0x007F7F7F},
        {"ARGB4444 nearest at 255 is opaque", Type::ARGB4444, {0x0F84, 0, 0, 0}, 0, 255, 0, 0, 0, 0, 0xFFFF8844},
        // The alpha nibble is no weight here: alpha 128 + P(127, 0), weight 64.
        {"ARGB4444 nearest at 128", Type::ARGB4444, {0x8F00, 0, 0, 0}, 0, 128, 0, 0, 0, 0, 0x807F0000},
        {"ARGB4444 keyed by the colour nibbles", Type::ARGB4444, {0x3ABC, 0, 0, 0}, kKey, 255, 0x0ABC, other, 0, 0,
            other},
        {"ARGB4444 filtered at 255 stores its alpha", Type::ARGB4444, {0x8F84, 0, 0, 0}, F, 255, 0, other, 0, 0,
            0x88FF8844},
        // The sample's alpha 136 times 128: e = 68; over a clear pixel the new alpha is 68, weight 64.
        {"ARGB4444 filtered at 128 multiplies its alpha in", Type::ARGB4444, {0x8F00, 0, 0, 0}, F, 128, 0, 0, 0, 0,
            0x447F0000},
        // Over an opaque pixel: new alpha 68 + 187 = 255, weight 68 >> 1: 255 x 34 / 128 = 67.7.
        {"ARGB4444 filtered at 128 over an opaque pixel", Type::ARGB4444, {0x8F00, 0, 0, 0}, F, 128, 0, 0xFF000000,
            0, 0, 0xFF430000},
        {"ARGB4444 keyed filtered at 128 ignores its alpha", Type::ARGB4444, {0x8F00, 0, 0, 0}, FK, 128, 1, 0, 0,
            0, 0x807F0000},
        {"RGB555 draws nothing", Type::RGB555, {0x7FFF, 0, 0, 0}, 0, 255, 0, other, 0, 0, other},
        {"A1 draws nothing", Type::A1, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 255, 0, other, 0, 0, other},
    };
    const Case rgb565[] = {
        {"RGB565 nearest at 255 is opaque", Type::RGB565, {0x7BEF, 0, 0, 0}, 0, 255, 0, 0, 0, 0, 0xFF7B7D7B},
        {"RGB565 nearest at 128", Type::RGB565, {0xF800, 0, 0, 0}, 0, 128, 0, 0, 0, 0, 0x807F0000},
        {"RGB565 nearest at 128 over an opaque pixel", Type::RGB565, {0xF800, 0, 0, 0}, 0, 128, 0, 0xFF000000, 0,
            0, 0xFF7F0000},
        {"RGB565 filtered at 255 reaches the pixel below right", Type::RGB565, {0, 0xF800, 0, 0x001F}, F, 255, 0,
            0, 1, 1, 0xFF0000FF},
        {"RGB565 keyed filter takes the right neighbour for it", Type::RGB565, {0, 0xF800, 0, 0x001F}, FK, 255,
            0x001F, 0, 1, 1, 0xFFFF0000},
        {"RGB565 keyed filter tests the right neighbour", Type::RGB565, {0, 0xF800, 0, 0x001F}, FK, 255, 0xF800,
            other, 1, 1, other},
        {"RGB565 filtered at 128", Type::RGB565, {0xF800, 0xF800, 0xF800, 0xF800}, F, 128, 0, 0, 1, 1,
            0x807F0000},
        {"RGB565 keyed filtered at 128", Type::RGB565, {0xF800, 0xF800, 0xF800, 0x001F}, FK, 128, 0x001F, 0, 1, 1,
            0x807F0000},
        {"RGB565 key above 16 bits skips nothing", Type::RGB565, {0xF800, 0, 0, 0}, kKey, 255, 0x1F800, 0, 0, 0,
            0xFFFF0000},
    };
    const auto check = [this](const Case& c, uint32_t destType) {
        Pexl_Bitmap* source = Source(c.sourceType, 2, c.pixels);
        Pexl_Bitmap* dest = MakeFilled32(destType, 2, 2, c.before);
        dest->StretchBlit(source, 2, 2, 0, 0, 2, 2, 0, 0, c.flags, c.alpha, c.key);
        EXPECT_EQ(Pixel32(dest, c.x, c.y), c.after) << c.name << ", " << Name(destType);
    };
    for (const Case& c : cases) {
        check(c, Type::RGB32);
    }
    for (const Case& c : rgb565) {
        check(c, Type::RGB32);
        check(c, Type::ARGB32);
    }
}

TEST_F(PexlBlitInto32Test, KeyedFilterSkipsEveryPixelOfANeighbourhoodWithTheKey)
{
    // A 3 x 3 RGB565 source drawn at its own size, filtered: the step is 65535, so destination pixel (i, j)
    // reads the neighbourhood of source pixel (max(i - 1, 0), max(j - 1, 0)). A key in the centre is a
    // tested pixel of every neighbourhood but the one of (0, 0), which holds it below right only.
    constexpr uint16_t K = 0x001F;
    constexpr uint32_t other = 0x00ABCDEF;
    for (const uint32_t destType : {Type::RGB32, Type::ARGB32}) {
        Pexl_Bitmap* source = Source(Type::RGB565, 3, {0xF800, 0xF800, 0xF800, 0xF800, K, 0xF800, 0xF800, 0xF800,
                                                          0xF800});
        Pexl_Bitmap* dest = MakeFilled32(destType, 3, 3, other);
        dest->StretchBlit(source, 3, 3, 0, 0, 3, 3, 0, 0, kFiltered | kKey, 255, K);
        // Neighbourhoods of (0, 0) for the first row and column, of (1, 1) for the rest: the key is its
        // top-left pixel.
        const std::vector<uint32_t> expected = {
            0xFFFF0000, 0xFFFF0000, other, /**/ 0xFFFF0000, 0xFFFF0000, other, /**/ other, other, other};
        EXPECT_EQ(Pixels32(dest), expected) << Name(destType);
    }
}
