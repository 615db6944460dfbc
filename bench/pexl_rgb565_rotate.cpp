// A 30-degree turn of a 256 x 256 RGB565 image about its centre into a 512 x 512 RGB565 bitmap, nearest and
// bilinear, in destination pixels per second, beside memcpy of as many 16-bit pixels and pixman's bilinear
// transform of the same image.
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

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
            auto* row = reinterpret_cast<uint16_t*>(m_image->GetPixels() + static_cast<size_t>(y) * m_image->GetStride());
            for (int32_t x = 0; x < kImage; ++x) {
                row[x] = static_cast<uint16_t>((x * 7 + y * 13) | 1);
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
        int64_t count = 0;
        for (int32_t y = 0; y < kTarget; ++y) {
            const auto* row =
                reinterpret_cast<const uint16_t*>(m_target->GetPixels() + static_cast<size_t>(y) * m_target->GetStride());
            for (int32_t x = 0; x < kTarget; ++x) {
                count += row[x] != 0 ? 1 : 0;
            }
        }
        return count;
    }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_target;
    Pexl_Bitmap* m_image;
};

void Rotate(benchmark::State& state, uint32_t flags)
{
    Surfaces s;
    const int64_t pixels = s.RotatedPixels(flags);
    for (auto _ : state) {
        s.Rotate(flags);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixels);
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
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_MemcpyRGB565Rotated30);

#ifdef HAVE_PIXMAN
// pixman composites over the turned image's bounding box about the target's centre, every pixel of it.
void BM_PixmanRGB565RotateBilinear30(benchmark::State& state)
{
    Surfaces s;
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_r5g6b5, kTarget, kTarget,
        reinterpret_cast<uint32_t*>(s.Target()->GetPixels()), static_cast<int>(s.Target()->GetStride()));
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_r5g6b5, kImage, kImage,
        reinterpret_cast<uint32_t*>(s.Image()->GetPixels()), static_cast<int>(s.Image()->GetStride()));
    pixman_transform_t transform;
    pixman_transform_init_translate(&transform, pixman_int_to_fixed(-kTarget / 2), pixman_int_to_fixed(-kTarget / 2));
    pixman_transform_rotate(
        nullptr, &transform, pixman_double_to_fixed(std::cos(-M_PI / 6)), pixman_double_to_fixed(std::sin(-M_PI / 6)));
    pixman_transform_translate(nullptr, &transform, pixman_int_to_fixed(kImage / 2), pixman_int_to_fixed(kImage / 2));
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const double half = kImage / 2.0 * (std::cos(M_PI / 6) + std::sin(M_PI / 6));
    const auto extent = static_cast<int32_t>(std::ceil(half));
    const int32_t origin = kTarget / 2 - extent;
    for (auto _ : state) {
        pixman_image_composite32(
            PIXMAN_OP_SRC, source, nullptr, target, origin, origin, 0, 0, origin, origin, 2 * extent, 2 * extent);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(source);
    pixman_image_unref(target);
    state.SetItemsProcessed(state.iterations() * int64_t{2 * extent} * (2 * extent));
}
BENCHMARK(BM_PixmanRGB565RotateBilinear30);
#endif

} // namespace
