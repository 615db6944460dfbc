/*
 * Decodes PNG and JPEG data files and compares the pixels with reference images, then damages
 * files to check where they are refused. The usual path is bytes, memory file, Pexl_FindDecoder,
 * size queries, Decode into a bitmap. The decoders belong to the registry and are used again from
 * case to case, so the tests also look at what an earlier file leaves behind: a bitmap still
 * locked, a decoder still open, a size still reported.
 */
#include "PexlDecoderTestSupport.h"

#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using PexlPngJpegDecoderTest = PexlDecoderFixture;

// The CRC of a PNG chunk over its type and data.
uint32_t ChunkCrc(const uint8_t* bytes, size_t count)
{
    // This is the common CRC-32: it starts from all ones, takes the low bit first and is inverted
    // at the end. Over the four letters IEND, the type of a PNG's empty last chunk, it gives
    // 0xAE426082.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

// Overwrites four bytes, highest first, and does not grow the vector, so offset + 3 must lie
// inside it. 40000 = 0x9C40 is stored as 00 00 9C 40.
void PutBig32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// A PNG of the given width and height in its header chunk, which gets a matching CRC again.
std::vector<uint8_t> WithSize(const char* name, uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes = PexlReadDataFile(name);
    // The signature takes 8 bytes and the chunk length 4, so the type IHDR is at 12, the width at
    // 16 and the height at 20.
    PutBig32(bytes, 16, width);
    PutBig32(bytes, 20, height);
    // Must come after both sizes are stored, since the CRC covers them: 4 bytes of type and 13 of
    // data from offset 12, with the CRC itself following at 29. With a stale CRC the size cases
    // would be refused for the wrong reason.
    PutBig32(bytes, 29, ChunkCrc(bytes.data() + 12, 17));
    return bytes;
}

TEST_F(PexlPngJpegDecoderTest, PngFilesOfAStandardToolDecodeToTheirSourcePixels)
{
    struct Case {
        const char* file;
        const char* source;
    };
    // The nogamma variants share a source with their partners, so both files of such a pair must
    // give identical pixels.
    const Case cases[] = {
        {"png_palette_trns.png", "rgba4x3.pam"},
        {"png_palette_trns_nogamma.png", "rgba4x3.pam"},
        {"png_rgba.png", "rgba4x3.pam"},
        {"png_grey_alpha.png", "ga3x2.pam"},
        {"png_rgb16.png", "rgb16_3x2.pam"},
        {"png_rgb16_nogamma.png", "rgb16_3x2.pam"},
        {"png_interlaced.png", "rgb5x4.ppm"},
        {"png_grey1.png", "bw9x2.pgm"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = PexlReadDataFile(c.file);
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        const PexlSourceImage source = PexlReadSourceImage(c.source);
        Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
        // ASSERT, because the pointer is used right below and may be null when no decoder accepts
        // the file.
        ASSERT_EQ(decoder, Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Png)) << c.file;
        EXPECT_EQ(decoder->GetWidth(), source.width) << c.file;
        EXPECT_EQ(decoder->GetHeight(), source.height) << c.file;
        // The same answers are expected for each file in the table: 8 bits and alpha, even where
        // the source is a .ppm or .pgm, which has no alpha.
        EXPECT_EQ(decoder->GetBitsPerPixel(), 8u) << c.file;
        EXPECT_TRUE(decoder->HasAlpha()) << c.file;
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB32, source.width, source.height);
        ASSERT_TRUE(decoder->Decode(bitmap)) << c.file;
        // Decode has to give back the lock it takes on the bitmap.
        EXPECT_FALSE(bitmap->IsLocked()) << c.file;
        EXPECT_EQ(Pixels32(bitmap), source.Argb(0xFF)) << c.file;
    }
}

TEST_F(PexlPngJpegDecoderTest, PngAlphaAfterDecodingIsTheBitmapsOwn)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("png_rgba.png");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
    ASSERT_NE(decoder, nullptr);
    Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::RGB32, 4, 3);
    ASSERT_TRUE(decoder->Decode(bitmap));
    // The first test sees HasAlpha true for this same file before decoding. Afterwards the answer
    // follows the target bitmap, so a caller who wants to know about the file has to ask before
    // Decode.
    EXPECT_EQ(decoder->HasAlpha(), bitmap->HasAlpha());
    // Decoding closed the decoder: a second Decode has nothing to read.
    EXPECT_FALSE(decoder->Decode(MakeBitmap(Pexl_PixelType::RGB32, 4, 3)));
}

TEST_F(PexlPngJpegDecoderTest, PngIntoASmallerBitmapKeepsTheTopLeftPart)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("png_rgba.png");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
    ASSERT_NE(decoder, nullptr);
    Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB32, 2, 2);
    ASSERT_TRUE(decoder->Decode(bitmap));
    const std::vector<uint32_t> source = PexlReadSourceImage("rgba4x3.pam").Argb(0xFF);
    // The source is 4 pixels wide, so indices 4 and 5 begin its second row: the image is cut off
    // at the bitmap's edges, not scaled.
    EXPECT_EQ(Pixels32(bitmap), (std::vector<uint32_t>{source[0], source[1], source[4], source[5]}));
}

