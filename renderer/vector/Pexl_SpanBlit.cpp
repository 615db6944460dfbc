#include "vector/Pexl_SpanBlit.h"

#include "pixel/Pexl_PixelMath.h"
#include "vector/Pexl_Lanes16.h"
#include "vector/Pexl_Lanes16Wide.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstring>

namespace {

// Blocks of at least this many bytes are copied by the string move, whose start costs more than memcpy
// takes for a short block.
constexpr size_t kStringMoveBytes = 2048;

#if defined(__SSE2__)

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
    return _mm_packs_epi32(
        _mm_and_si128(_mm_srl_epi32(first, count), low), _mm_and_si128(_mm_srl_epi32(second, count), low));
}

// Four RGB32 pixels with four source words mixed in, each by the 7-bit weight held in both halves of its
// word of `weights`; the top bytes become 0.
[[gnu::always_inline]] inline __m128i MixFour(__m128i d, __m128i s, __m128i weights)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Lanes::Mix7(
        _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(weights, weights));
    const __m128i high = Lanes::Mix7(
        _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(weights, weights));
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb)));
}

// The 7-bit weights of four plane pixels (their alpha, times the global alpha by the product rule below
// 255, halved), in both halves of their words.
[[gnu::always_inline]] inline __m128i PlaneWeights(__m128i plane, uint32_t alpha)
{
    __m128i coverage = _mm_srli_epi32(plane, 24);
    if (alpha != 255) {
        // Div255 of the product in 32-bit lanes; the product fits the low 16 bits of each.
        const __m128i product = _mm_mullo_epi16(coverage, _mm_set1_epi32(static_cast<int32_t>(alpha)));
        coverage = _mm_srli_epi32(
            _mm_add_epi32(_mm_add_epi32(product, _mm_srli_epi32(product, 8)), _mm_set1_epi32(1)), 8);
    }
    const __m128i weight = _mm_srli_epi32(coverage, 1);
    return _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
}

// Widened RGB565 channels snapped to grey where red and blue are equal and agree with green in their top
// five bits: all three take green's value (as Pexl_RGB565Rules::SnapGrey).
[[gnu::always_inline]] inline void SnapGrey(__m128i& red, __m128i green, __m128i& blue)
{
    const __m128i grey =
        _mm_and_si128(_mm_cmpeq_epi16(red, blue), _mm_cmpeq_epi16(_mm_srli_epi16(red, 3), _mm_srli_epi16(green, 3)));
    red = Lanes::Select(grey, green, red);
    blue = Lanes::Select(grey, green, blue);
}

// Eight widened pixels moved towards the source channels by weights 0 to 256 (given as w x 64), narrowed.
[[gnu::always_inline]] inline __m128i Mix565(
    __m128i dRed, __m128i dGreen, __m128i dBlue, __m128i red, __m128i green, __m128i blue, __m128i w64)
{
    return Lanes::Narrow565(Lanes::Mix8(dRed, red, w64), Lanes::Mix8(dGreen, green, w64), Lanes::Mix8(dBlue, blue, w64));
}

// One colour laid over RGB565 pixels by 8-bit coverages in 16-bit lanes (a glyph's): the pixel snaps to
// grey first; coverage 255 becomes the weight 256, which gives the colour exactly (the narrowed colour the
// full coverage stores), and coverage 0 gives the pixel back.
struct Glyph565 {
    explicit Glyph565(uint32_t color)
        : red(Lanes::Splat(static_cast<int32_t>((color >> 16) & 0xFF)))
        , green(Lanes::Splat(static_cast<int32_t>((color >> 8) & 0xFF)))
        , blue(Lanes::Splat(static_cast<int32_t>(color & 0xFF)))
    {
    }

    [[gnu::always_inline]] __m128i Mix(__m128i levels, __m128i pixels) const
    {
        __m128i dRed;
        __m128i dGreen;
        __m128i dBlue;
        Lanes::Widen565(pixels, dRed, dGreen, dBlue);
        SnapGrey(dRed, dGreen, dBlue);
        const __m128i w64 = _mm_slli_epi16(_mm_sub_epi16(levels, _mm_cmpeq_epi16(levels, Lanes::Splat(255))), 6);
        return Mix565(dRed, dGreen, dBlue, red, green, blue, w64);
    }

