/*
 * Turns the vertices of a primitive into lines, polygons or circles on a bitmap. Draw builds a Job
 * for a single call; it copies the vertices, transformed, into scratch memory, then picks the
 * element kind and the colour list, and then runs one of three drawing paths, each step relying on
 * the one before. With projection on, lines and faces are cut to the camera's depth range before
 * they are projected, because the projection divides by the depth. The attributes belong to the
 * screen and outlive the Job, and a patterned outline writes its progress back to them.
 */
#include "primitives/Pexl_PrimitiveRasteriser.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Screen.h"
#include "geometry/Pexl_Clipping.h"
#include "geometry/Pexl_DepthClipping.h"
#include "geometry/Pexl_PolygonShape.h"
#include "geometry/Pexl_Scratch.h"
#include "primitives/Pexl_Primitive.h"

#include <cstddef>
#include <cstring>

namespace {

// Kinds of what a primitive holds.
enum class Kind {
    Vertices,
    Segments,
    TriangleList,
    TriangleStrip,
    TriangleFan,
};

// Flags handed on to the drawing operations.
constexpr uint32_t kFaceFlags = 0x30380;
// Beyond the face bits this lets the caller's bits 24 to 30 through, kPatterned and
// kPatternOverLength among them.
constexpr uint32_t kOutlineFlags = 0x7F030380;
constexpr uint32_t kStateFlag = 0x1;
constexpr uint32_t kCapStart = 0x1;
constexpr uint32_t kCapEnd = 0x2;
constexpr uint32_t kPatterned = 0x8000000;
// A projected outline's pattern runs once over the length of attribute 33.
constexpr uint32_t kPatternOverLength = 0x20000000;

constexpr float kDepthEpsilon = 0.0001f;
constexpr float kCullScale = 1.0f / 256.0f;

// Face culling modes of attribute 7.
constexpr uint32_t kCullNegative = 1;
constexpr uint32_t kCullPositive = 2;

// Strides of the points handed to PolygonStrided.
constexpr uint32_t kStride3D = 12;
constexpr uint32_t kStride2D = 8;

// The most points a triangle can have after the depth clip.
constexpr uint32_t kClippedTriangle = 6;

Pexl_Point3 ProjectPoint(const Pexl_Bitmap& bitmap, const Pexl_Point3& p)
{
    const Pexl_Camera& camera = bitmap.GetCamera();
    const float* m = bitmap.GetProjection();
    // A point outside the range keeps its x and y and gets z = 0, which DrawPoints takes as the
    // sign to skip it. Inside, z becomes the reciprocal 1 / d. With m[0] = 2, m[8] = 1 and centreX
    // = 100, a point at x = 10, z = 5 lands at 10 * 2 / 5 + 100 = 104.
    if (camera.nearPlane <= p.z && p.z <= camera.farPlane) {
        const float d = p.z * m[8];
        return {p.x * m[0] / d + camera.centreX, p.y * m[4] / d + camera.centreY, 1.0f / d};
    }
    return {p.x, p.y, 0.0f};
}

// A list of colours read from one of the primitive's arrays.
struct ColorList {
    const uint8_t* data = nullptr;
    uint32_t stride = 0;
    uint32_t count = 0;

    // Entry i, or the fallback where the list has none.
    uint32_t At(uint32_t i, uint32_t fallback) const
    {
        if (data == nullptr || i >= count) {
            return fallback;
        }
        uint32_t color;
        // The colour is the first four bytes of a record, whatever follows it. Copying bytes
        // avoids any demand on the alignment of the data.
        std::memcpy(&color, data + static_cast<size_t>(i) * stride, sizeof color);
        return color;
    }
};

// One drawing call of the rasteriser.
class Job {
public:
    Job(Pexl_Bitmap& bitmap, Pexl_AttributeSet& attributes, Pexl_Primitive& primitive, uint32_t flags,
        uint32_t mode)
        : m_bitmap(bitmap)
        , m_attributes(attributes)
        , m_primitive(primitive)
        , m_flags(flags)
        , m_project((mode & Pexl_PrimitiveRasteriser::NoProjection) == 0)
        , m_depthFactor(bitmap.GetProjection()[8])
    {
        // Read once per call; it serves wherever the primitive has no colour for an element.
        m_color = Int(Pexl_AttributeSet::Color);
    }

