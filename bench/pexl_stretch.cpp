// Scaled and rotated blits of a 256 x 256 RGB32 image into a 512 x 512 RGB32 screen, in destination pixels
// per second: a bilinear (and a nearest) 2x enlargement and a bilinear 30-degree turn about the image's
// centre, beside pixman's bilinear transform of the same image.
#include "PexlBenchLoops.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int32_t kImage = 256;
constexpr int32_t kScreen = 512;
constexpr uint32_t kFiltered = 0x40000;
constexpr float kAngle = static_cast<float>(M_PI / 6);

// The library object, one RGB32 screen and an RGB32 image, for the length of one benchmark.
class Surfaces {
public:
    Surfaces()
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, kScreen, kScreen, 1, 0))
        , m_image(m_screen->CreateBitmap(Pexl_PixelType::RGB32, kImage, kImage, 0, nullptr))
    {
        m_screen->Clear(0x00204060);
        for (int32_t y = 0; y < kImage; ++y) {
            auto* row = PexlBenchRow<uint32_t>(m_image, y);
            for (int32_t x = 0; x < kImage; ++x) {
                row[x] = PexlBenchRamp(x, y) & 0x00FFFFFF;
            }
        }
    }

    ~Surfaces()
    {
        m_image->Release();
        m_screen->Release();
        Pexl_Release();
    }

    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    Pexl_Screen* Screen() const { return m_screen; }
    Pexl_Bitmap* Image() const { return m_image; }

    void Rotate() const
    {
        m_screen->TransformedBlit(m_image, kImage, kImage, 0, 0, kScreen / 2.0f, kScreen / 2.0f, kAngle, kFiltered,
            1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
    }

    // The destination pixels one turn writes, counted on a screen cleared to a value the image lacks.
    int64_t RotatedPixels() const
    {
        m_screen->Clear(0xFF000000);
        Rotate();
        return PexlBenchCountOther<uint32_t>(m_screen, 0xFF000000);
    }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_image;
};

void BM_PexlStretchBilinear2x(benchmark::State& state)
{
    const Surfaces surfaces;
    PexlBenchTime(state, surfaces, kScreen * kScreen, [](const Surfaces& s) {
        s.Screen()->StretchBlit(s.Image(), kImage, kImage, 0, 0, kScreen, kScreen, 0, 0, kFiltered, 255, 0);
    });
}
BENCHMARK(BM_PexlStretchBilinear2x);

void BM_PexlStretchNearest2x(benchmark::State& state)
{
    const Surfaces surfaces;
    PexlBenchTime(state, surfaces, kScreen * kScreen, [](const Surfaces& s) {
        s.Screen()->StretchBlit(s.Image(), kImage, kImage, 0, 0, kScreen, kScreen, 0, 0, 0, 255, 0);
    });
}
BENCHMARK(BM_PexlStretchNearest2x);

void BM_PexlRotateBilinear30(benchmark::State& state)
{
    const Surfaces surfaces;
    PexlBenchTime(state, surfaces, surfaces.RotatedPixels(), [](const Surfaces& s) { s.Rotate(); });
}
BENCHMARK(BM_PexlRotateBilinear30);

#ifdef HAVE_PIXMAN
// pixman composites the transformed image over a destination rectangle: the whole screen for the
// enlargement, the turned image's bounding box for the turn (pixman visits every pixel of it).
void PixmanTransformed(benchmark::State& state, const pixman_transform_t& transform, pixman_op_t op, int32_t x,
    int32_t y, int32_t width, int32_t height)
{
    const Surfaces surfaces;
    pixman_image_t* target = PexlBenchWrap(surfaces.Screen(), PIXMAN_x8r8g8b8);
    pixman_image_t* source = PexlBenchWrap(surfaces.Image(), PIXMAN_a8r8g8b8);
    // The image's alpha byte is 0; a solid opaque mask would change the operation, so the image is made opaque.
    for (int32_t row = 0; row < kImage; ++row) {
        auto* pixels = PexlBenchRow<uint32_t>(surfaces.Image(), row);
        for (int32_t column = 0; column < kImage; ++column) {
            pixels[column] |= 0xFF000000u;
        }
    }
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    PexlBenchTime(state, surfaces, int64_t{width} * height, [&](const Surfaces&) {
        pixman_image_composite32(op, source, nullptr, target, x, y, 0, 0, x, y, width, height);
    });
    pixman_image_unref(source);
    pixman_image_unref(target);
}

void BM_PixmanBilinear2x(benchmark::State& state)
{
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    PixmanTransformed(state, transform, PIXMAN_OP_SRC, 0, 0, kScreen, kScreen);
}
BENCHMARK(BM_PixmanBilinear2x);

void BM_PixmanRotateBilinear30(benchmark::State& state)
{
    const pixman_transform_t transform = PexlBenchTurn(kScreen, kImage, M_PI / 6);
    // The turned image's bounding box about the screen's centre.
    const int32_t extent = PexlBenchTurnedExtent(kImage, M_PI / 6);
    PixmanTransformed(
        state, transform, PIXMAN_OP_OVER, kScreen / 2 - extent, kScreen / 2 - extent, 2 * extent, 2 * extent);
}
BENCHMARK(BM_PixmanRotateBilinear30);
#endif

} // namespace
