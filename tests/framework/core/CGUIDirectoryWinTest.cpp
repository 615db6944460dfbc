// Directories on the real file system: listings by filter, listing options
// and sort key, changing folders, finding entries, and creating, renaming and
// removing inside a directory, with the recursive removal that never follows
// a symbolic link out of the tree.

#include "CGUIDirInfo.h"
#include "CGUIDirectoryTestSupport.h"
#include "CGUIDirectoryWin.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// Opens the test's folder in the two ways NewDirectory offers: with a list of filters, options and
// a sort key, or with one filter text. The returned raw pointer goes straight into a unique_ptr,
// so the directory is freed before TearDown removes the folder.
class DirectoryListing : public DirectoryDisk
{
protected:
    std::unique_ptr<CGUIDirectory> Open(const Names& filters, int options, int sortKey)
    {
        return std::unique_ptr<CGUIDirectory>(Wrap().NewDirectory(DirText(), ToList(filters), options, sortKey, 0));
    }
    // The default is an empty filter, which lists everything.
    std::unique_ptr<CGUIDirectory> Open(const std::string& filter = std::string())
    {
        return std::unique_ptr<CGUIDirectory>(Wrap().NewDirectory(DirText(), Text(filter)));
    }
};
}

TEST_F(DirectoryListing, FiltersListMatchingNamesDirectoriesFirst)
{
    MakeFile("b.txt");
    MakeFile("a.txt");
    MakeFile("c.png");
    MakeFile("README");
    MakeFile("UPPER.TXT");
    MakeFolder("zeta");
    MakeFolder("notes.txt");

    struct Case
    {
        Names filters;
        Names expected;
    };
    // Matching ignores case, so "*.txt" finds "UPPER.TXT", while sorting does not: capitals come
    // before small letters. Folders pass through the filter too and stand first. The pattern "*.*"
    // also takes "README", which has no dot. Each filter adds its own matches, so "c.png" appears
    // twice for "*.png" with "*.*". An empty text beside another filter adds nothing, whereas an
    // empty list of filters lists everything.
    const Case cases[] = {
        {{"*.txt"}, {"notes.txt", "UPPER.TXT", "a.txt", "b.txt"}},
        {{}, {"notes.txt", "zeta", "README", "UPPER.TXT", "a.txt", "b.txt", "c.png"}},
        {{"*.*"}, {"notes.txt", "zeta", "README", "UPPER.TXT", "a.txt", "b.txt", "c.png"}},
        {{"*.png", "*.*"}, {"notes.txt", "zeta", "README", "UPPER.TXT", "a.txt", "b.txt", "c.png", "c.png"}},
        {{"?.txt", ""}, {"a.txt", "b.txt"}},
        {{"*.gif"}, {}},
    };
    for (const Case& c : cases)
    {
        const auto pDirectory = Open(c.filters, LISTING_NO_FILTER, SORT_BY_NAME);
        EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), c.expected) << ::testing::PrintToString(c.filters);
    }
    // Entry paths are the directory's path joined with the name.
    EXPECT_EQ(ToVector(Open("a.*")->GetEntryPaths()), Names{Path("a.txt")});
}

TEST_F(DirectoryListing, ListingOptionsDecideWhichEntriesStay)
{
    MakeFolder("folder");
    MakeFile("plain.txt");
    MakeFile("shortcut.lnk");
    MakeFile(".secret");
    MakeFile("locked.txt");
    fs::permissions(Path("locked.txt"), fs::perms::owner_read);

    struct Case
    {
        int options;
        Names expected;
    };
    // Combined kinds add up: directories with plain files list both. Plain files leave out
    // "shortcut.lnk" but keep the hidden ".secret". The writable option alone drops "locked.txt"
    // and keeps the entries of other kinds. An option value of 0 selects nothing, so it differs
    // from LISTING_NO_FILTER.
    const Case cases[] = {
        {LISTING_NO_FILTER, {"folder", ".secret", "locked.txt", "plain.txt", "shortcut.lnk"}},
        {LISTING_PLAIN_FILES, {".secret", "locked.txt", "plain.txt"}},
        {LISTING_ALL_DIRECTORIES, {"folder"}},
        {LISTING_ALL_DIRECTORIES | LISTING_PLAIN_FILES, {"folder", ".secret", "locked.txt", "plain.txt"}},
        {LISTING_PLAIN_FILES | LISTING_LINKS, {".secret", "locked.txt", "plain.txt", "shortcut.lnk"}},
        {LISTING_LINKS, {"shortcut.lnk"}},
        {LISTING_HIDDEN, {".secret"}},
        {LISTING_WRITABLE, {"folder", ".secret", "plain.txt", "shortcut.lnk"}},
        {LISTING_NO_LINKS, {"folder", ".secret", "locked.txt", "plain.txt"}},
        {0, {}},
    };
    for (const Case& c : cases)
    {
        const auto pDirectory = Open({}, c.options, SORT_BY_NAME);
        EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), c.expected) << "options " << c.options;
    }
}

