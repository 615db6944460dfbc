#include "CGUI.h"
#include "NewProjectEditorTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class MyGUIQuitTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
    }
};

// The system asks the editor to end while no window can be seen, so no one
// can be asked about the project: the editor ends at once and says what it
// did not save, in its log and in its exit code.
TEST_F(MyGUIQuitTest, AnUnattendedQuitEndsAtOnceAndNamesTheUnsavedProject)
{
    struct Case
    {
        const char* name;
        bool bModified;
        int iExitCode;
        std::vector<std::string> log;
    } cases[] = {
        {"a saved project", false, 0, {}},
        {"a modified project", true, 1,
         {"ERROR: MyGUI::QuitUnattended: The editor was asked to end while no window can be seen; the unsaved "
          "changes of the project 'List' in '" +
          ToUtf8(Workspace().GetWorkspaceDirectory()) + "' are not saved.\n"}},
    };
    for (const Case& c : cases)
    {
        if (c.bModified)
            AddDialogs({"Start"});
        m_Log.lines.clear();
        ASSERT_TRUE(m_pGui->RunOnce()) << c.name;
        m_pGui->QuitUnattended();
        EXPECT_FALSE(CGUI::IsRunning()) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
        EXPECT_EQ(m_pGui->GetExitCode(), c.iExitCode) << c.name;
    }
}

} // namespace
