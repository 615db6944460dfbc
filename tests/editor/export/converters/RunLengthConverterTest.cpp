/*
 * Small generated images go through the Pexl and the QUOR run-length converter, and the files that
 * come out are taken apart and compared with what the encoding must give. A test writes a PNG,
 * converts it and hands the bytes to ReadPexl or ReadQuor, which split them into header, palette
 * and codes. The expected codes come from tables, from ExpectedPairs, a plain encoder kept for
 * comparison, or from CountQuorPixels, which walks the packets. The last two tests turn to
 * refusals: too many colours, empty or unreadable input and an output that cannot be opened.
 */
#include "ImageConverterTestSupport.h"

#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "ImageConverterRLEPexl.h"
#include "ImageConverterRLEQUOR.h"
#include "Qo_File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The header of a Pexl RLE file and its (count, index) pairs.
struct PexlFile_t
{
    std::string magic;
    std::vector<std::uint32_t> flags;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Three words between the colour count and the palette. The tests expect two zeros and then
    // the offset of the first run, so the last word must agree with runOffset.
    std::vector<std::uint32_t> tail;
    std::vector<std::uint32_t> palette;
    // A flat list with counts at even places and palette indices at odd ones: {4, 0, 4, 1} is four
    // pixels of colour 0, then four of colour 1.
    std::vector<std::uint32_t> pairs;
    size_t runOffset = 0;
};

// The reads follow the layout in order, since each one moves the offset on. Magic, flags, width,
// height, colour count and three more words take 40 bytes, then each colour takes four, so two
// colours put the first run at 48.
PexlFile_t ReadPexl(const std::vector<std::uint8_t>& bytes)
{
    FileFields fields(bytes, 0);
    PexlFile_t file;
    file.magic = fields.Text(8);
    file.flags = fields.U8s(8);
    file.width = fields.U32();
    file.height = fields.U32();
    const std::uint32_t colors = fields.U32();
    file.tail = fields.U32s(3);
    file.palette = fields.U32s(colors);
    file.runOffset = fields.Offset();
    // Everything after the palette is read as codes, so surplus data behind the last run would
    // show up in pairs. The first flag gives the width of counts and indices alike: two bytes for
    // 16, otherwise one.
    while (fields.Offset() < bytes.size())
    {
        file.pairs.push_back(file.flags[0] == 16 ? fields.U16() : fields.U8());
    }
    return file;
}

// The header of a QUOR RLE file and the bytes after header and palette.
struct QuorFile_t
{
    std::string magic;
    std::vector<std::uint32_t> flags;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Is 0 when the packets carry whole ARGB words instead of palette indices; no palette follows
    // the header then.
    std::uint32_t colors = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> packets;
};

QuorFile_t ReadQuor(const std::vector<std::uint8_t>& bytes)
{
    FileFields fields(bytes, 0);
    QuorFile_t file;
    file.magic = fields.Text(8);
    file.flags = fields.U8s(4);
    file.width = fields.U32();
    file.height = fields.U32();
    file.colors = fields.U32();
    file.palette = fields.U32s(file.colors);
    // The min keeps the start iterator inside the vector if a file is shorter than its header
    // claims; packets is then empty and the comparison fails instead of the read.
    file.packets.assign(bytes.begin() + static_cast<long>(std::min(fields.Offset(), bytes.size())), bytes.end());
    return file;
}

// The pixels that QUOR packets describe, and whether they are well formed.
size_t CountQuorPixels(const QuorFile_t& file, bool& bWellFormed)
{
    // The second flag is the number of bits in a value: 8 for a palette index, otherwise a
    // four-byte ARGB word.
    const size_t valueSize = file.flags[1] == 8 ? 1 : 4;
    size_t pixels = 0;
    size_t at = 0;
    bWellFormed = true;
    while (at < file.packets.size())
    {
        const std::uint8_t header = file.packets[at++];
        // The low seven bits hold the count less one, so a packet covers 1 to 128 pixels: 0x83
        // stands for 4 pixels, 0x01 for 2.
        const size_t count = (header & 0x7Fu) + 1;
        // The top bit marks a repeat, which stores one value for the whole packet; a literal
        // stores one for each pixel. A header of 0x7F with four-byte values is followed by 512
        // bytes.
        at += (header & 0x80) != 0 ? valueSize : count * valueSize;
        pixels += count;
    }
    // A last packet that claims more values than are left pushes the position beyond the end, so
    // only an exact landing counts. Its pixels are in the returned sum all the same, which is why
    // callers check both results.
    bWellFormed = at == file.packets.size();
    return pixels;
}

