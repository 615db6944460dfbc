#ifndef CGUIPOINT_H
#define CGUIPOINT_H

// A position or an offset in the framework's float coordinates. A plain value
// type: no virtual functions, copied by value.
class CGUIPoint
{
public:
    CGUIPoint();
    CGUIPoint(const float& fX, const float& fY);
    CGUIPoint(const CGUIPoint& other) = default;
    CGUIPoint& operator=(const CGUIPoint& other) = default;

    // Flips the sign of both coordinates in place (0 becomes -0) and returns
    // the point, so an offset can be turned round where it is stored.
    CGUIPoint& Negate();

    float x;
    float y;
};

#endif // CGUIPOINT_H
