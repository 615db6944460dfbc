/*
 * Implements construction and in-place sign reversal of a float coordinate pair.
 */
#include "CGUIPoint.h"

CGUIPoint::CGUIPoint()
    : x(0.0f), y(0.0f)
{
}

CGUIPoint::CGUIPoint(const float& fX, const float& fY)
    : x(fX), y(fY)
{
}

CGUIPoint& CGUIPoint::Negate()
{
    x = -x;
    y = -y;
    return *this;
}
