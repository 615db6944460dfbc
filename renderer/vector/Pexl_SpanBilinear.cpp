#include "vector/Pexl_SpanBilinear.h"

#include "geometry/Pexl_Scratch.h"
#include "vector/Pexl_Lanes16.h"
#include "vector/Pexl_Lanes16Wide.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)

namespace {

using Lanes = Pexl_Lanes16;

// The helpers are always inlined: each is called a few times a register's worth of pixels.

// A span's positions on one axis: the scalar position of the next pixel, which gives its row or column,
// and a register of four consecutive positions, which gives the weights. Both advance in unsigned
// arithmetic, which wraps where a step past the last pixel leaves the 32-bit range; every position of a
// pixel drawn lies inside the source, so it is never negative.
struct Axis {
    uint32_t next;
    uint32_t step;
    __m128i lanes;
    __m128i advance;

    Axis(int32_t position, int32_t stepping, uint32_t skip)
        : next(static_cast<uint32_t>(position))
        , step(static_cast<uint32_t>(stepping))
    {
        const uint32_t p = next + skip * step;
        lanes = _mm_setr_epi32(static_cast<int32_t>(p), static_cast<int32_t>(p + step),
            static_cast<int32_t>(p + 2 * step), static_cast<int32_t>(p + 3 * step));
        advance = _mm_set1_epi32(static_cast<int32_t>(step * 4));
    }

