// Path text of the file-system wrapper: conversion to the platform form,
// normalising, relating and splitting paths. Nothing here touches the disk
// except reading the working directory.

#include "CGUIFileSysWrapTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using FileSysWrapText = FileSysWrapLogged;

// One row of a table test: the path passed in and the text expected back, both in UTF-8.
struct TextCase
{
    const char* input;
    const char* expected;
};
}

TEST_F(FileSysWrapText, MakePlatformPathUsesSlashesAndDropsOneTrailingSeparator)
{
    // Backslashes become slashes first, then a single trailing one goes: "/a//" gives "/a/", not
    // "/a". A lone root keeps its slash, and doubled separators and ".." parts stay, since this
    // step only converts and does not normalise.
    const TextCase cases[] = {
        {"", ""},
        {"/", "/"},
        {"\\", "/"},
        {"\\a\\b\\", "/a/b"},
        {"/a/", "/a"},
        {"/a//", "/a/"},
        {"a\\b", "a/b"},
        {"a\\\\b", "a//b"},
        {"a\\/b\\", "a//b"},
        {"//server/share", "//server/share"},
        {"\\\\server\\share", "//server/share"},
        {"a/../b", "a/../b"},
        {"a\\..\\b", "a/../b"},
        {"c:/Mixed\\Case", "c:/Mixed/Case"},
        {"/\xC3\xA9t\xC3\xA9\\x", "/\xC3\xA9t\xC3\xA9/x"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(ToUtf8(Wrap().MakePlatformPath(Text(c.input))), c.expected) << "input " << c.input;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSysWrapText, AbsoluteMeansALeadingSeparatorOfEitherKind)
{
    struct Case
    {
        const char* path;
        bool absolute;
    };
    // A drive letter does not make a path absolute here: "c:/a" counts as relative because it does
    // not begin with a separator.
    const Case cases[] = {{"/a", true},  {"/", true},  {"\\a\\b", true}, {"//server", true},
                          {"a/b", false}, {"", false}, {"./a", false},   {"c:/a", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Wrap().IsAbsolutePath(Text(c.path)), c.absolute) << "path " << c.path;
}

TEST_F(FileSysWrapText, NormalizePathResolvesDotsAndKeepsLeadingParents)
{
    // A ".." removes the part before it if there is one and is kept otherwise. In "a/../../b" the
    // first ".." removes "a", the second finds nothing left and stays, giving "../b". Only a whole
    // part of two dots counts, so "a..b" and "..b" are ordinary names.
    const TextCase cases[] = {
        {"./a", "a"},
        {"/a/./b", "/a/b"},
        {"/a/././b", "/a/b"},
        {"/a/.", "/a"},
        {"/a/b/../c", "/a/c"},
        {"/a/b/c/../../d", "/a/d"},
        {"a/b/../c", "a/c"},
        {"b/../c", "c"},
        {"b/..", ""},
        {"../../a", "../../a"},
        {"../b/../c", "../c"},
        {"a/../../b", "../b"},
        {"a..b/c", "a..b/c"},
        {"a/..b/c", "a/..b/c"},
        {"/a/..", "/"},
        {"/.", "/"},
        {"/", "/"},
        // ".." right below the root removes the root, as it removes a drive name.
        {"/..", ""},
        {"a\\b\\..\\c\\", "a/c"},
        {"", ""},
    };
    for (const TextCase& c : cases)
    {
        // The preset text shows that the result is written even where it is empty, as for "b/..".
        Qo_String out("unchanged");
        EXPECT_TRUE(Wrap().NormalizePath(Text(c.input), out)) << "input " << c.input;
        EXPECT_EQ(ToUtf8(out), c.expected) << "input " << c.input;
    }
}

TEST_F(FileSysWrapText, MakeRelativePathLeadsFromTheBaseToTheTarget)
{
    struct Case
    {
        const char* base;
        const char* target;
        bool found;
        const char* expected;
    };
    // The result climbs one ".." for each base part that is not shared, then descends to the
    // target: from "/a/b/c" to "/a/x" only "a" is shared, so "b" and "c" give "../../x". A target
    // below the base starts with "./". Two absolute paths share at least the root, while relative
    // ones need a common first part, and mixing the two kinds fails.
    const Case cases[] = {
        {"/a", "/a/b", true, "./b"},
        {"/a", "/a/b/c.txt", true, "./b/c.txt"},
        {"/a/b", "/a", true, ".."},
        {"/a/b/c", "/a", true, "../.."},
        {"/a", "/a", true, "."},
        {"/ab", "/a", true, "../a"},
        {"/a", "/ab", true, "../ab"},
        {"/a/b/c", "/a/x", true, "../../x"},
        {"/x/y", "/a", true, "../../a"},
        // The base's separator right where the texts part is not shared: "/ax" is no entry of "/a".
        {"/a/b", "/ax", true, "../../ax"},
        {"/", "/a", true, "./a"},
        {"/a/b", "/", true, "../.."},
        {"/", "/", true, "."},
        {"/a/./b/", "\\a\\c", true, "../c"},
        {"a/b", "a/c", true, "../c"},
        {"a/b", "c/d", false, "unchanged"},
        {"/a", "a", false, "unchanged"},
        {"a", "/a", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        // On failure the output must keep this text, which is why the failing rows expect
        // "unchanged".
        Qo_String out("unchanged");
        EXPECT_EQ(Wrap().MakeRelativePath(Text(c.base), Text(c.target), out), c.found)
            << "base " << c.base << " target " << c.target;
        EXPECT_EQ(ToUtf8(out), c.expected) << "base " << c.base << " target " << c.target;
    }
}

TEST_F(FileSysWrapText, NamePartsOfAPath)
{
    struct Case
    {
        const char* path;
        const char* name;
        const char* stem;
        const char* extension;
        const char* directory;
    };
    // A trailing separator is dropped before splitting, so "/dir/" is named "dir". The last dot of
    // the name divides stem from extension: ".cfg" has an empty stem, and the dot in "/x.y/file"
    // belongs to the directory and is ignored. The directory part comes back with slashes, except
    // that a lone backslash stays as it is.
    const Case cases[] = {
        {"/dir/", "dir", "dir", "", "/"},
        {"file", "file", "file", "", ""},
        {"a.tar.gz", "a.tar.gz", "a.tar", "gz", ""},
        {".cfg", ".cfg", "", "cfg", ""},
        {"/x.y/file", "file", "file", "", "/x.y"},
        {"/a/b/c.txt", "c.txt", "c", "txt", "/a/b"},
        {"a\\b\\c.txt", "c.txt", "c", "txt", "a/b"},
        {"/", "", "", "", "/"},
        {"\\", "", "", "", "\\"},
    };
    for (const Case& c : cases)
    {
        const Qo_String path = Text(c.path);
        EXPECT_EQ(ToUtf8(Wrap().GetFileName(path)), c.name) << "path " << c.path;
        EXPECT_EQ(ToUtf8(Wrap().GetFileNameWithoutExtension(path)), c.stem) << "path " << c.path;
        EXPECT_EQ(ToUtf8(Wrap().GetFileExtension(path)), c.extension) << "path " << c.path;
        EXPECT_EQ(ToUtf8(Wrap().GetDirectoryPart(path)), c.directory) << "path " << c.path;
    }
}

TEST_F(FileSysWrapText, AddTrailingSeparatorLeavesEmptyAndEndingPathsAlone)
{
    // A path that already ends in a separator gets no second one, and an empty path stays empty
    // rather than turning into the root.
    const TextCase cases[] = {{"", ""}, {"/a", "/a/"}, {"/a/", "/a/"}, {"/", "/"}, {"a", "a/"}};
    for (const TextCase& c : cases)
        EXPECT_EQ(ToUtf8(Wrap().AddTrailingSeparator(Text(c.input))), c.expected) << "input " << c.input;
}

TEST_F(FileSysWrapText, SeparateStringSplitsAtTheFirstOrLastOccurrence)
{
    struct Case
    {
        const char* text;
        const char* separator;
        bool first;
        const char* left;
        const char* right;
    };
    // Without a match the whole text goes to the left part and the right part becomes empty, in
    // both search directions. The separator may be longer than one character: the last "::" in
    // "a::b::c" leaves "a::b" and "c".
    const Case cases[] = {
        {"a/b/c", "/", true, "a", "b/c"},
        {"a/b/c", "/", false, "a/b", "c"},
        {"abc", "/", true, "abc", ""},
        {"abc", "/", false, "abc", ""},
        {"/abc", "/", false, "", "abc"},
        {"abc/", "/", true, "abc", ""},
        {"", "/", false, "", ""},
        {"a::b::c", "::", false, "a::b", "c"},
        {"abc", "", true, "abc", ""},
    };
    for (const Case& c : cases)
    {
        // Both outputs start with old text, so a row expecting an empty part also proves that the
        // part was cleared.
        Qo_String left("old");
        Qo_String right("old");
        CGUIFileSysWrap::SeparateString(Text(c.text), left, right, Text(c.separator), c.first);
        EXPECT_EQ(ToUtf8(left), c.left) << "text " << c.text << " first " << c.first;
        EXPECT_EQ(ToUtf8(right), c.right) << "text " << c.text << " first " << c.first;
    }
    // The table's empty separator is searched from the front, and that form logs nothing.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSysWrapText, SeparateStringLogsAnEmptySeparatorInTheLastOccurrenceForm)
{
    Qo_String left;
    Qo_String right("old");
    // Searching from the back, the same empty separator gives the same split as a missing one but
    // also logs an error.
    CGUIFileSysWrap::SeparateString(Text("a/b"), left, right, Qo_String(), false);
    EXPECT_EQ(ToUtf8(left), "a/b");
    EXPECT_EQ(ToUtf8(right), "");
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR: CGUIFileSysWrap::SeparateString: The length of separator is 0.\n"});
}

TEST_F(FileSysWrapText, SplittingIntoOneOfItsOwnInputsWorks)
{
    Qo_String text("dir/name");
    Qo_String right;
    // The text is also the left output, so writing "dir" into it must not spoil the "name" still
    // to be taken from the original.
    CGUIFileSysWrap::SeparateString(text, text, right, Qo_String("/"), true);
    EXPECT_EQ(ToUtf8(text), "dir");
    EXPECT_EQ(ToUtf8(right), "name");
}

TEST_F(FileSysWrapText, MakeAbsolutePathCopiesAbsolutePathsAndResolvesRelativeOnes)
{
    Qo_String out;
    // An absolute path is copied as it stands, with its ".." left in; only relative paths are
    // joined to the current path and normalised.
    EXPECT_TRUE(Wrap().MakeAbsolutePath(Text("/a/../b"), out));
    EXPECT_EQ(ToUtf8(out), "/a/../b");

    std::string current = std::filesystem::current_path().string();
    // The expectations below are built from this directory, so the test stops if the wrapper's
    // view differs.
    ASSERT_EQ(ToUtf8(Wrap().GetCurrentPath()), current);
    // Run from the root, joining "/" and "/y" would give "//y", so the prefix is emptied.
    if (current == "/")
        current.clear();
    EXPECT_TRUE(Wrap().MakeAbsolutePath(Text("x/../y"), out));
    EXPECT_EQ(ToUtf8(out), current + "/y");
    EXPECT_TRUE(Wrap().MakeAbsolutePath(Text("sub\\file"), out));
    EXPECT_EQ(ToUtf8(out), current + "/sub/file");
}

TEST_F(FileSysWrapText, CountSeparatorsCountsSlashes)
{
    struct Case
    {
        const char* text;
        int count;
    };
    // Only slashes count; a backslash adds nothing because this function takes the raw text
    // without converting it first.
    const Case cases[] = {{"", 0}, {"a", 0}, {"/a/b", 2}, {"a\\b", 0}, {"//", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Wrap().CountSeparators(c.text), c.count) << "text " << c.text;
}

TEST_F(FileSysWrapText, SeparatorAndDefaultDriveAreTheRoot)
{
    EXPECT_EQ(ToUtf8(Wrap().GetPathSeparator()), "/");
    EXPECT_EQ(ToUtf8(Wrap().GetDefaultDrive()), "/");
}