    // Reads the vertices into the transform scratch; false when there are none to draw.
    bool LoadVertices(const float* rotation, const float* translation, uint32_t mode)
    {
        const uint32_t source = mode & Pexl_PrimitiveRasteriser::SourceMask;
        uint32_t array = 0;
        switch (source) {
        case Pexl_PrimitiveRasteriser::SourcePositions:
        case Pexl_PrimitiveRasteriser::SourcePositions3D:
            array = Pexl_Primitive::Positions;
            break;
        case Pexl_PrimitiveRasteriser::SourceTransformed:
        case Pexl_PrimitiveRasteriser::SourceTransformed3D:
            array = Pexl_Primitive::TransformedPositions;
            break;
        default:
            return false;
        }
        m_count = m_primitive.GetVertexCount();
        const uint8_t* data = m_primitive.GetArray(array);
        const uint32_t size = m_primitive.GetElementSize(array);
        // An array with fewer elements than the vertex count is refused as a whole, so the loop
        // below cannot read past its end.
        if (m_count == 0 || data == nullptr || size < 8 || m_primitive.GetElementCount(array) < m_count) {
            return false;
        }
        const bool matrix2x2 = (mode & Pexl_PrimitiveRasteriser::Matrix2x2) != 0;
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        const float* t = translation != nullptr ? translation : zero;
        // The memory belongs to the scratch store; the job only borrows it and must not free it.
        m_vertices = Pexl_Scratch::Transform(m_count);
        for (uint32_t i = 0; i < m_count; ++i) {
            Pexl_Point3 p = {0.0f, 0.0f, 0.0f};
            // An 8-byte point fills x and y only, so z keeps the 0 from the line above.
            std::memcpy(&p, data + static_cast<size_t>(i) * size, size >= 12 ? 12 : 8);
            // The 2x2 matrix leaves z alone and uses two parts of the translation. Without a
            // matrix the translation is not applied either. The braces build the complete new
            // point before p is overwritten, so each row still reads the old coordinates.
            if (rotation != nullptr && matrix2x2) {
                p = {rotation[0] * p.x + rotation[1] * p.y + t[0], rotation[2] * p.x + rotation[3] * p.y + t[1], p.z};
            } else if (rotation != nullptr) {
                const float* r = rotation;
                p = {r[0] * p.x + r[1] * p.y + r[2] * p.z + t[0], r[3] * p.x + r[4] * p.y + r[5] * p.z + t[1],
                    r[6] * p.x + r[7] * p.y + r[8] * p.z + t[2]};
            }
            m_vertices[i] = p;
        }
        return true;
    }

    // The element kind and the colours.
    void Classify()
    {
        const uint32_t state = m_primitive.GetState();
        const uint8_t* indices = m_primitive.GetArray(Pexl_Primitive::Indices);
        const bool indexed = indices != nullptr && m_primitive.GetElementCount(Pexl_Primitive::Indices) > 0;
        const uint8_t* elementColors = m_primitive.GetArray(Pexl_Primitive::ElementColors);
        // Element colours go before vertex colours. When an index list has no colours of its own,
        // element k takes the colour of vertex record k, not that of one of its corners.
        if (indexed && (state & Pexl_Primitive::HasElementColors) != 0 && elementColors != nullptr) {
            m_colors = {elementColors, 4, m_primitive.GetElementCount(Pexl_Primitive::ElementColors)};
        } else if ((m_primitive.GetFormat() & Pexl_Primitive::FormatColor) != 0) {
            m_colors = {m_primitive.GetArray(Pexl_Primitive::VertexData),
                m_primitive.GetElementSize(Pexl_Primitive::VertexData),
                m_primitive.GetElementCount(Pexl_Primitive::VertexData)};
        }
        // With the DrawPoints bit the kind stays Vertices, so the points run over the vertices
        // themselves even when there is an index list.
        if ((m_flags & Pexl_PrimitiveRasteriser::DrawPoints) == 0 && indexed) {
            m_indices = indices;
            m_indexCount = m_primitive.GetElementCount(Pexl_Primitive::Indices);
            if ((state & Pexl_Primitive::TriangleList) != 0) {
                m_kind = Kind::TriangleList;
            } else if ((state & Pexl_Primitive::Segments) != 0) {
                m_kind = Kind::Segments;
            } else if ((state & Pexl_Primitive::TriangleFan) != 0) {
                m_kind = Kind::TriangleFan;
            } else {
                m_kind = Kind::TriangleStrip;
            }
        }
    }

