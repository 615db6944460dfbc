#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// A run of glyphs drawn in one call leaves the same bytes as each glyph blitted on its own from an A8
// bitmap of its coverage: the families that take the run whole (RGB565, RGB32) and one that keeps the
// per-glyph form (RGB555), inside, across and outside the clip, in both alpha forms.

namespace {

using Type = Pexl_PixelType;

class PexlGlyphRunTest : public PexlScreenFixture {
protected:
    // A bitmap of the type whose bytes follow a pattern, so blends show against varied pixels.
    Pexl_Bitmap* Patterned(uint32_t type, uint32_t width, uint32_t height)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride();
            for (uint32_t i = 0; i < width * Type::BytesPerPixel(type); ++i) {
                row[i] = static_cast<uint8_t>(i * 37 + y * 11 + 5);
            }
        }
        return bitmap;
    }

    static std::vector<uint8_t> Bytes(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(bitmap->GetStride()) * bitmap->GetHeight());
        std::memcpy(bytes.data(), bitmap->GetPixels(), bytes.size());
        return bytes;
    }
};

// Coverage of a glyph: a ramp with full and empty pixels among it.
std::vector<uint8_t> Coverage(int32_t width, int32_t height, int seed)
{
    std::vector<uint8_t> levels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < levels.size(); ++i) {
        const int value = static_cast<int>((i * 53 + static_cast<size_t>(seed) * 29) % 300);
        levels[i] = static_cast<uint8_t>(value > 255 ? 255 : (value < 20 ? 0 : value));
    }
    return levels;
}

} // namespace

TEST_F(PexlGlyphRunTest, RunLeavesTheBytesOfOneBlitPerGlyph)
{
    struct Shape {
        int32_t width;
        int32_t height;
        int32_t x;
        int32_t y;
    };
    // The clip below is (4, 3) to (27, 18) inclusive.
    const Shape shapes[] = {
        {7, 9, 6, 5},    // inside
        {12, 10, 8, 6},  // inside, overlapping the first
        {3, 5, 20, 4},   // inside, narrower than a vector row
        {6, 6, 1, 2},    // across the left and top edges
        {9, 7, 24, 15},  // across the right and bottom edges
        {6, 5, 2, 8},    // across the left edge only
        {6, 5, 12, 1},   // across the top edge only
        {6, 5, 25, 8},   // across the right edge only
        {6, 5, 12, 16},  // across the bottom edge only
        {5, 4, 4, 3},    // on the clip's top-left corner
        {4, 4, 24, 15},  // on the clip's bottom-right corner
        {8, 5, 40, 5},   // right of the clip
        {8, 5, -20, -9}, // above and left of the bitmap
        {0, 5, 10, 10},  // no width
        {5, 0, 10, 10},  // no height
    };
    std::vector<std::vector<uint8_t>> levels;
    std::vector<Pexl_CoverageGlyph> run;
    for (size_t i = 0; i < std::size(shapes); ++i) {
        const Shape& s = shapes[i];
        levels.push_back(Coverage(s.width, s.height, static_cast<int>(i)));
        run.push_back({levels.back().data(), s.width, s.height, s.x, s.y});
    }
    run.push_back({nullptr, 4, 4, 10, 10}); // no coverage

    struct Case {
        const char* name;
        uint32_t type;
        uint32_t color;
        uint8_t alpha;
    };
    const Case cases[] = {
        {"RGB565 opaque", Type::RGB565, 0xFF2080E0, 255},
        {"RGB565 global alpha", Type::RGB565, 0xFF2080E0, 140},
        {"RGB32 opaque", Type::RGB32, 0xFFC03010, 255},
        {"RGB32 global alpha", Type::RGB32, 0xFFC03010, 90},
        {"RGB555 (glyph by glyph)", Type::RGB555, 0xFF40F040, 255},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* byRun = Patterned(c.type, 32, 24);
        Pexl_Bitmap* byGlyph = Patterned(c.type, 32, 24);
        byRun->SetClipRect(4, 3, 27, 18);
        byGlyph->SetClipRect(4, 3, 27, 18);
        byRun->BlitGlyphs(run.data(), static_cast<uint32_t>(run.size()), c.color, 0, c.alpha);
        for (size_t i = 0; i < std::size(shapes); ++i) {
            const Shape& s = shapes[i];
            if (s.width == 0 || s.height == 0) {
                continue;
            }
            Pexl_Bitmap* source = MakeSource(Type::A8, static_cast<uint32_t>(s.width), levels[i]);
            byGlyph->BlitColored(source, s.width, s.height, 0, 0, s.x, s.y, c.color, 0, c.alpha);
        }
        EXPECT_EQ(Bytes(byRun), Bytes(byGlyph)) << c.name;
        EXPECT_NE(Bytes(byRun), Bytes(Patterned(c.type, 32, 24))) << c.name << ": the run draws";
    }
}
