/*
 * Finds which way a polygon winds and pushes its vertices out or in by one unit. The widening
 * takes its side from the flags or, failing those, from the orientation sum, and then moves each
 * vertex along the combined normals of its two edges. Points are reached by a byte stride and only
 * x and y are read or written.
 */
#include "geometry/Pexl_PolygonShape.h"

#include "core/Pexl_Trunc.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr float kNormalEpsilon = 0.000001f;

unsigned char* Address(float* points, uint32_t stride, uint32_t index)
{
    return reinterpret_cast<unsigned char*>(points) + static_cast<size_t>(index) * stride;
}

Pexl_Point2 Read(const float* points, uint32_t stride, uint32_t index)
{
    Pexl_Point2 point;
    std::memcpy(&point, reinterpret_cast<const unsigned char*>(points) + static_cast<size_t>(index) * stride,
        sizeof point);
    return point;
}

// The unit normal (dy, -dx) of the edge from a to b.
Pexl_Point2 EdgeNormal(const Pexl_Point2& a, const Pexl_Point2& b)
{
    // An edge from (0, 0) to (4, 0) gives (0, -1). Two equal points give the same normal, because
    // the normaliser falls back to (1, 0).
    const Pexl_Point2 direction = Pexl_Normalize2D(Pexl_Point2{b.x - a.x, b.y - a.y}, kNormalEpsilon);
    return {direction.y, -direction.x};
}

} // namespace

Pexl_Point2 Pexl_Normalize2D(const Pexl_Point2& vector, float epsilon)
{
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    // A NaN length fails this test as well and yields the fallback.
    if (length > epsilon) {
        return {vector.x / length, vector.y / length};
    }
    return {1.0f, 0.0f};
}

void Pexl_Normalize2D(const float* vector, float* out, float epsilon)
{
    // Both inputs are read before anything is written, so out may be the same array as vector.
    const Pexl_Point2 result = Pexl_Normalize2D(Pexl_Point2{vector[0], vector[1]}, epsilon);
    out[0] = result.x;
    out[1] = result.y;
}

int64_t Pexl_OrientationSum(const float* points, uint32_t stride, uint32_t count)
{
    if (points == nullptr || count == 0) {
        return 0;
    }
    // Unsigned arithmetic: the sum of products of far-out coordinates wraps instead of overflowing.
    uint64_t sum = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t previous = i == 0 ? count - 1 : i - 1;
        const uint32_t next = i + 1 == count ? 0 : i + 1;
        const int64_t x = Pexl_Trunc(Read(points, stride, i).x);
        // Widened before subtracting, as the difference of two 32-bit values may not fit in 32
        // bits. The square (0, 0), (4, 0), (4, 4), (0, 4) sums to 16 + 16 = 32, twice its area.
        const int64_t rise = static_cast<int64_t>(Pexl_Trunc(Read(points, stride, next).y)) -
            Pexl_Trunc(Read(points, stride, previous).y);
        sum += static_cast<uint64_t>(rise) * static_cast<uint64_t>(x);
    }
    return static_cast<int64_t>(sum);
}

bool Pexl_PolygonIsNegative(uint32_t count, const float* points)
{
    return count >= 3 && Pexl_OrientationSum(points, 12, count) < 0;
}

void Pexl_OffsetPolygon(float* points, uint32_t stride, uint32_t count, uint32_t flags)
{
    if (points == nullptr || count == 0) {
        return;
    }
    float side = 1.0f;
    // Inwards wins when both bits are set.
    if ((flags & Pexl_OffsetSide::Inwards) != 0) {
        side = -1.0f;
    } else if ((flags & Pexl_OffsetSide::Outwards) == 0 && count >= 3 &&
        Pexl_OrientationSum(points, stride, count) < 0) {
        side = -1.0f;
    }
    // Vertices move in order, so the unmoved positions of the previous vertex and of the first one are kept
    // for the edges that still need them.
    const Pexl_Point2 first = Read(points, stride, 0);
    Pexl_Point2 previous = Read(points, stride, count - 1);
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_Point2 current = Read(points, stride, i);
        const Pexl_Point2 next = i + 1 == count ? first : Read(points, stride, i + 1);
        const Pexl_Point2 incoming = EdgeNormal(previous, current);
        const Pexl_Point2 outgoing = EdgeNormal(current, next);
        // At corner (4, 0) of that square the normals (0, -1) and (1, 0) combine to about (0.707,
        // -0.707), so side 1 moves it outwards to (4.707, -0.707). Opposite normals cancel and the
        // fallback moves the vertex along x; this happens to both points of a two-point polygon.
        const Pexl_Point2 move =
            Pexl_Normalize2D(Pexl_Point2{incoming.x + outgoing.x, incoming.y + outgoing.y}, kNormalEpsilon);
        const Pexl_Point2 moved = {current.x + side * move.x, current.y + side * move.y};
        std::memcpy(Address(points, stride, i), &moved, sizeof moved);
        previous = current;
    }
}