    void Run()
    {
        if (m_project) {
            const Pexl_Camera& camera = m_bitmap.GetCamera();
            // The clip calls further down pass no depth range, so it has to be set before any of
            // them runs.
            Pexl_SetDepthRange(camera.nearPlane, camera.farPlane, kDepthEpsilon);
        }
        // One path runs per call, even with several bits set: faces go before outlines and
        // outlines before points.
        if ((m_flags & Pexl_PrimitiveRasteriser::DrawFaces) != 0) {
            DrawFaces();
        } else if ((m_flags & Pexl_PrimitiveRasteriser::DrawOutlines) != 0) {
            DrawOutlines();
        } else if ((m_flags & Pexl_PrimitiveRasteriser::DrawPoints) != 0) {
            DrawPoints();
        }
        if (m_project) {
            m_primitive.MarkProjected();
        }
    }

private:
    uint32_t Int(uint32_t number) const { return m_attributes.Cell(number)->Int(); }
    float Float(uint32_t number) const { return m_attributes.Cell(number)->Float(); }

    // Has to run before SizeAt. The depth factor multiplied in here is divided out again in
    // SizeAt, which leaves focal length * size / z: a focal length of 500 and a size of 2 give 10
    // at depth 100.
    void SetSize(float size)
    {
        m_size = size;
        m_perspective = m_project && (m_flags & Pexl_PrimitiveRasteriser::PerspectiveSizes) != 0;
        m_sizeFactor = Float(Pexl_AttributeSet::CameraFocalX) * m_depthFactor * size;
    }

    float SizeAt(const Pexl_Point3& p) const
    {
        // Expects a point that is not projected yet, since ProjectPoint replaces the depth in z by
        // a reciprocal.
        return m_perspective ? m_sizeFactor / (p.z * m_depthFactor) : m_size;
    }

    uint16_t Index(uint32_t i) const
    {
        uint16_t index;
        std::memcpy(&index, m_indices + static_cast<size_t>(i) * 2, sizeof index);
        return index;
    }

    // The corners of element k of the index list; false for an element beyond the list or one that names
    // a vertex the primitive does not have.
    bool Triangle(uint32_t k, uint32_t corners[3]) const
    {
        switch (m_kind) {
        case Kind::TriangleList:
            if (3 * k + 2 >= m_indexCount) {
                return false;
            }
            corners[0] = Index(3 * k);
            corners[1] = Index(3 * k + 1);
            corners[2] = Index(3 * k + 2);
            break;
        case Kind::TriangleStrip:
            if (k + 2 >= m_indexCount) {
                return false;
            }
            corners[0] = Index(k);
            corners[1] = Index(k + 1);
            corners[2] = Index(k + 2);
            break;
        case Kind::TriangleFan:
            if (k + 2 >= m_indexCount) {
                return false;
            }
            // The triangles of a fan share the first index: element 1 takes the indices at 0, 2
            // and 3.
            corners[0] = Index(0);
            corners[1] = Index(k + 1);
            corners[2] = Index(k + 2);
            break;
        default:
            return false;
        }
        // A 16-bit index can name a vertex beyond the count, so this check keeps the drawing paths
        // inside m_vertices.
        return corners[0] < m_count && corners[1] < m_count && corners[2] < m_count;
    }

    // visit(element number, corners) for every triangle of the index list whose corners exist.
    template <class TVisit>
    void ForEachTriangle(TVisit visit) const
    {
        const uint32_t triangles = TriangleCount();
        for (uint32_t k = 0; k < triangles; ++k) {
            uint32_t corners[3];
            if (Triangle(k, corners)) {
                visit(k, corners);
            }
        }
    }

    uint32_t TriangleCount() const
    {
        switch (m_kind) {
        case Kind::TriangleList:
            return m_indexCount / 3;
        case Kind::TriangleStrip:
        case Kind::TriangleFan:
            // The test keeps the unsigned subtraction from wrapping for fewer than 3 indices. Ten
            // indices make 8 triangles in a strip or fan, but 3 in a list, where the tenth is left
            // over.
            return m_indexCount >= 3 ? m_indexCount - 2 : 0;
        default:
            return 0;
        }
    }

