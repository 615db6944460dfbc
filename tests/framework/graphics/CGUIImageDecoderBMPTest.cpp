/*
 * Runs the BMP decoder over stored files and over bitmaps assembled in memory, and compares
 * format, size, alpha flag, pixels and log lines. Bmp() turns a small header description and raw
 * row bytes into a complete file, which lets a test vary one header field at a time. The stored
 * files cover the usual bit depths, while the built ones cover row order, palettes, 16-bit pixels
 * and invalid headers. Successful decoding must leave the fixture's log empty; a refusal must log
 * exactly the lines listed with its case.
 */
#include "CGUIImageDecoderBMP.h"
#include "ImageDecoderTestSupport.h"
#include "ImageFileBuilder.h"

#include <fstream>
#include <iterator>

namespace
{

// The first four members are given in braces by the tests. Compression and planes default to the
// values a readable file has, so a test sets them just to provoke a refusal.
struct BmpHeader
{
    std::int32_t width;
    std::int32_t height;
    unsigned bitsPerPixel;
    std::vector<std::uint32_t> palette;
    std::uint32_t compression = 0;
    unsigned planes = 1;
};

// A bitmap with a 40-byte information header; rows as given (padded).
std::vector<std::uint8_t> Bmp(const BmpHeader& header, std::initializer_list<unsigned> rows)
{
    // 54 is the 14-byte file header plus the 40-byte information header, and a palette entry takes
    // 4 bytes. Two entries put the pixels at 54 + 8 = 62.
    const std::uint32_t dataOffset = 54 + static_cast<std::uint32_t>(header.palette.size()) * 4;
    ImageFileBuilder file;
    file.Text("BM").U32({dataOffset + static_cast<std::uint32_t>(rows.size()), 0, dataOffset});
    file.U32({40, static_cast<std::uint32_t>(header.width), static_cast<std::uint32_t>(header.height)});
    file.U16({header.planes, header.bitsPerPixel});
    // In order: compression, image size left at 0, the two resolutions, the number of palette
    // colours and the important colours. These six words complete the 40 bytes.
    file.U32({header.compression, 0, 2835, 2835, static_cast<std::uint32_t>(header.palette.size()), 0});
    for (std::uint32_t entry : header.palette)
    {
        // An entry is a word 0x00RRGGBB written low byte first, so the file holds blue, green,
        // red, zero.
        file.U32({entry});
    }
    // No padding is added here. A row must come with its fill bytes up to a multiple of 4: two
    // 24-bit pixels take 6 bytes and need 2 more.
    file.U8(rows);
    return file.Bytes();
}

using Pixels_t = std::vector<std::uint8_t>;

// The colours of the two pictures the data files were made from, as RGBA
// rows from the top.
const Pixels_t COLORS_3X2 = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,  255, 255,
                             255, 255, 255, 255, 0, 0,   0, 255, 128, 64, 32,  255};
// Twenty pixels in reading order, ten for the top row and ten for the bottom one. Width 10 is no
// multiple of 8, so a 1-bit row ends inside a byte.
Pixels_t TwoColors10x2()
{
    const Pixels_t a = {10, 20, 30, 255};
    const Pixels_t b = {200, 100, 50, 255};
    Pixels_t result;
    for (const Pixels_t* pPixel : {&a, &b, &a, &a, &b, &b, &a, &a, &a, &b, &b, &b, &b, &b, &b, &b, &b, &b, &a, &a})
    {
        result.insert(result.end(), pPixel->begin(), pPixel->end());
    }
    return result;
}

