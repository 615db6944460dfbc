/*
 * Checks when renaming, copying or replacing a file keeps the destination's inode and when it puts
 * a new file there. Each test writes its files with Put, which fixes bytes, mode and time, runs
 * one operation, then compares the bytes, the status and the folder's contents. The table of cases
 * is shared, but the operations treat permission bits differently: a rename or copy brings the
 * source's bits, a replacement keeps those of the destination.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "Qo_FileSystem.h"
#include "Qo_ReplacingFile.h"

// A file written again with the bytes it holds stays the same file (its
// inode), so that an export that writes what the last one wrote spares the
// disk; every other case replaces it as before.
namespace
{

namespace fs = std::filesystem;

class UnchangedFile : public ::testing::Test
{
protected:
    // The folder carries the test's name, so tests do not meet in it; clearing it first drops what
    // an aborted run may have left.
    void SetUp() override
    {
        m_Dir = fs::path(::testing::TempDir()) /
                (std::string("Qo_UnchangedFileTest_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    std::string PathOf(const char* name) const { return (m_Dir / name).string(); }

    // Removes the path first so that a new file is made. The mode is set after the file exists,
    // because the umask limits the bits at creation, and the time comes last, because writing
    // would move it.
    static void Put(const std::string& path, const std::string& bytes, mode_t mode, time_t seconds)
    {
        fs::remove(path);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before mode and time are set.
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), mode);
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    static std::string Load(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static struct stat StatusOf(const std::string& path)
    {
        // Filled by lstat, which describes a link itself and not its target; the link test depends
        // on that.
        struct stat status = {};
        ::lstat(path.c_str(), &status);
        return status;
    }
    // Nothing but the named files is left in the folder.
    bool Holds(std::initializer_list<const char*> names) const
    {
        // Comparing the count as well makes a missing file fail, not only an extra one.
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(m_Dir))
        {
            ++count;
            bool bNamed = false;
            for (const char* name : names)
                bNamed = bNamed || entry.path().filename() == name;
            if (!bNamed)
                return false;
        }
        return count == names.size();
    }

    fs::path m_Dir;
};

struct Case
{
    const char* name;
    std::string destinationBytes;
    mode_t destinationMode;
    // Whether the destination is to stay the same file.
    bool bKept;
};

const std::string BYTES(70000, 'x');

// The difference sits in the very last of 70000 bytes, so a comparison that stops early would take
// the two files for equal.
std::string WithLastByte(char last)
{
    std::string bytes = BYTES;
    bytes.back() = last;
    return bytes;
}

// The source has BYTES and mode 0640, its time 1,000,000 seconds.
const Case CASES[] = {
    {"the same bytes and bits", BYTES, 0640, true},
    {"the last byte differs", WithLastByte('y'), 0640, false},
    {"one byte shorter", BYTES.substr(1), 0640, false},
    {"one byte longer", BYTES + "x", 0640, false},
    {"other permission bits", BYTES, 0600, false},
    {"an empty file", "", 0640, false},
};

TEST_F(UnchangedFile, ARenameOrCopyOntoTheSameBytesKeepsTheFileWithTheSourcesTime)
{
    const std::function<bool(const std::string&, const std::string&)> operations[] = {
        [](const std::string& from, const std::string& to) { return Qo_RenameFileOver(from.c_str(), to.c_str()); },
        [](const std::string& from, const std::string& to) { return Qo_CopyFile(from.c_str(), to.c_str(), false); },
    };
    const char* const operationNames[] = {"rename", "copy"};
    for (int operation = 0; operation < 2; ++operation)
        for (const Case& c : CASES)
        {
            const std::string source = PathOf("source.bin");
            const std::string destination = PathOf("destination.bin");
            Put(source, BYTES, 0640, 1000000);
            Put(destination, c.destinationBytes, c.destinationMode, 2000000);
            // The inode number identifies the file: a kept file still has it afterwards.
            const ino_t before = StatusOf(destination).st_ino;
            const std::string label = std::string(operationNames[operation]) + ", " + c.name;

            ASSERT_TRUE(operations[operation](source, destination)) << label;
            const struct stat after = StatusOf(destination);
            EXPECT_EQ(Load(destination), BYTES) << label;
            // The mask strips the file type from st_mode and leaves the permission bits.
            EXPECT_EQ(after.st_mode & 07777, 0640u) << label;
            // The destination was stamped 2,000,000, so reading 1,000,000 shows that the source's
            // time arrived, also where the file itself was kept.
            EXPECT_EQ(after.st_mtim.tv_sec, 1000000) << label;
            if (c.bKept)
            {
                EXPECT_EQ(after.st_ino, before) << label;
            }
            // A rename leaves no source, a copy keeps it; no file of the work is left.
            if (operation == 0)
                EXPECT_TRUE(Holds({"destination.bin"})) << label;
            else
                EXPECT_TRUE(Holds({"source.bin", "destination.bin"})) << label;
            // Both operations and all cases use the same two names, so each round clears them for
            // the next.
            fs::remove(source);
            fs::remove(destination);
        }
}

TEST_F(UnchangedFile, AReplacementOfTheSameBytesKeepsTheFileWrittenNow)
{
    for (const Case& c : CASES)
    {
        const std::string destination = PathOf("destination.bin");
        Put(destination, c.destinationBytes, c.destinationMode, 2000000);
        const ino_t before = StatusOf(destination).st_ino;
        {
            // The inner block ends the life of the file object before the status is read.
            Qo_ReplacingFile file(destination.c_str());
            ASSERT_TRUE(file.IsOpen()) << c.name;
            ASSERT_EQ(file.Write(BYTES.data(), static_cast<unsigned>(BYTES.size())), BYTES.size()) << c.name;
            ASSERT_TRUE(file.Commit()) << c.name;
        }
        const struct stat after = StatusOf(destination);
        EXPECT_EQ(Load(destination), BYTES) << c.name;
        // A replacement takes the bits of the file it replaces.
        EXPECT_EQ(after.st_mode & 07777, c.destinationMode) << c.name;
        // Put stamped 2,000,000 seconds, a moment in 1970. A later time shows that a kept file is
        // marked as written now.
        EXPECT_GT(after.st_mtim.tv_sec, 2000000) << c.name;
        // Other bits alone keep the file too.
        if (c.bKept || c.destinationBytes == BYTES)
            EXPECT_EQ(after.st_ino, before) << c.name;
        else
            EXPECT_NE(after.st_ino, before) << c.name;
        EXPECT_TRUE(Holds({"destination.bin"})) << c.name;
        fs::remove(destination);
    }
}

TEST_F(UnchangedFile, ALinkInTheWayIsReplacedAsBeforeAndItsTargetStays)
{
    const std::string source = PathOf("source.bin");
    const std::string target = PathOf("target.bin");
    const std::string link = PathOf("link.bin");
    Put(source, BYTES, 0640, 1000000);
    // The target has the same bytes and bits as the source, so a comparison that followed the link
    // would find nothing to do and leave the link in place.
    Put(target, BYTES, 0640, 2000000);
    fs::create_symlink(target, link);

    ASSERT_TRUE(Qo_RenameFileOver(source.c_str(), link.c_str()));
    EXPECT_FALSE(S_ISLNK(StatusOf(link).st_mode));
    EXPECT_EQ(Load(link), BYTES);
    // An unchanged time shows that nothing was written through the link.
    EXPECT_EQ(StatusOf(target).st_mtim.tv_sec, 2000000);
    EXPECT_TRUE(Holds({"target.bin", "link.bin"}));
}

} // namespace
