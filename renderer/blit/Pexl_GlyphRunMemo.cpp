#include "blit/Pexl_GlyphRunMemo.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"
#include "vector/Pexl_Lanes16Wide.h"
#include "vector/Pexl_VectorPaths.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

namespace {

uint64_t Word(const uint8_t* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
}

void PutWord(uint8_t* at, uint64_t word)
{
    std::memcpy(at, &word, sizeof(word));
}

// Whether n bytes are equal: 16 bytes a step where the build has SSE2, else 8, the last step overlapping
// the one before (short rows and glyphs: no library call for each).
[[gnu::always_inline]] inline bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n)
{
#if defined(__SSE2__)
    if (n >= 16) {
        const auto differs = [a, b](size_t at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
            return _mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) != 0xFFFF;
        };
        for (size_t i = 0; i + 16 < n; i += 16) {
            if (differs(i)) {
                return false;
            }
        }
        return !differs(n - 16);
    }
#endif
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (Word(a + i) != Word(b + i)) {
                return false;
            }
        }
        return Word(a + n - 8) == Word(b + n - 8);
    }
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Copies n bytes in the steps SameBytes compares them in.
[[gnu::always_inline]] inline void CopyBytes(uint8_t* to, const uint8_t* from, size_t n)
{
#if defined(__SSE2__)
    if (n >= 16) {
        const auto copy = [to, from](size_t at) {
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
        };
        for (size_t i = 0; i + 16 < n; i += 16) {
            copy(i);
        }
        copy(n - 16);
        return;
    }
#endif
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            PutWord(to + i, Word(from + i));
        }
        PutWord(to + n - 8, Word(from + n - 8));
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        to[i] = from[i];
    }
}

// The bytes of a pixel value repeated (pixels of 1, 2 or 4 bytes): a row of one value is compared with
// them step by step, each step starting at a whole pixel since the steps are multiples of a pixel's size.
struct Pattern {
    Pattern(uint32_t value, uint32_t pixelBytes)
    {
        const uint32_t word = pixelBytes == 1 ? (value & 0xFFu) * 0x01010101u
            : pixelBytes == 2                 ? (value & 0xFFFFu) * 0x00010001u
                                              : value;
        for (uint32_t i = 0; i < sizeof(bytes); i += 4) {
            std::memcpy(bytes + i, &word, 4);
        }
    }
    uint8_t bytes[32];
};

// The rectangle of a kept run on the screen, and what it held before the run: rows of their own, or one
// value in every pixel.
struct Rectangle {
    uint8_t* corner;
    uint32_t stride;
    size_t rowBytes;
    int32_t height;
    const uint8_t* before;
    const Pattern* value;
};

// Whether the rectangle holds what it held before the run, row by row, each row that does being replaced
// by the run's row of `after` at once; a row that differs puts back the rows written before it, so that a
// false leaves the rectangle as it was.
bool ReplayRows(const Rectangle& rect, const uint8_t* after)
{
    for (int32_t j = 0; j < rect.height; ++j) {
        uint8_t* row = rect.corner + static_cast<size_t>(j) * rect.stride;
        bool same = true;
        if (rect.value == nullptr) {
            same = SameBytes(row, rect.before + j * rect.rowBytes, rect.rowBytes);
        } else if (rect.rowBytes >= 16) {
            for (size_t i = 0; same && i + 16 < rect.rowBytes; i += 16) {
                same = SameBytes(row + i, rect.value->bytes, 16);
            }
            same = same && SameBytes(row + rect.rowBytes - 16, rect.value->bytes, 16);
        } else {
            same = SameBytes(row, rect.value->bytes, rect.rowBytes);
        }
        if (!same) {
            for (int32_t k = 0; k < j; ++k) {
                uint8_t* written = rect.corner + static_cast<size_t>(k) * rect.stride;
                if (rect.value == nullptr) {
                    CopyBytes(written, rect.before + k * rect.rowBytes, rect.rowBytes);
                } else {
                    for (size_t i = 0; i < rect.rowBytes; i += 16) {
                        std::memcpy(written + i, rect.value->bytes, std::min<size_t>(16, rect.rowBytes - i));
                    }
                }
            }
            return false;
        }
        CopyBytes(row, after + j * rect.rowBytes, rect.rowBytes);
    }
    return true;
}

#if defined(PEXL_AVX2_KERNELS)

PEXL_AVX2 [[gnu::always_inline]] inline __m256i Load32(const uint8_t* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

PEXL_AVX2 [[gnu::always_inline]] inline void Store32(uint8_t* at, __m256i bytes)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), bytes);
}