    // The integer part of the next pixel's position, moving on to the pixel after it.
    [[gnu::always_inline]] uint32_t Take()
    {
        const uint32_t whole = next >> 16;
        next += step;
        return whole;
    }
};

// The top left pixel of the next pixel's neighbourhood, moving both axes on.
template <class TPixel>
[[gnu::always_inline]] inline const TPixel* Corner(const TPixel* pixels, size_t width, Axis& x, Axis& y)
{
    const uint32_t row = y.Take();
    return pixels + row * width + x.Take();
}

// The row width in pixels, or false when the rows are not whole pixels of the size.
bool RowPixels(uint32_t stride, uint32_t bytesPerPixel, size_t& width)
{
    width = stride / bytesPerPixel;
    return width * bytesPerPixel == stride;
}

// ---- 32-bit words: four channels a pixel in 16-bit lanes, two pixels a register ----

// The 7-bit weight at each of four positions ((position >> 8) & 0xFF, halved), in both halves of its word.
[[gnu::always_inline]] inline __m128i Weights7(__m128i positions)
{
    const __m128i weight = _mm_and_si128(_mm_mulhi_epu16(positions, Lanes::Splat(128)), _mm_set1_epi32(0x7F));
    return _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
}

// The pixels at a and b mixed across with their right neighbours by the weights (lanes 0 to 3 the first
// pixel's, 4 to 7 the second's).
[[gnu::always_inline]] inline __m128i AcrossTwo(const uint32_t* a, const uint32_t* b, __m128i weights)
{
    const __m128i zero = _mm_setzero_si128();
    // Left pixels of both, then right pixels of both.
    const __m128i pairs = _mm_unpacklo_epi32(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    return Lanes::Mix7(_mm_unpacklo_epi8(pairs, zero), _mm_unpackhi_epi8(pairs, zero), weights);
}

// Two pixels of 2 x 2 neighbourhoods whose top left pixels lie at a and b: each row mixed across, then
// the two rows down.
[[gnu::always_inline]] inline __m128i TwoPixels(
    const uint32_t* a, const uint32_t* b, size_t stride, __m128i across, __m128i down)
{
    return Lanes::Mix7(AcrossTwo(a, b, across), AcrossTwo(a + stride, b + stride, across), down);
}

// ---- RGB565 words: one pixel a 16-bit lane, the channels in three registers ----

// The 8-bit weight at each of eight positions (two registers of four), raised to the next even value and
// multiplied by 64 for Pexl_Lanes16::Mix8.
[[gnu::always_inline]] inline __m128i Weights8(__m128i first, __m128i second)
{
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i one = _mm_set1_epi32(1);
    const auto even = [&](__m128i positions) {
        const __m128i weight = _mm_and_si128(_mm_mulhi_epu16(positions, Lanes::Splat(256)), byte);
        return _mm_add_epi32(weight, _mm_and_si128(weight, one));
    };
    return _mm_mullo_epi16(_mm_packs_epi32(even(first), even(second)), Lanes::Splat(64));
}

struct Channels {
    __m128i red;
    __m128i green;
    __m128i blue;

    [[gnu::always_inline]] static Channels Of(__m128i words)
    {
        Channels channels;
        Lanes::Widen565(words, channels.red, channels.green, channels.blue);
        return channels;
    }

    [[gnu::always_inline]] static Channels Mix(const Channels& a, const Channels& b, __m128i w64)
    {
        return {Lanes::Mix8(a.red, b.red, w64), Lanes::Mix8(a.green, b.green, w64), Lanes::Mix8(a.blue, b.blue, w64)};
    }
};

// One row of eight neighbourhoods whose top left pixels lie at the corners (moved by `down` pixels): each
// pair of neighbouring pixels is read as one 32-bit word, and the words are sorted into the left pixels
// and the right pixels by three rounds of interleaving, which are then mixed across.
[[gnu::always_inline]] inline Channels Across(const uint16_t* const* corners, size_t down, __m128i w64)
{
    const auto pair = [&](int n) { return _mm_loadu_si32(corners[n] + down); };
    // l0 l1 r0 r1, l2 l3 r2 r3, ... then l0 l1 l2 l3 r0 r1 r2 r3, l4 ... r7.
    const __m128i low = _mm_unpacklo_epi32(_mm_unpacklo_epi16(pair(0), pair(1)), _mm_unpacklo_epi16(pair(2), pair(3)));
    const __m128i high = _mm_unpacklo_epi32(_mm_unpacklo_epi16(pair(4), pair(5)), _mm_unpacklo_epi16(pair(6), pair(7)));
    return Channels::Mix(
        Channels::Of(_mm_unpacklo_epi64(low, high)), Channels::Of(_mm_unpackhi_epi64(low, high)), w64);
}

int32_t Word32Sse2(uint32_t* out, const uint32_t* words, size_t width, int32_t u, int32_t v, int32_t du, int32_t dv,
    int32_t count, uint32_t keep)
{
    Axis x(u, du, 0);
    Axis y(v, dv, 0);
    const __m128i kept = _mm_set1_epi32(static_cast<int32_t>(keep));
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const uint32_t* c0 = Corner(words, width, x, y);
        const uint32_t* c1 = Corner(words, width, x, y);
        const uint32_t* c2 = Corner(words, width, x, y);
        const uint32_t* c3 = Corner(words, width, x, y);
        const __m128i wx = Weights7(x.lanes);
        const __m128i wy = Weights7(y.lanes);
        const __m128i first = TwoPixels(c0, c1, width, _mm_shuffle_epi32(wx, _MM_SHUFFLE(1, 1, 0, 0)),
            _mm_shuffle_epi32(wy, _MM_SHUFFLE(1, 1, 0, 0)));
        const __m128i second = TwoPixels(c2, c3, width, _mm_shuffle_epi32(wx, _MM_SHUFFLE(3, 3, 2, 2)),
            _mm_shuffle_epi32(wy, _MM_SHUFFLE(3, 3, 2, 2)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(_mm_packus_epi16(first, second), kept));
        x.lanes = _mm_add_epi32(x.lanes, x.advance);
        y.lanes = _mm_add_epi32(y.lanes, y.advance);
    }
    return i;
}

// One source row mixed across at every column: the pairs of columns k and k + 1 (k even) into register
// k / 2 of `mixed`, by their weights.
void MixAcross(const uint32_t* row, const int32_t* columns, const __m128i* weights, int32_t count, __m128i* mixed)
{
    for (int32_t k = 0; k + 2 <= count; k += 2) {
        mixed[k / 2] = AcrossTwo(row + columns[k], row + columns[k + 1], weights[k / 2]);
    }
}

// Two rows mixed across, mixed down into count pixels.
void MixDown(const __m128i* top, const __m128i* bottom, __m128i down, int32_t count, __m128i kept, uint32_t* out)
{
    for (int32_t k = 0; k + 4 <= count; k += 4) {
        const __m128i first = Lanes::Mix7(top[k / 2], bottom[k / 2], down);
        const __m128i second = Lanes::Mix7(top[k / 2 + 1], bottom[k / 2 + 1], down);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_and_si128(_mm_packus_epi16(first, second), kept));
    }
}

int32_t RGB565Sse2(uint16_t* out, const uint16_t* words, size_t width, int32_t u, int32_t v, int32_t du, int32_t dv,
    int32_t count)
{
    // The weights of pixels 0 to 3 and 4 to 7 of each group of eight.
    Axis x(u, du, 0);
    Axis y(v, dv, 0);
    __m128i x4 = Axis(u, du, 4).lanes;
    __m128i y4 = Axis(v, dv, 4).lanes;
    const __m128i xEight = _mm_add_epi32(x.advance, x.advance);
    const __m128i yEight = _mm_add_epi32(y.advance, y.advance);
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const uint16_t* const corners[8] = {Corner(words, width, x, y), Corner(words, width, x, y),
            Corner(words, width, x, y), Corner(words, width, x, y), Corner(words, width, x, y),
            Corner(words, width, x, y), Corner(words, width, x, y), Corner(words, width, x, y)};
        const __m128i wx = Weights8(x.lanes, x4);
        const __m128i wy = Weights8(y.lanes, y4);
        const Channels mixed = Channels::Mix(Across(corners, 0, wx), Across(corners, width, wx), wy);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Lanes::Narrow565(mixed.red, mixed.green, mixed.blue));
        x.lanes = _mm_add_epi32(x.lanes, xEight);
        x4 = _mm_add_epi32(x4, xEight);
        y.lanes = _mm_add_epi32(y.lanes, yEight);
        y4 = _mm_add_epi32(y4, yEight);
    }
    return i;
}

