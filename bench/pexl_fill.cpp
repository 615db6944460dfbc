// Rectangle fills of an 800 x 480 RGB32 bitmap, opaque and blended, in pixels per second, beside memset of
// the same bytes and pixman's fill of the same rectangle.
#include "core/Pexl.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cstring>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 480;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

// The library object and one screen of the bench's size, for the length of one benchmark.
class Surface {
public:
    Surface()
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, kWidth, kHeight, 1, 0))
    {
        m_screen->Clear(0x00204060);
    }

    ~Surface()
    {
        m_screen->Release();
        Pexl_Release();
    }

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Pexl_Screen* Screen() const { return m_screen; }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
};

void PexlFill(benchmark::State& state, uint32_t color)
{
    Surface surface;
    for (auto _ : state) {
        surface.Screen()->FillRect(kWidth, kHeight, 0, 0, color, 0);
        benchmark::DoNotOptimize(surface.Screen()->GetPixels());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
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
    Surface surface;
    uint8_t* pixels = surface.Screen()->GetPixels();
    for (auto _ : state) {
        std::memset(pixels, 0x5A, static_cast<size_t>(kPixels) * 4);
        benchmark::DoNotOptimize(pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_Memset);

#ifdef HAVE_PIXMAN
void PixmanFill(benchmark::State& state, pixman_op_t op, pixman_color_t color)
{
    Surface surface;
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight,
        reinterpret_cast<uint32_t*>(surface.Screen()->GetPixels()), kWidth * 4);
    const pixman_rectangle16_t rectangle = {0, 0, kWidth, kHeight};
    for (auto _ : state) {
        pixman_image_fill_rectangles(op, image, &color, 1, &rectangle);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(image);
    state.SetItemsProcessed(state.iterations() * kPixels);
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
