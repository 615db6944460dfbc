#include "vector/Pexl_SpanMasked.h"

#include "pixel/Pexl_PixelMath.h"
#include "vector/Pexl_Lanes16.h"

#if defined(__SSE2__)

namespace {

using Lanes = Pexl_Lanes16;

[[gnu::always_inline]] inline __m128i Load(const void* p)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// One byte of each of eight 32-bit words (two registers), at the shift, as eight 16-bit lanes.
[[gnu::always_inline]] inline __m128i ByteOf(__m128i first, __m128i second, int shift)
{
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128i count = _mm_cvtsi32_si128(shift);
    return _mm_packs_epi32(_mm_and_si128(_mm_srl_epi32(first, count), low), _mm_and_si128(_mm_srl_epi32(second, count), low));
}

} // namespace

#endif

int32_t Pexl_SpanMasked::BlendRGB32([[maybe_unused]] uint32_t* dest, [[maybe_unused]] const uint32_t* source,
    [[maybe_unused]] const uint32_t* plane, [[maybe_unused]] int32_t count, [[maybe_unused]] uint32_t alpha)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i global = _mm_set1_epi32(static_cast<int32_t>(alpha));
    const __m128i one = _mm_set1_epi32(1);
    const __m128i rgb = _mm_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb));
    for (; i + 4 <= count; i += 4) {
        __m128i coverage = _mm_srli_epi32(Load(plane + i), 24);
        if (alpha != 255) {
            // Div255 of the product in 32-bit lanes; the product fits the low 16 bits of each.
            const __m128i product = _mm_mullo_epi16(coverage, global);
            coverage = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(product, _mm_srli_epi32(product, 8)), one), 8);
        }
        // The 7-bit weight in both halves of each word, then in the four lanes of each pixel.
        const __m128i weight = _mm_srli_epi32(coverage, 1);
        const __m128i doubled = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i d = Load(dest + i);
        const __m128i s = Load(source + i);
        const __m128i low = Lanes::Mix7(
            _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(doubled, doubled));
        const __m128i high = Lanes::Mix7(
            _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(doubled, doubled));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_and_si128(_mm_packus_epi16(low, high), rgb));
    }
#endif
    return i;
}

int32_t Pexl_SpanMasked::CopyRGB565([[maybe_unused]] uint16_t* dest, [[maybe_unused]] const uint32_t* source,
    [[maybe_unused]] const uint32_t* plane, [[maybe_unused]] int32_t count, [[maybe_unused]] uint32_t alpha)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i full = Lanes::Splat(255);
    const __m128i global = Lanes::Splat(static_cast<int32_t>(alpha));
    const __m128i odd = Lanes::Splat(1);
    for (; i + 8 <= count; i += 8) {
        const __m128i s0 = Load(source + i);
        const __m128i s1 = Load(source + i + 4);
        const __m128i coverage = _mm_packs_epi32(_mm_srli_epi32(Load(plane + i), 24), _mm_srli_epi32(Load(plane + i + 4), 24));
        __m128i red = ByteOf(s0, s1, 16);
        __m128i green = ByteOf(s0, s1, 8);
        __m128i blue = ByteOf(s0, s1, 0);
        const __m128i d = Load(dest + i);
        __m128i dRed;
        __m128i dGreen;
        __m128i dBlue;
        Lanes::Widen565(d, dRed, dGreen, dBlue);
        __m128i weight;
        if (alpha == 255) {
            // The pixel snaps to grey first; coverage 255 becomes the weight 256, which gives the source
            // exactly, and coverage 0 gives the pixel back (the snap keeps its top bits).
            const __m128i grey = _mm_and_si128(
                _mm_cmpeq_epi16(dRed, dBlue), _mm_cmpeq_epi16(_mm_srli_epi16(dRed, 3), _mm_srli_epi16(dGreen, 3)));
            dRed = Lanes::Select(grey, dGreen, dRed);
            dBlue = Lanes::Select(grey, dGreen, dBlue);
            weight = _mm_sub_epi16(coverage, _mm_cmpeq_epi16(coverage, full));
        } else {
            // The narrowed source widened again; a product below 256 gives the weight 0, which keeps the
            // pixel. The weight is raised to the next even value.
            Lanes::Widen565(Lanes::Narrow565(red, green, blue), red, green, blue);
            const __m128i level = _mm_srli_epi16(_mm_mullo_epi16(coverage, global), 8);
            weight = _mm_add_epi16(level, _mm_and_si128(level, odd));
        }
        const __m128i w64 = _mm_slli_epi16(weight, 6);
        const __m128i mixed = Lanes::Narrow565(
            Lanes::Mix8(dRed, red, w64), Lanes::Mix8(dGreen, green, w64), Lanes::Mix8(dBlue, blue, w64));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), mixed);
    }
#endif
    return i;
}