// Distinct opaque colours, one per pixel.
std::vector<std::uint32_t> DistinctColors(std::uint32_t count)
{
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // The number fills the low 24 bits and leaves alpha at 255, so the colours differ for
        // counts up to 2^24. The tests ask for 65536 at most.
        pixels.push_back(0xFF000000u | i);
    }
    return pixels;
}

// Accepts files that start with "EMPTY" as images without pixels.
class EmptyImageDecoder : public CGUIImageDecoder
{
public:
    EmptyImageDecoder() { SetAllFormatsSupported(); }
    // Reports success with a size of 0 by 0, so that a conversion gets past loading and fails only
    // when it asks for a pixel.
    bool LoadImg(CGUIImageData& image, Qo_File& file) override
    {
        char signature[5] = {};
        // The signature is looked for at the start of the file, wherever the read position stands
        // when the decoder is called.
        file.Rewind();
        // A file of fewer than five bytes is turned down before the comparison. The array has no
        // room for a terminating zero, hence memcmp with a length.
        if (file.Read(signature, 5) != 5 || std::memcmp(signature, "EMPTY", 5) != 0)
        {
            return false;
        }
        image.SetWidth(0);
        image.SetHeight(0);
        return true;
    }
};

using RunLengthConverterTest = ImageConverterTest;

const std::uint32_t WHITE = Argb(255, 255, 255, 255);
const std::uint32_t BLACK = Argb(255, 0, 0, 0);
const std::uint32_t RED = Argb(255, 255, 0, 0);

