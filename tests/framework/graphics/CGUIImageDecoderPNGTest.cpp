/*
 * Checks which pixel formats the PNG decoder can deliver from RGB, grey, interlaced and palette
 * files, and how it reports the ones it cannot. Expected pixels are derived from two constant
 * pictures by small helpers that add alpha or spread grey over three channels. A failure takes one
 * of two forms: most are a false result, with a log line unless the signature is foreign, but a
 * destination the colour type cannot reach raises CGUIException.
 */
#include "CGUIException.h"
#include "CGUIImageDecoderPNG.h"
#include "ImageDecoderTestSupport.h"
#include "ImageFileBuilder.h"

#include <fstream>
#include <iterator>

namespace
{
using Pixels_t = std::vector<std::uint8_t>;

// colors3x2.ppm as RGB rows from the top, and its grey levels as ppmtopgm
// wrote them into png_grey_3x2.png.
const Pixels_t RGB_3X2 = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 64, 32};
// One byte per pixel, which is also the layout expected when the grey file is asked for no format.
const Pixels_t PNG_GREY_3X2 = {77, 149, 29, 255, 0, 80};

// The alpha list sets the number of pixels, so rgb must hold at least three bytes for each of its
// entries.
Pixels_t WithAlpha(const Pixels_t& rgb, const Pixels_t& alpha)
{
    Pixels_t result;
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        result.insert(result.end(), {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], alpha[i]});
    }
    return result;
}

Pixels_t GreyAsRgba(std::uint8_t alpha)
{
    Pixels_t result;
    for (std::uint8_t g : PNG_GREY_3X2)
    {
        result.insert(result.end(), {g, g, g, alpha});
    }
    return result;
}

