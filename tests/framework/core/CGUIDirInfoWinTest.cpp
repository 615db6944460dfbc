// Entries of the file system: the broken-down file times, paths read against
// the base path, and the kind, attribute, size and time queries on real
// files, on the root, on the parent marker and on missing entries.

#include "CGUIDirInfoWin.h"
#include "CGUIDirectoryTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The 369 years from 1601 to 1970 hold 89 leap days, so they are 134774 days, and 134774 times
// 86400 gives this number of seconds.
const unsigned long long SecondsFrom1601To1970 = 11644473600ull;

// File times count steps of 100 nanoseconds from the start of 1601. The seconds are therefore
// moved to that origin first and multiplied by ten million afterwards; Unix second 0 becomes
// 116444736000000000.
unsigned long long FileTimeOfUnix(unsigned long long seconds)
{
    return (seconds + SecondsFrom1601To1970) * 10000000ull;
}

// Checks the record that stands for a time that could not be read. The text in what goes into each
// failure message, because a failure here names the same line whichever test called.
void ExpectNoTime(const FileDate_t& date, const std::string& what)
{
    // A high half of zero with a low half of all ones keeps the record apart from file time 0,
    // which is a valid time in 1601 with both halves zero.
    EXPECT_EQ(date.fileTimeHigh, 0u) << what;
    EXPECT_EQ(date.fileTimeLow, 0xFFFFFFFFu) << what;
    for (int field : {date.year, date.month, date.day, date.hour, date.minute, date.second, date.dayOfWeek})
        EXPECT_EQ(field, -1) << what;
}
}

