#include "vector/Pexl_SpanFill.h"

#include "families/rgb32/Pexl_RGB32Rules.h"
#include "vector/Pexl_Lanes16.h"
#include "vector/Pexl_Lanes16Wide.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstring>

#if defined(PEXL_AVX2_KERNELS)
#include <cpuid.h>
#endif

namespace {

// Runs of at least this many bytes are long (LongStore): the string store's start costs more than a short
// run takes with vector stores.
constexpr size_t kStringStoreBytes = 2048;

// Stores the value into count words from p on: single words up to a 16-byte boundary, then four aligned
// registers at a time, so every store of the body is aligned whatever the row's address.
template <class TWord>
void StoreWords(TWord* p, size_t count, TWord value)
{
    size_t i = 0;
#if defined(__SSE2__)
    while (i < count && (reinterpret_cast<uintptr_t>(p + i) & 15) != 0) {
        p[i++] = value;
    }
    if ((reinterpret_cast<uintptr_t>(p + i) & 15) == 0) {
        constexpr size_t kPerRegister = 16 / sizeof(TWord);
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

#if defined(PEXL_AVX2_KERNELS)

// The bytes of the processor's second-level cache (a core's own), or 0 where it does not say.
size_t SecondLevelCacheBytes()
{
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    if (__get_cpuid(0x80000006, &eax, &ebx, &ecx, &edx) == 0) {
        return 0;
    }
    return static_cast<size_t>(ecx >> 16) * 1024;
}

// Stores count copies of the word from p on, four aligned 32-byte registers at a time.
PEXL_AVX2 void StoreAvx2(uint32_t* p, size_t count, uint32_t word)
{
    const __m256i fill = _mm256_set1_epi32(static_cast<int32_t>(word));
    // The first eight words unaligned, then on from the next 32-byte boundary (count is at least 8).
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), fill);
    size_t i = ((32 - (reinterpret_cast<uintptr_t>(p) & 31)) & 31) / 4;
    for (; i + 32 <= count; i += 32) {
        auto* block = reinterpret_cast<__m256i*>(p + i);
        _mm256_store_si256(block, fill);
        _mm256_store_si256(block + 1, fill);
        _mm256_store_si256(block + 2, fill);
        _mm256_store_si256(block + 3, fill);
    }
    for (; i < count; ++i) {
        p[i] = word;
    }
}

#endif

// Stores count copies of the 32-bit word from p on when the run is long: a run that fits the second-level
// cache by AVX2 stores, which leave it there, a longer one by the string store, which writes whole lines
// as memset does. False, having stored nothing, for a short run or where the build has neither.
bool LongStore([[maybe_unused]] uint32_t* p, [[maybe_unused]] size_t count, [[maybe_unused]] uint32_t word)
{
    if (count * 4 < kStringStoreBytes) {
        return false;
    }
#if defined(PEXL_AVX2_KERNELS)
    static const size_t cacheBytes = SecondLevelCacheBytes();
    if (count * 4 <= cacheBytes && Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        StoreAvx2(p, count, word);
        return true;
    }
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    asm volatile("rep stosl" : "+D"(p), "+c"(count) : "a"(word) : "memory");
    return true;
#else
    return false;
#endif
}

#if defined(PEXL_AVX2_KERNELS)

// The blend of BlendRGB32 on eight pixels a register, each 128-bit half as the SSE2 form.
PEXL_AVX2 int32_t BlendRGB32Avx2(uint32_t* pixels, int32_t count, uint32_t color, uint32_t alpha, uint32_t top)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = Pexl_Lanes16Wide::Splat(256 - static_cast<int32_t>(alpha));
    const __m256i share = _mm256_mullo_epi16(
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int32_t>(color & Pexl_PixelMath::kRgb)), zero),
        Pexl_Lanes16Wide::Splat(static_cast<int32_t>(alpha)));
    const __m256i rgb = _mm256_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb));
    const __m256i topByte = _mm256_set1_epi32(static_cast<int32_t>(top << 24));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* block = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i d = _mm256_loadu_si256(block);
        const __m256i low =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), share), 8);
        const __m256i high =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), share), 8);
        _mm256_storeu_si256(block, _mm256_or_si256(_mm256_and_si256(_mm256_packus_epi16(low, high), rgb), topByte));
    }
    return i;
}

#endif

} // namespace

void Pexl_SpanFill::Store32(uint32_t* pixels, size_t count, uint32_t value)
{
    if (!LongStore(pixels, count, value)) {
        StoreWords(pixels, count, value);
    }
}

void Pexl_SpanFill::Store16(uint16_t* pixels, size_t count, uint16_t value)
{
    // Pairs of pixels as 32-bit words from a 4-byte boundary on.
    if (count > 0 && (reinterpret_cast<uintptr_t>(pixels) & 2) != 0) {
        *pixels++ = value;
        --count;
    }
    const uint32_t pair = value | (static_cast<uint32_t>(value) << 16);
    if (LongStore(reinterpret_cast<uint32_t*>(pixels), count / 2, pair)) {
        if ((count & 1) != 0) {
            pixels[count - 1] = value;
        }
        return;
    }
    StoreWords(pixels, count, value);
}

int32_t Pexl_SpanFill::BlendRGB32([[maybe_unused]] uint32_t* pixels, [[maybe_unused]] int32_t count,
    [[maybe_unused]] uint32_t color, [[maybe_unused]] uint32_t alpha)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // The top byte the blend gives does not depend on the pixel.
    const uint32_t top = Pexl_RGB32Rules::FillBlend(0, color, alpha) >> 24;
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        i = BlendRGB32Avx2(pixels, count, color, alpha, top);
    }
#endif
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
