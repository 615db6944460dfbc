/*
 * Exercises CommonHelpers::WriteToDisk, which saves a memory file when its bytes differ from those
 * on disk, returns whether it wrote, and throws with one log line when it cannot. The tests fill a
 * qev::MemFile, save it into the fixture's folder and then compare the folder, the memory file and
 * the lines gathered in m_Log. The failure tests also check that the old file is intact and that
 * nothing else is left in the folder. Loops over a case table reuse the folder and the log, so a
 * pass first clears what it is going to check.
 */
#include "CommonHelpers.h"
#include "DiskFullException.h"
#include "EditorFolderTest.h"
#include "FileNotWritableException.h"
#include "FileException.h"
#include "MemFile.h"
#include "Qo_TestFileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Adds to the folder fixture what these tests share. Leftovers and AgeFile work on m_Dir, so names
// passed to them are relative to the test's own folder.
class CommonHelpersWriteToDisk : public EditorFolderTest
{
protected:
    // A memory file named after nothing in particular, holding the bytes.
    static std::unique_ptr<qev::MemFile> MemFileWith(const std::string& bytes)
    {
        // The name is a placeholder: a successful save is expected to rename the memory file to
        // the path it was saved to.
        auto pFile = std::make_unique<qev::MemFile>(Qo_String("unnamed"));
        // The explicit size lets an empty string through as zero bytes, which the two cases with
        // an empty memory file need.
        pFile->Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        return pFile;
    }

    // The folder's entries other than the given names: what a save left
    // behind besides its files.
    std::vector<std::string> Leftovers(const std::vector<std::string>& expected) const
    {
        // The iterator does not descend into subfolders, so "folder.xml/inside" never shows up
        // here, only "folder.xml". Its order is unspecified, which does no harm as long as callers
        // compare the result with an empty list.
        std::vector<std::string> others;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Dir))
        {
            const std::string name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                others.push_back(name);
        }
        return others;
    }

    // An old time stamp, so that a rewrite shows even within the same second.
    void AgeFile(const std::string& name) const
    {
        // This overload throws when the file is missing, so the file has to be made before it is
        // aged.
        fs::last_write_time(m_Dir / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
    }
};

