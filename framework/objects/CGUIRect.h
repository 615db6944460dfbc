#ifndef CGUIRECT_H
#define CGUIRECT_H

#include "CGUIPoint.h"

// An axis-parallel area in float coordinates: top-left corner (x1, y1) and
// bottom-right corner (x2, y2), the latter exclusive for hit tests. The valid
// flag says whether the rectangle describes a non-empty area. The corners are
// public because callers build rectangles up corner by corner (Normalize
// serves exactly those); the operations keep flag and corners consistent only
// where they say so, and an invalid rectangle may still carry corners (the
// ones a failed intersection computed, for example).
class CGUIRect
{
public:
    // The empty rectangle: all zero and invalid.
    CGUIRect();
    CGUIRect(float fX1, float fY1, float fX2, float fY2);
    CGUIRect(const CGUIPoint& topLeft, float fWidth, float fHeight);
    CGUIRect(const CGUIRect& other) = default;
    CGUIRect& operator=(const CGUIRect& other) = default;

    float GetWidth() const;
    float GetHeight() const;

    // Cuts this rectangle to the common part of both; see the source for how
    // invalid operands are treated.
    CGUIRect& Intersect(const CGUIRect& other);
    // Grows this rectangle to enclose the other one.
    CGUIRect& Union(const CGUIRect& other);
    // True when both are valid and share area; touching edges do not overlap.
    bool Overlaps(const CGUIRect& other) const;

    CGUIRect& Move(const CGUIPoint& offset);
    CGUIRect& Move(float fDx, float fDy);
    // Moves the top-left corner to (fX, fY), keeping width and height.
    CGUIRect& MoveTo(float fX, float fY);

    // Puts corners written out of order back in order; see the source.
    CGUIRect& Normalize();

    // The rectangle's stream block on the current reader or writer: version 1,
    // then X, Y, Width and Height. It has no class ID and no header or footer
    // of its own. Reading a newer version logs and throws
    // CGUIStreamingException; the rectangle then stays as it was.
    void ReadFromStream();
    void WriteToStream() const;

    bool valid;
    float x1;
    float y1;
    float x2;
    float y2;

private:
    // The one validity test of every constructor and recomputation: valid
    // unless a corner pair is out of order or equal, so a NaN coordinate
    // leaves the rectangle valid.
    static bool CornersDescribeArea(float fX1, float fY1, float fX2, float fY2);
};

// The small members are inline: the paint of every control calls them many times.
inline bool CGUIRect::CornersDescribeArea(float fX1, float fY1, float fX2, float fY2)
{
    return !(fX1 >= fX2 || fY1 >= fY2);
}

inline CGUIRect::CGUIRect()
    : valid(false), x1(0.0f), y1(0.0f), x2(0.0f), y2(0.0f)
{
}

inline CGUIRect::CGUIRect(float fX1, float fY1, float fX2, float fY2)
    : valid(CornersDescribeArea(fX1, fY1, fX2, fY2)), x1(fX1), y1(fY1), x2(fX2), y2(fY2)
{
}

inline float CGUIRect::GetWidth() const
{
    return x2 - x1;
}

inline float CGUIRect::GetHeight() const
{
    return y2 - y1;
}

inline CGUIRect& CGUIRect::Intersect(const CGUIRect& other)
{
    if (!valid)
    {
        return *this;
    }
    if (!other.valid)
    {
        // Nothing is common with an empty area; the corners stay as they were.
        valid = false;
        return *this;
    }
    if (other.x1 > x1) x1 = other.x1;
    if (other.y1 > y1) y1 = other.y1;
    if (other.x2 < x2) x2 = other.x2;
    if (other.y2 < y2) y2 = other.y2;
    // The computed corners are kept even when they enclose nothing.
    valid = CornersDescribeArea(x1, y1, x2, y2);
    return *this;
}

inline bool CGUIRect::Overlaps(const CGUIRect& other) const
{
    if (!valid || !other.valid)
    {
        return false;
    }
    const bool apartInX = (other.x1 > x1 && other.x1 >= x2) || (x1 >= other.x2 && x2 > other.x2);
    const bool apartInY = (other.y1 > y1 && other.y1 >= y2) || (y1 >= other.y2 && y2 > other.y2);
    return !apartInX && !apartInY;
}

inline CGUIRect& CGUIRect::Move(float fDx, float fDy)
{
    x1 += fDx;
    y1 += fDy;
    x2 += fDx;
    y2 += fDy;
    return *this;
}

#endif // CGUIRECT_H
