/*
 * Checks the lookup tables and the built-in font while the library is held. The fixture takes one
 * reference before each test and gives it back afterwards. The font is state shared through the
 * library: Load puts it in place, lookups read it, and the release of the last reference drops it,
 * so each test starts without glyphs.
 */
#include "core/Pexl.h"
#include "tables/Pexl_BuiltinFont.h"
#include "tables/Pexl_LookupTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PexlTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Pexl_Acquire(); }
    void TearDown() override { Pexl_Release(); }
};

struct Entry {
    uint32_t index;
    uint32_t value;
};

} // namespace

TEST_F(PexlTablesTest, GammaTableHoldsTheCurveForTwoPointTwo)
{
    const uint8_t* gamma = Pexl_LookupTables::Gamma();
    ASSERT_NE(gamma, nullptr);
    // The values are 255 * (i / 255) ^ (1 / 2.2), rounded to nearest: entry 1 is about 20.5 and
    // gives 21.
    const Entry quoted[] = {{0, 0}, {1, 21}, {64, 136}, {128, 186}, {255, 255}};
    for (const Entry& e : quoted) {
        EXPECT_EQ(gamma[e.index], e.value) << "entry " << e.index;
    }
    for (uint32_t i = 1; i < Pexl_LookupTables::kGammaSize; ++i) {
        EXPECT_LE(gamma[i - 1], gamma[i]) << "entry " << i;
    }
}

TEST_F(PexlTablesTest, FalloffTableIsTheGaussianOfTheDistance)
{
    const uint8_t* falloff = Pexl_LookupTables::Falloff();
    ASSERT_NE(falloff, nullptr);
    // The values fit 255 * exp(-(d / 32)^2), cut to an integer: at 32 that is 255 / e = 93.8,
    // giving 93.
    const Entry quoted[] = {{0, 255}, {16, 198}, {32, 93}, {48, 26}, {64, 4}};
    for (const Entry& e : quoted) {
        EXPECT_EQ(falloff[e.index], e.value) << "entry " << e.index;
    }
    for (uint32_t i = 1; i < Pexl_LookupTables::kFalloffSize; ++i) {
        EXPECT_GE(falloff[i - 1], falloff[i]) << "entry " << i;
    }
}

TEST_F(PexlTablesTest, CoverageRampTurnsSampleCountsIntoAlpha)
{
    const uint8_t* ramp = Pexl_LookupTables::CoverageRamp();
    ASSERT_NE(ramp, nullptr);
    const Entry quoted[] = {{0, 0}, {1, 8}, {2, 17}, {3, 25}, {15, 127}, {29, 246}, {30, 255}};
    for (const Entry& e : quoted) {
        EXPECT_EQ(ramp[e.index], e.value) << "entry " << e.index;
    }
    for (uint32_t n = 0; n < Pexl_LookupTables::kCoverageRampSize; ++n) {
        // Thirty samples are full coverage, and the division truncates: 15 * 255 / 30 = 127.5
        // gives 127.
        EXPECT_EQ(ramp[n], n * 255 / 30) << "entry " << n;
    }
}

TEST_F(PexlTablesTest, TheBuiltInFontStartsEmpty)
{
    // The address is only a marker and is not read through. With no font loaded, a failed lookup
    // leaves its outputs as they were.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(this);
    uint32_t width = 77;
    uint32_t height = 77;
    EXPECT_FALSE(Pexl_GetBuiltinGlyph('A', &bytes, &width, &height));
    EXPECT_EQ(bytes, reinterpret_cast<const uint8_t*>(this));
    EXPECT_EQ(width, 77u);
    EXPECT_EQ(Pexl_GetBuiltinFontHeight(), 8u);
}

TEST_F(PexlTablesTest, LoadedGlyphsAreFoundUntilTheLastRelease)
{
    Pexl_GlyphEntry index[256] = {};
    // An entry holds a width in bytes and an offset. At 8 rows, A takes bytes 0 to 15 and B bytes
    // 16 to 23, which fills the 24 bytes exactly.
    index['A'] = {2, 0};
    index['B'] = {1, 16};
    std::vector<uint8_t> data(24, 1);
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));

    const uint8_t* bytes = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    ASSERT_TRUE(Pexl_GetBuiltinGlyph('B', &bytes, &width, &height));
    EXPECT_EQ(width, 1u);
    EXPECT_EQ(height, 8u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_FALSE(Pexl_GetBuiltinGlyph('C', &bytes, &width, &height));
    // With a font loaded, a missing glyph sets the pointer to null, unlike a lookup without a
    // font.
    EXPECT_EQ(bytes, nullptr);
    EXPECT_FALSE(Pexl_GetBuiltinGlyph(256, &bytes, &width, &height));

    // Another reference keeps the font; the last release frees it.
    Pexl_Acquire();
    Pexl_Release();
    EXPECT_TRUE(Pexl_GetBuiltinGlyph('A', &bytes, &width, &height));
    // This gives back the fixture's own reference, the last one. Acquiring again leaves TearDown
    // one to release.
    Pexl_Release();
    Pexl_Acquire();
    EXPECT_FALSE(Pexl_GetBuiltinGlyph('A', &bytes, &width, &height));
}

TEST_F(PexlTablesTest, AGlyphReachingBeyondTheDataIsRefused)
{
    Pexl_GlyphEntry index[256] = {};
    index['A'] = {2, 0};
    std::vector<uint8_t> data(16, 1);
    ASSERT_TRUE(Pexl_BuiltinFont::Load(index, data.data(), data.size()));

    Pexl_GlyphEntry bad[256] = {};
    // Three bytes by 8 rows from offset 1 end at 25, one past the size of 24 passed to Load.
    bad['Z'] = {3, 1};
    EXPECT_FALSE(Pexl_BuiltinFont::Load(bad, data.data(), 24));
    EXPECT_FALSE(Pexl_BuiltinFont::Load(bad, nullptr, 0));
    // The font loaded before stays as it was.
    const uint8_t* bytes = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    EXPECT_TRUE(Pexl_GetBuiltinGlyph('A', &bytes, &width, &height));
    EXPECT_FALSE(Pexl_GetBuiltinGlyph('Z', &bytes, &width, &height));
}