TEST_F(DirectoryListing, SortKeys)
{
    MakeFile("a_huge.bin");
    // The size is set before the write times below, because resizing a file updates its write
    // time.
    fs::resize_file(Path("a_huge.bin"), 5ull * 1024 * 1024 * 1024);
    MakeFile("b_small.zip", std::string(1024, 'x'));
    MakeFile("c_middle.txt", std::string(2048, 'x'));
    fs::last_write_time(Path("a_huge.bin"), AtUnixSeconds(3000000000));
    fs::last_write_time(Path("b_small.zip"), AtUnixSeconds(1000000000));
    fs::last_write_time(Path("c_middle.txt"), AtUnixSeconds(2000000000));

    struct Case
    {
        int sortKey;
        Names expected;
    };
    // Names run a, b, c, but sizes and times run b, c, a, and the extensions bin, txt, zip give a,
    // c, b. A key that fell back to name order would therefore show up in each of the other three
    // rows.
    const Case cases[] = {
        {SORT_BY_NAME, {"a_huge.bin", "b_small.zip", "c_middle.txt"}},
        {SORT_BY_SIZE, {"b_small.zip", "c_middle.txt", "a_huge.bin"}},
        {SORT_BY_LAST_WRITE_TIME, {"b_small.zip", "c_middle.txt", "a_huge.bin"}},
        {SORT_BY_EXTENSION, {"a_huge.bin", "c_middle.txt", "b_small.zip"}},
    };
    for (const Case& c : cases)
    {
        const auto pDirectory = Open({}, LISTING_NO_FILTER, c.sortKey);
        EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), c.expected) << "sort key " << c.sortKey;
    }
    // Another key keeps the search order, which is by name here.
    EXPECT_EQ(ToVector(Open({}, LISTING_NO_FILTER, 3)->GetEntryNames()),
              (Names{"a_huge.bin", "b_small.zip", "c_middle.txt"}));
}

TEST_F(DirectoryListing, ChangesReadTheListingAgain)
{
    MakeFile("a.txt");
    MakeFile("b.txt");
    MakeFile("c.txt");
    const auto pDirectory = Open();
    // This first reading fills the listing, so the steps that follow can show when it is read
    // again.
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), (Names{"a.txt", "b.txt", "c.txt"}));

    // A file made behind the directory's back shows only after Refresh.
    MakeFile("d.txt");
    EXPECT_EQ(pDirectory->GetEntries().GetCount(), 3u);
    pDirectory->Refresh();
    EXPECT_EQ(pDirectory->GetEntries().GetCount(), 4u);

    // RemoveFile reads the listing again by itself: "a.txt" is gone without a call to Refresh.
    // Removing the same name a second time returns false, because the file no longer exists.
    EXPECT_TRUE(pDirectory->RemoveFile(Text("a.txt")));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), (Names{"b.txt", "c.txt", "d.txt"}));
    EXPECT_FALSE(pDirectory->RemoveFile(Text("a.txt")));

    EXPECT_TRUE(pDirectory->Rename(Text("b.txt"), Text("e.txt")));
    // The renamed file takes its sorted place, since the listing is read anew and not patched.
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), (Names{"c.txt", "d.txt", "e.txt"}));
    // An existing new name is refused and both files stay.
    EXPECT_FALSE(pDirectory->Rename(Text("c.txt"), Text("d.txt")));
    EXPECT_TRUE(fs::exists(Path("c.txt")));

    // A new filter takes effect on the next query without Refresh. The list set afterwards
    // replaces it instead of adding to it, so "d.txt" disappears again.
    pDirectory->SetFileFilter(Text("d.*"));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), Names{"d.txt"});
    pDirectory->SetFileFilters(ToList({"c.*", "e.*"}));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), (Names{"c.txt", "e.txt"}));
    pDirectory->SetListingOption(LISTING_ALL_DIRECTORIES);
    // The folder holds nothing but files at this point, so asking for directories leaves the
    // listing empty.
    EXPECT_EQ(pDirectory->GetEntryNames().GetCount(), 0u);
}

