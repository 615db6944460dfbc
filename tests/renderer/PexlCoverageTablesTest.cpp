#include "tables/Pexl_CoverageTables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The row of one slope class and slope step.
uint32_t SlopeRow(uint32_t slopeClass, uint32_t slopeStep)
{
    return (slopeClass * 16 + slopeStep) * 32;
}

std::vector<uint32_t> Repeat(uint32_t value, size_t count)
{
    return std::vector<uint32_t>(count, value);
}

std::vector<uint32_t> Join(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(PexlCoverageTablesTest, CoverageRowsHoldTheQuotedValues)
{
    const std::vector<uint32_t> axis = Join(Join(Repeat(255, 6), {239, 239, 223, 207, 191, 175, 175, 159, 143, 127,
        111, 111, 95, 79, 63, 47, 47, 31, 15}), Repeat(0, 7));
    const std::vector<uint32_t> below = Join(Join(Repeat(255, 8), {239, 223, 207, 191, 191, 175, 159, 143, 127, 127,
        111, 95, 79, 63, 63, 47, 31, 15}), Repeat(0, 6));
    const std::vector<uint32_t> sloped = Join(Join(Repeat(255, 4), {253, 249, 244, 237, 228, 218, 206, 192, 178, 164,
        150, 136, 122, 108, 94, 80, 66, 53, 40, 29, 20, 12, 6, 2}), Repeat(0, 4));
    struct Case {
        const char* name;
        uint32_t slopeClass;
        uint32_t slopeStep;
        std::vector<uint32_t> expected;
        // Grid points exactly on the edge count as outside here; a quoted row that counts them inside
        // lies one above at those steps.
        uint32_t tieTolerance = 0;
    };
    const Case cases[] = {
        {"horizontal edge, normal upwards (the first row)", 0, 0, axis},
        {"vertical edge, class 1", 1, 0, axis},
        {"vertical edge, class 3", 3, 0, axis},
        {"horizontal edge, normal downwards (row 1024)", 2, 0, below},
        {"class 3, slope step 8", 3, 8, sloped},
        {"class 0, slope step 8 (one grid point on the edge at steps 12 to 19)", 0, 8, Join(Join(Repeat(255, 3), {254,
            251, 247, 241, 233, 223, 212, 199, 185, 172, 158, 144, 130, 116, 102, 88, 74, 60, 46, 34, 24, 16, 9, 4,
            1}), Repeat(0, 4)), 1},
    };
    const uint8_t* bytes = Pexl_CoverageTables::Bytes();
    for (const Case& c : cases) {
        ASSERT_EQ(c.expected.size(), 32u) << c.name;
        for (uint32_t o = 0; o < 32; ++o) {
            const uint32_t value = bytes[SlopeRow(c.slopeClass, c.slopeStep) + o];
            EXPECT_LE(value, c.expected[o]) << c.name << ", step " << o;
            EXPECT_GE(value + c.tieTolerance, c.expected[o]) << c.name << ", step " << o;
        }
    }
    // The vertical edge through a pixel centre leaves 111 of 255 on either side.
    EXPECT_EQ(bytes[SlopeRow(3, 0) + 16], 111);
}

// Samples that lie exactly on the edge line are counted as outside; the quoted rows count some of them
// inside, so an entry may differ from them by at most one such sample.
TEST(PexlCoverageTablesTest, MaskRowsMatchTheQuotedRowsUpToOneSampleOnTheEdge)
{
    const std::vector<uint32_t> vertical = Join(Join(Repeat(0x3FFFFFFF, 6),
        {0x3FFFFFE7, 0x3FFFFFE3, 0x3FFFFFE0, 0x3FFFFCE0, 0x3FFFFC60, 0x3FFFFC20, 0x3FFFBC00, 0x3FFF9C00, 0x3FFF8400,
            0x3FFF8000, 0x3FF38000, 0x3FF18000, 0x3FF00000, 0x3EF00000, 0x3E300000, 0x3E100000, 0x1E000000,
            0x0E000000, 0x02000000}), Repeat(0, 7));
    const std::vector<uint32_t> horizontal = Join(Join(Repeat(0x3FFFFFFF, 7),
        {0x1EFFFFFF, 0x1EF7FFFF, 0x1EF7BDFF, 0x1EF7BDEF, 0x0E77BDEF, 0x0E73BDEF, 0x0E739CEF, 0x0E739CE7, 0x06339CE7,
            0x06319CE7, 0x06318C67, 0x06318C63, 0x02118C63, 0x02108C63, 0x02108423, 0x02108421, 0x00008421,
            0x00000421, 0x00000001}), Repeat(0, 6));
    struct Case {
        const char* name;
        uint32_t slopeClass;
        std::vector<uint32_t> expected;
        uint32_t differing; // entries that differ in their one sample on the edge
    };
    const Case cases[] = {
        {"vertical, class 3", 3, vertical, 9},
        {"vertical, class 1", 1, vertical, 9},
        {"horizontal, normal downwards", 2, horizontal, 0},
    };
    const uint32_t* masks = Pexl_CoverageTables::Masks();
    for (const Case& c : cases) {
        uint32_t differing = 0;
        for (uint32_t o = 0; o < 32; ++o) {
            const uint32_t difference = masks[SlopeRow(c.slopeClass, 0) + o] ^ c.expected[o];
            EXPECT_LE(std::popcount(difference), 1) << c.name << ", step " << o;
            differing += difference != 0 ? 1 : 0;
        }
        EXPECT_EQ(differing, c.differing) << c.name;
    }
    // The first row: full to step 6, 0x3FFFFFFE at step 7 (one sample on the edge), then the quoted masks.
    const uint32_t* first = masks + SlopeRow(0, 0);
    for (uint32_t o = 0; o <= 6; ++o) {
        EXPECT_EQ(first[o], 0x3FFFFFFFu) << o;
    }
    EXPECT_EQ(std::popcount(first[7] ^ 0x3FFFFFFEu), 1);
    EXPECT_EQ(first[8], 0x3FFFFBDEu);
    EXPECT_EQ(first[9], 0x3FEF7BDEu);
    // Its sample counts as quoted, where a sample on the edge may count one less.
    const int32_t counts[] = {30, 30, 30, 30, 30, 30, 30, 29, 27, 25, 24, 22, 21, 20, 18, 17, 15, 13, 12, 11, 9, 8, 6,
        4, 3, 1, 0, 0, 0, 0, 0, 0};
    for (uint32_t o = 0; o < 32; ++o) {
        EXPECT_LE(std::popcount(first[o]), counts[o]) << o;
        EXPECT_GE(std::popcount(first[o]) + 1, counts[o]) << o;
    }
    EXPECT_EQ(first[25], 0x20000000u);
    for (uint32_t o = 26; o < 32; ++o) {
        EXPECT_EQ(first[o], 0u) << o;
    }
}

TEST(PexlCoverageTablesTest, EntriesFallAsTheEdgeMovesPastThePixel)
{
    const uint32_t* masks = Pexl_CoverageTables::Masks();
    const uint8_t* bytes = Pexl_CoverageTables::Bytes();
    for (uint32_t i = 0; i < Pexl_CoverageTables::kEntries; ++i) {
        EXPECT_EQ(masks[i] & ~0x3FFFFFFFu, 0u) << i;
        if (i % 32 != 0) {
            // A later step's samples are a subset of the earlier step's.
            EXPECT_EQ(masks[i] & ~masks[i - 1], 0u) << i;
        }
    }
    // Along one row the covered share only falls as the edge moves past the pixel.
    for (uint32_t row = 0; row < 64; ++row) {
        for (uint32_t o = 1; o < 32; ++o) {
            EXPECT_LE(bytes[row * 32 + o], bytes[row * 32 + o - 1]) << row << " " << o;
        }
    }
}
