/*
 * Samples an ellipse at equal angle steps and writes the points into a primitive's positions. Both
 * builders check their arguments, set up an Ellipse for the geometry and hand Fill a lambda that
 * turns a vertex index into a point. Fill takes the given primitive or creates one, sizes it,
 * locks it, calls the lambda for each vertex in order and unlocks it again.
 */
#include "primitives/Pexl_Shapes.h"

#include "core/Pexl_Screen.h"
#include "geometry/Pexl_Point.h"
#include "primitives/Pexl_Primitive.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The ellipse around a rectangle, its sweep and its turn.
struct Ellipse {
    float centreX;
    float centreY;
    float radiusX;
    float radiusY;
    float firstAngle;
    float step;
    bool full;
    bool rotated;
    float cosRotation;
    float sinRotation;

    Ellipse(const float* rectangle, uint32_t segments, float startAngle, float endAngle, float rotation)
    {
        // The corners may come in either order: x values 30 and 10 give radius 10 and, from the
        // larger value minus the radius, centre 20.
        radiusX = std::fabs(rectangle[0] - rectangle[2]) / 2.0f;
        radiusY = std::fabs(rectangle[1] - rectangle[3]) / 2.0f;
        centreX = std::max(rectangle[0], rectangle[2]) - radiusX;
        centreY = std::max(rectangle[1], rectangle[3]) - radiusY;
        firstAngle = std::min(startAngle, endAngle);
        const float sweep = std::max(startAngle, endAngle) - firstAngle;
        // Divides by segments, so the callers reject 0 before they construct an Ellipse.
        step = sweep / static_cast<float>(segments);
        // A sweep of 0 counts as full too, so equal angles also get no closing points.
        full = std::fmod(sweep, 360.0f) == 0.0f;
        rotated = rotation != 0.0f;
        cosRotation = std::cos(rotation * Pexl_DegreesToRadians);
        sinRotation = std::sin(rotation * Pexl_DegreesToRadians);
    }

    // Point k of the sweep on the ellipse with the given radii; y grows downwards.
    Pexl_Point2 At(uint32_t k, float rx, float ry) const
    {
        const float angle = (firstAngle + static_cast<float>(k) * step) * Pexl_DegreesToRadians;
        float u = std::cos(angle) * rx;
        float v = std::sin(angle) * ry;
        if (rotated) {
            // Here v still points upwards. With a rotation of 90 the point at angle 0, (rx, 0),
            // becomes (0, -rx), which lands below the centre.
            const float turnedU = u * cosRotation + v * sinRotation;
            const float turnedV = v * cosRotation - u * sinRotation;
            u = turnedU;
            v = turnedV;
        }
        return {centreX + u, centreY - v};
    }

    Pexl_Point2 Centre() const { return {centreX, centreY}; }
};

// Writes `count` points made by point(i) into the primitive's positions (a third coordinate becomes 0), or
// into a new primitive of the screen; null when it cannot.
template <class TPoint>
Pexl_Primitive* Fill(Pexl_Screen* screen, Pexl_Primitive* primitive, uint32_t count, TPoint point)
{
    Pexl_Primitive* target = primitive;
    if (target == nullptr) {
        if (screen == nullptr || count > Pexl_Primitive::kMaxCapacity) {
            return nullptr;
        }
        target = screen->CreatePrimitive(Pexl_Primitive::FormatPositions, count);
        if (target == nullptr) {
            return nullptr;
        }
    }
    // Deletes only a primitive created here; one passed in stays with the caller, though its
    // vertex count may already have changed.
    const auto fail = [target, primitive]() -> Pexl_Primitive* {
        if (target != primitive) {
            delete target;
        }
        return nullptr;
    };
    if (!target->SetVertexCount(count)) {
        return fail();
    }
    const uint32_t size = target->GetElementSize(Pexl_Primitive::Positions);
    auto* positions = static_cast<uint8_t*>(target->Lock(Pexl_Primitive::Positions, Pexl_Primitive::LockWrite));
    if (positions == nullptr) {
        target->Unlock(Pexl_Primitive::UnlockPositions);
        return fail();
    }
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_Point2 p = point(i);
        const Pexl_Point3 written = {p.x, p.y, 0.0f};
        // The element size is the stride and also limits the copy: two-float positions take 8
        // bytes, x and y, while wider ones take all 12 with z as 0.
        std::memcpy(positions + static_cast<size_t>(i) * size, &written, std::min<size_t>(size, sizeof written));
    }
    target->Unlock(Pexl_Primitive::UnlockPositions);
    return target;
}

} // namespace

Pexl_Primitive* Pexl_BuildArc(Pexl_Screen* screen, const float* rectangle, uint32_t mode, uint32_t segments,
    float startAngle, float endAngle, float rotation, Pexl_Primitive* primitive)
{
    // The upper bound keeps segments + 1 within the capacity; the closing points can still exceed
    // it, which Fill checks before creating a primitive.
    if (rectangle == nullptr || segments == 0 || segments >= Pexl_Primitive::kMaxCapacity) {
        return nullptr;
    }
    const Ellipse ellipse(rectangle, segments, startAngle, endAngle, rotation);
    const uint32_t arcPoints = segments + 1;
    const bool pie = !ellipse.full && mode == Pexl_ArcMode::Pie;
    const bool chord = !ellipse.full && mode == Pexl_ArcMode::Chord;
    // With 4 segments there are 5 arc points, so an open arc has 5 vertices, a chord 6 and a pie
    // 7.
    const uint32_t count = arcPoints + (pie ? 2 : 0) + (chord ? 1 : 0);
    return Fill(screen, primitive, count, [&](uint32_t i) {
        if (pie) {
            // The leading centre shifts the arc by one, hence i - 1.
            return (i == 0 || i == count - 1) ? ellipse.Centre() : ellipse.At(i - 1, ellipse.radiusX, ellipse.radiusY);
        }
        // Only a chord reaches i == arcPoints, which wraps to point 0.
        return ellipse.At(i < arcPoints ? i : 0, ellipse.radiusX, ellipse.radiusY);
    });
}

Pexl_Primitive* Pexl_BuildRing(Pexl_Screen* screen, const float* rectangle, uint32_t segments, float width,
    float startAngle, float endAngle, float rotation, Pexl_Primitive* primitive)
{
    if (rectangle == nullptr || segments == 0 || segments >= Pexl_Primitive::kMaxCapacity / 2) {
        return nullptr;
    }
    const Ellipse ellipse(rectangle, segments, startAngle, endAngle, rotation);
    const float innerX = ellipse.radiusX - width;
    const float innerY = ellipse.radiusY - width;
    const uint32_t side = segments + 1;
    const uint32_t count = 2 * side + 1;
    return Fill(screen, primitive, count, [&](uint32_t i) {
        if (i < side) {
            return ellipse.At(i, ellipse.radiusX, ellipse.radiusY);
        }
        if (i < 2 * side) {
            // Runs the inner edge backwards so that the outline does not cross itself between the
            // edges: with 4 segments, i = 5 gives inner point 4 and i = 9 gives inner point 0.
            return ellipse.At(segments - (i - side), innerX, innerY);
        }
        return ellipse.At(0, ellipse.radiusX, ellipse.radiusY);
    });
}
