// Unscaled 800 x 480 blits into an RGB32 screen, opaque and blended, in pixels per second, beside memcpy of
// the same bytes and pixman's SRC and OVER on the same formats.
#include "PexlBenchLoops.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 480;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

// The library object, one RGB32 screen and an RGB32 and an ARGB32 image of the bench's size, for the
// length of one benchmark. The ARGB32 image's alpha varies along each row, so every pixel is blended.
class Surfaces {
public:
    Surfaces()
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, kWidth, kHeight, 1, 0))
        , m_rgb(m_screen->CreateBitmap(Pexl_PixelType::RGB32, kWidth, kHeight, 0, nullptr))
        , m_argb(m_screen->CreateBitmap(Pexl_PixelType::ARGB32, kWidth, kHeight, 0, nullptr))
    {
        m_screen->Clear(0x00204060);
        for (int32_t y = 0; y < kHeight; ++y) {
            auto* rgb = PexlBenchRow<uint32_t>(m_rgb, y);
            auto* argb = PexlBenchRow<uint32_t>(m_argb, y);
            for (int32_t x = 0; x < kWidth; ++x) {
                rgb[x] = PexlBenchRamp(x, y) & 0x00FFFFFF;
                argb[x] = PexlBenchAlphaRamp(x, y);
            }
        }
    }

    ~Surfaces()
    {
        m_argb->Release();
        m_rgb->Release();
        m_screen->Release();
        Pexl_Release();
    }

    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    Pexl_Screen* Screen() const { return m_screen; }
    Pexl_Bitmap* Rgb() const { return m_rgb; }
    Pexl_Bitmap* Argb() const { return m_argb; }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_rgb;
    Pexl_Bitmap* m_argb;
};

// Times draw(surfaces), one blit a call.
template <class TDraw>
void PexlBlit(benchmark::State& state, TDraw draw)
{
    const Surfaces surfaces;
    PexlBenchTime(state, surfaces, kPixels, draw);
}

// Alpha 255 without flags: rows copied as bytes.
void BM_PexlBlitOpaque(benchmark::State& state)
{
    PexlBlit(state, [](const Surfaces& s) { s.Screen()->Blit(s.Rgb(), kWidth, kHeight, 0, 0, 0, 0, 0, 255, 0); });
}
BENCHMARK(BM_PexlBlitOpaque);

// Global alpha 128: every pixel mixed half way.
void BM_PexlBlitBlended(benchmark::State& state)
{
    PexlBlit(state, [](const Surfaces& s) { s.Screen()->Blit(s.Rgb(), kWidth, kHeight, 0, 0, 0, 0, 0, 128, 0); });
}
BENCHMARK(BM_PexlBlitBlended);

// An ARGB32 image through its own alpha.
void BM_PexlBlitMaskedARGB32(benchmark::State& state)
{
    PexlBlit(state,
        [](const Surfaces& s) { s.Screen()->BlitMasked(s.Argb(), nullptr, kWidth, kHeight, 0, 0, 0, 0, 0, 255); });
}
BENCHMARK(BM_PexlBlitMaskedARGB32);

void BM_Memcpy(benchmark::State& state)
{
    const Surfaces surfaces;
    PexlBenchMemcpy(
        state, surfaces.Screen()->GetPixels(), surfaces.Rgb()->GetPixels(), static_cast<size_t>(kPixels) * 4, kPixels);
}
BENCHMARK(BM_Memcpy);

#ifdef HAVE_PIXMAN
// pixman's composite of the source (through an optional mask) onto the screen's pixels.
void PixmanComposite(benchmark::State& state, pixman_op_t op, bool alphaSource, pixman_image_t* mask)
{
    const Surfaces surfaces;
    pixman_image_t* target = PexlBenchWrap(surfaces.Screen(), PIXMAN_x8r8g8b8);
    pixman_image_t* source =
        alphaSource ? PexlBenchWrap(surfaces.Argb(), PIXMAN_a8r8g8b8) : PexlBenchWrap(surfaces.Rgb(), PIXMAN_x8r8g8b8);
    PexlBenchTime(state, surfaces, kPixels, [&](const Surfaces&) {
        pixman_image_composite32(op, source, mask, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    });
    pixman_image_unref(source);
    pixman_image_unref(target);
    if (mask != nullptr) {
        pixman_image_unref(mask);
    }
}

void BM_PixmanSrc(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_SRC, false, nullptr);
}
BENCHMARK(BM_PixmanSrc);

// The global alpha as a solid mask of half alpha.
void BM_PixmanOverGlobalAlpha(benchmark::State& state)
{
    const pixman_color_t half = {0, 0, 0, 0x8080};
    PixmanComposite(state, PIXMAN_OP_OVER, false, pixman_image_create_solid_fill(&half));
}
BENCHMARK(BM_PixmanOverGlobalAlpha);

void BM_PixmanOverARGB32(benchmark::State& state)
{
    PixmanComposite(state, PIXMAN_OP_OVER, true, nullptr);
}
BENCHMARK(BM_PixmanOverARGB32);
#endif

} // namespace
