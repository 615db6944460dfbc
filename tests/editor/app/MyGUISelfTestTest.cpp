/*
 * Runs the application's "selftest" start against a home directory inside the test's folder. Each
 * start builds a new application object, which creates a workspace below HOME and saves a project
 * there. The tests then compare the files on disk, the log lines and the registered CGUI instance.
 * One test covers a repeated run, the other covers starts that must throw.
 */
#include "MyGUITestSupport.h"

#include "CGUIException.h"
#include "LogCapture.h"
#include "ScopedEnvironmentVariable.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace
{

// The self test with the user's home in the test's folder.
class MyGUISelfTest : public MyGUITest
{
protected:
    void SetUp() override
    {
        MyGUITest::SetUp();
        m_pHome = std::make_unique<ScopedEnvironmentVariable>("HOME", PathOf("home").c_str());
    }
    void TearDown() override
    {
        // The base class destroys the application object here, so HOME still points into the
        // test's folder while that object goes away.
        MyGUITest::TearDown();
        m_pHome.reset();
    }

    // Direct entries only, by bare name. The set makes comparisons independent of the unspecified
    // order in which a directory is iterated.
    std::set<std::string> Files(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::unique_ptr<ScopedEnvironmentVariable> m_pHome;
};

TEST_F(MyGUISelfTest, TheSelfTestSavesItsProjectAndASecondRunReusesTheFolders)
{
    MakeFolder("home");
    qev::MyGUI& gui = Start({"selftest"});
    const std::string project = "home/QEV_TestWorkspace/TestGUI";
    ASSERT_TRUE(IsFolder(project));
    EXPECT_EQ(ToUtf8(gui.GetWorkspace()->GetWorkspaceDirectory()), PathOf(project) + "/");
    EXPECT_EQ(ToUtf8(gui.GetWorkspace()->GetSettings()->GetWorkspaceName()), "TestGUI");
    const std::set<std::string> files = Files(project);
    for (const char* name : {"TestGUI.qvp", "TestGUI_data.xml", "TestGUI_dialogs.xml", "ExportConfig.xml",
                             "ObjectHandles.xml", "AnimationProperties.xml", "dialogs"})
        EXPECT_EQ(files.count(name), 1u) << name;

    // What the first run left stays; the project is written over.
    MakeFile("home/QEV_TestWorkspace/note.txt", "kept");
    MakeFile(project + "/TestGUI.qvp", "older");
    // Start destroys the first application object before it makes the next, so the reference gui
    // must not be used from here on.
    Start({"selftest"});
    EXPECT_EQ(ReadFile("home/QEV_TestWorkspace/note.txt"), "kept");
    EXPECT_EQ(Files(project), files);
    EXPECT_NE(ReadFile(project + "/TestGUI.qvp"), "older");
}

TEST_F(MyGUISelfTest, ASelfTestThatCannotUseItsFolderFailsTheStart)
{
    struct Case
    {
        const char* what;
        bool bHome;
        bool bFileInPlace;
        const char* logged;
    };
    const Case cases[] = {
        {"no home directory", false, false, "ERROR: MyGUI::Test: User's home directory does not exist.\n"},
        {"a file in the folder's place", true, true,
         "ERROR: MyGUI::Test: Could not change to test workspace directory.\n"},
    };
    for (const Case& c : cases)
    {
        // Each case starts without a home folder. In the first case HOME stays set but names a
        // folder that does not exist.
        std::filesystem::remove_all(m_Dir / "home");
        if (c.bHome)
            MakeFolder("home");
        if (c.bFileInPlace)
            MakeFile("home/QEV_TestWorkspace", "a file");
        m_Log.lines.clear();
        // The exception leaves m_pGui null, because Start empties it before it builds the new
        // object. The final Start relies on no instance being left registered.
        EXPECT_THROW(Start({"selftest"}), CGUIException) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_EQ(CGUI::GetInstance(), nullptr) << c.what;
        EXPECT_EQ(IsFolder("home"), c.bHome) << c.what;
        if (c.bFileInPlace)
        {
            EXPECT_EQ(ReadFile("home/QEV_TestWorkspace"), "a file") << c.what;
        }
    }
    // A new application object can be made.
    EXPECT_NO_THROW(Start());
}

} // namespace
