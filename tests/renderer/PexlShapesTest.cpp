/*
 * Builds arcs, pies, chords, rings and rotation matrices and compares them with values worked out
 * by hand. The shape builders return a primitive whose positions PointsOf copies out as plain x, y
 * pairs, which ExpectNear then compares. A builder given no primitive returns a new one that the
 * caller owns, so the tests hold it in a unique_ptr, which frees it before the fixture releases
 * the screen.
 */
#include "PexlScreenFixture.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_RotationMatrix.h"
#include "primitives/Pexl_Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct ShapePoint {
    float x, y;
};

class PexlShapesTest : public PexlScreenFixture {
protected:
    // Steps by the primitive's own element size and takes the first two floats of each element, so
    // it reads positions with a z as well and leaves the z out.
    static std::vector<ShapePoint> PointsOf(const Pexl_Primitive& primitive)
    {
        const auto* data = primitive.GetArray(Pexl_Primitive::Positions);
        const uint32_t size = primitive.GetElementSize(Pexl_Primitive::Positions);
        std::vector<ShapePoint> points;
        for (uint32_t i = 0; i < primitive.GetVertexCount(); ++i) {
            const auto* p = reinterpret_cast<const float*>(data + i * size);
            points.push_back({p[0], p[1]});
        }
        return points;
    }
};

// The points come from float sines and cosines, which rarely land exactly on the edge, hence the
// tolerance.
void ExpectNear(const ShapePoint& actual, const ShapePoint& expected, const char* name, size_t index)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << name << " point " << index;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << name << " point " << index;
}

} // namespace