    __m128i red;
    __m128i green;
    __m128i blue;
};

// Four coverages as the low four 16-bit lanes.
[[gnu::always_inline]] inline __m128i FourLevels(const uint8_t* coverage)
{
    int32_t word;
    std::memcpy(&word, coverage, sizeof word);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
}

// A row of at least kPixels pixels, register by register: `make` mixes the register at a pixel index from
// the pixels as they are, `store` writes it there. A glyph's rows are short, so a per-pixel end would cost
// about as much as the rest: the row's last register overlaps the one before it instead. Each pixel's
// result depends only on its own first value and coverage, so the last register is mixed before any store
// and stored last, and the overlap gets the same bytes twice.
template <int32_t kPixels, class TMake, class TStore>
[[gnu::always_inline]] inline void OverlappingRow(int32_t count, TMake make, TStore store)
{
    const __m128i last = make(count - kPixels);
    for (int32_t i = 0; i + kPixels <= count; i += kPixels) {
        store(i, make(i));
    }
    store(count - kPixels, last);
}

#if defined(PEXL_AVX2_KERNELS)

// ---- AVX2: eight pixels a register, each 128-bit half as the SSE2 forms above ----

using Wide = Pexl_Lanes16Wide;

PEXL_AVX2 [[gnu::always_inline]] inline __m256i MixEight(__m256i d, __m256i s, __m256i weights)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = Wide::Mix7(
        _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi32(weights, weights));
    const __m256i high = Wide::Mix7(
        _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi32(weights, weights));
    return _mm256_and_si256(
        _mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb)));
}

PEXL_AVX2 [[gnu::always_inline]] inline __m256i PlaneWeights(__m256i plane, uint32_t alpha)
{
    __m256i coverage = _mm256_srli_epi32(plane, 24);
    if (alpha != 255) {
        const __m256i product = _mm256_mullo_epi16(coverage, _mm256_set1_epi32(static_cast<int32_t>(alpha)));
        coverage = _mm256_srli_epi32(
            _mm256_add_epi32(_mm256_add_epi32(product, _mm256_srli_epi32(product, 8)), _mm256_set1_epi32(1)), 8);
    }
    const __m256i weight = _mm256_srli_epi32(coverage, 1);
    return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}

// The source words mixed into eight pixels a register by the plane's weights (PlaneWeights), or without a
// plane by the halved global alpha.
PEXL_AVX2 int32_t MixRowAvx2(
    uint32_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count, uint32_t alpha)
{
    const __m256i global = _mm256_set1_epi32(static_cast<int32_t>((alpha >> 1) * 0x10001u));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* block = reinterpret_cast<__m256i*>(dest + i);
        const __m256i weights = plane != nullptr
            ? PlaneWeights(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(plane + i)), alpha)
            : global;
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        _mm256_storeu_si256(block, MixEight(_mm256_loadu_si256(block), words, weights));
    }
    return i;
}

PEXL_AVX2 [[gnu::always_inline]] inline __m256i Select(__m256i mask, __m256i a, __m256i b)
{
    return _mm256_or_si256(_mm256_and_si256(mask, a), _mm256_andnot_si256(mask, b));
}

// Glyph565 on sixteen lanes.
struct Glyph565Wide {
    PEXL_AVX2 explicit Glyph565Wide(uint32_t color)
        : red(Wide::Splat(static_cast<int32_t>((color >> 16) & 0xFF)))
        , green(Wide::Splat(static_cast<int32_t>((color >> 8) & 0xFF)))
        , blue(Wide::Splat(static_cast<int32_t>(color & 0xFF)))
    {
    }

