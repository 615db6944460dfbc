/*
 * Converts small generated images with the export converters, reads the files back through the
 * decoders that consume them, and compares the pixels with values computed here from the packing
 * rules. In the Pexl tests the fixture's Load writes a PNG, converts it, keeps the bytes in m_File
 * and fills m_Record with bitmaps over them. Pixels and Map then turn bitmap and source into
 * comparable lists of integers. The QUOR test bypasses Load and feeds the file to
 * CGUIImageDecoderRLE. Bitmaps have to be released before m_File is replaced and before the screen
 * and library go.
 */
#include "ImageConverterTestSupport.h"

#include "CGUIImageData.h"
#include "CGUIImageDecoderRLE.h"
#include "CGUIValue.h"
#include "ImageConverterRAW.h"
#include "ImageConverterRAW4444.h"
#include "ImageConverterRAW565.h"
#include "ImageConverterRAW8.h"
#include "ImageConverterRLEPexl.h"
#include "ImageConverterRLEQUOR.h"
#include "ImageConverterZBM.h"
#include "Qo_MemoryFile.h"
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every converted format read back where it is used: the renderer's decoders
// for the player's formats, the framework's run-length decoder for QUOR RLE.
// Expected pixels come from each format's packing rule.

namespace
{

const std::uint32_t WIDTH = 4;
const std::uint32_t HEIGHT = 3;

// Shifts of 24, 16, 8 and 0 pick alpha, red, green and blue: Channel(0x80C86432, 16) gives 0xC8.
std::uint32_t Channel(std::uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFF;
}

// Twelve pixels of mixed colours and alphas.
std::vector<std::uint32_t> MixedPixels()
{
    // The list must hold exactly WIDTH x HEIGHT entries, row by row. The third has alpha 0 but
    // non-zero colours, which the lossless formats have to return, so a converter that multiplied
    // colours by alpha would fail here.
    return {Argb(255, 255, 0, 0),     Argb(128, 0, 0, 255),     Argb(0, 17, 34, 51),    Argb(255, 200, 100, 50),
            Argb(1, 254, 253, 252),   Argb(77, 7, 8, 9),        Argb(255, 255, 255, 255), Argb(90, 100, 110, 120),
            Argb(255, 0, 0, 0),       Argb(33, 129, 127, 126),  Argb(200, 3, 250, 4),   Argb(16, 15, 240, 160)};
}

// The same colours, all opaque.
std::vector<std::uint32_t> OpaquePixels()
{
    std::vector<std::uint32_t> pixels = MixedPixels();
    for (std::uint32_t& pixel : pixels)
    {
        // Only the top byte changes, so (128, 0, 0, 255) becomes (255, 0, 0, 255).
        pixel |= 0xFF000000u;
    }
    return pixels;
}

// Pixels whose every channel is 0 or 255.
std::vector<std::uint32_t> EdgePixels()
{
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t i = 0; i < WIDTH * HEIGHT; ++i)
    {
        // A different modulus per channel keeps the channels from switching together: i = 0 sets
        // only green, while i = 7 gives alpha 255, red 255, green 0 and blue 0.
        pixels.push_back(Argb(i % 2 != 0 ? 255 : 0, i % 3 != 0 ? 255 : 0, i % 5 < 2 ? 255 : 0, i % 4 == 1 ? 255 : 0));
    }
    return pixels;
}

// Low bits are cut off, not rounded. For (17, 34, 51) the fields are 17 >> 3 = 2, 34 >> 2 = 8 and
// 51 >> 3 = 6, giving 0x1106. Alpha is ignored.
std::uint32_t Rgb565(std::uint32_t argb)
{
    return ((Channel(argb, 16) >> 3) << 11) | ((Channel(argb, 8) >> 2) << 5) | (Channel(argb, 0) >> 3);
}

// Keeps the upper four bits of each channel, alpha on top: (200, 3, 250, 4) becomes 12, 0, 15, 0,
// or 0xC0F0.
std::uint32_t Argb4444(std::uint32_t argb)
{
    return ((Channel(argb, 24) >> 4) << 12) | ((Channel(argb, 16) >> 4) << 8) | ((Channel(argb, 8) >> 4) << 4) |
           (Channel(argb, 0) >> 4);
}

// Takes the unweighted average with integer division, then packs it as RGB565. (200, 100, 50)
// gives 350 / 3 = 116, hence 14, 29, 14 and the value 0x73AE. This matches RAW8 only while
// refining is off.
std::uint32_t Grey565(std::uint32_t argb)
{
    const std::uint32_t grey = (Channel(argb, 16) + Channel(argb, 8) + Channel(argb, 0)) / 3;
    return ((grey >> 3) << 11) | ((grey >> 2) << 5) | (grey >> 3);
}

