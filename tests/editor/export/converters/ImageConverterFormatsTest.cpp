/*
 * Pins down the exact bytes the fixed-format converters write: header fields, pixel packing, alpha
 * planes and the effect of the refine flag. Each test writes a tiny PNG, converts it and takes the
 * output apart, with ReadRaw splitting a RAW file into header and data and Values16 reading 16-bit
 * pixels. Expected values are worked out by hand and written as constants, so a change in rounding
 * or byte order shows up at once. The last tests cover the flag's parameter, output naming and
 * failure messages. Converters share one static output folder, which the failure test alters.
 */
#include "ImageConverterTestSupport.h"

#include "CGUIValue.h"
#include "ImageConverterRAW.h"
#include "ImageConverterRAW4444.h"
#include "ImageConverterRAW565.h"
#include "ImageConverterRAW8.h"
#include "ImageConverterZBM.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using ImageConverterFormatsTest = ImageConverterTest;

// The 2 x 1 image of the format descriptions: opaque red, then blue at alpha
// 128.
const std::vector<std::uint32_t> RED_AND_BLUE = {Argb(255, 255, 0, 0), Argb(128, 0, 0, 255)};

// The header fields of a RAW file and what follows them.
struct RawFile_t
{
    std::string magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t colorFormat;
    std::uint32_t alphaFormat;
    std::vector<std::uint8_t> data;
};

// Fields are read in file order, because each read moves FileFields forward; swapping two lines
// would swap their values.
RawFile_t ReadRaw(const std::vector<std::uint8_t>& bytes)
{
    FileFields fields(bytes, 0);
    RawFile_t file;
    file.magic = fields.Text(4);
    file.width = fields.U32();
    file.height = fields.U32();
    file.colorFormat = fields.U32();
    file.alphaFormat = fields.U32();
    // The header takes 20 bytes: 4 of magic and four 32-bit fields. The min keeps the start within
    // a shorter file, whose data then comes out empty.
    file.data.assign(bytes.begin() + std::min<size_t>(20, bytes.size()), bytes.end());
    return file;
}

// 16-bit little-endian values of a byte block.
std::vector<std::uint32_t> Values16(const std::vector<std::uint8_t>& data, size_t offset, size_t count)
{
    FileFields fields(data, offset);
    std::vector<std::uint32_t> values;
    for (size_t i = 0; i < count; ++i)
    {
        values.push_back(fields.U16());
    }
    return values;
}

// The layout is a 20-byte header, 2 bytes per pixel and then, if needed, 1 alpha byte per pixel.
TEST_F(ImageConverterFormatsTest, ZbmHoldsRgb565ValuesAndAnAlphaPlaneOnlyForImagesThatAreNotOpaque)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> pixels;
        bool pngAlpha;
        std::uint32_t alphaSize;
        std::vector<std::uint32_t> values;
        std::vector<std::uint8_t> alpha;
    };
    // The alpha plane depends on the pixel values and not merely on the PNG having an alpha
    // channel. In the last case (7, 3, 7) becomes 0x0000 because 7 >> 3 and 3 >> 2 are both 0:
    // values are cut, not rounded.
    const Case cases[] = {
        {"red and half-transparent blue", RED_AND_BLUE, true, 2, {0xF800, 0x001F}, {255, 128}},
        // An alpha channel whose pixels are all opaque needs no plane.
        {"opaque pixels with an alpha channel", {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0)}, true, 0,
         {0xF800, 0x07E0}, {}},
        // 0xC8 >> 3 = 25, 0x64 >> 2 = 25, 0x32 >> 3 = 6.
        {"without alpha channel", {Argb(255, 200, 100, 50), Argb(255, 7, 3, 7)}, false, 0, {0xCB26, 0x0000}, {}},
    };
    for (const Case& c : cases)
    {
        qev::ImageConverterZBM converter;
        const std::vector<std::uint8_t> bytes = ConvertFile(converter, WritePng("logo.png", 2, 1, c.pixels, c.pngAlpha),
                                                            OutputPath("logo", ".zbm"));
        FileFields fields(bytes, 0);
        EXPECT_EQ(fields.Text(3), "ZBM") << c.name;
        EXPECT_EQ(fields.U8(), 1u) << c.name;
        EXPECT_EQ(fields.U32(), 2u) << c.name;
        EXPECT_EQ(fields.U32(), 1u) << c.name;
        // Size of the colour block in bytes: two pixels of 2 bytes. The alpha size follows it and
        // is 0 when there is no plane.
        EXPECT_EQ(fields.U32(), 4u) << c.name;
        EXPECT_EQ(fields.U32(), c.alphaSize) << c.name;
        EXPECT_EQ(Values16(bytes, 20, 2), c.values) << c.name;
        // Alpha starts at 20 + 4 = 24 and runs to the end of the file, so stray trailing bytes
        // would fail this comparison as well.
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 24, bytes.end()), c.alpha) << c.name;
    }
}

