#include "CGUIImageDecoderWEBP.h"
#include "ImageDecoderTestSupport.h"
#include "Qo_ROMFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
using Pixels_t = std::vector<std::uint8_t>;

// colors3x2.ppm, the source of the lossless files, as R, G, B from the top.
const Pixels_t WEBP_RGB_3X2 = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 64, 32};
// webp_alpha_3x2.webp came from png_palette_trns_3x2.png: red transparent.
const Pixels_t ALPHA_3X2 = {0, 255, 255, 255, 255, 255};

struct Argb_t
{
    std::uint8_t a, r, g, b;
};

std::vector<Argb_t> Colors(const Pixels_t& alpha)
{
    std::vector<Argb_t> result;
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        result.push_back({alpha[i], WEBP_RGB_3X2[i * 3], WEBP_RGB_3X2[i * 3 + 1], WEBP_RGB_3X2[i * 3 + 2]});
    }
    return result;
}

// Each colour written in a destination layout.
template <typename TWrite> Pixels_t Layout(const std::vector<Argb_t>& colors, TWrite write)
{
    Pixels_t result;
    for (const Argb_t& c : colors)
    {
        write(result, c);
    }
    return result;
}

Pixels_t InLayout(const std::vector<Argb_t>& colors, std::uint32_t format)
{
    return Layout(colors, [format](Pixels_t& out, const Argb_t& c) {
        const unsigned v565 = ((c.r >> 3u) << 11) | ((c.g >> 2u) << 5) | (c.b >> 3u);
        const unsigned v565bgr = ((c.b >> 3u) << 11) | ((c.g >> 2u) << 5) | (c.r >> 3u);
        switch (format)
        {
        case 0x1000000:
            out.push_back(c.a);
            break;
        case 0x2000000:
            out.insert(out.end(), {static_cast<std::uint8_t>(v565), static_cast<std::uint8_t>(v565 >> 8)});
            break;
        case 0x2000001:
            out.insert(out.end(), {static_cast<std::uint8_t>(v565bgr), static_cast<std::uint8_t>(v565bgr >> 8)});
            break;
        case 0x2000002:
            // (G' x 16 + R'), (A' x 16 + B') with the channels cut to 4 bits.
            out.insert(out.end(), {static_cast<std::uint8_t>((c.g >> 4) * 16 + (c.r >> 4)),
                                   static_cast<std::uint8_t>((c.a >> 4) * 16 + (c.b >> 4))});
            break;
        case 0x3000000:
            out.insert(out.end(), {c.r, c.g, c.b});
            break;
        case 0x3000001:
            out.insert(out.end(), {c.b, c.g, c.r});
            break;
        case 0x4000000:
            out.insert(out.end(), {c.a, c.r, c.g, c.b});
            break;
        case 0x4000001:
            out.insert(out.end(), {c.a, c.b, c.g, c.r});
            break;
        case 0x4000003:
            out.insert(out.end(), {c.b, c.g, c.r, c.a});
            break;
        default:
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
            break;
        }
    });
}

// A RIFF container with one lossless chunk holding only the 5-byte header
// that states the size.
Pixels_t LosslessHeader(unsigned width, unsigned height)
{
    const std::uint32_t bits = (width - 1) | ((height - 1) << 14);
    return {'R', 'I', 'F', 'F', 18, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 5, 0, 0, 0, 0x2F,
            static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24), 0};
}

