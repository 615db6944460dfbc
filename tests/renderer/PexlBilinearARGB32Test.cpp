/*
 * Checks the blend of four 32-bit pixels, alpha included, by two 8-bit weights. The weights are
 * halved to 0..127 and applied over 128, so the far pixel is never fully reached.
 */
#include "pixel/Pexl_BilinearARGB32.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(PexlBilinearARGB32Test, AllFourChannelsWithHalvedWeights)
{
    struct Case {
        const char* name;
        uint32_t p00, p10, p01, p11;
        uint32_t fx, fy;
        uint32_t expected;
    };
    // Weight 255 halves to 127, and 255 * 127 / 128 cuts to 253, 0xFD. Weight 128 gives 64, and
    // 255 * 64 / 128 cuts to 127, 0x7F.
    const Case cases[] = {
        {"no weight", 0x12345678, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0x12345678},
        {"a weight of 1 halves to 0", 0x12345678, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1, 0, 0x12345678},
        {"down to white at 128", 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0, 128, 0xFF7F7F7F},
        {"black to white at 255 stops short", 0x00000000, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF, 255, 0, 0xFDFDFDFD},
        {"black to white at 128", 0x00000000, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF, 128, 0, 0x7F7F7F7F},
        {"white to black rounds down", 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF, 0x00000000, 2, 0, 0xFDFDFDFD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_BilinearARGB32(c.p00, c.p10, c.p01, c.p11, c.fx, c.fy), c.expected) << c.name;
    }
}
