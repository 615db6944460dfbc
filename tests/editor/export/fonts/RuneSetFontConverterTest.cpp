/*
 * Checks the RuneSet bitmap font export from three sides: real fonts converted through
 * FontConverterRuneSet, hand-made glyph lists written through ResourceConverterRuneSet, and the
 * choice of format that FontConverterAuto makes. The first two write a file, read it back and
 * compare header, ranges, glyph records and offsets with values worked out from the layout. Header
 * values are addressed by index: 1 is the glyph count, 9 the offset of the glyph table, 10 to 15
 * the bit widths of the record fields, 16 the offset of the name. The last test hands FreeType
 * bitmaps straight to the pixel copy.
 */
#include "ImageConverterTestSupport.h"
#include "RuneSetTestFile.h"

#include "CGUIValue.h"
#include "FontConverterAuto.h"
#include "FontConverterRuneSet.h"
#include "ResourceConverterRuneSet.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The font must be installed at this absolute path. The expected family name, the file names
// starting with DejaVuSans and the code ranges below all come from it, so another font here needs
// other expectations.
const char* const RUNESET_TEST_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class RuneSetFontConverterTest : public ImageConverterTest
{
protected:
    // Converts the font with the parameters the exporter sets.
    Qo_String ConvertFont(qev::ResourceConverter& converter, const Qo_String& font, int size, int limit)
    {
        // Both parameters go in before Convert, because the size becomes part of the output name
        // and the limit decides which codes are written.
        converter.SetParameter(qev::ResourceConverter::PARAMETER_FONT_SIZE, CGUIValue(size));
        converter.SetParameter(qev::ResourceConverter::PARAMETER_CHARACTER_LIMIT, CGUIValue(limit));
        Qo_String result;
        const Qo_String output = converter.Convert(result, font);
        // Convert hands out the path twice, as return value and through its first argument. Both
        // must agree, since callers may use either one.
        EXPECT_EQ(ToUtf8(result), ToUtf8(output));
        return output;
    }

    // The names come in the order the directory iterator gives, which is unspecified, so sort them
    // before comparing more than one. The iterator throws if the folder does not exist.
    std::vector<std::string> TempExportFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / "project" / "temp_export"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// The limit is exclusive. With 255 the second range is 160 to 254, which is 95 codes; with 256 it
// gains code 255 and has 96; with 161 only code 160 is left. The first range, 32 to 126, lies
// below every limit used here and keeps its 95 codes.
TEST_F(RuneSetFontConverterTest, TheLatinCodesOfAFontBecomeTwoRangesBelowTheLimit)
{
    struct Case
    {
        const char* name;
        bool a4;
        int limit;
        const char* file;
        // Pairs of first code and number of codes, not first and last code.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    };
    const Case cases[] = {
        // The default limit leaves code 255 out.
        {"A4 below 255", true, 255, "DejaVuSans_12.bm4", {{32, 95}, {160, 95}}},
        {"A8 below 255", false, 255, "DejaVuSans_12.bm8", {{32, 95}, {160, 95}}},
        {"A4 below 256", true, 256, "DejaVuSans_12.bm4", {{32, 95}, {160, 96}}},
        {"A4 below 161", true, 161, "DejaVuSans_12.bm4", {{32, 95}, {160, 1}}},
    };
    for (const Case& c : cases)
    {
        qev::FontConverterRuneSet converter(c.a4);
        const Qo_String output = ConvertFont(converter, Text(RUNESET_TEST_FONT), 12, c.limit);
        // The output name is the font's file name without extension, an underscore, the size and
        // the extension of the format.
        EXPECT_EQ(ToUtf8(output), ToUtf8(OutputPath(c.file, ""))) << c.name;
        const std::vector<std::uint8_t> bytes = ReadFile(output);
        const RuneSetTestFile file = ReadRuneSet(bytes);
        // Fatal, because the checks below index the header up to 20.
        ASSERT_EQ(file.header.size(), 21u) << c.name;
        std::uint32_t count = 0;
        for (const auto& range : c.ranges)
            count += range.second;
        EXPECT_EQ(file.header[0], 6u) << c.name;
        EXPECT_EQ(file.header[1], count) << c.name;
        EXPECT_EQ(file.header[17], 0xFFFFFFFFu) << c.name;
        EXPECT_EQ(file.header[18], 0u) << c.name;
        EXPECT_EQ(file.header[19], 0u) << c.name;
        EXPECT_EQ(file.header[20], c.a4 ? 1u : 0u) << c.name;
        EXPECT_EQ(file.ranges, c.ranges) << c.name;
        // The fixed part takes 86 bytes: 21 header values of 4 bytes make 84, and the 16-bit
        // number of ranges adds 2. Two ranges of 4 bytes each then put the name at 94.
        EXPECT_EQ(file.header[16], 86u + 4u * c.ranges.size()) << "the name follows the ranges: " << c.name;
        EXPECT_EQ(file.family, "DejaVu Sans") << c.name;

        // The pixels follow the name glyph after glyph, each glyph's rows
        // whole bytes, and the table follows the last glyph.
        ASSERT_EQ(file.records.size(), count) << c.name;
        // The name ends with a zero byte, hence the 1. "DejaVu Sans" has 11 characters, so with
        // the name at 94 the first glyph's pixels start at 94 + 12 = 106.
        std::uint32_t expectedOffset = file.header[16] + static_cast<std::uint32_t>(file.family.size()) + 1;
        for (std::size_t i = 0; i < file.records.size(); ++i)
        {
            // Fatal, because the running offset is built up from the glyphs before: after one
            // mismatch the later ones would tell nothing new.
            ASSERT_EQ(file.records[i].offset, expectedOffset) << c.name << ": glyph " << i;
            expectedOffset += file.records[i].rows * RowBytes(file.records[i].width, c.a4);
        }
        EXPECT_EQ(file.header[9], expectedOffset) << c.name;
        // The six fields of a record have one width each for the whole file, so a record's size in
        // bits is their sum.
        std::uint32_t recordBits = 0;
        for (std::size_t field = 10; field <= 15; ++field)
            recordBits += file.header[field];
        // Records are packed without gaps and only the end of the table is rounded up to a whole
        // byte, so the rounding applies to the total and not to each record.
        EXPECT_EQ(file.tableBytes, (count * recordBits + 7) / 8) << c.name;
        // The space has no pixels but an advance; at 12 points the letters'
        // advances are a few pixels in 26.6.
        EXPECT_EQ(file.records[0].rows, 0u) << c.name;
        EXPECT_GT(file.records[0].advance, 0u) << c.name;
        EXPECT_GT(file.header[6], 0u) << "horizontal pixels per EM: " << c.name;
        // The vertical resolution is the higher one, so an EM has fewer pixels across than down.
        // At 12 points that is 12 * 67 / 72, about 11.2, against 12.
        EXPECT_LT(file.header[6], file.header[7]) << "67 dpi across, 72 down: " << c.name;
    }
}

// With the limit at 0xFFFF the ranges depend on the font, so the test checks rules instead of
// fixed numbers: more glyphs than the 190 of the two Latin ranges, a last code below the limit,
// and range lengths that add up to the glyph count.
TEST_F(RuneSetFontConverterTest, AllGlyphsTakesEveryCodeOfTheFontBelowTheWideLimit)
{
    qev::FontConverterRuneSet converter(true);
    const RuneSetTestFile file = ReadRuneSet(ReadFile(ConvertFont(converter, Text(RUNESET_TEST_FONT), 10, 0xFFFF)));
    ASSERT_FALSE(file.ranges.empty());
    EXPECT_GT(file.header[1], 190u);
    const auto& last = file.ranges.back();
    // First plus count is one past the range, so the last code is one less.
    EXPECT_LT(last.first + last.second - 1, 0xFFFFu);
    std::uint32_t count = 0;
    for (const auto& range : file.ranges)
        count += range.second;
    EXPECT_EQ(count, file.header[1]);
}

// Each failure has its own message and must leave the export folder empty, even where the font
// itself could be opened. The message is compared whole, including the path and the line end.
TEST_F(RuneSetFontConverterTest, AFontThatCannotBeConvertedLeavesNoFile)
{
    // The temporary stream is destroyed at the end of the statement, which writes the text out and
    // closes the file before a converter opens it.
    std::ofstream(m_Dir / "sources" / "broken.ttf") << "not a font";
    const std::filesystem::path umlaut = m_Dir / "sources" / "Schrift_\xC3\xA4.ttf";
    // The copy gives the good font a file name with a two-byte UTF-8 character, which the
    // conversion at the end of the test uses.
    std::filesystem::copy_file(RUNESET_TEST_FONT, umlaut);
    struct Case
    {
        const char* name;
        std::string font;
        unsigned size;
        int limit;
        bool outputFolder;
        std::string line; // after "ERROR: ResourceConverterRuneSet::ConvertFonts: "
    };
    const std::string broken = (m_Dir / "sources" / "broken.ttf").string();
    const std::string missing = (m_Dir / "sources" / "missing.ttf").string();
    const std::string output = (m_Dir / "project" / "temp_export" / "DejaVuSans_12.bm4").string();
    // The limit of 32 is the highest that leaves nothing: the font's first code in the ranges
    // above is 32, the space, and the limit itself is excluded.
    const Case cases[] = {
        {"not a font", broken, 12, 255, true, "Unable to load font '" + broken + "'\n"},
        {"no file", missing, 12, 255, true, "Unable to load font '" + missing + "'\n"},
        {"a size FreeType cannot take", RUNESET_TEST_FONT, 100000000, 255, true,
         "Unable to set size 100000000 to font '" + std::string(RUNESET_TEST_FONT) + "'\n"},
        {"no glyph below the limit", RUNESET_TEST_FONT, 12, 32, true, "No glyphs to write into '" + output + "'\n"},
        {"no output folder", RUNESET_TEST_FONT, 12, 255, false, "Unable to create file '" + output + "'\n"},
    };
    for (const Case& c : cases)
    {
        // Both the files and the folder of the case before go away, so what is found afterwards
        // can only come from this case.
        std::filesystem::remove_all(m_Dir / "project" / "temp_export");
        std::filesystem::create_directories(m_Dir / "project" / "temp_export");
        if (!c.outputFolder)
        {
            std::filesystem::remove_all(m_Dir / "project" / "temp_export");
        }
        qev::FontConverterRuneSet converter(true);
        // The parameters are set here and not through ConvertFont, which would run the conversion
        // itself; ExpectFailure has to make that call.
        converter.SetParameter(qev::ResourceConverter::PARAMETER_FONT_SIZE, CGUIValue(static_cast<int>(c.size)));
        converter.SetParameter(qev::ResourceConverter::PARAMETER_CHARACTER_LIMIT, CGUIValue(c.limit));
        ExpectFailure(c.name, converter, Text(c.font), "ResourceConverterRuneSet::ConvertFonts: " + c.line);
        // Without the folder there is nothing to list, and TempExportFiles would throw.
        if (c.outputFolder)
        {
            EXPECT_EQ(TempExportFiles(), std::vector<std::string>{}) << c.name;
        }
    }

    // A name beyond 8-bit text reaches FreeType whole.
    std::filesystem::create_directories(m_Dir / "project" / "temp_export");
    // The last case removed the export folder, so it had to be created again before this
    // conversion, which is meant to succeed.
    qev::FontConverterRuneSet converter(false);
    const Qo_String converted = ConvertFont(converter, Text(umlaut.string()), 12, 255);
    EXPECT_EQ(ToUtf8(converted), ToUtf8(OutputPath("Schrift_\xC3\xA4_12", ".bm8")));
    EXPECT_TRUE(std::filesystem::is_regular_file(ToUtf8(converted)));
}

// Each case starts from a new A4 converter and sets one parameter, so the other two columns show
// the starting values: size 0, A4 and limit 255. Code 1 is the size, 2 the format and 3 the limit;
// code 4 must change none of them.
TEST_F(RuneSetFontConverterTest, TheParametersSetSizeFormatAndLimit)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 code;
        CGUIValue value;
        Qo_UInt32 size;
        bool a4;
        Qo_UInt32 limit;
    };
    const Case cases[] = {
        {"size", 1, CGUIValue(14), 14, true, 255},
        {"size as text", 1, CGUIValue("9"), 9, true, 255},
        {"A8", 2, CGUIValue(false), 0, false, 255},
        {"limit", 3, CGUIValue(0xFFFF), 0, true, 0xFFFF},
        // Codes must fit the file's 16-bit range fields.
        {"limit beyond 16 bits", 3, CGUIValue(0x110000), 0, true, 0xFFFF},
        {"refine is not a font parameter", 4, CGUIValue(true), 0, true, 255},
    };
    for (const Case& c : cases)
    {
        qev::FontConverterRuneSet converter(true);
        converter.SetParameter(c.code, c.value);
        EXPECT_EQ(converter.GetFontSize(), c.size) << c.name;
        EXPECT_EQ(converter.IsA4(), c.a4) << c.name;
        EXPECT_EQ(converter.GetCharacterLimit(), c.limit) << c.name;
    }
}

