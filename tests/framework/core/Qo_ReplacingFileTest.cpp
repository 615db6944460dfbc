/*
 * Checks that a replacement written through Qo_ReplacingFile reaches its target path whole or not
 * at all. The tests start from a fresh folder holding file.bin with the text "old", write through
 * the class or through Qo_ReplaceFile, then read the path back and look at what else lies in the
 * folder. Success is reached through Commit or plain destruction, failure through an exception,
 * Discard, a file size limit or a write-protected target. The last test repeats the replacement
 * while flushing is deferred, where begins and ends have to pair up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Qo_FileSystem.h"
#include "Qo_ReplacingFile.h"
#include "Qo_TestFileSizeLimit.h"

namespace
{

class ReplacingFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name in the path keeps the tests of this fixture out of each other's folder.
        // Removing it first drops what an aborted run left, which OnlyTheFile would otherwise
        // count.
        m_Dir = std::filesystem::path(::testing::TempDir()) /
                (std::string("Qo_ReplacingFileTest_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        m_Path = (m_Dir / "file.bin").string();
        std::ofstream(m_Path, std::ios::binary) << "old";
    }
    void TearDown() override
    {
        // Some platforms refuse to delete a file without write permission, so the permission comes
        // back first. The error code overload keeps this from throwing when the file is gone, as
        // after the last full disk case.
        std::error_code ignored;
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_Dir);
    }

    std::string Load() const
    {
        std::ifstream in(m_Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The folder holds the file alone: nothing of a replacement is left.
    bool OnlyTheFile() const
    {
        // Any foreign entry adds 100, so only file.bin alone sums to 1: with one leftover beside
        // it the sum is 101, a leftover alone gives 100 and an empty folder 0.
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir))
            count += entry.path().filename() == "file.bin" ? 1 : 100;
        return count == 1;
    }

    std::filesystem::path m_Dir;
    std::string m_Path;
};

TEST_F(ReplacingFile, TheOldFileStaysUntilTheNewOneIsComplete)
{
    {
        Qo_ReplacingFile file(m_Path.c_str());
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write("new bytes", 9), 9u);
        // Written, not yet in place.
        EXPECT_EQ(Load(), "old");
    }
    // Commit was not called here: the destructor at the end of the scope put the file in place.
    EXPECT_EQ(Load(), "new bytes");
    EXPECT_TRUE(OnlyTheFile());

    Qo_ReplacingFile committed(m_Path.c_str());
    committed.Write("again", 5);
    EXPECT_TRUE(committed.Commit());
    EXPECT_FALSE(committed.IsOpen());
    EXPECT_EQ(Load(), "again");
}

TEST_F(ReplacingFile, AWriterThatGivesUpLeavesTheOldFile)
{
    try
    {
        Qo_ReplacingFile file(m_Path.c_str());
        file.Write("half", 4);
        // Unwinding runs the same destructor that commits at a normal end of scope, so it has to
        // tell the two apart.
        throw std::runtime_error("stopped");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(Load(), "old");
    EXPECT_TRUE(OnlyTheFile());

    Qo_ReplacingFile discarded(m_Path.c_str());
    discarded.Write("half", 4);
    discarded.Discard();
    EXPECT_FALSE(discarded.Commit());
    EXPECT_EQ(Load(), "old");
    EXPECT_TRUE(OnlyTheFile());
}

// Buffered bytes meet the full disk late: at a seek (a writer that rewinds
// its file at the end), at the flush of the commit, or at once. Whichever,
// the old file stays, the failure is counted as a full disk, and a new file
// that was not there before never appears empty or cut.
TEST_F(ReplacingFile, AFullDiskLeavesTheOldFileAndIsCountedWhereverTheBytesMeetIt)
{
    struct Case
    {
        const char* name;
        bool bOldFile;
        bool bRewind;
        std::size_t bytes;
    };
    // Both sizes exceed the limit of 16 bytes set below, so no case can succeed. The two rows
    // without an old file must leave the folder empty.
    const Case cases[] = {
        {"rewound after the writes", true, true, 64 * 1024},
        {"committed as it was", true, false, 64 * 1024},
        {"no file before", false, true, 64 * 1024},
        {"less than the stream's buffer", false, false, 100},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(m_Path);
        if (c.bOldFile)
            std::ofstream(m_Path, std::ios::binary) << "old";
        const std::string bytes(c.bytes, 'x');
        // The count runs on across cases, so only the difference counts. It must be exactly 1,
        // even if write, rewind and commit all meet the failure.
        const Qo_UInt32 uiBefore = Qo_GetDiskFullFailures().count;
        {
            // Declared before the file and so destroyed after it: the limit still holds while the
            // file's destructor runs, and is lifted before the results are read.
            const Qo_TestFileSizeLimit fullDisk(16);
            ASSERT_TRUE(fullDisk.IsActive()) << c.name;
            Qo_ReplacingFile file(m_Path.c_str());
            ASSERT_TRUE(file.IsOpen()) << c.name;
            // The result is not checked, because a buffered write may report success for bytes
            // that never reach the disk. Commit has to tell.
            file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
            if (c.bRewind)
                file.Rewind();
            EXPECT_FALSE(file.Commit()) << c.name;
        }
        const Qo_DiskFullFailures_t failures = Qo_GetDiskFullFailures();
        EXPECT_EQ(failures.count, uiBefore + 1) << c.name;
        EXPECT_EQ(Qo_ErrorName(failures.lastError), "EFBIG") << c.name;
        EXPECT_EQ(std::filesystem::path(failures.lastPath).filename(), "file.bin") << c.name;
        if (c.bOldFile)
        {
            EXPECT_EQ(Load(), "old") << c.name;
            EXPECT_TRUE(OnlyTheFile()) << c.name;
        }
        else
        {
            EXPECT_TRUE(std::filesystem::is_empty(m_Dir)) << c.name;
        }
    }
}

TEST_F(ReplacingFile, AWriteProtectedFileIsNotReplaced)
{
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // The folder itself stays writable, so a rename over the file could still succeed on POSIX
    // systems. The refusal has to come from the file's own permission.
    Qo_ReplacingFile file(m_Path.c_str());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Load(), "old");
    EXPECT_TRUE(OnlyTheFile());
}

TEST_F(ReplacingFile, UnderADeferredFlushFilesAreStillReplacedWholeAndTheEndHandsThemToTheDisk)
{
    const std::string folder = m_Dir.string();
    // Writing behind only starts the disk earlier: the files are the same.
    for (const bool bWriteBehind : {false, true})
    {
        SCOPED_TRACE(bWriteBehind ? "writing behind" : "not writing behind");
        // The first round ends with other content, so each round puts "old" back.
        ASSERT_TRUE(Qo_ReplaceFile(m_Path.c_str(), "old", 3));
        ASSERT_TRUE(Qo_DeferFlush(folder.c_str(), bWriteBehind));
        // Deferrals of one folder nest.
        ASSERT_TRUE(Qo_DeferFlush((folder + "/").c_str()));
        {
            Qo_ReplacingFile file(m_Path.c_str());
            ASSERT_TRUE(file.IsOpen());
            EXPECT_EQ(file.Write("new bytes", 9), 9u);
            EXPECT_EQ(Load(), "old");
            EXPECT_TRUE(file.Commit());
        }
        EXPECT_EQ(Load(), "new bytes");
        EXPECT_TRUE(OnlyTheFile());
        EXPECT_TRUE(Qo_ReplaceFile(m_Path.c_str(), "whole", 5));
        EXPECT_EQ(Load(), "whole");
        EXPECT_TRUE(OnlyTheFile());
        // The folder was deferred twice, once spelled with a trailing slash. Two ends under the
        // plain spelling therefore succeed, and the third finds nothing to end.
        EXPECT_TRUE(Qo_EndDeferredFlush(folder.c_str(), false));
        EXPECT_TRUE(Qo_EndDeferredFlush(folder.c_str(), true));
        // Ended: nothing is deferred any more.
        EXPECT_FALSE(Qo_EndDeferredFlush(folder.c_str(), true));
    }
    EXPECT_FALSE(Qo_DeferFlush((folder + "/missing").c_str()));
    EXPECT_FALSE(Qo_DeferFlush(""));
    EXPECT_FALSE(Qo_EndDeferredFlush(nullptr, true));
    // Files are flushed one by one again.
    EXPECT_TRUE(Qo_ReplaceFile(m_Path.c_str(), "again", 5));
    EXPECT_EQ(Load(), "again");
}

} // namespace
