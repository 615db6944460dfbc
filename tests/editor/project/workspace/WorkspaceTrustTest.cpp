// Whether opening a project loads the plug-in libraries of its folder: the
// question the first open of a folder asks, the answers kept per folder, and
// the command line's decision that stands alone.

#include "OpenEditorTestSupport.h"

#include "ChangeStateManager.h"

#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIEventHandler.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIText.h"
#include "DialogManager.h"
#include "ExtensionManager.h"
#include "MainWindowStandIn.h"
#include "MessageBoxCmd.h"
#include "MessageBoxWindow.h"
#include "PluginManager.h"
#include "ProgressDialog.h"
#include "QEVController.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

class WorkspaceTrustTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        LoadNumberedTexts();
        // The presenter answers every question as the test says and notes
        // it; boxes that only inform count as read.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            if (box.GetButtonCount() < 2)
                return 0;
            std::string question = std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + ": " +
                                   ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                question += " [" + ToUtf8(qev::MessageBoxCmd::Text(button.iTextID)) + "]";
            m_Questions.push_back(question);
            return m_iAnswer;
        });
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        OpenEditorTest::TearDown();
    }

    // A closed project "Demo" in the folder, with a test plug-in beside its
    // files, as a project that came from elsewhere: no answer is kept for
    // its folder. The project folder.
    std::string MakeProjectWithPlugin(const std::string& folder)
    {
        MakeFolder(folder);
        Workspace().Create(TextOf(folder), Utf8Text("Demo"));
        Workspace().Close(false);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        const std::string project = PathOf(folder + "/Demo");
        qev::UserSettings::GetInstance()->ForgetProjectFolderTrust(Utf8Text(project + "/"));
        std::filesystem::copy_file(std::filesystem::path(VELTRA_TEST_PLUGIN_DIR) / "AlphaPlugin.so",
                                   std::filesystem::path(project) / "AlphaPlugin.so");
        return project;
    }

    // Opens as the project-loading command does: one call per main-loop
    // turn, the queued commands running between the calls.
    void OpenAsTheEditor(const std::string& folder)
    {
        CGUICommandHandler* pCommands = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
        int calls = 0;
        while (Workspace().Open(Utf8Text(folder), Utf8Text("Demo"), false))
        {
            pCommands->Process();
            ASSERT_LT(++calls, 100) << "the open waits for ever";
        }
        pCommands->Process();
    }

    unsigned LoadedPlugins()
    {
        return m_pGui->GetQEVController()->GetExtensionManager()->GetPluginManager()->GetPluginCount();
    }
    unsigned StepsDone()
    {
        return dynamic_cast<qev::ProgressDialog*>(m_pGui->GetDialogManager()->GetDialog(871))->GetStepsDone();
    }
    static std::string NotLoaded(const std::string& project)
    {
        return "INFO: Workspace::Open: The custom extensions of '" + project + "/' are not loaded.\n";
    }
    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }
    static std::string Question(const std::string& project)
    {
        return "521 T837: T838\n \n" + project + "/ [T839] [T840]";
    }
    // The stored answer for the folder: "none", "trusted" or "not trusted".
    static std::string Stored(const std::string& project)
    {
        bool bTrusted = false;
        if (!qev::UserSettings::GetInstance()->FindProjectFolderTrust(Utf8Text(project + "/"), bTrusted))
            return "none";
        return bTrusted ? "trusted" : "not trusted";
    }

    std::vector<std::string> m_Questions;
    int m_iAnswer = -1;
};

TEST_F(WorkspaceTrustTest, AProjectTheUserMadeIsTrustedAndItsFirstReopenAsksNothing)
{
    MakeFolder("made");
    Workspace().Create(TextOf("made"), Utf8Text("Demo"));
    const std::string project = PathOf("made/Demo");
    EXPECT_EQ(Stored(project), "trusted");
    EXPECT_TRUE(Workspace().IsProjectFolderTrusted());
    Workspace().Close(false);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
    std::filesystem::copy_file(std::filesystem::path(VELTRA_TEST_PLUGIN_DIR) / "AlphaPlugin.so",
                               std::filesystem::path(project) / "AlphaPlugin.so");
    m_iAnswer = 1;
    OpenAsTheEditor(project);
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(m_Questions, std::vector<std::string>{});
    EXPECT_EQ(LoadedPlugins(), 1u);
    Workspace().Close(false);
}

