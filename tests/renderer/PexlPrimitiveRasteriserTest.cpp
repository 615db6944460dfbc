/*
 * Checks how a bitmap breaks a primitive down into lines, polygons and circles, without looking at
 * pixels. A recording bitmap overrides the low-level drawing calls, so a test builds a primitive,
 * sets the screen's attributes, draws, and compares the recorded calls. Those attributes are
 * shared state: the rasteriser reads colour, width, culling and pattern settings from them and
 * changes some of them while it draws. Flat points are expected at their own coordinates, while
 * points in space are cut in depth first and then projected through the camera.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_PrimitiveRasteriser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct RasterPoint {
    float x, y;
};

// One recorded segment, with its ends in surface coordinates, after any cut and projection.
struct LineCall {
    RasterPoint start, end;
    uint32_t color, flags;
    float width, endWidth;
    float patternLength; // attribute 33 while the line is drawn
};

// One recorded polygon; the stride is kept as passed, in bytes, because it shows which record
// layout the rasteriser handed over.
struct PolygonCall {
    std::vector<RasterPoint> points;
    uint32_t stride, flags, color;
};

struct CircleCall {
    RasterPoint centre;
    float radius;
    uint32_t color;
};

// A 100 x 100 surface of the fixture's screen that records what the rasteriser asks it to draw. Its camera
// is the default one: m0 = m4 = 25, m8 = 0.5, centre (50, 50), near 2, far 5000.
class RasterRecordingBitmap : public Pexl_Bitmap {
public:
    explicit RasterRecordingBitmap(Pexl_Screen* owner)
        : Pexl_Bitmap(100, 100, 1)
    {
        // The owner supplies the attributes that Line reads. It may be null only as long as no
        // line reaches this bitmap.
        m_owner = owner;
    }

    // There is no pixel memory to hand out; the overridden drawing calls only append to the
    // vectors below.
    uint8_t* Lock() override { return nullptr; }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override {}

    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override
    {
        // Read during the call, because the rasteriser sets this cell for each patterned segment
        // and puts the old value back afterwards. Reading it after the draw would show only the
        // restored value.
        const float length = m_owner->GetAttributes().Cell(Pexl_AttributeSet::PatternLineLength)->Float();
        lines.push_back({{start[0], start[1]}, {end[0], end[1]}, color, flags, width, endWidth, length});
    }

    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override
    {
        PolygonCall call{{}, stride, flags, color};
        for (uint32_t i = 0; i < count; ++i) {
            // The stride counts bytes, so the step is taken on a byte pointer. Only x and y are
            // recorded, also when a record of 12 bytes holds a third float.
            const auto* p = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(points) + i * stride);
            call.points.push_back({p[0], p[1]});
        }
        polygons.push_back(call);
    }

    void FillCircle(float x, float y, float radius, uint32_t color, uint32_t) override
    {
        circles.push_back({{x, y}, radius, color});
    }

    std::vector<LineCall> lines;
    std::vector<PolygonCall> polygons;
    std::vector<CircleCall> circles;
};

// The Color attribute during the tests, expected wherever neither a vertex nor an element brings
// its own colour.
constexpr uint32_t kColor = 0x00123456;

class PexlPrimitiveRasteriserTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        // The base SetUp has to run first, since it provides the screen that the bitmap takes as
        // its owner.
        target = std::make_unique<RasterRecordingBitmap>(screen);
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetInt(Pexl_AttributeSet::Color, kColor);
        a.SetFloat(Pexl_AttributeSet::LineWidth, 2.0f);
        a.SetFloat(Pexl_AttributeSet::PointSize, 3.0f);
        // Perspective point sizes are worked out from this value, so it matches the 25 of the
        // camera's matrix.
        a.SetFloat(Pexl_AttributeSet::CameraFocalX, 25.0f);
    }

    void TearDown() override
    {
        // The bitmap keeps a plain pointer to the screen, so it goes before the fixture tears the
        // screen down.
        target.reset();
        PexlScreenFixture::TearDown();
    }

    // A primitive of the format (2-D or 3-D by its bit 0x2) over the points, given as x, y[, z] runs.
    std::unique_ptr<Pexl_Primitive> Make(uint32_t format, const std::vector<float>& values)
    {
        // The number of values must be a multiple of the dimension. The count is rounded down, but
        // the copy below takes all the values: nine values of format 3 make three vertices, while
        // ten would write past them.
        const uint32_t dimension = (format & 2) != 0 ? 3 : 2;
        const auto count = static_cast<uint32_t>(values.size() / dimension);
        std::unique_ptr<Pexl_Primitive> primitive(screen->CreatePrimitive(format, count));
        primitive->SetVertexCount(count);
        auto* points = static_cast<float*>(primitive->Lock(Pexl_Primitive::Positions, Pexl_Primitive::LockWrite));
        std::memcpy(points, values.data(), values.size() * sizeof(float));
        // Unlocking in this mode marks the positions as the valid points to draw.
        primitive->Unlock(Pexl_Primitive::UnlockPositions);
        return primitive;
    }

    // Gives the primitive an index list, so that drawing follows the indices instead of the vertex
    // order. The kind says how they group into elements, and 0 means a triangle strip.
    static void Index(Pexl_Primitive& primitive, uint32_t listKind, const std::vector<uint16_t>& indices)
    {
        void* list = primitive.AllocateArray(Pexl_Primitive::Indices, static_cast<uint16_t>(indices.size()));
        std::memcpy(list, indices.data(), indices.size() * sizeof(uint16_t));
        primitive.SetListKind(listKind);
    }

    static void ExpectPoint(const RasterPoint& actual, const RasterPoint& expected, const std::string& name)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << name;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << name;
    }

    Pexl_AttributeSet& Attributes() { return screen->GetAttributes(); }

    std::unique_ptr<RasterRecordingBitmap> target;
};

} // namespace

// Flag 0x2 asks for outlines and 0x8 adds the closing segment. In the recorded line flags, bit 1
// is a cap at the start and bit 2 a cap at the end.
TEST_F(PexlPrimitiveRasteriserTest, OutlinesOfAVertexListTakeTheirCapsFromTheFlags)
{
    struct Expected {
        RasterPoint start, end;
        uint32_t flags;
    };
    struct Case {
        const char* name;
        uint32_t flags;
        std::vector<Expected> lines;
    };
    // 0x800 caps the start of the first line, 0x1000 the end of the last, and 0x10 the end of each
    // segment that another one follows. With all three, the first line gets 1 + 2 = 3 and the last
    // gets 2 from 0x1000. A closed outline has a follower for every segment, so 0x10 alone caps
    // all three. In the last case 0x10000 and 0x80 reach the line but 0x4000 does not.
    const Case cases[] = {
        {"open", 0x2, {{{0, 0}, {10, 0}, 0}, {{10, 0}, {10, 10}, 0}}},
        {"closed", 0xA, {{{0, 0}, {10, 0}, 0}, {{10, 0}, {10, 10}, 0}, {{10, 10}, {0, 0}, 0}}},
        {"caps everywhere", 0x2 | 0x10 | 0x800 | 0x1000, {{{0, 0}, {10, 0}, 3}, {{10, 0}, {10, 10}, 2}}},
        {"cap at the last end only", 0x2 | 0x1000, {{{0, 0}, {10, 0}, 0}, {{10, 0}, {10, 10}, 2}}},
        {"segment ends only", 0x2 | 0x10, {{{0, 0}, {10, 0}, 2}, {{10, 0}, {10, 10}, 0}}},
        {"closed with segment ends", 0xA | 0x10,
            {{{0, 0}, {10, 0}, 2}, {{10, 0}, {10, 10}, 2}, {{10, 10}, {0, 0}, 2}}},
        {"drawing flags passed on", 0x2 | 0x10000 | 0x80 | 0x4000,
            {{{0, 0}, {10, 0}, 0x10080}, {{10, 0}, {10, 10}, 0x10080}}},
    };
    const auto primitive = Make(1, {0, 0, 10, 0, 10, 10});
    for (const Case& c : cases) {
        // The primitive and target serve all cases, so the lines of the previous one must go
        // first.
        target->lines.clear();
        target->DrawPrimitive(primitive.get(), c.flags);
        ASSERT_EQ(target->lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const LineCall& line = target->lines[i];
            ExpectPoint(line.start, c.lines[i].start, c.name);
            ExpectPoint(line.end, c.lines[i].end, c.name);
            EXPECT_EQ(line.flags, c.lines[i].flags) << c.name << " line " << i;
            EXPECT_EQ(line.color, kColor) << c.name;
            EXPECT_FLOAT_EQ(line.width, 2.0f) << c.name;
            EXPECT_FLOAT_EQ(line.endWidth, 2.0f) << c.name;
        }
    }
    EXPECT_TRUE(target->polygons.empty());
    EXPECT_TRUE(target->circles.empty());
}

TEST_F(PexlPrimitiveRasteriserTest, PatternedOutlinesGiveEachSegmentItsPatternLength)
{
    Attributes().SetByte(Pexl_AttributeSet::LinePatternOn, 1);
    Attributes().SetFloat(Pexl_AttributeSet::PatternLength, 40.0f);
    // Each vertex carries a float: the pattern length of the segment that starts there.
    const auto primitive = Make(0x41, {0, 0, 10, 0, 10, 10});
    auto* data = static_cast<float*>(primitive->Lock(Pexl_Primitive::VertexData, Pexl_Primitive::LockWrite));
    // Three vertices make two segments in an open outline, so the third float is never needed and
    // stays unset.
    data[0] = 12.0f;
    data[1] = 7.0f;
    primitive->Unlock(Pexl_Primitive::LockRead);
    target->DrawPrimitive(primitive.get(), 0x2 | 0x10 | 0x800 | 0x1000);
    ASSERT_EQ(target->lines.size(), 2u);
    EXPECT_FLOAT_EQ(target->lines[0].patternLength, 12.0f);
    EXPECT_FLOAT_EQ(target->lines[1].patternLength, 7.0f);
    // Patterned lines take no caps.
    EXPECT_EQ(target->lines[0].flags, 0x8000000u);
    EXPECT_EQ(target->lines[1].flags, 0x8000000u);
    // The cell is back at the 40 set before the call, so the last segment's 7 does not leak into
    // later drawing.
    EXPECT_FLOAT_EQ(Attributes().Cell(Pexl_AttributeSet::PatternLineLength)->Float(), 40.0f);
}

// A point projects to x * 25 / (z * 0.5) + 50, and y likewise, so B at (10, 0, 10) lands on (100,
// 50).
TEST_F(PexlPrimitiveRasteriserTest, ProjectedOutlinesAreCutAtTheNearPlane)
{
    // A in front of the near plane, B and C inside the depth range.
    const auto primitive = Make(3, {0, 0, 1, 10, 0, 10, 10, 10, 10});
    target->DrawPrimitive(primitive.get(), 0x2 | 0x8 | 0x10);
    ASSERT_EQ(target->lines.size(), 3u);
    // The cut lies slightly beyond the near distance of 2. From z = 1 to z = 10 that is t = 1.0001
    // / 9, about 0.111, so x is about 1.11 there and projects to about 77.8.
    const float nearZ = 2.0001f;
    const float t = (nearZ - 1.0f) / 9.0f;
    const float cutX = 10.0f * t;
    const float projectedCut = cutX * 25.0f / (nearZ * 0.5f) + 50.0f;
    const RasterPoint expected[3][2] = {
        {{projectedCut, 50}, {100, 50}},
        {{100, 50}, {100, 100}},
        {{100, 100}, {projectedCut, projectedCut}},
    };
    // All projected lines carry 0x20000000, and 0x10 on a closed outline gives each the end cap 2.
    // The first and last lines, which the plane cuts, also get bit 1; the middle one is whole and
    // does not.
    const uint32_t flags[3] = {0x20000003, 0x20000002, 0x20000003};
    for (int i = 0; i < 3; ++i) {
        ExpectPoint(target->lines[i].start, expected[i][0], "start of line " + std::to_string(i));
        ExpectPoint(target->lines[i].end, expected[i][1], "end of line " + std::to_string(i));
        EXPECT_EQ(target->lines[i].flags, flags[i]) << i;
    }
}

// The pattern must run on as if the hidden parts had been drawn, or the dashes would shift
// whenever the near plane cuts an outline.
TEST_F(PexlPrimitiveRasteriserTest, ThePatternPositionMovesOverWhatTheDepthClipCutsAway)
{
    Attributes().SetByte(Pexl_AttributeSet::LinePatternOn, 1);
    Attributes().SetFloat(Pexl_AttributeSet::PatternLength, 10.0f);
    Attributes().SetFloat(Pexl_AttributeSet::PatternPosition, 0.0f);
    // D -> E lies wholly in front of the near plane; E -> B starts in front of it.
    const auto primitive = Make(3, {0, 0, 0.5f, 1, 0, 1, 10, 0, 10});
    target->DrawPrimitive(primitive.get(), 0x2);
    ASSERT_EQ(target->lines.size(), 1u);
    // E to B runs from z = 1 to z = 10, so about 0.111 of it is cut away. The position ends at 1
    // for the hidden segment plus 0.111.
    const float cut = (2.0001f - 1.0f) / 9.0f;
    // The whole first segment, then the cut start of the second: step 1/10 times length 10.
    EXPECT_NEAR(Attributes().Cell(Pexl_AttributeSet::PatternPosition)->Float(), 1.0f + cut, 1e-5);
    // The visible part keeps its share of the length, about 0.889 * 10 = 8.89, so that the dashes
    // are not squeezed into the shorter line.
    EXPECT_NEAR(target->lines[0].patternLength, (1.0f - cut) * 10.0f, 1e-4);
    EXPECT_EQ(target->lines[0].flags, 0x28000000u);
    EXPECT_FLOAT_EQ(Attributes().Cell(Pexl_AttributeSet::PatternLineLength)->Float(), 10.0f);
}

// The two kinds of list read the cull mode in opposite senses: mode 1 drops this triangle as a
// vertex list but keeps it as a triangle list, and mode 2 does the reverse.
TEST_F(PexlPrimitiveRasteriserTest, FacesAreCulledByWinding)
{
    struct Case {
        const char* name;
        bool triangleList;
        uint32_t cullMode;
        bool drawn;
    };
    // The triangle (0, 0), (10, 0), (0, 10) has a positive winding sum.
    const Case cases[] = {
        {"vertex list, no culling", false, 0, true},
        {"vertex list, mode 1", false, 1, false},
        {"vertex list, mode 2", false, 2, true},
        {"triangle list, no culling", true, 0, true},
        {"triangle list, mode 1", true, 1, true},
        {"triangle list, mode 2", true, 2, false},
    };
    for (const Case& c : cases) {
        const auto primitive = Make(1, {0, 0, 10, 0, 0, 10});
        if (c.triangleList) {
            Index(*primitive, Pexl_Primitive::TriangleList, {0, 1, 2});
        }
        Attributes().SetInt(Pexl_AttributeSet::CullMode, c.cullMode);
        target->polygons.clear();
        // Fill (0x4) and outline (0x2) are asked for together; the fill takes precedence, and a
        // culled face does not fall back to its outline.
        target->DrawPrimitive(primitive.get(), 0x4 | 0x10000 | 0x2);
        ASSERT_EQ(target->polygons.size(), c.drawn ? 1u : 0u) << c.name;
        if (c.drawn) {
            const PolygonCall& polygon = target->polygons[0];
            // A flat triangle list hands over records of two floats, a vertex list records of
            // three.
            EXPECT_EQ(polygon.stride, c.triangleList ? 8u : 12u) << c.name;
            EXPECT_EQ(polygon.flags, 0x10001u) << c.name;
            EXPECT_EQ(polygon.color, kColor) << c.name;
            ASSERT_EQ(polygon.points.size(), 3u) << c.name;
            ExpectPoint(polygon.points[1], {10, 0}, c.name);
        }
        EXPECT_TRUE(target->lines.empty()) << c.name;
    }
}

// The triangles are (0, 1, 2) and (1, 2, 3). Their raw winding sums are +100 and -100, so without
// turning the sign for odd triangles each cull mode would drop one half of the square. Mode 1 must
// keep both and mode 2 neither.
TEST_F(PexlPrimitiveRasteriserTest, OddTrianglesOfAStripCountTheOtherWayRound)
{
    const auto primitive = Make(1, {0, 0, 10, 0, 0, 10, 10, 10});
    Index(*primitive, 0, {0, 1, 2, 3});
    Attributes().SetInt(Pexl_AttributeSet::CullMode, 1);
    target->DrawPrimitive(primitive.get(), 0x4);
    EXPECT_EQ(target->polygons.size(), 2u);
    target->polygons.clear();
    Attributes().SetInt(Pexl_AttributeSet::CullMode, 2);
    target->DrawPrimitive(primitive.get(), 0x4);
    EXPECT_EQ(target->polygons.size(), 0u);
}

TEST_F(PexlPrimitiveRasteriserTest, FilledFacesAreCutInDepthAndProjected)
{
    const auto primitive = Make(3, {0, 0, 10, 10, 0, 10, 0, 10, 0});
    // Without a rotation and translation the positions are taken as they stand in space.
    target->FillPrimitive3D(primitive.get(), nullptr, nullptr, 0x4);
    ASSERT_EQ(target->polygons.size(), 1u);
    const PolygonCall& polygon = target->polygons[0];
    EXPECT_EQ(polygon.stride, 12u);
    const float nearZ = 2.0001f;
    const float d = nearZ * 0.5f;
    // The third corner lies at z = 0, so both edges that meet there are cut at z = 2.0001. On the
    // edge to the first corner y falls from 10 to about 8.0; on the edge from the second, x falls
    // from 10 to about 2.0 at the same y.
    const float cutY = 10.0f - 10.0f * (nearZ / 10.0f);
    const float cutX = 10.0f - 10.0f * ((nearZ - 10.0f) / -10.0f);
    // Cutting off one corner turns the triangle into four points. The list begins with the cut on
    // the closing edge, then come the two kept corners and the cut on the edge between the second
    // and third. The cuts project to y of about 250, so the polygon may reach beyond the 100 x 100
    // surface.
    const std::vector<RasterPoint> expected = {
        {50, cutY * 25.0f / d + 50}, {50, 50}, {100, 50}, {cutX * 25.0f / d + 50, cutY * 25.0f / d + 50}};
    ASSERT_EQ(polygon.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ExpectPoint(polygon.points[i], expected[i], "corner " + std::to_string(i));
    }
}

TEST_F(PexlPrimitiveRasteriserTest, A2DPrimitiveIsPlacedInSpaceByTheRotationAndTranslation)
{
    const auto primitive = Make(1, {0, 0, 10, 0, 0, 10});
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Moving the flat triangle to z = 10 makes (10, 0) project to 10 * 25 / 5 + 50 = 100.
    const float translation[3] = {0, 0, 10};
    target->FillPrimitive3D(primitive.get(), identity, translation, 0x4);
    ASSERT_EQ(target->polygons.size(), 1u);
    const std::vector<RasterPoint> expected = {{50, 50}, {100, 50}, {50, 100}};
    ASSERT_EQ(target->polygons[0].points.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ExpectPoint(target->polygons[0].points[i], expected[i], "corner " + std::to_string(i));
    }
    EXPECT_NE(primitive->GetState() & Pexl_Primitive::Projected, 0u);
    // Without a placement its points lie at z = 0, in front of the camera.
    target->polygons.clear();
    // Nothing may be drawn from the placed points of the call before, although the primitive was
    // left marked as projected.
    target->FillPrimitive3D(primitive.get(), nullptr, nullptr, 0x4);
    EXPECT_TRUE(target->polygons.empty());
}

TEST_F(PexlPrimitiveRasteriserTest, PointsAreProjectedCirclesAndThoseBeyondTheFarPlaneAreLeftOut)
{
    struct Case {
        const char* name;
        uint32_t flags;
        float nearRadius, closeRadius;
    };
    // The size factor is 37.5, so z = 10 gives 37.5 / 5 = 7.5 and z = 4 gives 37.5 / 2 = 18.75.
    // Without 0x800000 the PointSize of 3 is used at any depth.
    const Case cases[] = {
        {"plain size", 0x1, 3.0f, 3.0f},
        // Size factor 25 x 0.5 x 3, divided by z x 0.5.
        {"perspective sizes", 0x1 | 0x800000, 7.5f, 18.75f},
    };
    // Each vertex has its own colour.
    const auto primitive = Make(0x7, {0, 0, 10, 0, 0, 6000, 4, 0, 4});
    auto* colors = static_cast<uint32_t*>(primitive->Lock(Pexl_Primitive::VertexData, Pexl_Primitive::LockWrite));
    colors[0] = 0xA;
    colors[1] = 0xB;
    colors[2] = 0xC;
    primitive->Unlock(Pexl_Primitive::LockRead);
    for (const Case& c : cases) {
        target->circles.clear();
        target->DrawPrimitive(primitive.get(), c.flags);
        // The vertex at z = 6000 lies beyond the far distance of 5000. Leaving it out must not
        // shift the colours: the second circle still has the third vertex's 0xC.
        ASSERT_EQ(target->circles.size(), 2u) << c.name;
        ExpectPoint(target->circles[0].centre, {50, 50}, c.name);
        EXPECT_FLOAT_EQ(target->circles[0].radius, c.nearRadius) << c.name;
        EXPECT_EQ(target->circles[0].color, 0xAu) << c.name;
        ExpectPoint(target->circles[1].centre, {100, 50}, c.name);
        EXPECT_FLOAT_EQ(target->circles[1].radius, c.closeRadius) << c.name;
        EXPECT_EQ(target->circles[1].color, 0xCu) << c.name;
    }
}

// Each element draws all its own edges, so an edge shared by two triangles comes twice, once in
// each colour.
TEST_F(PexlPrimitiveRasteriserTest, IndexListsDrawSegmentsAndTriangleEdgesInTheirElementColours)
{
    struct Expected {
        uint16_t from, to;
        uint32_t color;
    };
    struct Case {
        const char* name;
        uint32_t kind;
        std::vector<uint16_t> indices;
        std::vector<Expected> lines;
    };
    // A fan over 0 to 3 makes (0, 1, 2) and (0, 2, 3), a strip (0, 1, 2) and (1, 2, 3). Index 9
    // names no vertex, so that segment is skipped, yet the next keeps its own colour 0xB because
    // colours go by element and not by lines drawn.
    const Case cases[] = {
        {"segments", Pexl_Primitive::Segments, {0, 1, 2, 3}, {{0, 1, 0xA}, {2, 3, 0xB}}},
        {"a segment naming a missing vertex", Pexl_Primitive::Segments, {0, 9, 2, 3}, {{2, 3, 0xB}}},
        {"triangle list", Pexl_Primitive::TriangleList, {0, 1, 2}, {{0, 1, 0xA}, {1, 2, 0xA}, {2, 0, 0xA}}},
        {"triangle fan", Pexl_Primitive::TriangleFan, {0, 1, 2, 3},
            {{0, 1, 0xA}, {1, 2, 0xA}, {2, 0, 0xA}, {0, 2, 0xB}, {2, 3, 0xB}, {3, 0, 0xB}}},
        {"triangle strip", 0, {0, 1, 2, 3},
            {{0, 1, 0xA}, {1, 2, 0xA}, {2, 0, 0xA}, {1, 2, 0xB}, {2, 3, 0xB}, {3, 1, 0xB}}},
    };
    const std::vector<RasterPoint> corners = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const Case& c : cases) {
        const auto primitive = Make(1, {0, 0, 10, 0, 10, 10, 0, 10});
        // Element colours take effect through this bit of the list kind together with the array
        // allocated next.
        Index(*primitive, c.kind | Pexl_Primitive::HasElementColors, c.indices);
        auto* colors = static_cast<uint32_t*>(primitive->AllocateArray(Pexl_Primitive::ElementColors, 2));
        colors[0] = 0xA;
        colors[1] = 0xB;
        target->lines.clear();
        target->DrawPrimitive(primitive.get(), 0x2 | 0x800 | 0x1000);
        ASSERT_EQ(target->lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            ExpectPoint(target->lines[i].start, corners[c.lines[i].from], c.name);
            ExpectPoint(target->lines[i].end, corners[c.lines[i].to], c.name);
            EXPECT_EQ(target->lines[i].color, c.lines[i].color) << c.name << " line " << i;
            // Unlike in a vertex list, 0x800 and 0x1000 cap both ends of every line here: 1 + 2 =
            // 3.
            EXPECT_EQ(target->lines[i].flags, 3u) << c.name << " line " << i;
        }
    }
}

// The matrix is applied before the translation: (1, 1) becomes (2 * 1 + 1, 3 * 1 + 1) = (3, 4),
// and (2, 2) becomes (5, 7).
TEST_F(PexlPrimitiveRasteriserTest, OutlinesIn2DGoThroughTheMatrixAndTranslation)
{
    const auto flat = Make(1, {1, 1, 2, 2});
    const float matrix[4] = {2, 0, 0, 3};
    const float translation[2] = {1, 1};
    target->OutlinePrimitive2D(flat.get(), matrix, translation, 0x2);
    ASSERT_EQ(target->lines.size(), 1u);
    ExpectPoint(target->lines[0].start, {3, 4}, "start");
    ExpectPoint(target->lines[0].end, {5, 7}, "end");
    // A primitive with points in space is refused by the 2-D outline and draws nothing.
    const auto solid = Make(3, {1, 1, 5, 2, 2, 5});
    target->lines.clear();
    target->OutlinePrimitive2D(solid.get(), matrix, translation, 0x2);
    EXPECT_TRUE(target->lines.empty());
}

// The copy holds three floats a point even though the primitive is flat, so it is projected.
// Drawing the positions instead would give a line from (0, 0) to (1, 1).
TEST_F(PexlPrimitiveRasteriserTest, AValidCopyIsDrawnInsteadOfThePositions)
{
    const auto primitive = Make(1, {0, 0, 1, 1});
    auto* copy = static_cast<float*>(primitive->AllocateArray(Pexl_Primitive::TransformedPositions, 2));
    // The array is already at hand from the allocation; the lock and the unlock below are there to
    // mark the copy as valid.
    primitive->Lock(Pexl_Primitive::TransformedPositions, Pexl_Primitive::LockWrite);
    const float points[] = {0, 0, 10, 10, 0, 10};
    std::memcpy(copy, points, sizeof points);
    primitive->Unlock(Pexl_Primitive::UnlockTransformed);
    target->DrawPrimitive(primitive.get(), 0x2);
    ASSERT_EQ(target->lines.size(), 1u);
    ExpectPoint(target->lines[0].start, {50, 50}, "start");
    ExpectPoint(target->lines[0].end, {100, 50}, "end");
}

TEST_F(PexlPrimitiveRasteriserTest, NothingIsDrawnWithoutPositionsOrOwner)
{
    // Format 0 has no position array, so a vertex count of 4 still leaves nothing to draw.
    const std::unique_ptr<Pexl_Primitive> empty(screen->CreatePrimitive(0, 4));
    empty->SetVertexCount(4);
    target->DrawPrimitive(empty.get(), 0x2);
    const auto primitive = Make(1, {0, 0, 10, 0});
    // The draw has to stop before its first line, because Line reads the attributes through the
    // owner, which is null here.
    RasterRecordingBitmap orphan(nullptr);
    orphan.DrawPrimitive(primitive.get(), 0x2);
    target->DrawPrimitive(nullptr, 0x2);
    EXPECT_TRUE(target->lines.empty());
    EXPECT_TRUE(orphan.lines.empty());
}
