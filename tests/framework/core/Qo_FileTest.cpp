/*
 * Checks the line reading and string writing that the file classes share. A fixture opens the same
 * bytes either as a memory file or as a file on disk, and the line-end table runs over both, so
 * the two must agree on results, text and end of data. The string writing test looks straight at
 * the memory behind a file opened for writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Qo_MemoryFile.h"
#include "Qo_PlatformFile.h"

namespace
{

// The line reading and string writing of the base serve every file type:
// each case runs over a memory file and over a file on disk.
class FileKinds : public ::testing::Test
{
protected:
    // Runs after the test body has destroyed its file object. Removing a path that does not exist
    // is no error, so tests that use just memory need no special case.
    void TearDown() override { std::filesystem::remove(m_Path); }

    std::unique_ptr<Qo_File> OpenMemory(const std::string& bytes)
    {
        // The bytes are kept in a member so that the storage handed to the file still exists after
        // this function returns. Another call replaces it, so an earlier memory file must not be
        // used after that.
        m_Memory.assign(bytes.begin(), bytes.end());
        return std::make_unique<Qo_MemoryFile>(m_Memory.data(), static_cast<unsigned>(m_Memory.size()),
                                               Qo_File::MODE_READ);
    }

    std::unique_ptr<Qo_File> OpenDisk(const std::string& bytes)
    {
        // The temporary stream is destroyed at the end of this statement, which writes out and
        // closes the file before it is opened for reading.
        std::ofstream(m_Path, std::ios::binary) << bytes;
        return std::make_unique<Qo_PlatformFile>(m_Path.c_str(), Qo_File::MODE_READ);
    }

    std::vector<char> m_Memory;
    // One file per test: ctest runs the tests of this fixture in parallel processes.
    std::string m_Path = ::testing::TempDir() + "Qo_FileTest_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
};

struct Line
{
    // Counts the characters stored plus the terminator: "ab" gives 3 and a blank line gives 1.
    unsigned result;
    const char* text;
};

} // namespace

TEST_F(FileKinds, ReadLineSplitsAtEveryKindOfLineEnd)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        unsigned size;
        std::vector<Line> lines; // then the end of the data
    };
    // A line-end character takes one directly following CR or LF with it, so "\r\n\r\n" is two
    // line ends and "\n\n" is one. With a buffer of 3, "abcd\n" gives "ab" and "cd"; the line end
    // is still unread then and yields one more, empty line.
    const Case cases[] = {
        {"CR LF", "ab\r\ncd", 255, {{3, "ab"}, {3, "cd"}}},
        {"LF LF is one line end", "ab\n\ncd", 255, {{3, "ab"}, {3, "cd"}}},
        {"LF CR and CR CR", "a\n\rb\r\rc", 255, {{2, "a"}, {2, "b"}, {2, "c"}}},
        {"line longer than the buffer", "abcd\n", 3, {{3, "ab"}, {3, "cd"}, {1, ""}}},
        {"no line end", "abc", 255, {{4, "abc"}}},
        {"blank line in the middle", "a\r\n\r\nb\n", 255, {{2, "a"}, {1, ""}, {2, "b"}}},
        {"line end last", "a\r\n\r\n", 255, {{2, "a"}, {1, ""}}},
        {"zero byte ends a line", std::string("a\0b", 3), 255, {{2, "a"}, {2, "b"}}},
        {"empty data", "", 255, {}},
    };
    for (const Case& c : cases)
    {
        for (int kind = 0; kind < 2; ++kind)
        {
            const std::string name = std::string(c.name) + (kind == 0 ? " (memory)" : " (disk)");
            std::unique_ptr<Qo_File> file = kind == 0 ? OpenMemory(c.bytes) : OpenDisk(c.bytes);
            if (c.bytes.empty() && kind == 0)
                continue; // a memory file of size 0 is not open
            ASSERT_TRUE(file->IsOpen()) << name;
            // Filled with a letter, so that a terminator found later must have been written by
            // ReadLine.
            std::vector<char> buffer(c.size, 'X');
            for (const Line& line : c.lines)
            {
                EXPECT_EQ(file->ReadLine(buffer.data(), c.size), line.result) << name;
                EXPECT_STREQ(buffer.data(), line.text) << name;
                EXPECT_FALSE(file->IsAtEndOfLines()) << name << " at " << line.text;
            }
            // At the end of the data the result is 1 with an empty text, just as for a blank line.
            // IsAtEndOfLines is what tells them apart, and it turns true only with this extra
            // read, not with the last line.
            EXPECT_EQ(file->ReadLine(buffer.data(), c.size), 1u) << name;
            EXPECT_STREQ(buffer.data(), "") << name;
            EXPECT_TRUE(file->IsAtEndOfLines()) << name;
        }
    }
}

TEST_F(FileKinds, ReadLineWithSizeZeroReadsNothing)
{
    std::unique_ptr<Qo_File> file = OpenMemory("ab");
    char buffer[1] = {'X'};
    // With no room for even a terminator the buffer stays untouched and no byte is consumed.
    EXPECT_EQ(file->ReadLine(buffer, 0), 0u);
    EXPECT_EQ(buffer[0], 'X');
    EXPECT_EQ(file->GetCurrentPos(), 0u);
}

TEST_F(FileKinds, ReadLineIsNotCutShortByAnOlderError)
{
    // A refused seek leaves error 5; the following lines still read whole.
    std::unique_ptr<Qo_File> file = OpenDisk("abc\ndef\n");
    // The file has 8 bytes, so position 100 is refused and reading goes on from the start.
    EXPECT_FALSE(file->Seek(100, Qo_File::SEEK_FROM_BEGIN));
    char buffer[16];
    EXPECT_EQ(file->ReadLine(buffer, 16), 4u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(file->ReadLine(buffer, 16), 4u);
    EXPECT_STREQ(buffer, "def");
}

TEST(Qo_File, WriteStringWritesTheBytesAndOptionallyTheTerminator)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool terminate;
        std::string expected;
    };
    const Case cases[] = {
        {"terminated", "ab", true, std::string("ab\0", 3)},
        {"plain", "ab", false, "ab"},
        {"empty terminated", "", true, std::string("\0", 1)},
        {"null text", nullptr, false, ""},
    };
    for (const Case& c : cases)
    {
        // The filling is not zero, so a terminator that was left out would be noticed.
        char bytes[8] = {'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'};
        Qo_MemoryFile file(bytes, 8, Qo_File::MODE_WRITE);
        file.WriteString(c.text, c.terminate);
        EXPECT_EQ(file.GetCurrentPos(), c.expected.size()) << c.name;
        // The explicit length makes the comparison include a zero byte, which a C string
        // comparison would stop at.
        EXPECT_EQ(std::string(bytes, c.expected.size()), c.expected) << c.name;
    }
}