// Each case states the whole expected file, so a wrong palette order, a run cut at a row end or a
// missing split shows in a field of its own. The cases share one input and one output path; the
// name in the failure message tells them apart.
TEST_F(RunLengthConverterTest, PexlFilesHoldTheHeaderThePaletteAndTheRuns)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint32_t> flags;
        std::vector<std::uint32_t> palette;
        std::vector<std::uint32_t> pairs;
    };
    // The first flag is the code width in bits and the third is 1 as soon as one colour is not
    // opaque. The others are the same in every case here.
    const std::vector<std::uint32_t> opaque8 = {8, 1, 0, 0, 8, 8, 8, 8};
    std::vector<std::uint32_t> white4black4(4, WHITE);
    white4black4.insert(white4black4.end(), 4, BLACK);
    // With 8-bit counts, 600 equal pixels take three pairs of the same index: 255 + 255 + 90.
    std::vector<std::uint32_t> long600(600, WHITE);
    // Runs continue across row ends; colours keep the index of their first
    // appearance.
    const std::vector<std::uint32_t> rows = {BLACK, WHITE, WHITE, WHITE, BLACK, BLACK};
    // 256 colours take 16-bit codes: 255 one-pixel runs of grey, then a run
    // of 69,870 white pixels, longer than a 16-bit count.
    std::vector<std::uint32_t> wide;
    std::vector<std::uint32_t> widePalette;
    std::vector<std::uint32_t> widePairs;
    for (std::uint32_t i = 0; i < 255; ++i)
    {
        wide.push_back(Argb(255, i, i, i));
        widePalette.push_back(Argb(255, i, i, i));
        widePairs.insert(widePairs.end(), {1, i});
    }
    wide.insert(wide.end(), 69870, WHITE);
    widePalette.push_back(WHITE);
    // A count stops at 65535 and the rest follows in a second pair with the same index: 69870 -
    // 65535 = 4335. Together with the 255 greys the image has 70125 pixels, which is 255 x 275.
    widePairs.insert(widePairs.end(), {65535, 255, 69870 - 65535, 255});
    const Case cases[] = {
        {"256 colours and a run of 69,870", 255, 275, wide, {16, 1, 0, 0, 8, 8, 8, 8}, widePalette, widePairs},
        {"white row over black row", 4, 2, white4black4, opaque8, {WHITE, BLACK}, {4, 0, 4, 1}},
        {"a run of 600", 20, 30, long600, opaque8, {WHITE}, {255, 0, 255, 0, 90, 0}},
        {"runs across rows", 3, 2, rows, opaque8, {BLACK, WHITE}, {1, 0, 3, 1, 2, 0}},
        // A colour equal to the one above, and one that the row above holds elsewhere.
        {"a row repeated", 3, 2, {BLACK, WHITE, RED, BLACK, WHITE, RED}, opaque8, {BLACK, WHITE, RED},
         {1, 0, 1, 1, 1, 2, 1, 0, 1, 1, 1, 2}},
        {"a row reversed", 3, 2, {BLACK, WHITE, RED, RED, WHITE, BLACK}, opaque8, {BLACK, WHITE, RED},
         {1, 0, 1, 1, 2, 2, 1, 1, 1, 0}},
        // The pixel above the last one starts a run that three runs lie before.
        {"a colour above, runs back", 3, 3, {BLACK, WHITE, WHITE, WHITE, RED, BLACK, RED, RED, BLACK}, opaque8,
         {BLACK, WHITE, RED}, {1, 0, 3, 1, 1, 2, 1, 0, 2, 2, 1, 0}},
        // Runs that wrap into the next row, one longer than a row: the pixels
        // below them take their colour's index.
        {"a colour above from a run across a row end", 5, 3,
         {BLACK, BLACK, BLACK, WHITE, WHITE, WHITE, RED, RED, RED, RED, WHITE, WHITE, WHITE, WHITE, WHITE}, opaque8,
         {BLACK, WHITE, RED}, {3, 0, 3, 1, 4, 2, 5, 1}},
        {"a colour above from a run longer than a row", 3, 3, {BLACK, WHITE, WHITE, WHITE, WHITE, RED, BLACK, WHITE, RED},
         opaque8, {BLACK, WHITE, RED}, {1, 0, 4, 1, 1, 2, 1, 0, 1, 1, 1, 2}},
        // A run's end found among the first pixels of a row narrower than the
        // pixels compared at once.
        {"a column", 1, 5, {BLACK, BLACK, WHITE, BLACK, BLACK}, opaque8, {BLACK, WHITE}, {2, 0, 1, 1, 2, 0}},
        {"rows of two", 2, 3, {WHITE, WHITE, WHITE, BLACK, BLACK, BLACK}, opaque8, {WHITE, BLACK}, {3, 0, 3, 1}},
        // Runs that end at each place among pixels compared four at once, and
        // on across an odd row end.
        {"runs ending at every place", 7, 3,
         {WHITE, WHITE, WHITE, WHITE, BLACK, BLACK, BLACK, BLACK, BLACK, RED, RED, RED, RED, RED, RED, RED, RED,
          WHITE, BLACK, BLACK, BLACK},
         opaque8, {WHITE, BLACK, RED}, {4, 0, 5, 1, 8, 2, 1, 0, 3, 1}},
        // The colour of the run before the last one, not the one above.
        {"colours taking turns", 4, 2, {WHITE, BLACK, WHITE, BLACK, RED, WHITE, BLACK, WHITE}, opaque8,
         {WHITE, BLACK, RED}, {1, 0, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 1, 1, 0}},
        // Colours that differ in alpha alone are different colours.
        {"alpha alone differs", 5, 1,
         {Argb(255, 1, 2, 3), Argb(255, 1, 2, 3), Argb(254, 1, 2, 3), Argb(0, 1, 2, 3), Argb(255, 1, 2, 3)},
         {8, 1, 1, 0, 8, 8, 8, 8}, {Argb(255, 1, 2, 3), Argb(254, 1, 2, 3), Argb(0, 1, 2, 3)},
         {2, 0, 1, 1, 1, 2, 1, 0}},
        {"only the last pixel not opaque", 9, 1,
         {WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, Argb(254, 255, 255, 255)},
         {8, 1, 1, 0, 8, 8, 8, 8}, {WHITE, Argb(254, 255, 255, 255)}, {8, 0, 1, 1}},
        {"one pixel", 1, 1, {Argb(255, 1, 2, 3)}, opaque8, {Argb(255, 1, 2, 3)}, {1, 0}},
        {"only the first pixel not opaque", 2, 1, {Argb(254, 1, 2, 3), WHITE}, {8, 1, 1, 0, 8, 8, 8, 8},
         {Argb(254, 1, 2, 3), WHITE}, {1, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        // A new converter for each case, so that nothing it may keep from one image can reach the
        // next.
        qev::ImageConverterRLEPexl converter;
        const std::vector<std::uint8_t> bytes =
            ConvertFile(converter, WritePng("runs.png", c.width, c.height, c.pixels, true), OutputPath("runs", ".rle"));
        const PexlFile_t file = ReadPexl(bytes);
        const auto colors = static_cast<std::uint32_t>(c.palette.size());
        EXPECT_EQ(file.magic, "Pexl_RLE") << c.name;
        EXPECT_EQ(file.flags, c.flags) << c.name;
        EXPECT_EQ(file.width, c.width) << c.name;
        EXPECT_EQ(file.height, c.height) << c.name;
        // The last word must point at the first run: the 40 header bytes plus four for each
        // colour, which is 48 for two colours.
        EXPECT_EQ(file.tail, (std::vector<std::uint32_t>{0, 0, 40 + 4 * colors})) << c.name;
        EXPECT_EQ(file.palette, c.palette) << c.name;
        EXPECT_EQ(file.runOffset, 40u + 4 * colors) << c.name;
        EXPECT_EQ(file.pairs, c.pairs) << c.name;
    }
}

// The (count, index) pairs of pixels read from the top-left one, runs going
// on across row ends, colours indexed in order of first appearance.
std::vector<std::uint32_t> ExpectedPairs(const std::vector<std::uint32_t>& pixels, std::uint32_t maxCount,
                                         std::vector<std::uint32_t>& palette)
{
    // New colours are added to the given palette and it is not cleared here, so it must come in
    // empty for the indices to start at 0.
    std::vector<std::uint32_t> pairs;
    size_t start = 0;
    while (start < pixels.size())
    {
        size_t end = start;
        // The first comparison is of a pixel with itself, so a run has at least one pixel and the
        // outer loop moves forward. Only the end of the pixels or another colour ends a run; row
        // ends play no part.
        while (end < pixels.size() && pixels[end] == pixels[start])
        {
            ++end;
        }
        const auto found = std::find(palette.begin(), palette.end(), pixels[start]);
        // For a colour not seen before, the search ends at palette.end(), so the index equals the
        // old size, which is the place push_back then gives it.
        const auto index = static_cast<std::uint32_t>(found - palette.begin());
        if (found == palette.end())
        {
            palette.push_back(pixels[start]);
        }
        // A run longer than maxCount becomes several pairs with the same index. With a limit of
        // 255, a run of 600 leaves 345, then 90, then 0, and no pair gets a count of 0.
        for (size_t length = end - start; length > 0;)
        {
            const auto count = static_cast<std::uint32_t>(std::min<size_t>(length, maxCount));
            pairs.insert(pairs.end(), {count, index});
            length -= count;
        }
        start = end;
    }
    return pairs;
}

TEST_F(RunLengthConverterTest, PexlRunsOfMixedLengthsMatchEveryPixel)
{
    // Pixels drawn from a few colours, each kept for a while, so that runs of
    // every length end at every place of a row and across row ends, and
    // colours come back above and beside.
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t colors;
        // A new colour comes with one pixel in this many.
        std::uint32_t change;
        // If set, colours with an odd number get alpha 128, so opaque and translucent runs mix in
        // one image.
        bool bAlpha;
    };
    const Case cases[] = {
        {"one column", 1, 40, 3, 3, false},   {"three columns", 3, 20, 4, 2, false},
        {"odd width, short runs", 7, 9, 5, 2, false}, {"a vector's width", 4, 12, 3, 4, false},
        {"past a vector", 9, 11, 6, 5, true}, {"wide rows, long runs", 61, 17, 4, 23, true},
        {"every pixel new", 33, 5, 300, 1, true}, {"runs longer than rows", 5, 30, 3, 40, false},
    };
    for (const Case& c : cases)
    {
        // The seed depends on the image size alone, so each run of the test draws the same pixels
        // and a failure can be repeated.
        std::uint32_t seed = c.width * 7919u + c.height;
        const auto next = [&seed]() {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after a few steps, and the remainders taken
            // below depend on them. Dropping eight bits keeps the draws from falling into a short
            // pattern.
            return seed >> 8;
        };
        std::vector<std::uint32_t> pixels;
        std::uint32_t color = 0;
        for (std::uint32_t i = 0; i < c.width * c.height; ++i)
        {
            // With a change of 1 the remainder is 0 for every pixel, so each one draws anew. A
            // draw may hit the current colour again, which makes a run longer.
            if (next() % c.change == 0)
            {
                color = next() % c.colors;
            }
            const std::uint32_t alpha = c.bAlpha && color % 2 == 1 ? 128 : 255;
            // The colour number is split over red and green, so that numbers above 255 stay
            // distinct: 299 gives red 43 and green 1.
            pixels.push_back(Argb(alpha, color & 0xFF, color >> 8, 7));
        }
        std::vector<std::uint32_t> palette;
        // The palette does not depend on the longest count, so the first pass settles how many
        // colours there are. Up to 255 of them mean 8-bit codes, and the pairs are then built
        // again with the shorter limit.
        std::vector<std::uint32_t> pairs = ExpectedPairs(pixels, 0xFFFF, palette);
        if (palette.size() <= 255)
        {
            palette.clear();
            pairs = ExpectedPairs(pixels, 0xFF, palette);
        }
        // The palette holds every colour of the image, so looking at its entries is enough to tell
        // whether some pixel is not opaque.
        const bool bHasAlpha = std::any_of(palette.begin(), palette.end(), [](std::uint32_t p) { return p >> 24 != 255; });
        qev::ImageConverterRLEPexl converter;
        const PexlFile_t file = ReadPexl(
            ConvertFile(converter, WritePng("mixed.png", c.width, c.height, pixels, true), OutputPath("mixed", ".rle")));
        // Stops the test before flags is indexed if the header came out too short.
        ASSERT_EQ(file.flags.size(), 8u) << c.name;
        EXPECT_EQ(file.flags[0], palette.size() <= 255 ? 8u : 16u) << c.name;
        EXPECT_EQ(file.flags[2], bHasAlpha ? 1u : 0u) << c.name;
        EXPECT_EQ(file.palette, palette) << c.name;
        EXPECT_EQ(file.pairs, pairs) << c.name;
    }
}

