#include "blit/Pexl_GlyphRunMemo.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n)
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
void CopyBytes(uint8_t* to, const uint8_t* from, size_t n)
{
#if defined(__SSE2__)
    if (n >= 16) {
        const auto copy = [to, from](size_t at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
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

// The hash of a run's head: where it lies and how it is drawn. Runs of the same head share a slot, the
// newer replacing the older; equal heads are still compared whole.
uint64_t HashOf(const uint32_t* words, size_t count)
{
    uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < count; ++i) {
        hash += words[i] * (0xC2B2AE3D27D4EB4Full + 2 * i);
    }
    return hash ^ (hash >> 31);
}

} // namespace

Pexl_GlyphRunMemo::~Pexl_GlyphRunMemo()
{
    Clear();
}

void Pexl_GlyphRunMemo::Clear()
{
    for (auto& [key, run] : m_runs) {
        Drop(run);
    }
    m_runs.clear();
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
    run.block = nullptr;
    run.bytes = 0;
}

void Pexl_GlyphRunMemo::Trim()
{
    if (m_held <= m_budget) {
        return;
    }
    // Down to three quarters of the budget, so that a memo at its limit does not sort at every new run.
    std::vector<std::pair<uint64_t, uint64_t>> ages;
    ages.reserve(m_runs.size());
    for (const auto& [key, run] : m_runs) {
        ages.emplace_back(run.lastUse, key);
    }
    std::sort(ages.begin(), ages.end());
    for (const auto& [lastUse, key] : ages) {
        if (m_held <= m_budget / 4 * 3) {
            break;
        }
        auto found = m_runs.find(key);
        Drop(found->second);
        m_runs.erase(found);
    }
}

bool Pexl_GlyphRunMemo::Replay(const Run& run, const Head& head, const Pexl_CoverageGlyph* glyphs, uint8_t* corner,
    uint32_t stride, size_t rowBytes) const
{
    const size_t placeBytes = sizeof(Place) * head.count;
    const uint8_t* at = run.block;
    if (std::memcmp(at, &head, sizeof(head)) != 0 ||
        !SameBytes(at + sizeof(head), reinterpret_cast<const uint8_t*>(m_places.data()), placeBytes)) {
        return false;
    }
    at += sizeof(head) + placeBytes;
    for (uint32_t i = 0; i < head.count; ++i) {
        const size_t glyphBytes = static_cast<size_t>(m_places[i].width) * static_cast<size_t>(m_places[i].height);
        if (glyphBytes != 0 && !SameBytes(at, glyphs[i].coverage, glyphBytes)) {
            return false;
        }
        at += glyphBytes;
    }
    // Row by row: the rectangle as it was before the run, then the run's pixels in its place. A row that
    // differs puts back the rows written before it, which held what the memo held.
    const uint8_t* before = at;
    const uint8_t* after = at + rowBytes * static_cast<size_t>(head.height);
    for (int32_t j = 0; j < head.height; ++j) {
        uint8_t* row = corner + static_cast<size_t>(j) * stride;
        if (!SameBytes(row, before + j * rowBytes, rowBytes)) {
            for (int32_t k = 0; k < j; ++k) {
                CopyBytes(corner + static_cast<size_t>(k) * stride, before + k * rowBytes, rowBytes);
            }
            return false;
        }
        CopyBytes(row, after + j * rowBytes, rowBytes);
    }
    return true;
}

void Pexl_GlyphRunMemo::Blit(Pexl_Bitmap& dest, const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color,
    uint32_t flags, uint8_t alpha)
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
        const int64_t gx1 = std::max<int64_t>(glyph.x, head.clip.x1);
        const int64_t gy1 = std::max<int64_t>(glyph.y, head.clip.y1);
        const int64_t gx2 = std::min<int64_t>(static_cast<int64_t>(glyph.x) + glyph.width - 1, head.clip.x2);
        const int64_t gy2 = std::min<int64_t>(static_cast<int64_t>(glyph.y) + glyph.height - 1, head.clip.y2);
        if (gx1 > gx2 || gy1 > gy2) {
            continue;
        }
        x1 = std::min(x1, gx1);
        y1 = std::min(y1, gy1);
        x2 = std::max(x2, gx2);
        y2 = std::max(y2, gy2);
    }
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
    const size_t bytes = sizeof(Head) + placeBytes + coverageBytes + 2 * rectBytes;
    if (bytes > m_budget / kLargestShare) {
        dest.BlitGlyphs(glyphs, count, color, flags, alpha);
        return;
    }

    const uint32_t stride = dest.GetStride();
    uint8_t* const corner =
        dest.GetPixels() + static_cast<size_t>(head.y) * stride + static_cast<size_t>(head.x) * pixelBytes;
    uint32_t words[sizeof(Head) / sizeof(uint32_t)];
    std::memcpy(words, &head, sizeof(head));
    const uint64_t key = HashOf(words, std::size(words));
    const auto found = m_runs.find(key);
    if (found != m_runs.end() && Replay(found->second, head, glyphs, corner, stride, rowBytes)) {
        found->second.lastUse = ++m_uses;
        ++m_replays;
        return;
    }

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
    uint8_t* at = block;
    std::memcpy(at, &head, sizeof(head));
    at += sizeof(head);
    std::memcpy(at, m_places.data(), placeBytes);
    at += placeBytes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t glyphBytes = static_cast<size_t>(m_places[i].width) * static_cast<size_t>(m_places[i].height);
        if (glyphBytes != 0) {
            CopyBytes(at, glyphs[i].coverage, glyphBytes);
        }
        at += glyphBytes;
    }
    for (int32_t j = 0; j < head.height; ++j) {
        CopyBytes(at + j * rowBytes, corner + static_cast<size_t>(j) * stride, rowBytes);
    }
    at += rectBytes;
    dest.BlitGlyphs(glyphs, count, color, flags, alpha);
    for (int32_t j = 0; j < head.height; ++j) {
        CopyBytes(at + j * rowBytes, corner + static_cast<size_t>(j) * stride, rowBytes);
    }

    Run& run = m_runs[key];
    if (run.block != nullptr) {
        Drop(run);
    }
    run.block = block;
    run.bytes = bytes;
    run.lastUse = ++m_uses;
    m_held += bytes;
    Trim();
}
