#ifndef IMAGEDECODERTESTSUPPORT_H
#define IMAGEDECODERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_MemoryFile.h"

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
