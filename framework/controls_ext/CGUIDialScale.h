#ifndef CGUIDIALSCALE_H
#define CGUIDIALSCALE_H

class CGUIRange;
class CGUIRect;

// The scale that dials with a clockwise angle share: angles in degrees,
// clockwise from 12 o'clock, mapped linearly onto a range between a start
// and an end angle. The circular slider and the knob turn pointer input
// and values into angles with it.
class CGUIDialScale
{
public:
    // The pointer's angle around the centre of the absolute rectangle, in
    // [-180, 180): 0 straight up, 90 to the right, -90 to the left.
    static float PointerAngle(const CGUIRect& absRect, float fX, float fY);

    // The value that an angle stands for: the angle is first clamped to
    // [start, end] (lower bound first) and stored back; an empty range
    // gives 0 and an angle range of 0 the range's base end. Not snapped:
    // the range does that when it takes the value.
    static int ValueAtAngle(const CGUIRange& range, float& fAngle, float fStartAngle, float fEndAngle);

    // The angle of the range's value, clamped to [start, end]; 0 before
    // the clamping for an empty range.
    static float AngleOfValue(const CGUIRange& range, float fStartAngle, float fEndAngle);

private:
    CGUIDialScale() = delete;
};

#endif // CGUIDIALSCALE_H