PEXL_AVX2 [[gnu::always_inline]] inline bool Equal32(__m256i a, __m256i b)
{
    return _mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)) == -1;
}

// ReplayRows 32 bytes a step, for rows of 32 bytes or more (the last step overlapping the one before).
PEXL_AVX2 bool ReplayRowsAvx2(const Rectangle& rect, const uint8_t* after)
{
    const size_t n = rect.rowBytes;
    const bool uniform = rect.value != nullptr;
    const __m256i value = uniform ? Load32(rect.value->bytes) : _mm256_setzero_si256();
    for (int32_t j = 0; j < rect.height; ++j) {
        uint8_t* row = rect.corner + static_cast<size_t>(j) * rect.stride;
        const uint8_t* before = rect.before + j * n;
        bool same = true;
        for (size_t i = 0; same && i + 32 < n; i += 32) {
            same = Equal32(Load32(row + i), uniform ? value : Load32(before + i));
        }
        same = same && Equal32(Load32(row + n - 32), uniform ? value : Load32(before + n - 32));
        if (!same) {
            for (int32_t k = 0; k < j; ++k) {
                uint8_t* written = rect.corner + static_cast<size_t>(k) * rect.stride;
                const uint8_t* held = rect.before + k * n;
                for (size_t i = 0; i + 32 < n; i += 32) {
                    Store32(written + i, uniform ? value : Load32(held + i));
                }
                Store32(written + n - 32, uniform ? value : Load32(held + n - 32));
            }
            return false;
        }
        const uint8_t* source = after + j * n;
        for (size_t i = 0; i + 32 < n; i += 32) {
            Store32(row + i, Load32(source + i));
        }
        Store32(row + n - 32, Load32(source + n - 32));
    }
    return true;
}

#endif

// The hash of a run's head: where it lies and how it is drawn. Runs of the same head share a slot, the
// newer replacing the older; equal heads are still compared whole. Never 0, which marks a free slot.
uint64_t HashOf(const uint32_t* words, size_t count)
{
    uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < count; ++i) {
        hash += words[i] * (0xC2B2AE3D27D4EB4Full + 2 * i);
    }
    return (hash ^ (hash >> 31)) | 1;
}

} // namespace

Pexl_GlyphRunMemo::~Pexl_GlyphRunMemo()
{
    Clear();
}

void Pexl_GlyphRunMemo::Clear()
{
    for (Run& run : m_slots) {
        if (run.key != 0) {
            Drop(run);
        }
    }
    m_slots.clear();
    m_count = 0;
}

void Pexl_GlyphRunMemo::SetBudget(size_t budget)
{
    m_budget = budget;
    Trim();
}

void Pexl_GlyphRunMemo::Drop(Run& run)
{
    Pexl_Memory::Free(run.block);
    m_held -= run.bytes;
    run = Run();
    --m_count;
}

Pexl_GlyphRunMemo::Run* Pexl_GlyphRunMemo::Find(uint64_t key)
{
    if (m_slots.empty()) {
        return nullptr;
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t i = key & mask;; i = (i + 1) & mask) {
        if (m_slots[i].key == key) {
            return &m_slots[i];
        }
        if (m_slots[i].key == 0) {
            return nullptr;
        }
    }
}

Pexl_GlyphRunMemo::Run& Pexl_GlyphRunMemo::Take(uint64_t key)
{
    // At most half the slots are taken, so every probe ends at a free one.
    if (2 * (m_count + 1) > m_slots.size()) {
        Rehash(std::max<size_t>(64, 2 * m_slots.size()));
    }
    const size_t mask = m_slots.size() - 1;
    size_t i = key & mask;
    while (m_slots[i].key != 0) {
        i = (i + 1) & mask;
    }
    ++m_count;
    m_slots[i].key = key;
    return m_slots[i];
}

void Pexl_GlyphRunMemo::Rehash(size_t slots)
{
    std::vector<Run> old(slots);
    old.swap(m_slots);
    const size_t mask = slots - 1;
    for (const Run& run : old) {
        if (run.key == 0) {
            continue;
        }
        size_t i = run.key & mask;
        while (m_slots[i].key != 0) {
            i = (i + 1) & mask;
        }
        m_slots[i] = run;
    }
}

