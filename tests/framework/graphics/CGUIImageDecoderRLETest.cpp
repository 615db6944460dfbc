/*
 * Exercises the decoder for two run-length formats, Pexl and QUOR, with files built in memory. Two
 * header helpers share one palette of opaque red and half-transparent blue, so expected images can
 * be written as sequences of those two pixels. The tests cover normal and overlong runs, the
 * default output format and refusals. The last two form a pair: a file whose codes cannot fill its
 * image must fail before a large block is requested, and one that can just fill it must pass.
 */
#include "CGUIImageDecoderRLE.h"
#include "ImageDecoderTestSupport.h"
#include "ImageFileBuilder.h"
#include "Qo_Memory.h"

namespace
{

// A Pexl RLE header with a palette of red and half-transparent blue.
ImageFileBuilder PexlHeader(unsigned indexWidth, std::uint32_t width, std::uint32_t height)
{
    ImageFileBuilder file;
    // The signature, 8 single bytes and 6 words make 48 - 8 = 40 bytes ahead of the palette. The
    // first byte after the signature is the index width, and the third word is the number of
    // palette entries.
    file.Text("Pexl_RLE").U8({indexWidth, 0, 1, 0, 8, 8, 8, 8}).U32({width, height, 2, 0, 0, 0});
    // Colours are words 0xAARRGGBB, so 0x800000FF is blue with alpha 0x80.
    file.U32({0xFFFF0000u, 0x800000FFu});
    return file;
}

// A QUOR RLE header; in colour mode 8 with the same palette.
ImageFileBuilder QuorHeader(bool paletted, std::uint32_t width, std::uint32_t height)
{
    ImageFileBuilder file;
    // Mode 32 puts whole colour words in the packets and declares no palette entries; mode 8 uses
    // one-byte indices into the palette.
    file.Text("QUOR_RLE").U8({0, paletted ? 8u : 32u, 0, 0}).U32({width, height, paletted ? 2u : 0u});
    if (paletted)
    {
        file.U32({0xFFFF0000u, 0x800000FFu});
    }
    return file;
}

// The palette's colours as RGBA bytes, the order format 0x4000002 produces.
const std::vector<std::uint8_t> RLE_RED = {0xFF, 0, 0, 0xFF};
const std::vector<std::uint8_t> RLE_BLUE = {0, 0, 0xFF, 0x80};

std::vector<std::uint8_t> Repeat(std::initializer_list<const std::vector<std::uint8_t>*> pixels)
{
    std::vector<std::uint8_t> result;
    for (const std::vector<std::uint8_t>* pPixel : pixels)
    {
        result.insert(result.end(), pPixel->begin(), pPixel->end());
    }
    return result;
}

TEST_F(ImageDecoderTest, RLERunsAndPacketsFillTheImage)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::vector<std::uint8_t> pixels;
    };
    const std::vector<std::uint8_t>* r = &RLE_RED;
    const std::vector<std::uint8_t>* b = &RLE_BLUE;
    // A Pexl run is a count and an index: 2, 0, 4, 1 means two red and four blue pixels. A QUOR
    // packet byte holds its count minus one in the low seven bits, and the top bit selects
    // repeating: 0x80 gives one pixel, 0xFF gives 128. The packet 0x05 announces six colours but
    // two follow; that is enough, because the image is full after two.
    const Case cases[] = {
        {"Pexl 8-bit runs", PexlHeader(8, 3, 2).U8({2, 0, 4, 1}).Bytes(), Repeat({r, r, b, b, b, b})},
        {"Pexl 16-bit runs", PexlHeader(16, 2, 2).U16({1, 1, 3, 0}).Bytes(), Repeat({b, r, r, r})},
        // The last run is cut at the end of the image.
        {"Pexl run past the end", PexlHeader(8, 2, 1).U8({1, 1, 200, 0}).Bytes(), Repeat({b, r})},
        {"Pexl empty run", PexlHeader(8, 1, 1).U8({0, 1, 1, 0}).Bytes(), Repeat({r})},
        // 0x83 repeats one colour 4 times, 0x01 is followed by 2 colours.
        {"QUOR words", QuorHeader(false, 3, 2).U8({0x83}).U32({0x800000FFu}).U8({0x01}).U32({0xFFFF0000u, 0x800000FFu}).Bytes(),
         Repeat({b, b, b, b, r, b})},
        {"QUOR indices", QuorHeader(true, 5, 1).U8({0x03, 0, 1, 1, 0, 0x80, 1}).Bytes(), Repeat({r, b, b, r, b})},
        {"QUOR packet past the end", QuorHeader(true, 2, 1).U8({0xFF, 1}).Bytes(), Repeat({b, b})},
        {"QUOR single colours past the end", QuorHeader(true, 2, 1).U8({0x05, 1, 0}).Bytes(), Repeat({b, r})},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.file;
        CGUIImageDecoderRLE decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, 0x4000002, image)) << c.name;
        EXPECT_EQ(Pixels(image), c.pixels) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageDecoderTest, RLEImagesAskedForNoFormatGetARGBBytes)
{
    std::vector<std::uint8_t> bytes = PexlHeader(8, 2, 1).U8({1, 0, 1, 1}).Bytes();
    CGUIImageDecoderRLE decoder;
    CGUIImageData image;
    ASSERT_TRUE(Decode(decoder, bytes, 0, image));
    EXPECT_EQ(image.GetFormat(), 0x4000000u);
    EXPECT_TRUE(image.GetHasAlpha());
    // Alpha comes first here: red is 0xFF, 0xFF, 0, 0 and half-transparent blue is 0x80, 0, 0,
    // 0xFF.
    EXPECT_EQ(Pixels(image), (std::vector<std::uint8_t>{0xFF, 0xFF, 0, 0, 0x80, 0, 0, 0xFF}));
}