TEST_F(WorkspaceTrustTest, TheFirstOpenOfAFolderAsksAndTheAnswerDecidesAndIsKept)
{
    struct Case
    {
        const char* what;
        int answer;
        bool bLoads;
        const char* stored;
    };
    const Case cases[] = {
        {"trusted", 0, true, "trusted"},
        {"not trusted", 1, false, "not trusted"},
        {"closed without an answer", -1, false, "none"},
    };
    int folder = 0;
    for (const Case& c : cases)
    {
        // Each case is a folder of its own: an answer for one folder is no
        // answer for the next.
        const std::string project = MakeProjectWithPlugin("case" + std::to_string(++folder));
        m_iAnswer = c.answer;
        m_Questions.clear();
        m_Log.lines.clear();
        OpenAsTheEditor(project);
        ASSERT_FALSE(Workspace().IsUninitialized()) << c.what;
        EXPECT_EQ(m_Questions, std::vector<std::string>{Question(project)}) << c.what;
        EXPECT_EQ(LoadedPlugins(), c.bLoads ? 1u : 0u) << c.what;
        EXPECT_EQ(Logged("INFO: AlphaPlugin registered its classes.\n"), c.bLoads) << c.what;
        EXPECT_EQ(Logged(NotLoaded(project)), !c.bLoads) << c.what;
        EXPECT_EQ(Workspace().IsProjectFolderTrusted(), c.bLoads) << c.what;
        EXPECT_EQ(Stored(project), c.stored) << c.what;
        const unsigned steps = StepsDone();

        // A stored answer is not asked again, also through another spelling
        // of the folder; without one the next open asks again.
        Workspace().Close(false);
        EXPECT_EQ(LoadedPlugins(), 0u) << c.what;
        m_Questions.clear();
        m_iAnswer = -1;
        OpenAsTheEditor(PathOf("case" + std::to_string(folder) + "/../case" + std::to_string(folder) + "/Demo"));
        EXPECT_EQ(m_Questions.size(), c.answer < 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(LoadedPlugins(), c.bLoads ? 1u : 0u) << c.what;
        // Waiting for the answer counted no step twice.
        EXPECT_EQ(StepsDone(), steps) << c.what;
        Workspace().Close(false);
    }
}

TEST_F(WorkspaceTrustTest, AQuestionNobodyCanSeeTrustsNothingAndDoesNotHoldTheOpen)
{
    const std::string project = MakeProjectWithPlugin("base");
    qev::MessageBoxCmd::ResetPresenter();
    // Called in a plain loop, as without a main loop: the open ends.
    OpenAll(project, "Demo");
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(LoadedPlugins(), 0u);
    EXPECT_TRUE(Logged(NotLoaded(project)));
    EXPECT_EQ(Stored(project), "none");
    EXPECT_TRUE(Boxes().empty());
    Workspace().Close(false);
}

TEST_F(WorkspaceTrustTest, TheCommandLineDecidesAloneAndAsksNobody)
{
    const std::string project = MakeProjectWithPlugin("base");
    struct Case
    {
        const char* what;
        bool bOption;
        bool bStored;
        bool bLoads;
    };
    // The command-line export: only "--load_extensions" loads them.
    const Case cases[] = {
        {"without the option, trusted by the user", false, true, false},
        {"with the option, not trusted by the user", true, false, true},
    };
    for (const Case& c : cases)
    {
        qev::UserSettings::GetInstance()->SetProjectFolderTrust(Utf8Text(project + "/"), c.bStored);
        Workspace().SetProjectFolderTrusted(c.bOption);
        m_Questions.clear();
        m_Log.lines.clear();
        OpenAsTheEditor(project);
        ASSERT_FALSE(Workspace().IsUninitialized()) << c.what;
        EXPECT_TRUE(m_Questions.empty()) << c.what;
        EXPECT_EQ(LoadedPlugins(), c.bLoads ? 1u : 0u) << c.what;
        EXPECT_EQ(Logged(NotLoaded(project)), !c.bLoads) << c.what;
        EXPECT_EQ(Workspace().IsProjectFolderTrusted(), c.bOption) << c.what;
        Workspace().Close(false);
    }
}

TEST_F(WorkspaceTrustTest, TheEditorsOwnBoxHoldsTheOpenUntilAButtonIsPressed)
{
    const std::string project = MakeProjectWithPlugin("base");
    qev::MessageBoxCmd::ResetPresenter();
    MainWindowStandIn mainWindow;
    CGUICommandHandler* pCommands = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    // The open goes on turn by turn until the question is up; it stays
    // there, however many turns pass, until the user answers.
    qev::MessageBoxWindow* pBox = nullptr;
    for (int turn = 0; turn < 100 && pBox == nullptr; ++turn)
    {
        ASSERT_TRUE(Workspace().Open(Utf8Text(project), Utf8Text("Demo"), false));
        pCommands->Process();
        pBox = dynamic_cast<qev::MessageBoxWindow*>(pEvents->GetTopModalDialog());
    }
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(ToUtf8(pBox->GetTitle()), "T837");
    const unsigned steps = StepsDone();
    for (int turn = 0; turn < 5; ++turn)
    {
        EXPECT_TRUE(Workspace().Open(Utf8Text(project), Utf8Text("Demo"), false));
        pCommands->Process();
    }
    EXPECT_EQ(StepsDone(), steps);
    EXPECT_EQ(LoadedPlugins(), 0u);
    // What the reading did is no change: ended meanwhile (a signal, with
    // nobody to see the question), the editor has nothing to save.
    EXPECT_FALSE(Workspace().GetStateManager()->IsModified());

    CGUIButton* pTrust = nullptr;
    for (CGUIObject* pChild : pBox->GetClientArea()->GetChildrenInOrder())
    {
        auto* pButton = dynamic_cast<CGUIButton*>(pChild);
        if (pButton != nullptr && ToUtf8(pButton->GetLabel()->GetText()) == "T839")
            pTrust = pButton;
    }
    ASSERT_NE(pTrust, nullptr);
    pEvents->SimulateClick(pTrust);
    OpenAsTheEditor(project);
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(pEvents->GetTopModalDialog(), nullptr);
    EXPECT_EQ(LoadedPlugins(), 1u);
    EXPECT_EQ(Stored(project), "trusted");
    EXPECT_FALSE(Workspace().GetStateManager()->IsModified());
    Workspace().Close(false);
}

} // namespace