#if defined(PEXL_AVX2_KERNELS)

// ---- AVX2: the same arithmetic on 256-bit registers ----
// Each 128-bit half of a register works as the SSE2 kernels' registers do; the results are put back in
// order before they are stored.

using Wide = Pexl_Lanes16Wide;

// The AVX2 kernels find their pixels by one multiply-add of 16-bit halves (Offsets), which takes rows
// narrower than this many pixels.
constexpr size_t kWideRowLimit = 32768;

// The positions of eight pixels of a span, pixel n at position + n x step (wrapping in 32 bits).
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Positions8(int32_t position, int32_t step, __m256i pixels)
{
    return _mm256_add_epi32(_mm256_set1_epi32(position), _mm256_mullo_epi32(pixels, _mm256_set1_epi32(step)));
}

// Eight pixel numbers from `first` on, those past `last` replaced by it: lanes past a span's end repeat its
// last pixel, so every neighbourhood they read lies inside the source.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Pixels8(int32_t first, int32_t last)
{
    return _mm256_min_epi32(
        _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(first)), _mm256_set1_epi32(last));
}

// The offsets, in pixels from the first of the source, of the top left pixels at eight positions: y times
// the row width plus x by one multiply-add of 16-bit halves (coordinates and width lie below 32768).
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Offsets(__m256i u, __m256i v, __m256i rowWidth)
{
    const __m256i xy = _mm256_or_si256(
        _mm256_srli_epi32(u, 16), _mm256_and_si256(v, _mm256_set1_epi32(static_cast<int32_t>(0xFFFF0000u))));
    return _mm256_madd_epi16(xy, rowWidth);
}