TEST_F(ImageConverterFormatsTest, EachRawFormatWritesItsCodesAndPixels)
{
    struct Case
    {
        const char* name;
        // Holding a unique_ptr makes Case movable but not copyable. A plain array can be filled
        // from temporaries, whereas a std::vector built from the same braces would have to copy
        // them.
        std::unique_ptr<qev::ImageConverterRAW> converter;
        const char* extension;
        std::uint32_t colorFormat;
        std::vector<std::uint8_t> data;
    };
    // Opaque red, then blue at alpha 128.
    Case cases[] = {
        {"RAW", std::make_unique<qev::ImageConverterRAW>("raw"), ".raw", 0x4000003,
         {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80}},
        {"RAW565", std::make_unique<qev::ImageConverterRAW565>(), ".rw5", 0x2000000, {0x00, 0xF8, 0x1F, 0x00}},
        // 0xF F 0 0 and 0x8 0 0 F.
        {"RAW4444", std::make_unique<qev::ImageConverterRAW4444>(), ".rw4", 0x2000003, {0x00, 0xFF, 0x0F, 0x80}},
    };
    const Qo_String input = WritePng("logo.png", 2, 1, RED_AND_BLUE, true);
    for (Case& c : cases)
    {
        const std::string stem = std::string("logo");
        const RawFile_t file = ReadRaw(ConvertFile(*c.converter, input, OutputPath(stem, c.extension)));
        EXPECT_EQ(file.magic, "RAW ") << c.name;
        EXPECT_EQ(file.width, 2u) << c.name;
        EXPECT_EQ(file.height, 1u) << c.name;
        EXPECT_EQ(file.colorFormat, c.colorFormat) << c.name;
        // Stays 0 even for RAW and RAW4444, whose alpha is part of the colour value and not a
        // separate plane.
        EXPECT_EQ(file.alphaFormat, 0u) << c.name;
        EXPECT_EQ(file.data, c.data) << c.name;
    }
}

// Here the refine flag selects the weights for turning colour into grey. The data is the grey
// plane followed, for PNGs with an alpha channel, by the alpha plane.
TEST_F(ImageConverterFormatsTest, Raw8WritesGreyByTheRefineFlagAndAnAlphaPlaneForAlphaChannels)
{
    struct Case
    {
        const char* name;
        bool refine;
        bool pngAlpha;
        std::uint32_t alphaFormat;
        std::vector<std::uint8_t> data;
    };
    // (200, 100, 50): 200 x 0.3 + 100 x 0.59 + 50 x 0.11 = 124.5 refined,
    // 350 / 3 = 116.67 plain; (255, 255, 255) stays 255 either way.
    const Case cases[] = {
        {"refined, alpha channel", true, true, 0x1000000, {124, 255, 40, 255}},
        {"plain, alpha channel", false, true, 0x1000000, {116, 255, 40, 255}},
        {"refined, no alpha channel", true, false, 0, {124, 255}},
        {"plain, no alpha channel", false, false, 0, {116, 255}},
    };
    for (const Case& c : cases)
    {
        const Qo_String input =
            WritePng("grey.png", 2, 1, {Argb(40, 200, 100, 50), Argb(255, 255, 255, 255)}, c.pngAlpha);
        qev::ImageConverterRAW8 converter;
        converter.SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(c.refine));
        const RawFile_t file = ReadRaw(ConvertFile(converter, input, OutputPath("grey", ".rl8")));
        // The colour code is the same in all cases; only the alpha code tells a reader whether a
        // second plane follows.
        EXPECT_EQ(file.colorFormat, 0x1000002u) << c.name;
        EXPECT_EQ(file.alphaFormat, c.alphaFormat) << c.name;
        EXPECT_EQ(file.data, c.data) << c.name;
    }
}

