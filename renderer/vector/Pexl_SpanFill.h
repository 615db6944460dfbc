#pragma once

#include <cstddef>
#include <cstdint>

// Rows of a rectangle fill, several pixels at once: each gives the bytes of the per-pixel fill of its
// family (Pexl_RowFiller over the family's rules).
class Pexl_SpanFill {
public:
    // Every pixel takes the value: long runs that fit the second-level cache by AVX2 stores where the
    // processor has them, longer ones by the processor's string store, which writes whole cache lines as
    // memset does, short ones by aligned vector stores.
    static void Store32(uint32_t* pixels, size_t count, uint32_t value);
    static void Store16(uint16_t* pixels, size_t count, uint16_t value);

    // An RGB32 row under a 0xAARRGGBB colour of alpha 0 to 254, every pixel as Pexl_RGB32Rules::FillBlend
    // makes it: the leading pixels that fill whole registers, returning how many that is (the caller's
    // per-pixel code draws the rest).
    static int32_t BlendRGB32(uint32_t* pixels, int32_t count, uint32_t color, uint32_t alpha);
};

struct Pexl_RGB32Rules;

// Which fills of a family (its pixel rules) have vector rows; a family named nowhere here has none.
template <class TRules>
struct Pexl_FillSpans {
    static constexpr bool kBlend = false;
};

template <>
struct Pexl_FillSpans<Pexl_RGB32Rules> {
    static constexpr bool kBlend = true;
    static int32_t Blend(uint32_t* pixels, int32_t count, uint32_t color, uint32_t alpha)
    {
        return Pexl_SpanFill::BlendRGB32(pixels, count, color, alpha);
    }
};