TEST_F(ImageDecoderTest, WEBPLosslessFilesGiveTheirPixelsInEveryDeliveredFormat)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::uint32_t format;
        std::uint32_t expectedFormat;
        Pixels_t alpha;
        bool hasAlpha;
    };
    const Pixels_t opaque = {255, 255, 255, 255, 255, 255};
    const Case cases[] = {
        {"own format is ARGB", "webp_lossless_3x2.webp", 0, 0x4000000, opaque, false},
        {"RGBA", "webp_lossless_3x2.webp", 0x4000002, 0x4000002, opaque, false},
        {"RGBA, second code", "webp_lossless_3x2.webp", 0x4000004, 0x4000004, opaque, false},
        {"BGRA", "webp_lossless_3x2.webp", 0x4000003, 0x4000003, opaque, false},
        {"RGB", "webp_lossless_3x2.webp", 0x3000000, 0x3000000, opaque, false},
        {"BGR", "webp_lossless_3x2.webp", 0x3000001, 0x3000001, opaque, false},
        {"RGB565 low byte first", "webp_lossless_3x2.webp", 0x2000000, 0x2000000, opaque, false},
        {"converted BGR565", "webp_lossless_3x2.webp", 0x2000001, 0x2000001, opaque, false},
        {"converted 4444", "webp_alpha_3x2.webp", 0x2000002, 0x2000002, ALPHA_3X2, true},
        {"converted ABGR", "webp_alpha_3x2.webp", 0x4000001, 0x4000001, ALPHA_3X2, true},
        {"converted alpha plane", "webp_alpha_3x2.webp", 0x1000000, 0x1000000, ALPHA_3X2, true},
        {"alpha kept in RGBA", "webp_alpha_3x2.webp", 0x4000002, 0x4000002, ALPHA_3X2, true},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        Pixels_t bytes = ReadDataFile(c.file);
        CGUIImageDecoderWEBP decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, c.format, image)) << c.name;
        EXPECT_EQ(image.GetFormat(), c.expectedFormat) << c.name;
        EXPECT_EQ(image.GetWidth(), 3u) << c.name;
        EXPECT_EQ(image.GetHeight(), 2u) << c.name;
        EXPECT_EQ(image.GetHasAlpha(), c.hasAlpha) << c.name;
        EXPECT_EQ(Pixels(image), InLayout(Colors(c.alpha), c.expectedFormat)) << c.name;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

TEST_F(ImageDecoderTest, WEBPLossyFileMatchesTheLibraryTool)
{
    // dwebp's RGB output for webp_lossy_3x2.webp.
    const Pixels_t expected = {84, 85, 24, 157, 150, 132, 37, 17, 83, 255, 255, 199, 6, 0, 0, 86, 66, 132};
    Pixels_t bytes = ReadDataFile("webp_lossy_3x2.webp");
    // The file's bytes in place, as a built-in resource offers them.
    Qo_ROMFile file(bytes.data(), static_cast<unsigned>(bytes.size()));
    CGUIImageDecoderWEBP decoder;
    CGUIImageData image;
    image.SetFormat(0x3000000);
    ASSERT_TRUE(decoder.LoadImg(image, file));
    const Pixels_t pixels = Pixels(image);
    ASSERT_EQ(pixels.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_LE(std::abs(pixels[i] - expected[i]), 2) << "byte " << i;
    }
}

TEST_F(ImageDecoderTest, WEBPRefusals)
{
    const std::string unsupported = "ERROR: CGUIImageDecoderWEBP::LoadImg: unsupported destination-format.\n";
    const std::string tooLarge = "ERROR: CGUIImageDecoderWEBP::LoadImg: Unsupported image size.\n";
    const Pixels_t lossless = ReadDataFile("webp_lossless_3x2.webp");
    struct Case
    {
        const char* name;
        Pixels_t file;
        std::uint32_t format;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"grey is not delivered", lossless, 0x1000002, {unsupported}},
        {"ARGB4444 is not delivered", lossless, 0x2000005, {unsupported}},
        {"a code outside the table", lossless, 0x5000000, {unsupported}},
        {"a header beyond the pixel cap", LosslessHeader(16384, 16384), 0x4000002, {tooLarge}},
        {"truncated data", Pixels_t(lossless.begin(), lossless.begin() + 40), 0x4000002, {}},
        {"a PNG file", ReadDataFile("png_rgb_3x2.png"), 0x4000002, {}},
        {"text", Pixels_t{'h', 'e', 'l', 'l', 'o'}, 0x4000002, {}},
        {"empty", {}, 0x4000002, {}},
    };
    for (const Case& c : cases)
        ExpectRefused<CGUIImageDecoderWEBP>(c.name, c.file, c.format, c.lines);
}
} // namespace
