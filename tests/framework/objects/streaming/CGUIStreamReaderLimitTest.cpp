#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "FreshTempPath.h"
#include "Qo_PlatformFile.h"
#include "StreamTestSupport.h"

namespace
{

// One value read from a stream that holds it, from memory (read in place)
// and from a disk file (read byte by byte), by either reader.
class StreamReaderLimitTest : public ::testing::Test
{
protected:
    ~StreamReaderLimitTest() override { std::filesystem::remove(m_Path); }

    // The file of the bytes: in memory or on disk.
    Qo_File* FileOf(const std::string& bytes, bool bOnDisk)
    {
        if (!bOnDisk)
        {
            m_pMemory = std::make_unique<CInputFile>(bytes);
            return m_pMemory->Get();
        }
        std::ofstream(m_Path, std::ios::binary) << bytes;
        m_pDisk = std::make_unique<Qo_PlatformFile>(m_Path.c_str(), Qo_File::MODE_READ);
        return m_pDisk.get();
    }

    // The string the reader of the kind reads from the bytes; the reader's
    // file is let go afterwards, also when the read fails.
    template <class TReader>
    std::string ReadString(const std::string& bytes, bool bOnDisk, const std::function<Qo_String(TReader&)>& read)
    {
        TReader reader;
        reader.SetStreamingFile(FileOf(bytes, bOnDisk));
        struct Release
        {
            TReader& reader;
            ~Release() { reader.ClearStreamingFile(); }
        } release{reader};
        return Utf8(read(reader));
    }

    std::string Refusal(unsigned line) const
    {
        return "ERROR: CGUIStreamReader: A value at line " + std::to_string(line) + " is longer than 16777216 "
               "bytes. The stream is refused.\n";
    }

    CLogCapture m_Log;
    const std::string m_Path = FreshTempPath("stream_limit").string();
    std::unique_ptr<CInputFile> m_pMemory;
    std::unique_ptr<Qo_PlatformFile> m_pDisk;
};

TEST_F(StreamReaderLimitTest, AValueJustBelowTheLimitIsReadWholeAndOneAtTheLimitIsRefused)
{
    const size_t limit = CGUIStreamReader::MaxValueSize;
    const std::string below(limit - 1, 'x');
    const std::string at(limit, 'x');
    auto xml = [](CGUIStreamReaderXML& reader) { return reader.ReadString("S"); };
    auto binary = [](CGUIStreamReaderBinary& reader) { return reader.ReadString("S"); };

    EXPECT_EQ(ReadString<CGUIStreamReaderXML>("<S>" + below + "</S>", false, xml).size(), below.size());
    EXPECT_EQ(ReadString<CGUIStreamReaderBinary>(below + std::string(1, '\0'), false, binary).size(), below.size());
    EXPECT_TRUE(m_Log.Lines().empty());

    // A disk file is read byte by byte, memory in place: both ways take the
    // limit.
    struct Case
    {
        const char* name;
        std::function<void()> read;
        unsigned line;
    };
    const Case cases[] = {
        {"XML value", [&] { ReadString<CGUIStreamReaderXML>("\n<S>" + at + "</S>", false, xml); }, 2},
        {"XML value from disk", [&] { ReadString<CGUIStreamReaderXML>("\n<S>" + at + "</S>", true, xml); }, 2},
        {"XML value of 100 MB",
         [&] { ReadString<CGUIStreamReaderXML>("<S>" + std::string(100 << 20, 'x') + "</S>", false, xml); }, 1},
        {"XML tag", [&] { ReadString<CGUIStreamReaderXML>("<" + at + ">1</S>", false, xml); }, 1},
        {"binary string", [&] { ReadString<CGUIStreamReaderBinary>(at + std::string(1, '\0'), false, binary); }, 1},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        EXPECT_THROW(c.read(), CGUIStreamingException) << c.name;
        EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{Refusal(c.line)}) << c.name;
    }
}

TEST_F(StreamReaderLimitTest, BinaryDataBeyondTheLimitIsRefused)
{
    const size_t limit = CGUIStreamReader::MaxValueSize;
    // The count 0x01000001 (the limit and one) and as many bytes.
    CInputFile input(std::string("\x01\x00\x00\x01", 4) + std::string(limit + 1, 'x'));
    CGUIStreamReaderBinary reader;
    reader.SetStreamingFile(input.Get());
    Qo_TArray<Qo_UByte> data;
    EXPECT_THROW(reader.ReadBinary(data, "D"), CGUIStreamingException);
    reader.ClearStreamingFile();
    EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{Refusal(1)});
    EXPECT_EQ(data.GetSize(), 0u);
}

} // namespace