TEST_F(ImageDecoderTest, BMPFilesOfStandardToolsGiveTheirColours)
{
    struct Case
    {
        const char* file;
        std::uint32_t width;
        Pixels_t pixels;
        bool hasAlpha;
    };
    // The alpha flag is expected for the 32-bit file alone, although the alpha bytes of all five
    // pictures are 255.
    const Case cases[] = {
        {"bmp1_10x2.bmp", 10, TwoColors10x2(), false},
        {"bmp4_3x2.bmp", 3, COLORS_3X2, false},
        {"bmp8_3x2.bmp", 3, COLORS_3X2, false},
        {"bmp24_3x2.bmp", 3, COLORS_3X2, false},
        {"bmp32_3x2.bmp", 3, COLORS_3X2, true},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = ReadDataFile(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        CGUIImageDecoderBMP decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, 0x4000002, image)) << c.file;
        EXPECT_EQ(image.GetWidth(), c.width) << c.file;
        EXPECT_EQ(image.GetHeight(), 2u) << c.file;
        EXPECT_EQ(image.GetHasAlpha(), c.hasAlpha) << c.file;
        EXPECT_EQ(Pixels(image), c.pixels) << c.file;
    }
    // The log is not cleared between cases, so this one check covers the whole loop.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageDecoderTest, BMPRowsOf24BitsAreCopiedIntoThreeByteFormats)
{
    struct Case
    {
        std::uint32_t format;
        std::uint32_t storedFormat;
        Pixels_t pixels;
    };
    // Format 0 leaves the choice to the decoder, which reports 0x3000000 with red first; 0x3000001
    // has blue first. A file row is 9 bytes padded to 12, but the image must hold 2 x 9 = 18 bytes
    // without the padding.
    const Case cases[] = {
        {0x3000000, 0x3000000, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 64, 32}},
        {0, 0x3000000, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 64, 32}},
        {0x3000001, 0x3000001, {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 0, 32, 64, 128}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = ReadDataFile("bmp24_3x2.bmp");
        CGUIImageDecoderBMP decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << std::hex << c.format;
        EXPECT_EQ(image.GetFormat(), c.storedFormat) << std::hex << c.format;
        EXPECT_EQ(Pixels(image), c.pixels) << std::hex << c.format;
    }
}

