// The player's screen format: an 800 x 480 RGB565 bitmap filled, copied into from RGB565, blended into from
// ARGB32 through its own alpha, and filled from a 400 x 240 RGB565 image scaled 2x with the bilinear filter,
// in pixels per second, beside memset / memcpy of the same bytes and pixman on r5g6b5.
#include "PexlBenchLoops.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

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
            auto* image = PexlBenchRow<uint16_t>(m_image, y);
            auto* argb = PexlBenchRow<uint32_t>(m_argb, y);
            for (int32_t x = 0; x < kWidth; ++x) {
                image[x] = static_cast<uint16_t>(PexlBenchRamp(x, y) * 2731);
                argb[x] = PexlBenchAlphaRamp(x, y);
            }
        }
        for (int32_t y = 0; y < kHeight / 2; ++y) {
            std::memcpy(PexlBenchRow<uint16_t>(m_half, y), PexlBenchRow<uint16_t>(m_image, y), kWidth);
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
    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_dest;
    Pexl_Bitmap* m_image;
    Pexl_Bitmap* m_half;
    Pexl_Bitmap* m_argb;
};

template <class TDraw>
void Pexl565(benchmark::State& state, TDraw draw)
{
    const Surfaces surfaces;
    PexlBenchTime(state, surfaces, kPixels, draw);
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
    const Surfaces surfaces;
    PexlBenchMemset(state, surfaces.Dest()->GetPixels(), static_cast<size_t>(kPixels) * 2, kPixels);
}
BENCHMARK(BM_Memset565);

void BM_Memcpy565(benchmark::State& state)
{
    const Surfaces surfaces;
    PexlBenchMemcpy(
        state, surfaces.Dest()->GetPixels(), surfaces.Image()->GetPixels(), static_cast<size_t>(kPixels) * 2, kPixels);
}
BENCHMARK(BM_Memcpy565);

#ifdef HAVE_PIXMAN
// pixman's composite of the source onto the destination's pixels; prepare sets up the source image.
template <class TPrepare>
void PixmanComposite(benchmark::State& state, pixman_op_t op, TPrepare prepare)
{
    const Surfaces surfaces;
    pixman_image_t* target = PexlBenchWrap(surfaces.Dest(), PIXMAN_r5g6b5);
    pixman_image_t* source = prepare(surfaces);
    PexlBenchTime(state, surfaces, kPixels, [&](const Surfaces&) {
        pixman_image_composite32(op, source, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    });
    pixman_image_unref(source);
    pixman_image_unref(target);
}

void BM_PixmanFill565(benchmark::State& state)
{
    const Surfaces surfaces;
    pixman_image_t* target = PexlBenchWrap(surfaces.Dest(), PIXMAN_r5g6b5);
    const pixman_color_t color = {0x3333, 0x6666, 0xCCCC, 0xFFFF};
    const pixman_rectangle16_t whole = {0, 0, kWidth, kHeight};
    PexlBenchTime(state, surfaces, kPixels, [&](const Surfaces&) {
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &color, 1, &whole);
    });
    pixman_image_unref(target);
}
BENCHMARK(BM_PixmanFill565);

void BM_PixmanSrc565(benchmark::State& state)
{
    PixmanComposite(
        state, PIXMAN_OP_SRC, [](const Surfaces& s) { return PexlBenchWrap(s.Image(), PIXMAN_r5g6b5); });
}
BENCHMARK(BM_PixmanSrc565);

void BM_PixmanOverARGB32On565(benchmark::State& state)
{
    PixmanComposite(
        state, PIXMAN_OP_OVER, [](const Surfaces& s) { return PexlBenchWrap(s.Argb(), PIXMAN_a8r8g8b8); });
}
BENCHMARK(BM_PixmanOverARGB32On565);

// The half-size image with a transform that halves destination coordinates and the bilinear filter.
void BM_PixmanBilinear2x565(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_SRC, [](const Surfaces& s) {
        pixman_image_t* image = PexlBenchWrap(s.Half(), PIXMAN_r5g6b5);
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