    PEXL_AVX2 [[gnu::always_inline]] __m256i Mix(__m256i levels, __m256i pixels) const
    {
        __m256i dRed;
        __m256i dGreen;
        __m256i dBlue;
        Wide::Widen565(pixels, dRed, dGreen, dBlue);
        const __m256i grey = _mm256_and_si256(_mm256_cmpeq_epi16(dRed, dBlue),
            _mm256_cmpeq_epi16(_mm256_srli_epi16(dRed, 3), _mm256_srli_epi16(dGreen, 3)));
        dRed = Select(grey, dGreen, dRed);
        dBlue = Select(grey, dGreen, dBlue);
        const __m256i w64 =
            _mm256_slli_epi16(_mm256_sub_epi16(levels, _mm256_cmpeq_epi16(levels, Wide::Splat(255))), 6);
        return Wide::Narrow565(
            Wide::Mix8(dRed, red, w64), Wide::Mix8(dGreen, green, w64), Wide::Mix8(dBlue, blue, w64));
    }

    __m256i red;
    __m256i green;
    __m256i blue;
};

// Rows j to j + kRows - 1 of a rectangle, the last row standing in for those below the rectangle's end: a
// row given twice gets the same bytes twice.
template <int32_t kRows>
struct GlyphRows {
    GlyphRows(uint16_t* dest, uint32_t destStride, const uint8_t* coverage, uint32_t coverageStride, int32_t j,
        int32_t height)
    {
        for (int32_t k = 0; k < kRows; ++k) {
            const int32_t row = j + k < height ? j + k : height - 1;
            pixels[k] = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(row) * destStride);
            levels[k] = coverage + static_cast<size_t>(row) * coverageStride;
        }
    }
    uint16_t* pixels[kRows];
    const uint8_t* levels[kRows];
};

// Two rows of eight pixels from `at`, one a half.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i MixTwoRows(const Glyph565Wide& glyph, const GlyphRows<2>& rows, int32_t at)
{
    const __m256i pixels = _mm256_inserti128_si256(
        _mm256_castsi128_si256(Load(rows.pixels[0] + at)), Load(rows.pixels[1] + at), 1);
    const __m256i levels = _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows.levels[0] + at)),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows.levels[1] + at))));
    return glyph.Mix(levels, pixels);
}

PEXL_AVX2 [[gnu::always_inline]] inline void StoreTwoRows(const GlyphRows<2>& rows, int32_t at, __m256i mixed)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.pixels[0] + at), _mm256_castsi256_si128(mixed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.pixels[1] + at), _mm256_extracti128_si256(mixed, 1));
}

PEXL_AVX2 [[gnu::always_inline]] inline int32_t FourLevelsWord(const uint8_t* coverage)
{
    int32_t word;
    std::memcpy(&word, coverage, sizeof word);
    return word;
}

PEXL_AVX2 [[gnu::always_inline]] inline __m128i FourPixelsOfTwoRows(const uint16_t* first, const uint16_t* second)
{
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)));
}

// Four rows of four pixels from `at`, one a quarter.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i MixFourRows(const Glyph565Wide& glyph, const GlyphRows<4>& rows, int32_t at)
{
    const __m256i pixels = _mm256_inserti128_si256(
        _mm256_castsi128_si256(FourPixelsOfTwoRows(rows.pixels[0] + at, rows.pixels[1] + at)),
        FourPixelsOfTwoRows(rows.pixels[2] + at, rows.pixels[3] + at), 1);
    const __m128i low = _mm_unpacklo_epi32(
        _mm_cvtsi32_si128(FourLevelsWord(rows.levels[0] + at)), _mm_cvtsi32_si128(FourLevelsWord(rows.levels[1] + at)));
    const __m128i high = _mm_unpacklo_epi32(
        _mm_cvtsi32_si128(FourLevelsWord(rows.levels[2] + at)), _mm_cvtsi32_si128(FourLevelsWord(rows.levels[3] + at)));
    return glyph.Mix(_mm256_cvtepu8_epi16(_mm_unpacklo_epi64(low, high)), pixels);
}

PEXL_AVX2 [[gnu::always_inline]] inline void StoreFourRows(const GlyphRows<4>& rows, int32_t at, __m256i mixed)
{
    const __m128i low = _mm256_castsi256_si128(mixed);
    const __m128i high = _mm256_extracti128_si256(mixed, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.pixels[0] + at), low);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.pixels[1] + at), _mm_unpackhi_epi64(low, low));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.pixels[2] + at), high);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.pixels[3] + at), _mm_unpackhi_epi64(high, high));
}

