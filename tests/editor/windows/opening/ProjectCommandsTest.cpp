/*
 * Checks that two project commands still finish when they have nothing to work with: loading
 * without an editor logs one error, and reopening without a recent project logs nothing. The
 * fixture creates the user settings first and listens to the registry's trace, so that m_Log
 * collects what a command writes.
 */
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "LoadProjectCmd.h"
#include "LogCapture.h"
#include "OpenLastEditedProjectCmd.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ProjectCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qev::UserSettingsWin::CreateInstance(nullptr);
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    void TearDown() override
    {
        // Detached while m_Log still exists, since the trace was given its address and the log
        // dies with the fixture.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        qev::UserSettings::DeleteInstance();
    }

    LogCapture m_Log;
};

TEST_F(ProjectCommandsTest, WithoutTheEditorLoadingAProjectIsLoggedAndEnds)
{
    struct Case
    {
        const char* folder;
        const char* name;
    };
    // The folder has to come back as it was given, with or without the closing slash.
    const Case cases[] = {{"/p", "demo"}, {"/p/", "demo"}};
    for (const Case& c : cases)
    {
        qev::LoadProjectCmd command{Qo_String(c.folder), Qo_String(c.name)};
        EXPECT_EQ(ToUtf8(command.GetFolder()), c.folder);
        EXPECT_EQ(ToUtf8(command.GetName()), c.name);
        m_Log.lines.clear();
        // Reset first, so that the check after Do shows that Do itself ended the command.
        command.SetFinished(false);
        command.Do();
        EXPECT_TRUE(command.IsFinished()) << c.folder;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: LoadProjectCmd::OpenProjectStep: NULL.\n"})
            << c.folder;
    }
}

TEST_F(ProjectCommandsTest, WithoutARecentProjectReopeningDoesNothing)
{
    qev::OpenLastEditedProjectCmd command;
    EXPECT_TRUE(command.GetPath().IsEmpty());
    command.SetFinished(false);
    command.Do();
    EXPECT_TRUE(command.IsFinished());
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