// Four pixels of 32-bit neighbourhoods from their top and bottom pairs, each register holding in each
// half the left pixels of two neighbourhoods and then their right pixels.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i FourPixels(__m256i top, __m256i bottom, __m256i across, __m256i down)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i upper = Wide::Mix7(_mm256_unpacklo_epi8(top, zero), _mm256_unpackhi_epi8(top, zero), across);
    const __m256i lower = Wide::Mix7(_mm256_unpacklo_epi8(bottom, zero), _mm256_unpackhi_epi8(bottom, zero), across);
    return Wide::Mix7(upper, lower, down);
}

// Offset n of four, which is never negative: read unsigned, it indexes without a sign extension.
template <int kLane>
PEXL_AVX2 [[gnu::always_inline]] inline uint32_t Offset(__m128i offsets)
{
    return static_cast<uint32_t>(_mm_extract_epi32(offsets, kLane));
}

// A pixel and its right neighbour.
PEXL_AVX2 [[gnu::always_inline]] inline __m128i LoadPair(const uint32_t* p)
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// The pairs of one row of four neighbourhoods at the offsets (pixels from `first`), sorted as FourPixels
// reads them.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Pairs4(const uint32_t* first, __m128i offsets)
{
    const __m128i ab = _mm_unpacklo_epi32(
        LoadPair(first + Offset<0>(offsets)), LoadPair(first + Offset<1>(offsets)));
    const __m128i cd = _mm_unpacklo_epi32(
        LoadPair(first + Offset<2>(offsets)), LoadPair(first + Offset<3>(offsets)));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(ab), cd, 1);
}

// The 7-bit weights of eight positions in both halves of their words.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Weights7x8(__m256i positions)
{
    const __m256i weight = _mm256_and_si256(_mm256_mulhi_epu16(positions, Wide::Splat(128)), _mm256_set1_epi32(0x7F));
    return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}

// Eight 32-bit pixels at the positions, packed in order and cut to the kept bits.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i EightPixels(
    const uint32_t* words, size_t width, __m256i x, __m256i y, __m256i kept)
{
    const __m256i firstHalf = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i secondHalf = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    const __m256i offsets = Offsets(x, y, _mm256_set1_epi32(static_cast<int32_t>((width << 16) | 1)));
    const __m128i low = _mm256_castsi256_si128(offsets);
    const __m128i high = _mm256_extracti128_si256(offsets, 1);
    const __m256i wx = Weights7x8(x);
    const __m256i wy = Weights7x8(y);
    const uint32_t* bottom = words + width;
    const __m256i first = FourPixels(Pairs4(words, low), Pairs4(bottom, low),
        _mm256_permutevar8x32_epi32(wx, firstHalf), _mm256_permutevar8x32_epi32(wy, firstHalf));
    const __m256i second = FourPixels(Pairs4(words, high), Pairs4(bottom, high),
        _mm256_permutevar8x32_epi32(wx, secondHalf), _mm256_permutevar8x32_epi32(wy, secondHalf));
    // Pixels 0 1 4 5 | 2 3 6 7 after packing, by 64-bit groups.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), _MM_SHUFFLE(3, 1, 2, 0));
    return _mm256_and_si256(packed, kept);
}

// The whole span (rows narrower than kWideRowLimit), the pixels after the last eight through a register
// whose lanes past the end repeat the last position.
PEXL_AVX2 int32_t Word32Avx2(uint32_t* out, const uint32_t* words, size_t width, int32_t u, int32_t v, int32_t du,
    int32_t dv, int32_t count, uint32_t keep)
{
    const __m256i kept = _mm256_set1_epi32(static_cast<int32_t>(keep));
    constexpr int32_t kNoEnd = INT32_MAX;
    __m256i x = Positions8(u, du, Pixels8(0, kNoEnd));
    __m256i y = Positions8(v, dv, Pixels8(0, kNoEnd));
    const __m256i xAdvance = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(du) * 8));
    const __m256i yAdvance = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(dv) * 8));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), EightPixels(words, width, x, y, kept));
        x = _mm256_add_epi32(x, xAdvance);
        y = _mm256_add_epi32(y, yAdvance);
    }
    if (i < count) {
        alignas(32) uint32_t rest[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(rest),
            EightPixels(words, width, Positions8(u, du, Pixels8(i, count - 1)),
                Positions8(v, dv, Pixels8(i, count - 1)), kept));
        std::memcpy(out + i, rest, static_cast<size_t>(count - i) * sizeof(uint32_t));
        i = count;
    }
    return i;
}