TEST_F(DirectoryListing, FindEntryByNameOrPath)
{
    MakeFile("a.txt");
    MakeFolder("sub");
    const auto pDirectory = Open();
    const CGUIDirInfo* pByName = pDirectory->FindEntry(Text("sub"));
    ASSERT_NE(pByName, nullptr);
    EXPECT_TRUE(pByName->IsDir());
    // The same method takes a full path as well as a bare name. It returns null when nothing
    // matches, so the pointer is asserted before it is used.
    const CGUIDirInfo* pByPath = pDirectory->FindEntry(Text(Path("a.txt")));
    ASSERT_NE(pByPath, nullptr);
    EXPECT_EQ(ToUtf8(pByPath->GetName()), "a.txt");
    EXPECT_EQ(pDirectory->FindEntry(Text("b.txt")), nullptr);
}

TEST_F(DirectoryListing, MissingDirectoryListsNothingUntilItExists)
{
    const auto pDirectory =
        std::unique_ptr<CGUIDirectory>(Wrap().NewDirectory(Text(Path("later")), Qo_String()));
    // Asking for the names of a missing folder gives an empty listing that is not held on to. Once
    // the folder exists, the next query finds "x.txt" without Refresh, unlike a directory that has
    // already been read.
    EXPECT_FALSE(pDirectory->Exists());
    EXPECT_EQ(pDirectory->GetEntryNames().GetCount(), 0u);
    MakeFolder("later");
    MakeFile("later/x.txt");
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), Names{"x.txt"});
}

TEST_F(DirectoryListing, ChangeDirKeepsTheOldPathWhenTheNewOneIsMissing)
{
    MakeFolder("top/sub");
    MakeFile("top/sub/a.txt");
    const auto pDirectory = std::unique_ptr<CGUIDirectory>(Wrap().NewDirectory(Text(Path("top/sub")), Qo_String()));
    // The listing is loaded here, so the checks after the failed change show that both the path
    // and the entries are still the old ones.
    ASSERT_EQ(pDirectory->GetEntryNames().GetCount(), 1u);

    EXPECT_FALSE(pDirectory->ChangeDir(Text(Path("missing"))));
    EXPECT_EQ(ToUtf8(pDirectory->GetPath()), Path("top/sub"));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), Names{"a.txt"});

    EXPECT_TRUE(pDirectory->ChangeToParentDir());
    EXPECT_EQ(ToUtf8(pDirectory->GetPath()), Path("top"));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), Names{"sub"});
    // The backslash is accepted as a separator, and GetPath gives the path back with a slash.
    EXPECT_TRUE(pDirectory->ChangeDir(Text(Path("top") + "\\sub")));
    EXPECT_EQ(ToUtf8(pDirectory->GetPath()), Path("top/sub"));
}

TEST_F(DirectoryListing, ParentOfTheRoot)
{
    CGUIDirectoryWin root(Text("/"), Qo_String());
    EXPECT_TRUE(root.IsDriveRoot());
    EXPECT_TRUE(root.Exists());
    // The root has no parent, so the change is refused and the path stays as it was.
    EXPECT_FALSE(root.ChangeToParentDir());
    EXPECT_EQ(ToUtf8(root.GetPath()), "/");

    // Right below the root the parent is the root.
    const std::string top = "/" + std::next(m_Dir.begin())->string();
    CGUIDirectoryWin below(Text(top), Qo_String());
    EXPECT_FALSE(below.IsDriveRoot());
    EXPECT_TRUE(below.ChangeToParentDir());
    EXPECT_EQ(ToUtf8(below.GetPath()), "/");

    // A relative path without a separator has the base path as its parent.
    CGUIDirectoryWin relative(Text("somewhere"), Qo_String());
    EXPECT_FALSE(relative.IsAbsolute());
    EXPECT_TRUE(relative.ChangeToParentDir());
    // No base path was given, so the current path takes its place and becomes the parent.
    EXPECT_EQ(ToUtf8(relative.GetPath()), ToUtf8(Wrap().GetCurrentPath()));
}

