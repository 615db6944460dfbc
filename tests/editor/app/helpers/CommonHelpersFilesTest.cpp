/*
 * Checks the file and folder helpers of CommonHelpers against real files below the test folder:
 * opening, creating and comparing files, then making, copying and removing folder trees. Each test
 * builds its own tree, calls a helper and looks at up to three results: the return value or
 * exception, what is on disk afterwards, and the lines in m_Log. Log lines pile up within a test,
 * so the steps either clear them first or look only at the last one. Folder paths handed to the
 * compare, copy and remove helpers end in a slash.
 */
#include "CommonHelpers.h"
#include "EditorAppTestSupport.h"
#include "FileException.h"
#include "FileNotFoundException.h"
#include "Qo_File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using CommonHelpersFiles = EditorFolderTest;

TEST_F(CommonHelpersFiles, OpenFileReadsAndAMissingFileIsNamedInTheException)
{
    MakeFile("a.bin", "xyz");
    const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(TextOf("a.bin"));
    // One byte more than is read, all zero, so that the text comparison finds a terminator after
    // "xyz".
    char bytes[4] = {};
    EXPECT_EQ(pFile->Read(bytes, 3), 3u);
    EXPECT_STREQ(bytes, "xyz");

    // A folder under the requested name counts as a missing file: "sub" must give the same
    // exception and log line as a name that does not exist.
    for (const char* name : {"missing.xml", "sub"})
    {
        MakeFolder("sub");
        m_Log.lines.clear();
        try
        {
            CommonHelpers::OpenFile(TextOf(name));
            // Reached only if OpenFile did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << name << " was opened";
        }
        catch (const FileNotFoundException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetDescription()), "File not found: " + PathOf(name));
        }
        ASSERT_EQ(m_Log.lines.size(), 1u) << name;
        EXPECT_EQ(m_Log.lines[0], "ERROR: CommonHelpers::OpenFile: Can not open file '" + PathOf(name) + "'.\n");
    }
}

TEST_F(CommonHelpersFiles, CreatePlatformFileWritesTheFirstLineAsUtf8)
{
    MakeFile("old.txt", "previous content that is longer");
    struct Case
    {
        const char* name;
        Qo_String firstLine;
        std::string bytes;
    };
    // The accented letter becomes the two bytes C3 A9 and the euro sign the three bytes E2 82 AC,
    // followed by a line feed. An empty first line writes nothing, not even the line feed, and the
    // longer old content must be gone as well.
    const Case cases[] = {
        {"new.txt", Qo_String(u"caf\u00E9 \u20AC"), "caf\xC3\xA9 \xE2\x82\xAC\n"},
        {"old.txt", Qo_String(""), ""},
    };
    for (const Case& c : cases)
    {
        {
            // The inner block destroys the file object before ReadFile looks at the content, so
            // the check does not depend on what an open file has already written out.
            const std::unique_ptr<Qo_File> pFile = CommonHelpers::CreatePlatformFile(TextOf(c.name), c.firstLine);
            ASSERT_NE(pFile, nullptr);
        }
        EXPECT_EQ(ReadFile(c.name), c.bytes) << c.name;
    }

    // Parent folders are not created on the way: "no/such" is missing, so the call throws instead
    // of returning null.
    const Qo_String target = TextOf("no/such/folder.txt");
    try
    {
        CommonHelpers::CreatePlatformFile(target, Qo_String("x"));
        ADD_FAILURE() << "a file in a missing folder was created";
    }
    catch (const FileException& e)
    {
        EXPECT_EQ(ToUtf8(e.GetDescription()), "Unable to create file: " + ToUtf8(target));
    }
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: CommonHelpers::CreatePlatformFile: Unable to create file '" + ToUtf8(target) + "'.\n");
}

TEST_F(CommonHelpersFiles, FilesAreComparedByTheirDigests)
{
    // The contents "abc" and "abd" have the same length, so a comparison by size alone would take
    // the different file for an equal one.
    MakeFile("source.png", "abc");
    MakeFolder("same");
    MakeFile("same/source.png", "abc");
    MakeFolder("other");
    MakeFile("other/source.png", "abd");
    MakeFolder("empty");

    // The digest comes as 32 lower-case hex digits. An empty file has a digest too and is not an
    // error.
    EXPECT_EQ(ToUtf8(CommonHelpers::GetFileMD5(TextOf("source.png"))), "900150983cd24fb0d6963f7d28e17f72");
    MakeFile("empty.bin", "");
    EXPECT_EQ(ToUtf8(CommonHelpers::GetFileMD5(TextOf("empty.bin"))), "d41d8cd98f00b204e9800998ecf8427e");

    struct Case
    {
        const char* folder;
        bool absentOrEqual;
    };
    // The second argument is a folder, in which the source's own file name is looked up. No such
    // file gives true just as an equal one does; only "other/", with different content, gives
    // false.
    const Case cases[] = {{"empty/", true}, {"same/", true}, {"other/", false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CommonHelpers::IsFileAbsentOrEqual(TextOf("source.png"), Utf8Text(PathOf(c.folder))),
                  c.absentOrEqual)
            << c.folder;
    }
    EXPECT_TRUE(CommonHelpers::PathExists(Utf8Text(PathOf("same/")), Qo_String("source.png")));
    EXPECT_FALSE(CommonHelpers::PathExists(Utf8Text(PathOf("empty/")), Qo_String("source.png")));
    EXPECT_TRUE(m_Log.lines.empty());

    // A missing file throws rather than yielding some digest that a caller could go on to compare.
    EXPECT_THROW(CommonHelpers::GetFileMD5(TextOf("gone.png")), FileNotFoundException);
}

