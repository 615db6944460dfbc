// Rectangle fills of an 800 x 480 RGB32 bitmap, opaque and blended, in pixels per second, beside memset of
// the same bytes and pixman's fill of the same rectangle.
#include "PexlBenchLoops.h"
#include "PexlBenchSurface.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 480;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

void PexlFill(benchmark::State& state, uint32_t color)
{
    const PexlBenchSurface surface(kWidth, kHeight);
    PexlBenchTime(state, surface, kPixels, [color](const PexlBenchSurface& s) {
        s.Screen()->FillRect(kWidth, kHeight, 0, 0, color, 0);
        benchmark::DoNotOptimize(s.Screen()->GetPixels());
    });
}

void BM_PexlFillOpaque(benchmark::State& state)
{
    PexlFill(state, 0xFF336699);
}
BENCHMARK(BM_PexlFillOpaque);

// Half alpha: every pixel is mixed with the colour.
void BM_PexlFillBlended(benchmark::State& state)
{
    PexlFill(state, 0x80336699);
}
BENCHMARK(BM_PexlFillBlended);

void BM_Memset(benchmark::State& state)
{
    const PexlBenchSurface surface(kWidth, kHeight);
    PexlBenchMemset(state, surface.Screen()->GetPixels(), static_cast<size_t>(kPixels) * 4, kPixels);
}
BENCHMARK(BM_Memset);

#ifdef HAVE_PIXMAN
void PixmanFill(benchmark::State& state, pixman_op_t op, pixman_color_t color)
{
    const PexlBenchSurface surface(kWidth, kHeight);
    pixman_image_t* image = PexlBenchWrap(surface.Screen(), PIXMAN_x8r8g8b8);
    const pixman_rectangle16_t rectangle = {0, 0, kWidth, kHeight};
    PexlBenchTime(state, surface, kPixels,
        [&](const PexlBenchSurface&) { pixman_image_fill_rectangles(op, image, &color, 1, &rectangle); });
    pixman_image_unref(image);
}

void BM_PixmanFillOpaque(benchmark::State& state)
{
    PixmanFill(state, PIXMAN_OP_SRC, pixman_color_t{0x3333, 0x6666, 0x9999, 0xFFFF});
}
BENCHMARK(BM_PixmanFillOpaque);

// pixman colours are premultiplied: half alpha over the same colour.
void BM_PixmanFillBlended(benchmark::State& state)
{
    PixmanFill(state, PIXMAN_OP_OVER, pixman_color_t{0x1999, 0x3333, 0x4CCC, 0x8080});
}
BENCHMARK(BM_PixmanFillBlended);
#endif

} // namespace
