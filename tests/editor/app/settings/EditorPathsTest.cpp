/*
 * Checks that the editor's base, resource and simulator folders come from the folder of the
 * running executable, as /proc/self/exe resolves it, and that QEV_PATH does not replace that
 * folder while it exists.
 */
#include "EditorPaths.h"

#include "LogCapture.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

TEST(EditorPathsTest, TheBaseIsTheProgramsFolderAndResourcesLieBelowIt)
{
    const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(ToUtf8(EditorPaths::GetBaseDirectory()), program + "/");
    EXPECT_EQ(ToUtf8(EditorPaths::GetResourcesDirectory()), program + "/Resources/");
    EXPECT_EQ(ToUtf8(EditorPaths::GetSimulatorDirectory()), program + "/Simulator/");
    // Kept: the same text on every call.
    EXPECT_EQ(&EditorPaths::GetResourcesDirectory(), &EditorPaths::GetResourcesDirectory());
    EXPECT_EQ(&EditorPaths::GetSimulatorDirectory(), &EditorPaths::GetSimulatorDirectory());
}

TEST(EditorPathsTest, QevPathServesOnlyWhenTheProgramsFolderIsGone)
{
    const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    const std::string other = std::filesystem::canonical(::testing::TempDir()).string();
    // With equal folders the first value of the loop could not show which of the two was used.
    ASSERT_NE(other, program);
    // The null entry stands for an unset variable; the second names a folder that does not exist.
    for (const char* pValue : {other.c_str(), "/no/such/folder", static_cast<const char*>(nullptr)})
    {
        const ScopedEnvironmentVariable path("QEV_PATH", pValue);
        EXPECT_EQ(ToUtf8(EditorPaths::GetBaseDirectory()), program + "/") << (pValue ? pValue : "unset");
    }
}

} // namespace
