// Antialiased polygon fills and wide antialiased lines on an 800 x 480 RGB32 screen, in pixels per second
// (pixels of the shape's area), beside memset of the same bytes and pixman's antialiased triangles.
#include "PexlBenchSurface.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

// Each benchmark builds its surface and shape before the timed loop, then draws the same shape
// into the same screen again and again, so only the fill is measured. RegularPolygon supplies the
// vertices as interleaved x, y floats, and PolygonArea turns them into the pixel count that the
// rate is based on. That count is geometric, not a tally of the pixels written, so the polygon
// fills, the memset and pixman's triangles can be compared directly.
constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 480;

// A regular polygon of `corners` points around the screen's centre, turned so no edge is axis-parallel.
std::vector<float> RegularPolygon(int32_t corners, float radius)
{
    std::vector<float> points;
    for (int32_t i = 0; i < corners; ++i) {
        const double angle = 0.3 + 2.0 * M_PI * i / corners;
        // The radius of 220 used below stays under half the height, 240, so no vertex is clipped.
        // With 5 corners the first point is about (610.2, 305.0).
        points.push_back(static_cast<float>(kWidth / 2 + radius * std::cos(angle)));
        points.push_back(static_cast<float>(kHeight / 2 + radius * std::sin(angle)));
    }
    return points;
}

// Shoelace formula: the cross products of neighbouring vertices sum to twice the signed area, and
// fabs drops the sign that the winding gives. For radius 220 it yields about 115,078 for 5 corners
// and 151,809 for 64.
double PolygonArea(const std::vector<float>& points)
{
    double sum = 0.0;
    const size_t n = points.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last vertex to the first; without that closing edge the sum would
        // be wrong.
        const size_t j = (i + 1) % n;
        sum += static_cast<double>(points[2 * i]) * points[2 * j + 1] - static_cast<double>(points[2 * j]) * points[2 * i + 1];
    }
    return std::fabs(sum) / 2.0;
}

void BM_PexlPolygonAntialiased(benchmark::State& state)
{
    PexlBenchSurface surface(kWidth, kHeight);
    const std::vector<float> points = RegularPolygon(static_cast<int32_t>(state.range(0)), 220.0f);
    for (auto _ : state) {
        surface.Screen()->Polygon(points.data(), static_cast<uint32_t>(points.size() / 2), 0x00336699,
            Pexl_DrawFlags::Antialiased);
        // Together with the clobber, this makes the compiler treat the pixels as read, so no
        // drawing can be dropped as a dead store.
        benchmark::DoNotOptimize(surface.Screen()->GetPixels());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(PolygonArea(points)));
}
BENCHMARK(BM_PexlPolygonAntialiased)->Arg(5)->Arg(64);

void BM_PexlPolygonPlain(benchmark::State& state)
{
    PexlBenchSurface surface(kWidth, kHeight);
    // The same shape as the 64-corner antialiased run, so the two rates differ only by the flag.
    const std::vector<float> points = RegularPolygon(64, 220.0f);
    for (auto _ : state) {
        surface.Screen()->Polygon(points.data(), static_cast<uint32_t>(points.size() / 2), 0x00336699, 0);
        benchmark::DoNotOptimize(surface.Screen()->GetPixels());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(PolygonArea(points)));
}
BENCHMARK(BM_PexlPolygonPlain);

// Lines across the screen at a slant, `width` pixels wide.
void BM_PexlWideLineAntialiased(benchmark::State& state)
{
    PexlBenchSurface surface(kWidth, kHeight);
    const float width = static_cast<float>(state.range(0));
    const float start[] = {20.0f, 30.0f};
    const float end[] = {780.0f, 450.0f};
    // These are the differences of the end points, 780 - 20 and 450 - 30, and must change with
    // them. The length is about 868.3, so width 4 counts as 3473 pixels.
    const double length = std::hypot(760.0, 420.0);
    for (auto _ : state) {
        surface.Screen()->Line(start, end, 0x00336699, Pexl_DrawFlags::Antialiased, width, 0.0f);
        benchmark::DoNotOptimize(surface.Screen()->GetPixels());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(length * width));
}
BENCHMARK(BM_PexlWideLineAntialiased)->Arg(4)->Arg(16);

// memset of the bytes of the 64-corner polygon's area.
void BM_MemsetPolygonArea(benchmark::State& state)
{
    PexlBenchSurface surface(kWidth, kHeight);
    const std::vector<float> points = RegularPolygon(64, 220.0f);
    const size_t pixels = static_cast<size_t>(PolygonArea(points));
    uint8_t* memory = surface.Screen()->GetPixels();
    for (auto _ : state) {
        // Four bytes per RGB32 pixel: about 607,000 bytes in one run from the screen's start, well
        // inside its 1,536,000.
        std::memset(memory, 0x5A, pixels * 4);
        benchmark::DoNotOptimize(memory);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pixels));
}
BENCHMARK(BM_MemsetPolygonArea);

#ifdef HAVE_PIXMAN
// pixman's antialiased triangles (a fan over the polygon), composited OVER in one solid colour.
void BM_PixmanPolygonAntialiased(benchmark::State& state)
{
    PexlBenchSurface surface(kWidth, kHeight);
    const std::vector<float> points = RegularPolygon(static_cast<int32_t>(state.range(0)), 220.0f);
    // The image draws straight into the surface's memory, so the surface must outlive it. The last
    // argument is the stride in bytes, 3200.
    pixman_image_t* destination = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight,
        reinterpret_cast<uint32_t*>(surface.Screen()->GetPixels()), kWidth * 4);
    // pixman takes 16 bits per channel; repeating each byte gives the same colour as 0x00336699,
    // at full alpha.
    const pixman_color_t color = {0x3333, 0x6666, 0x9999, 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&color);
    std::vector<pixman_triangle_t> triangles;
    const size_t n = points.size() / 2;
    const auto fixed = [](float v) { return pixman_double_to_fixed(v); };
    // The fan from point 0 makes n - 2 triangles, 3 for 5 corners, and covers the polygon exactly
    // once because it is convex.
    for (size_t i = 1; i + 1 < n; ++i) {
        triangles.push_back({{fixed(points[0]), fixed(points[1])}, {fixed(points[2 * i]), fixed(points[2 * i + 1])},
            {fixed(points[2 * i + 2]), fixed(points[2 * i + 3])}});
    }
    for (auto _ : state) {
        pixman_composite_triangles(PIXMAN_OP_OVER, solid, destination, PIXMAN_a8, 0, 0, 0, 0,
            static_cast<int>(triangles.size()), triangles.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(PolygonArea(points)));
    pixman_image_unref(solid);
    pixman_image_unref(destination);
}
BENCHMARK(BM_PixmanPolygonAntialiased)->Arg(5)->Arg(64);
#endif

} // namespace