std::uint32_t AlphaOf(std::uint32_t argb)
{
    return Channel(argb, 24);
}

// Adds a Pexl screen and the registered decoders to the base fixture. The record and its file
// bytes are members because the bitmaps have to remain readable after Load returns.
class ConvertedImageRoundTripTest : public ImageConverterTest
{
protected:
    void SetUp() override
    {
        ImageConverterTest::SetUp();
        m_pLibrary = Pexl_Acquire();
        m_pScreen = m_pLibrary->CreateScreen(0, Pexl_PixelType::RGB32, 32, 24, 1, 0);
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs,
        // which is why it checks the screen for null.
        ASSERT_NE(m_pScreen, nullptr);
        Pexl_CreateDecoders();
    }

    // Undoes SetUp in the opposite direction: bitmaps first, then decoders, screen and library,
    // and the base fixture last.
    void TearDown() override
    {
        Release();
        Pexl_DestroyDecoders();
        if (m_pScreen != nullptr)
        {
            m_pScreen->Release();
        }
        Pexl_Release();
        ImageConverterTest::TearDown();
    }

    // Converts the pixels and loads the file as the player does; the record's
    // bitmaps lie over the file's bytes, which stay until the next load.
    bool Load(qev::ResourceConverter& converter, const std::vector<std::uint32_t>& pixels, bool bAlpha,
              std::uint32_t width = WIDTH, std::uint32_t height = HEIGHT)
    {
        // The old bitmaps point into m_File, so they have to go before the assignment below
        // replaces its contents.
        Release();
        Qo_String result;
        // Convert returns the path of the written file, and that path is what gets read. The copy
        // passed out through result is not needed here.
        m_File = ReadFile(converter.Convert(result, WritePng("round.png", width, height, pixels, bAlpha)));
        Pexl_MemoryFile file(m_File.data(), m_File.size());
        // A successful load without a colour bitmap also counts as failure, so callers may use
        // colorBitmap unchecked once Load has returned true. The alpha bitmap may be null.
        return Pexl_LoadImage(&file, m_pScreen, &m_Record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0) &&
               m_Record.colorBitmap != nullptr;
    }

    void Release()
    {
        // Nulling each pointer after its release makes repeated calls harmless, which matters
        // because both Load and TearDown call this.
        for (Pexl_Bitmap** ppBitmap : {&m_Record.colorBitmap, &m_Record.alphaBitmap})
        {
            if (*ppBitmap != nullptr)
            {
                (*ppBitmap)->Release();
                *ppBitmap = nullptr;
            }
        }
    }

    // A bitmap's pixels as values of its pixel size, row by row.
    static std::vector<std::uint32_t> Pixels(const Pexl_Bitmap* pBitmap)
    {
        // The element size comes from the bitmap's own type: 1 byte for A8, 2 for RGB565 and
        // ARGB4444, 4 for ARGB32. Run-length bitmaps cannot be read this way and are drawn into a
        // plain target first.
        const std::uint32_t size = Pexl_PixelType::BytesPerPixel(pBitmap->GetPixelType());
        std::vector<std::uint32_t> pixels;
        for (std::uint32_t y = 0; y < pBitmap->GetHeight(); ++y)
        {
            for (std::uint32_t x = 0; x < pBitmap->GetWidth(); ++x)
            {
                // Starting from zero leaves the unused upper bytes clear when fewer than four are
                // copied. The copied bytes land in the low end of the value on a little-endian
                // machine.
                std::uint32_t value = 0;
                // Rows are addressed by stride because a row may occupy more than width x size
                // bytes. memcpy also avoids reading through a misaligned pointer.
                std::memcpy(&value, pBitmap->GetPixels() + y * pBitmap->GetStride() + x * size, size);
                pixels.push_back(value);
            }
        }
        return pixels;
    }

    // Applies the rule pixel by pixel and keeps the order, so the result lines up with what Pixels
    // returns for the same image.
    static std::vector<std::uint32_t> Map(const std::vector<std::uint32_t>& pixels,
                                          const std::function<std::uint32_t(std::uint32_t)>& rule)
    {
        std::vector<std::uint32_t> values;
        for (const std::uint32_t pixel : pixels)
        {
            values.push_back(rule(pixel));
        }
        return values;
    }

    Pexl* m_pLibrary = nullptr;
    Pexl_Screen* m_pScreen = nullptr;
    Pexl_ImageRecord m_Record;
    // Backing storage of the bitmaps in m_Record; changing or resizing it while they exist would
    // leave them pointing at freed memory.
    std::vector<std::uint8_t> m_File;
};