TEST_F(DirectoryListing, CreateSubDirLogsWhyItFailed)
{
    MakeFolder("exists");
    const auto pDirectory = Open();
    // Reading the listing beforehand makes the later check meaningful: "new" can appear there only
    // if CreateSubDir caused a fresh read.
    ASSERT_EQ(pDirectory->GetEntryNames().GetCount(), 1u);
    EXPECT_TRUE(pDirectory->CreateSubDir(Text("new")));
    EXPECT_TRUE(fs::is_directory(Path("new")));
    EXPECT_EQ(ToVector(pDirectory->GetEntryNames()), (Names{"exists", "new"}));
    EXPECT_TRUE(log.lines.empty());

    struct Case
    {
        const char* name;
        const char* reason;
    };
    // The logged text names the folder as the caller passed it, without the directory's path. The
    // second case shows that a missing folder in between is not created along the way.
    const Case cases[] = {
        {"exists", ". The directory already exists.\n"},
        {"missing/child", ". The path can not be found.\n"},
    };
    for (const Case& c : cases)
    {
        // Clearing per case lets the count below prove that one failure writes exactly one line.
        log.lines.clear();
        EXPECT_FALSE(pDirectory->CreateSubDir(Text(c.name))) << c.name;
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_EQ(log.lines[0], std::string("ERROR: CGUIDirectoryWin::CreateSubDir: Could not create the directory ") +
                                    c.name + c.reason)
            << c.name;
    }
}

TEST_F(DirectoryListing, RemoveSubDirRecursiveRemovesTheWholeTree)
{
    MakeFolder("tree/a/b");
    MakeFolder("tree/empty");
    MakeFile("tree/top.txt");
    // Hidden files have to be found by the recursive removal too, because a folder that still
    // holds one can not be removed.
    MakeFile("tree/a/.hidden");
    MakeFile("tree/a/b/deep.txt");
    const auto pDirectory = Open();

    // Without the recursive flag a folder with content is refused, and nothing below it is
    // touched, as the deepest file shows.
    EXPECT_FALSE(pDirectory->RemoveSubDir(Text("tree"), false));
    EXPECT_TRUE(fs::exists(Path("tree/a/b/deep.txt")));
    EXPECT_FALSE(pDirectory->RemoveSubDir(Text("missing"), true));

    EXPECT_TRUE(pDirectory->RemoveSubDir(Text("tree"), true));
    EXPECT_FALSE(fs::exists(Path("tree")));
    EXPECT_EQ(pDirectory->GetEntryNames().GetCount(), 0u);

    MakeFolder("empty");
    // An empty folder needs no recursion, so the same call without the flag succeeds.
    EXPECT_TRUE(pDirectory->RemoveSubDir(Text("empty"), false));
    EXPECT_FALSE(fs::exists(Path("empty")));
}

TEST_F(DirectoryListing, RemoveSubDirRemovesLinksButNeverTheirTargets)
{
    MakeFolder("outside/inner");
    MakeFile("outside/keep.txt");
    MakeFile("outside/inner/keep.txt");
    MakeFolder("tree");
    // The tree holds the three kinds of link a removal can meet: to a folder, to a file, and to a
    // target that does not exist. Following the first one would empty "outside".
    fs::create_directory_symlink(Path("outside"), Path("tree/folder-link"));
    fs::create_symlink(Path("outside/keep.txt"), Path("tree/file-link"));
    fs::create_symlink(Path("gone"), Path("tree/dangling"));
    fs::create_directory_symlink(Path("outside"), Path("top-link"));
    const auto pDirectory = Open();

    EXPECT_TRUE(pDirectory->RemoveSubDir(Text("tree"), true));
    // The status of the link itself is asked for, because a plain exists follows links and would
    // report a dangling one as absent while it is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("tree"))));
    // A link given by name is removed itself as well, also when the name
    // ends in a separator, which names the folder it points to.
    EXPECT_TRUE(pDirectory->RemoveSubDir(Text("top-link/"), true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("top-link"))));
    // The link is made again, since the call above removed it and the name without a separator
    // needs its own check.
    fs::create_directory_symlink(Path("outside"), Path("top-link"));
    EXPECT_TRUE(pDirectory->RemoveSubDir(Text("top-link"), true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("top-link"))));

    // These files lie behind the folder links, one directly and one a level deeper, so a removal
    // that went through a link would have deleted them.
    EXPECT_TRUE(fs::exists(Path("outside/keep.txt")));
    EXPECT_TRUE(fs::exists(Path("outside/inner/keep.txt")));
}
