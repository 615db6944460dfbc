#pragma once

#include "vector/Pexl_Lanes16.h"

// The channel arithmetic of Pexl_Lanes16 on the sixteen 16-bit lanes of an AVX2 register, for the kernels
// chosen at run time where the processor has AVX2: each function gives in every lane what its Pexl_Lanes16
// namesake gives. The functions are compiled for AVX2 by their target attribute alone, so only functions
// with the same attribute may call them, and only after Pexl_VectorPaths has found the unit.
#if defined(PEXL_AVX2_KERNELS)

#include <cstdint>

#define PEXL_AVX2 [[gnu::target("avx2")]]

struct Pexl_Lanes16Wide {
    PEXL_AVX2 [[gnu::always_inline]] static __m256i Splat(int32_t value)
    {
        return _mm256_set1_epi16(static_cast<int16_t>(value));
    }

    PEXL_AVX2 [[gnu::always_inline]] static __m256i Mix7(__m256i a, __m256i b, __m256i w)
    {
        return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(b, a), w), Splat(512)));
    }

    PEXL_AVX2 [[gnu::always_inline]] static __m256i Mix8(__m256i a, __m256i b, __m256i w64)
    {
        return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 2), w64));
    }

    PEXL_AVX2 [[gnu::always_inline]] static void Widen565(__m256i words, __m256i& red, __m256i& green, __m256i& blue)
    {
        const __m256i five = Splat(264);
        red = _mm256_mulhi_epu16(_mm256_and_si256(words, Splat(0xF800)), five);
        green = _mm256_mulhi_epu16(_mm256_and_si256(words, Splat(0x07E0)), Splat(8320));
        blue = _mm256_mulhi_epu16(_mm256_slli_epi16(words, 11), five);
    }

    PEXL_AVX2 [[gnu::always_inline]] static __m256i Narrow565(__m256i red, __m256i green, __m256i blue)
    {
        const __m256i r = _mm256_slli_epi16(_mm256_and_si256(red, Splat(0xF8)), 8);
        const __m256i g = _mm256_slli_epi16(_mm256_and_si256(green, Splat(0xFC)), 3);
        return _mm256_or_si256(_mm256_or_si256(r, g), _mm256_srli_epi16(blue, 3));
    }
};

#endif