TEST_F(PexlShapesTest, ArcsPiesAndChords)
{
    struct Case {
        const char* name;
        uint32_t mode, segments;
        float start, end, rotation;
        size_t count;
        // (index, point) pairs to check; a negative index counts from the end.
        std::vector<std::pair<int, ShapePoint>> points;
    };
    // The ellipse has its centre at (50, 25) and radii 50 and 25. Angle 0 is its right end, and 90
    // degrees is the top, (50, 0), since y grows downwards.
    const float rectangle[4] = {0, 0, 100, 50};
    // An arc of n segments has n + 1 points. Mode 1 adds the centre at both ends (32 segments give
    // 35), mode 2 repeats the first point (34), and mode 0 adds nothing (33). A full 360 degrees
    // closes by itself, so no mode adds points there. The rotation turns clockwise on the screen,
    // against the arc's angles: the right end (100, 25) moves to (50, 75).
    const Case cases[] = {
        {"whole ellipse", 2, 64, 0, 360, 0, 65, {{0, {100, 25}}, {16, {50, 0}}, {32, {0, 25}}, {-1, {100, 25}}}},
        {"pie of 90 degrees", 1, 32, 0, 90, 0, 35, {{0, {50, 25}}, {1, {100, 25}}, {-2, {50, 0}}, {-1, {50, 25}}}},
        {"chord", 2, 32, 0, 90, 0, 34, {{0, {100, 25}}, {-2, {50, 0}}, {-1, {100, 25}}}},
        {"open arc", 0, 32, 0, 90, 0, 33, {{0, {100, 25}}, {-1, {50, 0}}}},
        {"angles either way round", 0, 2, 180, 0, 0, 3, {{0, {100, 25}}, {1, {50, 0}}, {2, {0, 25}}}},
        {"turned a quarter", 0, 1, 0, 90, 90, 2, {{0, {50, 75}}, {1, {75, 25}}}},
        {"a whole turn takes no closing points", 1, 4, 90, 450, 0, 5, {{0, {50, 0}}, {-1, {50, 0}}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Pexl_Primitive> arc(
            Pexl_BuildArc(screen, rectangle, c.mode, c.segments, c.start, c.end, c.rotation, nullptr));
        ASSERT_NE(arc, nullptr) << c.name;
        EXPECT_EQ(arc->GetFormat(), 1u) << c.name;
        EXPECT_EQ(arc->GetState() & Pexl_Primitive::PositionsValid, Pexl_Primitive::PositionsValid) << c.name;
        const std::vector<ShapePoint> points = PointsOf(*arc);
        ASSERT_EQ(points.size(), c.count) << c.name;
        for (const auto& [index, expected] : c.points) {
            // A negative index wraps in unsigned arithmetic and the sum wraps back, so -1 with 65
            // points gives 64.
            const size_t i = index < 0 ? points.size() + index : static_cast<size_t>(index);
            ExpectNear(points[i], expected, c.name, i);
        }
    }
}

TEST_F(PexlShapesTest, RingsRunOutAlongTheOuterEllipseAndBackAlongTheInner)
{
    const float rectangle[4] = {0, 0, 100, 100};
    const std::unique_ptr<Pexl_Primitive> ring(Pexl_BuildRing(screen, rectangle, 4, 10, 0, 180, 0, nullptr));
    ASSERT_NE(ring, nullptr);
    const std::vector<ShapePoint> points = PointsOf(*ring);
    // Five points run along the outer ellipse, five back along the inner one, and the first is
    // repeated to close the outline.
    ASSERT_EQ(points.size(), 11u);
    // Four segments over 180 degrees step by 45 degrees, 0.7853982 in radians. The outer radius is
    // 50, and the thickness of 10 leaves 40 for the inner one.
    const float d = 50.0f * std::cos(0.7853982f);
    const float inner = 40.0f * std::cos(0.7853982f);
    const ShapePoint expected[] = {{100, 50}, {50 + d, 50 - d}, {50, 0}, {50 - d, 50 - d}, {0, 50}, {10, 50},
        {50 - inner, 50 - inner}, {50, 10}, {50 + inner, 50 - inner}, {90, 50}, {100, 50}};
    for (size_t i = 0; i < points.size(); ++i) {
        ExpectNear(points[i], expected[i], "ring", i);
    }
}

TEST_F(PexlShapesTest, TheGivenPrimitiveIsRefilled)
{
    const float rectangle[4] = {0, 0, 100, 50};
    const std::unique_ptr<Pexl_Primitive> primitive(screen->CreatePrimitive(3, 2));
    Pexl_Primitive* result = Pexl_BuildArc(screen, rectangle, 0, 8, 0, 90, 0, primitive.get());
    // The builder hands back the primitive it was given, so the unique_ptr stays its only owner
    // and result must not be deleted.
    EXPECT_EQ(result, primitive.get());
    EXPECT_EQ(primitive->GetVertexCount(), 9u);
    // A 3-D primitive gets z = 0.
    const auto* p = reinterpret_cast<const float*>(primitive->GetArray(Pexl_Primitive::Positions));
    EXPECT_FLOAT_EQ(p[0], 100);
    EXPECT_FLOAT_EQ(p[1], 25);
    EXPECT_FLOAT_EQ(p[2], 0);
    // A segment count of 0 or of 70000 is refused with null.
    EXPECT_EQ(Pexl_BuildArc(screen, rectangle, 0, 0, 0, 90, 0, nullptr), nullptr);
    EXPECT_EQ(Pexl_BuildRing(screen, rectangle, 0, 5, 0, 90, 0, nullptr), nullptr);
    EXPECT_EQ(Pexl_BuildArc(screen, rectangle, 0, 70000, 0, 90, 0, nullptr), nullptr);
}

TEST(PexlRotationMatrixTest, RotatesAboutXThenYThenZ)
{
    const float h = 1.5707964f;
    struct Case {
        const char* name;
        float a, b, c;
        float expected[9];
    };
    // The entries are stored row by row. The last case fixes the order of the product: x times z
    // differs from z times x. Read with column vectors, the y matrix turns the opposite way to the
    // usual one, while x and z follow it.
    const Case cases[] = {
        {"none", 0, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"about x", h, 0, 0, {1, 0, 0, 0, 0, -1, 0, 1, 0}},
        {"about y", 0, h, 0, {0, 0, -1, 0, 1, 0, 1, 0, 0}},
        {"about z", 0, 0, h, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
        {"x times z", h, 0, h, {0, -1, 0, 0, 0, -1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        float out[9];
        Pexl_RotationMatrix(out, c.a, c.b, c.c);
        for (int i = 0; i < 9; ++i) {
            // The cosine of a quarter turn is not exactly 0 in float, so the entries are compared
            // with a tolerance.
            EXPECT_NEAR(out[i], c.expected[i], 1e-6) << c.name << " entry " << i;
        }
    }
}
