#ifndef IMAGEDECODERTESTSUPPORT_H
#define IMAGEDECODERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_MemoryFile.h"

// The bytes of a file of the graphics test data; none when it is missing.
inline std::vector<std::uint8_t> ReadDataFile(const char* name)
{
    std::ifstream in(std::string(VELTRA_TEST_DATA_DIR) + "/graphics/" + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Catches the log lines of a test.
class ImageDecoderTest : public ::testing::Test
{
protected:
    ImageDecoderTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    ~ImageDecoderTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    // Decodes the bytes as a file into the record, asked for the format.
    static bool Decode(CGUIImageDecoder& decoder, std::vector<std::uint8_t>& bytes, std::uint32_t format,
                       CGUIImageData& image)
    {
        image.SetFormat(format);
        Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
        return decoder.LoadImg(image, file);
    }

    // A fresh decoder of the type refuses the file asked for the format:
    // false, no pixels and exactly the expected log lines, each failure
    // naming the case.
    template <typename TDecoder>
    void ExpectRefused(const char* pName, const std::vector<std::uint8_t>& file, std::uint32_t format,
                       const std::vector<std::string>& lines)
    {
        m_Log.lines.clear();
        std::vector<std::uint8_t> bytes = file;
        TDecoder decoder;
        CGUIImageData image;
        EXPECT_FALSE(Decode(decoder, bytes, format, image)) << pName;
        EXPECT_EQ(image.GetData(), nullptr) << pName;
        EXPECT_EQ(m_Log.lines, lines) << pName;
    }

    // No line for null, else the one line.
    static std::vector<std::string> LinesOf(const char* pLine)
    {
        return pLine == nullptr ? std::vector<std::string>{} : std::vector<std::string>{pLine};
    }

    // The record's pixels.
    static std::vector<std::uint8_t> Pixels(const CGUIImageData& image)
    {
        if (image.GetData() == nullptr)
        {
            return {};
        }
        return std::vector<std::uint8_t>(image.GetData(), image.GetData() + image.GetDataSize());
    }

    LogCapture m_Log;
};

#endif
