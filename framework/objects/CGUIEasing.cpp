/*
 * Computes an eased value by reducing the time to a fraction of the duration, shaping that
 * fraction with the formula of the chosen type, scaling it by the change and adding the start.
 * Ease passes straight to CalcEasing, which clamps the time, splits an out-in type into calls of
 * itself and handles the rest in one switch. The bounce curves build on each other through such
 * calls too.
 */
#include "CGUIEasing.h"

#include <cmath>

namespace
{
// Single-precision constants; the curves are defined on these exact values.
constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
// Length of one swing as a fraction of the duration: with a duration of 10 the curve swings once
// per 3 time units.
constexpr float ElasticPeriod = 0.3f;
constexpr float InOutElasticPeriod = 0.45000002f;
constexpr float Back = 1.70158f;
constexpr float BackPlusOne = 2.70158f;
constexpr float InOutBack = 2.5949094f;
constexpr float InOutBackPlusOne = 3.5949094f;
constexpr float BounceFactor = 7.5625f;
// Each limit ends an arc at the height 1: 7.5625 times 0.36363637 squared is about 1, so
// neighbouring arcs meet without a jump.
constexpr float BounceLimit1 = 0.36363637f;
constexpr float BounceLimit2 = 0.72727275f;
constexpr float BounceLimit3 = 0.90909094f;
// Each centre lies midway between two limits, the last one between 0.90909094 and 1; there the arc
// is at its lowest.
constexpr float BounceCentre2 = 0.54545456f;
constexpr float BounceCentre3 = 0.8181818f;
constexpr float BounceCentre4 = 0.95454544f;

// The library functions run in double precision; only their results are
// narrowed.
float Sin(float x)
{
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x)
{
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Pow2(float exponent)
{
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

// The families in their fixed order after none and linear: each has the in,
// out, in-out and out-in curve, in that order.
constexpr unsigned FirstFamilyType = CGUIEasing::EASE_IN_SINE;
// CalcEasing tests against this value, so a type added to the enumeration after it gives the
// clamped time until this is moved.
constexpr unsigned LastType = CGUIEasing::EASE_OUT_IN_BOUNCE;
} // namespace

CGUIEasing::~CGUIEasing() = default;

float CGUIEasing::Ease(const unsigned& uiType, const float& fTime, const float& fStart, const float& fChange,
                       const float& fDuration)
{
    // A virtual call: a derived class that replaces CalcEasing changes this result too.
    return CalcEasing(uiType, fTime, fStart, fChange, fDuration);
}

float CGUIEasing::CalcEasing(const unsigned& uiType, const float& fTime, const float& fStart, const float& fChange,
                             const float& fDuration)
{
    const float d = fDuration;
    // The negated comparison also sends a time that is not a number to 0.
    float t = fTime;
    if (!(t > 0.0f))
        t = 0.0f;
    if (!(d > t))
        t = d;
    // Tested after the clamp, since the clamped time is the answer: time 12, duration 10 and type
    // 42 give 10.
    if (uiType > LastType)
        return t;
    const float b = fStart;
    const float c = fChange;
    // Must come before the divisions by d below.
    if (!(d > 0.0f) || uiType == EASE_NONE)
        return b;

    // The out-in curves: the family's out curve over the first half, its in
    // curve over the second, each with half the change.
    if (uiType >= FirstFamilyType && (uiType - FirstFamilyType) % 4 == 3)
    {
        // Relies on the order within a family: type 9 uses 7 and then 6. With start 0, change 100
        // and duration 10, time 2.5 gives 37.5 and time 7.5 gives 62.5.
        const unsigned uiOut = uiType - 2;
        const unsigned uiIn = uiType - 3;
        const float fHalfChange = c / 2.0f;
        if (t < d / 2.0f)
            return CalcEasing(uiOut, t * 2.0f, b, fHalfChange, d);
        return CalcEasing(uiIn, t * 2.0f - d, b + fHalfChange, fHalfChange, d);
    }

    // v runs from 0 to 1 and u from 0 to 2, so u below 1 marks the first half of an in-out curve.
    const float v = t / d;
    const float u = t / (d / 2.0f);
    switch (uiType)
    {
    case EASE_LINEAR:
        return c * v + b;

    case EASE_IN_SINE:
        return -c * Cos(v * HalfPi) + c + b;
    case EASE_OUT_SINE:
        return c * Sin(v * HalfPi) + b;
    case EASE_IN_OUT_SINE:
        return -c / 2.0f * (Cos(Pi * v) - 1.0f) + b;

    case EASE_IN_QUAD:
        return c * v * v + b;
    case EASE_OUT_QUAD:
        return -c * v * (v - 2.0f) + b;
    case EASE_IN_OUT_QUAD:
        if (u < 1.0f)
            return c / 2.0f * u * u + b;
        // At u = 1 the outer bracket is -1 and gives half the change, where the first half ended;
        // at u = 2 it is -2 and gives all of it.
        return -c / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + b;

    case EASE_IN_CUBIC:
        return c * v * v * v + b;
    case EASE_OUT_CUBIC:
    {
        // w runs from -1 to 0, so its cube plus 1 climbs from 0 to 1.
        const float w = v - 1.0f;
        return c * (w * w * w + 1.0f) + b;
    }
    case EASE_IN_OUT_CUBIC:
    {
        if (u < 1.0f)
            return c / 2.0f * u * u * u + b;
        const float w = u - 2.0f;
        return c / 2.0f * (w * w * w + 2.0f) + b;
    }

    case EASE_IN_QUART:
        return c * v * v * v * v + b;
    case EASE_OUT_QUART:
    {
        const float w = v - 1.0f;
        // An even power loses the sign of w, so the signs differ from the cubic and quintic
        // curves.
        return -c * (w * w * w * w - 1.0f) + b;
    }
    case EASE_IN_OUT_QUART:
    {
        if (u < 1.0f)
            return c / 2.0f * u * u * u * u + b;
        const float w = u - 2.0f;
        return -c / 2.0f * (w * w * w * w - 2.0f) + b;
    }

    case EASE_IN_EXPO:
        // The power never reaches 0: without this test, time 0 would give the start plus 1/1024 of
        // the change.
        if (t == 0.0f)
            return b;
        return c * Pow2(10.0f * (v - 1.0f)) + b;
    case EASE_OUT_EXPO:
        if (t == d)
            return b + c;
        return c * (1.0f - Pow2(-10.0f * v)) + b;
    case EASE_IN_OUT_EXPO:
        if (t == 0.0f)
            return b;
        if (t == d)
            return b + c;
        if (u < 1.0f)
            return c / 2.0f * Pow2(10.0f * (u - 1.0f)) + b;
        return c / 2.0f * (2.0f - Pow2(-10.0f * (u - 1.0f))) + b;

    case EASE_IN_QUINT:
        return c * v * v * v * v * v + b;
    case EASE_OUT_QUINT:
    {
        const float w = v - 1.0f;
        return c * (w * w * w * w * w + 1.0f) + b;
    }
    case EASE_IN_OUT_QUINT:
    {
        if (u < 1.0f)
            return c / 2.0f * u * u * u * u * u + b;
        const float w = u - 2.0f;
        return c / 2.0f * (w * w * w * w * w + 2.0f) + b;
    }

    case EASE_IN_CIRC:
        // The clamp keeps v within 0 to 1, so the root never gets a negative argument.
        return -c * (Sqrt(1.0f - v * v) - 1.0f) + b;
    case EASE_OUT_CIRC:
    {
        const float w = v - 1.0f;
        return c * Sqrt(1.0f - w * w) + b;
    }
    case EASE_IN_OUT_CIRC:
    {
        if (u < 1.0f)
            return -c / 2.0f * (Sqrt(1.0f - u * u) - 1.0f) + b;
        const float w = u - 2.0f;
        return c / 2.0f * (Sqrt(1.0f - w * w) + 1.0f) + b;
    }

    case EASE_IN_ELASTIC:
    {
        if (!(t > 0.0f))
            return b;
        if (v >= 1.0f)
            return b + c;
        const float p = ElasticPeriod * d;
        // The quarter swing puts the sine at -1 when w is 0, so the curve lands on the full
        // change.
        const float s = p / 4.0f;
        const float w = v - 1.0f;
        const float fAngularFactor = TwoPi / p;
        return -(Sin((w * d - s) * fAngularFactor) * (Pow2(10.0f * w) * c)) + b;
    }
    case EASE_OUT_ELASTIC:
    {
        if (!(t > 0.0f))
            return b;
        if (v >= 1.0f)
            return b + c;
        const float p = ElasticPeriod * d;
        const float s = p / 4.0f;
        const float fAngularFactor = TwoPi / p;
        return Sin((v * d - s) * fAngularFactor) * (Pow2(-10.0f * v) * c) + c + b;
    }
    case EASE_IN_OUT_ELASTIC:
    {
        if (!(t > 0.0f))
            return b;
        if (u >= 2.0f)
            return b + c;
        const float p = InOutElasticPeriod * d;
        const float s = p / 4.0f;
        const float w = u - 1.0f;
        const float fAngle = (w * d - s) * TwoPi / p;
        if (w < 0.0f)
            return -(Sin(fAngle) * (Pow2(10.0f * w) * c)) * 0.5f + b;
        return Sin(fAngle) * (Pow2(-10.0f * w) * c) * 0.5f + c + b;
    }

    case EASE_IN_BACK:
        // Negative while v is below about 0.63, so the value first moves behind the start: v = 0.5
        // with change 100 gives about -8.8.
        return c * v * v * (BackPlusOne * v - Back) + b;
    case EASE_OUT_BACK:
    {
        const float w = v - 1.0f;
        return c * (w * w * (BackPlusOne * w + Back) + 1.0f) + b;
    }
    case EASE_IN_OUT_BACK:
    {
        if (u < 1.0f)
            return c / 2.0f * (u * u * (InOutBackPlusOne * u - InOutBack)) + b;
        const float w = u - 2.0f;
        return c / 2.0f * (w * w * (InOutBackPlusOne * w + InOutBack) + 2.0f) + b;
    }

    case EASE_IN_BOUNCE:
        // The out curve run backwards; it gets start 0 so that b is added just once.
        return c - CalcEasing(EASE_OUT_BOUNCE, d - t, 0.0f, c, d) + b;
    case EASE_OUT_BOUNCE:
    {
        if (v < BounceLimit1)
            return c * (BounceFactor * v * v) + b;
        if (v < BounceLimit2)
        {
            const float w = v - BounceCentre2;
            return c * (BounceFactor * w * w + 0.75f) + b;
        }
        if (v < BounceLimit3)
        {
            const float w = v - BounceCentre3;
            return c * (BounceFactor * w * w + 0.9375f) + b;
        }
        const float w = v - BounceCentre4;
        return c * (BounceFactor * w * w + 0.984375f) + b;
    }
    case EASE_IN_OUT_BOUNCE:
        // The inner results are halved, so b must stay outside them or it would be halved too.
        if (t < d / 2.0f)
            return CalcEasing(EASE_IN_BOUNCE, t * 2.0f, 0.0f, c, d) * 0.5f + b;
        return CalcEasing(EASE_OUT_BOUNCE, t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;

    default:
        return b;
    }
}
