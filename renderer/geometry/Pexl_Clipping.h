#pragma once

#include "geometry/Pexl_Point.h"

#include <cstdint>

// The float clippers every pixel family's lines and polygons go through. They share process-wide state:
// the line window, the polygon window and the clip margin of wide lines. Each family call sets the
// windows just before it clips, so drawing must stay on one thread.

// Result codes of the line clippers: 0 nothing visible, else Inside, plus Moved when an end point was
// moved, plus NearEdge (wide lines only) when an end point lies within the margin of the window or
// outside it.
struct Pexl_ClipResult {
    static constexpr uint32_t Invisible = 0;
    static constexpr uint32_t Inside = 1;
    static constexpr uint32_t Moved = 2;
    static constexpr uint32_t NearEdge = 8;
};

// The line window becomes (left, top, right + 1 - epsilon, bottom + 1 - epsilon), the pixel area of an
// inclusive rectangle less epsilon; the polygon window takes the four values as they are.
void Pexl_SetClipWindow(float left, float top, float right, float bottom, float epsilon);
void Pexl_SetClipMargin(float margin);

// Clips the segment from start to end (two floats each, changed in place) against the line window.
// t0 and t1 are the fractions of the given segment where the clipped start and end lie. A moved end point
// is put exactly on the window edge it crossed, so rounding cannot leave it outside.
uint32_t Pexl_ClipLine(float* start, float* end, float& t0, float& t1);

// As Pexl_ClipLine for a line with a width: with `wide`, NearEdge is added unless both end points lie at
// least the margin inside the window, and the window is moved outwards by the four extensions (added to
// left, top, right and bottom) for the clipping. The window is the same afterwards.
uint32_t Pexl_ClipWideLine(float* start, float* end, bool wide, float leftExtension, float topExtension,
    float rightExtension, float bottomExtension);

// Clips the polygon of `count` (x, y) points, `stride` bytes apart, against the polygon window, side after
// side (top, bottom, left, right), and puts every point of the result inside the window. The result lies
// in a process-wide buffer, valid until the next clip. Null with outCount 0 when fewer than 3 points are
// given or remain.
const Pexl_Point2* Pexl_ClipPolygon(const float* points, uint32_t count, uint32_t stride, uint32_t& outCount);