TEST_F(PexlPngJpegDecoderTest, MalformedPngFilesFailCleanly)
{
    std::vector<uint8_t> badCrc = PexlReadDataFile("png_rgba.png");
    // Byte 20 belongs to the height, which the header CRC covers; the stored CRC stays as it was
    // and no longer matches.
    badCrc[20] ^= 0x01;
    std::vector<uint8_t> badSignature = PexlReadDataFile("png_rgba.png");
    badSignature[1] = 'Q';
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // 40000 x 3 is just 120000 pixels, so there the width alone is at issue. 30000 x 30000 stays
    // below that width but comes to 900 million pixels.
    const Case cases[] = {
        {"signature", badSignature},
        {"header CRC", badCrc},
        {"wider than the limit", WithSize("png_rgba.png", 40000, 3)},
        {"more pixels than the limit", WithSize("png_rgba.png", 30000, 30000)},
        {"zero height", WithSize("png_rgba.png", 4, 0)},
    };
    for (const Case& c : cases) {
        Pexl_MemoryFile file(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(Pexl_FindDecoder(&file), nullptr) << c.name;
    }
    // A file that ends inside its image data opens but does not decode.
    std::vector<uint8_t> truncated = PexlReadDataFile("png_rgba.png");
    // The closing IEND chunk takes 12 bytes, so cutting 40 reaches back beyond it.
    truncated.resize(truncated.size() - 40);
    Pexl_MemoryFile file(truncated.data(), truncated.size());
    Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
    // Opening succeeds because the header is intact; the loss is noticed when Decode reads on.
    ASSERT_NE(decoder, nullptr);
    Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB32, 4, 3);
    EXPECT_FALSE(decoder->Decode(bitmap));
    // The failing path must release the bitmap as well.
    EXPECT_FALSE(bitmap->IsLocked());
}

TEST_F(PexlPngJpegDecoderTest, JpegFilesDecodeToWhatDjpegMakesOfThem)
{
    struct Case {
        const char* file;
        const char* decoded;
        uint32_t components;
    };
    const Case cases[] = {
        {"jpeg_color.jpg", "jpeg_color.ppm", 3},
        {"jpeg_grey.jpg", "jpeg_grey.pgm", 1},
        // The file ends inside the scan: it is finished with an end-of-image marker, as djpeg does.
        {"jpeg_truncated.jpg", "jpeg_truncated.ppm", 3},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = PexlReadDataFile(c.file);
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        const PexlSourceImage expected = PexlReadSourceImage(c.decoded);
        Rdec_Decoder* decoder = Pexl_FindDecoder(&file);
        ASSERT_EQ(decoder, Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Jpeg)) << c.file;
        EXPECT_EQ(decoder->GetFormat(), 0u);
        // For JPEG this is the number of components, 3 or 1, whereas the PNG decoder answers 8.
        EXPECT_EQ(decoder->GetBitsPerPixel(), c.components) << c.file;
        EXPECT_FALSE(decoder->HasAlpha()) << c.file;
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB32, decoder->GetWidth(), decoder->GetHeight());
        ASSERT_TRUE(decoder->Decode(bitmap)) << c.file;
        // The next turn opens another file with the same registry decoder, and this turn's memory
        // file is about to go out of scope.
        decoder->Close();
        // The top byte stays 0.
        EXPECT_EQ(Pixels32(bitmap), expected.Argb(0)) << c.file;
    }
}

TEST_F(PexlPngJpegDecoderTest, JpegFilesWithoutAnImageFail)
{
    const std::vector<uint8_t> color = PexlReadDataFile("jpeg_color.jpg");
    const std::vector<uint8_t> soiOnly(color.begin(), color.begin() + 2);
    // The source file must have at least 100 bytes for this range to be valid.
    const std::vector<uint8_t> headerOnly(color.begin(), color.begin() + 100);
    std::vector<uint8_t> huge = color;
    // The frame header's height and width (big-endian, after marker, length and precision).
    const uint8_t startOfFrame[] = {0xFF, 0xC0};
    const auto frame = static_cast<size_t>(
        std::search(huge.begin(), huge.end(), std::begin(startOfFrame), std::end(startOfFrame)) - huge.begin());
    // If the marker is not found, search returns the end and frame equals the size; the check then
    // stops the test before the writes below go out of bounds.
    ASSERT_LT(frame + 8, huge.size());
    // Counted from the marker, the height is at 5 and 6 and the width at 7 and 8, so the width
    // becomes 0xFFFF = 65535 and the height is kept.
    huge[frame + 7] = 0xFF;
    huge[frame + 8] = 0xFF;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"only the start marker", soiOnly},
        {"ends in the tables", headerOnly},
        {"wider than the limit", huge},
        {"not a JPEG", PexlReadDataFile("bmp24.bmp")},
    };
    // Asked directly instead of through Pexl_FindDecoder, as the point is that this decoder
    // refuses the data, whatever another one would make of the BMP.
    Rdec_Decoder* jpeg = Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Jpeg);
    for (const Case& c : cases) {
        Pexl_MemoryFile file(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(jpeg->Open(&file)) << c.name;
        // A failed Open must not leave a width from an earlier file to be read.
        EXPECT_EQ(jpeg->GetWidth(), 0u) << c.name;
    }
}

} // namespace