// Checks the type, size and pixels of the colour bitmap, and the presence and contents of the
// alpha bitmap. The expected types are those stored in the file, even though Load passes RGB32.
TEST_F(ConvertedImageRoundTripTest, ThePlayersDecodersReadEveryFixedFormatBack)
{
    struct Case
    {
        const char* name;
        // A factory, so that each case starts with a new converter and its default parameters.
        std::function<std::unique_ptr<qev::ResourceConverter>()> make;
        std::vector<std::uint32_t> pixels;
        std::uint32_t colorType;
        std::function<std::uint32_t(std::uint32_t)> color;
        // Null: no alpha bitmap.
        std::function<std::uint32_t(std::uint32_t)> alpha;
    };
    const auto same = [](std::uint32_t argb) { return argb; };
    // The two ZBM cases differ only in their pixels. Both PNGs carry an alpha channel, but the
    // opaque one must load without an alpha bitmap. RAW and RAW4444 keep alpha inside the colour
    // value, and RAW565 drops it.
    const Case cases[] = {
        {"RAW", [] { return std::make_unique<qev::ImageConverterRAW>("raw"); }, MixedPixels(),
         Pexl_PixelType::ARGB32, same, nullptr},
        {"ZBM", [] { return std::make_unique<qev::ImageConverterZBM>(); }, MixedPixels(), Pexl_PixelType::RGB565,
         Rgb565, AlphaOf},
        {"ZBM of an opaque image", [] { return std::make_unique<qev::ImageConverterZBM>(); }, OpaquePixels(),
         Pexl_PixelType::RGB565, Rgb565, nullptr},
        {"RAW565", [] { return std::make_unique<qev::ImageConverterRAW565>(); }, MixedPixels(),
         Pexl_PixelType::RGB565, Rgb565, nullptr},
        {"RAW4444", [] { return std::make_unique<qev::ImageConverterRAW4444>(); }, MixedPixels(),
         Pexl_PixelType::ARGB4444, Argb4444, nullptr},
        {"RAW8", [] { return std::make_unique<qev::ImageConverterRAW8>(); }, MixedPixels(), Pexl_PixelType::RGB565,
         Grey565, AlphaOf},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<qev::ResourceConverter> converter = c.make();
        ASSERT_TRUE(Load(*converter, c.pixels, true)) << c.name;
        EXPECT_EQ(m_Record.colorBitmap->GetPixelType(), c.colorType) << c.name;
        EXPECT_EQ(m_Record.colorBitmap->GetWidth(), WIDTH) << c.name;
        EXPECT_EQ(m_Record.colorBitmap->GetHeight(), HEIGHT) << c.name;
        EXPECT_EQ(Pixels(m_Record.colorBitmap), Map(c.pixels, c.color)) << c.name;
        // A std::function built from nullptr is empty and tests as false. In that case the absence
        // of an alpha bitmap is itself the expectation.
        if (!c.alpha)
        {
            EXPECT_EQ(m_Record.alphaBitmap, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(m_Record.alphaBitmap, nullptr) << c.name;
        EXPECT_EQ(m_Record.alphaBitmap->GetPixelType(), Pexl_PixelType::A8) << c.name;
        EXPECT_EQ(Pixels(m_Record.alphaBitmap), Map(c.pixels, c.alpha)) << c.name;
    }
}

// Both 0 and 255 can be represented exactly in 4, 5 and 6 bits, so there is no rounding error to
// pass on to neighbours. The plain packing rules therefore still predict the refined files.
TEST_F(ConvertedImageRoundTripTest, RefinedFilesOfPureChannelsReadAsUnrefinedOnes)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<qev::ResourceConverter>()> make;
        std::function<std::uint32_t(std::uint32_t)> color;
    };
    const Case cases[] = {
        {"RAW565", [] { return std::make_unique<qev::ImageConverterRAW565>(); }, Rgb565},
        {"RAW4444", [] { return std::make_unique<qev::ImageConverterRAW4444>(); }, Argb4444},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<qev::ResourceConverter> converter = c.make();
        // Has to be set before Load, since the conversion happens inside it.
        converter->SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(true));
        ASSERT_TRUE(Load(*converter, EdgePixels(), true)) << c.name;
        EXPECT_EQ(Pixels(m_Record.colorBitmap), Map(EdgePixels(), c.color)) << c.name;
    }
}

