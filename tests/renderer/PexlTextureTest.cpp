/*
 * Checks which texture shapes the screen creates and how a texture hands out its levels. Make puts
 * the result of CreateTexture into a unique_ptr, so a test owns its texture and a refused request
 * shows up as an empty pointer. The tests cover the sides and level counts accepted, the
 * properties every level shares, and locking, where an Unlock has to come before the next Lock
 * succeeds.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PexlTextureTest : public PexlScreenFixture {
protected:
    std::unique_ptr<Pexl_Texture> Make(uint32_t type, uint32_t width, uint32_t height, uint32_t extraLevels)
    {
        return std::unique_ptr<Pexl_Texture>(screen->CreateTexture(type, width, height, extraLevels));
    }
};

} // namespace

TEST_F(PexlTextureTest, OnlyPowerOfTwoSidesAndElevenLevelsAreValid)
{
    struct Case {
        const char* name;
        // extraLevels counts the levels beyond the first, so 10 asks for eleven levels and 11 for
        // twelve.
        uint32_t type, width, height, extraLevels;
        bool valid;
    };
    const Case cases[] = {
        {"100 x 64", Pexl_PixelType::RGB32, 100, 64, 0, false},
        {"64 x 100", Pexl_PixelType::RGB32, 64, 100, 0, false},
        {"twelve levels", Pexl_PixelType::RGB32, 64, 32, 11, false},
        {"eleven levels", Pexl_PixelType::RGB32, 64, 32, 10, true},
        {"a side of 0", Pexl_PixelType::RGB32, 0, 32, 0, false},
        {"1 x 1", Pexl_PixelType::A8, 1, 1, 0, true},
        {"no bitmap class for the type", 99, 64, 32, 0, false},
    };
    for (const Case& c : cases) {
        const auto texture = Make(c.type, c.width, c.height, c.extraLevels);
        EXPECT_EQ(texture != nullptr, c.valid) << c.name;
    }
}

TEST_F(PexlTextureTest, LevelsAreFullSizedBitmapsWithTheMasksAndLogarithms)
{
    const auto texture = Make(Pexl_PixelType::RGB32, 64, 32, 10);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetLevelCount(), 11u);
    // A mask is the side less one (64 - 1 = 63) and the logarithm its exponent (2^6 = 64); both
    // describe a side exactly because it is a power of two.
    EXPECT_EQ(texture->GetWidthMask(), 63u);
    EXPECT_EQ(texture->GetHeightMask(), 31u);
    EXPECT_EQ(texture->GetWidthLog2(), 6u);
    EXPECT_EQ(texture->GetHeightLog2(), 5u);
    for (uint32_t level = 0; level < 11; ++level) {
        const Pexl_Bitmap* bitmap = texture->GetLevel(level);
        ASSERT_NE(bitmap, nullptr) << level;
        EXPECT_EQ(bitmap->GetWidth(), 64u) << level;
        EXPECT_EQ(bitmap->GetHeight(), 32u) << level;
        EXPECT_EQ(bitmap->GetPixelType(), Pexl_PixelType::RGB32) << level;
        EXPECT_EQ(bitmap->GetOwner(), screen) << level;
    }
    EXPECT_EQ(texture->GetLevel(11), nullptr);
}

TEST_F(PexlTextureTest, OneLockAtATime)
{
    const auto texture = Make(Pexl_PixelType::RGB32, 16, 16, 1);
    ASSERT_NE(texture, nullptr);
    Pexl_Bitmap* level = texture->Lock(1, false);
    ASSERT_EQ(level, texture->GetLevel(1));
    EXPECT_TRUE(level->IsLocked());
    // Level 1 still holds the lock, so a request for another level is refused as well.
    EXPECT_EQ(texture->Lock(0, true), nullptr);
    texture->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(level->IsLocked());
    EXPECT_FALSE(texture->IsLocked());
    EXPECT_EQ(texture->Lock(0, true), texture->GetLevel(0));
    texture->Unlock(0, 0, 0, 0);
    // A level the texture does not have is not locked and leaves the texture free.
    EXPECT_EQ(texture->Lock(2, false), nullptr);
    EXPECT_FALSE(texture->IsLocked());
}
