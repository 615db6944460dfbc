/*
 * Checks the BMP and TGA decoders against reference images by feeding them files held in memory,
 * some whole, some with a header field patched, some cut short. A test reads the bytes, wraps them
 * in a Pexl_MemoryFile and either lets Pexl_FindDecoder choose a decoder from the content or names
 * the registry entry through OpenAndDecode. The pixels then come from Decode into a bitmap and are
 * compared with the source image, rows from the top. Decode gets no file argument and works on the
 * file its decoder was opened with, so the byte vector and the file object have to stay alive
 * until decoding is done.
 */
#include "PexlDecoderTestSupport.h"

#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using PexlBmpTgaDecoderTest = PexlDecoderFixture;

// Writes the value low byte first, the order BMP and TGA use for their header fields. It
// overwrites in place and never grows the vector, so offset + 4 must not exceed its size.
void Put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Low byte first, as in Put32; bits above the sixteenth are dropped, and offset + 2 must lie
// within the vector.
void Put16(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// Pairs an encoded file with the reference image it was made from. bitsPerPixel is the depth
// stored in the file, which the decoder reports, not the depth of the decoded bitmap.
struct FileCase {
    const char* file;
    uint32_t entry;
    const char* source;
    uint32_t bitsPerPixel;
};

// The files ImageMagick and ffmpeg wrote decode to the pixels they were made from (in an RGB32 bitmap,
// whose ColorFromRGB leaves the top byte 0).
TEST_F(PexlBmpTgaDecoderTest, FilesOfStandardToolsDecodeToTheirSourcePixels)
{
    const FileCase cases[] = {
        {"bmp8.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 8},
        {"bmp8_v5.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 8},
        {"bmp16.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 16},
        {"bmp24.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 24},
        {"bmp24_v5.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 24},
        {"bmp24_topdown.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 24},
        {"bmp32.bmp", Pexl_DecoderRegistry::Bmp, "rgb5x4.ppm", 32},
        {"tga24_bottom.tga", Pexl_DecoderRegistry::Tga, "rgb5x4.ppm", 24},
        {"tga24_top.tga", Pexl_DecoderRegistry::Tga, "rgb5x4.ppm", 24},
        {"tga32.tga", Pexl_DecoderRegistry::Tga, "rgba4x3.pam", 32},
        {"tga8_mapped.tga", Pexl_DecoderRegistry::Tga, "rgb5x4.ppm", 8},
        {"tga8_grey.tga", Pexl_DecoderRegistry::Tga, "grey5x4.pgm", 8},
    };
    for (const FileCase& c : cases) {
        const std::vector<uint8_t> bytes = PexlReadDataFile(c.file);
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        const PexlSourceImage source = PexlReadSourceImage(c.source);
        std::vector<uint32_t> expected = source.Argb(0);
        for (uint32_t& pixel : expected) {
            // The alpha byte of a 32-bit TGA is not used.
            pixel &= 0x00FFFFFF;
        }
        Pexl_Bitmap* bitmap = OpenAndDecode(c.entry, file);
        ASSERT_NE(bitmap, nullptr) << c.file;
        // The registry entry is the decoder that has just been opened, so its getters describe
        // this file.
        const Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(c.entry);
        EXPECT_EQ(decoder->GetWidth(), source.width) << c.file;
        EXPECT_EQ(decoder->GetHeight(), source.height) << c.file;
        EXPECT_EQ(decoder->GetBitsPerPixel(), c.bitsPerPixel) << c.file;
        EXPECT_FALSE(decoder->HasAlpha()) << c.file;
        EXPECT_FALSE(bitmap->IsLocked()) << c.file;
        EXPECT_EQ(Pixels32(bitmap), expected) << c.file;
        // Detection from the content alone must arrive at the same decoder object, even after the
        // file has been decoded once.
        EXPECT_EQ(Pexl_FindDecoder(&file), decoder) << c.file;
    }
}

// A 32-bit bitmap whose own packing marks every colour it made.
class MarkingBitmap : public Pexl_Bitmap {
public:
    // The pixels live in m_block, and m_pixels points into it, so the block must keep its size for
    // the bitmap's whole life. Rows carry no padding: the stride is exactly four bytes a pixel.
    MarkingBitmap(uint32_t width, uint32_t height)
        : Pexl_Bitmap(width, height, 1)
        , m_block(static_cast<size_t>(width) * height)
    {
        m_pixelType = Pexl_PixelType::ARGB32;
        m_pixels = reinterpret_cast<uint8_t*>(m_block.data());
        m_stride = width * 4;
    }
    uint8_t* Lock() override
    {
        // A flag and not a counter: a single Unlock clears it however many locks came before.
        m_locked = 1;
        return m_pixels;
    }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override { m_locked = 0; }
    uint32_t ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const override
    {
        return 0xA5000000 | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
    }
    const std::vector<uint32_t>& Block() const { return m_block; }

private:
    std::vector<uint32_t> m_block;
};

// One file with 16-bit pixels and one with a colour map: in both, each pixel must have gone
// through ColorFromRGB of the target. A decoder that packed the words itself would leave a top
// byte other than 0xA5.
TEST_F(PexlBmpTgaDecoderTest, ColoursArePackedByTheTargetBitmap)
{
    std::vector<uint32_t> expected = PexlReadSourceImage("rgb5x4.ppm").Argb(0xA5);
    for (const char* name : {"bmp16.bmp", "tga8_mapped.tga"}) {
        const std::vector<uint8_t> bytes = PexlReadDataFile(name);
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
        ASSERT_NE(decoder, nullptr) << name;
        MarkingBitmap bitmap(5, 4);
        ASSERT_TRUE(decoder->Decode(&bitmap)) << name;
        EXPECT_FALSE(bitmap.IsLocked()) << name;
        EXPECT_EQ(bitmap.Block(), expected) << name;
    }
}

// Every case starts from a fresh copy of a good file and changes one header field, so a refusal
// can be put down to that field. Null means that no decoder took the file; for the broken magic
// that includes the TGA one, whose format has no signature at its start.
TEST_F(PexlBmpTgaDecoderTest, RefusesVariantsAndHeadersItCannotTrust)
{
    struct Case {
        const char* name;
        const char* file;
        size_t offset;
        uint32_t value;
        uint32_t bytes;
    };
    // Offsets count from the start of the file. In the BMP header 10 is the pixel offset, 14 the
    // header size, 18 and 22 width and height, 26 planes, 28 depth and 30 compression; 0xFFFFFFFB
    // is -5 as a signed width. A pixel offset of 40 falls inside the 54 header bytes, and a map of
    // 257 has one entry more than an 8-bit index can reach.
    const Case cases[] = {
        {"magic", "bmp24.bmp", 0, 'B' | ('A' << 8), 2},
        {"bit fields", "bmp24.bmp", 30, 3, 4},
        {"run-length", "bmp8.bmp", 30, 1, 4},
        {"two planes", "bmp24.bmp", 26, 2, 2},
        {"4 bits", "bmp24.bmp", 28, 4, 2},
        {"core header", "bmp24.bmp", 14, 12, 4},
        {"zero width", "bmp24.bmp", 18, 0, 4},
        {"negative width", "bmp24.bmp", 18, 0xFFFFFFFB, 4},
        {"zero height", "bmp24.bmp", 22, 0, 4},
        {"wider than the limit", "bmp24.bmp", 18, 40000, 4},
        {"pixels beyond the file", "bmp24.bmp", 10, 5000, 4},
        {"pixels inside the header", "bmp24.bmp", 10, 40, 4},
        {"run-length TGA", "tga24_bottom.tga", 2, 10, 1},
        {"16-bit TGA", "tga24_bottom.tga", 16, 16, 1},
        {"TGA without width", "tga24_bottom.tga", 12, 0, 2},
        {"TGA map of 257", "tga8_mapped.tga", 5, 257, 2},
        {"mapped TGA without map", "tga8_mapped.tga", 1, 0, 1},
        {"grey TGA of 24 bits", "tga8_grey.tga", 16, 24, 1},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = PexlReadDataFile(c.file);
        if (c.bytes == 4) {
            Put32(bytes, c.offset, c.value);
        } else if (c.bytes == 2) {
            Put16(bytes, c.offset, c.value);
        } else {
            bytes[c.offset] = static_cast<uint8_t>(c.value);
        }
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        EXPECT_EQ(Pexl_FindDecoder(&file), nullptr) << c.name;
    }
    for (const char* name : {"bmp24.bmp", "tga24_bottom.tga"}) {
        const std::vector<uint8_t> bytes = PexlReadDataFile(name);
        // One byte less than the complete header: 54 bytes for BMP (14 + 40), 18 for TGA.
        const size_t header = bytes[0] == 'B' ? 53 : 17;
        Pexl_MemoryFile shortFile(bytes.data(), header);
        EXPECT_EQ(Pexl_FindDecoder(&shortFile), nullptr) << name;
    }
}

// The palette follows the header, whatever its size: read at byte 54 the 124-byte header's palette
// would take its colours from the header.
TEST_F(PexlBmpTgaDecoderTest, ReadsThePaletteRightAfterTheInfoHeader)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("bmp8_v5.bmp");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Pexl_Bitmap* bitmap = OpenAndDecode(Pexl_DecoderRegistry::Bmp, file);
    ASSERT_NE(bitmap, nullptr);
    // Here the palette starts at 14 + 124 = 138. The first pixel is enough to show a palette read
    // from the wrong place.
    EXPECT_EQ(Pixels32(bitmap)[0], PexlReadSourceImage("rgb5x4.ppm").Argb(0)[0]);
}

TEST_F(PexlBmpTgaDecoderTest, AFileThatEndsEarlyDecodesWhatItHasAndBlackForTheRest)
{
    struct Case {
        const char* file;
        uint32_t entry;
        size_t cut;
        // The image row, counted from the top, that the file stores first: 3 in the bottom-up BMP,
        // 0 in the top-down TGA.
        uint32_t lastRow;
    };
    // bmp24: 54 header bytes, rows of 16 bytes bottom-up; TGA: 18 header bytes, rows of 15 bytes.
    for (const Case c : {Case{"bmp24.bmp", Pexl_DecoderRegistry::Bmp, 54 + 16 + 7, 3},
             Case{"tga24_top.tga", Pexl_DecoderRegistry::Tga, 18 + 15 + 7, 0}}) {
        std::vector<uint8_t> bytes = PexlReadDataFile(c.file);
        bytes.resize(c.cut);
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        Pexl_Bitmap* bitmap = OpenAndDecode(c.entry, file);
        ASSERT_NE(bitmap, nullptr) << c.file;
        const std::vector<uint32_t> source = PexlReadSourceImage("rgb5x4.ppm").Argb(0);
        const std::vector<uint32_t> pixels = Pixels32(bitmap);
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 5; ++x) {
                // The whole first row of the file and two pixels of its second are there.
                const bool first = y == c.lastRow;
                // The 7 bytes kept of the second stored row hold two whole pixels of 3 bytes and
                // one stray byte, so the pixel at x = 2 already counts as missing. That row is 2
                // in the BMP and 1 in the TGA.
                const bool second = y == (c.lastRow == 3 ? 2u : 1u) && x < 2;
                const uint32_t expected = first || second ? source[y * 5 + x] : 0;
                EXPECT_EQ(pixels[y * 5 + x], expected) << c.file << " " << x << "," << y;
            }
        }
    }
}

TEST_F(PexlBmpTgaDecoderTest, IndicesOutsideThePaletteFailTheDecode)
{
    // A palette of 2 stated colours, an index of 5 in the first pixel of the file.
    std::vector<uint8_t> bmp = PexlReadDataFile("bmp8.bmp");
    // Byte 46 holds the number of colours used. The file still has room for 256 entries, which
    // puts the first index at 54 + 256 x 4 = 1078, but only 0 and 1 are valid now.
    Put32(bmp, 46, 2);
    bmp[1078] = 5;
    // The map holds 20 entries from entry number 0; the indices follow a 6-byte ID field and the map.
    std::vector<uint8_t> tga = PexlReadDataFile("tga8_mapped.tga");
    // Entries run from 0 to 19, so 20 is the first index past the end.
    tga[18 + 6 + 20 * 3] = 20;
    std::vector<uint8_t> tgaFirst = PexlReadDataFile("tga8_mapped.tga");
    // Bytes 3 and 4 give the number of the first map entry. With 1 there the map covers 1 to 20,
    // and an index of 0 falls below it.
    Put16(tgaFirst, 3, 1);
    struct Case {
        const char* name;
        std::vector<uint8_t>* bytes;
        uint32_t entry;
    };
    for (const Case& c : {Case{"bmp", &bmp, Pexl_DecoderRegistry::Bmp}, Case{"tga", &tga, Pexl_DecoderRegistry::Tga},
             Case{"tga map from 1", &tgaFirst, Pexl_DecoderRegistry::Tga}}) {
        Pexl_MemoryFile file(c.bytes->data(), c.bytes->size());
        EXPECT_EQ(OpenAndDecode(c.entry, file), nullptr) << c.name;
    }
}

TEST_F(PexlBmpTgaDecoderTest, WritesOnlyWhatFitsAThirtyTwoBitBitmap)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("bmp24.bmp");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
    ASSERT_NE(decoder, nullptr);
    // Both refusals come before the successful call on purpose of order: the decoder must still be
    // usable after them.
    EXPECT_FALSE(decoder->Decode(MakeBitmap(Pexl_PixelType::RGB565, 5, 4)));
    EXPECT_FALSE(decoder->Decode(nullptr));
    Pexl_Bitmap* small = MakeBitmap(Pexl_PixelType::RGB32, 2, 1);
    ASSERT_TRUE(decoder->Decode(small));
    const std::vector<uint32_t> source = PexlReadSourceImage("rgb5x4.ppm").Argb(0);
    // The bitmap receives the top-left corner of the image, although a bottom-up file stores the
    // top row last.
    EXPECT_EQ(Pixels32(small), (std::vector<uint32_t>{source[0], source[1]}));
}

} // namespace