TEST_F(RunLengthConverterTest, QuorFilesHoldTheHeaderThePaletteInPaletteModeAndPackets)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint32_t> flags;
        std::vector<std::uint32_t> palette;
        std::vector<std::uint8_t> packets;
    };
    std::vector<std::uint32_t> white4black4(4, WHITE);
    white4black4.insert(white4black4.end(), 4, BLACK);
    // In palette indices this is 0 1 0 0 1 2: two single pixels, a run of two across the row end,
    // then two single pixels again.
    const std::vector<std::uint32_t> mixed = {WHITE, BLACK, WHITE, WHITE, BLACK, Argb(9, 8, 7, 6)};
    // The run of 600 splits into four repeats of 128 and one of 88, whose header is 0x80 | 87 =
    // 0xD7. Direct values are stored low byte first, so 0x80112233 becomes 33 22 11 80.
    const Case cases[] = {
        {"white row over black row", 4, 2, white4black4, {1, 8, 0, 0}, {WHITE, BLACK}, {0x83, 0x00, 0x83, 0x01}},
        {"a run of 600", 20, 30, std::vector<std::uint32_t>(600, WHITE), {1, 8, 0, 0}, {WHITE},
         {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xD7, 0}},
        // Single pixels gather into literal packets; a run of two is a
        // repeat packet.
        {"literals and repeats", 3, 2, mixed, {1, 8, 1, 0}, {WHITE, BLACK, Argb(9, 8, 7, 6)},
         {0x01, 0, 1, 0x81, 0, 0x01, 1, 2}},
        // One pixel: no palette, one literal packet of its ARGB word.
        {"one pixel", 1, 1, {Argb(0x80, 0x11, 0x22, 0x33)}, {1, 32, 1, 0}, {}, {0x00, 0x33, 0x22, 0x11, 0x80}},
    };
    for (const Case& c : cases)
    {
        qev::ImageConverterRLEQUOR converter;
        const std::vector<std::uint8_t> bytes =
            ConvertFile(converter, WritePng("runs.png", c.width, c.height, c.pixels, true), OutputPath("runs", ".rle"));
        const QuorFile_t file = ReadQuor(bytes);
        EXPECT_EQ(file.magic, "QUOR_RLE") << c.name;
        EXPECT_EQ(file.flags, c.flags) << c.name;
        EXPECT_EQ(file.width, c.width) << c.name;
        EXPECT_EQ(file.height, c.height) << c.name;
        EXPECT_EQ(file.colors, c.palette.size()) << c.name;
        EXPECT_EQ(file.palette, c.palette) << c.name;
        EXPECT_EQ(file.packets, c.packets) << c.name;
    }
}

