/*
 * Checks how 2 x 2 blocks of tagged bytes decode into colours and coverages, how RGB565 pixels are
 * sampled between neighbours, and how a run-length cursor behaves when its stream is cut short.
 * The block tests lay four bytes over two padded rows, decode them with two ramp colours and
 * compare the output arrays corner by corner. Bits 1 and 2 of a byte are its tag: 0x82 has 01,
 * 0xFC has 10 and 0x06 has 11.
 */
#include "blit/Pexl_RampQuad.h"
#include "blit/Pexl_RunLengthCursor.h"
#include "families/a5_2/Pexl_BitmapA5_2.h"
#include "families/rgb565/Pexl_BitmapRGB565.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Two rows of a 3-byte stride over the caller's memory; the bitmap never owns it.
struct ByteRows {
    explicit ByteRows(const uint8_t (&block)[4])
        : memory{block[0], block[1], 0xEE, block[2], block[3], 0xEE}
        , bitmap(nullptr, 3, 2, 1, memory)
    {
    }

    // Declared before the bitmap, so the bytes are in place when the bitmap is built over them. A
    // decoder that took the lower row two bytes on instead of one stride would pick up an 0xEE.
    uint8_t memory[6];
    Pexl_BitmapA5_2 bitmap;
};

} // namespace

TEST(PexlRampQuadTest, RGB565BlocksGiveColoursAndAlphasByTag)
{
    struct Case {
        const char* name;
        uint8_t bytes[4];
        uint32_t result;
        uint16_t colors[4];
        uint8_t alphas[4];
    };
    // Colour 1 red, colour 2 white.
    const Case cases[] = {
        {"only 0 and 1: nothing", {0, 1, 1, 0}, 0, {7, 7, 7, 7}, {7, 7, 7, 7}},
        {"one tag-11 corner", {0x06, 0, 0, 0}, 2, {0xFFFF, 0, 0, 0}, {255, 0, 0, 0}},
        {"tag 10 at level 255", {0xFC, 0, 0, 0}, 2, {0xF800, 0, 0, 0}, {255, 0, 0, 0}},
        {"tag 01 mixes the colours", {0x82, 0x04, 0, 0}, 2, {0xFC30, 0xF800, 0, 0}, {255, 0x04, 0, 0}},
    };
    for (const Case& c : cases) {
        ByteRows rows(c.bytes);
        // The 7s show whether an output was written: with result 0 both arrays must keep them,
        // while the raw bytes are still handed out. Result starts at 9 so that a 0 must come from
        // the call.
        uint8_t alphas[4] = {7, 7, 7, 7};
        uint16_t colors[4] = {7, 7, 7, 7};
        uint8_t bytes[4] = {};
        uint32_t result = 9;
        Pexl_DecodeRampQuad(alphas, colors, bytes, rows.memory, rows.bitmap, 0xF800, 0xFFFF, result);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), std::vector<uint8_t>(c.bytes, c.bytes + 4)) << c.name;
        EXPECT_EQ(std::vector<uint16_t>(colors, colors + 4), std::vector<uint16_t>(c.colors, c.colors + 4)) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(alphas, alphas + 4), std::vector<uint8_t>(c.alphas, c.alphas + 4)) << c.name;
    }
}

TEST(PexlRampQuadTest, A8BlocksMixTheValues)
{
    // Tags 01, 11 and 10, then an empty corner. The tag-10 corner keeps its own level, 0x84, as
    // coverage; the first two are fully covered.
    const uint8_t block[4] = {0xFA, 0x06, 0x84, 0x00};
    ByteRows rows(block);
    uint8_t coverages[4] = {};
    uint8_t values[4] = {};
    uint8_t bytes[4] = {};
    uint32_t result = 0;
    Pexl_DecodeRampQuadA8(coverages, values, bytes, rows.memory, rows.bitmap, 0x100, 200, result);
    EXPECT_EQ(result, 2u);
    // Value 1 is taken as its low byte, 0; tag 01 at level 255 gives 0 + floor(200 x 255 / 256) = 199.
    EXPECT_EQ(std::vector<uint8_t>(values, values + 4), (std::vector<uint8_t>{199, 200, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(coverages, coverages + 4), (std::vector<uint8_t>{255, 255, 0x84, 0}));
}

TEST(PexlRampQuadTest, RGB565SampleReadsTheBlockOneStrideApart)
{
    // A 3-pixel-wide bitmap: the block's lower row starts 6 bytes on.
    const uint16_t pixels[6] = {0xF800, 0x07E0, 0x1234, 0x001F, 0xFFFF, 0x1234};
    Pexl_BitmapRGB565 bitmap(nullptr, 3, 2, 1, const_cast<uint16_t*>(pixels));
    const auto* block = reinterpret_cast<const uint8_t*>(pixels);
    // Halfway both ways, each pixel counts a quarter: red 62 / 4 = 15, green 126 / 4 = 31, blue 62
    // / 4 = 15, packed as 0x7BEF. The 0x1234 fillers would spoil this if the stride were ignored.
    EXPECT_EQ(Pexl_BitmapRGB565::SampleBilinear(bitmap, block, 128, 128), 0x7BEF);
    EXPECT_EQ(Pexl_BitmapRGB565::SampleBilinear(bitmap, block, 255, 255), 0xFFFF);
    EXPECT_EQ(Pexl_BitmapRGB565::SampleBilinear(bitmap, block, 0, 0), 0xF800);
}

TEST(PexlRunLengthCursorTest, ACursorThatKnowsItsEndStopsThere)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        uint32_t skip;
        uint32_t state;
    };
    const Case cases[] = {
        {"a whole stream", {3, 7, 0, 2, 5, 6, 0, 0}, 5, 0},
        {"the end code", {3, 7, 0, 0}, 4, 3},
        {"a repeat run without its value", {3}, 1, 3},
        {"a literal run cut short", {0, 4, 5, 6}, 1, 3},
        {"an empty stream", {}, 1, 3},
    };
    for (const Case& c : cases) {
        // The stream lies in a larger buffer whose rest must not be read.
        std::vector<uint8_t> memory = c.stream;
        // The 1s after the end would read as a valid run of one pixel, so a cursor that ran on
        // would report something other than state 3.
        memory.resize(c.stream.size() + 8, 1);
        Pexl_RLE8Cursor cursor(memory.data(), memory.data() + c.stream.size());
        EXPECT_EQ(cursor.Skip(c.skip), c.state) << c.name;
    }
}