TEST_F(CommonHelpersFiles, CreateSubdirMakesOneFolderOnce)
{
    EXPECT_TRUE(CommonHelpers::CreateSubdir(FolderText(), Qo_String("images")));
    EXPECT_TRUE(IsFolder("images"));
    EXPECT_TRUE(CommonHelpers::CreateSubdir(FolderText(), Qo_String("images"))) << "an existing folder is fine";
    EXPECT_TRUE(m_Log.lines.empty());

    const Qo_String missing = TextOf("missing");
    // Only the last level is created, so a missing parent makes the call fail.
    EXPECT_FALSE(CommonHelpers::CreateSubdir(missing, Qo_String("x")));
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: CommonHelpers::CreateSubdir: the directory '" + ToUtf8(missing) + " does not exist!\n");

    // A file in the way cannot become a folder.
    MakeFile("taken", "x");
    m_Log.lines.clear();
    EXPECT_FALSE(CommonHelpers::CreateSubdir(TextOf(""), Qo_String("taken")));
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: CommonHelpers::CreateSubdir: could not create sub directory '" +
                                      ToUtf8(TextOf("")) + "/taken.\n");
}

TEST_F(CommonHelpersFiles, CopySubdirRepeatsTheFolderStructureWithoutFiles)
{
    MakeFolder("src/a/deep");
    MakeFolder("src/b");
    MakeFile("src/file.txt", "x");
    MakeFile("src/a/inner.txt", "y");
    MakeFolder("flat");
    MakeFolder("tree");

    const Qo_String source = Utf8Text(PathOf("src/"));
    // The last argument chooses the depth. With false only the direct sub-folders "a" and "b"
    // appear in the target; with true "a/deep" follows as well.
    EXPECT_TRUE(CommonHelpers::CopySubdir(source, Utf8Text(PathOf("flat/")), false));
    EXPECT_TRUE(CommonHelpers::CopySubdir(source, Utf8Text(PathOf("tree/")), true));
    // The flag is the expected existence of the path. The file entries are false at both levels,
    // since only folders are repeated.
    struct Case
    {
        const char* path;
        bool folder;
    };
    const Case cases[] = {
        {"flat/a", true},       {"flat/b", true},      {"flat/a/deep", false}, {"tree/a/deep", true},
        {"tree/b", true},       {"tree/file.txt", false}, {"tree/a/inner.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(m_Dir / c.path), c.folder) << c.path;
    EXPECT_TRUE(m_Log.lines.empty());

    // Nothing to copy from a missing source; a missing target fails silently.
    EXPECT_TRUE(CommonHelpers::CopySubdir(Utf8Text(PathOf("nothing/")), Utf8Text(PathOf("tree/")), true));
    EXPECT_FALSE(CommonHelpers::CopySubdir(source, Utf8Text(PathOf("nowhere/")), true));
    EXPECT_TRUE(m_Log.lines.empty());

    // A file in the target where a folder should go stops the copy.
    MakeFolder("blocked");
    // The source has a folder "a", which cannot be created where this file already has the name.
    MakeFile("blocked/a", "x");
    EXPECT_FALSE(CommonHelpers::CopySubdir(source, Utf8Text(PathOf("blocked/")), true));
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: CommonHelpers::CopySubdir: Could not copy a subdirectory of directory '" +
                                      PathOf("src/") + "'!\n");
}

// A link back up the tree ("images/up" -> "..") would repeat the tree
// without end; links to folders outside it are not part of it either.
TEST_F(CommonHelpersFiles, CopySubdirAndRemoveSubdirFollowNoLink)
{
    MakeFolder("project/images/set/empty");
    MakeFolder("outside/inner/empty");
    // A relative link target is resolved from the folder that holds the link, so ".." leads from
    // "project/images" to "project", which contains "images" again.
    std::filesystem::create_directory_symlink("..", m_Dir / "project/images/up");
    std::filesystem::create_directory_symlink(m_Dir / "outside", m_Dir / "project/images/set/away");
    std::filesystem::create_directory_symlink(m_Dir / "outside/inner", m_Dir / "project/images/set/away-slash");
    MakeFolder("export/images");

    EXPECT_TRUE(CommonHelpers::CopySubdir(Utf8Text(PathOf("project/images/")), Utf8Text(PathOf("export/images/")),
                                          true));
    struct Case
    {
        const char* path;
        bool exists;
    };
    const Case copied[] = {
        {"export/images/set/empty", true},
        {"export/images/up", false},
        {"export/images/set/away", false},
        {"export/images/set/away-slash", false},
    };
    // symlink_status looks at the link itself. A plain exists() would follow it and report a
    // copied link with a broken target as absent.
    for (const Case& c : copied)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(m_Dir / c.path)), c.exists) << c.path;
    EXPECT_TRUE(m_Log.lines.empty());

    // Both rounds remove the same folders and differ only in the result: the links keep "set" from
    // being empty, which is a failure unless non-empty folders may stay.
    for (const bool keepNonEmpty : {false, true})
    {
        // "set" holds its link: removed only by a call that may fail on it.
        EXPECT_EQ(CommonHelpers::RemoveSubdir(Utf8Text(PathOf("project/images/")), true, keepNonEmpty),
                  keepNonEmpty);
        // "set/empty" is a real empty folder and goes. "outside/inner/empty" is empty too and
        // would be lost if the removal walked through "away".
        const Case kept[] = {
            {"project/images/set/empty", false},
            {"project/images/up", true},
            {"project/images/set/away", true},
            {"outside/inner/empty", true},
            {"project/images", true},
        };
        for (const Case& c : kept)
            EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(m_Dir / c.path)), c.exists)
                << c.path << (keepNonEmpty ? " (keep non-empty)" : "");
        // The first round removed this folder; the second needs it again to have something to
        // remove.
        MakeFolder("project/images/set/empty");
    }
}

