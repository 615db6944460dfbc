/*
 * Checks that the base and resource folders are derived from the running program's own location.
 */
#include "EditorPaths.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

TEST(EditorPathsTest, TheBaseIsTheProgramsFolderAndResourcesLieBelowIt)
{
    // The link /proc/self/exe names the running binary; parent_path leaves no trailing slash, so
    // the expectations add one.
    const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(ToUtf8(EditorPaths::GetBaseDirectory()), program + "/");
    EXPECT_EQ(ToUtf8(EditorPaths::GetResourcesDirectory()), program + "/Resources/");
    // Kept: the same text on every call.
    EXPECT_EQ(&EditorPaths::GetResourcesDirectory(), &EditorPaths::GetResourcesDirectory());
}

} // namespace
