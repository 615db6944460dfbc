/*
 * Checks new image registrations against a folder with known files, and looks at two outcomes: the
 * list of source files that clash with a different namesake, and the box that refuses a bad pair.
 * The fixture writes the files and registers one name before each test. A test then builds a
 * command from its two flags and sends parallel lists of files and names through Validate.
 * Afterwards it compares the command's conflict list and the boxes noted during the run. The pairs
 * are matched by position, so the order within both lists matters.
 */
#include "../dialogs/ResourceDialogTestSupport.h"

#include "ImageIDManager.h"
#include "RegisterNewImageCmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace register_new_resource_cmd_test
{

// The checks of new image registrations against the images folder
// "list/List/images", which holds "same.png" ("one") and "other.png"
// ("old"); the project has the image IMG_TAKEN.
class RegisterNewResourceCmdTest : public ResourceDialogTest
{
protected:
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        MakeFolder("list/List/images");
        MakeFolder("outside");
        // The contents decide the outcome, not the names alone: "one" stands on both sides of
        // same.png, "old" meets "new" for other.png, and fresh.png has no namesake in the images
        // folder.
        MakeFile("list/List/images/same.png", "one");
        MakeFile("list/List/images/other.png", "old");
        MakeFile("outside/same.png", "one");
        MakeFile("outside/other.png", "new");
        MakeFile("outside/fresh.png", "fresh");
        // An ID above 0 means the name was registered. Without it the case of a name already held
        // would test nothing, so the set-up asserts it.
        ASSERT_GT(Images().AddImage(Utf8Text("IMG_TAKEN"), TextOf("list/List/images/same.png"), false, false, 0), 0);
    }
    qev::ImageIDManager& Images() { return *Workspace().GetImageIDM(); }
    static Qo_TListDoubleLinked<Qo_String> ListOf(const std::vector<std::string>& texts)
    {
        Qo_TListDoubleLinked<Qo_String> list;
        for (const std::string& text : texts)
            list.AddAtEnd(Utf8Text(text));
        return list;
    }
    Qo_String Folder() { return TextOf("list/List/images/"); }
    bool Validate(qev::RegisterNewResourceCmd& command, const std::vector<std::string>& files,
                  const std::vector<std::string>& ids)
    {
        // An empty file stays empty here. Passed through PathOf it would become a path, and the
        // case of an empty file would no longer reach the command.
        std::vector<std::string> paths;
        for (const std::string& file : files)
            paths.push_back(file.empty() ? file : PathOf(file));
        return command.ValidateNewResources(Images(), Folder(), ListOf(paths), ListOf(ids));
    }
};

TEST_F(RegisterNewResourceCmdTest, OnlyFilesThatWouldReplaceADifferentNamesakeAreListed)
{
    qev::RegisterNewImageCmd command(false, false);
    ASSERT_TRUE(Validate(command, {"outside/same.png", "outside/other.png", "outside/fresh.png"},
                         {"IMG_SAME", "IMG_OTHER", "IMG_FRESH"}));
    EXPECT_EQ(ToUtf8(command.GetConflictingFilesText()), PathOf("outside/other.png") + "\n");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});

    // Each run starts a new list.
    ASSERT_TRUE(Validate(command, {"outside/other.png", "outside/other.png"}, {"IMG_1", "IMG_2"}));
    EXPECT_EQ(ToUtf8(command.GetConflictingFilesText()),
              PathOf("outside/other.png") + "\n" + PathOf("outside/other.png") + "\n");
    // The run before left two entries for the same file; a run without a clash must bring the
    // count back to 0.
    ASSERT_TRUE(Validate(command, {"outside/fresh.png"}, {"IMG_FRESH"}));
    EXPECT_EQ(command.GetConflictingFiles().GetCount(), 0u);
}

TEST_F(RegisterNewResourceCmdTest, TheFirstBadPairIsRefusedWithOneBox)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> ids;
        std::string box;
    };
    // In the last case the first pair has a good name and a clashing file, which alone is no
    // reason to refuse. The box therefore names "IMG TWO", the first pair that fails.
    const Case cases[] = {
        {"lists of unequal length", {"outside/fresh.png"}, {"IMG_A", "IMG_B"}, Box(521, "T596", "T597")},
        {"an empty name", {"outside/fresh.png"}, {""}, Box(521, "T596", "T597")},
        {"an empty file", {""}, {"IMG_A"}, Box(521, "T596", "T597")},
        {"a name held", {"outside/fresh.png"}, {"IMG_TAKEN"}, Box(521, "T594", "T595 (IMG_TAKEN)")},
        {"a name that is no C identifier", {"outside/fresh.png"}, {"1IMG"}, Box(521, "T596", "T729 (1IMG)")},
        {"the second pair bad", {"outside/other.png", "outside/fresh.png"}, {"IMG_A", "IMG TWO"},
         Box(521, "T596", "T729 (IMG TWO)")},
    };
    for (const Case& c : cases)
    {
        qev::RegisterNewImageCmd command(false, false);
        EXPECT_FALSE(Validate(command, c.files, c.ids)) << c.what;
        // The whole list is compared, so a second box from the same run would fail the case as
        // well.
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.what;
    }
    // IMG_A stood in a good pair ahead of a bad one, and still is not registered: validation
    // leaves the image table as it was.
    EXPECT_FALSE(Images().HasName(Utf8Text("IMG_A")));
}

TEST_F(RegisterNewResourceCmdTest, AnAnswerToTheClashQuestionPassesAtOnce)
{
    struct Case
    {
        bool bOverwrite;
        bool bKeep;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}})
    {
        qev::RegisterNewImageCmd command(c.bOverwrite, c.bKeep);
        // With both flags off this input would be refused: one file against two names, a name
        // already held, and one that is no C identifier. Either flag alone lets it through.
        EXPECT_TRUE(Validate(command, {"outside/other.png"}, {"IMG_TAKEN", "1IMG"})) << c.bOverwrite;
        EXPECT_EQ(command.GetConflictingFiles().GetCount(), 0u) << c.bOverwrite;
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{}) << c.bOverwrite;
    }
}

} // namespace register_new_resource_cmd_test
