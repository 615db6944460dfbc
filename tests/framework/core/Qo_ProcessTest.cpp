#include "FreshTempPath.h"
#include "Qo_Process.h"
#include "Qo_Termination.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

TEST(Qo_StartProgram, ReportsWhetherTheProgramStarted)
{
    struct Case
    {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        bool started;
    };
    const Case cases[] = {
        {"no program", "", {}, false},
        {"a program that does not exist", "/nonexistent/qev-opener", {"https://example.org/"}, false},
        // Shell characters are plain text in an argument list.
        {"a program in PATH", "true", {"x; false", "$(false)"}, true},
        {"again, reaping the ended one", "true", {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Qo_StartProgram(c.program, c.arguments), c.started) << c.name;
}

// A wait for a program (an export's script) ends when the system asks the
// editor to end: the program is asked to end as well, and nothing new is
// started while the request is in force. Here the program asks for it
// itself, then would sleep far beyond the wait. The handlers stay for the
// life of a process, so the case runs in a child of its own.
TEST(Qo_RunAndWait, ARequestToEndTheEditorEndsTheProgramItWaitsFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path folder = FreshTempPath("qo_wait_");
    std::filesystem::create_directories(folder);
    EXPECT_EXIT(
        {
            Qo_InstallTerminationRequests();
            const int iCode =
                Qo_RunAndWaitForExitCode("/bin/sh", "", {"-c", "kill -TERM $PPID; exec sleep 30; exit 0"});
            // Ended by the signal, not by itself.
            bool bClean = iCode == -1 && Qo_IsTerminationRequested();
            bClean = bClean && !Qo_RunAndWait("/bin/sh", folder.string(), {"-c", "touch started"});
            Qo_EndTerminationRequest();
            bClean = bClean && Qo_RunAndWaitForExitCode("/bin/sh", folder.string(), {"-c", "exit 3"}) == 3;
            std::exit(bClean ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "started")) << "nothing starts while the request is in force";
    std::filesystem::remove_all(folder);
}

// A folder of the test's own with a program that notes, one line each, its
// process ID, its working directory and its arguments in "notes.txt" where
// it runs.
class StartProgramInTest : public ::testing::Test
{
protected:
    StartProgramInTest() : m_Dir(FreshTempPath("qo_start_"))
    {
        std::filesystem::create_directories(m_Dir / "work dir");
        m_Dir = std::filesystem::canonical(m_Dir);
        Write("noter", "#!/bin/sh\n"
                       "{ echo \"$$\"; pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > notes.txt\n");
        std::filesystem::permissions(m_Dir / "noter", std::filesystem::perms::owner_all);
        Write("plain", "#!/bin/sh\n");
    }
    ~StartProgramInTest() override
    {
        Qo_WaitForStartedPrograms();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_Dir / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> Notes(const std::string& folder) const
    {
        std::ifstream in(m_Dir / folder / "notes.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }

    std::filesystem::path m_Dir;
};

TEST_F(StartProgramInTest, StartsTheProgramInItsFolderWithItsWordsAndReapsIt)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"no arguments", {}},
        // Each word arrives as it is: no shell sees it.
        {"words with blanks and shell characters", {"a b", "$(false)", "x; rm -rf y", "\"q\""}},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(m_Dir / "work dir" / "notes.txt");
        ASSERT_TRUE(Qo_StartProgramIn(PathOf("noter"), PathOf("work dir"), c.arguments)) << c.name;
        Qo_WaitForStartedPrograms();
        std::vector<std::string> notes = Notes("work dir");
        ASSERT_GE(notes.size(), 2u) << c.name;
        // Reaped: no zombie keeps the process's entry.
        EXPECT_FALSE(std::filesystem::exists("/proc/" + notes[0])) << c.name;
        EXPECT_EQ(notes[1], PathOf("work dir")) << c.name;
        EXPECT_EQ(std::vector<std::string>(notes.begin() + 2, notes.end()), c.arguments) << c.name;
    }
}

TEST_F(StartProgramInTest, RefusesWhatCannotBeStartedAndRunsNothing)
{
    struct Case
    {
        const char* name;
        std::string program;
        std::string directory;
    };
    const Case cases[] = {
        {"no program", "", PathOf("work dir")},
        {"a program that does not exist", PathOf("absent"), PathOf("work dir")},
        {"a program that may not run", PathOf("plain"), PathOf("work dir")},
        // Only paths count: the name is not looked up in PATH.
        {"a bare name", "true", PathOf("work dir")},
        {"a working folder that does not exist", PathOf("noter"), PathOf("absent dir")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Qo_StartProgramIn(c.program, c.directory, {})) << c.name;
    Qo_WaitForStartedPrograms();
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "work dir" / "notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "notes.txt"));
}

} // namespace
