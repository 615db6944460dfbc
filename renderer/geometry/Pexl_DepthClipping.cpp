/*
 * Cuts segments and polygons at two depth planes kept in file-level variables, which
 * Pexl_SetDepthRange must set before either clipper runs. The segment clippers move the end points
 * in place, while the polygon clipper walks the edges and writes a new point list. Both find a cut
 * as a fraction along the edge and build the point from it.
 */
#include "geometry/Pexl_DepthClipping.h"

#include "geometry/Pexl_Clipping.h"

namespace {

float g_near = 0.0f;
float g_far = 0.0f;

// Depth codes of the polygon clipper.
constexpr uint32_t kInside = 0;
constexpr uint32_t kNear = 1;
constexpr uint32_t kFar = 2;

// The point of the segment from a to b at the fraction t, with z exactly the plane's.
Pexl_Point3 PointAt(const Pexl_Point3& a, const Pexl_Point3& b, float t, float plane)
{
    // The plane's value is stored instead of an interpolated z, so rounding cannot leave the new
    // point slightly off the plane.
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), plane};
}

// The two depths must differ. The callers ensure it by asking only when a and b lie on different
// sides of the plane, or one of them on it.
float CrossingFraction(const Pexl_Point3& a, const Pexl_Point3& b, float plane)
{
    return (plane - a.z) / (b.z - a.z);
}

uint32_t PolygonCode(float z)
{
    if (z > g_far) {
        return kFar;
    }
    return z <= g_near ? kNear : kInside;
}

// Meant for kNear and kFar only; kInside would give the far plane.
float PlaneOf(uint32_t code)
{
    return code == kNear ? g_near : g_far;
}

} // namespace

void Pexl_SetDepthRange(float nearPlane, float farPlane, float epsilon)
{
    g_near = nearPlane + epsilon;
    g_far = farPlane - epsilon;
}

uint32_t Pexl_ClipSegmentDepth(Pexl_Point3& start, Pexl_Point3& end)
{
    float cutAtStart = 0.0f;
    float cutAtEnd = 0.0f;
    return Pexl_ClipSegmentDepthT(start, end, cutAtStart, cutAtEnd);
}

uint32_t Pexl_ClipSegmentDepthT(Pexl_Point3& start, Pexl_Point3& end, float& cutAtStart, float& cutAtEnd)
{
    cutAtStart = 0.0f;
    cutAtEnd = 0.0f;
    // Past this test, an end outside one plane has its other end on or beyond that plane, so the
    // division in CrossingFraction is never by zero.
    if ((start.z > g_far && end.z > g_far) || (start.z < g_near && end.z < g_near)) {
        return Pexl_ClipResult::Invisible;
    }
    // Both fractions are taken on the given segment, so cutting one end does not shift the other.
    const Pexl_Point3 a = start;
    const Pexl_Point3 b = end;
    bool moved = false;
    // The comparisons are strict, so an end exactly on either plane stays where it is and does not
    // count as moved.
    const auto planeOutside = [](float z, float& plane) {
        if (z < g_near) {
            plane = g_near;
            return true;
        }
        if (z > g_far) {
            plane = g_far;
            return true;
        }
        return false;
    };
    float plane = 0.0f;
    if (planeOutside(a.z, plane)) {
        const float t = CrossingFraction(a, b, plane);
        start = PointAt(a, b, t, plane);
        cutAtStart = t;
        moved = true;
    }
    if (planeOutside(b.z, plane)) {
        const float t = CrossingFraction(a, b, plane);
        end = PointAt(a, b, t, plane);
        // With planes at 1 and 10, a segment from z 0 to z 20 is cut at the fractions 0.05 and
        // 0.5, giving cutAtStart 0.05 and cutAtEnd 0.5.
        cutAtEnd = 1.0f - t;
        moved = true;
    }
    return moved ? (Pexl_ClipResult::Inside | Pexl_ClipResult::Moved) : Pexl_ClipResult::Inside;
}

// The two arrays must not overlap, since an edge can write two points and overtake the input still
// to be read.
uint32_t Pexl_ClipPolygonDepth(const Pexl_Point3* in, Pexl_Point3* out, uint32_t& count, bool closed)
{
    const uint32_t n = count;
    // Cleared before the checks, so a call that returns early also reports no points.
    count = 0;
    if (in == nullptr || out == nullptr || n == 0) {
        return Pexl_ClipResult::Invisible;
    }
    uint32_t written = 0;
    bool crossed = false;
    // Handles one edge and writes its end b but never its start a, so a point shared by two edges
    // is written once.
    const auto edge = [&](const Pexl_Point3& a, const Pexl_Point3& b) {
        const uint32_t ca = PolygonCode(a.z);
        const uint32_t cb = PolygonCode(b.z);
        if (ca != cb) {
            // Leaving a's side first, then entering b's: along the edge the crossings come in this order.
            if (ca != kInside) {
                const float plane = PlaneOf(ca);
                out[written++] = PointAt(a, b, CrossingFraction(a, b, plane), plane);
            }
            if (cb != kInside) {
                const float plane = PlaneOf(cb);
                out[written++] = PointAt(a, b, CrossingFraction(a, b, plane), plane);
            }
            crossed = true;
        }
        if (cb == kInside) {
            out[written++] = b;
        }
    };
    if (closed) {
        // Starting with the edge from the last point to the first lets that edge write the first
        // point, or the crossing that leads to it.
        const Pexl_Point3* previous = &in[n - 1];
        for (uint32_t i = 0; i < n; ++i) {
            edge(*previous, in[i]);
            previous = &in[i];
        }
    } else {
        // No edge ends at the first point of a polyline, so it is written here. The total is then
        // at most 1 + 2 x (n - 1), within the room asked for.
        if (PolygonCode(in[0].z) == kInside) {
            out[written++] = in[0];
        }
        for (uint32_t i = 1; i < n; ++i) {
            edge(in[i - 1], in[i]);
        }
    }
    count = written;
    if (written == 0) {
        return Pexl_ClipResult::Invisible;
    }
    return crossed ? (Pexl_ClipResult::Inside | Pexl_ClipResult::Moved) : Pexl_ClipResult::Inside;
}
