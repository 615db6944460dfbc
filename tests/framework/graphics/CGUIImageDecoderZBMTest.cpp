#include "CGUIImageDecoderZBM.h"
#include "ImageDecoderTestSupport.h"
#include "ImageFileBuilder.h"

namespace
{

// 2 x 1 pixels, red and blue, with or without the alpha plane 80 40.
std::vector<std::uint8_t> RedAndBlue(bool withAlpha)
{
    ImageFileBuilder file;
    file.Text("ZBM").U8({1}).U32({2, 1, 4, withAlpha ? 2u : 0u}).U16({0xF800, 0x001F});
    if (withAlpha)
    {
        file.U8({0x80, 0x40});
    }
    return file.Bytes();
}

TEST_F(ImageDecoderTest, ZBMPixelsComeOutInTheAskedFormat)
{
    struct Case
    {
        bool withAlpha;
        std::uint32_t format;
        std::uint32_t storedFormat;
        std::vector<std::uint8_t> pixels;
    };
    const Case cases[] = {
        {false, 0x4000002, 0x4000002, {0xF8, 0, 0, 0xFF, 0, 0, 0xF8, 0xFF}},
        {false, 0, 0x4000002, {0xF8, 0, 0, 0xFF, 0, 0, 0xF8, 0xFF}},
        {true, 0x4000002, 0x4000002, {0xF8, 0, 0, 0x80, 0, 0, 0xF8, 0x40}},
        {true, 0x4000003, 0x4000003, {0, 0, 0xF8, 0x80, 0xF8, 0, 0, 0x40}},
        {true, 0x4000000, 0x4000000, {0x80, 0xF8, 0, 0, 0x40, 0, 0, 0xF8}},
        {false, 0x4000001, 0x4000001, {0xFF, 0, 0, 0xF8, 0xFF, 0xF8, 0, 0}},
        // The file's own values, low byte first.
        {true, 0x2000000, 0x2000000, {0x00, 0xF8, 0x1F, 0x00}},
        // Other formats through the shared conversion, alpha included.
        {false, 0x3000000, 0x3000000, {0xF8, 0, 0, 0, 0, 0xF8}},
        {true, 0x1000000, 0x1000000, {0x80, 0x40}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = RedAndBlue(c.withAlpha);
        CGUIImageDecoderZBM decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << std::hex << c.format;
        EXPECT_EQ(image.GetFormat(), c.storedFormat) << std::hex << c.format;
        EXPECT_EQ(image.GetWidth(), 2u);
        EXPECT_EQ(image.GetHeight(), 1u);
        EXPECT_EQ(image.GetHasAlpha(), c.withAlpha) << std::hex << c.format;
        EXPECT_EQ(Pixels(image), c.pixels) << std::hex << c.format << (c.withAlpha ? " with alpha" : "");
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageDecoderTest, ZBMFilesThatDoNotAddUpAreRefusedWithOneLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* line;
    };
    std::vector<std::uint8_t> cut = RedAndBlue(true);
    cut.pop_back();
    const Case cases[] = {
        {"colour size one short", ImageFileBuilder().Text("ZBM").U8({1}).U32({2, 1, 3, 0}).U16({0xF800, 0x1F}).Bytes(),
         "ERROR: CGUIImageDecoderZBM::LoadImg: Colour data size does not match the image size.\n"},
        {"alpha plane cut", cut, "ERROR: CGUIImageDecoderZBM::LoadImg: Truncated file.\n"},
        {"colours cut", ImageFileBuilder().Text("ZBM").U8({1}).U32({2, 1, 4, 0}).U16({0xF800}).Bytes(),
         "ERROR: CGUIImageDecoderZBM::LoadImg: Truncated file.\n"},
        {"header cut", ImageFileBuilder().Text("ZBM").U8({1}).U32({2, 1}).Bytes(),
         "ERROR: CGUIImageDecoderZBM::LoadImg: Truncated file.\n"},
        {"empty image", ImageFileBuilder().Text("ZBM").U8({1}).U32({0, 1, 0, 0}).Bytes(),
         "ERROR: CGUIImageDecoderZBM::LoadImg: Unsupported image size.\n"},
        // A size whose byte count wraps in 32 bits.
        {"huge", ImageFileBuilder().Text("ZBM").U8({1}).U32({0x80000000u, 2, 0, 0}).Bytes(),
         "ERROR: CGUIImageDecoderZBM::LoadImg: Unsupported image size.\n"},
        {"other signature", ImageFileBuilder().Text("ZBN").U8({1}).U32({2, 1, 4, 0}).U16({0xF800, 0x1F}).Bytes(),
         nullptr},
        {"shorter than the signature", ImageFileBuilder().Text("ZB").Bytes(), nullptr},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderZBM>(c.name, c.bytes, 0x4000002, LinesOf(c.line));
}

} // namespace