// Two glyphs written as given, for the exact bytes of the format.
class RuneSetFileTest : public ImageConverterTest
{
protected:
    // Writes the converter's glyph list with fixed metrics and returns the file's bytes. The
    // metrics reappear in order as header values 2 to 8. Tests call this several times on one
    // converter, so writing must leave the glyph list as it was.
    std::vector<std::uint8_t> Write(ResourceConverterRuneSet& converter, bool bA4)
    {
        RuneSetFontMetrics metrics;
        metrics.iAscender = 640;
        // Negative on purpose: the header stores it as a 32-bit two's complement value,
        // 0xFFFFFF40.
        metrics.iDescender = -192;
        metrics.iLineHeight = 896;
        metrics.iMaxAdvance = 1024;
        metrics.uiXPixelsPerEM = 11;
        metrics.uiYPixelsPerEM = 12;
        metrics.uiEMHeight = 12;
        const Qo_String path = OutputPath("glyphs", bA4 ? ".bm4" : ".bm8");
        converter.WriteFile(path, metrics, "Ab", bA4);
        return ReadFile(path);
    }
};

// The expected offsets follow from the sizes: 84 bytes of header, 2 for the number of ranges, 8
// for two ranges and 3 for "Ab" with its zero byte put the pixels at 97. Three A4 bytes move the
// table to 100, five A8 bytes to 102.
TEST_F(RuneSetFileTest, TheFileHoldsHeaderRangesNamePixelsAndBitPackedTable)
{
    ResourceConverterRuneSet converter;
    // Width 5: two pairs and a last byte of one low nibble in A4. Bearings
    // -3 and 2: two magnitude bits and the sign.
    converter.GetGlyphList().Append(RuneSetGlyph(65, 5, 1, -3, 2, 64, {0x10, 0x20, 0x30, 0x40, 0x5F}));
    // Code 66 is left out between the two glyphs, which forces two ranges of one code each.
    converter.GetGlyphList().Append(RuneSetGlyph(67, 0, 0, 2, 0, 128, {}));
    struct Case
    {
        const char* name;
        bool a4;
        std::vector<std::uint8_t> pixels;
        std::uint32_t tableOffset;
        std::uint32_t offsetBits;
    };
    // A4 keeps the high four bits of each pixel and puts the first pixel of a pair into the low
    // nibble: 0x10 and 0x20 become 0x21. The low bits are cut and not rounded, so 0x5F becomes 5.
    const Case cases[] = {
        {"A4", true, {0x21, 0x43, 0x05}, 100, 7},
        {"A8", false, {0x10, 0x20, 0x30, 0x40, 0x5F}, 102, 7},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::uint8_t> bytes = Write(converter, c.a4);
        // The fields are read one after another from the start, so the order of the expectations
        // below is the order of the file.
        FileFields fields(bytes, 0);
        const std::vector<std::uint32_t> header = fields.U32s(21);
        // The bit widths follow from the largest value in each field: width 5 needs 3 bits, rows 1
        // needs 1, left 3 and top 2 need 2 each plus a sign, advance 128 needs 8, and offsets 100
        // or 102 need 7. That makes 25 bits a record.
        const std::vector<std::uint32_t> expected = {
            6, 2, 640, static_cast<std::uint32_t>(-192), 896, 1024, 11, 12, 12, c.tableOffset,
            3, 1, 3, 3, 8, c.offsetBits, 94, 0xFFFFFFFFu, 0, 0, c.a4 ? 1u : 0u};
        EXPECT_EQ(header, expected) << c.name;
        EXPECT_EQ(fields.U16(), 2u) << c.name;
        // A range read as one 32-bit value has the first code in its low half and the number of
        // codes in its high half.
        EXPECT_EQ(fields.U32s(2), (std::vector<std::uint32_t>{65 | (1u << 16), 67 | (1u << 16)})) << c.name;
        EXPECT_EQ(fields.Text(3), std::string("Ab\0", 3)) << c.name;
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 97, bytes.begin() + 97 + c.pixels.size()), c.pixels)
            << c.name;
        // The glyph without rows has no pixels: its offset is the table's.
        const RuneSetTestFile file = ReadRuneSet(bytes);
        ASSERT_EQ(file.records.size(), 2u) << c.name;
        EXPECT_EQ(file.records[0].offset, 97u) << c.name;
        EXPECT_EQ(file.records[1].offset, c.tableOffset) << c.name;
        EXPECT_EQ(file.records[0].left, -3) << c.name;
        EXPECT_EQ(file.records[1].left, 2) << c.name;
        EXPECT_EQ(file.records[0].advance, 64u) << c.name;
        // Two times 25 bits are 50, and the next whole byte is the seventh.
        EXPECT_EQ(bytes.size(), c.tableOffset + 7u) << "two records of 25 bits: " << c.name;
    }

    // The A4 table bit by bit: width 5, rows 1, left 3 (1, 1) sign 1, top 2
    // (0, 1) sign 0, advance 64, offset 97; then width 0, rows 0, left 2
    // sign 0, top 0 sign 0, advance 128, offset 100; the last byte filled up
    // with zero bits.
    const std::vector<std::uint8_t> bytes = Write(converter, true);
    // Values go in with their lowest bit first, and bytes fill from their lowest bit. The first
    // eight bits are 1, 0, 1 for the width, 1 for the rows, 1, 1 and sign 1 for left, and 0 for
    // the start of top, which gives 0x7D.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 100, bytes.end()),
              (std::vector<std::uint8_t>{0x7D, 0x01, 0x85, 0x41, 0x00, 0x24, 0x03}));
}