TEST_F(ImageDecoderTest, BMPPixelsOfBuiltFilesAreReadAsTheirHeaderSays)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::uint32_t format;
        std::uint32_t storedFormat;
        Pixels_t pixels;
    };
    // Pixel bytes in the file run blue, green, red, so 1, 2, 3 becomes 3, 2, 1 in RGBA. For
    // RGB565, full red is 31 x 2^11 = 0xF800, stored low byte first as 0x00, 0xF8. In the other
    // direction a 5-bit channel of 31, as in 0x7C00, widens to 255.
    const Case cases[] = {
        // Negative height: the first row in the file is the top row.
        {"top-down", Bmp({2, -2, 24, {}}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), 0x4000002, 0x4000002,
         {3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255, 12, 11, 10, 255}},
        {"bottom-up", Bmp({2, 2, 24, {}}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), 0x4000002, 0x4000002,
         {9, 8, 7, 255, 12, 11, 10, 255, 3, 2, 1, 255, 6, 5, 4, 255}},
        // The fourth byte of a 32-bit pixel is not its alpha.
        {"32 bits", Bmp({1, 1, 32, {}}, {1, 2, 3, 0}), 0x4000002, 0x4000002, {3, 2, 1, 255}},
        // An index beyond the palette is opaque black.
        {"index beyond the palette", Bmp({3, 1, 8, {0x00112233u, 0x00445566u}}, {1, 5, 0, 0}), 0x4000002, 0x4000002,
         {0x44, 0x55, 0x66, 255, 0, 0, 0, 255, 0x11, 0x22, 0x33, 255}},
        // 16 bits: five bits a channel, red on top.
        {"16 bits", Bmp({2, 1, 16, {}}, {0x00, 0x7C, 0x1F, 0x00}), 0x4000002, 0x4000002,
         {255, 0, 0, 255, 0, 0, 255, 255}},
        {"paletted asked for no format", Bmp({1, 1, 8, {0x00102030u}}, {0, 0, 0, 0}), 0, 0x4000002,
         {0x10, 0x20, 0x30, 255}},
        {"32 bits asked for no format", Bmp({1, 1, 32, {}}, {1, 2, 3, 4}), 0, 0x4000002, {3, 2, 1, 255}},
        {"24 bits to RGB565", Bmp({1, 1, 24, {}}, {0, 0, 255, 0}), 0x2000000, 0x2000000, {0x00, 0xF8}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.file;
        CGUIImageDecoderBMP decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << c.name;
        EXPECT_EQ(image.GetFormat(), c.storedFormat) << c.name;
        EXPECT_EQ(Pixels(image), c.pixels) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageDecoderTest, AnEightBitFileWithoutAColourCountReadsAFullPalette)
{
    // ppmtobmp writes 0 colours used and all 256 entries.
    std::vector<std::uint8_t> bytes = ReadDataFile("bmp8_3x2.bmp");
    // Fixes the layout the edits below rely on: headers, 256 entries of 4 bytes, then two rows of
    // three indices padded to 4.
    ASSERT_EQ(bytes.size(), 54u + 256u * 4u + 2u * 4u);
    // Byte 46 is the low byte of the colour count in the information header.
    ASSERT_EQ(bytes[46], 0);
    // An index into the palette's last entry, which the tool left black.
    bytes[54 + 1024] = 255;
    // The first byte of entry 255 is its blue, so the pixel must come out as 0, 0, 9.
    bytes[54 + 255 * 4] = 9;
    CGUIImageDecoderBMP decoder;
    CGUIImageData image;
    ASSERT_TRUE(Decode(decoder, bytes, 0x4000002, image));
    // The file's first row is the bottom row.
    const Pixels_t pixels = Pixels(image);
    // Three pixels of 4 bytes fill the top row, so byte 12 starts the bottom row.
    EXPECT_EQ(Pixels_t(pixels.begin() + 12, pixels.begin() + 16), (Pixels_t{0, 0, 9, 255}));
}

TEST_F(ImageDecoderTest, BMPFilesThatCannotBeReadAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::vector<std::string> lines;
    };
    std::vector<std::uint8_t> cut = ReadDataFile("bmp24_3x2.bmp");
    cut.resize(cut.size() - 1);
    std::vector<std::uint8_t> cutPalette = ReadDataFile("bmp8_3x2.bmp");
    // The palette would end at 54 + 1024 = 1078, so 500 bytes stop inside it.
    cutPalette.resize(500);
    const std::string prefix = "ERROR: CGUIImageDecoderBMP::LoadImg: ";
    // One file with two faults: both must be reported, compression before planes, rather than
    // stopping at the first.
    BmpHeader compressed{1, 1, 8, {0}};
    compressed.compression = 1;
    compressed.planes = 2;
    // The tallest top-down height is the smallest 32-bit integer, whose negation does not fit the
    // type, so it must be refused before the sign is turned. A wrong or incomplete signature is
    // refused without a log line, since the file may belong to another decoder.
    const Case cases[] = {
        {"compressed, two planes", Bmp(compressed, {0, 0, 0, 0}),
         {prefix + "Compressed BMP are not supported.\n", prefix + "Number of planes != 1.\n"}},
        {"pixels cut", cut, {prefix + "Truncated file.\n"}},
        {"palette cut", cutPalette, {prefix + "Truncated file.\n"}},
        {"header cut", std::vector<std::uint8_t>(cut.begin(), cut.begin() + 40), {prefix + "Truncated file.\n"}},
        {"2 bits", Bmp({1, 1, 2, {0, 0, 0, 0}}, {0, 0, 0, 0}), {prefix + "Unsupported number of bits per pixel.\n"}},
        {"no width", Bmp({0, 1, 24, {}}, {}), {prefix + "Unsupported image size.\n"}},
        {"negative width", Bmp({-1, 1, 24, {}}, {0, 0, 0, 0}), {prefix + "Unsupported image size.\n"}},
        {"tallest top-down", Bmp({1, -2147483647 - 1, 24, {}}, {0, 0, 0, 0}), {prefix + "Unsupported image size.\n"}},
        {"too wide", Bmp({100000, 1, 24, {}}, {0, 0, 0, 0}), {prefix + "Unsupported image size.\n"}},
        {"other signature", ImageFileBuilder().Text("BN").U32({0, 0, 0}).Bytes(), {}},
        {"one byte", ImageFileBuilder().Text("B").Bytes(), {}},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderBMP>(c.name, c.file, 0x4000002, c.lines);
}

} // namespace