    // Cuts a segment to the depth range when projecting; the cut fractions are those of the segment given.
    uint32_t ClipSegment(Pexl_Point3& a, Pexl_Point3& b, float& cutAtStart, float& cutAtEnd) const
    {
        cutAtStart = 0.0f;
        cutAtEnd = 0.0f;
        // Without projection z plays no part, so the segment passes whole and with no cuts.
        if (!m_project) {
            return Pexl_ClipResult::Inside;
        }
        return Pexl_ClipSegmentDepthT(a, b, cutAtStart, cutAtEnd);
    }

    // Draws a segment that lies inside the depth range.
    void EmitLine(const Pexl_Point3& a, const Pexl_Point3& b, uint32_t color, uint32_t flags)
    {
        // Both widths are taken before the projection, while z is still the depth. Each end has
        // its own width, so with perspective sizes a line can taper.
        const float startWidth = SizeAt(a);
        const float endWidth = SizeAt(b);
        const Pexl_Point3 pa = m_project ? ProjectPoint(m_bitmap, a) : a;
        const Pexl_Point3 pb = m_project ? ProjectPoint(m_bitmap, b) : b;
        const float start[2] = {pa.x, pa.y};
        const float end[2] = {pb.x, pb.y};
        m_bitmap.Line(start, end, color, flags, startWidth, endWidth);
    }

    // The ends are taken by value because the clip moves them; the vertices in the scratch memory
    // are shared with neighbouring lines and have to stay as loaded.
    void ClipAndEmitLine(Pexl_Point3 a, Pexl_Point3 b, uint32_t color, uint32_t flags)
    {
        float cutAtStart = 0.0f;
        float cutAtEnd = 0.0f;
        if (ClipSegment(a, b, cutAtStart, cutAtEnd) != Pexl_ClipResult::Invisible) {
            EmitLine(a, b, color, flags);
        }
    }

    // The pattern length of the segment that starts at vertex i: the float of its vertex data when the
    // format has one, else the length the strip started with.
    float PatternLength(uint32_t i, float stripLength) const
    {
        const uint32_t format = m_primitive.GetFormat();
        const uint8_t* data = m_primitive.GetArray(Pexl_Primitive::VertexData);
        if ((format & Pexl_Primitive::FormatFloat) == 0 || data == nullptr ||
            i >= m_primitive.GetElementCount(Pexl_Primitive::VertexData)) {
            return stripLength;
        }
        // The float comes after the colour when there is one: in a record of colour and float it
        // starts at byte 4 of 8.
        const size_t offset = (format & Pexl_Primitive::FormatColor) != 0 ? 4 : 0;
        const size_t record = m_primitive.GetElementSize(Pexl_Primitive::VertexData);
        float length;
        std::memcpy(&length, data + static_cast<size_t>(i) * record + offset, sizeof length);
        return length;
    }

    void AddToPatternPosition(float amount)
    {
        // The sum is stored in the screen's attributes, so the pattern carries on from segment to
        // segment and is not reset when the call ends.
        m_attributes.SetFloat(Pexl_AttributeSet::PatternPosition, Float(Pexl_AttributeSet::PatternPosition) + amount);
    }

    void DrawOutlines()
    {
        SetSize(Float(Pexl_AttributeSet::LineWidth));
        uint32_t flags = m_flags;
        uint32_t lineFlags = m_flags & kOutlineFlags;
        const bool patterned = m_attributes.Cell(Pexl_AttributeSet::LinePatternOn)->Byte() != 0;
        if (patterned) {
            lineFlags |= kPatterned;
            // A patterned outline chooses no caps: with these bits gone from flags, the cap tests
            // below and in DrawVertexOutline all fail.
            flags &= ~(Pexl_PrimitiveRasteriser::CapSegments | Pexl_PrimitiveRasteriser::CapFirst |
                Pexl_PrimitiveRasteriser::CapLast);
        }
        if (m_kind == Kind::Vertices) {
            DrawVertexOutline(flags, lineFlags, patterned);
            return;
        }
        // With an index list the same caps go on every line. CapSegments has no effect here; only
        // the vertex outline looks at it.
        if ((flags & Pexl_PrimitiveRasteriser::CapFirst) != 0) {
            lineFlags |= kCapStart;
        }
        if ((flags & Pexl_PrimitiveRasteriser::CapLast) != 0) {
            lineFlags |= kCapEnd;
        }
        if (m_kind == Kind::Segments) {
            // An odd last index has no partner and is left out: 5 indices give 2 segments.
            for (uint32_t k = 0; 2 * k + 1 < m_indexCount; ++k) {
                const uint32_t a = Index(2 * k);
                const uint32_t b = Index(2 * k + 1);
                if (a < m_count && b < m_count) {
                    ClipAndEmitLine(m_vertices[a], m_vertices[b], m_colors.At(k, m_color), lineFlags);
                }
            }
            return;
        }
        ForEachTriangle([&](uint32_t k, const uint32_t* c) {
            const uint32_t color = m_colors.At(k, m_color);
            // The % 3 leads the third edge back to the first corner. An edge shared by two
            // triangles is drawn once for each, in that triangle's colour.
            for (int e = 0; e < 3; ++e) {
                ClipAndEmitLine(m_vertices[c[e]], m_vertices[c[(e + 1) % 3]], color, lineFlags);
            }
        });
    }

