/*
 * Checks run-length coded images from the single cursor step up to scaled drawing. The cursor
 * tests walk short streams by hand; the blit tests build the same image with 8-bit and 16-bit
 * codes, draw it into a cleared 12 x 8 RGB32 bitmap and compare rows as hex text. Other tests call
 * the kernel directly, to reach scale factors and rectangles that a plain blit would not pass on.
 * A written pixel has top byte 0, which tells it from one left alone at 0xFF000000.
 */
#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "blit/Pexl_RunLengthCursor.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A coded image block with 8-bit or 16-bit run codes.
std::vector<uint8_t> CodedImage(uint32_t width, uint32_t height, const std::vector<uint32_t>& colors,
    const std::vector<uint32_t>& codes, bool wide)
{
    return PexlRleBlock(wide ? 16 : 8, width, height, 1, colors, codes);
}

// A run-length bitmap over a block the test owns; it counts how often it is locked.
template <class TBitmap>
class CountingSource : public TBitmap {
public:
    // The size of 0 x 0 is replaced by the one in the block. The bitmap keeps using the vector's
    // storage, so the vector must outlive it and must not be resized meanwhile.
    explicit CountingSource(std::vector<uint8_t>& block)
        : TBitmap(nullptr, 0, 0, 1, block.data())
    {
    }

    uint8_t* Lock() override
    {
        // Counts first and then locks for real, so that IsLocked still reports the true state.
        ++locks;
        return TBitmap::Lock();
    }

    int locks = 0;
};

using Source8 = CountingSource<Pexl_BitmapRGB32RLE8>;
using Source16 = CountingSource<Pexl_BitmapRGB32RLE16>;

// Blits into an RGB32 bitmap of the fixture's screen, once with 8-bit and once with 16-bit codes.
class PexlRunLengthBlitTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        dest = MakeBitmap(Pexl_PixelType::RGB32, 12, 8);
        dest->Clear(0);
    }

    // Calls draw(source) with both code widths over the same image; the destination is cleared before each.
    template <class TDraw>
    void ForBothWidths(uint32_t width, uint32_t height, const std::vector<uint32_t>& colors,
        const std::vector<uint32_t>& codes, TDraw draw)
    {
        std::vector<uint8_t> narrow = CodedImage(width, height, colors, codes, false);
        std::vector<uint8_t> wide = CodedImage(width, height, colors, codes, true);
        // Both sources read the vectors above in place, so these stay in scope until the second
        // draw is over.
        Source8 source8(narrow);
        Source16 source16(wide);
        dest->Clear(0);
        draw(source8, "8-bit codes");
        dest->Clear(0);
        draw(source16, "16-bit codes");
    }

    // The pixels of a destination row as hex words.
    std::string Row(int32_t y, int32_t from, int32_t count) const
    {
        std::string row;
        for (int32_t x = from; x < from + count; ++x) {
            char text[12];
            // Eight digits, a space and the terminator take 10 of the 12 bytes. The space follows
            // the last word too, so expected strings must end with one.
            std::snprintf(text, sizeof text, "%08X ", Pixel32(dest, x, y));
            row += text;
        }
        return row;
    }

    Pexl_Bitmap* dest = nullptr;
};

// Walks one stream through the states Skip can return: 0 between runs, 1 inside a literal run, 2
// inside a repeat run and 3 at the end. Position counts the pixels already used of the current
// run, and Current is the value of the next one.
template <class TElement>
void CheckCursorWalk(const char* name)
{
    // A run of three 7s, the literals 5 and 6, the end code.
    const std::vector<uint16_t> units = {3, 7, 0, 2, 5, 6, 0, 0};
    std::vector<uint8_t> stream;
    for (uint16_t unit : units) {
        stream.push_back(static_cast<uint8_t>(unit));
        if (sizeof(TElement) == 2) {
            // 16-bit units go in low byte first.
            stream.push_back(static_cast<uint8_t>(unit >> 8));
        }
    }
    Pexl_RunLengthCursor<TElement> cursor(stream.data());
    EXPECT_EQ(cursor.Skip(0), 0u) << name;
    EXPECT_EQ(cursor.Skip(2), 2u) << name;
    EXPECT_EQ(cursor.Position(), 2u) << name;
    EXPECT_EQ(cursor.Current(), 7u) << name;
    // The skip ends with the run: the next code stays unread.
    EXPECT_EQ(cursor.Skip(1), 0u) << name;
    // Opens the literal run and uses up its 5, so the 6 comes next.
    EXPECT_EQ(cursor.Skip(1), 1u) << name;
    EXPECT_EQ(cursor.Position(), 1u) << name;
    EXPECT_EQ(cursor.Current(), 6u) << name;
    // Only one pixel is left before the end code, so asking for five ends in state 3, and a
    // further skip stays there.
    EXPECT_EQ(cursor.Skip(5), 3u) << name;
    EXPECT_EQ(cursor.Skip(1), 3u) << name;
}

} // namespace

