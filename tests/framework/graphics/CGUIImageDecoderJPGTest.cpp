/*
 * Checks the JPEG decoder against pixels that a standard tool produced from the same files, with a
 * small tolerance per byte. It also fixes how damage is treated: a file cut near its end still
 * yields an image, one cut right after its start fails with a logged libjpeg error, and a file of
 * another kind fails silently.
 */
#include "CGUIImageDecoderJPG.h"
#include "ImageDecoderTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
using Pixels_t = std::vector<std::uint8_t>;

// What djpeg writes for the files (the colour ones are chroma-subsampled).
const Pixels_t COLOR_3X2 = {83, 83, 19, 157, 157, 93, 39, 7, 118, 255, 255, 197, 7, 7, 0, 89, 57, 168};
// The grey file is expected as three equal bytes per pixel, because the decoder delivers 0x3000000
// for it too.
const Pixels_t GREY_3X2 = {77, 77, 77, 149, 149, 149, 29, 29, 29, 255, 255, 255, 0, 0, 0, 80, 80, 80};

// Lossy decoding may round differently, so bytes may differ by up to 2: 83 matches 85 but not 86.
// Different lengths never match.
bool Near(const Pixels_t& a, const Pixels_t& b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (std::abs(int(a[i]) - int(b[i])) > 2)
        {
            return false;
        }
    }
    return true;
}

TEST_F(ImageDecoderTest, JPEGFilesOfAStandardToolDecodeToItsPixels)
{
    struct Case
    {
        const char* file;
        Pixels_t pixels;
    };
    const Case cases[] = {
        {"jpg_baseline_3x2.jpg", COLOR_3X2},
        {"jpg_progressive_3x2.jpg", COLOR_3X2},
        {"jpg_grey_3x2.jpg", GREY_3X2},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = ReadDataFile(c.file);
        CGUIImageDecoderJPG decoder;
        CGUIImageData image;
        ASSERT_TRUE(Decode(decoder, bytes, 0, image)) << c.file;
        EXPECT_EQ(image.GetFormat(), 0x3000000u) << c.file;
        EXPECT_EQ(image.GetWidth(), 3u) << c.file;
        EXPECT_EQ(image.GetHeight(), 2u) << c.file;
        EXPECT_TRUE(Near(Pixels(image), c.pixels)) << c.file;
        EXPECT_TRUE(m_Log.lines.empty()) << c.file;
    }
}

TEST_F(ImageDecoderTest, JPEGTruncatedDecodesWhatItHasAndBrokenFilesFail)
{
    std::vector<std::uint8_t> whole = ReadDataFile("jpg_baseline_3x2.jpg");
    std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 20);
    CGUIImageDecoderJPG decoder;
    CGUIImageData image;
    EXPECT_TRUE(Decode(decoder, cut, 0x4000002, image));
    // The full 3 x 2 pixels of 4 bytes are there despite the missing end.
    EXPECT_EQ(image.GetDataSize(), 24u);

    std::vector<std::uint8_t> header(whole.begin(), whole.begin() + 3);
    CGUIImageData empty;
    EXPECT_FALSE(Decode(decoder, header, 0x4000002, empty));
    EXPECT_EQ(empty.GetData(), nullptr);
    // The log was not cleared after the truncated file, so a single line also proves that decoding
    // it logged nothing.
    ASSERT_EQ(m_Log.lines.size(), 1u);
    // Compares the start of the line alone, as the rest is libjpeg's own wording.
    EXPECT_EQ(m_Log.lines[0].rfind("ERROR: GUIImageDecoderJPG_ErrorExit::libjpeg error occured: ", 0), 0u);

    m_Log.lines.clear();
    std::vector<std::uint8_t> png = ReadDataFile("png_rgb_3x2.png");
    CGUIImageData foreign;
    EXPECT_FALSE(Decode(decoder, png, 0x4000002, foreign));
    EXPECT_TRUE(m_Log.lines.empty());
}
} // namespace
