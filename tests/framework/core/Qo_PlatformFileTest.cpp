/*
 * Checks Qo_PlatformFile against real files in a temporary folder. The fixture prepares and
 * inspects the contents with standard streams, so the class is not used to confirm its own
 * results. Where a test looks at the bytes afterwards, the file object sits in an inner block: its
 * end closes the file and brings buffered bytes to disk before Load reads them. The tests need a
 * POSIX system for named pipes and /dev/null, and a little-endian machine for the values read in
 * native order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Qo_PlatformFile.h"

#include <sys/stat.h>

namespace
{

// SetUp only chooses the name file.bin; the file exists once a test calls Store or opens it for
// writing.
class DiskFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One folder per test: ctest runs the tests of this fixture in parallel processes.
        m_Dir = std::filesystem::path(::testing::TempDir()) /
                (std::string("Qo_PlatformFileTest_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short leaves its folder behind. Old contents would disturb the next
        // one; mkfifo, for instance, fails when the pipe already exists.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        m_Path = (m_Dir / "file.bin").string();
    }

    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    // Each call replaces the whole contents. The stream is a temporary, so it is flushed and
    // closed before the function returns and the file can be opened at once.
    void Store(const std::string& bytes) { std::ofstream(m_Path, std::ios::binary) << bytes; }

    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string Load() const
    {
        std::ifstream in(m_Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_Dir;
    std::string m_Path;
};

} // namespace

// The file exists, so it is the mode alone that keeps it closed. The byte order bits do not count
// as a direction.
TEST_F(DiskFile, WithoutReadOrWriteBitNothingIsOpened)
{
    Store("data");
    struct Case
    {
        const char* name;
        unsigned mode;
    };
    const Case cases[] = {{"mode 0", 0}, {"swap alone", Qo_File::MODE_SWAP}, {"native alone", Qo_File::MODE_NATIVE}};
    for (const Case& c : cases)
    {
        Qo_PlatformFile file(m_Path.c_str(), c.mode);
        EXPECT_FALSE(file.IsOpen()) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 1u) << c.name;
        char byte = 0;
        EXPECT_EQ(file.Read(&byte, 1), 0u) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 1u) << c.name;
    }
}

// Reading and writing together needs an existing file and keeps its contents; writing alone
// empties it first. "XY" over "1234" therefore leaves "XY34" in one case and "XY" in the other.
TEST_F(DiskFile, OpenModesFollowTheReadAndWriteBits)
{
    const std::string missing = (m_Dir / "missing.bin").string();
    struct Case
    {
        const char* name;
        const std::string* path;
        unsigned mode;
        bool open;
        std::string contentsAfter; // after writing "XY" when open for writing
    };
    const Case cases[] = {
        {"read an existing file", &m_Path, Qo_File::MODE_READ, true, "1234"},
        {"read a missing file", &missing, Qo_File::MODE_READ, false, ""},
        {"read and write a missing file", &missing, Qo_File::MODE_READ | Qo_File::MODE_WRITE, false, ""},
        {"read and write keeps the rest", &m_Path, Qo_File::MODE_READ | Qo_File::MODE_WRITE, true, "XY34"},
        {"write truncates", &m_Path, Qo_File::MODE_WRITE, true, "XY"},
    };
    for (const Case& c : cases)
    {
        // Stored anew for each case, since the writing cases change the file.
        Store("1234");
        {
            Qo_PlatformFile file(c.path->c_str(), c.mode);
            EXPECT_EQ(file.IsOpen(), c.open) << c.name;
            EXPECT_EQ(file.GetErrorCode(), c.open ? 0u : 1u) << c.name;
            // Called in every case on purpose: a file open for reading only must refuse it and
            // keep "1234", and a closed one must bear the call.
            file.Write("XY", 2);
        }
        if (c.open)
        {
            EXPECT_EQ(Load(), c.contentsAfter) << c.name;
        }
        // A failed opening must not leave an empty file behind, not even with the write bit set.
        EXPECT_FALSE(std::filesystem::exists(missing)) << c.name;
    }
}

TEST_F(DiskFile, ShortReadReportsTheEnd)
{
    Store("abc");
    Qo_PlatformFile file(m_Path.c_str(), Qo_File::MODE_READ);
    char out[8] = {};
    EXPECT_EQ(file.Read(out, 2), 2u);
    EXPECT_EQ(file.GetErrorCode(), 0u);
    // Two of three bytes are gone, so a request for 8 gets the one left, placed at the start of
    // the buffer.
    EXPECT_EQ(file.Read(out, 8), 1u);
    EXPECT_EQ(file.GetErrorCode(), 4u);
    EXPECT_EQ(out[0], 'c');
    EXPECT_EQ(file.Write(out, 1), 0u);
    // The refusal replaces the end code 4 left by the read.
    EXPECT_EQ(file.GetErrorCode(), 2u);
}

TEST_F(DiskFile, SwappedValuesRoundTripAndLieBigEndianInTheFile)
{
    {
        Qo_PlatformFile file(m_Path.c_str(), Qo_File::MODE_WRITE | Qo_File::MODE_SWAP);
        const Qo_UInt16 values16[2] = {0x1234, 0xABCD};
        const Qo_UInt32 value32 = 0x01020304u;
        // Results are in bytes, as two 16-bit values give 4.
        EXPECT_EQ(file.Write16(values16, 2), 4u);
        EXPECT_EQ(file.Write32(&value32, 1), 4u);
        // The swap must not show in the caller's own array.
        EXPECT_EQ(values16[0], 0x1234);
        EXPECT_EQ(file.GetErrorCode(), 0u);
    }
    EXPECT_EQ(Load(), std::string("\x12\x34\xAB\xCD\x01\x02\x03\x04", 8));

    struct Case
    {
        const char* name;
        unsigned mode;
        Qo_UInt16 first16;
        Qo_UInt32 value32;
    };
    const Case cases[] = {
        {"swap", Qo_File::MODE_READ | Qo_File::MODE_SWAP, 0x1234, 0x01020304u},
        {"native", Qo_File::MODE_READ, 0x3412, 0x04030201u},
    };
    for (const Case& c : cases)
    {
        Qo_PlatformFile file(m_Path.c_str(), c.mode);
        Qo_UInt16 values16[2] = {};
        Qo_UInt32 value32 = 0;
        EXPECT_EQ(file.Read16(values16, 2), 4u) << c.name;
        EXPECT_EQ(file.Read32(&value32, 1), 4u) << c.name;
        EXPECT_EQ(values16[0], c.first16) << c.name;
        EXPECT_EQ(value32, c.value32) << c.name;
        // The reads above used all 8 bytes, so nothing is left for a further value.
        EXPECT_EQ(file.Read32(&value32, 1), 0u) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 4u) << c.name;
    }
}

// A file open for reading only cannot be moved beyond its size, while one open for writing may be,
// as later writes can extend it. An unknown origin is refused by both, but with code 7 in the
// first and 5 in the second.
TEST_F(DiskFile, ReadOnlyFilesAreHeldToTheirContentsWhenSeeking)
{
    Store("abcd");
    struct Case
    {
        const char* name;
        unsigned mode;
        unsigned offset;
        unsigned origin;
        bool ok;
        unsigned error;
        unsigned position;
    };
    // Offsets are unsigned but can step back: 0xFFFFFFFF from position 1 gives 0, and 0xFFFFFFFE,
    // which is -2 as a signed value, from the end at 4 gives 2. For a read-only file 1 from the
    // end is position 5 and is refused.
    const Case cases[] = {
        {"read: past the end", Qo_File::MODE_READ, 5, 0, false, 5, 1},
        {"read: to the end", Qo_File::MODE_READ, 4, 0, true, 0, 4},
        {"read: 0 from the end", Qo_File::MODE_READ, 0, 2, true, 0, 4},
        {"read: 1 from the end", Qo_File::MODE_READ, 1, 2, false, 5, 1},
        {"read: back one from the current", Qo_File::MODE_READ, 0xFFFFFFFFu, 1, true, 0, 0},
        {"read: origin 3", Qo_File::MODE_READ, 0, 3, false, 7, 1},
        {"write: past the end", Qo_File::MODE_READ | Qo_File::MODE_WRITE, 10, 0, true, 0, 10},
        {"write: back one from the current", Qo_File::MODE_READ | Qo_File::MODE_WRITE, 0xFFFFFFFFu, 1, true, 0, 0},
        {"write: back two from the end", Qo_File::MODE_READ | Qo_File::MODE_WRITE, 0xFFFFFFFEu, 2, true, 0, 2},
        {"write: origin 3", Qo_File::MODE_READ | Qo_File::MODE_WRITE, 0, 3, false, 5, 1},
    };
    for (const Case& c : cases)
    {
        Qo_PlatformFile file(m_Path.c_str(), c.mode);
        // Starting at 1 rather than 0 shows that a refused seek keeps the position instead of
        // rewinding.
        ASSERT_TRUE(file.Seek(1, Qo_File::SEEK_FROM_BEGIN)) << c.name;
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.ok) << c.name;
        EXPECT_EQ(file.GetErrorCode(), c.error) << c.name;
        EXPECT_EQ(file.GetCurrentPos(), c.position) << c.name;
    }
}

// Finding the size may need a move to the end and back, which must not be visible: after 2 of 6
// bytes the position is still 2 and 4 are left.
TEST_F(DiskFile, SizeQueryKeepsThePosition)
{
    Store("abcdef");
    Qo_PlatformFile file(m_Path.c_str(), Qo_File::MODE_READ);
    char out[2] = {};
    file.Read(out, 2);
    EXPECT_EQ(file.GetFileSize(), 6u);
    EXPECT_EQ(file.GetCurrentPos(), 2u);
    EXPECT_EQ(file.GetBytesLeft(), 4u);
    EXPECT_EQ(file.GetDataPtr(), nullptr);
}

// Bytes written and still in the stream's buffer count, whichever way the size is found.
TEST_F(DiskFile, SizeCountsTheBytesWrittenSoFar)
{
    struct Case
    {
        const char* name;
        unsigned mode;
        const char* stored;
        const char* written;
        unsigned size;
    };
    // Opening for writing alone drops the stored "abcdef", so only the 3 new bytes count. In the
    // last case writing starts at 0 and runs over "abc", which makes the size 8 and not 11.
    const Case cases[] = {
        {"read only", Qo_File::MODE_READ, "abcdef", "", 6},
        {"empty, read only", Qo_File::MODE_READ, "", "", 0},
        {"write only", Qo_File::MODE_WRITE, "abcdef", "xyz", 3},
        {"read and write, appended", Qo_File::MODE_READ | Qo_File::MODE_WRITE, "abc", "abcdefgh", 8},
    };
    for (const Case& c : cases)
    {
        Store(c.stored);
        Qo_PlatformFile file(m_Path.c_str(), c.mode);
        const std::string written = c.written;
        if (!written.empty())
        {
            ASSERT_EQ(file.Write(written.data(), static_cast<unsigned>(written.size())), written.size()) << c.name;
        }
        EXPECT_EQ(file.GetFileSize(), c.size) << c.name;
        EXPECT_EQ(file.GetCurrentPos(), static_cast<unsigned>(written.size())) << c.name;
    }
}

// A file that only writes collects its bytes in a buffer of its own: many short writes and long ones that
// pass the buffer's end reach the file whole and in order, flushed or not, once the file is closed.
TEST_F(DiskFile, ShortAndLongWritesReachTheFileInOrder)
{
    std::string expected;
    {
        Qo_PlatformFile file(m_Path.c_str(), Qo_File::MODE_WRITE);
        ASSERT_TRUE(file.IsOpen());
        // The lines are 15 to 19 bytes long and come to 368890 bytes in all, so a buffer of
        // ordinary size fills many times and its end falls at varying places within a line.
        for (int i = 0; i < 20000; ++i)
        {
            const std::string line = "<Line>" + std::to_string(i) + "</Line>\n";
            ASSERT_EQ(file.Write(line.data(), static_cast<unsigned>(line.size())), line.size());
            expected += line;
            // One flush in the middle checks that writing goes on correctly after it; the lines
            // that follow are left to the closing of the file.
            if (i == 5000)
            {
                ASSERT_TRUE(file.Flush());
            }
        }
        // One long write right after short ones: bytes still waiting in the buffer have to reach
        // the file before these.
        const std::string block(200000, 'x');
        ASSERT_EQ(file.Write(block.data(), static_cast<unsigned>(block.size())), block.size());
        expected += block;
        // The position counts what was accepted, whether or not it is on disk yet.
        EXPECT_EQ(file.GetCurrentPos(), static_cast<unsigned>(expected.size()));
    }
    EXPECT_EQ(Load(), expected);
}

// Reads and writes share one position, and the caller changes direction without a Seek or Flush in
// between. Reading "12" leaves it at 2, "ab" replaces "34", and the next read gets "56".
TEST_F(DiskFile, ReadsAndWritesMayAlternateOnAFileOpenForBoth)
{
    Store("123456");
    {
        Qo_PlatformFile file(m_Path.c_str(), Qo_File::MODE_READ | Qo_File::MODE_WRITE);
        char out[3] = {};
        EXPECT_EQ(file.Read(out, 2), 2u);
        EXPECT_EQ(file.Write("ab", 2), 2u);
        EXPECT_EQ(file.Read(out, 2), 2u);
        EXPECT_EQ(std::string(out, 2), "56");
        EXPECT_EQ(file.GetErrorCode(), 0u);
    }
    EXPECT_EQ(Load(), "12ab56");
}

TEST_F(DiskFile, WideNameReachesTheFileSystemAsUTF8)
{
    // A hex escape takes in all hex digits that follow, so it matters that a "t" and a "." come
    // after the last escapes; a letter from a to f there would become part of the number.
    const std::string utf8Name = "D\xC3\xA4tei_\xE2\x82\xAC.bin"; // "Dätei_€.bin"
    const std::u16string wideName = u"D\u00E4tei_\u20AC.bin";
    const std::string narrowPath = (m_Dir / utf8Name).string();
    const std::u16string widePath = std::filesystem::path(m_Dir).u16string() + u"/" + wideName;
    {
        // Created under the UTF-16 name and opened again below under the UTF-8 bytes: finding "hi"
        // there proves that both name the same file.
        Qo_PlatformFile file(widePath.c_str(), Qo_File::MODE_WRITE);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write("hi", 2), 2u);
    }
    Qo_PlatformFile again(narrowPath.c_str(), Qo_File::MODE_READ);
    ASSERT_TRUE(again.IsOpen());
    char out[2] = {};
    EXPECT_EQ(again.Read(out, 2), 2u);
    EXPECT_EQ(std::string(out, 2), "hi");
}

// Readers size their buffers by the file they open: what has no size of its
// own, or a size beyond 32 bits, is not opened for reading at all. A named
// pipe without a writer must not hold the opening up.
TEST_F(DiskFile, OnlyRegularFilesOfAtMost4GiBAreOpenedForReading)
{
    const std::string pipe = (m_Dir / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string exact = (m_Dir / "exact.bin").string();
    const std::string large = (m_Dir / "large.bin").string();
    // Sparse: no disk space is taken.
    std::ofstream(exact, std::ios::binary).put('x');
    // 0xFFFFFFFF is the largest size a 32-bit value can hold, and the file one byte longer must be
    // refused. The byte put in first creates the file, as resize_file needs one that exists.
    std::filesystem::resize_file(exact, 0xFFFFFFFFull);
    std::ofstream(large, std::ios::binary).put('x');
    std::filesystem::resize_file(large, 0x100000000ull);
    struct Case
    {
        std::string path;
        Qo_PlatformFile::Refusal_t refusal;
    };
    // The refusal tells only why an existing object was turned down. A missing file has none,
    // though it stays closed with code 1 like the others.
    const Case cases[] = {
        {m_Dir.string(), Qo_PlatformFile::REFUSAL_DIRECTORY},
        {"/", Qo_PlatformFile::REFUSAL_DIRECTORY},
        {"/dev/null", Qo_PlatformFile::REFUSAL_NOT_REGULAR},
        {pipe, Qo_PlatformFile::REFUSAL_NOT_REGULAR},
        {large, Qo_PlatformFile::REFUSAL_TOO_LARGE},
        {exact, Qo_PlatformFile::REFUSAL_NONE},
        {(m_Dir / "missing").string(), Qo_PlatformFile::REFUSAL_NONE},
    };
    for (const Case& c : cases)
    {
        Qo_PlatformFile file(c.path.c_str(), Qo_File::MODE_READ);
        EXPECT_EQ(file.GetRefusal(), c.refusal) << c.path;
        if (c.path == exact)
        {
            ASSERT_TRUE(file.IsOpen());
            EXPECT_EQ(file.GetFileSize(), 0xFFFFFFFFu);
            EXPECT_EQ(file.GetErrorCode(), 0u);
            continue;
        }
        EXPECT_FALSE(file.IsOpen()) << c.path;
        EXPECT_EQ(file.GetErrorCode(), 1u) << c.path;
        EXPECT_EQ(file.GetFileSize(), 0u) << c.path;
    }
    // Writing to a device is not reading a size from it.
    Qo_PlatformFile device("/dev/null", Qo_File::MODE_WRITE);
    // The same path was refused for reading above; the check of kind and size does not apply when
    // only writing.
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.GetRefusal(), Qo_PlatformFile::REFUSAL_NONE);
}
