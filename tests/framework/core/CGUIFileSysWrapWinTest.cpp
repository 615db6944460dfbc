// The file-system wrapper against the real file system and process: entry
// tests, times and sizes, deleting, opening and copying files, the working
// directory, the program's directory, environment variables and drives. Each
// test works in a folder of its own under the test temporary directory.

#include "CGUIDirInfo.h"
#include "CGUIFileSysWrapTestSupport.h"
#include "Qo_File.h"
#include "Qo_FileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The same path written with the separator of other systems.
std::string Backslashed(std::string path)
{
    // A backslash is an ordinary name character to the system, so a path in this form is found
    // only if the wrapper converts it.
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

void Store(const fs::path& path, const std::string& bytes)
{
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // before a caller sets the file's time. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Load(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, which then fails a comparison with
    // the expected contents.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::file_time_type AtSeconds(long long seconds)
{
    // The file clock may count from another epoch than the system clock, so Unix seconds have to
    // be converted rather than used directly.
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

long long SecondsOf(const fs::path& path)
{
    // The way back from AtSeconds; fractions of a second are dropped, so times compare as whole
    // seconds.
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(path));
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// A folder of the test's own, the trace captured, and the working directory
// and the environment variables a test changes put back afterwards.
class FileSysWrapDisk : public FileSysWrapLogged
{
protected:
    void SetUp() override
    {
        FileSysWrapLogged::SetUp();
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and a random number keep runs that go on at the same time out of each
        // other's folders.
        m_Dir = fs::path(::testing::TempDir()) /
                ("fs17_" + std::string(pInfo->name()) + "_" + std::to_string(std::random_device{}()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        // Links in the temporary path are resolved, because tests compare these paths as text with
        // the working directory the system reports. The folder has to exist for this.
        m_Dir = fs::canonical(m_Dir);
        // The wrapper's idea of the current path and the process's directory are saved separately,
        // as TearDown restores the one and checks the other.
        m_SavedCurrentPath = ToUtf8(Wrap().GetCurrentPath());
        m_SavedWorkingDir = fs::current_path();
    }

    void TearDown() override
    {
        // Comes before the folder is deleted, or the process could be left standing in a directory
        // that no longer exists.
        fs::current_path(m_SavedWorkingDir);
        // Called for its effect, not its result: after the directory was changed behind the
        // wrapper's back, the next line expects GetCurrentPath to agree with it again.
        Wrap().GetCurrentWorkingDir();
        EXPECT_EQ(ToUtf8(Wrap().GetCurrentPath()), m_SavedCurrentPath);
        // Backwards, so a variable set twice gets its first value back.
        for (auto it = m_SavedVariables.rbegin(); it != m_SavedVariables.rend(); ++it)
        {
            const auto& [name, value] = *it;
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // Deleting entries needs write and search rights on the folder, so the owner's are added
        // back in case a test took them away.
        fs::permissions(m_Dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_Dir);
        FileSysWrapLogged::TearDown();
    }

    // Sets (or, without a value, removes) an environment variable until the test ends.
    void SetVariable(const std::string& name, const char* value)
    {
        // The value is copied into a string before the variable changes, since setenv may
        // invalidate the pointer from getenv. No value means the variable was unset, which is kept
        // apart from an empty one so that TearDown can unset it again.
        const char* pOld = std::getenv(name.c_str());
        m_SavedVariables.emplace_back(name, pOld ? std::optional<std::string>(pOld) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

    // Builds the full path of an entry in the test's folder; nothing is created.
    std::string Path(const std::string& name) const { return (m_Dir / name).string(); }

    fs::path m_Dir;

private:
    std::string m_SavedCurrentPath;
    fs::path m_SavedWorkingDir;
    // In order of the calls, with one entry per call. Setting HOME to "/home/someone", then "",
    // then nothing saves the original, "/home/someone" and ""; undoing them from the back ends
    // with the original.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_SavedVariables;
};
}

TEST_F(FileSysWrapDisk, EntryKindsInEitherSeparatorForm)
{
    Store(Path("file.txt"), "x");
    fs::create_directory(Path("dir"));
    struct Case
    {
        std::string path;
        bool exists;
        bool file;
        bool directory;
    };
    // A directory is found with or without a trailing separator in either form. The empty path is
    // no entry at all and does not stand for the current directory.
    const Case cases[] = {
        {Path("file.txt"), true, true, false},
        {Backslashed(Path("file.txt")), true, true, false},
        {Path("dir"), true, false, true},
        {Path("dir") + "/", true, false, true},
        {Backslashed(Path("dir")) + "\\", true, false, true},
        {Path("missing"), false, false, false},
        {"/", true, false, true},
        {"", false, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Wrap().Exists(Text(c.path)), c.exists) << c.path;
        EXPECT_EQ(Wrap().IsFile(Text(c.path)), c.file) << c.path;
        EXPECT_EQ(Wrap().IsDirectory(Text(c.path)), c.directory) << c.path;
    }
}

TEST_F(FileSysWrapDisk, QueryAttributesReportsDirectoryHiddenAndReadOnlyBits)
{
    Store(Path("plain"), "x");
    Store(Path(".hidden"), "x");
    Store(Path("locked"), "x");
    // With the write bits of owner, group and others gone, the file has to be reported as
    // read-only.
    fs::permissions(Path("locked"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::create_directory(Path("dir"));
    struct Case
    {
        const char* name;
        bool found;
        Qo_UInt32 attributes;
    };
    // The hidden bit comes from the leading dot of the name, and an ordinary file has no bits set
    // at all.
    const Case cases[] = {
        {"plain", true, 0},
        {".hidden", true, QO_FILE_ATTRIBUTE_HIDDEN},
        {"locked", true, QO_FILE_ATTRIBUTE_READONLY},
        {"dir", true, QO_FILE_ATTRIBUTE_DIRECTORY},
        {"missing", false, 0},
    };
    for (const Case& c : cases)
    {
        // A value no row expects, so the zero for "plain" and "missing" must have been written by
        // the call, even when it reports failure.
        Qo_UInt32 attributes = 0xDEADu;
        EXPECT_EQ(Wrap().QueryAttributes(Text(Path(c.name)), attributes), c.found) << c.name;
        EXPECT_EQ(attributes, c.attributes) << c.name;
    }
}

TEST_F(FileSysWrapDisk, ModificationTimeAndSize)
{
    Store(Path("data"), std::string(12345, 'd'));
    // Set after the file is stored, since writing would move the time to the present.
    fs::last_write_time(Path("data"), AtSeconds(1000000000));
    EXPECT_EQ(Wrap().GetModificationTime(Text(Path("data"))), 1000000000);
    EXPECT_EQ(Wrap().GetFileSize(Text(Path("data"))), 12345u);
    EXPECT_EQ(Wrap().GetFileSize(Text(Backslashed(Path("data")))), 12345u);

    // The unknown values differ: -1 for the time, and the largest 32-bit number for the size.
    EXPECT_EQ(Wrap().GetModificationTime(Text(Path("missing"))), -1);
    EXPECT_EQ(Wrap().GetFileSize(Text(Path("missing"))), 0xFFFFFFFFu);
}

TEST_F(FileSysWrapDisk, ASizeBeyondThirtyTwoBitsIsUnknownRatherThanCutShort)
{
    Store(Path("big"), "");
    // Sparse: no disk space is used.
    fs::resize_file(Path("big"), (Qo_UInt64(5) << 30) + 7);
    // The file has 5368709127 bytes. Cut to 32 bits that would read as 1073741831, a believable
    // but wrong size, so the value for an unknown size is expected instead.
    EXPECT_EQ(Wrap().GetFileSize(Text(Path("big"))), 0xFFFFFFFFu);
}

TEST_F(FileSysWrapDisk, RemoveFileDeletesFilesOnly)
{
    Store(Path("a"), "x");
    Store(Path("b"), "x");
    fs::create_directory(Path("dir"));
    struct Case
    {
        std::string path;
        bool removed;
    };
    // The rows run in order and depend on it: "a" is deleted by the first row, so the last one
    // finds it missing.
    const Case cases[] = {
        {Path("a"), true},
        {Backslashed(Path("b")), true},
        {Path("dir"), false},
        {Path("missing"), false},
        {Path("a"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrap().RemoveFile(Text(c.path)), c.removed) << c.path;
    EXPECT_FALSE(fs::exists(Path("a")));
    EXPECT_FALSE(fs::exists(Path("b")));
    EXPECT_TRUE(fs::is_directory(Path("dir")));
}

TEST_F(FileSysWrapDisk, OpenPlatformFileWritesAndReads)
{
    const Qo_String path = Text(Backslashed(Path("\xC3\xA9t\xC3\xA9.bin")));
    {
        // The caller owns the returned object. The inner block destroys it before the bytes are
        // read back from disk.
        std::unique_ptr<Qo_File> pFile(Wrap().OpenPlatformFile(path, Qo_File::MODE_WRITE));
        ASSERT_NE(pFile, nullptr);
        ASSERT_TRUE(pFile->IsOpen());
        EXPECT_EQ(pFile->Write("abc", 3), 3u);
    }
    EXPECT_EQ(Load(Path("\xC3\xA9t\xC3\xA9.bin")), "abc");

    std::unique_ptr<Qo_File> pFile(Wrap().OpenPlatformFile(path, Qo_File::MODE_READ));
    ASSERT_TRUE(pFile->IsOpen());
    // One byte more than is read; it stays zero and ends the string.
    char bytes[4] = {};
    EXPECT_EQ(pFile->Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes), "abc");

    std::unique_ptr<Qo_File> pMissing(Wrap().OpenPlatformFile(Text(Path("missing")), Qo_File::MODE_READ));
    // A failed open still returns an object, so callers have to ask IsOpen and not just test the
    // pointer.
    ASSERT_NE(pMissing, nullptr);
    EXPECT_FALSE(pMissing->IsOpen());
}

TEST_F(FileSysWrapDisk, CopyMakesAFileWithTheSourcesContentsAndTime)
{
    Store(Path("source.txt"), "contents");
    // A time well in the past, so a copy that kept the moment of copying would be noticed.
    fs::last_write_time(Path("source.txt"), AtSeconds(1200000000));
    // The last two arguments are overwrite and force, in that order.
    EXPECT_TRUE(Wrap().CpFile(Text(Path("source.txt")), Text(Path("copy.txt")), false, false));
    EXPECT_EQ(Load(Path("copy.txt")), "contents");
    EXPECT_EQ(SecondsOf(Path("copy.txt")), 1200000000);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSysWrapDisk, CopyIntoADirectoryKeepsTheFileName)
{
    Store(Path("source.txt"), "contents");
    fs::create_directory(Path("into"));
    // The destination is an existing directory, so the source's file name is added to it.
    EXPECT_TRUE(Wrap().CpFile(Text(Path("source.txt")), Text(Backslashed(Path("into")) + "\\"), false, false));
    EXPECT_EQ(Load(Path("into/source.txt")), "contents");
}

TEST_F(FileSysWrapDisk, CopyResolvesRelativePathsAgainstTheCurrentPath)
{
    Store(Path("source.txt"), "contents");
    // The test stops here on failure, because the relative names below would then refer to some
    // other directory. TearDown goes back.
    ASSERT_TRUE(Wrap().SetCurrentPath(Text(m_Dir.string())));
    EXPECT_TRUE(Wrap().CpFile(Text("source.txt"), Text("copy.txt"), false, false));
    EXPECT_EQ(Load(Path("copy.txt")), "contents");
}

TEST_F(FileSysWrapDisk, CopyNeedsASourceAndADestination)
{
    // Overwrite and force are both on to show that they do not get past these checks. Each missing
    // argument has its own message.
    EXPECT_FALSE(Wrap().CpFile(Qo_String(), Text(Path("x")), true, true));
    EXPECT_FALSE(Wrap().CpFile(Text(Path("x")), Qo_String(), true, true));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "ERROR: CGUIFileSysWrapWin::CpFile: The source file must not be empty.\n",
                             "ERROR: CGUIFileSysWrapWin::CpFile: The destination must not be empty.\n"}));
}

TEST_F(FileSysWrapDisk, CopyOntoItselfFails)
{
    Store(Path("self.txt"), "contents");
    const std::string message =
        "ERROR: CGUIFileSysWrapWin::CpFile: The source file and the destination file must not be the same\n";
    struct Case
    {
        const char* name;
        std::string destination;
    };
    // The comparison is made on the resolved target: backslashes are converted, and the folder
    // becomes the folder plus "self.txt", which is the source again.
    const Case cases[] = {{"same path", Path("self.txt")},
                          {"same path with backslashes", Backslashed(Path("self.txt"))},
                          {"its own folder", m_Dir.string()}};
    for (const Case& c : cases)
    {
        log.lines.clear();
        EXPECT_FALSE(Wrap().CpFile(Text(Path("self.txt")), Text(c.destination), true, true)) << c.name;
        EXPECT_EQ(log.lines, std::vector<std::string>{message}) << c.name;
        // The contents survive even with overwrite and force on, so the check has to come before
        // the target is opened for writing.
        EXPECT_EQ(Load(Path("self.txt")), "contents") << c.name;
    }
}

TEST_F(FileSysWrapDisk, CopyWithoutOverwriteRefusesAnExistingTargetAndLeavesItUntouched)
{
    // The first two rows differ from the source in one property only: "older" has five bytes
    // against four at the same time, and "old!" has the same size but is one second earlier. The
    // third matches in both, and force alone stops it from counting as already copied.
    struct Case
    {
        const char* name;
        const char* targetContents;
        long long targetSeconds;
        bool force;
    };
    // The source holds "new!" written at second 1000000000.
    const Case cases[] = {
        {"differs in size", "older", 1000000000, false},
        {"differs in time", "old!", 999999999, false},
        {"same time and size but forced", "old!", 1000000000, true},
    };
    Store(Path("source"), "new!");
    fs::last_write_time(Path("source"), AtSeconds(1000000000));
    const std::string expected = "ERROR: CGUIFileSysWrapWin::CpFile: Error while copying file from \"" + Path("source") +
                                 "\" to \"" + Path("target") + "\".\n";
    for (const Case& c : cases)
    {
        // The file is written before its time is set, since writing changes the time.
        Store(Path("target"), c.targetContents);
        fs::last_write_time(Path("target"), AtSeconds(c.targetSeconds));
        // Every row expects exactly one message, so those of the row before are dropped.
        log.lines.clear();
        EXPECT_FALSE(Wrap().CpFile(Text(Path("source")), Text(Path("target")), false, c.force)) << c.name;
        EXPECT_EQ(log.lines, std::vector<std::string>{expected}) << c.name;
        EXPECT_EQ(Load(Path("target")), c.targetContents) << c.name;
        EXPECT_EQ(SecondsOf(Path("target")), c.targetSeconds) << c.name;
    }
}

TEST_F(FileSysWrapDisk, ATargetWithTheSourcesTimeAndSizeCountsAsCopied)
{
    Store(Path("source"), "new!");
    // As long as "new!" but with other contents, so its survival below shows that only time and
    // size were compared.
    Store(Path("target"), "old!");
    fs::last_write_time(Path("source"), AtSeconds(1000000000));
    fs::last_write_time(Path("target"), AtSeconds(1000000000));
    for (const bool overwrite : {false, true})
    {
        EXPECT_TRUE(Wrap().CpFile(Text(Path("source")), Text(Path("target")), overwrite, false)) << overwrite;
        EXPECT_EQ(Load(Path("target")), "old!") << "nothing copied, overwrite " << overwrite;
    }
    EXPECT_TRUE(log.lines.empty());

    // Forced with overwrite, the copy really happens.
    EXPECT_TRUE(Wrap().CpFile(Text(Path("source")), Text(Path("target")), true, true));
    // Force skips the time and size comparison, and overwrite permits replacing the target; the
    // refusal test shows that force without overwrite fails.
    EXPECT_EQ(Load(Path("target")), "new!");
}

TEST_F(FileSysWrapDisk, CopyWithOverwriteReplacesADifferentTarget)
{
    Store(Path("source"), "new contents");
    fs::last_write_time(Path("source"), AtSeconds(1100000000));
    // Three bytes against twelve, so the target cannot pass for an earlier copy even though force
    // is off.
    Store(Path("target"), "old");
    EXPECT_TRUE(Wrap().CpFile(Text(Path("source")), Text(Path("target")), true, false));
    EXPECT_EQ(Load(Path("target")), "new contents");
    EXPECT_EQ(SecondsOf(Path("target")), 1100000000);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir), fs::directory_iterator()), 2);
}

TEST_F(FileSysWrapDisk, AMoveArrivesAsACopyWouldAndTakesTheSourceAway)
{
    struct Case
    {
        const char* name;
        const char* targetContents; // null: no target yet
        bool force;
        bool moved;
    };
    // The source holds "new!" of second 1000000000, permissions 0640.
    const Case cases[] = {
        {"new target", nullptr, false, true},
        {"different target", "older", false, true},
        {"same time and size counts as there", "old!", false, false},
        {"same time and size but forced", "old!", true, true},
    };
    for (const Case& c : cases)
    {
        // Clears what the previous row moved here; in the first row there is nothing to remove,
        // which is no error.
        fs::remove(Path("target"));
        if (c.targetContents != nullptr)
        {
            Store(Path("target"), c.targetContents);
            // The same second as the source, so size alone tells "older" from "new!" and leaves
            // "old!" looking already moved.
            fs::last_write_time(Path("target"), AtSeconds(1000000000));
        }
        Store(Path("source"), "new!");
        // Set explicitly, so that the permissions checked after the move do not depend on the
        // defaults for new files.
        fs::permissions(Path("source"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::last_write_time(Path("source"), AtSeconds(1000000000));
        // True means the target is in place, not that the source is gone: in the third row nothing
        // is moved and the source stays, yet the call succeeds.
        EXPECT_TRUE(Wrap().MoveFileOver(Text(Path("source")), Text(Path("target")), c.force)) << c.name;
        // The row without target contents is a moving one, so the null pointer is not used as
        // expected text.
        EXPECT_EQ(Load(Path("target")), c.moved ? "new!" : c.targetContents) << c.name;
        EXPECT_EQ(SecondsOf(Path("target")), 1000000000) << c.name;
        EXPECT_EQ(fs::exists(Path("source")), !c.moved) << c.name;
        if (c.moved)
        {
            EXPECT_EQ(fs::status(Path("target")).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
                << c.name;
        }
    }
    EXPECT_TRUE(log.lines.empty());

    // Into a folder, under the source's name; a missing source fails as the copy does.
    fs::create_directory(Path("into"));
    // Uses the file the last row moved into place. Once it is in the folder, "target" is missing
    // and serves as the absent source below.
    EXPECT_TRUE(Wrap().MoveFileOver(Text(Path("target")), Text(Path("into")), true));
    EXPECT_EQ(Load(Path("into/target")), "new!");
    EXPECT_FALSE(Wrap().MoveFileOver(Text(Path("target")), Text(Path("elsewhere")), true));
    // A failed move is reported under the name and wording of CpFile.
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR: CGUIFileSysWrapWin::CpFile: Error while copying file from \"" +
                                                  Path("target") + "\" to \"" + Path("elsewhere") + "\".\n"});
}

TEST_F(FileSysWrapDisk, CopyOfAMissingSourceFailsWithTheCopyMessage)
{
    EXPECT_FALSE(Wrap().CpFile(Text(Path("missing")), Text(Path("target")), true, false));
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR: CGUIFileSysWrapWin::CpFile: Error while copying file from \"" +
                                                  Path("missing") + "\" to \"" + Path("target") + "\".\n"});
    // A failed copy leaves no empty target behind.
    EXPECT_FALSE(fs::exists(Path("target")));
}

TEST_F(FileSysWrapDisk, SetCurrentPathChangesTheProcessDirectory)
{
    fs::create_directory(Path("work"));
    // Given with backslashes and a trailing separator, the path is stored in platform form without
    // that separator.
    EXPECT_TRUE(Wrap().SetCurrentPath(Text(Backslashed(Path("work")) + "\\")));
    EXPECT_EQ(ToUtf8(Wrap().GetCurrentPath()), Path("work"));
    // The process itself has to move, not just the path the wrapper remembers.
    EXPECT_EQ(fs::current_path(), fs::path(Path("work")));
    EXPECT_EQ(ToUtf8(Wrap().GetCurrentWorkingDir()), Path("work"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSysWrapDisk, SetCurrentPathRefusesRelativeAndMissingPaths)
{
    // Taken once, as none of the refused calls may change it.
    const std::string before = ToUtf8(Wrap().GetCurrentPath());
    struct Case
    {
        std::string path;
        std::string message;
    };
    // The message quotes the path as it was passed, with its backslash unconverted. The empty path
    // is refused as relative rather than taken to mean the current directory.
    const Case cases[] = {
        {"sub\\dir", "ERROR: CGUIFileSysWrapWin::SetCurrentPath: Unexpected non-absolute path 'sub\\dir'.\n"},
        {"", "ERROR: CGUIFileSysWrapWin::SetCurrentPath: Unexpected non-absolute path ''.\n"},
        {Path("missing"), "ERROR: CGUIFileSysWrapWin::SetCurrentPath: Could not set the current working directory to "
                          "the path '" +
                              Path("missing") + "'.\n"},
    };
    for (const Case& c : cases)
    {
        log.lines.clear();
        EXPECT_FALSE(Wrap().SetCurrentPath(Text(c.path))) << c.path;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.message}) << c.path;
        EXPECT_EQ(ToUtf8(Wrap().GetCurrentPath()), before) << c.path;
    }
}

TEST_F(FileSysWrapDisk, ExecutablePathIsTheProgramsFolderWithASeparator)
{
    // The link leads to the running program. Taking the parent removes the file name and the
    // separator before it, so the separator is added again.
    EXPECT_EQ(ToUtf8(Wrap().GetExecutablePath()), fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
}

TEST_F(FileSysWrapDisk, GetEnvStrReadsVariablesOfAnyLength)
{
    // Long enough to show a value cut off by a small fixed buffer.
    const std::string longValue(1000, 'v');
    struct Case
    {
        const char* name;
        const char* value;
        std::string expected;
    };
    // Unset and empty variables both give an empty string, and neither is logged as an error.
    const Case cases[] = {
        {"FS17_UNSET", nullptr, ""},
        {"FS17_EMPTY", "", ""},
        {"FS17_PLAIN", "value", "value"},
        {"FS17_UTF8", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"FS17_LONG", longValue.c_str(), longValue},
    };
    for (const Case& c : cases)
    {
        // A null value removes the variable, so the first row holds even if the environment
        // already had one of that name.
        SetVariable(c.name, c.value);
        EXPECT_EQ(ToUtf8(Wrap().GetEnvStr(Text(c.name))), c.expected) << c.name;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSysWrapDisk, GetEnvStrLogsAValueThatIsNoText)
{
    // These bytes do not occur in valid UTF-8. The variable is set but cannot be turned into text,
    // so the result is empty as for an unset one, but an error is logged.
    SetVariable("FS17_BINARY", "\xFF\xFE");
    EXPECT_EQ(ToUtf8(Wrap().GetEnvStr(Text("FS17_BINARY"))), "");
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "ERROR: CGUIFileSysWrapWin::GetEnvStr: Error while finding the environment variable "
                             "FS17_BINARY.\n"});
}

TEST_F(FileSysWrapDisk, HomeDirectoryFallsBackToTheDefaultDrive)
{
    struct Case
    {
        const char* home;
        const char* expected;
    };
    // An empty HOME counts as no home, just like an unset one, and the root is returned.
    const Case cases[] = {{"/home/someone", "/home/someone"}, {"", "/"}, {nullptr, "/"}};
    for (const Case& c : cases)
    {
        SetVariable("HOME", c.home);
        // The label replaces a null pointer, which must not be streamed as text.
        EXPECT_EQ(ToUtf8(Wrap().GetHomeDirectory()), c.expected) << (c.home ? c.home : "unset");
    }
}

TEST_F(FileSysWrapDisk, TheOneDriveIsTheRoot)
{
    // The second round shows that asking again does not add the root to the list twice.
    for (int round = 0; round < 2; ++round)
    {
        Qo_TListDoubleLinked<CGUIDirInfo*>& drives = Wrap().GetDrives();
        // The test stops on a wrong count, since the next line uses the first element.
        ASSERT_EQ(drives.GetCount(), 1u) << "round " << round;
        EXPECT_EQ(ToUtf8(drives.GetFirst()->GetPath()), "/") << "round " << round;
    }
    // The reference is taken before clearing, so the zero count shows that ClearDrives empties the
    // very list GetDrives handed out.
    Qo_TListDoubleLinked<CGUIDirInfo*>& drives = Wrap().GetDrives();
    Wrap().ClearDrives();
    EXPECT_EQ(drives.GetCount(), 0u);

    struct Case
    {
        const char* path;
        bool drive;
    };
    // Either separator alone names the root. A drive letter such as "C:" is no drive here, nor is
    // a path below the root.
    const Case cases[] = {{"/", true}, {"\\", true}, {"/a", false}, {"", false}, {"C:", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Wrap().IsDrive(Text(c.path)), c.drive) << c.path;
}
