/*
 * Builds colour ramps and compares single entries with values worked out by hand. The first two
 * tests pack through a bitmap that keeps all four channels, so alpha is visible too; the last one
 * goes through the screen's factory and its own RGB32 packing. The checks rely on one block of 512
 * entries: 256 forward, followed directly by the same 256 in reverse.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_Bitmap.h"
#include "paint/Pexl_Pattern.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Packs the four channels as 0xAARRGGBB, so the ramp's alpha can be seen.
class ARGBPacker : public Pexl_Bitmap {
public:
    ARGBPacker()
        : Pexl_Bitmap(1, 1, 1)
    {
    }

    // No pixels stand behind this bitmap, as the tests need it for ColorFromARGB.
    uint8_t* Lock() override { return nullptr; }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override {}

    uint32_t ColorFromARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) const override
    {
        // Widened before the shift: a uint8_t would be promoted to int, where 0xFF << 24 does not
        // fit.
        return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
            b;
    }
};

} // namespace

TEST(PexlPatternTest, RampsBetweenTheColoursAndWrapsToTheFirst)
{
    struct Case {
        const char* name;
        std::vector<uint32_t> colors;
        uint32_t entry;
        uint32_t expected;
    };
    // With two colours the second starts at entry 128, and the ramp is back at the first by 255.
    // With three, 256 / 3 = 85.33, and the second colour is met exactly at entry 86.
    const Case cases[] = {
        {"black at the start", {0xFF000000, 0xFFFFFFFF}, 0, 0xFF000000},
        {"still black at 21", {0xFF000000, 0xFFFFFFFF}, 21, 0xFF000000},
        {"nearly white at 127", {0xFF000000, 0xFFFFFFFF}, 127, 0xFFFEFEFE},
        {"white at 128", {0xFF000000, 0xFFFFFFFF}, 128, 0xFFFFFFFF},
        {"still white at 149", {0xFF000000, 0xFFFFFFFF}, 149, 0xFFFFFFFF},
        {"back to black at 255", {0xFF000000, 0xFFFFFFFF}, 255, 0xFF000000},
        {"three colours: the second exactly", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, 86, 0xFF00FF00},
        {"three colours: blue into red", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, 255, 0xFFFE0000},
        {"alpha ramps too", {0x00000000, 0xFF000000}, 127, 0xFE000000},
        {"one colour", {0x80123456}, 200, 0x80123456},
    };
    const ARGBPacker packer;
    for (const Case& c : cases) {
        const Pexl_Pattern pattern(c.colors.data(), static_cast<uint32_t>(c.colors.size()), packer);
        EXPECT_EQ(pattern.Forward()[c.entry], c.expected) << c.name;
        // The backward ramp is the forward one reversed, straight after it.
        EXPECT_EQ(pattern.Backward()[255 - c.entry], c.expected) << c.name;
        EXPECT_EQ(pattern.Forward() + 256, pattern.Backward()) << c.name;
    }
}

TEST(PexlPatternTest, TwoHundredFiftySixColoursLeaveTheRampEmpty)
{
    // Opaque white packs to a non-zero word, so a ramp entry written from it would show.
    std::vector<uint32_t> colors(256, 0xFFFFFFFF);
    const ARGBPacker packer;
    const Pexl_Pattern pattern(colors.data(), 256, packer);
    for (uint32_t i = 0; i < 512; ++i) {
        EXPECT_EQ(pattern.Forward()[i], 0u) << i;
    }
}

class PexlPatternScreenTest : public PexlScreenFixture {};

TEST_F(PexlPatternScreenTest, TheScreenPacksWithItsOwnColoursAndRefusesAnEmptyList)
{
    const uint32_t colors[] = {0xFF000000, 0xFFFFFFFF};
    const std::unique_ptr<Pexl_Pattern> pattern(screen->CreatePattern(colors, 2, nullptr));
    ASSERT_NE(pattern, nullptr);
    // An RGB32 screen keeps red, green and blue.
    EXPECT_EQ(pattern->Forward()[127], 0x00FEFEFEu);
    // A count of 0 and a null list each give null instead of a pattern, so a caller has to test
    // the result.
    EXPECT_EQ(screen->CreatePattern(colors, 0, nullptr), nullptr);
    EXPECT_EQ(screen->CreatePattern(nullptr, 2, nullptr), nullptr);
}