TEST_F(CommonHelpersWriteToDisk, WritesOnlyWhenTheBytesDiffer)
{
    struct Case
    {
        const char* description;
        std::string onDisk;
        // Tells a missing file from an empty one, since onDisk is "" for both.
        bool fileThere;
        std::string inMemory;
        // The expected return value; false also demands that the time stamp is unchanged.
        bool written;
    };
    // "<a/>" and "<b/>" are both 4 bytes long, so comparing sizes alone would miss the change.
    // Going from the 7 bytes of "<a></a>" to 4 would show an old tail if the file were overwritten
    // without being cut. An empty memory file still creates a missing file, but leaves an existing
    // empty one alone.
    const Case cases[] = {
        {"no file yet", "", false, "<a/>", true},
        {"an empty memory file and no file", "", false, "", true},
        {"the same bytes", "<a/>", true, "<a/>", false},
        {"same size, other bytes", "<a/>", true, "<b/>", true},
        {"a longer file", "<a></a>", true, "<a/>", true},
        {"a shorter file", "<a>", true, "<a/>", true},
        {"both empty", "", true, "", false},
    };
    for (const Case& c : cases)
    {
        // The previous pass left a p.xml behind. The error_code overload keeps a failed removal
        // from throwing out of the loop.
        std::error_code ignored;
        fs::remove(m_Dir / "p.xml", ignored);
        if (c.fileThere)
        {
            MakeFile("p.xml", c.onDisk);
            AgeFile("p.xml");
        }
        // Read after the ageing, so it is a stamp about a day old. Without a file a default value
        // stands in, which is not compared because both such cases expect a write.
        const auto before = c.fileThere ? fs::last_write_time(m_Dir / "p.xml") : fs::file_time_type();
        const std::unique_ptr<qev::MemFile> pFile = MemFileWith(c.inMemory);
        EXPECT_EQ(CommonHelpers::WriteToDisk(*pFile, TextOf("p.xml")), c.written) << c.description;
        EXPECT_EQ(ReadFile("p.xml"), c.inMemory) << c.description;
        // For the empty memory file this shows directly that a file was created, not just that no
        // content was found.
        EXPECT_TRUE(fs::is_regular_file(m_Dir / "p.xml")) << c.description;
        if (!c.written)
        {
            EXPECT_EQ(fs::last_write_time(m_Dir / "p.xml"), before) << c.description << ": the file was touched";
        }
        // The memory file takes the path as its name even when nothing had to be written.
        EXPECT_EQ(ToUtf8(pFile->GetName()), PathOf("p.xml")) << c.description;
        EXPECT_EQ(Leftovers({"p.xml"}), std::vector<std::string>()) << c.description;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CommonHelpersWriteToDisk, TheSecondOfTwoWritesLeavesTheFileAlone)
{
    const std::unique_ptr<qev::MemFile> pFile = MemFileWith("<ObjectHandles/>");
    EXPECT_TRUE(CommonHelpers::WriteToDisk(*pFile, TextOf("ObjectHandles.xml")));
    // Aged between the two saves, so that a needless second write would replace the day-old stamp
    // with a current one.
    AgeFile("ObjectHandles.xml");
    const auto written = fs::last_write_time(m_Dir / "ObjectHandles.xml");
    EXPECT_FALSE(CommonHelpers::WriteToDisk(*pFile, TextOf("ObjectHandles.xml")));
    EXPECT_EQ(fs::last_write_time(m_Dir / "ObjectHandles.xml"), written);

    // What was written reads back whole.
    qev::MemFile loaded(Qo_String("other"));
    // These two are ASSERTs because the next line reads GetFileSize() bytes through the data
    // pointer, which makes sense only after a successful load.
    ASSERT_TRUE(loaded.ReadFromDisk(TextOf("ObjectHandles.xml")));
    ASSERT_EQ(loaded.GetFileSize(), pFile->GetFileSize());
    EXPECT_EQ(std::string(static_cast<const char*>(loaded.GetDataPtr()), loaded.GetFileSize()), "<ObjectHandles/>");
}

// Saving through a symbolic link has to change the target and keep the link. Simply renaming a new
// file over the given path would turn link.qvp into a regular file and leave shared.qvp with its
// old content.
TEST_F(CommonHelpersWriteToDisk, ARewrittenFileKeepsItsPermissionsAndALinkKeepsPointingAtIt)
{
    MakeFile("shared.qvp", "old");
    // Octal 0640. A newly created file gets this mode only under a matching umask, so a save that
    // swaps in a new file has to carry the mode over.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(m_Dir / "shared.qvp", mode);
    fs::create_symlink(m_Dir / "shared.qvp", m_Dir / "link.qvp");

    const std::unique_ptr<qev::MemFile> pFile = MemFileWith("new content");
    EXPECT_TRUE(CommonHelpers::WriteToDisk(*pFile, TextOf("link.qvp")));
    EXPECT_TRUE(fs::is_symlink(m_Dir / "link.qvp"));
    EXPECT_EQ(ReadFile("shared.qvp"), "new content");
    EXPECT_EQ(fs::status(m_Dir / "shared.qvp").permissions(), mode);
    EXPECT_EQ(Leftovers({"shared.qvp", "link.qvp"}), std::vector<std::string>());
}

// Nothing on disk changes, the memory file keeps its content, and the one
// line names the path.
TEST_F(CommonHelpersWriteToDisk, AFileThatCannotBeWrittenIsReportedAndStaysAsItWas)
{
    MakeFile("locked.xml", "keep me");
    fs::permissions(m_Dir / "locked.xml", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    MakeFolder("folder.xml");
    MakeFile("folder.xml/inside", "x");
    struct Case
    {
        const char* name;
    };
    // Three obstacles with one outcome: a file without write permission, a folder where the file
    // should go, and a parent folder that does not exist. All of them give the same exception type
    // and the same log text.
    const Case cases[] = {{"locked.xml"}, {"folder.xml"}, {"missing/p.xml"}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        const std::unique_ptr<qev::MemFile> pFile = MemFileWith("replacement");
        // Moves the position off both ends, so the check for 3 below notices a failed save that
        // leaves the position elsewhere.
        pFile->Seek(3, 0);
        try
        {
            CommonHelpers::WriteToDisk(*pFile, TextOf(c.name));
            ADD_FAILURE() << c.name << " was written";
        }
        catch (const FileNotWritableException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetFileName()), PathOf(c.name)) << c.name;
            EXPECT_EQ(ToUtf8(e.GetDescription()), "File is not writable.: " + PathOf(c.name)) << c.name;
        }
        ASSERT_EQ(m_Log.lines.size(), 1u) << c.name;
        EXPECT_EQ(m_Log.lines[0], "ERROR: CommonHelpers::WriteToDisk: Can not write to file. File " + PathOf(c.name) +
                                      " is write protected. \n")
            << c.name;
        // "replacement" is 11 bytes long.
        EXPECT_EQ(pFile->GetFileSize(), 11u) << c.name;
        EXPECT_EQ(pFile->GetCurrentPos(), 3u) << c.name;
    }
    EXPECT_EQ(ReadFile("locked.xml"), "keep me");
    EXPECT_EQ(ReadFile("folder.xml/inside"), "x");
    EXPECT_EQ(Leftovers({"locked.xml", "folder.xml"}), std::vector<std::string>());

    // A protected file that already holds the bytes needs no writing.
    const std::unique_ptr<qev::MemFile> pSame = MemFileWith("keep me");
    m_Log.lines.clear();
    // The bytes are equal, so the missing write permission must not matter: no exception, no log
    // line, just false.
    EXPECT_FALSE(CommonHelpers::WriteToDisk(*pSame, TextOf("locked.xml")));
    EXPECT_TRUE(m_Log.lines.empty());
}