// A4 rows of odd width do not share a byte with the next row. Width 5 takes 3 bytes a row, so 3
// rows take 9, where 15 pixels packed without a break would fit into 8.
TEST_F(RuneSetFileTest, EveryRowStartsOnAByteBoundary)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t rows;
        bool a4;
        std::uint32_t bytes;
    };
    const Case cases[] = {
        {"odd width A4", 5, 3, true, 9},   {"odd width A8", 5, 3, false, 15}, {"even width A4", 4, 2, true, 4},
        {"one column A4", 1, 4, true, 4},  {"no rows", 6, 0, true, 0},
    };
    for (const Case& c : cases)
    {
        ResourceConverterRuneSet converter;
        converter.GetGlyphList().Append(
            RuneSetGlyph(48, c.width, c.rows, 0, 0, 320, std::vector<Qo_UByte>(c.width * c.rows, 0xF0)));
        const RuneSetTestFile file = ReadRuneSet(Write(converter, c.a4));
        ASSERT_EQ(file.records.size(), 1u) << c.name;
        // With a single glyph its pixels lie directly before the table, so the difference of the
        // two offsets is the number of pixel bytes.
        EXPECT_EQ(file.header[9] - file.records[0].offset, c.bytes) << c.name;
    }
}

// Left is stored as magnitude and sign, so its width is that of the largest magnitude plus one: -7
// needs 3 + 1 bits and -8 needs 4 + 1. Width has no sign and may take 0 bits when all values are
// 0.
TEST_F(RuneSetFileTest, FieldWidthsCountTheSignificantBitsOfTheLargestValue)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> lefts;
        std::uint32_t leftBits;
        std::vector<std::uint32_t> widths;
        std::uint32_t widthBits;
    };
    const Case cases[] = {
        {"all zero", {0, 0}, 1, {0, 0}, 0},
        {"one", {1, 0}, 2, {1, 0}, 1},
        {"two and three", {-2, 3}, 3, {2, 3}, 2},
        {"four to seven", {-7, 4}, 4, {7, 4}, 3},
        {"the magnitude counts", {-8, 7}, 5, {8, 1}, 4},
    };
    for (const Case& c : cases)
    {
        ResourceConverterRuneSet converter;
        // With no rows a glyph needs no pixels, whatever its width, so the widths can be chosen
        // freely here.
        for (std::size_t i = 0; i < c.lefts.size(); ++i)
            converter.GetGlyphList().Append(RuneSetGlyph(static_cast<Qo_UInt32>(40 + i), c.widths[i], 0,
                                                         c.lefts[i], 0, 0, {}));
        const RuneSetTestFile file = ReadRuneSet(Write(converter, false));
        EXPECT_EQ(file.header[12], c.leftBits) << c.name;
        EXPECT_EQ(file.header[10], c.widthBits) << c.name;
        ASSERT_EQ(file.records.size(), c.lefts.size()) << c.name;
        // Reading the values back proves that the sign survives in the chosen width, as with -8
        // beside 7.
        for (std::size_t i = 0; i < c.lefts.size(); ++i)
            EXPECT_EQ(file.records[i].left, c.lefts[i]) << c.name << ": glyph " << i;
    }
}

