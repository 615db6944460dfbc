/*
 * Checks three bilinear blends that treat the same 8-bit weights differently, so expected values
 * can't be carried from one to another. RGB32 halves them, RGB565 raises odd ones to the next even
 * number, and A8 applies them unchanged over 256.
 */
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearRGB32.h"
#include "pixel/Pexl_BilinearRGB565.h"

#include <gtest/gtest.h>

TEST(PexlBilinearTest, RGB32HalvesTheWeightsAndDropsTheTopByte)
{
    struct Case {
        const char* name;
        uint32_t p00, p10, p01, p11, fx, fy, expected;
    };
    // In the first case 64 and 192 act as 1/4 and 3/4. The top byte but one blends 16 and 255 to
    // 75.75, then 0 and 128 to 32, and together they give 42.9, cut to 0x2A.
    const Case cases[] = {
        {"corner weights", 0x00102030, 0x00FFFFFF, 0x00000000, 0x00808080, 64, 192, 0x002A2D30},
        {"no weight", 0x11223344, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0x00223344},
        {"a weight of 1 is none", 0x00223344, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 1, 1, 0x00223344},
        {"255 stops short", 0x00000000, 0x00FFFFFF, 0x00000000, 0x00FFFFFF, 255, 0, 0x00FDFDFD},
        {"half way", 0x00000000, 0x00FFFFFF, 0x00000000, 0x00FFFFFF, 128, 0, 0x007F7F7F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_BilinearRGB32(c.p00, c.p10, c.p01, c.p11, c.fx, c.fy), c.expected) << c.name;
    }
}

TEST(PexlBilinearTest, RGB565RoundsTheWeightsUpToEven)
{
    struct Case {
        const char* name;
        uint16_t p00, p10, p01, p11;
        uint32_t fx, fy;
        uint16_t expected;
    };
    // 255 becomes 256, a full weight, and 127 becomes 128, an exact half: 31 / 2 and 63 / 2 cut to
    // 15 and 31, which is 0x7BEF.
    const Case cases[] = {
        {"four colours", 0xF800, 0x07E0, 0x001F, 0xFFFF, 128, 128, 0x7BEF},
        {"full weights reach the last pixel", 0xF800, 0x07E0, 0x001F, 0xFFFF, 255, 255, 0xFFFF},
        {"black to white at 255", 0x0000, 0xFFFF, 0x0000, 0xFFFF, 255, 0, 0xFFFF},
        {"black to white at 127", 0x0000, 0xFFFF, 0x0000, 0xFFFF, 127, 0, 0x7BEF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_BilinearRGB565(c.p00, c.p10, c.p01, c.p11, c.fx, c.fy), c.expected) << c.name;
    }
}

TEST(PexlBilinearTest, BytesUseTheWeightsAsTheyAre)
{
    struct Case {
        const char* name;
        uint32_t p00, p10, p01, p11, fx, fy, expected;
    };
    // 255 * 255 / 256 cuts to 254, so the far value is not quite reached here either.
    const Case cases[] = {
        {"255 stops short", 0, 255, 0, 255, 255, 0, 254},
        {"rows and columns", 0, 200, 100, 50, 127, 127, 87},
        {"falling", 200, 0, 200, 0, 128, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_BilinearA8(c.p00, c.p10, c.p01, c.p11, c.fx, c.fy), c.expected) << c.name;
    }
}