// The error of each pixel goes on with weights of 7/16 to the right and 3/16, 5/16 and 1/16 to the
// row below. It is the difference from the stored level scaled back to 0 to 255: level 16 of 31
// stands for 16 x 255 / 31 = 131, so 128 leaves -3. Quotients are cut toward zero, so -21 / 16
// counts as -1.
TEST_F(ImageConverterFormatsTest, RefinedSixteenBitFormatsDiffuseTheQuantisationError)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<qev::ImageConverterRAW> converter;
        std::uint32_t pixel;
        bool refine;
        std::vector<std::uint32_t> values;
    };
    // The values are listed as top left, top right, bottom left, bottom right. In the dark image
    // alpha is 8 like the colours and ends as 1 in the last pixel, so alpha takes part in the
    // diffusion too.
    Case cases[] = {
        // Red and blue: 128 -> 16 (131, error -3); the right neighbour gets
        // 128 - 21 / 16 = 127 -> 15 (123, error 4); the second row sums
        // -15 + 12 = -3 and -3 + 20 = 17 from above, which with -21 from the
        // left stay below one step. Green: 128 -> 32 (129), errors of -1
        // never reach a step.
        {"mid grey to RGB565", std::make_unique<qev::ImageConverterRAW565>(), Argb(255, 128, 128, 128), true,
         {0x8410, 0x7C0F, 0x8410, 0x8410}},
        {"mid grey to RGB565 unrefined", std::make_unique<qev::ImageConverterRAW565>(), Argb(255, 128, 128, 128),
         false, {0x8410, 0x8410, 0x8410, 0x8410}},
        // Every channel 8 -> 0 (error 8); right: 8 + 56 / 16 = 11 (error 11);
        // below-left sums 5 x 8 + 3 x 11 = 73: 8 + 73 / 16 = 12 (error 12);
        // below-right 8 + 5 x 11 = 63 with 7 x 12 from the left:
        // 8 + 147 / 16 = 17 -> 1 in every channel.
        {"dark to ARGB4444", std::make_unique<qev::ImageConverterRAW4444>(), Argb(8, 8, 8, 8), true,
         {0x0000, 0x0000, 0x0000, 0x1111}},
        {"dark to ARGB4444 unrefined", std::make_unique<qev::ImageConverterRAW4444>(), Argb(8, 8, 8, 8), false,
         {0x0000, 0x0000, 0x0000, 0x0000}},
    };
    for (Case& c : cases)
    {
        // Two by two is the smallest size in which all four weights are used: the first pixel
        // passes error right, down and down-right, and the second passes it down-left.
        const Qo_String input = WritePng("tile.png", 2, 2, std::vector<std::uint32_t>(4, c.pixel), true);
        c.converter->SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(c.refine));
        Qo_String result;
        // The returned path is read directly, since these cases do not carry an extension to
        // check.
        const RawFile_t file = ReadRaw(ReadFile(c.converter->Convert(result, input)));
        EXPECT_EQ(Values16(file.data, 0, 4), c.values) << c.name;
        // Four pixels of 2 bytes, so refining must not add anything to the data.
        EXPECT_EQ(file.data.size(), 8u) << c.name;
    }
}

// Compares whole files and not just pixels, so the refine flag must not leave a trace in the
// header either.
TEST_F(ImageConverterFormatsTest, RefiningChangesNothingWhenEveryChannelIsZeroOr255)
{
    const std::vector<std::uint32_t> pixels = {Argb(255, 255, 0, 255), Argb(0, 0, 255, 0), Argb(255, 0, 0, 0),
                                               Argb(0, 255, 255, 255), Argb(255, 255, 0, 0), Argb(0, 0, 0, 255)};
    const Qo_String input = WritePng("edges.png", 3, 2, pixels, true);
    for (const bool b4444 : {false, true})
    {
        std::vector<std::uint8_t> files[2];
        for (const bool refine : {false, true})
        {
            std::unique_ptr<qev::ImageConverterRAW> converter;
            if (b4444)
            {
                converter = std::make_unique<qev::ImageConverterRAW4444>();
            }
            else
            {
                converter = std::make_unique<qev::ImageConverterRAW565>();
            }
            converter->SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(refine));
            Qo_String result;
            // Both conversions write to the same path, so the bytes have to be read before the
            // next pass replaces the file. Index 0 is plain, index 1 refined.
            files[refine ? 1 : 0] = ReadFile(converter->Convert(result, input));
        }
        // Header plus 3 x 2 pixels of 2 bytes. Without this check, two empty results would also
        // compare as equal.
        EXPECT_EQ(files[0].size(), 20u + 12u) << (b4444 ? "RAW4444" : "RAW565");
        EXPECT_EQ(files[0], files[1]) << (b4444 ? "RAW4444" : "RAW565");
    }
}