TEST_F(ImageDecoderTest, PNGFilesGiveTheirPixelsInTheRequestedFormat)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::uint32_t format;
        std::uint32_t expectedFormat;
        Pixels_t pixels;
        bool hasAlpha;
    };
    // In the palette file the first pixel is fully transparent yet keeps its red: 255, 0, 0 with
    // alpha 0. That is also the one case that must set the alpha flag; filler bytes of 255 must
    // not.
    const Case cases[] = {
        {"RGB, own format", "png_rgb_3x2.png", 0, 0x3000000, RGB_3X2, false},
        {"interlaced RGB", "png_interlaced_3x2.png", 0, 0x3000000, RGB_3X2, false},
        {"RGB with filler after", "png_rgb_3x2.png", 0x4000002, 0x4000002,
         WithAlpha(RGB_3X2, {255, 255, 255, 255, 255, 255}), false},
        {"RGB as BGR", "png_rgb_3x2.png", 0x3000001, 0x3000001,
         {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 0, 32, 64, 128}, false},
        {"grey, own format", "png_grey_3x2.png", 0, 0x1000000, PNG_GREY_3X2, false},
        {"grey as RGBA", "png_grey_3x2.png", 0x4000002, 0x4000002, GreyAsRgba(255), false},
        {"palette with transparency", "png_palette_trns_3x2.png", 0x4000002, 0x4000002,
         WithAlpha(RGB_3X2, {0, 255, 255, 255, 255, 255}), true},
    };
    for (const Case& c : cases)
    {
        // The fixture's log lasts through the loop, so it is emptied to tie a message to its case.
        m_Log.lines.clear();
        std::vector<std::uint8_t> bytes = ReadDataFile(c.file);
        CGUIImageDecoderPNG decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << c.name;
        EXPECT_EQ(image.GetFormat(), c.expectedFormat) << c.name;
        EXPECT_EQ(image.GetWidth(), 3u) << c.name;
        EXPECT_EQ(image.GetHeight(), 2u) << c.name;
        EXPECT_EQ(Pixels(image), c.pixels) << c.name;
        EXPECT_EQ(image.GetHasAlpha(), c.hasAlpha) << c.name;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

TEST_F(ImageDecoderTest, PNGSixteenBitFormatsArePackedWithoutGaps)
{
    // (c0 / 8) x 2^11 + (c1 / 4) x 2^5 + c2 / 8, low byte first.
    Pixels_t expected;
    for (size_t i = 0; i < RGB_3X2.size(); i += 3)
    {
        // The last pixel 128, 64, 32 gives 16 x 2^11 + 16 x 2^5 + 4 = 0x8204, stored as 0x04,
        // 0x82.
        const unsigned v = ((RGB_3X2[i] / 8u) << 11) + ((RGB_3X2[i + 1] / 4u) << 5) + RGB_3X2[i + 2] / 8u;
        expected.insert(expected.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    }
    std::vector<std::uint8_t> bytes = ReadDataFile("png_rgb_3x2.png");
    CGUIImageDecoderPNG decoder;
    CGUIImageData image;
    ASSERT_TRUE(Decode(decoder, bytes, 0x2000000, image));
    // Six pixels of 2 bytes; a larger size would mean that the rows kept room from their wider
    // source pixels.
    EXPECT_EQ(image.GetDataSize(), 12u);
    EXPECT_EQ(Pixels(image), expected);

    // Filler after: R, G, B, A -> (B & 0xF0) + A / 16, (R & 0xF0) + G / 16.
    Pixels_t expected4444;
    for (size_t i = 0; i < RGB_3X2.size(); i += 3)
    {
        // The file has no alpha, so the filler 255 supplies the low 0xF. The pixel 128, 64, 32
        // becomes 0x20 + 0xF = 0x2F and 0x80 + 4 = 0x84.
        expected4444.insert(expected4444.end(), {static_cast<std::uint8_t>((RGB_3X2[i + 2] & 0xF0) + 0xF),
                                                 static_cast<std::uint8_t>((RGB_3X2[i] & 0xF0) + RGB_3X2[i + 1] / 16)});
    }
    CGUIImageData image4444;
    // The same decoder object loads a second time, so no state of the first run may disturb this
    // one.
    ASSERT_TRUE(Decode(decoder, bytes, 0x2000006, image4444));
    EXPECT_EQ(Pixels(image4444), expected4444);
}

TEST_F(ImageDecoderTest, PNGRefusalsSayWhy)
{
    const std::string prefix = "ERROR: CGUIImageDecoderPNG::LoadImg: ";
    std::vector<std::uint8_t> rgb = ReadDataFile("png_rgb_3x2.png");
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        std::uint32_t format;
        std::vector<std::string> lines;
    };
    // Three pixels of 3 bytes make the 9 in the size message, while the palette expanded with its
    // transparency needs 4 bytes each, hence 12. The truncated file keeps the 8-byte signature and
    // the 25-byte IHDR chunk and breaks off 7 bytes into the next chunk, so the failure comes from
    // inside libpng.
    const Case cases[] = {
        {"palette without a format", ReadDataFile("png_palette_trns_3x2.png"), 0,
         {prefix + "Unhandled PNG color type PNG_COLOR_TYPE_PALETTE (without transformation)\n"}},
        {"transparency does not fit 3 bytes", ReadDataFile("png_palette_trns_3x2.png"), 0x3000000,
         {prefix + "transformation error: image row size (9 Bytes) is not equal to PNG's rowbytes value (12 "
                   "Bytes).\n"}},
        {"truncated", std::vector<std::uint8_t>(rgb.begin(), rgb.begin() + 40), 0x3000000,
         {prefix + "libPNG error, png_destroy_read_struct() will be called.\n"}},
        {"other signature", ReadDataFile("bmp24_3x2.bmp"), 0x3000000, {}},
        {"empty", {}, 0x3000000, {}},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderPNG>(c.name, c.file, c.format, c.lines);
}

TEST_F(ImageDecoderTest, PNGFormatTheColourTypeCannotReachThrows)
{
    std::vector<std::uint8_t> bytes = ReadDataFile("png_grey_3x2.png");
    CGUIImageDecoderPNG decoder;
    CGUIImageData image;
    // The exception leaves Decode itself, so a caller that looks at the result alone would not
    // handle this case.
    EXPECT_THROW(Decode(decoder, bytes, 0x2000002, image), CGUIException);
    // The reason must be logged once before the throw.
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: CGUIImageDecoderPNG::LoadImg: Unknown destination format.\n"});
}
} // namespace