// A file the next open would refuse as too large is not written: the old
// one stays and the failure names the file.
TEST_F(CommonHelpersWriteToDisk, AFileLargerThanTheOpenReadsIsNotWritten)
{
    MakeFile("huge.xml", "keep me");
    qev::MemFile file(Qo_String("unnamed"));
    {
        const std::string block(1u << 20, 'x');
        // The loop still runs when written equals the limit, so the file ends one block above it.
        // With the 268435456 bytes named in the log line, that makes 257 blocks of 1 MiB.
        for (Qo_UInt32 written = 0; written <= qev::MemFile::MaxDiskFileSize; written += block.size())
            file.Write(block.data(), static_cast<unsigned>(block.size()));
    }
    m_Log.lines.clear();
    try
    {
        CommonHelpers::WriteToDisk(file, TextOf("huge.xml"));
        ADD_FAILURE() << "the file was written";
    }
    catch (const FileException& e)
    {
        EXPECT_EQ(ToUtf8(e.GetFileName()), PathOf("huge.xml"));
    }
    // Comparing the whole vector also demands that this is the only line logged.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CommonHelpers::WriteToDisk: The file '" + PathOf("huge.xml") +
                                                    "' would be larger than 268435456 bytes, more than the editor "
                                                    "reads of a project's file: it is not written.\n"});
    EXPECT_EQ(ReadFile("huge.xml"), "keep me");
    EXPECT_EQ(Leftovers({"huge.xml"}), std::vector<std::string>());
}

// A disk that fills up in the middle of a save: the old file stays whole, no
// half-written file is left, and the failure is reported, not taken as done.
TEST_F(CommonHelpersWriteToDisk, ADiskThatFillsUpLeavesTheOldFileWhole)
{
    struct Case
    {
        const char* description;
        bool fileThere;
    };
    const Case cases[] = {
        {"an existing file", true},
        {"no file yet", false},
    };
    // 256 KiB is four times the 64 KiB limit set below, so the save runs into the limit partway
    // through the content.
    const std::string content(256 * 1024, 'x');
    for (const Case& c : cases)
    {
        std::error_code ignored;
        fs::remove(m_Dir / "p.xml", ignored);
        if (c.fileThere)
            MakeFile("p.xml", "<old/>");
        const std::unique_ptr<qev::MemFile> pFile = MemFileWith(content);
        m_Log.lines.clear();
        bool bThrown = false;
        {
            // The limit holds while this object lives. Its block ends before the folder is checked
            // and before the second save, which needs the room back.
            const Qo_TestFileSizeLimit fullDisk(64 * 1024);
            // Without an active limit the save would succeed and the test would say nothing about
            // a full disk.
            ASSERT_TRUE(fullDisk.IsActive()) << c.description;
            try
            {
                CommonHelpers::WriteToDisk(*pFile, TextOf("p.xml"));
            }
            catch (const DiskFullException& e)
            {
                bThrown = true;
                EXPECT_EQ(ToUtf8(e.GetFileName()), PathOf("p.xml")) << c.description;
                // The size limit stands for the full disk; a file beyond it is what the system refuses.
                EXPECT_EQ(ToUtf8(e.GetErrorName()), "EFBIG") << c.description;
            }
        }
        EXPECT_TRUE(bThrown) << c.description;
        // Said as what it is: no protection stands in the way.
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CommonHelpers::WriteToDisk: Can not write to file. "
                                                         "File " + PathOf("p.xml") + ": the disk is full (EFBIG). \n"})
            << c.description;
        EXPECT_EQ(fs::exists(m_Dir / "p.xml"), c.fileThere) << c.description;
        if (c.fileThere)
        {
            EXPECT_EQ(ReadFile("p.xml"), "<old/>") << c.description;
        }
        EXPECT_EQ(Leftovers(c.fileThere ? std::vector<std::string>{"p.xml"} : std::vector<std::string>()),
                  std::vector<std::string>())
            << c.description;
        // The content must survive the failure, because the retry below saves this same object.
        EXPECT_EQ(pFile->GetFileSize(), content.size()) << c.description;

        // With room again the same memory file is written.
        EXPECT_TRUE(CommonHelpers::WriteToDisk(*pFile, TextOf("p.xml"))) << c.description;
        EXPECT_EQ(ReadFile("p.xml"), content) << c.description;
    }
}

} // namespace