// WeighRGB565 sixteen pixels a register; the pixels it leaves (fewer than sixteen) are the caller's.
PEXL_AVX2 int32_t WeighRGB565Avx2(uint16_t* dest, const uint16_t* values, const uint16_t* weights, int32_t count)
{
    const __m256i odd = Wide::Splat(1);
    int32_t i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i red;
        __m256i green;
        __m256i blue;
        Wide::Widen565(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + i)), red, green, blue);
        __m256i dRed;
        __m256i dGreen;
        __m256i dBlue;
        Wide::Widen565(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i)), dRed, dGreen, dBlue);
        const __m256i level = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        const __m256i w64 = _mm256_slli_epi16(_mm256_add_epi16(level, _mm256_and_si256(level, odd)), 6);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i),
            Wide::Narrow565(
                Wide::Mix8(dRed, red, w64), Wide::Mix8(dGreen, green, w64), Wide::Mix8(dBlue, blue, w64)));
    }
    return i;
}

// The rectangle of rows of at least four pixels: rows of eight or more two a register, shorter ones four a
// register, each row's last register overlapping the one before it as in OverlappingRow.
PEXL_AVX2 void ColoredRect565Avx2(uint16_t* dest, uint32_t destStride, const uint8_t* coverage,
    uint32_t coverageStride, int32_t width, int32_t height, uint32_t color)
{
    const Glyph565Wide glyph(color);
    if (width >= 8) {
        for (int32_t j = 0; j < height; j += 2) {
            const GlyphRows<2> rows(dest, destStride, coverage, coverageStride, j, height);
            const __m256i last = MixTwoRows(glyph, rows, width - 8);
            for (int32_t i = 0; i + 8 <= width; i += 8) {
                StoreTwoRows(rows, i, MixTwoRows(glyph, rows, i));
            }
            StoreTwoRows(rows, width - 8, last);
        }
        return;
    }
    for (int32_t j = 0; j < height; j += 4) {
        const GlyphRows<4> rows(dest, destStride, coverage, coverageStride, j, height);
        const __m256i last = MixFourRows(glyph, rows, width - 4);
        StoreFourRows(rows, 0, MixFourRows(glyph, rows, 0));
        StoreFourRows(rows, width - 4, last);
    }
}

#endif

#endif

// The source words mixed into the pixels by the plane's weights (PlaneWeights), or without a plane by the
// halved global alpha: eight pixels a register with AVX2, then four a register.
int32_t MixRow([[maybe_unused]] uint32_t* dest, [[maybe_unused]] const uint32_t* source,
    [[maybe_unused]] const uint32_t* plane, [[maybe_unused]] int32_t count, [[maybe_unused]] uint32_t alpha)
{
    int32_t i = 0;
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        i = MixRowAvx2(dest, source, plane, count, alpha);
    }
#endif
#if defined(__SSE2__)
    const __m128i global = _mm_set1_epi32(static_cast<int32_t>((alpha >> 1) * 0x10001u));
    for (; i + 4 <= count; i += 4) {
        auto* block = reinterpret_cast<__m128i*>(dest + i);
        const __m128i weights = plane != nullptr ? PlaneWeights(Load(plane + i), alpha) : global;
        _mm_storeu_si128(block, MixFour(_mm_loadu_si128(block), Load(source + i), weights));
    }
#endif
    return i;
}

} // namespace

void Pexl_SpanBlit::Copy(void* dest, const void* source, size_t bytes)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (bytes >= kStringMoveBytes) {
        asm volatile("rep movsb" : "+D"(dest), "+S"(source), "+c"(bytes) : : "memory");
        return;
    }
#endif
    std::memcpy(dest, source, bytes);
}

int32_t Pexl_SpanBlit::MixRGB32(uint32_t* dest, const uint32_t* source, int32_t count, uint32_t alpha)
{
    return MixRow(dest, source, nullptr, count, alpha);
}

