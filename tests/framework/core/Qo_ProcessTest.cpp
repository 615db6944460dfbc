#include "Qo_Process.h"

#include <gtest/gtest.h>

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

} // namespace
