// The player's screen format: an 800 x 480 RGB565 bitmap filled, copied into from RGB565, blended into from
// ARGB32 through its own alpha, and filled from a 400 x 240 RGB565 image scaled 2x with the bilinear filter,
// in pixels per second, beside memset / memcpy of the same bytes and pixman on r5g6b5.
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 480;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;
constexpr uint32_t kFiltered = 0x40000;

// The library object, an RGB565 destination, an RGB565 image of its size and one of half its size, and an
// ARGB32 image whose alpha varies along each row, so every pixel is blended.
class Surfaces {
public:
    Surfaces()
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, 16, 16, 1, 0))
        , m_dest(m_screen->CreateBitmap(Pexl_PixelType::RGB565, kWidth, kHeight, 0, nullptr))
        , m_image(m_screen->CreateBitmap(Pexl_PixelType::RGB565, kWidth, kHeight, 0, nullptr))
        , m_half(m_screen->CreateBitmap(Pexl_PixelType::RGB565, kWidth / 2, kHeight / 2, 0, nullptr))
        , m_argb(m_screen->CreateBitmap(Pexl_PixelType::ARGB32, kWidth, kHeight, 0, nullptr))
    {
        m_dest->Clear(0x4208);
        for (int32_t y = 0; y < kHeight; ++y) {
            auto* image = Row<uint16_t>(m_image, y);
            auto* argb = Row<uint32_t>(m_argb, y);
            for (int32_t x = 0; x < kWidth; ++x) {
                const auto value = static_cast<uint32_t>(x * 7 + y * 13);
                image[x] = static_cast<uint16_t>(value * 2731);
                argb[x] = ((static_cast<uint32_t>(x) & 0xFF) << 24) | (value & 0x00FFFFFF);
            }
        }
        for (int32_t y = 0; y < kHeight / 2; ++y) {
            std::memcpy(Row<uint16_t>(m_half, y), Row<uint16_t>(m_image, y), kWidth);
        }
    }

    ~Surfaces()
    {
        m_argb->Release();
        m_half->Release();
        m_image->Release();
        m_dest->Release();
        m_screen->Release();
        Pexl_Release();
    }

    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    Pexl_Bitmap* Dest() const { return m_dest; }
    Pexl_Bitmap* Image() const { return m_image; }
    Pexl_Bitmap* Half() const { return m_half; }
    Pexl_Bitmap* Argb() const { return m_argb; }

private:
    template <class TPixel>
    static TPixel* Row(Pexl_Bitmap* bitmap, int32_t y)
    {
        return reinterpret_cast<TPixel*>(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride());
    }

    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_dest;
    Pexl_Bitmap* m_image;
    Pexl_Bitmap* m_half;
    Pexl_Bitmap* m_argb;
};

void Finish(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kPixels);
}

template <class TDraw>
void Pexl565(benchmark::State& state, TDraw draw)
{
    Surfaces surfaces;
    for (auto _ : state) {
        draw(surfaces);
        benchmark::ClobberMemory();
    }
    Finish(state);
}

void BM_PexlFill565(benchmark::State& state)
{
    Pexl565(state, [](const Surfaces& s) { s.Dest()->FillRect(kWidth, kHeight, 0, 0, 0xFF3366CC, 0); });
}
BENCHMARK(BM_PexlFill565);

void BM_PexlBlitOpaque565(benchmark::State& state)
{
    Pexl565(state, [](const Surfaces& s) { s.Dest()->Blit(s.Image(), kWidth, kHeight, 0, 0, 0, 0, 0, 255, 0); });
}
BENCHMARK(BM_PexlBlitOpaque565);

void BM_PexlBlendARGB32Over565(benchmark::State& state)
{
    Pexl565(state,
        [](const Surfaces& s) { s.Dest()->BlitMasked(s.Argb(), nullptr, kWidth, kHeight, 0, 0, 0, 0, 0, 255); });
}
BENCHMARK(BM_PexlBlendARGB32Over565);

void BM_PexlBilinear2x565(benchmark::State& state)
{
    Pexl565(state, [](const Surfaces& s) {
        s.Dest()->StretchBlit(s.Half(), kWidth / 2, kHeight / 2, 0, 0, kWidth, kHeight, 0, 0, kFiltered, 255, 0);
    });
}
BENCHMARK(BM_PexlBilinear2x565);

void BM_Memset565(benchmark::State& state)
{
    Surfaces surfaces;
    uint8_t* to = surfaces.Dest()->GetPixels();
    for (auto _ : state) {
        std::memset(to, 0x5A, static_cast<size_t>(kPixels) * 2);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    Finish(state);
}
BENCHMARK(BM_Memset565);

void BM_Memcpy565(benchmark::State& state)
{
    Surfaces surfaces;
    uint8_t* to = surfaces.Dest()->GetPixels();
    const uint8_t* from = surfaces.Image()->GetPixels();
    for (auto _ : state) {
        std::memcpy(to, from, static_cast<size_t>(kPixels) * 2);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    Finish(state);
}
BENCHMARK(BM_Memcpy565);

#ifdef HAVE_PIXMAN
pixman_image_t* Wrap(Pexl_Bitmap* bitmap, pixman_format_code_t format)
{
    return pixman_image_create_bits(format, static_cast<int>(bitmap->GetWidth()),
        static_cast<int>(bitmap->GetHeight()), reinterpret_cast<uint32_t*>(bitmap->GetPixels()),
        static_cast<int>(bitmap->GetStride()));
}

// pixman's composite of the source onto the destination's pixels; prepare sets up the source image.
template <class TPrepare>
void PixmanComposite(benchmark::State& state, pixman_op_t op, TPrepare prepare)
{
    Surfaces surfaces;
    pixman_image_t* target = Wrap(surfaces.Dest(), PIXMAN_r5g6b5);
    pixman_image_t* source = prepare(surfaces);
    for (auto _ : state) {
        pixman_image_composite32(op, source, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(source);
    pixman_image_unref(target);
    Finish(state);
}

void BM_PixmanFill565(benchmark::State& state)
{
    Surfaces surfaces;
    pixman_image_t* target = Wrap(surfaces.Dest(), PIXMAN_r5g6b5);
    const pixman_color_t color = {0x3333, 0x6666, 0xCCCC, 0xFFFF};
    const pixman_rectangle16_t whole = {0, 0, kWidth, kHeight};
    for (auto _ : state) {
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &color, 1, &whole);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(target);
    Finish(state);
}
BENCHMARK(BM_PixmanFill565);

void BM_PixmanSrc565(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_SRC, [](const Surfaces& s) { return Wrap(s.Image(), PIXMAN_r5g6b5); });
}
BENCHMARK(BM_PixmanSrc565);

void BM_PixmanOverARGB32On565(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_OVER, [](const Surfaces& s) { return Wrap(s.Argb(), PIXMAN_a8r8g8b8); });
}
BENCHMARK(BM_PixmanOverARGB32On565);

// The half-size image with a transform that halves destination coordinates and the bilinear filter.
void BM_PixmanBilinear2x565(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_SRC, [](const Surfaces& s) {
        pixman_image_t* image = Wrap(s.Half(), PIXMAN_r5g6b5);
        pixman_transform_t half;
        pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
        pixman_image_set_transform(image, &half);
        pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return image;
    });
}
BENCHMARK(BM_PixmanBilinear2x565);
#endif

} // namespace