int32_t Pexl_SpanBlit::BlendRGB32(
    uint32_t* dest, const uint32_t* source, const uint32_t* plane, int32_t count, uint32_t alpha)
{
    return MixRow(dest, source, plane, count, alpha);
}

int32_t Pexl_SpanBlit::CopyRGB565([[maybe_unused]] uint16_t* dest, [[maybe_unused]] const uint32_t* source,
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
        const __m128i coverage =
            _mm_packs_epi32(_mm_srli_epi32(Load(plane + i), 24), _mm_srli_epi32(Load(plane + i + 4), 24));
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
            SnapGrey(dRed, dGreen, dBlue);
            weight = _mm_sub_epi16(coverage, _mm_cmpeq_epi16(coverage, full));
        } else {
            // The narrowed source widened again; a product below 256 gives the weight 0, which keeps the
            // pixel. The weight is raised to the next even value.
            Lanes::Widen565(Lanes::Narrow565(red, green, blue), red, green, blue);
            const __m128i level = _mm_srli_epi16(_mm_mullo_epi16(coverage, global), 8);
            weight = _mm_add_epi16(level, _mm_and_si128(level, odd));
        }
        const __m128i w64 = _mm_slli_epi16(weight, 6);
        const __m128i mixed = Mix565(dRed, dGreen, dBlue, red, green, blue, w64);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), mixed);
    }
#endif
    return i;
}

int32_t Pexl_SpanBlit::ColoredRGB32([[maybe_unused]] uint32_t* dest, [[maybe_unused]] const uint8_t* coverage,
    [[maybe_unused]] int32_t count, [[maybe_unused]] uint32_t color)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // d + floor((c - d) w / 256) is floor((d (256 - w) + c w) / 256), whose sum stays below 65536.
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(color & Pexl_PixelMath::kRgb)), zero);
    const __m128i full = _mm_set1_epi32(static_cast<int32_t>(color));
    const __m128i rgb = _mm_set1_epi32(static_cast<int32_t>(Pexl_PixelMath::kRgb));
    const __m128i opaque = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m128i all = _mm_set1_epi32(255);
    const __m128i limit = Lanes::Splat(256);
    const auto mix = [&](__m128i d, __m128i w) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(limit, w)), _mm_mullo_epi16(channels, w)), 8);
    };
    const auto four = [&](int32_t at) {
        // The four coverages as 16-bit lanes, then each in the four lanes of its pixel's channels.
        const __m128i levels = FourLevels(coverage + at);
        const __m128i pairs = _mm_unpacklo_epi16(levels, levels);
        const __m128i d = Load(dest + at);
        const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs)),
            mix(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs)));
        const __m128i whole = _mm_cmpeq_epi32(_mm_unpacklo_epi16(levels, zero), all);
        return Lanes::Select(whole, full, _mm_or_si128(_mm_and_si128(mixed, rgb), opaque));
    };
    if (count >= 4) {
        OverlappingRow<4>(count, four,
            [&](int32_t at, __m128i pixels) { _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + at), pixels); });
        i = count;
    }
#endif
    return i;
}

int32_t Pexl_SpanBlit::ColoredRGB565([[maybe_unused]] uint16_t* dest, [[maybe_unused]] const uint8_t* coverage,
    [[maybe_unused]] int32_t count, [[maybe_unused]] uint32_t color)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const Glyph565 glyph(color);
    const __m128i zero = _mm_setzero_si128();
    // Eight pixels, or four in the low half of the lanes (a glyph's rows are often narrower than eight).
    const auto eight = [&](int32_t at) {
        const __m128i levels =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage + at)), zero);
        return glyph.Mix(levels, Load(dest + at));
    };
    const auto four = [&](int32_t at) {
        return glyph.Mix(FourLevels(coverage + at), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dest + at)));
    };
    if (count >= 8) {
        OverlappingRow<8>(count, eight,
            [&](int32_t at, __m128i pixels) { _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + at), pixels); });
        i = count;
    } else if (count >= 4) {
        OverlappingRow<4>(count, four,
            [&](int32_t at, __m128i pixels) { _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + at), pixels); });
        i = count;
    }
#endif
    return i;
}