// The 8-bit weights of sixteen positions (two registers of eight), raised to even values and multiplied
// by 64, in the order the pairs are packed in.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Weights8x16(__m256i first, __m256i second)
{
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i a = _mm256_and_si256(_mm256_mulhi_epu16(first, Wide::Splat(256)), byte);
    const __m256i b = _mm256_and_si256(_mm256_mulhi_epu16(second, Wide::Splat(256)), byte);
    const __m256i even = _mm256_packus_epi32(
        _mm256_add_epi32(a, _mm256_and_si256(a, one)), _mm256_add_epi32(b, _mm256_and_si256(b, one)));
    return _mm256_slli_epi16(even, 6);
}

struct Channels256 {
    __m256i red;
    __m256i green;
    __m256i blue;
};

PEXL_AVX2 [[gnu::always_inline]] inline Channels256 Widen(__m256i words)
{
    Channels256 channels;
    Wide::Widen565(words, channels.red, channels.green, channels.blue);
    return channels;
}

PEXL_AVX2 [[gnu::always_inline]] inline Channels256 Mix(const Channels256& a, const Channels256& b, __m256i w64)
{
    return {Wide::Mix8(a.red, b.red, w64), Wide::Mix8(a.green, b.green, w64), Wide::Mix8(a.blue, b.blue, w64)};
}

// One row of sixteen neighbourhoods from their pairs (left pixel in the low half of each word):
// the left and the right pixels packed apart, widened and mixed across.
PEXL_AVX2 [[gnu::always_inline]] inline Channels256 Across16(__m256i first, __m256i second, __m256i w64)
{
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256i left = _mm256_packus_epi32(_mm256_and_si256(first, low), _mm256_and_si256(second, low));
    const __m256i right = _mm256_packus_epi32(_mm256_srli_epi32(first, 16), _mm256_srli_epi32(second, 16));
    return Mix(Widen(left), Widen(right), w64);
}

// A pixel and its right neighbour as one 32-bit word (the left pixel in the low half).
PEXL_AVX2 [[gnu::always_inline]] inline int32_t LoadPair(const uint16_t* p)
{
    int32_t pair;
    std::memcpy(&pair, p, sizeof pair);
    return pair;
}

// The pairs of one row of four neighbourhoods at the offsets (pixels from `first`), in order.
PEXL_AVX2 [[gnu::always_inline]] inline __m128i Pairs4(const uint16_t* first, __m128i at)
{
    __m128i pairs = _mm_cvtsi32_si128(LoadPair(first + Offset<0>(at)));
    pairs = _mm_insert_epi32(pairs, LoadPair(first + Offset<1>(at)), 1);
    pairs = _mm_insert_epi32(pairs, LoadPair(first + Offset<2>(at)), 2);
    return _mm_insert_epi32(pairs, LoadPair(first + Offset<3>(at)), 3);
}

// And of eight.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i Pairs8(const uint16_t* first, __m256i offsets)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Pairs4(first, _mm256_castsi256_si128(offsets))),
        Pairs4(first, _mm256_extracti128_si256(offsets, 1)), 1);
}