// Records what reaches it and returns a path of its own.
class RuneSetRecordingConverter : public qev::ResourceConverter
{
public:
    explicit RuneSetRecordingConverter(const char* pOutput) : m_Output(pOutput) {}
    Qo_String Convert(Qo_String& result, const Qo_String& /*inputPath*/) override
    {
        ++conversions;
        result = m_Output;
        return m_Output;
    }
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override
    {
        // Keeps code and value as one text, such as "1=12", in the order of the calls.
        parameters.push_back(std::to_string(uiCode) + "=" + ToUtf8(value.ToString()));
    }
    int conversions = 0;
    std::vector<std::string> parameters;

private:
    Qo_String m_Output;
};

// Target 0 returns the input path untouched. Target 1 takes A4 for qualities 0 and 1 and A8 for
// quality 2; a quality outside these falls back to the input path as well.
TEST(FontConverterAutoTest, TheFontTargetAndQualityChooseTheFormat)
{
    struct Case
    {
        const char* name;
        int target;
        int quality;
        std::string output;
    };
    const Case cases[] = {
        {"FreeType keeps the font", 0, 2, "font.ttf"}, {"RuneSet low", 1, 0, "a4"}, {"RuneSet mid", 1, 1, "a4"},
        {"RuneSet high", 1, 2, "a8"},                  {"RuneSet unknown quality", 1, 3, "font.ttf"},
    };
    for (const Case& c : cases)
    {
        // The converters are registered by address, so they are declared before the automatic one
        // and outlive it.
        RuneSetRecordingConverter a4("a4");
        RuneSetRecordingConverter a8("a8");
        qev::FontConverterAuto converter(c.target, c.quality, true);
        converter.RegisterConverter(qev::FontConverterAuto::FORMAT_RUNESET_A4, &a4);
        converter.RegisterConverter(qev::FontConverterAuto::FORMAT_RUNESET_A8, &a8);
        Qo_String result;
        EXPECT_EQ(ToUtf8(converter.Convert(result, Qo_String("font.ttf"))), c.output) << c.name;
        EXPECT_EQ(ToUtf8(result), c.output) << c.name;
    }
}

