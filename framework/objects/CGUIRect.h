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

#endif // CGUIRECT_H