TEST_F(ImageDecoderTest, RLEFilesThatDoNotAddUpAreRefusedWithOneLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* line;
    };
    const std::string prefix = "ERROR: CGUIImageDecoderRLE::LoadImg: ";
    // The cases keep bare pointers into these strings, so the strings must live until the loop has
    // ended.
    const std::string truncated = prefix + "Truncated file.\n";
    const std::string outside = prefix + "Palette index outside the palette.\n";
    // With two palette entries the indices 0 and 1 are valid and 2 is the first outside. The cut
    // palette announces three entries and supplies one. The QUOR packet 0x02 announces three
    // colours and supplies two, which must fail because the image still lacks a pixel. The huge
    // image also has too little run data, yet its size must be what is reported.
    const Case cases[] = {
        {"Pexl index equal to the palette size", PexlHeader(8, 2, 1).U8({1, 0, 1, 2}).Bytes(), outside.c_str()},
        {"Pexl index width 4", ImageFileBuilder().Text("Pexl_RLE").U8({4, 0, 1, 0, 8, 8, 8, 8}).U32({1, 1, 0, 0, 0, 0}).Bytes(),
         "ERROR: CGUIImageDecoderRLE::LoadImg: Unsupported index width.\n"},
        {"Pexl channel bits 5", ImageFileBuilder().Text("Pexl_RLE").U8({8, 0, 1, 0, 8, 5, 8, 8}).U32({1, 1, 0, 0, 0, 0}).Bytes(),
         "ERROR: CGUIImageDecoderRLE::LoadImg: Unsupported channel bits.\n"},
        {"Pexl runs end early", PexlHeader(8, 3, 1).U8({1, 0}).Bytes(), truncated.c_str()},
        {"Pexl palette cut", ImageFileBuilder().Text("Pexl_RLE").U8({8, 0, 1, 0, 8, 8, 8, 8}).U32({1, 1, 3, 0, 0, 0, 5}).Bytes(),
         truncated.c_str()},
        {"Pexl palette too large", ImageFileBuilder().Text("Pexl_RLE").U8({8, 0, 1, 0, 8, 8, 8, 8}).U32({1, 1, 0x10000001u, 0, 0, 0}).Bytes(),
         "ERROR: CGUIImageDecoderRLE::LoadImg: Invalid palette size.\n"},
        {"Pexl header cut", ImageFileBuilder().Text("Pexl_RLE").U8({8, 0, 1}).Bytes(), truncated.c_str()},
        {"Pexl huge image", PexlHeader(8, 20000, 20000).U8({255, 0}).Bytes(),
         "ERROR: CGUIImageDecoderRLE::LoadImg: Unsupported image size.\n"},
        {"QUOR index outside the palette", QuorHeader(true, 2, 1).U8({0x81, 2}).Bytes(), outside.c_str()},
        {"QUOR packets end early", QuorHeader(false, 3, 1).U8({0x02}).U32({1, 2}).Bytes(), truncated.c_str()},
        {"QUOR no packet", QuorHeader(false, 1, 1).Bytes(), truncated.c_str()},
        {"other signature", ImageFileBuilder().Text("QUOR_RLX").U8({0, 8, 0, 0}).Bytes(), nullptr},
        {"shorter than the signature", ImageFileBuilder().Text("Pexl").Bytes(), nullptr},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderRLE>(c.name, c.file, 0x4000002, LinesOf(c.line));
}