TEST(PexlRunLengthCursorTest, SkipsByWholeRunsAndStopsAtTheEnd)
{
    CheckCursorWalk<uint8_t>("8-bit");
    CheckCursorWalk<uint16_t>("16-bit");
}

TEST(PexlRunLengthCursorTest, TakeHandsOutRepeatRunsWholeAndLiteralsOneByOne)
{
    const std::vector<uint8_t> stream = {4, 9, 0, 2, 5, 6, 0, 0};
    Pexl_RLE8Cursor cursor(stream.data());
    std::vector<std::string> pieces;
    const auto record = [&pieces](uint32_t value, uint32_t count) {
        pieces.push_back(std::to_string(value) + "x" + std::to_string(count));
    };
    // Leaves three of the four 9s. Take(4) then reports them in one call and the literal 5 in
    // another; Take(10) gets the 6 and stops at the end code with nine pixels still wanted.
    cursor.Skip(1);
    cursor.Take(4, record);
    cursor.Take(10, record);
    EXPECT_EQ(pieces, (std::vector<std::string>{"9x3", "5x1", "6x1"}));
    EXPECT_EQ(cursor.State(), Pexl_RLE8Cursor::kEnd);
}

TEST_F(PexlRunLengthBlitTest, RunsCrossRowEnds)
{
    const std::vector<uint32_t> colors = {0xFF111111, 0xFF0000AA, 0xFF00BB00};
    // Rows 1 1 1 and 1 2 2 of a 3-wide image.
    ForBothWidths(3, 2, colors, {4, 1, 2, 2, 0, 0}, [this](Pexl_Bitmap& source, const char* name) {
        dest->Blit(&source, 3, 2, 0, 0, 1, 1, 0, 255, 0);
        EXPECT_EQ(Row(1, 1, 3), "000000AA 000000AA 000000AA ") << name;
        EXPECT_EQ(Row(2, 1, 3), "000000AA 0000BB00 0000BB00 ") << name;
        EXPECT_EQ(Pixel32(dest, 0, 1), 0u) << name;
        EXPECT_EQ(Pixel32(dest, 4, 1), 0u) << name;
        // The rectangle (1, 1, 2, 1) starts four pixels into the stream.
        dest->Clear(0);
        // Skipping 1 x 3 + 1 = 4 pixels uses up the first run exactly, so drawing begins with a
        // fresh code.
        dest->Blit(&source, 2, 1, 1, 1, 5, 3, 0, 255, 0);
        EXPECT_EQ(Row(3, 4, 4), "00000000 0000BB00 0000BB00 00000000 ") << name;
    });
    // A literal run of 0 1 2, then three pixels of colour 1.
    ForBothWidths(3, 2, colors, {0, 3, 0, 1, 2, 3, 1, 0, 0}, [this](Pexl_Bitmap& source, const char* name) {
        // Columns 1 and 2 of both rows: one pixel is skipped at the start, and one more between
        // the rows, which here falls inside the run of three.
        dest->Blit(&source, 2, 2, 1, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Row(0, 0, 2), "000000AA 0000BB00 ") << name;
        EXPECT_EQ(Row(1, 0, 2), "000000AA 000000AA ") << name;
    });
}

