#ifndef VIDEODECODERTESTSUPPORT_H
#define VIDEODECODERTESTSUPPORT_H

#include <gtest/gtest.h>

#include "AviTestFile.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CGUIVideoDecoderMJPEG.h"
#include "LogCapture.h"
#include "Qo_MemoryFile.h"
#include "VideoData_t.h"

#include <string>
#include <vector>

// Catches the log lines of a test and runs files through a decoder.
class VideoDecoderTest : public ::testing::Test
{
protected:
    VideoDecoderTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    ~VideoDecoderTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    // SetData with the bytes as an open file.
    static bool Index(CGUIVideoDecoder& decoder, Bytes_t bytes, VideoData_t& data)
    {
        Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
        return decoder.SetData(data, file);
    }

    // Every entry of the record's frame table; the current frame is 0 after.
    static std::vector<AviFrame_t> FrameTable(VideoData_t& data)
    {
        std::vector<AviFrame_t> table;
        for (std::uint32_t i = 0; i < data.GetFrameCount(); ++i)
        {
            data.SetCurrentFrame(i);
            AviFrame_t entry;
            data.GetCurrentFrameChunk(entry.offset, entry.size);
            table.push_back(entry);
        }
        data.SetCurrentFrame(0);
        return table;
    }

    // Decodes one frame of the table into the buffer.
    static void DecodeFrameOf(CGUIVideoDecoder& decoder, VideoData_t& data, std::uint32_t index, Bytes_t& output)
    {
        data.SetCurrentFrame(index);
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        data.GetCurrentFrameChunk(offset, size);
        decoder.DecodeFrame(data.GetData() + offset, size, output.data());
    }

    LogCapture m_Log;
};

inline bool operator==(const AviFrame_t& a, const AviFrame_t& b)
{
    return a.offset == b.offset && a.size == b.size;
}

inline std::ostream& operator<<(std::ostream& out, const AviFrame_t& frame)
{
    return out << "{" << frame.offset << ", " << frame.size << "}";
}

#endif