// Sixteen RGB565 pixels at the positions (pixels 0 to 7 and 8 to 15), in order.
PEXL_AVX2 [[gnu::always_inline]] inline __m256i SixteenPixels(
    const uint16_t* words, size_t width, __m256i x0, __m256i x1, __m256i y0, __m256i y1)
{
    const __m256i rowWidth = _mm256_set1_epi32(static_cast<int32_t>((width << 16) | 1));
    const __m256i offsets0 = Offsets(x0, y0, rowWidth);
    const __m256i offsets1 = Offsets(x1, y1, rowWidth);
    const __m256i wx = Weights8x16(x0, x1);
    const __m256i wy = Weights8x16(y0, y1);
    const uint16_t* bottom = words + width;
    const Channels256 upper = Across16(Pairs8(words, offsets0), Pairs8(words, offsets1), wx);
    const Channels256 lower = Across16(Pairs8(bottom, offsets0), Pairs8(bottom, offsets1), wx);
    const Channels256 mixed = Mix(upper, lower, wy);
    // Pixels 0-3 8-11 | 4-7 12-15 after packing, by 64-bit groups.
    return _mm256_permute4x64_epi64(Wide::Narrow565(mixed.red, mixed.green, mixed.blue), _MM_SHUFFLE(3, 1, 2, 0));
}

// The whole span, as Word32Avx2 draws it.
PEXL_AVX2 int32_t RGB565Avx2(uint16_t* out, const uint16_t* words, size_t width, int32_t u, int32_t v, int32_t du,
    int32_t dv, int32_t count)
{
    constexpr int32_t kNoEnd = INT32_MAX;
    __m256i x0 = Positions8(u, du, Pixels8(0, kNoEnd));
    __m256i x1 = Positions8(u, du, Pixels8(8, kNoEnd));
    __m256i y0 = Positions8(v, dv, Pixels8(0, kNoEnd));
    __m256i y1 = Positions8(v, dv, Pixels8(8, kNoEnd));
    const __m256i xAdvance = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(du) * 16));
    const __m256i yAdvance = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(dv) * 16));
    int32_t i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), SixteenPixels(words, width, x0, x1, y0, y1));
        x0 = _mm256_add_epi32(x0, xAdvance);
        x1 = _mm256_add_epi32(x1, xAdvance);
        y0 = _mm256_add_epi32(y0, yAdvance);
        y1 = _mm256_add_epi32(y1, yAdvance);
    }
    if (i < count) {
        alignas(32) uint16_t rest[16];
        _mm256_store_si256(reinterpret_cast<__m256i*>(rest),
            SixteenPixels(words, width, Positions8(u, du, Pixels8(i, count - 1)),
                Positions8(u, du, Pixels8(i + 8, count - 1)), Positions8(v, dv, Pixels8(i, count - 1)),
                Positions8(v, dv, Pixels8(i + 8, count - 1))));
        std::memcpy(out + i, rest, static_cast<size_t>(count - i) * sizeof(uint16_t));
        i = count;
    }
    return i;
}

#endif

} // namespace

#endif

int32_t Pexl_SpanBilinear::Word32([[maybe_unused]] uint32_t* out, [[maybe_unused]] const uint8_t* pixels,
    [[maybe_unused]] uint32_t stride, [[maybe_unused]] int32_t u, [[maybe_unused]] int32_t v,
    [[maybe_unused]] int32_t du, [[maybe_unused]] int32_t dv, [[maybe_unused]] int32_t count,
    [[maybe_unused]] uint32_t keep)
{
#if defined(__SSE2__)
    size_t width = 0;
    if (!RowPixels(stride, 4, width)) {
        return 0;
    }
    const auto* words = reinterpret_cast<const uint32_t*>(pixels);
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2) && width < kWideRowLimit) {
        return Word32Avx2(out, words, width, u, v, du, dv, count, keep);
    }
#endif
    return Word32Sse2(out, words, width, u, v, du, dv, count, keep);
#else
    return 0;
#endif
}