    // A line from each vertex to the next, with the caps and the pattern position of a polyline.
    void DrawVertexOutline(uint32_t flags, uint32_t lineFlags, bool patterned)
    {
        if (m_count < 2) {
            return;
        }
        const bool closed = (flags & Pexl_PrimitiveRasteriser::ClosedLoop) != 0;
        // A closed loop adds the segment from the last vertex back to the first: 4 vertices give 4
        // segments, or 3 when open.
        const uint32_t segments = closed ? m_count : m_count - 1;
        if (m_project) {
            lineFlags |= kPatternOverLength;
        }
        const uint32_t capBits = Pexl_PrimitiveRasteriser::CapSegments | Pexl_PrimitiveRasteriser::CapFirst |
            Pexl_PrimitiveRasteriser::CapLast;
        // Saved because the loop overwrites this attribute for each visible patterned segment. It
        // is the length for vertices without one of their own and is put back at the end.
        const float stripLength = Float(Pexl_AttributeSet::PatternLineLength);
        for (uint32_t s = 0; s < segments; ++s) {
            // Copies, because the clip moves the ends and the next segment starts from the uncut
            // vertex.
            Pexl_Point3 a = m_vertices[s];
            Pexl_Point3 b = m_vertices[(s + 1) % m_count];
            float cutAtStart = 0.0f;
            float cutAtEnd = 0.0f;
            const uint32_t clip = ClipSegment(a, b, cutAtStart, cutAtEnd);
            const float length = patterned ? PatternLength(s, stripLength) : 0.0f;
            const float step = patterned ? Float(Pexl_AttributeSet::PatternStep) : 0.0f;
            if (clip == Pexl_ClipResult::Invisible) {
                if (patterned) {
                    // A hidden segment still uses up its stretch of the pattern, so the next
                    // visible one begins where it would have without the clip.
                    AddToPatternPosition(step * length);
                }
                continue;
            }
            if (patterned) {
                // Only the stretches cut off are added in this function. With length 40, step 0.5
                // and cuts of 0.25 and 0.1, the position moves by 5 before the line, the line gets
                // a length of 0.65 * 40 = 26, and the position moves by 2 after it.
                AddToPatternPosition(cutAtStart * step * length);
                m_attributes.SetFloat(Pexl_AttributeSet::PatternLineLength, (1.0f - cutAtStart - cutAtEnd) * length);
            }
            uint32_t bits = 0;
            // Around a closed loop one cap at each segment's end covers every joint. A segment
            // that was cut no longer meets its neighbour at the cut, so it gets a start cap as
            // well.
            if (closed && (flags & Pexl_PrimitiveRasteriser::CapSegments) != 0) {
                bits |= kCapEnd;
                if (clip != Pexl_ClipResult::Inside) {
                    bits |= kCapStart;
                }
            } else if ((flags & capBits) != 0) {
                const bool last = s + 1 == segments;
                if (s == 0 && (flags & Pexl_PrimitiveRasteriser::CapFirst) != 0) {
                    bits |= kCapStart;
                }
                // The last segment ends by CapLast, the ones before it by CapSegments. An open
                // line of 4 vertices with CapSegments alone gets end caps on its first two
                // segments and none on the third. A closed loop without CapSegments comes through
                // here too.
                if (last ? (flags & Pexl_PrimitiveRasteriser::CapLast) != 0
                         : (flags & Pexl_PrimitiveRasteriser::CapSegments) != 0) {
                    bits |= kCapEnd;
                }
            }
            EmitLine(a, b, m_color, lineFlags | bits);
            if (patterned) {
                AddToPatternPosition(cutAtEnd * step * length);
            }
        }
        if (patterned) {
            // Without this the length of the last visible segment would stay in the screen's
            // attributes for later drawing.
            m_attributes.SetFloat(Pexl_AttributeSet::PatternLineLength, stripLength);
        }
    }

