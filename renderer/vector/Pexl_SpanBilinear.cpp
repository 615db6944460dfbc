#include "vector/Pexl_SpanBilinear.h"

#include "vector/Pexl_Lanes16.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)

namespace {

using Lanes = Pexl_Lanes16;

// The span's positions advance in unsigned arithmetic, which wraps where a step past the last pixel leaves
// the 32-bit range; every position of a pixel drawn lies inside the source, so it is never negative.
struct Track {
    uint32_t position;
    uint32_t step;

    uint32_t At(uint32_t k) const { return position + k * step; }
    // Four consecutive positions from pixel k on, as 32-bit lanes.
    __m128i Lanes4(uint32_t k) const
    {
        return _mm_setr_epi32(static_cast<int32_t>(At(k)), static_cast<int32_t>(At(k + 1)),
            static_cast<int32_t>(At(k + 2)), static_cast<int32_t>(At(k + 3)));
    }
};

// The address of the top left pixel of the neighbourhood at (u, v).
const uint8_t* Corner(const uint8_t* pixels, uint32_t stride, uint32_t u, uint32_t v, size_t bytesPerPixel)
{
    return pixels + static_cast<size_t>(v >> 16) * stride + static_cast<size_t>(u >> 16) * bytesPerPixel;
}

// ---- 32-bit words: four channels a pixel in 16-bit lanes, two pixels a register ----

// The 7-bit weight of each of four positions ((position >> 8) & 0xFF, halved), in both halves of its word.
__m128i Weights7(__m128i positions)
{
    const __m128i weight = _mm_and_si128(_mm_srli_epi32(positions, 9), _mm_set1_epi32(0x7F));
    return _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
}

// The top and bottom pairs of one neighbourhood mixed across with the weight: the top mix in the low four
// lanes, the bottom one in the high four.
__m128i Across(const uint8_t* corner, uint32_t stride, __m128i weight)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner + stride));
    // Left pixels of both rows, then right pixels of both rows.
    const __m128i pairs = _mm_unpacklo_epi32(top, bottom);
    return Lanes::Mix7(_mm_unpacklo_epi8(pairs, zero), _mm_unpackhi_epi8(pairs, zero), weight);
}

// Two pixels' across mixes mixed down with their own weights (lanes 0 to 3 the first's, 4 to 7 the second's).
__m128i Down(__m128i first, __m128i second, __m128i weights)
{
    return Lanes::Mix7(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second), weights);
}

// ---- RGB565 words: one pixel a 16-bit lane, the channels in three registers ----

// The 8-bit weight of each of eight positions (two registers of four), raised to the next even value and
// multiplied by 64 for Pexl_Lanes16::Mix8.
__m128i Weights8(__m128i first, __m128i second)
{
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i one = _mm_set1_epi32(1);
    const auto even = [&](__m128i positions) {
        const __m128i weight = _mm_and_si128(_mm_srli_epi32(positions, 8), byte);
        return _mm_add_epi32(weight, _mm_and_si128(weight, one));
    };
    return _mm_slli_epi16(_mm_packs_epi32(even(first), even(second)), 6);
}

struct Channels {
    __m128i red;
    __m128i green;
    __m128i blue;

    static Channels Of(__m128i words)
    {
        Channels channels;
        Lanes::Widen565(words, channels.red, channels.green, channels.blue);
        return channels;
    }

    static Channels Mix(const Channels& a, const Channels& b, __m128i w64)
    {
        return {Lanes::Mix8(a.red, b.red, w64), Lanes::Mix8(a.green, b.green, w64), Lanes::Mix8(a.blue, b.blue, w64)};
    }
};

uint32_t LoadPair(const uint8_t* p)
{
    uint32_t pair;
    std::memcpy(&pair, p, sizeof pair);
    return pair;
}

} // namespace

#endif

