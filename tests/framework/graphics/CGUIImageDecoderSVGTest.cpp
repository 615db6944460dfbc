#include "CGUIImageDecoderSVG.h"
#include "ImageDecoderTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
using Bytes_t = std::vector<std::uint8_t>;

Bytes_t Text(const std::string& text) { return Bytes_t(text.begin(), text.end()); }

// Red on the left half, blue at opacity 0.5 on the right half.
const char TWO_HALVES[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">"
                          "<rect width=\"2\" height=\"2\" fill=\"#ff0000\"/>"
                          "<rect x=\"2\" width=\"2\" height=\"2\" fill=\"#0000ff\" opacity=\"0.5\"/></svg>";

class SvgDecoderTest : public ImageDecoderTest
{
protected:
    bool DecodeText(const std::string& text, std::uint32_t format, CGUIImageData& image)
    {
        m_Bytes = Text(text);
        return Decode(m_Decoder, m_Bytes, format, image);
    }

    CGUIImageDecoderSVG m_Decoder;
    Bytes_t m_Bytes;
};

TEST_F(SvgDecoderTest, RasterisesAtItsOwnSizeIntoTheRequestedFormat)
{
    struct Case
    {
        const char* name;
        std::uint32_t format;
        std::uint32_t expectedFormat;
        // The left pixel (red, opaque) and the right one (blue, alpha 0.5).
        Bytes_t left;
        Bytes_t right;
    };
    const Case cases[] = {
        {"no format gives RGBA", 0, 0x4000002, {255, 0, 0, 255}, {0, 0, 255, 128}},
        {"RGBA", 0x4000002, 0x4000002, {255, 0, 0, 255}, {0, 0, 255, 128}},
        {"BGRA", 0x4000003, 0x4000003, {0, 0, 255, 255}, {255, 0, 0, 128}},
        {"ARGB", 0x4000000, 0x4000000, {255, 255, 0, 0}, {128, 0, 0, 255}},
        {"BGR", 0x3000001, 0x3000001, {0, 0, 255}, {255, 0, 0}},
        {"alpha", 0x1000000, 0x1000000, {255}, {128}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        CGUIImageData image;
        ASSERT_TRUE(DecodeText(TWO_HALVES, c.format, image)) << c.name;
        EXPECT_EQ(image.GetFormat(), c.expectedFormat) << c.name;
        ASSERT_EQ(image.GetWidth(), 4u) << c.name;
        ASSERT_EQ(image.GetHeight(), 2u) << c.name;
        EXPECT_TRUE(image.GetHasAlpha()) << c.name;
        EXPECT_EQ(image.GetVectorSource(), 1) << c.name;
        EXPECT_EQ(image.GetShapeCount(), 2u) << c.name;
        const Bytes_t pixels = Pixels(image);
        const size_t bpp = image.GetBytesPerPixel();
        // Top row, first pixel, and bottom row, last pixel.
        for (size_t k = 0; k < bpp; ++k)
        {
            EXPECT_EQ(pixels[k], c.left[k]) << c.name << " left byte " << k;
            EXPECT_LE(std::abs(pixels[pixels.size() - bpp + k] - c.right[k]), 1) << c.name << " right byte " << k;
        }
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

TEST_F(SvgDecoderTest, FractionalSizeIsTruncated)
{
    CGUIImageData image;
    ASSERT_TRUE(DecodeText("<svg width=\"100.7\" height=\"50.2\"><rect width=\"10\" height=\"10\"/></svg>", 0, image));
    EXPECT_EQ(image.GetWidth(), 100u);
    EXPECT_EQ(image.GetHeight(), 50u);
    EXPECT_EQ(image.GetDataSize(), 100u * 50u * 4u);
}

TEST_F(SvgDecoderTest, ShapeRecordsTravelWithThePixels)
{
    CGUIImageData image;
    ASSERT_TRUE(DecodeText("<svg width=\"10\" height=\"10\">"
                           "<rect width=\"4\" height=\"4\" fill=\"#ff0000\" opacity=\"0.5\"/>"
                           "<linearGradient id=\"g\"><stop offset=\"0.2\" stop-color=\"#00ff00\"/>"
                           "<stop offset=\"0.8\" stop-color=\"#0000ff\" stop-opacity=\"0.5\"/></linearGradient>"
                           "<path d=\"M0 0 C1 1 2 2 3 3 C4 4 5 5 6 6\" fill=\"url(#g)\" stroke=\"blue\"/></svg>",
                           0x4000002, image));
    ASSERT_EQ(image.GetShapeCount(), 2u);
    const CGUIImageShape_t& rect = image.GetShapes()[0];
    EXPECT_EQ(rect.uiFillColor, 0x7FFF0000u);
    EXPECT_EQ(rect.ubOpacity, 127);
    EXPECT_EQ(rect.iPaintMode, 1);
    const CGUIImageShape_t& path = image.GetShapes()[1];
    EXPECT_EQ(path.iPaintMode, 2);
    EXPECT_EQ(path.uiFillColor, 0u);
    EXPECT_EQ(path.uiStrokeColor, 0xFF0000FFu);
    ASSERT_EQ(path.Gradients.size(), 1u);
    const std::vector<CGUIImageGradientStop_t>& stops = path.Gradients[0].Stops;
    ASSERT_EQ(stops.size(), 4u);
    const float offsets[] = {0.0f, 0.2f, 0.8f, 1.0f};
    const std::uint32_t colors[] = {0xFF00FF00u, 0xFF00FF00u, 0x7F0000FFu, 0x7F0000FFu};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(stops[i].fOffset, offsets[i]) << "stop " << i;
        EXPECT_EQ(stops[i].uiColor, colors[i]) << "stop " << i;
    }
    ASSERT_EQ(path.Paths.size(), 1u);
    EXPECT_EQ(path.Paths[0].Points.size(), 16u);
    // Freeing the record frees the shapes with the pixels.
    image.FreeData();
    EXPECT_EQ(image.GetShapes(), nullptr);
    EXPECT_EQ(image.GetShapeCount(), 0u);
}

TEST_F(SvgDecoderTest, Refusals)
{
    const std::string notInterpreted = "ERROR: Could not interpret svg.\n";
    struct Case
    {
        const char* name;
        Bytes_t file;
        std::vector<std::string> lines;
        std::uint32_t format = 0x4000002;
    };
    const Case cases[] = {
        {"a format no conversion writes", Text(TWO_HALVES),
         {"ERROR: CGUIImageLoader::WriteConvertedColor: not supported source format.\n"}, 0x2000005},
        {"empty", {}, {notInterpreted}},
        {"text that ends at once", Bytes_t{0, '<', 's', 'v', 'g', '/', '>'}, {notInterpreted}},
        {"an svg document librsvg cannot load", Text("<svg width=\"4\" height=\"4\"><rect width=\"&bad;\"/></svg>"),
         {notInterpreted}},
        {"a WebP file", ReadDataFile("webp_lossless_3x2.webp"), {}},
        {"a PNG file", ReadDataFile("png_rgb_3x2.png"), {}},
        {"XML of another root", Text("<html><rect width=\"2\" height=\"2\"/></html>"), {}},
        {"unfinished XML", Text("<svg width=\"4\" height=\"4\"><rect width=\"2\" height=\"2\"/>"), {}},
        {"an svg without shapes", Text("<svg width=\"4\" height=\"4\"><g/></svg>"), {}},
        {"shapes only in definitions", Text("<svg width=\"4\" height=\"4\"><defs><rect width=\"2\" height=\"2\"/>"
                                            "</defs></svg>"),
         {}},
        {"a size beyond the cap", Text("<svg width=\"100000\" height=\"100000\"><rect width=\"2\" height=\"2\"/></svg>"),
         {"ERROR: CGUIImageDecoderSVG::LoadImg: Unsupported image size.\n"}},
        {"a size below one pixel", Text("<svg width=\"0.5\" height=\"4\"><rect width=\"2\" height=\"2\"/></svg>"),
         {"ERROR: CGUIImageDecoderSVG::LoadImg: Unsupported image size.\n"}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        Bytes_t bytes = c.file;
        CGUIImageData image;
        EXPECT_FALSE(Decode(m_Decoder, bytes, c.format, image)) << c.name;
        EXPECT_EQ(image.GetVectorSource(), 1) << c.name;
        EXPECT_EQ(image.GetData(), nullptr) << c.name;
        EXPECT_EQ(image.GetShapes(), nullptr) << c.name;
        EXPECT_EQ(m_Log.lines, c.lines) << c.name;
    }
}
} // namespace