int32_t Pexl_SpanBilinear::Word32Rect([[maybe_unused]] uint32_t* out, [[maybe_unused]] uint32_t outStride,
    [[maybe_unused]] const uint8_t* pixels, [[maybe_unused]] uint32_t stride, [[maybe_unused]] int32_t u,
    [[maybe_unused]] int32_t du, [[maybe_unused]] int32_t columns, [[maybe_unused]] int32_t v,
    [[maybe_unused]] int32_t dv, [[maybe_unused]] int32_t rows, [[maybe_unused]] uint32_t keep)
{
#if defined(__SSE2__)
    size_t width = 0;
    const int32_t done = columns - columns % 4;
    if (!RowPixels(stride, 4, width) || done <= 0 || rows <= 0) {
        return 0;
    }
    // Two rows mixed across and the weights, 8 bytes a column each, then the columns, 4 bytes each, on a
    // 16-byte boundary.
    const auto n = static_cast<size_t>(done);
    uint8_t* scratch = Pexl_Scratch::SampleRows(n * 28 + 15);
    auto* first = reinterpret_cast<__m128i*>((reinterpret_cast<uintptr_t>(scratch) + 15) & ~uintptr_t{15});
    __m128i* const mixed[2] = {first, first + n / 2};
    __m128i* const weights = first + n;
    auto* const at = reinterpret_cast<int32_t*>(first + n + n / 2);
    uint32_t x = static_cast<uint32_t>(u);
    for (size_t k = 0; k < n; k += 2) {
        const auto w0 = static_cast<int16_t>((x >> 9) & 0x7F);
        at[k] = static_cast<int32_t>(x >> 16);
        x += static_cast<uint32_t>(du);
        const auto w1 = static_cast<int16_t>((x >> 9) & 0x7F);
        at[k + 1] = static_cast<int32_t>(x >> 16);
        x += static_cast<uint32_t>(du);
        weights[k / 2] = _mm_setr_epi16(w0, w0, w0, w0, w1, w1, w1, w1);
    }
    const auto* words = reinterpret_cast<const uint32_t*>(pixels);
    const __m128i kept = _mm_set1_epi32(static_cast<int32_t>(keep));
    // The source rows the two mixed rows hold.
    int64_t held[2] = {-1, -1};
    const auto hold = [&](int slot, int64_t row) {
        MixAcross(words + static_cast<size_t>(row) * width, at, weights, done, mixed[slot]);
        held[slot] = row;
    };
    auto* target = reinterpret_cast<uint8_t*>(out);
    int64_t y = v;
    for (int32_t j = 0; j < rows; ++j) {
        const int64_t row = y >> 16;
        int top = held[0] == row ? 0 : held[1] == row ? 1 : -1;
        int bottom = held[0] == row + 1 ? 0 : held[1] == row + 1 ? 1 : -1;
        if (top < 0) {
            top = bottom == 0 ? 1 : 0;
            hold(top, row);
        }
        if (bottom < 0) {
            bottom = 1 - top;
            hold(bottom, row + 1);
        }
        const __m128i down = Lanes::Splat(static_cast<int32_t>((y >> 9) & 0x7F));
        MixDown(mixed[top], mixed[bottom], down, done, kept, reinterpret_cast<uint32_t*>(target));
        target += outStride;
        y += dv;
    }
    return done;
#else
    return 0;
#endif
}

int32_t Pexl_SpanBilinear::RGB565([[maybe_unused]] uint16_t* out, [[maybe_unused]] const uint8_t* pixels,
    [[maybe_unused]] uint32_t stride, [[maybe_unused]] int32_t u, [[maybe_unused]] int32_t v,
    [[maybe_unused]] int32_t du, [[maybe_unused]] int32_t dv, [[maybe_unused]] int32_t count)
{
#if defined(__SSE2__)
    size_t width = 0;
    if (!RowPixels(stride, 2, width)) {
        return 0;
    }
    const auto* words = reinterpret_cast<const uint16_t*>(pixels);
#if defined(PEXL_AVX2_KERNELS)
    if (Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2) && width < kWideRowLimit) {
        return RGB565Avx2(out, words, width, u, v, du, dv, count);
    }
#endif
    return RGB565Sse2(out, words, width, u, v, du, dv, count);
#else
    return 0;
#endif
}