// A parameter goes to both registered formats, even to A8, which quality 0 does not choose. The
// second registration for A4 is ignored: it receives no parameter, and the conversion still
// answers "first".
TEST(FontConverterAutoTest, ParametersReachEveryConverterAndTheFirstRegistrationStays)
{
    RuneSetRecordingConverter first("first");
    RuneSetRecordingConverter second("second");
    RuneSetRecordingConverter a8("a8");
    qev::FontConverterAuto converter(1, 0, false);
    converter.RegisterConverter(qev::FontConverterAuto::FORMAT_RUNESET_A4, &first);
    converter.RegisterConverter(qev::FontConverterAuto::FORMAT_RUNESET_A4, &second);
    converter.RegisterConverter(qev::FontConverterAuto::FORMAT_RUNESET_A8, &a8);
    converter.SetParameter(1, CGUIValue(12));
    Qo_String result;
    EXPECT_EQ(ToUtf8(converter.Convert(result, Qo_String("font.ttf"))), "first");
    EXPECT_EQ(first.parameters, std::vector<std::string>{"1=12"});
    EXPECT_EQ(a8.parameters, std::vector<std::string>{"1=12"});
    EXPECT_EQ(second.parameters, std::vector<std::string>{});
}

// The copy must drop the padding at the end of a row, so the 99s never show up in the result. The
// result has width times rows bytes, top row first, whatever the pitch or pixel mode.
TEST(RuneSetCoverageTest, RowsAreTakenByThePitchOfTheRenderedBitmap)
{
    // Three pixels wide, two rows, each row padded to four bytes.
    std::vector<unsigned char> grey = {10, 20, 30, 99, 40, 50, 60, 99};
    // Two pixels a byte, high nibble first, each row padded to four bytes.
    std::vector<unsigned char> grey4 = {0x12, 0x30, 0xF0, 0x00, 0xAB, 0xC0, 0x00, 0x00};
    struct Case
    {
        const char* name;
        unsigned char* buffer;
        int pitch;
        unsigned char mode;
        std::vector<Qo_UByte> expected;
    };
    // Four-bit values are spread over the full range by 17: 0x12 gives 17 and 34, and 0xC gives
    // 204. At width 3 the low nibble of the second byte belongs to no pixel and is skipped.
    const Case cases[] = {
        {"padded rows", grey.data(), 4, FT_PIXEL_MODE_GRAY, {10, 20, 30, 40, 50, 60}},
        // A negative pitch: the memory holds the bottom row first.
        {"bottom-up rows", grey.data(), -4, FT_PIXEL_MODE_GRAY, {40, 50, 60, 10, 20, 30}},
        {"4-bit grey", grey4.data(), 4, FT_PIXEL_MODE_GRAY4, {17, 34, 51, 170, 187, 204}},
        {"no buffer", nullptr, 4, FT_PIXEL_MODE_GRAY, {0, 0, 0, 0, 0, 0}},
        {"one-bit pixels stay blank", grey.data(), 4, FT_PIXEL_MODE_MONO, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        FT_Bitmap bitmap = {};
        bitmap.width = 3;
        bitmap.rows = 2;
        bitmap.pitch = c.pitch;
        bitmap.buffer = c.buffer;
        bitmap.pixel_mode = c.mode;
        EXPECT_EQ(ResourceConverterRuneSet::CopyCoverage(bitmap), c.expected) << c.name;
    }
}

} // namespace
