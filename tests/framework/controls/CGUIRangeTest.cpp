/*
 * Tests CGUIRange, an integer range with bounds, a step, a base and a flag that lets the extremes
 * off the step grid count as valid. Cases set a range up through MakeRange, change one thing and
 * compare either the value or the one-line text from StateOf. The later tests stream the range
 * through CRangePart, a thin wrapper that WritePart and ReadPart can handle. They check that
 * values read pass the same clamping and snapping as values set, and that a failed read changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIRange.h"
#include "CGUIStreamingException.h"
#include "PartStream.h"

#include <climits>
#include <string>

namespace
{

// A range set up through its setters: minimum and maximum, then the step,
// then the value, then the extremes flag.
CGUIRange MakeRange(int iMin, int iMax, int iStep, int iValue, bool bExtremes = false)
{
    // The order counts. The value is clamped and snapped by the bounds and the step already set,
    // while the extremes flag is still off when SetValue runs, so a maximum off the grid is
    // snapped here even if bExtremes is true.
    CGUIRange range;
    range.SetMinMax(iMin, iMax);
    range.SetStepSize(iStep);
    range.SetValue(iValue);
    range.SetExtremeLevelsAreAlwaysValid(bExtremes);
    return range;
}

// The extremes flag is not part of the text, so tests that care about it check it separately.
std::string StateOf(const CGUIRange& range)
{
    return std::to_string(range.GetMinValue()) + ".." + std::to_string(range.GetMaxValue()) + " step " +
           std::to_string(range.GetStepSize()) + " value " + std::to_string(range.GetValue()) + " base " +
           std::to_string(range.GetBase());
}

TEST(RangeTest, StartsAsZeroToOneAtTheMinimum)
{
    const CGUIRange range;
    EXPECT_EQ(StateOf(range), "0..1 step 1 value 0 base 0");
    EXPECT_FALSE(range.GetExtremeLevelsAreAlwaysValid());
    EXPECT_FLOAT_EQ(range.GetFraction(), 0.0f);
}

TEST(RangeTest, SetValueClampsAndSnapsDownOntoTheGridFromTheMinimum)
{
    struct Case
    {
        const char* name;
        int min, max, step;
        bool extremes;
        int value;
        int expected;
    };
    // The grid value is the minimum plus the largest whole number of steps that fits. For 5 to 100
    // with step 10, 48 gives 5 + 4 * 10 = 45 and 100 gives 95. In the INT_MIN rows the distance
    // from minimum to maximum is 4294967295, too large for an int. Divided by 7 it leaves 3, hence
    // INT_MAX - 3.
    const Case cases[] = {
        {"on the grid", 0, 100, 10, false, 40, 40},
        {"between grid values", 0, 100, 10, false, 48, 40},
        {"above the maximum", 0, 100, 10, false, 150, 100},
        {"below the minimum", 0, 100, 10, false, -5, 0},
        {"the grid starts at the minimum", 5, 100, 10, false, 48, 45},
        {"maximum off the grid", 5, 100, 10, false, 100, 95},
        {"maximum off the grid, extremes valid", 5, 100, 10, true, 100, 100},
        {"clamped to the maximum, extremes valid", 5, 100, 10, true, 120, 100},
        {"not an extreme, extremes valid", 5, 100, 10, true, 99, 95},
        {"step 0 does not snap", 0, 100, 0, false, 47, 47},
        {"step 1 does not snap", 0, 100, 1, false, 47, 47},
        {"a negative step snaps by its size", 0, 100, -10, false, 47, 40},
        {"a grid across the whole int range", INT_MIN, INT_MAX, 7, false, INT_MAX, INT_MAX - 3},
        {"a grid across the whole int range, at its start", INT_MIN, INT_MAX, 7, false, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases)
    {
        // Built with step 1 at the minimum, so the extremes flag is already in force when the step
        // and the value under test are set. The minimum is on every grid, so the new step moves
        // nothing beforehand.
        CGUIRange range = MakeRange(c.min, c.max, 1, c.min, c.extremes);
        range.SetStepSize(c.step);
        range.SetValue(c.value);
        EXPECT_EQ(range.GetValue(), c.expected) << c.name;
    }
}

TEST(RangeTest, AnUnchangedValueIsNotSnappedAgain)
{
    // Clamping by a narrower range leaves 47 off the grid of step 10.
    CGUIRange range = MakeRange(0, 100, 10, 50);
    range.SetMinMax(0, 47);
    range.SetMinMax(0, 100);
    ASSERT_EQ(range.GetValue(), 47);
    // Setting the value it already has must leave 47 alone. 48 is a real change and snaps to 40,
    // which is below the old value although a higher one was asked for.
    range.SetValue(47);
    EXPECT_EQ(range.GetValue(), 47);
    range.SetValue(48);
    EXPECT_EQ(range.GetValue(), 40);
}

TEST(RangeTest, StepsMoveByTheStepOnlyWhileTheyStayInside)
{
    struct Case
    {
        const char* name;
        int min, max, step, value;
        bool up;
        bool moved;
        int expected;
    };
    // A step that would leave the range is refused, not shortened: 97 + 5 is 102, so the value
    // stays 97 instead of going to 100. The last two rows would overflow an int if the sum were
    // formed before the bounds check.
    const Case cases[] = {
        {"up past the maximum", 2, 100, 5, 97, true, false, 97},
        {"up onto the maximum", 0, 100, 5, 95, true, true, 100},
        {"down past the minimum", 0, 100, 5, 0, false, false, 0},
        {"down onto the minimum", 0, 100, 5, 5, false, true, 0},
        {"down at the bottom of the int range", INT_MIN, INT_MAX, 1, INT_MIN, false, false, INT_MIN},
        {"up at the top of the int range", INT_MIN, INT_MAX, 1, INT_MAX, true, false, INT_MAX},
    };
    for (const Case& c : cases)
    {
        CGUIRange range = MakeRange(c.min, c.max, c.step, c.value);
        // Guards the table itself: a start value off the grid would have been snapped by
        // MakeRange, and the step would then be tested from another place.
        ASSERT_EQ(range.GetValue(), c.value) << c.name;
        EXPECT_EQ(c.up ? range.StepUp() : range.StepDown(), c.moved) << c.name;
        EXPECT_EQ(range.GetValue(), c.expected) << c.name;
    }
}

TEST(RangeTest, SetMinMaxOrdersTheBoundsAndClampsWithoutSnapping)
{
    // 60 lies on the grid of step 4, so only the new bounds can move it. They come in reverse
    // order and must be swapped before the clamp. The grid then starts at 11, and 11 + 9 * 4 = 47.
    CGUIRange range = MakeRange(0, 100, 4, 60);
    range.SetMinMax(50, 11);
    EXPECT_EQ(range.GetMinValue(), 11);
    EXPECT_EQ(range.GetMaxValue(), 50);
    // 47 would be the grid value below 50.
    EXPECT_EQ(range.GetValue(), 50);
    EXPECT_FLOAT_EQ(range.GetFraction(), 1.0f);
}

TEST(RangeTest, ANewStepSnapsTheValueUnlessItSitsOnAValidExtreme)
{
    struct Case
    {
        const char* name;
        int value;
        bool extremes;
        int step;
        int expected;
    };
    const Case cases[] = {
        {"off the new grid", 47, false, 10, 40},
        {"at the maximum, extremes valid", 100, true, 30, 100},
        {"at the maximum", 100, false, 30, 90},
        {"a negative step", 47, false, -20, 40},
        {"the same step changes nothing", 47, false, 1, 47},
    };
    for (const Case& c : cases)
    {
        // Starting with step 1 keeps values such as 47 unsnapped, so SetStepSize alone is
        // responsible for the result. The flag is set before the new step, which is what keeps 100
        // in place under step 30.
        CGUIRange range = MakeRange(0, 100, 1, c.value, c.extremes);
        range.SetStepSize(c.step);
        EXPECT_EQ(range.GetStepSize(), c.step) << c.name;
        EXPECT_EQ(range.GetValue(), c.expected) << c.name;
    }
}

TEST(RangeTest, AChangedBaseMirrorsTheValueAndItsFraction)
{
    // The mirrored value is minimum + maximum - value, here 0 + 100 - 30 = 70. The fraction is
    // still measured from the minimum, so it becomes 0.7. Setting the same base a second time must
    // not mirror the value back to 30.
    CGUIRange range = MakeRange(0, 100, 1, 30);
    EXPECT_FLOAT_EQ(range.GetFraction(), 0.3f);
    range.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(range.GetValue(), 70);
    EXPECT_FLOAT_EQ(range.GetFraction(), 0.7f);
    range.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(range.GetValue(), 70);

    // The mirror of the whole int range stays inside it.
    CGUIRange wide = MakeRange(INT_MIN, INT_MAX, 1, INT_MIN);
    // The order of the sum matters here: INT_MAX - INT_MIN does not fit an int, though the
    // mirrored value itself does.
    wide.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(wide.GetValue(), INT_MAX);
}

TEST(RangeTest, AnEmptyRangeHasFractionZero)
{
    // Maximum minus minimum is 0, so the fraction needs its own answer instead of a division by
    // zero.
    CGUIRange range = MakeRange(5, 5, 1, 5);
    EXPECT_EQ(range.GetValue(), 5);
    EXPECT_FLOAT_EQ(range.GetFraction(), 0.0f);
}

TEST(RangeTest, SetPercentageTakesWholePercentsFromTheBase)
{
    struct Case
    {
        const char* name;
        int min, max, step, base;
        float share;
        int expected;
    };
    // The share is limited to 0 to 1 and cut to whole percents before it is applied. 0.999 becomes
    // 99 %, so of 1000 it gives 990, not 999. With base 1 the percents count down from the
    // maximum: 100 - 99 = 1. The step grid comes last, taking 47 to 40.
    const Case cases[] = {
        {"99.9 % is 99 %", 0, 100, 1, 0, 0.999f, 99},
        {"99.9 % of 1000", 0, 1000, 1, 0, 0.999f, 990},
        {"counted from the maximum", 0, 100, 1, 1, 0.999f, 1},
        {"above 1", 0, 100, 1, 0, 1.5f, 100},
        {"below 0", 0, 100, 1, 0, -0.5f, 0},
        {"half of 10 to 20", 10, 20, 1, 0, 0.5f, 15},
        {"half of 10 to 20 from the maximum", 10, 20, 1, 1, 0.5f, 15},
        {"a quarter from the maximum", 0, 100, 1, 1, 0.25f, 75},
        {"onto the grid", 0, 100, 10, 0, 0.47f, 40},
    };
    for (const Case& c : cases)
    {
        CGUIRange range = MakeRange(c.min, c.max, c.step, c.min);
        // The base has to be set before the percentage, as it decides the end to count from.
        // Changing it afterwards would mirror the result.
        range.SetBase(c.base);
        range.SetPercentage(c.share);
        EXPECT_EQ(range.GetValue(), c.expected) << c.name;
    }
}

// The range as a streamed part: its block alone.
class CRangePart : public CGUIStreamableObject
{
public:
    void ReadFromStream() override { range.ReadFromStream(); }
    void WriteToStream(const bool& bWriteClassID) override { range.WriteToStream(bWriteClassID); }
    CGUIRange range;
};

TEST(RangeTest, TheBlockStreamsWithoutClassTagAndReadsBackTheSame)
{
    CRangePart part;
    part.range = MakeRange(-10, 90, 5, 35, true);
    // Mirrors 35 to -10 + 90 - 35 = 45. The block holds this mirrored value together with base 1,
    // so reading must not mirror it again. The fraction after reading is (45 + 10) / 100 = 0.55.
    part.range.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    const std::string xml = WritePart(part, true);
    EXPECT_EQ(xml, "<ClassVersion>1</ClassVersion>\n<Base>1</Base>\n"
                   "<ExtremeLevelsAreAlwaysValid>true</ExtremeLevelsAreAlwaysValid>\n"
                   "<MinValue>-10</MinValue>\n<MaxValue>90</MaxValue>\n<StepSize>5</StepSize>\n<Value>45</Value>\n");
    CRangePart read;
    ReadPart(read, xml);
    EXPECT_EQ(StateOf(read.range), StateOf(part.range));
    EXPECT_TRUE(read.range.GetExtremeLevelsAreAlwaysValid());
    EXPECT_FLOAT_EQ(read.range.GetFraction(), 0.55f);
}

TEST(RangeTest, ReadValuesGoThroughTheSetters)
{
    struct Case
    {
        const char* name;
        std::string block;
        const char* expected;
    };
    // The last row needs the flag to be in force before the value is set, otherwise 100 would be
    // snapped to 95.
    const Case cases[] = {
        {"version 0", RangeBlock(0, 0, false, 0, 50, 1, 20), "0..50 step 1 value 20 base 0"},
        {"bounds in either order", RangeBlock(1, 0, false, 50, 0, 1, 20), "0..50 step 1 value 20 base 0"},
        {"a value off the grid is snapped", RangeBlock(1, 0, false, 0, 100, 10, 47),
         "0..100 step 10 value 40 base 0"},
        {"a value outside is clamped", RangeBlock(1, 0, false, 0, 100, 10, 470), "0..100 step 10 value 100 base 0"},
        {"an extreme off the grid stays with the flag", RangeBlock(1, 0, true, 5, 100, 10, 100),
         "5..100 step 10 value 100 base 0"},
    };
    for (const Case& c : cases)
    {
        CRangePart part;
        ReadPart(part, c.block);
        EXPECT_EQ(StateOf(part.range), c.expected) << c.name;
    }
}

TEST(RangeTest, ABlockThatCannotBeReadLeavesTheRangeAsItWas)
{
    const std::string good = RangeBlock(1, 1, true, 0, 50, 5, 20);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // The last two blocks fail only after valid bounds have been read, so nothing may be applied
    // until the whole block is in. The replaced text, "<StepSize>5", is 11 characters long, and
    // its position in good fits because both blocks are built from the same arguments.
    const Case cases[] = {
        {"a newer version", RangeBlock(2, 1, true, 0, 50, 5, 20)},
        {"no value", good.substr(0, good.find("<Value>"))},
        {"a step that is no number", RangeBlock(1, 1, true, 0, 50, 5, 20).replace(good.find("<StepSize>5"), 11,
                                                                                    "<StepSize>x")},
    };
    for (const Case& c : cases)
    {
        CRangePart part;
        // Differs from the blocks in bounds, step, value and base, so even a partly applied block
        // shows in StateOf.
        part.range = MakeRange(-3, 3, 1, 2);
        EXPECT_THROW(ReadPart(part, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(StateOf(part.range), "-3..3 step 1 value 2 base 0") << c.name;
    }
}

} // namespace