// Checks both sides of the limit at which a palette index no longer fits the narrow form: 255
// colours keep one-byte values in both formats, 256 do not.
TEST_F(RunLengthConverterTest, ImagesOfManyColoursWidenPexlCodesAndLeaveQuorPaletteMode)
{
    struct Case
    {
        std::uint32_t colors;
        std::uint32_t codeWidth;
    };
    for (const Case c : {Case{255, 8}, Case{256, 16}})
    {
        const Qo_String input = WritePng("colours.png", c.colors, 1, DistinctColors(c.colors), false);
        qev::ImageConverterRLEPexl pexl;
        // Both converters write to the same path, so the Pexl file is read into memory here,
        // before the QUOR conversion below replaces it.
        const PexlFile_t pexlFile = ReadPexl(ConvertFile(pexl, input, OutputPath("colours", ".rle")));
        const std::string name = std::to_string(c.colors) + " colours";
        EXPECT_EQ(pexlFile.flags[0], c.codeWidth) << name;
        // No two neighbours are equal, so each pixel is a run of its own and gives one pair. The
        // size is asserted because the last pair is indexed next: places 510 and 511 for 256
        // colours.
        ASSERT_EQ(pexlFile.pairs.size(), 2u * c.colors) << name;
        EXPECT_EQ(pexlFile.pairs[2 * c.colors - 2], 1u) << name;
        EXPECT_EQ(pexlFile.pairs[2 * c.colors - 1], c.colors - 1) << name;

        qev::ImageConverterRLEQUOR quor;
        const QuorFile_t quorFile = ReadQuor(ConvertFile(quor, input, OutputPath("colours", ".rle")));
        const bool bPaletted = c.colors <= 255;
        EXPECT_EQ(quorFile.flags[1], bPaletted ? 8u : 32u) << name;
        EXPECT_EQ(quorFile.colors, bPaletted ? c.colors : 0u) << name;
        // Literal packets of 128 pixels, then the rest: 127 (255 = 128 +
        // 127) or 0 (256 = 2 x 128).
        const size_t valueSize = bPaletted ? 1 : 4;
        EXPECT_EQ(quorFile.packets[0], 0x7F) << name;
        // The second header lies behind the first one and its 128 values: at 129 with one-byte
        // indices, at 513 with four-byte words.
        EXPECT_EQ(quorFile.packets[1 + 128 * valueSize], bPaletted ? 0x7E : 0x7F) << name;
        bool bWellFormed = false;
        EXPECT_EQ(CountQuorPixels(quorFile, bWellFormed), c.colors) << name;
        EXPECT_TRUE(bWellFormed) << name;
    }
}

