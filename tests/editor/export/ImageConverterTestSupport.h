#ifndef IMAGECONVERTERTESTSUPPORT_H
#define IMAGECONVERTERTESTSUPPORT_H

// What the converter tests share: a project folder of the test's own with
// its "temp_export" folder as the converters' output folder, the framework
// image loader with the PNG decoder (and any decoder a test adds), source
// images written as PNG files, and the trace lines of the test.

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageDecoderPNG.h"
#include "CGUIImageLoader.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "ResourceConverter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// An ARGB word of four channel bytes.
constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A PNG file of the ARGB pixels, row by row; with alpha an RGBA file, else
// an RGB file (the alpha bytes dropped).
inline void WritePngFile(const std::string& path, std::uint32_t width, std::uint32_t height,
                         const std::vector<std::uint32_t>& pixels, bool bAlpha)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : pixels)
    {
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
        bytes.push_back(static_cast<std::uint8_t>(pixel));
        if (bAlpha)
        {
            bytes.push_back(static_cast<std::uint8_t>(pixel >> 24));
        }
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = bAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr), 0) << path;
}

// Little-endian fields of a converted file, read from an offset on.
class FileFields
{
public:
    FileFields(const std::vector<std::uint8_t>& bytes, size_t offset) : m_Bytes(bytes), m_Offset(offset) {}

    std::uint32_t U8() { return At(1); }
    std::uint32_t U16() { return At(2); }
    std::uint32_t U32() { return At(4); }
    std::vector<std::uint32_t> U8s(size_t count) { return Values(count, 1); }
    // Up to count values: fewer where the bytes end.
    std::vector<std::uint32_t> U32s(size_t count) { return Values(count, 4); }
    std::string Text(size_t count)
    {
        std::string text;
        for (size_t i = 0; i < count; ++i)
        {
            text.push_back(static_cast<char>(U8()));
        }
        return text;
    }
    size_t Offset() const { return m_Offset; }

private:
    std::vector<std::uint32_t> Values(size_t count, size_t size)
    {
        std::vector<std::uint32_t> values;
        for (size_t i = 0; i < count && m_Offset < m_Bytes.size(); ++i)
        {
            values.push_back(At(size));
        }
        return values;
    }

    std::uint32_t At(size_t count)
    {
        std::uint32_t value = 0;
        for (size_t i = 0; i < count; ++i)
        {
            const size_t at = m_Offset + i;
            value |= static_cast<std::uint32_t>(at < m_Bytes.size() ? m_Bytes[at] : 0) << (8 * i);
        }
        m_Offset += count;
        return value;
    }

    const std::vector<std::uint8_t>& m_Bytes;
    size_t m_Offset;
};

class ImageConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetTrace()->AddObserver(&m_Log);
        pRegistry->GetImageLoader()->AddDecoder(new CGUIImageDecoderPNG());
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = std::filesystem::path(::testing::TempDir()) /
                ("qev_export_" + std::string(pInfo->name()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir / "sources");
        std::filesystem::create_directories(m_Dir / "project" / "temp_export");
        m_Dir = std::filesystem::canonical(m_Dir);
        qev::ResourceConverter::SetOutputFolder(Text((m_Dir / "project" / "temp_export").string()));
    }

    void TearDown() override
    {
        qev::ResourceConverter::SetOutputFolder(Qo_String());
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteImageLoader();
        pRegistry->GetTrace()->RemoveObserver(&m_Log);
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }

    static Qo_String Text(const std::string& text) { return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8); }

    // A PNG file in the sources folder of the ARGB pixels, row by row; with
    // alpha an RGBA file, else an RGB file (the alpha bytes dropped).
    Qo_String WritePng(const std::string& name, std::uint32_t width, std::uint32_t height,
                       const std::vector<std::uint32_t>& pixels, bool bAlpha) const
    {
        const std::string path = (m_Dir / "sources" / name).string();
        WritePngFile(path, width, height, pixels, bAlpha);
        return Text(path);
    }

    // The path a converter writes for a source name and the extension.
    Qo_String OutputPath(const std::string& stem, const std::string& extension) const
    {
        return Text((m_Dir / "project" / "temp_export" / (stem + extension)).string());
    }

    static std::vector<std::uint8_t> ReadFile(const Qo_String& path)
    {
        std::ifstream in(ToUtf8(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Converts and expects the output path, also in the result argument.
    static std::vector<std::uint8_t> ConvertFile(qev::ResourceConverter& converter, const Qo_String& input,
                                                 const Qo_String& expectedOutput)
    {
        Qo_String result;
        const Qo_String output = converter.Convert(result, input);
        EXPECT_EQ(ToUtf8(output), ToUtf8(expectedOutput));
        EXPECT_EQ(ToUtf8(result), ToUtf8(expectedOutput));
        return ReadFile(output);
    }

    // The conversion throws CGUIException after exactly the one line.
    void ExpectFailure(const char* pName, qev::ResourceConverter& converter, const Qo_String& input,
                       const std::string& line)
    {
        m_Log.lines.clear();
        Qo_String result;
        EXPECT_THROW(converter.Convert(result, input), CGUIException) << pName;
        ASSERT_FALSE(m_Log.lines.empty()) << pName;
        EXPECT_EQ(m_Log.lines.back(), "ERROR: " + line) << pName;
    }

    std::filesystem::path m_Dir;
    LogCapture m_Log;
};

#endif
