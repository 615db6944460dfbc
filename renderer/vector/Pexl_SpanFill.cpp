#include "vector/Pexl_SpanFill.h"

#include "families/rgb32/Pexl_RGB32Rules.h"
#include "vector/Pexl_Lanes16.h"

#include <cstring>

namespace {

// Stores the value into count words from p on: single words up to a 16-byte boundary, then four aligned
// registers at a time, so every store of the body is aligned whatever the row's address.
template <class TWord>
void StoreWords(TWord* p, int32_t count, TWord value)
{
    int32_t i = 0;
#if defined(__SSE2__)
    while (i < count && (reinterpret_cast<uintptr_t>(p + i) & 15) != 0) {
        p[i++] = value;
    }
    if ((reinterpret_cast<uintptr_t>(p + i) & 15) == 0) {
        constexpr int32_t kPerRegister = static_cast<int32_t>(16 / sizeof(TWord));
        TWord lanes[kPerRegister];
        for (TWord& lane : lanes) {
            lane = value;
        }
        __m128i fill;
        std::memcpy(&fill, lanes, sizeof fill);
        for (; i + 4 * kPerRegister <= count; i += 4 * kPerRegister) {
            auto* block = reinterpret_cast<__m128i*>(p + i);
            _mm_store_si128(block, fill);
            _mm_store_si128(block + 1, fill);
            _mm_store_si128(block + 2, fill);
            _mm_store_si128(block + 3, fill);
        }
        for (; i + kPerRegister <= count; i += kPerRegister) {
            _mm_store_si128(reinterpret_cast<__m128i*>(p + i), fill);
        }
    }
#endif
    for (; i < count; ++i) {
        p[i] = value;
    }
}

} // namespace

void Pexl_SpanFill::Store32(uint32_t* pixels, int32_t count, uint32_t value)
{
    StoreWords(pixels, count, value);
}

void Pexl_SpanFill::Store16(uint16_t* pixels, int32_t count, uint16_t value)
{
    StoreWords(pixels, count, value);
}

int32_t Pexl_SpanFill::BlendRGB32([[maybe_unused]] uint32_t* pixels, [[maybe_unused]] int32_t count,
    [[maybe_unused]] uint32_t color, [[maybe_unused]] uint32_t alpha)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // The top byte the blend gives does not depend on the pixel.
    const uint32_t top = Pexl_RGB32Rules::FillBlend(0, color, alpha) >> 24;
    // d + floor((c - d) a / 256) is floor((d (256 - a) + c a) / 256), whose sum stays below 65536: one
    // multiply a channel, the colour's share computed once.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = Pexl_Lanes16::Splat(256 - static_cast<int32_t>(alpha));
    const __m128i share = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(color & Pexl_PixelMath::kRgb)), zero),
        Pexl_Lanes16::Splat(static_cast<int32_t>(alpha)));
    const __m128i rgb = _mm_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb));
    const __m128i topByte = _mm_set1_epi32(static_cast<int32_t>(top << 24));
    const auto mix = [&](__m128i channels) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channels, keep), share), 8);
    };
    for (; i + 4 <= count; i += 4) {
        auto* block = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i d = _mm_loadu_si128(block);
        const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(block, _mm_or_si128(_mm_and_si128(mixed, rgb), topByte));
    }
#endif
    return i;
}
