#include "PexlScreenFixture.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "vector/Pexl_VectorPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// A screen keeps the glyph runs it drew and writes a run's pixels back when the same run comes over the
// same pixels. Whatever changes between two draws (the pixels under the run, a coverage byte behind the
// same pointer, the key that names the bytes, a glyph's place, the colour, the alpha, the clip, the flags,
// the buffer drawn into), the screen's bytes are those of a bitmap that blends every run anew, in each
// screen format, over varied pixels and over pixels of one value.

namespace {

using Type = Pexl_PixelType;

// Large enough that the memo keeps the run (a run holds at most an eighth of one buffer's bytes).
constexpr uint32_t kScreenWidth = 96;
constexpr uint32_t kScreenHeight = 64;

// A run of three glyphs, the second overlapping the first, each of its own coverage.
struct TestRun {
    TestRun()
    {
        const int32_t shapes[3][4] = {{7, 9, 6, 5}, {8, 10, 11, 7}, {5, 6, 22, 9}};
        for (int i = 0; i < 3; ++i) {
            std::vector<uint8_t>& bytes = levels[static_cast<size_t>(i)];
            bytes.resize(static_cast<size_t>(shapes[i][0] * shapes[i][1]));
            for (size_t k = 0; k < bytes.size(); ++k) {
                const int value = static_cast<int>((k * 53 + static_cast<size_t>(i) * 29) % 300);
                bytes[k] = static_cast<uint8_t>(value > 255 ? 255 : (value < 20 ? 0 : value));
            }
            glyphs[i] = {bytes.data(), shapes[i][0], shapes[i][1], shapes[i][2], shapes[i][3]};
        }
    }
    void Move(int32_t dx, int32_t dy)
    {
        for (Pexl_CoverageGlyph& glyph : glyphs) {
            glyph.x += dx;
            glyph.y += dy;
        }
    }
    std::vector<uint8_t> levels[3];
    Pexl_CoverageGlyph glyphs[3];
};

class PexlGlyphRunMemoTest : public PexlScreenFixture {
protected:
    static void Pattern(uint8_t* pixels, size_t bytes)
    {
        for (size_t i = 0; i < bytes; ++i) {
            pixels[i] = static_cast<uint8_t>(i * 37 + (i / 96) * 11 + 5);
        }
    }

    static std::vector<uint8_t> Bytes(const Pexl_Bitmap* bitmap)
    {
        const size_t bytes = static_cast<size_t>(bitmap->GetStride()) * bitmap->GetHeight();
        return std::vector<uint8_t>(bitmap->GetPixels(), bitmap->GetPixels() + bytes);
    }
};

} // namespace

