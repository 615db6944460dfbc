/*
 * Feeds the RAW decoder small files built in memory and checks conversion, ownership and refusals.
 * RawFile() writes the signature, four header words and the pixel bytes. Most cases go through the
 * fixture's Decode helper and must end with pixels the record owns. One test calls LoadImg on a
 * Qo_ROMFile directly, because there the record may point into the file's bytes instead of holding
 * a copy.
 */
#include "CGUIImageDecoderRAW.h"
#include "ImageDecoderTestSupport.h"
#include "ImageFileBuilder.h"
#include "Qo_ROMFile.h"

namespace
{

// The header takes 4 + 4 x 4 = 20 bytes. The pixel list is written as it is, without checking it
// against width, height or format, which is how the refusal tests obtain files that are too short.
std::vector<std::uint8_t> RawFile(std::uint32_t width, std::uint32_t height, std::uint32_t format, std::uint32_t alpha,
                                  std::initializer_list<unsigned> pixels)
{
    return ImageFileBuilder().Text("RAW ").U32({width, height, format, alpha}).U8(pixels).Bytes();
}

TEST_F(ImageDecoderTest, RAWPixelsOfEveryLayoutAreConverted)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::uint32_t format;
        bool hasAlpha;
        std::uint32_t storedFormat;
        std::vector<std::uint8_t> pixels;
    };
    // The bytes 0x21, 0xF8 form 0xF821, so red 0x8 becomes 0x8 x 17 = 0x88. In the 2 x 2 grey file
    // the alpha of pixel i lies at 4 + i, which pairs 10 with 1 and 40 with 4. When grey is kept
    // as grey the alpha plane is dropped, but the alpha flag stays set. The flag in the header
    // also decides for 565, whose alpha bytes are 255 either way.
    const Case cases[] = {
        // Alpha 0xF, red 0x8, green 0x2, blue 0x1, each times 17.
        {"4444 to RGBA", RawFile(1, 1, 0x2000003, 0, {0x21, 0xF8}), 0x4000002, true, 0x4000002,
         {0x88, 0x22, 0x11, 0xFF}},
        {"4444 asked for its own format", RawFile(1, 1, 0x2000003, 0, {0x21, 0xF8}), 0, true, 0x2000003,
         {0x21, 0xF8}},
        {"BGRA to RGBA", RawFile(2, 1, 0x4000003, 0, {1, 2, 3, 4, 5, 6, 7, 8}), 0x4000002, true, 0x4000002,
         {3, 2, 1, 4, 7, 6, 5, 8}},
        {"BGRA asked for its own format", RawFile(1, 1, 0x4000003, 0, {1, 2, 3, 4}), 0, true, 0x4000003, {1, 2, 3, 4}},
        {"BGRA to ARGB", RawFile(1, 1, 0x4000003, 0, {1, 2, 3, 4}), 0x4000000, true, 0x4000000, {4, 3, 2, 1}},
        // 0xF81F: red with the low three bits set, no green, blue.
        {"565 to RGBA", RawFile(1, 1, 0x2000000, 0, {0x1F, 0xF8}), 0x4000002, false, 0x4000002,
         {0xFF, 0x00, 0xF8, 0xFF}},
        {"565 asked for its own format", RawFile(2, 1, 0x2000000, 0, {0x1F, 0xF8, 0xE0, 0x07}), 0, false, 0x2000000,
         {0x1F, 0xF8, 0xE0, 0x07}},
        {"565 with the alpha flag", RawFile(1, 1, 0x2000000, 1, {0x1F, 0xF8}), 0x4000002, true, 0x4000002,
         {0xFF, 0x00, 0xF8, 0xFF}},
        {"grey", RawFile(2, 1, 0x1000002, 0, {10, 200}), 0x4000002, false, 0x4000002, {10, 10, 10, 255, 200, 200, 200, 255}},
        // The alpha plane follows the whole grey plane.
        {"grey with alpha", RawFile(2, 2, 0x1000002, 1, {10, 20, 30, 40, 1, 2, 3, 4}), 0x4000003, true, 0x4000003,
         {10, 10, 10, 1, 20, 20, 20, 2, 30, 30, 30, 3, 40, 40, 40, 4}},
        {"grey with alpha to grey", RawFile(2, 1, 0x1000002, 1, {10, 200, 1, 2}), 0, true, 0x1000002, {10, 200}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.file;
        CGUIImageDecoderRAW decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << c.name;
        EXPECT_EQ(image.GetFormat(), c.storedFormat) << c.name;
        EXPECT_EQ(image.GetHasAlpha(), c.hasAlpha) << c.name;
        // Pixels that were read or converted through Decode belong to the record, even when the
        // format did not change.
        EXPECT_EQ(image.GetDataNotOwned(), 0) << c.name;
        EXPECT_EQ(Pixels(image), c.pixels) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageDecoderTest, RAWPixelsInReadOnlyMemoryAreTakenInPlaceWhenTheFormatsAgree)
{
    // The image will point into this vector, so it must outlive the records and must not be
    // resized meanwhile.
    std::vector<std::uint8_t> bytes = RawFile(1, 1, 0x4000003, 0, {1, 2, 3, 4});
    for (std::uint32_t format : {0u, 0x4000003u})
    {
        CGUIImageDecoderRAW decoder;
        CGUIImageData image;
        // LoadImg takes the requested format from the record, so it has to be set before the call.
        // Both 0 and the file's own format count as agreement.
        image.SetFormat(format);
        Qo_ROMFile file(bytes.data(), static_cast<unsigned>(bytes.size()));
        ASSERT_TRUE(decoder.LoadImg(image, file)) << format;
        // The pixels start right after the 20 header bytes; an equal address proves that nothing
        // was copied.
        EXPECT_EQ(image.GetData(), bytes.data() + 20) << format;
        // The value 2 marks pixels in read-only memory; being non-zero, it also keeps FreeData
        // from releasing them.
        EXPECT_EQ(image.GetDataNotOwned(), 2) << format;
        // The resource's bytes are not the record's to free.
        image.FreeData();
        EXPECT_EQ(image.GetData(), bytes.data() + 20);
    }
    // Another format is converted into memory of the record's own.
    CGUIImageDecoderRAW decoder;
    CGUIImageData image;
    image.SetFormat(0x4000002);
    Qo_ROMFile file(bytes.data(), static_cast<unsigned>(bytes.size()));
    ASSERT_TRUE(decoder.LoadImg(image, file));
    // Swapping red and blue needs a buffer that can be written, so the record now owns its block.
    EXPECT_EQ(image.GetDataNotOwned(), 0);
    EXPECT_EQ(Pixels(image), (std::vector<std::uint8_t>{3, 2, 1, 4}));
}

TEST_F(ImageDecoderTest, RAWFilesThatDoNotAddUpAreRefusedWithOneLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::uint32_t format;
        const char* line;
    };
    // Two BGRA pixels need 8 bytes and get 7; two grey pixels with alpha need 2 + 2 and get 3. A
    // width of 16385 and a height of 0 are refused for their size although no pixels follow, so
    // that check must come before the one for truncation. The line for the unwritable destination
    // names CGUIImageLoader, because the refusal comes from the shared colour conversion.
    const Case cases[] = {
        {"pixels cut", RawFile(2, 1, 0x4000003, 0, {1, 2, 3, 4, 5, 6, 7}), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Truncated file.\n"},
        {"alpha plane cut", RawFile(2, 1, 0x1000002, 1, {10, 200, 1}), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Truncated file.\n"},
        {"header cut", ImageFileBuilder().Text("RAW ").U32({1, 1, 0x4000003}).Bytes(), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Truncated file.\n"},
        {"unknown layout", RawFile(1, 1, 0x3000000, 0, {1, 2, 3}), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Unsupported pixel format.\n"},
        {"too wide", RawFile(16385, 1, 0x1000002, 0, {}), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Unsupported image size.\n"},
        {"no height", RawFile(1, 0, 0x1000002, 0, {}), 0x4000002,
         "ERROR: CGUIImageDecoderRAW::LoadImg: Unsupported image size.\n"},
        // A destination the conversion cannot write.
        {"unwritable destination", RawFile(1, 1, 0x1000002, 0, {1}), 0x2000005,
         "ERROR: CGUIImageLoader::WriteConvertedColor: not supported source format.\n"},
        {"other signature", ImageFileBuilder().Text("RAW_").U32({1, 1, 0x1000002, 0}).U8({1}).Bytes(), 0x4000002,
         nullptr},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderRAW>(c.name, c.file, c.format, LinesOf(c.line));
}

} // namespace
