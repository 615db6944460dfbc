/*
 * Checks the easing curves of CGUIEasing by evaluating them at chosen times and comparing the
 * results with known values. Every check goes through one helper, which takes the curve type, the
 * elapsed time, the start value, the change (not the end value) and the duration. Some tests sweep
 * a range of types up to a shared last type to pin rules common to them, such as clamping and end
 * points. Others use tables or single calls to fix the values of particular curves and the result
 * for unknown types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CGUIEasing.h"

namespace
{

// Inclusive upper bound of the sweeps. A type numbered above it is not swept until this constant
// moves, and the unknown-type test needs 42 and 1000 to stay above it.
constexpr unsigned LastType = CGUIEasing::EASE_OUT_IN_BOUNCE;

float Ease(unsigned uiType, float t, float b, float c, float d)
{
    // A new object for each evaluation keeps one result from depending on an earlier call.
    CGUIEasing easing;
    return easing.Ease(uiType, t, b, c, d);
}

bool IsOutIn(unsigned uiType)
{
    // From EASE_IN_SINE on, types come in groups of four with out-in last, hence remainder 3. The
    // lower bound must be tested first: the subtraction is unsigned, so the type just below
    // EASE_IN_SINE would wrap to the largest value, which also leaves remainder 3.
    return uiType >= CGUIEasing::EASE_IN_SINE && (uiType - CGUIEasing::EASE_IN_SINE) % 4 == 3;
}

TEST(CGUIEasingTest, EveryCurveStartsAtTheStartAndEndsAtTheTarget)
{
    // The sweep leaves out EASE_NONE, which stays at the start value and would never reach 10 +
    // 200 = 210.
    for (unsigned uiType = CGUIEasing::EASE_LINEAR; uiType <= LastType; ++uiType)
    {
        SCOPED_TRACE("type " + std::to_string(uiType));
        EXPECT_NEAR(Ease(uiType, 0.0f, 10.0f, 200.0f, 400.0f), 10.0f, 1e-3f);
        EXPECT_NEAR(Ease(uiType, 400.0f, 10.0f, 200.0f, 400.0f), 210.0f, 1e-3f);
    }
}

TEST(CGUIEasingTest, TimesOutsideTheDurationAreClampedToItsEnds)
{
    for (unsigned uiType = CGUIEasing::EASE_NONE; uiType <= LastType; ++uiType)
    {
        SCOPED_TRACE("type " + std::to_string(uiType));
        // Exact equality is intended: a time of -50 must give the very same float as time 0, not
        // merely a close one.
        EXPECT_EQ(Ease(uiType, -50.0f, 10.0f, 200.0f, 400.0f), Ease(uiType, 0.0f, 10.0f, 200.0f, 400.0f));
        EXPECT_EQ(Ease(uiType, 1000.0f, 10.0f, 200.0f, 400.0f), Ease(uiType, 400.0f, 10.0f, 200.0f, 400.0f));
    }
}

TEST(CGUIEasingTest, AnEmptyOrNegativeDurationGivesTheStartAndNoneNeverMoves)
{
    for (unsigned uiType = CGUIEasing::EASE_NONE; uiType <= LastType; ++uiType)
    {
        SCOPED_TRACE("type " + std::to_string(uiType));
        // Time 30 is already past both durations, yet the result is the start value 7, not the
        // target 107.
        EXPECT_EQ(Ease(uiType, 30.0f, 7.0f, 100.0f, 0.0f), 7.0f);
        EXPECT_EQ(Ease(uiType, 30.0f, 7.0f, 100.0f, -5.0f), 7.0f);
    }
    for (float t : {0.0f, 10.0f, 50.0f, 100.0f, 150.0f})
        EXPECT_EQ(Ease(CGUIEasing::EASE_NONE, t, 7.0f, 100.0f, 100.0f), 7.0f) << t;
}

TEST(CGUIEasingTest, AnUnknownTypeGivesTheClampedTime)
{
    struct Case
    {
        unsigned uiType;
        float t;
        float d;
        float expected;
    };
    // For an unknown type the start 5 and change 50 play no part: time 150 of 100 gives 100, and
    // -5 gives 0. With duration 0 the result is 0, unlike known types, which return the start
    // value.
    const Case cases[] = {
        {42, 30.0f, 100.0f, 30.0f},
        {42, 150.0f, 100.0f, 100.0f},
        {1000, -5.0f, 100.0f, 0.0f},
        {42, 30.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ease(c.uiType, c.t, 5.0f, 50.0f, c.d), c.expected) << c.uiType << " at " << c.t;
}

TEST(CGUIEasingTest, ValuesInsideTheDuration)
{
    struct Case
    {
        const char* name;
        unsigned uiType;
        float t;
        float expected; // b 0, c 100, d 100
    };
    // With start 0 and change 100, results read as percentages. In-out quad at 25 is half the in
    // curve at 50: 25 / 2 = 12.5. Out-in quad at 75 is 50 plus half the in curve at 50: 50 + 12.5
    // = 62.5. In-out back and in-out elastic do not follow this halving: half of in back at 50
    // would be about -4.38, but -9.97 is expected.
    const Case cases[] = {
        {"linear", CGUIEasing::EASE_LINEAR, 25.0f, 25.0f},
        {"in sine", CGUIEasing::EASE_IN_SINE, 50.0f, 29.289322f},
        {"out sine", CGUIEasing::EASE_OUT_SINE, 50.0f, 70.710678f},
        {"in-out sine", CGUIEasing::EASE_IN_OUT_SINE, 25.0f, 14.644661f},
        {"in quad", CGUIEasing::EASE_IN_QUAD, 50.0f, 25.0f},
        {"out quad", CGUIEasing::EASE_OUT_QUAD, 50.0f, 75.0f},
        {"in-out quad, first half", CGUIEasing::EASE_IN_OUT_QUAD, 25.0f, 12.5f},
        {"in-out quad, second half", CGUIEasing::EASE_IN_OUT_QUAD, 75.0f, 87.5f},
        {"in cubic", CGUIEasing::EASE_IN_CUBIC, 50.0f, 12.5f},
        {"out cubic", CGUIEasing::EASE_OUT_CUBIC, 50.0f, 87.5f},
        {"in-out cubic, first half", CGUIEasing::EASE_IN_OUT_CUBIC, 25.0f, 6.25f},
        {"in-out cubic, second half", CGUIEasing::EASE_IN_OUT_CUBIC, 75.0f, 93.75f},
        {"in quart", CGUIEasing::EASE_IN_QUART, 50.0f, 6.25f},
        {"out quart", CGUIEasing::EASE_OUT_QUART, 50.0f, 93.75f},
        {"in-out quart, second half", CGUIEasing::EASE_IN_OUT_QUART, 75.0f, 96.875f},
        {"in expo", CGUIEasing::EASE_IN_EXPO, 50.0f, 3.125f},
        {"out expo", CGUIEasing::EASE_OUT_EXPO, 50.0f, 96.875f},
        {"in-out expo, first half", CGUIEasing::EASE_IN_OUT_EXPO, 25.0f, 1.5625f},
        {"in-out expo, second half", CGUIEasing::EASE_IN_OUT_EXPO, 75.0f, 98.4375f},
        {"in quint", CGUIEasing::EASE_IN_QUINT, 50.0f, 3.125f},
        {"out quint", CGUIEasing::EASE_OUT_QUINT, 50.0f, 96.875f},
        {"in-out quint, first half", CGUIEasing::EASE_IN_OUT_QUINT, 25.0f, 1.5625f},
        {"in circ", CGUIEasing::EASE_IN_CIRC, 60.0f, 20.0f},
        {"out circ", CGUIEasing::EASE_OUT_CIRC, 40.0f, 80.0f},
        {"in-out circ, first half", CGUIEasing::EASE_IN_OUT_CIRC, 30.0f, 10.0f},
        {"in elastic", CGUIEasing::EASE_IN_ELASTIC, 50.0f, -1.5625f},
        {"out elastic", CGUIEasing::EASE_OUT_ELASTIC, 50.0f, 101.5625f},
        {"in-out elastic, first half", CGUIEasing::EASE_IN_OUT_ELASTIC, 25.0f, 1.1969444f},
        {"in-out elastic, swing below", CGUIEasing::EASE_IN_OUT_ELASTIC, 40.0f, -11.746158f},
        {"in-out elastic, second half", CGUIEasing::EASE_IN_OUT_ELASTIC, 75.0f, 98.803056f},
        {"in back", CGUIEasing::EASE_IN_BACK, 50.0f, -8.76975f},
        {"out back", CGUIEasing::EASE_OUT_BACK, 50.0f, 108.76975f},
        {"in-out back, first half", CGUIEasing::EASE_IN_OUT_BACK, 25.0f, -9.9681838f},
        {"out bounce, first arc", CGUIEasing::EASE_OUT_BOUNCE, 25.0f, 47.265625f},
        {"out bounce, second arc", CGUIEasing::EASE_OUT_BOUNCE, 50.0f, 76.5625f},
        {"in bounce", CGUIEasing::EASE_IN_BOUNCE, 50.0f, 23.4375f},
        {"in-out bounce, first half", CGUIEasing::EASE_IN_OUT_BOUNCE, 25.0f, 11.71875f},
        {"out-in quad, first half", CGUIEasing::EASE_OUT_IN_QUAD, 25.0f, 37.5f},
        {"out-in quad, second half", CGUIEasing::EASE_OUT_IN_QUAD, 75.0f, 62.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease(c.uiType, c.t, 0.0f, 100.0f, 100.0f), c.expected, 1e-3f) << c.name;
}

TEST(CGUIEasingTest, TheStartValueShiftsAndTheChangeScalesTheCurve)
{
    // A negative change runs downwards: 10 - 20 * 0.25 = 5.
    EXPECT_NEAR(Ease(CGUIEasing::EASE_LINEAR, 25.0f, 10.0f, -20.0f, 100.0f), 5.0f, 1e-4f);
    // The table's 47.265625 percent for this curve at 25 gives -100 + 200 * 0.47265625 = -5.46875.
    EXPECT_NEAR(Ease(CGUIEasing::EASE_OUT_BOUNCE, 25.0f, -100.0f, 200.0f, 100.0f), -5.46875f, 1e-3f);
}

TEST(CGUIEasingTest, OutInCurvesPassTheMiddleAtHalfTheChange)
{
    // Half the change above the start is 20 + 100 / 2 = 70, whichever curve family is used.
    for (unsigned uiType = CGUIEasing::EASE_IN_SINE; uiType <= LastType; ++uiType)
    {
        if (!IsOutIn(uiType))
            continue;
        // The middle belongs to the second half: the in curve at its start.
        EXPECT_NEAR(Ease(uiType, 50.0f, 20.0f, 100.0f, 100.0f), 70.0f, 1e-3f) << "type " << uiType;
    }
}

TEST(CGUIEasingTest, BackCurvesOvershoot)
{
    // Both extremes begin at the curve's end values, so a curve that stayed within 0 to 100 would
    // leave them unchanged and fail the checks below.
    float fLowest = 0.0f;
    float fHighest = 100.0f;
    // Whole-number steps are exact in float, so the loop reaches 100 itself.
    for (float t = 0.0f; t <= 100.0f; t += 1.0f)
    {
        fLowest = std::min(fLowest, Ease(CGUIEasing::EASE_IN_BACK, t, 0.0f, 100.0f, 100.0f));
        fHighest = std::max(fHighest, Ease(CGUIEasing::EASE_OUT_BACK, t, 0.0f, 100.0f, 100.0f));
    }
    // About a tenth of the change beyond either end.
    EXPECT_NEAR(fLowest, -10.0f, 0.2f);
    EXPECT_NEAR(fHighest, 110.0f, 0.2f);
}

} // namespace