TEST_F(ImageDecoderTest, RLEFilesTooShortForTheirImageMakeNoPixelBlock)
{
    // 4096 x 4096 pixels would take a block of 64 MiB; the codes of these
    // files cannot fill even a small part of it.
    const std::uint32_t side = 4096;
    const std::uint64_t blockSize = std::uint64_t{side} * side * 4;
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // The most these codes can give is 510, 131070, 128 and 256 pixels, against 4096 x 4096 =
    // 16777216 in the image.
    const Case cases[] = {
        {"Pexl 8-bit runs", PexlHeader(8, side, side).U8({255, 0, 255, 1}).Bytes()},
        {"Pexl 16-bit runs", PexlHeader(16, side, side).U16({0xFFFF, 0, 0xFFFF, 1}).Bytes()},
        {"QUOR words", QuorHeader(false, side, side).U8({0xFF}).U32({0x800000FFu}).Bytes()},
        {"QUOR indices", QuorHeader(true, side, side).U8({0xFF, 1, 0xFF, 0}).Bytes()},
    };
    // The check after each case compares the same figure, so it means something only if no block
    // of this size was recorded earlier. A test that runs before this one and takes 64 MiB would
    // make it stop here.
    ASSERT_LT(Qo_GetLargestMemoryBlock(), blockSize) << "an earlier block hides what this test looks for";
    for (const Case& c : cases)
    {
        ExpectRefused<CGUIImageDecoderRLE>(c.name, c.file, 0x4000002,
                                           {"ERROR: CGUIImageDecoderRLE::LoadImg: Truncated file.\n"});
        // The refusal alone is not enough: a decoder that took the block first and then found the
        // data too short would log the same line.
        EXPECT_LT(Qo_GetLargestMemoryBlock(), blockSize) << c.name;
    }
}

TEST_F(ImageDecoderTest, RLECodesThatJustFillTheImageAreEnough)
{
    // One longest run or packet covers the whole image: the least data a
    // file of that size can hold.
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::uint32_t pixels;
    };
    // The limits are 255 and 65535 for the two Pexl index widths and 127 + 1 = 128 for a QUOR
    // packet. 255 x 257 is exactly 65535, so the 16-bit case fills its image with one run. An
    // estimate that is one pixel too strict would refuse these files.
    const Case cases[] = {
        {"Pexl 8-bit run of 255", PexlHeader(8, 255, 1).U8({255, 1}).Bytes(), 255},
        {"Pexl 16-bit run of 65535", PexlHeader(16, 255, 257).U16({0xFFFF, 1}).Bytes(), 65535},
        {"QUOR word packet of 128", QuorHeader(false, 128, 1).U8({0xFF}).U32({0x800000FFu}).Bytes(), 128},
        {"QUOR index packet of 128", QuorHeader(true, 128, 1).U8({0xFF, 1}).Bytes(), 128},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.file;
        CGUIImageDecoderRLE decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, 0x4000002, image)) << c.name;
        std::vector<std::uint8_t> expected;
        for (std::uint32_t i = 0; i < c.pixels; ++i)
            expected.insert(expected.end(), RLE_BLUE.begin(), RLE_BLUE.end());
        EXPECT_EQ(Pixels(image), expected) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
