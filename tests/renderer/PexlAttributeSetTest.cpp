/*
 * Checks how an attribute set stores values, reports changes and updates cells that depend on
 * others. Record is installed as the callback of the attributes under test and appends each call
 * to the global g_calls, whose size and order the tests then compare. Each test gets a fresh set
 * from the fixture, but g_calls outlives it and has to be cleared, also in mid-test before a step
 * whose calls are counted.
 */
#include "core/Pexl_AttributeSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Call {
    uint32_t number;
    Pexl_AttributeCell* cell;
};

std::vector<Call> g_calls;

void Record(Pexl_AttributeSet*, uint32_t number, Pexl_AttributeCell* cell)
{
    g_calls.push_back({number, cell});
}

class PexlAttributeSetTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }

    Pexl_AttributeSet set{nullptr};
};

} // namespace

TEST_F(PexlAttributeSetTest, StartsZeroWithThePatternStepAtOneThirtySecond)
{
    for (uint32_t n = 0; n < Pexl_AttributeSet::kCount; ++n) {
        if (n != Pexl_AttributeSet::PatternStep) {
            EXPECT_EQ(set.Cell(n)->Pointer(), nullptr) << "attribute " << n;
        }
    }
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::PatternStep)->Float(), 0.03125f);
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::kCount), nullptr);
    EXPECT_EQ(set.GetCallback(0), nullptr);
}

TEST_F(PexlAttributeSetTest, CallbacksRunOnlyWhenTheValueChanges)
{
    set.SetCallback(0, Record);
    set.SetCallback(1, Record);
    set.SetCallback(4, Record);
    set.SetCallback(5, Record);

    // The cell already holds zero, so this write is no change and makes no call. Of the nine
    // writes here, the first new value for each of the four attributes is reported, which gives
    // the four calls.
    set.SetInt(0, 0);
    set.SetInt(0, 0xFF00FF);
    set.SetInt(0, 0xFF00FF);
    set.SetByte(1, 3);
    set.SetByte(1, 3);
    set.SetFloat(4, 1.5f);
    set.SetFloat(4, 1.5f);
    int value = 0;
    set.SetPointer(5, &value);
    set.SetPointer(5, &value);

    ASSERT_EQ(g_calls.size(), 4u);
    EXPECT_EQ(g_calls[0].number, 0u);
    EXPECT_EQ(g_calls[0].cell, set.Cell(0));
    EXPECT_EQ(g_calls[1].number, 1u);
    EXPECT_EQ(g_calls[2].number, 4u);
    EXPECT_EQ(g_calls[3].number, 5u);
    EXPECT_EQ(set.Cell(0)->Int(), 0xFF00FFu);
    EXPECT_EQ(set.Cell(1)->Byte(), 3);
    EXPECT_EQ(set.Cell(4)->Float(), 1.5f);
    EXPECT_EQ(set.Cell(5)->Pointer(), &value);
}

TEST_F(PexlAttributeSetTest, NaNAlwaysCountsAsAChange)
{
    set.SetCallback(4, Record);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    set.SetFloat(4, nan);
    // NaN compares unequal to itself, so this repeat is reported too. A bytewise comparison would
    // give 2 calls instead of 3.
    set.SetFloat(4, nan);
    set.SetFloat(4, 0.0f);
    EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(PexlAttributeSetTest, AByteWriteKeepsTheOtherBytesOfTheCell)
{
    set.SetInt(2, 0x11223344);
    // The byte lands in the lowest eight bits of the cell: 0x44 becomes 0x80 and 0x112233 above it
    // stays.
    set.SetByte(2, 0x80);
    EXPECT_EQ(set.Cell(2)->Int(), 0x11223380u);
}

TEST_F(PexlAttributeSetTest, TextureInputsInvalidateTheDerivedTextureState)
{
    set.SetCallback(Pexl_AttributeSet::TextureStateValid, Record);
    for (uint32_t n = Pexl_AttributeSet::TextureMapping; n <= Pexl_AttributeSet::TextureAxisVZ; ++n) {
        g_calls.clear();
        set.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
        // Raising the flag from 0 to 1 runs its own callback, so the log is emptied again. What
        // remains to be counted is the call made by the invalidation.
        g_calls.clear();
        set.SetFloat(n, static_cast<float>(n));
        EXPECT_EQ(set.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 0) << "attribute " << n;
        ASSERT_EQ(g_calls.size(), 1u) << "attribute " << n;
        EXPECT_EQ(g_calls[0].number, Pexl_AttributeSet::TextureStateValid);
    }
    // Already invalid: nothing more to tell.
    g_calls.clear();
    // The loop left the flag at 0, so clearing it again is no change, although the origin itself
    // gets a new value.
    set.SetFloat(Pexl_AttributeSet::TextureOriginX, 99.0f);
    EXPECT_TRUE(g_calls.empty());
    // Attributes outside 9..18 leave the state alone.
    set.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
    set.SetInt(Pexl_AttributeSet::TextureCombine, 3);
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 1);
}

TEST_F(PexlAttributeSetTest, ThePatternLengthSetsTheStepAndTheLineLength)
{
    set.SetCallback(Pexl_AttributeSet::PatternStep, Record);
    set.SetCallback(Pexl_AttributeSet::PatternLineLength, Record);
    set.SetFloat(Pexl_AttributeSet::PatternLength, 64.0f);
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::PatternStep)->Float(), 1.0f / 64.0f);
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::PatternLineLength)->Float(), 64.0f);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].number, Pexl_AttributeSet::PatternStep);
    EXPECT_EQ(g_calls[1].number, Pexl_AttributeSet::PatternLineLength);

    // A length of 32 gives the step the set starts with; only the line length changes.
    g_calls.clear();
    set.SetFloat(Pexl_AttributeSet::PatternLength, 32.0f);
    EXPECT_EQ(set.Cell(Pexl_AttributeSet::PatternStep)->Float(), 0.03125f);
    // The step goes from 1/64 to 1/32 and the line length from 64 to 32, so both callbacks run.
    ASSERT_EQ(g_calls.size(), 2u);
    set.SetFloat(Pexl_AttributeSet::PatternLineLength, 7.0f);
    g_calls.clear();
    // The pattern length is already 32, so this write stops before the derived cells. Had it
    // reached them, the line length would have gone from 7 back to 32 and been logged.
    set.SetFloat(Pexl_AttributeSet::PatternLength, 32.0f);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(PexlAttributeSetTest, NumbersOutsideTheSetAreIgnored)
{
    set.SetInt(34, 1);
    set.SetByte(100, 1);
    set.SetFloat(34, 1.0f);
    set.SetPointer(34, &g_calls);
    set.SetCallback(34, Record);
    EXPECT_EQ(set.GetCallback(34), nullptr);
}
