#pragma once

#include "geometry/Pexl_Point.h"

#include <cstdint>

// Clipping of camera-space segments and polygons to the depth range of the primitive rasteriser: a point
// is inside when zNear < z <= zFar. The range is process-wide state, set before each primitive is drawn.
// Results: 0 nothing left, 1 unchanged, 3 cut at the range (the codes of Pexl_ClipResult).

// zNear = nearPlane + epsilon, zFar = farPlane - epsilon.
void Pexl_SetDepthRange(float nearPlane, float farPlane, float epsilon);

// Moves an end that lies in front of zNear or beyond zFar along the segment onto that plane (x and y
// interpolated). Nothing is left when both ends lie beyond the same plane.
uint32_t Pexl_ClipSegmentDepth(Pexl_Point3& start, Pexl_Point3& end);
// The same, also giving the fractions of the given segment that were cut off at the start and at the end.
uint32_t Pexl_ClipSegmentDepthT(Pexl_Point3& start, Pexl_Point3& end, float& cutAtStart, float& cutAtEnd);

// Clips a polygon (closed: the last point joins the first) or a polyline of `count` points to the depth
// range: every inside point is copied and every crossing of a plane is added, two when an edge passes
// through both planes. `out` must hold 2 x count points, which is the most that can come out; count
// becomes the number written. A point at exactly zNear counts as outside here.
uint32_t Pexl_ClipPolygonDepth(const Pexl_Point3* in, Pexl_Point3* out, uint32_t& count, bool closed);