    // Whether a face is drawn under the cull mode, given what each of the two culling modes decides for it;
    // mode 0 (and any other) draws every face.
    static bool Shown(uint32_t cullMode, bool drawnWhen1, bool drawnWhen2)
    {
        if (cullMode == kCullNegative) {
            return drawnWhen1;
        }
        if (cullMode == kCullPositive) {
            return drawnWhen2;
        }
        return true;
    }

    // The winding sum of a triangle's first three points, in floats with the differences scaled down.
    template <class TPoint>
    static float TriangleSum(const TPoint* p)
    {
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // The sum is twice the signed area divided by 256. For (0, 0), (256, 0), (0, 256) only
            // the second term counts: (256 - 0) / 256 * 256 = 256. The same points in reverse
            // order give -256.
            sum += ((p[(i + 1) % 3].y - p[(i + 2) % 3].y) * kCullScale) * p[i].x;
        }
        return sum;
    }

    void DrawFaces()
    {
        const uint32_t cullMode = Int(Pexl_AttributeSet::CullMode);
        const uint32_t faceFlags = (m_flags & kFaceFlags) | kStateFlag;
        if (m_kind == Kind::Vertices) {
            uint32_t count = m_count;
            // The depth clip can add points, hence room for twice the vertices. The output needs
            // memory apart from m_vertices, which the clip is still reading.
            Pexl_Point3* points = Pexl_Scratch::Projection(static_cast<size_t>(m_count) * 2);
            if (m_project) {
                if (Pexl_ClipPolygonDepth(m_vertices, points, count, true) == Pexl_ClipResult::Invisible) {
                    return;
                }
                // Projecting in place works because each point is read in full before its slot is
                // written.
                Pexl_PrimitiveRasteriser::Project(m_bitmap, points, count, points);
            } else {
                std::memcpy(points, m_vertices, static_cast<size_t>(count) * sizeof(Pexl_Point3));
            }
            // Also catches a primitive that had fewer than three vertices to begin with.
            if (count < 3) {
                return;
            }
            const bool negative = Pexl_PolygonIsNegative(count, &points[0].x);
            // All vertices form one polygon in the single colour m_color; colours in the vertex
            // data are not used on this path.
            if (Shown(cullMode, negative, !negative)) {
                m_bitmap.PolygonStrided(&points[0].x, count, kStride3D, faceFlags, m_color);
            }
            return;
        }
        ForEachTriangle([&](uint32_t k, const uint32_t* c) {
            // The odd triangles of a strip run the other way round.
            const float winding = (m_kind == Kind::TriangleStrip && (k & 1) != 0) ? -1.0f : 1.0f;
            const uint32_t color = m_colors.At(k, m_color);
            if (m_project) {
                const Pexl_Point3 corners[3] = {m_vertices[c[0]], m_vertices[c[1]], m_vertices[c[2]]};
                Pexl_Point3 points[kClippedTriangle];
                uint32_t count = 3;
                // The count goes in as 3 and comes back as the number of points after the cut. The
                // return leaves only this triangle, and the walk goes on with the next.
                if (Pexl_ClipPolygonDepth(corners, points, count, true) == Pexl_ClipResult::Invisible || count < 3) {
                    return;
                }
                Pexl_PrimitiveRasteriser::Project(m_bitmap, points, count, points);
                // Three points are enough: a cut triangle stays convex, so its first corners turn
                // the same way as the whole. A sum of 0, a triangle without area, is dropped by
                // mode 1 and drawn by mode 2.
                const float sum = winding * TriangleSum(points);
                if (Shown(cullMode, sum > 0.0f, sum <= 0.0f)) {
                    m_bitmap.PolygonStrided(&points[0].x, count, kStride3D, faceFlags, color);
                }
            } else {
                // Without projection z is dropped and the points are packed as pairs, which is why
                // this call uses the 8-byte stride.
                Pexl_Point2 points[3];
                for (int i = 0; i < 3; ++i) {
                    points[i] = {m_vertices[c[i]].x, m_vertices[c[i]].y};
                }
                const float sum = winding * TriangleSum(points);
                if (Shown(cullMode, sum > 0.0f, sum <= 0.0f)) {
                    m_bitmap.PolygonStrided(&points[0].x, 3, kStride2D, faceFlags, color);
                }
            }
        });
    }

