#pragma once

#include <cstdint>

class Pexl_Primitive;
class Pexl_Screen;

// The shape generators of the player's arc, ellipse and ring drawing: they fill a primitive with the
// outline points of an ellipse arc or a ring segment, which DrawPrimitive then strokes or fills. Angles are
// in degrees, counted counter-clockwise from the positive x axis with y growing downwards; the rectangle is
// four floats (x1, y1, x2, y2) around the ellipse.

// How an arc that is not a whole ellipse is closed.
struct Pexl_ArcMode {
    static constexpr uint32_t Open = 0;
    // Through the centre: the centre comes before the first arc point and after the last.
    static constexpr uint32_t Pie = 1;
    // By a straight line: the first arc point comes again at the end.
    static constexpr uint32_t Chord = 2;
};

// segments + 1 arc points from the smaller angle to the larger, turned by `rotation` about the centre, with
// the closing points of the mode unless the sweep is a multiple of 360 degrees. The points go into the
// given primitive (resized), or into a new 2-D one that the screen makes when none is given. Null when
// segments is 0, when the points do not fit into a primitive, or when the primitive has no positions.
Pexl_Primitive* Pexl_BuildArc(Pexl_Screen* screen, const float* rectangle, uint32_t mode, uint32_t segments,
    float startAngle, float endAngle, float rotation, Pexl_Primitive* primitive);

// A ring segment of the given width inside the rectangle's ellipse: segments + 1 points along the outer
// ellipse from the smaller angle to the larger, segments + 1 along the inner one back, and the first outer
// point again. Null as for Pexl_BuildArc.
Pexl_Primitive* Pexl_BuildRing(Pexl_Screen* screen, const float* rectangle, uint32_t segments, float width,
    float startAngle, float endAngle, float rotation, Pexl_Primitive* primitive);