bool Pexl_SpanBlit::ColoredRectRGB565([[maybe_unused]] uint16_t* dest, [[maybe_unused]] uint32_t destStride,
    [[maybe_unused]] const uint8_t* coverage, [[maybe_unused]] uint32_t coverageStride,
    [[maybe_unused]] int32_t width, [[maybe_unused]] int32_t height, [[maybe_unused]] uint32_t color)
{
#if defined(__SSE2__)
    if (width < 4 || height < 1) {
        return false;
    }
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        ColoredRect565Avx2(dest, destStride, coverage, coverageStride, width, height, color);
        return true;
    }
#endif
    if (width >= 8) {
        for (int32_t j = 0; j < height; ++j) {
            ColoredRGB565(reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(j) * destStride),
                coverage + static_cast<size_t>(j) * coverageStride, width, color);
        }
        return true;
    }
    // Two rows of four pixels a register.
    const Glyph565 glyph(color);
    const __m128i zero = _mm_setzero_si128();
    for (int32_t j = 0; j < height; j += 2) {
        const int32_t next = j + 1 < height ? j + 1 : j;
        auto* first = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(j) * destStride);
        auto* second = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(next) * destStride);
        const uint8_t* firstLevels = coverage + static_cast<size_t>(j) * coverageStride;
        const uint8_t* secondLevels = coverage + static_cast<size_t>(next) * coverageStride;
        const auto two = [&](int32_t at) {
            int32_t words[2];
            std::memcpy(&words[0], firstLevels + at, sizeof words[0]);
            std::memcpy(&words[1], secondLevels + at, sizeof words[1]);
            const __m128i levels = _mm_unpacklo_epi8(
                _mm_unpacklo_epi32(_mm_cvtsi32_si128(words[0]), _mm_cvtsi32_si128(words[1])), zero);
            const __m128i pixels = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + at)),
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + at)));
            return glyph.Mix(levels, pixels);
        };
        OverlappingRow<4>(width, two, [&](int32_t at, __m128i pixels) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(first + at), pixels);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(second + at), _mm_unpackhi_epi64(pixels, pixels));
        });
    }
    return true;
#else
    return false;
#endif
}

int32_t Pexl_SpanBlit::WeighRGB32([[maybe_unused]] uint32_t* dest, [[maybe_unused]] const uint32_t* values,
    [[maybe_unused]] const uint16_t* weights, [[maybe_unused]] int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        // The halved weights (256 gives 128, the value itself) in both halves of their pixel's word.
        const __m128i levels = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + i)), zero);
        const __m128i halves = _mm_srli_epi32(levels, 1);
        auto* block = reinterpret_cast<__m128i*>(dest + i);
        const __m128i d = _mm_loadu_si128(block);
        const __m128i mixed = MixFour(d, Load(values + i), _mm_or_si128(halves, _mm_slli_epi32(halves, 16)));
        _mm_storeu_si128(block, Lanes::Select(_mm_cmpeq_epi32(levels, zero), d, mixed));
    }
#endif
    return i;
}

int32_t Pexl_SpanBlit::WeighRGB565([[maybe_unused]] uint16_t* dest, [[maybe_unused]] const uint16_t* values,
    [[maybe_unused]] const uint16_t* weights, [[maybe_unused]] int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        i = WeighRGB565Avx2(dest, values, weights, count);
    }
#endif
    const __m128i odd = Lanes::Splat(1);
    for (; i + 8 <= count; i += 8) {
        __m128i red;
        __m128i green;
        __m128i blue;
        Lanes::Widen565(Load(values + i), red, green, blue);
        __m128i dRed;
        __m128i dGreen;
        __m128i dBlue;
        Lanes::Widen565(Load(dest + i), dRed, dGreen, dBlue);
        // Weight 0 gives the pixel back and 256 the value: a widened word narrows to itself.
        const __m128i level = Load(weights + i);
        const __m128i w64 = _mm_slli_epi16(_mm_add_epi16(level, _mm_and_si128(level, odd)), 6);
        const __m128i mixed = Mix565(dRed, dGreen, dBlue, red, green, blue, w64);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), mixed);
    }
#endif
    return i;
}
