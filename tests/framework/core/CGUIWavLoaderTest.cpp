/*
 * Checks which WAV layouts load, which are refused, and what is logged on a refusal. The tests put
 * files together in memory with the wav helpers, and the fixture writes them to a temporary
 * resource folder before loading them from there. An observer on the shared trace collects the
 * log, so a test can also demand that nothing was reported. A loaded sound owns its samples until
 * the test gives them back through Free.
 */
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CGUIWavLoader.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"
#include "WavTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CGUIWavLoaderTest : public ::testing::Test
{
protected:
    // The constructor body runs after the members are built and the destructor body before they
    // go, so the trace never holds a log that does not exist.
    CGUIWavLoaderTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    ~CGUIWavLoaderTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    bool Load(const std::string& bytes, WavSound_t& sound)
    {
        m_Folder.Write("sound.wav", bytes);
        return CGUIWavLoader::Load(Qo_String("sound.wav"), sound);
    }

    LogCapture m_Log;
    TempResourceFolder m_Folder;
};

TEST_F(CGUIWavLoaderTest, FormatAndSamplesComeFromTheirChunksWhateverStandsAround)
{
    using namespace wav;
    // Six bytes are one and a half blocks of 4, so the expected length shows that the loader takes
    // the chunk's size as it stands and does not round to whole blocks.
    const std::string samples = "\x01\x02\x03\x04\x05\x06";
    struct Case
    {
        const char* name;
        std::string chunks;
    };
    // The odd case has a chunk of 3 bytes: without skipping its pad byte, the next chunk header
    // would be read one byte too early. In the last case both the first format and the first data,
    // "xy", must give way to the later ones.
    const Case cases[] = {
        {"plain", Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("data", samples)},
        {"LIST before data", Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("LIST", "INFOabcd") + Chunk("data", samples)},
        {"fmt of 18 bytes", Chunk("fmt ", Format(1, 2, 22050, 16, "\0\0")) + Chunk("data", samples)},
        {"odd chunk with its pad byte", Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("junk", "abc") + Chunk("data", samples)},
        {"data before fmt", Chunk("data", samples) + Chunk("fmt ", Format(1, 2, 22050, 16))},
        {"the last chunks win", Chunk("fmt ", Format(3, 1, 8000, 8)) + Chunk("data", "xy") +
                                    Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("data", samples)},
    };
    for (const Case& c : cases)
    {
        WavSound_t sound;
        ASSERT_TRUE(Load(File(c.chunks), sound)) << c.name;
        EXPECT_EQ(sound.format.formatTag, 1) << c.name;
        EXPECT_EQ(sound.format.channels, 2) << c.name;
        EXPECT_EQ(sound.format.samplesPerSec, 22050u) << c.name;
        // 22050 samples a second times 2 channels times 2 bytes gives 88200, and one block is 2
        // times 2, or 4 bytes.
        EXPECT_EQ(sound.format.avgBytesPerSec, 88200u) << c.name;
        EXPECT_EQ(sound.format.blockAlign, 4) << c.name;
        EXPECT_EQ(sound.format.bitsPerSample, 16) << c.name;
        // Fatal on a mismatch, since the next check reads that many bytes from the buffer.
        ASSERT_EQ(sound.length, samples.size()) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sound.pData), sound.length), samples) << c.name;
        EXPECT_TRUE(sound.bOwnsData) << c.name;
        CGUIWavLoader::Free(sound);
        EXPECT_EQ(sound.pData, nullptr) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUIWavLoaderTest, AFileWithoutTheWholeStructureIsNotLoadable)
{
    using namespace wav;
    const std::string fmt = Chunk("fmt ", Format(1, 1, 8000, 8));
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string log;
    };
    // A wrong signature or a missing chunk is refused without a log line; a chunk whose size
    // cannot be right is reported. The size 0xFFFFFFF0 guards the bounds check: added in 32 bits
    // to a position of 16 or more it would wrap round to a small number and seem to fit.
    const Case cases[] = {
        {"not RIFF", "RIFX" + File(fmt + Chunk("data", "ab")).substr(4), ""},
        {"not WAVE", File(fmt + Chunk("data", "ab")).replace(8, 4, "AVI "), ""},
        {"shorter than the header", "RIFF\x04", ""},
        {"no data chunk", File(fmt), ""},
        {"no fmt chunk", File(Chunk("data", "ab")), ""},
        {"data chunk larger than the file", File(fmt) + "data" + Le32(100) + "abc",
         "ERROR: CGUIWavLoader::Load: Chunk 'data' of 100 bytes is larger than the 3 bytes left in 'sound.wav'.\n"},
        {"skipped chunk larger than the file", File(fmt + "LIST" + Le32(0xFFFFFFF0u)),
         "ERROR: CGUIWavLoader::Load: Chunk 'LIST' of 4294967280 bytes is larger than the 0 bytes left in "
         "'sound.wav'.\n"},
        {"fmt shorter than 16 bytes", File(Chunk("fmt ", "abcd") + Chunk("data", "ab")),
         "ERROR: CGUIWavLoader::Load: Format chunk of 4 bytes in 'sound.wav' is shorter than 16 bytes.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        WavSound_t sound;
        EXPECT_FALSE(Load(c.bytes, sound)) << c.name;
        // A refused file leaves nothing to free, even where a complete data chunk was present, as
        // in the case without a format.
        EXPECT_EQ(sound.pData, nullptr) << c.name;
        if (c.log.empty())
        {
            EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        }
        else
        {
            ASSERT_EQ(m_Log.lines.size(), 1u) << c.name;
            EXPECT_EQ(m_Log.lines[0], c.log) << c.name;
        }
    }
}

TEST_F(CGUIWavLoaderTest, APadByteCutOffByTheEndOfTheFileIsNotMissed)
{
    using namespace wav;
    WavSound_t sound;
    // The data chunk has 3 bytes and is written without its pad byte, so skipping the pad would
    // lead past the end of the file.
    ASSERT_TRUE(Load(File(Chunk("fmt ", Format(1, 1, 8000, 8)) + Chunk("data", "abc", false)), sound));
    EXPECT_EQ(sound.length, 3u);
    CGUIWavLoader::Free(sound);
}

} // namespace