void Pexl_GlyphRunMemo::Trim()
{
    if (m_held <= m_budget) {
        return;
    }
    // Down to three quarters of the budget, so that a memo at its limit does not sort at every new run.
    std::vector<std::pair<uint64_t, size_t>> ages;
    ages.reserve(m_count);
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].key != 0) {
            ages.emplace_back(m_slots[i].lastUse, i);
        }
    }
    std::sort(ages.begin(), ages.end());
    for (const auto& [lastUse, slot] : ages) {
        if (m_held <= m_budget / 4 * 3) {
            break;
        }
        Drop(m_slots[slot]);
    }
    // The probes must not stop at the slots set free.
    Rehash(m_slots.size());
}

bool Pexl_GlyphRunMemo::Replay(Run& run, const Head& head, const Pexl_CoverageGlyph* glyphs, uint64_t coverageKey,
    uint8_t* corner, uint32_t stride, size_t rowBytes, uint32_t pixelBytes) const
{
    const size_t placeBytes = sizeof(Place) * head.count;
    const uint8_t* at = run.block;
    if (std::memcmp(at, &head, sizeof(head)) != 0 ||
        !SameBytes(at + sizeof(head), reinterpret_cast<const uint8_t*>(m_places.data()), placeBytes)) {
        return false;
    }
    at += sizeof(head) + placeBytes;
    const size_t rectBytes = rowBytes * static_cast<size_t>(head.height);
    const uint8_t* after = run.uniform ? at : at + rectBytes;
    // The key the bytes came with stands for them.
    if (coverageKey == 0 || coverageKey != run.coverageKey) {
        const uint8_t* coverage = after + rectBytes;
        for (uint32_t i = 0; i < head.count; ++i) {
            const size_t glyphBytes =
                static_cast<size_t>(m_places[i].width) * static_cast<size_t>(m_places[i].height);
            if (glyphBytes != 0 && !SameBytes(coverage, glyphs[i].coverage, glyphBytes)) {
                return false;
            }
            coverage += glyphBytes;
        }
    }
    const Pattern value(run.value, pixelBytes);
    const Rectangle rect{corner, stride, rowBytes, head.height, at, run.uniform ? &value : nullptr};
    bool replayed = false;
#if defined(PEXL_AVX2_KERNELS)
    if (rowBytes >= 32 && Pexl_VectorPaths::Uses(Pexl_VectorPaths::Unit::AVX2)) {
        replayed = ReplayRowsAvx2(rect, after);
    } else {
        replayed = ReplayRows(rect, after);
    }
#else
    replayed = ReplayRows(rect, after);
#endif
    if (replayed && coverageKey != 0) {
        run.coverageKey = coverageKey;
    }
    return replayed;
}