TEST(FileDate, BreaksFileTimesDownInUtc)
{
    struct Case
    {
        const char* name;
        unsigned long long fileTime;
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    // The weekday counts from Sunday as 0, so Monday, 1 January 1601, gives 1. Adding 9999999
    // steps stays one short of the next second, so the breakdown has to cut and not round. The
    // year 2000 has a leap day because 400 divides it; 2100 has none, so 1 March comes one day
    // earlier than a plain four-year rule would put it.
    const Case cases[] = {
        {"start of the scale", 0, 1601, 1, 1, 0, 0, 0, 1},
        {"Unix epoch", FileTimeOfUnix(0), 1970, 1, 1, 0, 0, 0, 4},
        {"leap day 2000", FileTimeOfUnix(951827696), 2000, 2, 29, 12, 34, 56, 2},
        {"last second of 1999", FileTimeOfUnix(946684799) + 9999999, 1999, 12, 31, 23, 59, 59, 5},
        {"1 March 2100 (no leap year)", FileTimeOfUnix(4107542400), 2100, 3, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        const FileDate_t date = FileDate_t::FromFileTime(c.fileTime);
        // The raw value is kept in two 32-bit halves beside the fields: the shift yields the upper
        // one, and the cast below drops everything above the lower one.
        EXPECT_EQ(date.fileTimeHigh, static_cast<Qo_UInt32>(c.fileTime >> 32)) << c.name;
        EXPECT_EQ(date.fileTimeLow, static_cast<Qo_UInt32>(c.fileTime)) << c.name;
        EXPECT_EQ(date.year, c.year) << c.name;
        EXPECT_EQ(date.month, c.month) << c.name;
        EXPECT_EQ(date.day, c.day) << c.name;
        EXPECT_EQ(date.hour, c.hour) << c.name;
        EXPECT_EQ(date.minute, c.minute) << c.name;
        EXPECT_EQ(date.second, c.second) << c.name;
        EXPECT_EQ(date.dayOfWeek, c.dayOfWeek) << c.name;
    }
    ExpectNoTime(FileDate_t::NoTime(), "no-time record");
}

TEST(DirInfoPaths, ReadsRelativePathsAgainstTheBasePath)
{
    struct Case
    {
        const char* path;
        const char* base;
        const char* absolute;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // An absolute path ignores the base. A ".." takes back the folder before it, a backslash
    // separates like a slash, and the base "/" gets no second slash when joined. The extension is
    // what follows the last dot, so "b.tar.gz" gives "gz", and a name without a dot gives an empty
    // one.
    const Case cases[] = {
        {"/data/a.txt", "/base", "/data/a.txt", "/data", "a.txt", "txt"},
        {"sub/../a.txt", "/base", "/base/a.txt", "/base", "a.txt", "txt"},
        {"a", "/base/x", "/base/x/a", "/base/x", "a", ""},
        {"sub\\b.tar.gz", "/", "/sub/b.tar.gz", "/sub", "b.tar.gz", "gz"},
    };
    for (const Case& c : cases)
    {
        const CGUIDirInfoWin entry(Text(c.path), Text(c.base));
        EXPECT_EQ(ToUtf8(entry.GetAbsolutePath()), c.absolute) << c.path;
        EXPECT_EQ(ToUtf8(entry.GetDirectoryPath()), c.directory) << c.path;
        EXPECT_EQ(ToUtf8(entry.GetName()), c.name) << c.path;
        EXPECT_EQ(ToUtf8(entry.GetExtension()), c.extension) << c.path;
    }
}

TEST(DirInfoPaths, EmptyBasePathIsTheCurrentPath)
{
    const CGUIDirInfoWin entry(Text("a.txt"));
    EXPECT_FALSE(entry.IsAbsolute());
    // The expected text is built from the current path at run time, since the working directory
    // depends on where the tests are started.
    EXPECT_EQ(ToUtf8(entry.GetAbsolutePath()), ToUtf8(Wrap().AddTrailingSeparator(Wrap().GetCurrentPath())) + "a.txt");
}

using DirInfoDisk = DirectoryDisk;

TEST_F(DirInfoDisk, KindsAndAttributesOfRealEntries)
{
    MakeFile("plain.txt", "hello");
    MakeFile(".hidden");
    MakeFile("shortcut.lnk");
    MakeFile("upper.LNK");
    MakeFolder("folder");
    MakeFile("tool.sh");
    fs::permissions(Path("tool.sh"), fs::perms::owner_all);
    MakeFile("locked.txt");
    // The write right goes last, after MakeFile has put the byte in, because a file that is
    // already read-only may refuse to be opened for writing.
    fs::permissions(Path("locked.txt"), fs::perms::owner_read);

    struct Case
    {
        const char* name;
        bool dir, file, link, hidden, executable, writable;
        unsigned long long size;
    };
    // Link here means the name ending ".lnk" in lower case: "upper.LNK" counts as a plain file. In
    // each row exactly one of dir, file and link is true. The folder reports size 0 and not
    // executable, even though folders normally carry execute bits. Sizes of 1 come from the single
    // byte MakeFile writes by default.
    const Case cases[] = {
        {"plain.txt", false, true, false, false, false, true, 5},
        {".hidden", false, true, false, true, false, true, 1},
        {"shortcut.lnk", false, false, true, false, false, true, 1},
        {"upper.LNK", false, true, false, false, false, true, 1},
        {"folder", true, false, false, false, false, true, 0},
        {"tool.sh", false, true, false, false, true, true, 1},
        {"locked.txt", false, true, false, false, false, false, 1},
    };
    for (const Case& c : cases)
    {
        const CGUIDirInfoWin entry(Text(Path(c.name)));
        EXPECT_TRUE(entry.Exists()) << c.name;
        EXPECT_TRUE(entry.IsReadable()) << c.name;
        EXPECT_EQ(entry.IsDir(), c.dir) << c.name;
        EXPECT_EQ(entry.IsFile(), c.file) << c.name;
        EXPECT_EQ(entry.IsLink(), c.link) << c.name;
        EXPECT_EQ(entry.IsHidden(), c.hidden) << c.name;
        EXPECT_FALSE(entry.IsSystem()) << c.name;
        EXPECT_EQ(entry.IsExecutable(), c.executable) << c.name;
        EXPECT_EQ(entry.IsWritable(), c.writable) << c.name;
        EXPECT_EQ(entry.GetSize(), c.size) << c.name;
        EXPECT_FALSE(entry.IsDriveRoot()) << c.name;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DirInfoDisk, SizesBeyond32Bits)
{
    MakeFile("big.bin");
    // 5368709120 needs more than 32 bits. If the upper half were lost, the size would read as
    // 1073741824, which is 1 GiB.
    const unsigned long long fiveGigabytes = 5ull * 1024 * 1024 * 1024;
    fs::resize_file(Path("big.bin"), fiveGigabytes);
    EXPECT_EQ(CGUIDirInfoWin(Text(Path("big.bin"))).GetSize(), fiveGigabytes);
}

TEST_F(DirInfoDisk, MissingEntryAnswersNoAndIsDirLogs)
{
    const std::string path = Path("missing.txt");
    const CGUIDirInfoWin entry(Text(path));
    EXPECT_FALSE(entry.Exists());
    EXPECT_FALSE(entry.IsHidden());
    EXPECT_FALSE(entry.IsWritable());
    EXPECT_EQ(entry.GetSize(), 0u);
    FileDate_t date;
    ExpectNoTime(entry.GetLastWriteTime(date), "missing entry");
    // The empty log has to be checked before IsDir is called, since IsDir is the query here that
    // writes a line for a missing entry.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(entry.IsDir());
    // This stops the test when no line was written, because reading the first element of an empty
    // vector is undefined.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: CGUIDirInfoWin::IsDir: The given file " + path + " may not exist.\n");
}

TEST_F(DirInfoDisk, ParentMarkerAndRootAnswerWithoutSearch)
{
    // The marker answers the same when its folder does not exist.
    const CGUIDirInfoWin parent(Text(Path("nowhere/..")));
    EXPECT_TRUE(parent.Exists());
    EXPECT_TRUE(parent.IsDir());
    EXPECT_EQ(parent.GetSize(), 0u);
    EXPECT_TRUE(parent.IsHidden());
    EXPECT_FALSE(parent.IsSystem());

    const CGUIDirInfoWin root(Text("/"));
    EXPECT_TRUE(root.Exists());
    EXPECT_TRUE(root.IsDir());
    EXPECT_FALSE(root.IsHidden());
    EXPECT_FALSE(root.IsSystem());
    EXPECT_EQ(root.GetSize(), 0u);
    EXPECT_TRUE(root.IsDriveRoot());
    FileDate_t date;
    // The root has no time to report, so the getter fills in the no-time record instead of leaving
    // the date untouched.
    ExpectNoTime(root.GetCreationTime(date), "root");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DirInfoDisk, EntryTimesByKind)
{
    MakeFile("a.txt");
    const long long written = 951827696;   // 2000-02-29 12:34:56 UTC
    // The time is set before the entry is constructed, so the test holds whether the entry reads
    // the disk at construction or at the query.
    fs::last_write_time(Path("a.txt"), AtUnixSeconds(written));
    const CGUIDirInfoWin entry(Text(Path("a.txt")));

    FileDate_t date;
    FileDate_t& result = entry.GetLastWriteTime(date);
    // The getter returns the very record it was given, which is what lets the calls further down
    // read a field straight from the result.
    EXPECT_EQ(&result, &date);
    const unsigned long long fileTime = FileTimeOfUnix(written);
    EXPECT_EQ(date.fileTimeHigh, static_cast<Qo_UInt32>(fileTime >> 32));
    EXPECT_EQ(date.fileTimeLow, static_cast<Qo_UInt32>(fileTime));
    EXPECT_EQ(date.year, 2000);
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(date.day, 29);
    EXPECT_EQ(date.hour, 12);
    EXPECT_EQ(date.second, 56);

    // An unknown kind gives the start of the scale.
    entry.GetEntryTime(date, 3);
    EXPECT_EQ(date.fileTimeHigh, 0u);
    EXPECT_EQ(date.fileTimeLow, 0u);
    // The breakdown of file time 0 is a real date, unlike the no-time record, whose year is -1.
    EXPECT_EQ(date.year, 1601);

    // Creation and access are recent times, not the no-time record.
    EXPECT_GT(entry.GetCreationTime(date).year, 2000);
    EXPECT_GT(entry.GetLastAccessTime(date).year, 2000);
}

TEST_F(DirInfoDisk, ParentMarkerTimeIsThatOfTheParentFolder)
{
    MakeFolder("top/sub");
    const long long written = 946684799;   // 1999-12-31 23:59:59 UTC
    // This comes after "top/sub" is made, because creating a folder inside "top" updates the write
    // time of "top". The folder "sub" keeps its recent time, so the year 1999 can come from "top"
    // alone.
    fs::last_write_time(Path("top"), AtUnixSeconds(written));
    const CGUIDirInfoWin parent(Text(Path("top/sub/..")));
    FileDate_t date;
    parent.GetLastWriteTime(date);
    EXPECT_EQ(date.year, 1999);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.day, 31);
    EXPECT_EQ(date.second, 59);
}
