#pragma once

#include "core/Pexl_Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The glyph runs a screen drew, each kept with the rectangle it covers: what the rectangle held before the
// run (one value where every pixel held it, as under most texts) and after it, and the run itself (colour,
// flags, global alpha, clip, every glyph's place, size and coverage bytes). The same run drawn again over the
// same pixels writes the pixels it left then instead of blending every glyph again, so a text line redrawn
// unchanged (a full redraw, a redraw of what lies over or under it) costs a comparison and a copy of its
// rectangle. The result is the same bytes: a glyph's blend reads the coverage and the pixel it writes,
// nothing else, and writes no pixel outside its glyph's rectangle within the clip. A run may come with a key
// that names its coverage bytes (the font's kept line of them), which then stand for the bytes. The runs
// used longest ago are dropped beyond a budget of bytes.
class Pexl_GlyphRunMemo {
public:
    explicit Pexl_GlyphRunMemo(size_t budget) : m_budget(budget) {}
    ~Pexl_GlyphRunMemo();
    Pexl_GlyphRunMemo(const Pexl_GlyphRunMemo&) = delete;
    Pexl_GlyphRunMemo& operator=(const Pexl_GlyphRunMemo&) = delete;

    // Draws the run into dest as dest.BlitGlyphs does: from the memo where it holds the same run over the
    // same pixels, else through dest, keeping what it drew. A non-zero coverage key names the coverage bytes
    // (Pexl_Bitmap::BlitKeptGlyphs).
    void Blit(Pexl_Bitmap& dest, const Pexl_CoverageGlyph* glyphs, uint32_t count, uint64_t coverageKey,
        uint32_t color, uint32_t flags, uint8_t alpha);

    void Clear();
    void SetBudget(size_t budget);
    // The bytes the kept runs hold (their blocks).
    size_t HeldBytes() const { return m_held; }
    size_t RunCount() const { return m_count; }
    // How many runs were written back from the memo.
    uint64_t ReplayCount() const { return m_replays; }

    // Runs whose rectangle would hold more than this part of the budget are drawn, never kept.
    static constexpr size_t kLargestShare = 8;

private:
    // The fixed part of a run's description; its glyphs follow it in the block.
    struct Head {
        uint32_t pixelType;
        uint32_t color;
        uint32_t flags;
        uint32_t alpha;
        Pexl_ClipRectangle clip;
        uint32_t count;
        // The rectangle the run covers, inside the clip.
        int32_t x;
        int32_t y;
        int32_t width;
        int32_t height;
    };
    struct Place {
        int32_t width;
        int32_t height;
        int32_t x;
        int32_t y;
    };
    // One kept run: a block of the head, the places, the rectangle's rows before the run (unless they held
    // one value) and after it, and the coverage bytes.
    struct Run {
        // The hash of its head; 0 for a free slot.
        uint64_t key = 0;
        uint8_t* block = nullptr;
        size_t bytes = 0;
        uint64_t lastUse = 0;
        // The key its coverage bytes came with, once they have; 0 for none.
        uint64_t coverageKey = 0;
        // Whether every pixel of the rectangle held `value` before the run (its bytes, in the pixel's
        // size), so that the rows before it are not kept.
        bool uniform = false;
        uint32_t value = 0;
    };

    // Writes the run's kept pixels where the memo holds the same run over the same pixels; false, leaving
    // the pixels as they are, where it does not.
    bool Replay(Run& run, const Head& head, const Pexl_CoverageGlyph* glyphs, uint64_t coverageKey,
        uint8_t* corner, uint32_t stride, size_t rowBytes, uint32_t pixelBytes) const;
    // Frees the run's block and its slot.
    void Drop(Run& run);
    void Trim();
    // The slots are open-addressed by the key, at most half of them taken.
    Run* Find(uint64_t key);
    Run& Take(uint64_t key);
    void Rehash(size_t slots);

    size_t m_budget;
    size_t m_held = 0;
    uint64_t m_uses = 0;
    uint64_t m_replays = 0;
    std::vector<Run> m_slots;
    size_t m_count = 0;
    std::vector<Place> m_places;
};