int32_t Pexl_SpanBilinear::Word32([[maybe_unused]] uint32_t* out, [[maybe_unused]] const uint8_t* pixels,
    [[maybe_unused]] uint32_t stride, [[maybe_unused]] int32_t u, [[maybe_unused]] int32_t v,
    [[maybe_unused]] int32_t du, [[maybe_unused]] int32_t dv, [[maybe_unused]] int32_t count,
    [[maybe_unused]] uint32_t keep)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const Track x{static_cast<uint32_t>(u), static_cast<uint32_t>(du)};
    const Track y{static_cast<uint32_t>(v), static_cast<uint32_t>(dv)};
    const __m128i kept = _mm_set1_epi32(static_cast<int32_t>(keep));
    for (; i + 4 <= count; i += 4) {
        const auto k = static_cast<uint32_t>(i);
        const __m128i wx = Weights7(x.Lanes4(k));
        const __m128i wy = Weights7(y.Lanes4(k));
        const auto corner = [&](uint32_t n) { return Corner(pixels, stride, x.At(k + n), y.At(k + n), 4); };
        const __m128i p0 = Across(corner(0), stride, _mm_shuffle_epi32(wx, _MM_SHUFFLE(0, 0, 0, 0)));
        const __m128i p1 = Across(corner(1), stride, _mm_shuffle_epi32(wx, _MM_SHUFFLE(1, 1, 1, 1)));
        const __m128i p2 = Across(corner(2), stride, _mm_shuffle_epi32(wx, _MM_SHUFFLE(2, 2, 2, 2)));
        const __m128i p3 = Across(corner(3), stride, _mm_shuffle_epi32(wx, _MM_SHUFFLE(3, 3, 3, 3)));
        const __m128i first = Down(p0, p1, _mm_shuffle_epi32(wy, _MM_SHUFFLE(1, 1, 0, 0)));
        const __m128i second = Down(p2, p3, _mm_shuffle_epi32(wy, _MM_SHUFFLE(3, 3, 2, 2)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(_mm_packus_epi16(first, second), kept));
    }
#endif
    return i;
}

int32_t Pexl_SpanBilinear::RGB565([[maybe_unused]] uint16_t* out, [[maybe_unused]] const uint8_t* pixels,
    [[maybe_unused]] uint32_t stride, [[maybe_unused]] int32_t u, [[maybe_unused]] int32_t v,
    [[maybe_unused]] int32_t du, [[maybe_unused]] int32_t dv, [[maybe_unused]] int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const Track x{static_cast<uint32_t>(u), static_cast<uint32_t>(du)};
    const Track y{static_cast<uint32_t>(v), static_cast<uint32_t>(dv)};
    for (; i + 8 <= count; i += 8) {
        const auto k = static_cast<uint32_t>(i);
        const __m128i wx = Weights8(x.Lanes4(k), x.Lanes4(k + 4));
        const __m128i wy = Weights8(y.Lanes4(k), y.Lanes4(k + 4));
        // Each neighbourhood's top and bottom pairs, one 32-bit word each (left pixel in the low half).
        uint32_t top[8];
        uint32_t bottom[8];
        for (uint32_t n = 0; n < 8; ++n) {
            const uint8_t* corner = Corner(pixels, stride, x.At(k + n), y.At(k + n), 2);
            top[n] = LoadPair(corner);
            bottom[n] = LoadPair(corner + stride);
        }
        const auto words = [](const uint32_t* pairs) {
            return _mm_setr_epi32(static_cast<int32_t>(pairs[0]), static_cast<int32_t>(pairs[1]),
                static_cast<int32_t>(pairs[2]), static_cast<int32_t>(pairs[3]));
        };
        const __m128i top0 = words(top);
        const __m128i top1 = words(top + 4);
        const __m128i bottom0 = words(bottom);
        const __m128i bottom1 = words(bottom + 4);
        const Channels upper = Channels::Mix(Channels::Of(Lanes::LowHalves(top0, top1)),
            Channels::Of(Lanes::HighHalves(top0, top1)), wx);
        const Channels lower = Channels::Mix(Channels::Of(Lanes::LowHalves(bottom0, bottom1)),
            Channels::Of(Lanes::HighHalves(bottom0, bottom1)), wx);
        const Channels mixed = Channels::Mix(upper, lower, wy);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + i), Lanes::Narrow565(mixed.red, mixed.green, mixed.blue));
    }
#endif
    return i;
}