    void DrawPoints()
    {
        SetSize(Float(Pexl_AttributeSet::PointSize));
        for (uint32_t i = 0; i < m_count; ++i) {
            const Pexl_Point3& vertex = m_vertices[i];
            Pexl_Point3 centre = vertex;
            if (m_project) {
                centre = ProjectPoint(m_bitmap, vertex);
                // This is ProjectPoint's mark for a depth outside the range. The centre alone
                // decides, so a circle is drawn whole or not at all.
                if (centre.z == 0.0f) {
                    continue;
                }
            }
            // The size comes from the unprojected vertex, because the z of centre is no longer a
            // depth once projected.
            m_bitmap.FillCircle(centre.x, centre.y, SizeAt(vertex), m_colors.At(i, m_color), 0);
        }
    }

    Pexl_Bitmap& m_bitmap;
    // The screen's own set, not a copy: patterned outlines change it while they draw.
    Pexl_AttributeSet& m_attributes;
    Pexl_Primitive& m_primitive;
    uint32_t m_flags;
    bool m_project;
    float m_depthFactor;
    uint32_t m_color = 0;
    Pexl_Point3* m_vertices = nullptr;
    uint32_t m_count = 0;
    // Stays Vertices unless Classify finds an index list to use.
    Kind m_kind = Kind::Vertices;
    const uint8_t* m_indices = nullptr;
    uint32_t m_indexCount = 0;
    // Left empty when the primitive has no colours; At then returns the fallback for each entry.
    ColorList m_colors;
    float m_size = 0.0f;
    bool m_perspective = false;
    float m_sizeFactor = 0.0f;
};

} // namespace

uint32_t Pexl_PrimitiveRasteriser::FillMode(const Pexl_Primitive& primitive)
{
    // The source is the plain positions even when a pre-transformed copy is valid, although Is3D
    // goes by the mark of that copy while it is.
    return Fill | (primitive.Is3D() ? SourcePositions3D : SourcePositions);
}

uint32_t Pexl_PrimitiveRasteriser::DrawMode(const Pexl_Primitive& primitive)
{
    const bool transformed = primitive.HasValidTransformedCopy();
    if (primitive.Is3D()) {
        return transformed ? SourceTransformed3D : SourcePositions3D;
    }
    // A 2-D primitive skips the projection, and with it the depth clip and the perspective sizes.
    return NoProjection | (transformed ? SourceTransformed : SourcePositions);
}

void Pexl_PrimitiveRasteriser::Draw(Pexl_Bitmap& bitmap, Pexl_Primitive& primitive, const float* rotation,
    const float* translation, uint32_t flags, uint32_t mode)
{
    Pexl_Screen* owner = bitmap.GetOwner();
    // The attributes come from the owning screen, so a bitmap without one has nothing to draw
    // with.
    if (owner == nullptr) {
        return;
    }
    Job job(bitmap, owner->GetAttributes(), primitive, flags, mode);
    if (!job.LoadVertices(rotation, translation, mode)) {
        return;
    }
    // Classify must come between the two: Run goes by the kind, the indices and the colours it
    // sets.
    job.Classify();
    job.Run();
}

Pexl_Point3* Pexl_PrimitiveRasteriser::Project(const Pexl_Bitmap& bitmap, const Pexl_Point3* points, uint32_t count,
    Pexl_Point3* out)
{
    // With a null out the result lies in the projection scratch that DrawFaces also uses, so it
    // should be read before the next drawing call. The out array may be the input itself.
    Pexl_Point3* target = out != nullptr ? out : Pexl_Scratch::Projection(count);
    for (uint32_t i = 0; i < count; ++i) {
        target[i] = ProjectPoint(bitmap, points[i]);
    }
    return target;
}
