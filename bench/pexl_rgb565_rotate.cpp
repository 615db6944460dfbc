// A 30-degree turn of a 256 x 256 RGB565 image about its centre into a 512 x 512 RGB565 bitmap, nearest and
// bilinear, in destination pixels per second, beside memcpy of as many 16-bit pixels and pixman's bilinear
// transform of the same image.
#include "PexlBenchLoops.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int32_t kImage = 256;
constexpr int32_t kTarget = 512;
constexpr uint32_t kFiltered = 0x40000;
constexpr float kAngle = static_cast<float>(M_PI / 6);

// The library object, a screen, the RGB565 target and the RGB565 image, for the length of one benchmark.
class Surfaces {
public:
    Surfaces()
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, 16, 16, 1, 0))
        , m_target(m_screen->CreateBitmap(Pexl_PixelType::RGB565, kTarget, kTarget, 0, nullptr))
        , m_image(m_screen->CreateBitmap(Pexl_PixelType::RGB565, kImage, kImage, 0, nullptr))
    {
        m_target->Clear(0x1234);
        for (int32_t y = 0; y < kImage; ++y) {
            auto* row = PexlBenchRow<uint16_t>(m_image, y);
            for (int32_t x = 0; x < kImage; ++x) {
                row[x] = static_cast<uint16_t>(PexlBenchRamp(x, y) | 1);
            }
        }
    }

    ~Surfaces()
    {
        m_image->Release();
        m_target->Release();
        m_screen->Release();
        Pexl_Release();
    }

    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    Pexl_Bitmap* Target() const { return m_target; }
    Pexl_Bitmap* Image() const { return m_image; }

    void Rotate(uint32_t flags) const
    {
        m_target->TransformedBlit(m_image, kImage, kImage, 0, 0, kTarget / 2.0f, kTarget / 2.0f, kAngle, flags, 1.0f,
            1.0f, 0.5f, 0.5f, 255, 0);
    }

    // The destination pixels one turn writes, counted on a target cleared to a value the image lacks (every
    // image pixel is odd).
    int64_t RotatedPixels(uint32_t flags) const
    {
        m_target->Clear(0);
        Rotate(flags);
        return PexlBenchCountOther<uint16_t>(m_target, 0);
    }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_target;
    Pexl_Bitmap* m_image;
};

void Rotate(benchmark::State& state, uint32_t flags)
{
    const Surfaces surfaces;
    PexlBenchTime(
        state, surfaces, surfaces.RotatedPixels(flags), [flags](const Surfaces& s) { s.Rotate(flags); });
}

void BM_PexlRGB565RotateNearest30(benchmark::State& state)
{
    Rotate(state, 0);
}
BENCHMARK(BM_PexlRGB565RotateNearest30);

void BM_PexlRGB565RotateBilinear30(benchmark::State& state)
{
    Rotate(state, kFiltered);
}
BENCHMARK(BM_PexlRGB565RotateBilinear30);

// memcpy of as many 16-bit pixels as the turn writes.
void BM_MemcpyRGB565Rotated30(benchmark::State& state)
{
    int64_t pixels = 0;
    {
        Surfaces s;
        pixels = s.RotatedPixels(kFiltered);
    }
    std::vector<uint16_t> from(static_cast<size_t>(pixels), 0x1234);
    std::vector<uint16_t> to(static_cast<size_t>(pixels));
    PexlBenchMemcpy(state, to.data(), from.data(), to.size() * sizeof(uint16_t), pixels);
}
BENCHMARK(BM_MemcpyRGB565Rotated30);

#ifdef HAVE_PIXMAN
// pixman composites over the turned image's bounding box about the target's centre, every pixel of it.
void BM_PixmanRGB565RotateBilinear30(benchmark::State& state)
{
    const Surfaces surfaces;
    pixman_image_t* target = PexlBenchWrap(surfaces.Target(), PIXMAN_r5g6b5);
    pixman_image_t* source = PexlBenchWrap(surfaces.Image(), PIXMAN_r5g6b5);
    const pixman_transform_t transform = PexlBenchTurn(kTarget, kImage, M_PI / 6);
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const int32_t extent = PexlBenchTurnedExtent(kImage, M_PI / 6);
    const int32_t origin = kTarget / 2 - extent;
    PexlBenchTime(state, surfaces, int64_t{2 * extent} * (2 * extent), [&](const Surfaces&) {
        pixman_image_composite32(
            PIXMAN_OP_SRC, source, nullptr, target, origin, origin, 0, 0, origin, origin, 2 * extent, 2 * extent);
    });
    pixman_image_unref(source);
    pixman_image_unref(target);
}
BENCHMARK(BM_PixmanRGB565RotateBilinear30);
#endif

} // namespace
