#ifndef CGUIEASING_H
#define CGUIEASING_H

// The easing curves: the value of a quantity that moves from a start value by
// a change over a duration, at a given time, shaped by one of 42 curve types.
// Every curve is computed in single precision; sin, cos, sqrt and pow are
// evaluated in double precision and narrowed, so results match across
// builds. The class has no state: callers make one on the stack per use.
class CGUIEasing
{
public:
    // The curve types as streams carry them ("EasingType" and the like).
    enum EasingType
    {
        EASE_NONE = 0,
        EASE_LINEAR = 1,
        EASE_IN_SINE = 2,
        EASE_OUT_SINE = 3,
        EASE_IN_OUT_SINE = 4,
        EASE_OUT_IN_SINE = 5,
        EASE_IN_QUAD = 6,
        EASE_OUT_QUAD = 7,
        EASE_IN_OUT_QUAD = 8,
        EASE_OUT_IN_QUAD = 9,
        EASE_IN_CUBIC = 10,
        EASE_OUT_CUBIC = 11,
        EASE_IN_OUT_CUBIC = 12,
        EASE_OUT_IN_CUBIC = 13,
        EASE_IN_QUART = 14,
        EASE_OUT_QUART = 15,
        EASE_IN_OUT_QUART = 16,
        EASE_OUT_IN_QUART = 17,
        EASE_IN_EXPO = 18,
        EASE_OUT_EXPO = 19,
        EASE_IN_OUT_EXPO = 20,
        EASE_OUT_IN_EXPO = 21,
        EASE_IN_QUINT = 22,
        EASE_OUT_QUINT = 23,
        EASE_IN_OUT_QUINT = 24,
        EASE_OUT_IN_QUINT = 25,
        EASE_IN_CIRC = 26,
        EASE_OUT_CIRC = 27,
        EASE_IN_OUT_CIRC = 28,
        EASE_OUT_IN_CIRC = 29,
        EASE_IN_ELASTIC = 30,
        EASE_OUT_ELASTIC = 31,
        EASE_IN_OUT_ELASTIC = 32,
        EASE_OUT_IN_ELASTIC = 33,
        EASE_IN_BACK = 34,
        EASE_OUT_BACK = 35,
        EASE_IN_OUT_BACK = 36,
        EASE_OUT_IN_BACK = 37,
        EASE_IN_BOUNCE = 38,
        EASE_OUT_BOUNCE = 39,
        EASE_IN_OUT_BOUNCE = 40,
        EASE_OUT_IN_BOUNCE = 41
    };

    CGUIEasing() = default;

    // --- virtual operations, in their fixed order ---------------------------

    virtual ~CGUIEasing();
    // What callers call: forwards to CalcEasing unchanged.
    virtual float Ease(const unsigned& uiType, const float& fTime, const float& fStart, const float& fChange,
                       const float& fDuration);
    // The value of the curve at time t (clamped to 0..d) for start b, change c
    // and duration d. A duration of 0 or less gives b; a type above the last
    // one gives the clamped time itself.
    virtual float CalcEasing(const unsigned& uiType, const float& fTime, const float& fStart, const float& fChange,
                             const float& fDuration);
};

#endif // CGUIEASING_H
