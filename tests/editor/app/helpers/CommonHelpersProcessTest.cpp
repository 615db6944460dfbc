/*
 * Checks the two ways CommonHelpers starts a program and waits for it: RunProcessAndWait splits
 * one parameter text into words, ExecuteAndWait takes the arguments as a list. Both run a small
 * shell script that reports its working directory and arguments in a file, which the tests compare
 * with what they passed. Programs that cannot start are shared by both tests of failure.
 */
#include "CommonHelpers.h"
#include "EditorAppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// A script that writes its working directory and then each argument on a
// line of its own into "out.txt" beside it.
class CommonHelpersProcess : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        MakeFolder("work");
        // The script finds its own folder through $0, because its working directory is "work". The
        // first line is written with > and starts the file anew; the arguments are appended with
        // >>.
        MakeFile("report.sh", "#!/bin/sh\npwd > \"$(dirname \"$0\")/out.txt\"\n"
                              "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$(dirname \"$0\")/out.txt\"; done\n");
        // Without the execute permission the script could not be started; "add" keeps the
        // permissions it already has.
        std::filesystem::permissions(m_Dir / "report.sh", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

    struct ProgramCase
    {
        const char* name;
        Qo_String program;
        Qo_String directory;
    };
    // Programs that cannot start.
    std::vector<ProgramCase> CannotStart() const
    {
        // In the second row the program exists, so only the missing folder can make the start
        // fail.
        return {{"missing program", TextOf("absent.sh"), TextOf("work")},
                {"missing folder", TextOf("report.sh"), TextOf("no_folder")}};
    }
};

TEST_F(CommonHelpersProcess, TheProgramRunsWithItsWordsInItsFolderAndIsWaitedFor)
{
    struct Case
    {
        const char* parameters;
        std::string arguments;
    };
    // Blanks and tabs separate words, and quotes hold a word together and are dropped. Pieces that
    // touch join: x"y z" is the single word "xy z". An empty pair of quotes still counts as an
    // argument.
    const Case cases[] = {
        {"", ""},
        {"one two", "[one]\n[two]\n"},
        {"  \"with blank\"\tx\"y z\" ", "[with blank]\n[xy z]\n"},
        // No shell sees the words: its special characters stay as they are.
        {"$HOME ;rm *", "[$HOME]\n[;rm]\n[*]\n"},
        {"\"\"", "[]\n"},
    };
    for (const Case& c : cases)
    {
        // Without this, the output of the row before could stand in for a program that never ran.
        std::filesystem::remove(m_Dir / "out.txt");
        EXPECT_TRUE(CommonHelpers::RunProcessAndWait(TextOf("report.sh"), TextOf("work"), Qo_String(c.parameters)))
            << c.parameters;
        // Waited for: the output is complete when the call returns.
        EXPECT_EQ(ReadFile("out.txt"), PathOf("work") + "\n" + c.arguments) << c.parameters;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CommonHelpersProcess, AProgramThatCannotStartIsAFailure)
{
    const std::vector<ProgramCase> cases = CannotStart();
    for (const ProgramCase& c : cases)
    {
        // Each case must add exactly one line, so the log starts empty every time.
        m_Log.lines.clear();
        EXPECT_FALSE(CommonHelpers::RunProcessAndWait(c.program, c.directory, Qo_String(""))) << c.name;
        ASSERT_EQ(m_Log.lines.size(), 1u) << c.name;
        EXPECT_EQ(m_Log.lines[0], "ERROR: CommonHelpers::RunProcessAndWait: Could not start '" + ToUtf8(c.program) +
                                      "' in '" + ToUtf8(c.directory) + "'.\n")
            << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "out.txt"));
}

TEST_F(CommonHelpersProcess, ExecuteAndWaitPassesEachArgumentWholeAndTellsTheExitCode)
{
    MakeFile("exit3.sh", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(m_Dir / "exit3.sh", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    // In a list nothing is split or unquoted: the quotes around the second argument reach the
    // program, and the empty string stays an argument.
    EXPECT_TRUE(CommonHelpers::ExecuteAndWait(TextOf("report.sh"), TextOf("work"),
                                              {Utf8Text("with blank"), Utf8Text("\"quoted\""), Qo_String(),
                                               Utf8Text("$HOME;*")}));
    EXPECT_EQ(ReadFile("out.txt"), PathOf("work") + "\n[with blank]\n[\"quoted\"]\n[]\n[$HOME;*]\n");

    std::vector<ProgramCase> cases = CannotStart();
    // This program starts and ends normally, but an exit code other than 0 is a failure too.
    cases.push_back({"exit code 3", TextOf("exit3.sh"), TextOf("work")});
    for (const ProgramCase& c : cases)
        EXPECT_FALSE(CommonHelpers::ExecuteAndWait(c.program, c.directory, {})) << c.name;
}

} // namespace