TEST_F(PexlRunLengthBlitTest, ABlockWithoutEndCodeIsReadOnlyAsFarAsTheRectangle)
{
    // The block ends with the last run: nothing after the last row may be read (the sanitizer build sees
    // a read past the vector).
    const std::vector<uint32_t> colors = {0xFF111111, 0xFF0000AA, 0xFF00BB00};
    // The codes hold 4 + 2 = 6 pixels, exactly 3 x 2. The rectangle reaches the image's last
    // pixel, so the codes are used up when drawing stops.
    ForBothWidths(3, 2, colors, {4, 1, 2, 2}, [this](Pexl_Bitmap& source, const char* name) {
        dest->Blit(&source, 2, 2, 1, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Row(0, 0, 2), "000000AA 000000AA ") << name;
        EXPECT_EQ(Row(1, 0, 2), "0000BB00 0000BB00 ") << name;
    });
}

TEST_F(PexlRunLengthBlitTest, TableAlphaWeighsEachPixelByTheBlitKind)
{
    struct Case {
        const char* name;
        uint32_t entry;
        bool masked;
        uint8_t alpha;
        uint32_t after;
    };
    // The plain blit and the masked one differ only for partly transparent entries at global alpha
    // 255: weight 127 gives 255 x 127 / 128 = 253 (0xFD), weight 64 gives 127 (0x7F). At global
    // alpha 200 both reach the same 0x63.
    const Case cases[] = {
        {"alpha 0 is skipped by Blit", 0x00FF0000, false, 255, 0xFF000000},
        {"alpha 0 is skipped by BlitMasked", 0x00FF0000, true, 255, 0xFF000000},
        {"alpha 0 is skipped below alpha 255", 0x00FF0000, false, 200, 0xFF000000},
        {"opaque entry written with top byte 0", 0xFFFF0000, false, 255, 0x00FF0000},
        {"opaque entry through BlitMasked", 0xFFFF0000, true, 255, 0x00FF0000},
        // 128 through Blit: weight 127; through BlitMasked: 128 >> 1.
        {"alpha 128 through Blit", 0x80FF0000, false, 255, 0x00FD0000},
        {"alpha 128 through BlitMasked", 0x80FF0000, true, 255, 0x007F0000},
        // ((128 x 200 + 100 + 1) >> 8) >> 1 = 50: 255 x 50 / 128 = 99.
        {"alpha 128 at global alpha 200", 0x80FF0000, false, 200, 0x00630000},
        {"alpha 128 at global alpha 200 through BlitMasked", 0x80FF0000, true, 200, 0x00630000},
        {"opaque entry at global alpha 254 is blended", 0xFFFF0000, false, 254, 0x00FD0000},
    };
    for (const Case& c : cases) {
        ForBothWidths(1, 1, {c.entry}, {1, 0, 0, 0}, [this, &c](Pexl_Bitmap& source, const std::string& width) {
            // The top byte of 0xFF shows whether the pixel was written: a skipped entry leaves the
            // word as it is, while a write or a blend clears that byte.
            SetPixel32(dest, 2, 2, 0xFF000000);
            if (c.masked) {
                dest->BlitMasked(&source, nullptr, 1, 1, 0, 0, 2, 2, 0, c.alpha);
            } else {
                dest->Blit(&source, 1, 1, 0, 0, 2, 2, 0x1, c.alpha, 0);
            }
            EXPECT_EQ(Pixel32(dest, 2, 2), c.after) << c.name << ", " << width;
        });
    }
}