void Pexl_GlyphRunMemo::Blit(Pexl_Bitmap& dest, const Pexl_CoverageGlyph* glyphs, uint32_t count,
    uint64_t coverageKey, uint32_t color, uint32_t flags, uint8_t alpha)
{
    const uint32_t pixelBytes = Pexl_PixelType::BytesPerPixel(dest.GetPixelType());
    if (pixelBytes == 0 || count == 0 || dest.GetPixels() == nullptr || (flags & Pexl_DrawFlags::Preclipped) != 0 ||
        m_budget == 0) {
        dest.BlitGlyphs(glyphs, count, color, flags, alpha);
        return;
    }
    Head head;
    std::memset(&head, 0, sizeof(head));
    head.pixelType = dest.GetPixelType();
    head.color = color;
    head.flags = flags;
    head.alpha = alpha;
    head.clip = dest.GetClipRectangle();
    head.count = count;
    // The rectangle the glyphs cover inside the clip, in wide arithmetic: a corner plus a size cannot
    // overflow.
    int64_t x1 = INT64_MAX;
    int64_t y1 = INT64_MAX;
    int64_t x2 = INT64_MIN;
    int64_t y2 = INT64_MIN;
    size_t coverageBytes = 0;
    m_places.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_CoverageGlyph& glyph = glyphs[i];
        Place& place = m_places[i];
        // A glyph the blit leaves out is kept as an empty place.
        if (glyph.coverage == nullptr || glyph.width <= 0 || glyph.height <= 0) {
            place = {0, 0, 0, 0};
            continue;
        }
        place = {glyph.width, glyph.height, glyph.x, glyph.y};
        coverageBytes += static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height);
        x1 = std::min<int64_t>(x1, glyph.x);
        y1 = std::min<int64_t>(y1, glyph.y);
        x2 = std::max<int64_t>(x2, static_cast<int64_t>(glyph.x) + glyph.width - 1);
        y2 = std::max<int64_t>(y2, static_cast<int64_t>(glyph.y) + glyph.height - 1);
    }
    // The hull of the glyphs cut to the clip holds every pixel the run can write (it may hold more than
    // the hull of each glyph's own cut).
    x1 = std::max<int64_t>(x1, head.clip.x1);
    y1 = std::max<int64_t>(y1, head.clip.y1);
    x2 = std::min<int64_t>(x2, head.clip.x2);
    y2 = std::min<int64_t>(y2, head.clip.y2);
    if (x1 > x2 || y1 > y2) {
        // Nothing of the run is inside the clip.
        return;
    }
    head.x = static_cast<int32_t>(x1);
    head.y = static_cast<int32_t>(y1);
    head.width = static_cast<int32_t>(x2 - x1 + 1);
    head.height = static_cast<int32_t>(y2 - y1 + 1);
    const size_t rowBytes = static_cast<size_t>(head.width) * pixelBytes;
    const size_t rectBytes = rowBytes * static_cast<size_t>(head.height);
    const size_t placeBytes = sizeof(Place) * count;
    if (sizeof(Head) + placeBytes + coverageBytes + 2 * rectBytes > m_budget / kLargestShare) {
        dest.BlitGlyphs(glyphs, count, color, flags, alpha);
        return;
    }

    const uint32_t stride = dest.GetStride();
    uint8_t* const corner =
        dest.GetPixels() + static_cast<size_t>(head.y) * stride + static_cast<size_t>(head.x) * pixelBytes;
    uint32_t words[sizeof(Head) / sizeof(uint32_t)];
    std::memcpy(words, &head, sizeof(head));
    const uint64_t key = HashOf(words, std::size(words));
    Run* found = Find(key);
    if (found != nullptr && Replay(*found, head, glyphs, coverageKey, corner, stride, rowBytes, pixelBytes)) {
        found->lastUse = ++m_uses;
        ++m_replays;
        return;
    }

    // The rows before the run are kept unless they hold one value.
    uint32_t value = 0;
    std::memcpy(&value, corner, pixelBytes);
    const Pattern pattern(value, pixelBytes);
    bool uniform = true;
    for (int32_t j = 0; uniform && j < head.height; ++j) {
        const uint8_t* row = corner + static_cast<size_t>(j) * stride;
        for (size_t i = 0; uniform && i < rowBytes; i += 16) {
            uniform = SameBytes(row + i, pattern.bytes, std::min<size_t>(16, rowBytes - i));
        }
    }
    const size_t bytes = sizeof(Head) + placeBytes + coverageBytes + (uniform ? 1 : 2) * rectBytes;
    uint8_t* block = nullptr;
    try {
        block = static_cast<uint8_t*>(Pexl_Memory::Allocate(bytes));
    } catch (const std::bad_alloc&) {
        // Without memory for the memo the run is only drawn.
        block = nullptr;
    }
    if (block == nullptr) {
        dest.BlitGlyphs(glyphs, count, color, flags, alpha);
        return;
    }
    // The block: the head, the places, the rows before the run (unless they hold one value), the rows
    // after it and the coverage bytes.
    uint8_t* at = block;
    std::memcpy(at, &head, sizeof(head));
    at += sizeof(head);
    std::memcpy(at, m_places.data(), placeBytes);
    at += placeBytes;
    if (!uniform) {
        for (int32_t j = 0; j < head.height; ++j) {
            CopyBytes(at + j * rowBytes, corner + static_cast<size_t>(j) * stride, rowBytes);
        }
        at += rectBytes;
    }
    dest.BlitGlyphs(glyphs, count, color, flags, alpha);
    for (int32_t j = 0; j < head.height; ++j) {
        CopyBytes(at + j * rowBytes, corner + static_cast<size_t>(j) * stride, rowBytes);
    }
    at += rectBytes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t glyphBytes = static_cast<size_t>(m_places[i].width) * static_cast<size_t>(m_places[i].height);
        if (glyphBytes != 0) {
            CopyBytes(at, glyphs[i].coverage, glyphBytes);
        }
        at += glyphBytes;
    }

    if (found != nullptr) {
        Drop(*found);
        // The slot stays in its probe sequence: it is taken again at once.
        ++m_count;
        found->key = key;
    }
    Run& run = found != nullptr ? *found : Take(key);
    run.block = block;
    run.bytes = bytes;
    run.lastUse = ++m_uses;
    run.coverageKey = coverageKey;
    run.uniform = uniform;
    run.value = value;
    m_held += bytes;
    Trim();
}
