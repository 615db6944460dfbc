#pragma once

#include "geometry/Pexl_Point.h"

#include <cstdint>

// Helpers on a polygon's shape: its winding, a one-unit widening and the 2-D normaliser they use.

// Bits of the widening's side in the polygon flags.
struct Pexl_OffsetSide {
    static constexpr uint32_t Inwards = 0x100;
    static constexpr uint32_t Outwards = 0x200;
};

// The vector divided by its length when the length exceeds epsilon, else (1, 0).
Pexl_Point2 Pexl_Normalize2D(const Pexl_Point2& vector, float epsilon);
// The same into `out`, as the fillers call it.
void Pexl_Normalize2D(const float* vector, float* out, float epsilon);

// The orientation sum of `count` points `stride` bytes apart: the sum over the points of (y of the next
// point - y of the previous point) x x, every coordinate truncated to an integer first (the walk wraps
// around, so the first point's previous is the last).
int64_t Pexl_OrientationSum(const float* points, uint32_t stride, uint32_t count);

// True when the orientation sum of the points (12 bytes apart) is negative; false for fewer than 3.
bool Pexl_PolygonIsNegative(uint32_t count, const float* points);

// Moves every vertex (points `stride` bytes apart, 8 or 12; a third coordinate is kept) by one unit along
// the normalised sum of the unit normals (dy, -dx) of its two edges, all taken from the positions before
// any vertex moves. The side is -1 with Inwards in the flags, +1 with Outwards alone, and otherwise -1
// for a polygon whose orientation sum is negative, +1 for the rest.
void Pexl_OffsetPolygon(float* points, uint32_t stride, uint32_t count, uint32_t flags);