TEST_F(PexlGlyphRunMemoTest, RedrawnRunsLeaveTheBytesOfRunsBlendedAnew)
{
    // Each step is a frame: the buffer's background is put back (as a redraw fills it before its texts),
    // something changes (or nothing), and the run is drawn, on the screen and on a bitmap that blends it
    // anew. The run covers (6, 5) to (26, 16) until it moves.
    struct State {
        TestRun run;
        uint32_t color = 0xFFE02080;
        uint8_t alpha = 255;
        uint32_t flags = 0;
        Pexl_ClipRectangle clip{0, 0, kScreenWidth - 1, kScreenHeight - 1};
        // The key the run comes with (0: none).
        uint64_t key = 0;
    };
    struct Step {
        const char* name;
        // A pixel of the background whose first byte changes (x < 0: none).
        int32_t x;
        int32_t y;
        void (*change)(State& state);
        // Whether the screen draws into its other buffer from this step on.
        bool swap;
        // Whether the screen writes the run's kept pixels back.
        bool replayed;
    };
    const auto same = [](State&) {};
    const Step steps[] = {
        {"first draw", -1, 0, same, false, false},
        {"the same run again", -1, 0, same, false, true},
        {"a pixel of its rectangle changed, in its last row, outside every glyph", 20, 16, same, false, false},
        {"a pixel of its rectangle changed, in its last row, under a glyph", 12, 16, same, false, false},
        {"a pixel of its rectangle changed, in its first row", 14, 5, same, false, false},
        {"a pixel under a glyph changed", 8, 8, same, false, false},
        {"a pixel beside the run changed", 27, 10, same, false, true},
        {"a coverage byte changed behind the same pointer", -1, 0,
            [](State& state) { state.run.levels[1][17] ^= 0x80; }, false, false},
        {"the same run with a key for its bytes", -1, 0, [](State& state) { state.key = 7; }, false, true},
        {"the same run with its key again", -1, 0, same, false, true},
        {"other coverage bytes with another key", -1, 0,
            [](State& state) {
                state.run.levels[0][3] ^= 0x40;
                state.key = 8;
            },
            false, false},
        {"the same run with that key again", -1, 0, same, false, true},
        {"the same bytes without a key", -1, 0, [](State& state) { state.key = 0; }, false, true},
        {"the run moved", -1, 0, [](State& state) { state.run.Move(3, 1); }, false, false},
        {"one glyph moved", -1, 0, [](State& state) { state.run.glyphs[2].x += 1; }, false, false},
        {"another colour", -1, 0, [](State& state) { state.color = 0xFF10C040; }, false, false},
        {"global alpha", -1, 0, [](State& state) { state.alpha = 120; }, false, false},
        {"the same run in global alpha again", -1, 0, same, false, true},
        {"a clip across the run", -1, 0, [](State& state) { state.clip = {12, 8, 40, 30}; }, false, false},
        {"the same clipped run again", -1, 0, same, false, true},
        {"the run outside the clip", -1, 0, [](State& state) { state.run.Move(-12, -9); }, false, false},
        {"the whole bitmap as the clip, the run back", -1, 0,
            [](State& state) {
                state.clip = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
                state.run.Move(12, 9);
            },
            false, true},
        {"preclipped", -1, 0, [](State& state) { state.flags = Pexl_DrawFlags::Preclipped; }, false, false},
        {"the other buffer", -1, 0, [](State& state) { state.flags = 0; }, true, false},
        {"the other buffer again", -1, 0, same, false, true},
        // The other buffer's run took the place of the first one's, under another background.
        {"the first buffer, as it was", -1, 0, same, true, false},
    };
    using Unit = Pexl_VectorPaths::Unit;
    for (const Unit unit : {Unit::SSE2, Unit::AVX2})
    for (const bool uniform : {false, true})
    for (const uint32_t type : {Type::RGB565, Type::RGB32, Type::ARGB32, Type::RGB555}) {
        if (unit > Pexl_VectorPaths::Available()) {
            continue;
        }
        // The rows are compared and copied a register of the unit at a time.
        Pexl_VectorPaths::Limit(unit);
        Pexl_Screen* memoScreen = library->CreateScreen(0, type, kScreenWidth, kScreenHeight, 2, 0);
        ASSERT_NE(memoScreen, nullptr);
        const size_t bytes = static_cast<size_t>(memoScreen->GetStride()) * kScreenHeight;
        // The reference blends into a bitmap of its own through the family's own blit.
        Pexl_Bitmap* anew = MakeBitmap(type, kScreenWidth, kScreenHeight);
        std::vector<uint8_t> backgrounds[2] = {std::vector<uint8_t>(bytes), std::vector<uint8_t>(bytes)};
        // A background of varied pixels, or of one value (as under most texts).
        for (std::vector<uint8_t>& background : backgrounds) {
            if (uniform) {
                const uint8_t value[4] = {0x3C, 0xA1, 0x57, 0xC2};
                for (size_t i = 0; i < bytes; ++i) {
                    background[i] = value[i % Type::BytesPerPixel(type)];
                }
            } else {
                Pattern(background.data(), bytes);
            }
        }
        State state;
        uint32_t active = 0;
        for (const Step& step : steps) {
            const std::string what = std::string(unit == Unit::AVX2 ? "AVX2, " : "SSE2, ") +
                (uniform ? "one background value, " : "varied background, ") + "type " + std::to_string(type) +
                ", " + step.name;
            if (step.swap) {
                active ^= 1;
                memoScreen->SetActiveBuffer(active);
            }
            if (step.x >= 0) {
                backgrounds[active][static_cast<size_t>(step.y) * memoScreen->GetStride() +
                    static_cast<size_t>(step.x) * Type::BytesPerPixel(type)] ^= 0x5A;
            }
            step.change(state);
            Pexl_Bitmap& target = *memoScreen->GetActiveBuffer();
            std::memcpy(target.GetPixels(), backgrounds[active].data(), bytes);
            std::memcpy(anew->GetPixels(), backgrounds[active].data(), bytes);
            memoScreen->SetClipRect(state.clip.x1, state.clip.y1, state.clip.x2, state.clip.y2);
            anew->SetClipRect(state.clip.x1, state.clip.y1, state.clip.x2, state.clip.y2);
            const uint64_t replays = memoScreen->GetGlyphRuns().ReplayCount();
            memoScreen->BlitKeptGlyphs(state.run.glyphs, 3, state.key, state.color, state.flags, state.alpha);
            anew->BlitGlyphs(state.run.glyphs, 3, state.color, state.flags, state.alpha);
            EXPECT_EQ(Bytes(&target), Bytes(anew)) << what;
            EXPECT_EQ(memoScreen->GetGlyphRuns().ReplayCount() - replays, step.replayed ? 1u : 0u) << what;
        }
        memoScreen->Release();
    }
    Pexl_VectorPaths::Limit(Pexl_VectorPaths::Available());
}

TEST_F(PexlGlyphRunMemoTest, KeptRunsStayWithinTheBytesOfOneBuffer)
{
    // Many runs at other places fill the memo beyond one buffer's bytes; the oldest go, the bytes stay
    // within the budget, and every draw still leaves the bytes of a run blended anew.
    constexpr uint32_t kSide = 128;
    Pexl_Screen* memoScreen = library->CreateScreen(0, Type::RGB565, kSide, kSide, 1, 0);
    ASSERT_NE(memoScreen, nullptr);
    Pexl_Bitmap* anew = MakeBitmap(Type::RGB565, kSide, kSide);
    const size_t budget = static_cast<size_t>(kSide) * kSide * 2;
    Pattern(memoScreen->GetActiveBuffer()->GetPixels(), budget);
    std::memcpy(anew->GetPixels(), memoScreen->GetActiveBuffer()->GetPixels(), budget);
    size_t most = 0;
    for (int i = 0; i < 300; ++i) {
        TestRun run;
        run.Move((i * 7) % 100 - 6, (i * 5) % 100 - 5);
        const uint32_t color = 0xFF3050F0u + static_cast<uint32_t>(i % 3);
        memoScreen->BlitGlyphs(run.glyphs, 3, color, 0, 255);
        anew->BlitGlyphs(run.glyphs, 3, color, 0, 255);
        ASSERT_EQ(Bytes(memoScreen->GetActiveBuffer()), Bytes(anew)) << "run " << i;
        most = std::max(most, memoScreen->GetGlyphRuns().HeldBytes());
    }
    EXPECT_LE(most, budget);
    EXPECT_GT(most, budget / 2);
    EXPECT_GT(memoScreen->GetGlyphRuns().RunCount(), 1u);
    memoScreen->Release();
}
