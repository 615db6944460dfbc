#pragma once

// The channel arithmetic of the vector kernels on the eight 16-bit lanes of an SSE2 register, one channel
// (0 to 255) a lane. Each function gives in every lane exactly what the per-pixel code gives for one
// channel (Pexl_PixelMath, the RGB565 rules), so the kernels built from them draw the same bytes.
// SSE2 is part of every x86-64 target; builds without it have no vector kernels and include nothing here.
#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstdint>

// Kernels for AVX2 are built beside the SSE2 ones where the compiler builds code for a wider unit than
// the build's on request (a target attribute) and the processor says at run time whether it has it.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define PEXL_AVX2_KERNELS 1
#include <immintrin.h>
#endif

struct Pexl_Lanes16 {
    [[gnu::always_inline]] static __m128i Splat(int32_t value) { return _mm_set1_epi16(static_cast<int16_t>(value)); }

    // a + floor((b - a) x w / 128) for weights 0 to 128: the product fits 16 signed bits, and the high
    // half of its product with 512 is its floor over 128 (a multiply instead of a shift, because the
    // kernels keep the shift and shuffle units busier than the multipliers).
    [[gnu::always_inline]] static __m128i Mix7(__m128i a, __m128i b, __m128i w)
    {
        return _mm_add_epi16(a, _mm_mulhi_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, a), w), _mm_set1_epi16(512)));
    }

    // a + floor((b - a) x w / 256) for weights 0 to 256, given as w x 64: the high half of
    // (4 (b - a)) x (64 w) is that floor, and neither factor leaves 16 signed bits.
    [[gnu::always_inline]] static __m128i Mix8(__m128i a, __m128i b, __m128i w64)
    {
        return _mm_add_epi16(a, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(b, a), 2), w64));
    }

    // The three channels of RGB565 words widened to 8 bits by repeating their top bits: with the channel's
    // bits at the top of the lane, the high half of the product with 264 (or 8320 for green's six bits)
    // is (c << 3) | (c >> 2) (or (c << 2) | (c >> 4)).
    [[gnu::always_inline]] static void Widen565(__m128i words, __m128i& red, __m128i& green, __m128i& blue)
    {
        const __m128i five = _mm_set1_epi16(static_cast<int16_t>(264));
        red = _mm_mulhi_epu16(_mm_and_si128(words, _mm_set1_epi16(static_cast<int16_t>(0xF800))), five);
        green = _mm_mulhi_epu16(_mm_and_si128(words, _mm_set1_epi16(0x07E0)), _mm_set1_epi16(8320));
        blue = _mm_mulhi_epu16(_mm_slli_epi16(words, 11), five);
    }

    // 8-bit channels narrowed to RGB565 words by keeping their top 5, 6 and 5 bits.
    [[gnu::always_inline]] static __m128i Narrow565(__m128i red, __m128i green, __m128i blue)
    {
        const __m128i r = _mm_slli_epi16(_mm_and_si128(red, _mm_set1_epi16(0xF8)), 8);
        const __m128i g = _mm_slli_epi16(_mm_and_si128(green, _mm_set1_epi16(0xFC)), 3);
        return _mm_or_si128(_mm_or_si128(r, g), _mm_srli_epi16(blue, 3));
    }

    // Where the mask lane is all ones, a; elsewhere b.
    [[gnu::always_inline]] static __m128i Select(__m128i mask, __m128i a, __m128i b)
    {
        return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
    }

    // Eight 32-bit words (two registers) cut to their low 16 bits and packed into one register, in order.
    [[gnu::always_inline]] static __m128i LowHalves(__m128i first, __m128i second)
    {
        return _mm_packs_epi32(
            _mm_srai_epi32(_mm_slli_epi32(first, 16), 16), _mm_srai_epi32(_mm_slli_epi32(second, 16), 16));
    }

    // Their high 16 bits, packed likewise.
    [[gnu::always_inline]] static __m128i HighHalves(__m128i first, __m128i second)
    {
        return _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(second, 16));
    }
};

#endif
