#pragma once

#include "geometry/Pexl_Point.h"

#include <cstdint>

class Pexl_Bitmap;
class Pexl_Primitive;

// Turns a primitive into drawing calls of a bitmap: transforms its vertices, clips them to the camera's
// depth range, projects them with the bitmap's camera, culls faces, and draws points as filled circles,
// outlines as lines and faces as polygons through the bitmap's own operations, with the drawing state of
// its owner's attribute set (colour, sizes, culling, line pattern). The bitmap operations FillPrimitive3D,
// OutlinePrimitive2D and DrawPrimitive come here with a mode word.
class Pexl_PrimitiveRasteriser {
public:
    // Mode word: where the vertices come from (the low byte), and how they are used.
    static constexpr uint32_t SourceMask = 0xFF;
    static constexpr uint32_t SourcePositions = 1;
    static constexpr uint32_t SourceTransformed = 2;
    static constexpr uint32_t SourcePositions3D = 4;
    static constexpr uint32_t SourceTransformed3D = 8;
    // 2-D drawing: the vertices are drawn where they are.
    static constexpr uint32_t NoProjection = 0x100;
    static constexpr uint32_t Fill = 0x200;
    // The rotation is a 2 x 2 matrix and the translation two floats.
    static constexpr uint32_t Matrix2x2 = 0x400;

    // Flags of a primitive drawing call: what is drawn (faces before outlines before points) and how.
    static constexpr uint32_t DrawPoints = 0x1;
    static constexpr uint32_t DrawOutlines = 0x2;
    static constexpr uint32_t DrawFaces = 0x4;
    // The outline of a plain vertex list returns to its first vertex.
    static constexpr uint32_t ClosedLoop = 0x8;
    // Round caps: at the end of every segment of a vertex list, at the start of the first, at the end of
    // the last.
    static constexpr uint32_t CapSegments = 0x10;
    static constexpr uint32_t CapFirst = 0x800;
    static constexpr uint32_t CapLast = 0x1000;
    // Line widths and point sizes shrink with the distance from the camera.
    static constexpr uint32_t PerspectiveSizes = 0x800000;

    // The mode words of the three bitmap operations for the primitive.
    static uint32_t FillMode(const Pexl_Primitive& primitive);
    static uint32_t DrawMode(const Pexl_Primitive& primitive);
    static constexpr uint32_t kOutlineMode = Matrix2x2 | NoProjection | SourcePositions;

    // rotation is 3 x 3 (2 x 2 with Matrix2x2) row by row and translation three (two) floats; without a
    // rotation the vertices are used as they are.
    static void Draw(Pexl_Bitmap& bitmap, Pexl_Primitive& primitive, const float* rotation,
        const float* translation, uint32_t flags, uint32_t mode);

    // Projects camera-space points with the bitmap's camera into `out`, or into the process-wide projection
    // scratch when out is null (out may be the input): a point with near <= z <= far becomes
    // (x m0 / d + centre x, y m4 / d + centre y, 1 / d) with d = z m8; any other keeps x and y and gets 0
    // as its third value. Returns where the points went.
    static Pexl_Point3* Project(const Pexl_Bitmap& bitmap, const Pexl_Point3* points, uint32_t count,
        Pexl_Point3* out);
};