TEST_F(RunLengthConverterTest, QuorPacketsDescribeEveryPixelOfAnImageWhosePixelsAllDiffer)
{
    // With 350 colours the values are ARGB words. Rows are 50 pixels wide, so literal packets of
    // 128 have to go on across row ends.
    const Qo_String input = WritePng("noise.png", 50, 7, DistinctColors(350), false);
    qev::ImageConverterRLEQUOR converter;
    const QuorFile_t file = ReadQuor(ConvertFile(converter, input, OutputPath("noise", ".rle")));
    bool bWellFormed = false;
    EXPECT_EQ(CountQuorPixels(file, bWellFormed), 350u);
    EXPECT_TRUE(bWellFormed);
    // 128 + 128 + 94, four bytes a value.
    EXPECT_EQ(file.packets[0], 0x7F);
    EXPECT_EQ(file.packets[1 + 4 * 128], 0x7F);
    // Two headers and 256 words of four bytes lie before this one, which puts it at 1026. The
    // value is the count less one: 94 pixels give 93.
    EXPECT_EQ(file.packets[2 + 8 * 128], 93);
}

TEST_F(RunLengthConverterTest, A65536thColourFailsBothEncodersAndLeavesNoFile)
{
    const Qo_String input = WritePng("photo.png", 256, 256, DistinctColors(65536), false);
    // Both converters are expected to report this very text, so it is built once; the line break
    // and the full stop at its end are part of the comparison.
    const std::string line = "ResourceConverterRLE::ConvertImage: Too many different colors for RLE-compressions! " +
                             ToUtf8(input) + "\n.";
    qev::ImageConverterRLEPexl pexl;
    qev::ImageConverterRLEQUOR quor;
    ExpectFailure("Pexl", pexl, input, line);
    // Checked after each converter, since both would write to this path and the second could
    // otherwise hide what the first left.
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(OutputPath("photo", ".rle"))));
    ExpectFailure("QUOR", quor, input, line);
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(OutputPath("photo", ".rle"))));

    // 65535 colours still fit.
    std::vector<std::uint32_t> pixels = DistinctColors(65536);
    // The last pixel takes the first one's colour, which leaves 65535 different ones in an image
    // of the same size.
    pixels.back() = pixels.front();
    const Qo_String fits = WritePng("fits.png", 256, 256, pixels, false);
    // The converter that failed above is used again: the colours counted for the refused image
    // must not add to those of this one.
    EXPECT_EQ(ReadPexl(ConvertFile(pexl, fits, OutputPath("fits", ".rle"))).palette.size(), 65535u);
}