TEST_F(PexlRunLengthBlitTest, RejectsWhatLiesOutsideTheImageOrTheColourTable)
{
    std::vector<uint8_t> block = CodedImage(3, 1, {0xFF123456}, {3, 0, 0, 0}, false);
    // A rectangle reaching one column beyond the image is refused as a whole.
    Pexl_RunLengthKernel<Pexl_RGB32Rules, uint8_t, Pexl_RunLengthWeight::Opaque>::Run(
        block.data(), *dest, 4, 1, 0, 0, 0, 0, 255, 1, 1);
    // All 12 x 8 = 96 pixels must still be 0; drawing just the three columns that exist would
    // already fail here.
    EXPECT_EQ(Pixels32(dest), std::vector<uint32_t>(96, 0u));
    // The blit locks the source around the kernel; a rectangle the clip cuts to nothing never locks it.
    Source8 source(block);
    dest->Blit(&source, 3, 1, 0, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(source.locks, 1);
    EXPECT_FALSE(source.IsLocked());
    // Column 20 lies beyond the 12-pixel-wide destination, so the count stays at 1 from the blit
    // before.
    dest->Blit(&source, 3, 1, 0, 0, 20, 0, 0, 255, 0);
    EXPECT_EQ(source.locks, 1);
    // A table index beyond the colour table is drawn as transparent.
    std::vector<uint8_t> badIndex = CodedImage(2, 1, {0xFF123456}, {1, 0, 1, 7, 0, 0}, false);
    Source8 stray(badIndex);
    dest->Clear(0);
    dest->Blit(&stray, 2, 1, 0, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(Row(0, 0, 3), "00123456 00000000 00000000 ");
}

TEST_F(PexlRunLengthBlitTest, BlocksOfTheFactorsAreCutAtTheClipRectangle)
{
    using Kernel = Pexl_RunLengthKernel<Pexl_RGB32Rules, uint8_t, Pexl_RunLengthWeight::Opaque>;
    // Two pixels, colour A then colour B, drawn 3 wide and 2 high from (0, 0).
    std::vector<uint8_t> block = CodedImage(2, 1, {0xFF0000AA, 0xFF0000BB}, {0, 2, 0, 1, 0, 0}, false);
    struct Case {
        const char* name;
        int32_t x1;
        int32_t y1;
        int32_t x2;
        int32_t y2;
        uint16_t hf;
        const char* row0;
        const char* row1;
        const char* row2;
    };
    const Case cases[] = {
        {"uncut", 0, 0, 11, 7, 3, "000000AA 000000AA 000000AA 000000BB 000000BB 000000BB 00000000 ",
            "000000AA 000000AA 000000AA 000000BB 000000BB 000000BB 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 "},
        {"first block cut to two columns", 1, 0, 11, 7, 3,
            "00000000 000000AA 000000AA 000000BB 000000BB 000000BB 00000000 ",
            "00000000 000000AA 000000AA 000000BB 000000BB 000000BB 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 "},
        {"last block cut, top band cut", 1, 1, 4, 7, 3,
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 ",
            "00000000 000000AA 000000AA 000000BB 000000BB 00000000 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 "},
        {"first block cut on both sides", 1, 0, 1, 0, 3,
            "00000000 000000AA 00000000 00000000 00000000 00000000 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 "},
        {"a factor of 0 draws nothing", 0, 0, 11, 7, 0,
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 ",
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 "},
    };
    for (const Case& c : cases) {
        // The clear runs under the clip of the case before, which also bounded everything that
        // case drew.
        dest->Clear(0);
        dest->SetClipRect(c.x1, c.y1, c.x2, c.y2);
        Kernel::Run(block.data(), *dest, 2, 1, 0, 0, 0, 0, 255, c.hf, 2);
        EXPECT_EQ(Row(0, 0, 7), c.row0) << c.name;
        EXPECT_EQ(Row(1, 0, 7), c.row1) << c.name;
        EXPECT_EQ(Row(2, 0, 7), c.row2) << c.name;
    }
}

TEST_F(PexlRunLengthBlitTest, ATenByTenImageDoubledCoversTwentyByTwenty)
{
    Pexl_Bitmap* large = MakeBitmap(Pexl_PixelType::RGB32, 25, 25);
    large->Clear(0);
    // One run of 100 covers all ten rows. The codes are 16 bits wide, so the kernel below must be
    // the uint16_t one.
    std::vector<uint8_t> block = CodedImage(10, 10, {0xFF00FF00}, {100, 0, 0, 0}, true);
    Pexl_RunLengthKernel<Pexl_RGB32Rules, uint16_t, Pexl_RunLengthWeight::Opaque>::Run(
        block.data(), *large, 10, 10, 0, 0, 2, 3, 255, 2, 2);
    for (int32_t y = 0; y < 25; ++y) {
        for (int32_t x = 0; x < 25; ++x) {
            // Drawn from (2, 3) at double size, the image spans columns 2 to 21 and rows 3 to 22.
            // The margin left on each side of the 25 x 25 bitmap shows a block drawn too far.
            const bool inside = x >= 2 && x < 22 && y >= 3 && y < 23;
            EXPECT_EQ(Pixel32(large, x, y), inside ? 0x0000FF00u : 0u) << x << "," << y;
        }
    }
}