// The loaded bitmap stays run-length encoded, so its colours are checked by blitting it onto an
// uncompressed bitmap.
TEST_F(ConvertedImageRoundTripTest, PexlRunLengthFilesDrawTheirColours)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint32_t> pixels;
        std::uint32_t type;
    };
    std::vector<std::uint32_t> many;
    for (std::uint32_t i = 0; i < 300; ++i)
    {
        // Yields 300 different colours, because green becomes 1 from i = 256 on: i = 0 gives (0,
        // 0, 7) and i = 256 gives (0, 1, 7). That is more than 8-bit codes can number, so the
        // 16-bit type is expected.
        many.push_back(Argb(255, i & 0xFF, i >> 8, 7));
    }
    std::vector<std::uint32_t> runs(WIDTH * HEIGHT, Argb(255, 10, 20, 30));
    // Splits the image into a run of five, a single pixel and a run of six. The runs cross row
    // ends, as a row is four pixels wide.
    runs[5] = Argb(255, 1, 2, 3);
    const Case cases[] = {
        {"few colours", WIDTH, HEIGHT, OpaquePixels(), Pexl_PixelType::RGB32RLE8},
        {"long runs", WIDTH, HEIGHT, runs, Pexl_PixelType::RGB32RLE8},
        {"16-bit codes", 20, 15, many, Pexl_PixelType::RGB32RLE16},
    };
    for (const Case& c : cases)
    {
        qev::ImageConverterRLEPexl converter;
        ASSERT_TRUE(Load(converter, c.pixels, false, c.width, c.height)) << c.name;
        EXPECT_EQ(m_Record.colorBitmap->GetPixelType(), c.type) << c.name;
        Pexl_Bitmap* pTarget = m_pScreen->CreateBitmap(Pexl_PixelType::RGB32, c.width, c.height, 0, nullptr);
        ASSERT_NE(pTarget, nullptr) << c.name;
        // Gives the target a defined content, so that pixels the blit fails to write show up as 0
        // and not as leftover memory.
        pTarget->Clear(0);
        pTarget->Blit(m_Record.colorBitmap, static_cast<int32_t>(c.width), static_cast<int32_t>(c.height), 0, 0, 0,
                      0, 0, 255, 0);
        // Only the lower 24 bits are compared, as RGB32 carries no alpha in its top byte.
        EXPECT_EQ(Map(Pixels(pTarget), [](std::uint32_t p) { return p & 0xFFFFFF; }),
                  Map(c.pixels, [](std::uint32_t p) { return p & 0xFFFFFF; }))
            << c.name;
        // The target belongs to this loop and not to m_Record, so the fixture's Release would not
        // free it.
        pTarget->Release();
    }
}

// Expects a lossless result including alpha, so the decoded list is compared with the source
// pixels without any packing rule.
TEST_F(ConvertedImageRoundTripTest, QuorRunLengthFilesDecodeThroughTheFrameworkDecoder)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<std::uint32_t> runs(300, Argb(40, 10, 20, 30));
    // Leaves a run of 7 before the odd pixel and one of 292 after it, longer than a single byte
    // can count.
    runs[7] = Argb(255, 1, 2, 3);
    std::vector<std::uint32_t> many;
    for (std::uint32_t i = 0; i < 300; ++i)
    {
        // Alpha and red repeat after 256 pixels, but green then turns to 1, so all 300 values
        // differ and a palette indexed by one byte could not hold them.
        many.push_back(Argb(i % 256, i & 0xFF, i >> 8, 7));
    }
    const Case cases[] = {
        {"palette mode", WIDTH, HEIGHT, MixedPixels()},
        {"long runs", 30, 10, runs},
        {"ARGB words", 20, 15, many},
        {"one pixel", 1, 1, {Argb(9, 8, 7, 6)}},
    };
    for (const Case& c : cases)
    {
        qev::ImageConverterRLEQUOR converter;
        Qo_String result;
        std::vector<std::uint8_t> bytes =
            ReadFile(converter.Convert(result, WritePng("round.png", c.width, c.height, c.pixels, true)));
        CGUIImageDecoderRLE decoder;
        CGUIImageData image;
        image.SetFormat(COLOR_FORMAT_RGBA32);
        // The file reads from bytes, which therefore has to stay alive and unchanged until LoadImg
        // is done.
        Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
        ASSERT_TRUE(decoder.LoadImg(image, file)) << c.name;
        // The size checks are fatal because the loop below indexes the data by the expected size
        // and would read past the end of a smaller image.
        ASSERT_EQ(image.GetWidth(), c.width) << c.name;
        ASSERT_EQ(image.GetHeight(), c.height) << c.name;
        std::vector<std::uint32_t> decoded;
        for (std::uint32_t i = 0; i < c.width * c.height; ++i)
        {
            // The decoder delivers the bytes as red, green, blue, alpha with no padding between
            // rows, so pixel i starts at byte 4 x i and alpha is taken from index 3.
            const std::uint8_t* pPixel = image.GetData() + i * 4;
            decoded.push_back(Argb(pPixel[3], pPixel[0], pPixel[1], pPixel[2]));
        }
        EXPECT_EQ(decoded, c.pixels) << c.name;
    }
}

} // namespace