TEST_F(RunLengthConverterTest, LoadAndPixelFailuresNameTheirConverter)
{
    // The decoder has to be in the loader before empty.img is converted. Its signature check keeps
    // it from taking broken.png, which must stay unreadable.
    CGUIComponentRegistry::GetInstance()->GetImageLoader()->AddDecoder(new EmptyImageDecoder());
    const Qo_String empty = Text((m_Dir / "sources" / "empty.img").string());
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a converter opens it.
    std::ofstream(ToUtf8(empty), std::ios::binary) << "EMPTY";
    const Qo_String broken = Text((m_Dir / "sources" / "broken.png").string());
    std::ofstream(ToUtf8(broken), std::ios::binary) << "nothing";
    // Running out of pixels gives the same line for both converters, while the load failures below
    // start with a different class for each.
    const std::string pixelLine = "ResourceConverterRLE::GetPixel: Conversion failed. Read Index is bigger than image "
                                  "size\n.";

    qev::ImageConverterRLEPexl pexl;
    qev::ImageConverterRLEQUOR quor;
    ExpectFailure("Pexl, no pixels", pexl, empty, pixelLine);
    ExpectFailure("QUOR, no pixels", quor, empty, pixelLine);
    ExpectFailure("Pexl, unreadable", pexl, broken,
                  "ResourceConverterRLE::ConvertImage: Conversion of " + ToUtf8(broken) +
                      " failed: Could not convert input file.\n");
    ExpectFailure("QUOR, unreadable", quor, broken,
                  "ResourceConverterRLEQUOR::ConvertImage: Conversion of " + ToUtf8(broken) +
                      " failed: Could not convert input file.\n");

    const Qo_String input = WritePng("logo.png", 1, 1, {WHITE}, false);
    // The input is written first and stays readable. Without its folder the output cannot be
    // opened, so the conversion gets past loading and fails at that later step.
    std::filesystem::remove_all(m_Dir / "project" / "temp_export");
    ExpectFailure("QUOR, no folder", quor, input,
                  "ResourceConverterRLEQUOR::ConvertImage: Conversion of " + ToUtf8(input) + "failed: Output file " +
                      ToUtf8(OutputPath("logo", ".rle")) + " could not opened\n.");
}

} // namespace