// Refining is off by default, and the value is taken as a truth value whatever its type: true, the
// number 1 and the text "false" are accepted.
TEST_F(ImageConverterFormatsTest, OnlyParameterFourSetsTheRefineFlag)
{
    qev::ImageConverterRAW converter("raw");
    EXPECT_FALSE(converter.IsRefined());
    converter.SetParameter(3, CGUIValue(true));
    EXPECT_FALSE(converter.IsRefined());
    converter.SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(1));
    EXPECT_TRUE(converter.IsRefined());
    // Sent while the flag is on, so the result shows that the text "false" switches it off and is
    // not simply ignored.
    converter.SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue("false"));
    EXPECT_FALSE(converter.IsRefined());
}

// Subfolders of the source are not carried over, and only the last extension is replaced:
// deep/er/my.logo.png becomes my.logo.zbm.
TEST_F(ImageConverterFormatsTest, OutputGoesIntoTheExportFolderUnderTheInputsNameAndReplacesAnOldFile)
{
    std::filesystem::create_directories(m_Dir / "sources" / "deep" / "er");
    const Qo_String input = WritePng("deep/er/my.logo.png", 2, 1, RED_AND_BLUE, true);
    {
        std::ofstream old(ToUtf8(OutputPath("my.logo", ".zbm")), std::ios::binary);
        old << std::string(100, 'x');
    }
    qev::ImageConverterZBM converter;
    const std::vector<std::uint8_t> bytes = ConvertFile(converter, input, OutputPath("my.logo", ".zbm"));
    // The new file has 26 bytes: header, two colour values and two alphas. The old one had 100, so
    // any remainder of it would show in the size.
    EXPECT_EQ(bytes.size(), 20u + 4u + 2u);
}

// Covers an unreadable input first and an output that cannot be opened afterwards. The order
// matters, because the later steps take away the folder for the rest of the test. RAW8 reports
// under the general RAW name, not one of its own.
TEST_F(ImageConverterFormatsTest, FailuresAreLoggedUnderTheConvertersNameAndThrown)
{
    const Qo_String input = WritePng("logo.png", 2, 1, RED_AND_BLUE, true);
    const Qo_String broken = Text((m_Dir / "sources" / "broken.png").string());
    std::ofstream(ToUtf8(broken), std::ios::binary) << "no image";
    const std::string in = ToUtf8(input);
    const std::string bad = ToUtf8(broken);

    qev::ImageConverterZBM zbm;
    qev::ImageConverterRAW8 raw8;
    ExpectFailure("unreadable ZBM", zbm, broken,
                  "ResourceConverterZBM::ConvertImage: Conversion of " + bad + " failed: Could not convert input file.\n");
    ExpectFailure("unreadable RAW", raw8, broken,
                  "ResourceConverterRAW::ConvertImage: Conversion of " + bad + " failed: Could not convert input file.\n");

    // The export folder is gone: the output cannot be created.
    std::filesystem::remove_all(m_Dir / "project" / "temp_export");
    ExpectFailure("no folder, ZBM", zbm, input,
                  "ResourceConverterZBM::ConvertImage: Conversion of " + in + "failed: Output file " +
                      ToUtf8(OutputPath("logo", ".zbm")) + " could not opened\n.");
    ExpectFailure("no folder, RAW", raw8, input,
                  "ResourceConverterRAW::ConvertImage: Conversion of " + in + "failed: Output file " +
                      ToUtf8(OutputPath("logo", ".rl8")) + " could not opened\n.");

    // No folder recorded: nothing is written next to the name alone.
    qev::ResourceConverter::SetOutputFolder(Qo_String());
    ExpectFailure("no folder recorded", zbm, input,
                  "ResourceConverterZBM::ConvertImage: Conversion of " + in + "failed: Output file /logo.zbm could not "
                  "opened\n.");
    EXPECT_FALSE(std::filesystem::exists("/logo.zbm"));
}

} // namespace
