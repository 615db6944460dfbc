#pragma once

#include "core/Pexl_Bitmap.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

// The timing loops, pixel access and test images the renderer's benchmarks share. Every benchmark counts
// the pixels one call draws, so the reports read in pixels per second.

// Row y of a bitmap's pixels.
template <class TPixel>
TPixel* PexlBenchRow(const Pexl_Bitmap* bitmap, int32_t y)
{
    return reinterpret_cast<TPixel*>(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride());
}

// The colour ramp the images are filled with: no two neighbours alike, so no kernel meets a uniform run.
inline uint32_t PexlBenchRamp(int32_t x, int32_t y)
{
    return static_cast<uint32_t>(x * 7 + y * 13);
}

// The ramp with an alpha that varies along each row, so every pixel of an ARGB32 image is blended.
inline uint32_t PexlBenchAlphaRamp(int32_t x, int32_t y)
{
    return ((static_cast<uint32_t>(x) & 0xFF) << 24) | (PexlBenchRamp(x, y) & 0x00FFFFFF);
}

// How many pixels of the bitmap no longer hold the value: what a drawing wrote on a bitmap cleared to it.
template <class TPixel>
int64_t PexlBenchCountOther(const Pexl_Bitmap* bitmap, TPixel value)
{
    int64_t count = 0;
    for (int32_t y = 0; y < static_cast<int32_t>(bitmap->GetHeight()); ++y) {
        const TPixel* row = PexlBenchRow<TPixel>(bitmap, y);
        for (int32_t x = 0; x < static_cast<int32_t>(bitmap->GetWidth()); ++x) {
            count += row[x] != value ? 1 : 0;
        }
    }
    return count;
}

// Times draw(surfaces), `items` pixels a call.
template <class TSurfaces, class TDraw>
void PexlBenchTime(benchmark::State& state, const TSurfaces& surfaces, int64_t items, TDraw draw)
{
    for (auto _ : state) {
        draw(surfaces);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// memcpy of the bytes, the bound a copying blit of `items` pixels is measured against.
inline void PexlBenchMemcpy(benchmark::State& state, void* to, const void* from, size_t bytes, int64_t items)
{
    for (auto _ : state) {
        std::memcpy(to, from, bytes);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// memset of the bytes, the bound a fill of `items` pixels is measured against.
inline void PexlBenchMemset(benchmark::State& state, void* to, size_t bytes, int64_t items)
{
    for (auto _ : state) {
        std::memset(to, 0x5A, bytes);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// Half the side of the bounding box of a square image of the side turned by the angle (radians, at most a
// quarter turn), rounded up.
inline int32_t PexlBenchTurnedExtent(int32_t side, double angle)
{
    return static_cast<int32_t>(std::ceil(side / 2.0 * (std::cos(angle) + std::sin(angle))));
}

#ifdef HAVE_PIXMAN
// A pixman image over the bitmap's pixels.
inline pixman_image_t* PexlBenchWrap(Pexl_Bitmap* bitmap, pixman_format_code_t format)
{
    return pixman_image_create_bits(format, static_cast<int>(bitmap->GetWidth()),
        static_cast<int>(bitmap->GetHeight()), reinterpret_cast<uint32_t*>(bitmap->GetPixels()),
        static_cast<int>(bitmap->GetStride()));
}

// pixman's destination-to-source transform of a turn by the angle that puts the image's centre on the
// target's: move the target's centre to the origin, turn back, move to the image's centre.
inline pixman_transform_t PexlBenchTurn(int32_t target, int32_t image, double angle)
{
    pixman_transform_t transform;
    pixman_transform_init_translate(&transform, pixman_int_to_fixed(-target / 2), pixman_int_to_fixed(-target / 2));
    pixman_transform_rotate(
        nullptr, &transform, pixman_double_to_fixed(std::cos(-angle)), pixman_double_to_fixed(std::sin(-angle)));
    pixman_transform_translate(nullptr, &transform, pixman_int_to_fixed(image / 2), pixman_int_to_fixed(image / 2));
    return transform;
}
#endif
