#ifndef CURVEPROVIDER_H
#define CURVEPROVIDER_H

// A curve y = f(x) that an application places in one of a graph's curve
// slots. The graph samples it while it draws and does not own it.
class CurveProvider
{
public:
    virtual ~CurveProvider() = default;
    // y at x.
    virtual float GetY(float& fX) = 0;
};

#endif // CURVEPROVIDER_H