TEST_F(CommonHelpersFiles, RemoveSubdirRemovesOnlyEmptyFolders)
{
    struct Case
    {
        const char* name;
        bool recursive;
        // Changes the result and the logging, not what is removed: the first two cases expect the
        // same folders kept and gone.
        bool keepNonEmpty;
        bool result;
        std::vector<std::string> kept;
        std::vector<std::string> gone;
    };
    // Recursively, "nested/inner" is removed, but "keep.txt" still holds "nested" in place. The
    // flat call does not go down into "nested", so "inner" stays as well, while the direct
    // sub-folder "empty" goes in all three cases.
    const Case cases[] = {
        {"recursive", true, false, false, {"root/full", "root/full/f.txt", "root/nested"}, {"root/empty", "root/nested/inner"}},
        {"keep non-empty", true, true, true, {"root/full", "root/full/f.txt", "root/nested"}, {"root/empty", "root/nested/inner"}},
        {"flat", false, false, false, {"root/full", "root/nested", "root/nested/inner"}, {"root/empty"}},
    };
    for (const Case& c : cases)
    {
        // Clears what the previous case left, so that each case starts from the same tree.
        std::filesystem::remove_all(m_Dir / "root");
        MakeFolder("root/empty");
        MakeFolder("root/full");
        MakeFile("root/full/f.txt", "x");
        MakeFolder("root/nested/inner");
        MakeFile("root/nested/keep.txt", "x");
        m_Log.lines.clear();

        EXPECT_EQ(CommonHelpers::RemoveSubdir(Utf8Text(PathOf("root/")), c.recursive, c.keepNonEmpty), c.result)
            << c.name;
        for (const std::string& path : c.kept)
            EXPECT_TRUE(std::filesystem::exists(m_Dir / path)) << c.name << ": " << path;
        for (const std::string& path : c.gone)
            EXPECT_FALSE(std::filesystem::exists(m_Dir / path)) << c.name << ": " << path;
        EXPECT_TRUE(std::filesystem::exists(m_Dir / "root")) << c.name << ": the path itself stays";
        // Success must leave the log empty; a failure must end it with the message for the path
        // that was passed in.
        if (c.result)
        {
            EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        }
        else
        {
            ASSERT_FALSE(m_Log.lines.empty()) << c.name;
            EXPECT_EQ(m_Log.lines.back(),
                      "ERROR: CommonHelpers::RemoveSubdir: Could not removing a subdirectory from directory '" +
                          PathOf("root/") + "'!\n")
                << c.name;
        }
    }
}

// Sub-directories are handled in name order: a failure before the last one
// still makes the whole call fail.
TEST_F(CommonHelpersFiles, RemoveSubdirFailsWhenAnyFolderStays)
{
    MakeFolder("root/a_full");
    MakeFile("root/a_full/f.txt", "x");
    MakeFolder("root/z_empty");
    // The walk goes on after the failure at "a_full": "z_empty" is still removed, yet its success
    // must not overwrite the result.
    EXPECT_FALSE(CommonHelpers::RemoveSubdir(Utf8Text(PathOf("root/")), false, false));
    EXPECT_TRUE(IsFolder("root/a_full"));
    EXPECT_FALSE(IsFolder("root/z_empty"));

    m_Log.lines.clear();
    // A missing folder is an error here, unlike for CopySubdir, which returns true for a missing
    // source.
    EXPECT_FALSE(CommonHelpers::RemoveSubdir(Utf8Text(PathOf("absent/")), true, false));
    ASSERT_EQ(m_Log.lines.size(), 1u);
    EXPECT_EQ(m_Log.lines[0],
              "ERROR: CommonHelpers::RemoveSubdir: source directory to path '" + PathOf("absent/") + "' does not exist!\n");
}

} // namespace
