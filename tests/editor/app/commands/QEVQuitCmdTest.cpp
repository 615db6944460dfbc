/*
 * Sends quit requests through the editor's main loop and checks which question appears, what its
 * buttons would run and whether the loop ends. The fixture replaces the message box by a presenter
 * that writes each box as text into m_Boxes and answers with m_iAnswer, so a test sets the answer,
 * calls Quit() and then reads the result and the boxes. OpenProject() puts a project on disk, on
 * request with an unsaved export path that serves as a marker for whether a save took place.
 */
#include "MyGUITestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUILocalisationHandler.h"
#include "CGUIQuitCmd.h"
#include "ChangeStateManager.h"
#include "MessageBoxCmd.h"
#include "QEVQuitCmd.h"
#include "SaveProjectCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Follows the additional commands by recursion, but only below a save: a save with a quit attached
// gives "save, then quit", a save alone just "save".
std::string DescribeQuitButton(const CGUICommand* pCommand)
{
    if (pCommand == nullptr)
        return "nothing";
    if (dynamic_cast<const qev::SaveProjectCmd*>(pCommand) != nullptr)
    {
        std::string text = "save";
        for (auto* pNode = pCommand->GetAdditionalCmds().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += ", then " + DescribeQuitButton(pNode->m_Element.pCommand.Get());
        return text;
    }
    // The framework's quit, not the editor's question again.
    if (dynamic_cast<const CGUIQuitCmd*>(pCommand) != nullptr &&
        dynamic_cast<const qev::QEVQuitCmd*>(pCommand) == nullptr)
        return "quit";
    // A QEVQuitCmd ends up here too, so a button that would ask again fails the comparison with
    // "quit".
    return "other";
}

// The application object with a language file whose text n is "T<n>" and
// message boxes answered by the test.
class QEVQuitCmdTest : public MyGUITest
{
  protected:
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
        LoadNumberedTexts();
        // The returned number is a position in the button list, not a text ID: for a modified
        // project 2 picks "[8: save, then quit]".
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            std::string text = "box " + std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                text += " [" + std::to_string(button.iTextID) + ": " + DescribeQuitButton(button.pCommand.Get()) + "]";
            m_Boxes.push_back(text);
            return m_iAnswer;
        });
    }
    void TearDown() override
    {
        // The presenter holds a pointer to this fixture and must not outlive it.
        qev::MessageBoxCmd::ResetPresenter();
        Registry()->GetCommandHandler()->RemoveAllCommands();
        MyGUITest::TearDown();
    }

    qev::Workspace& Project()
    {
        return *m_pGui->GetWorkspace();
    }
    void OpenProject(bool bModified)
    {
        MakeFolder("base");
        Project().Create(TextOf("base"), Utf8Text("Demo"));
        if (bModified)
        {
            // This change exists only in memory until a save, so finding it in the project file
            // proves that one ran.
            Project().GetSettings()->SetExportPath(Utf8Text("changed_export_path"));
            Project().GetStateManager()->MarkChanged();
        }
    }
    // Runs a quit request as the main loop does; true when the loop ends.
    bool Quit()
    {
        m_Boxes.clear();
        m_pGui->RunOnce();
        m_pGui->Quit();
        // The request, the box and the chosen button's commands take a turn
        // each at most.
        for (int turn = 0; turn < 4; ++turn)
            if (!m_pGui->RunOnce())
                return true;
        return false;
    }

    std::vector<std::string> m_Boxes;
    // -1 chooses no button, as when the box is closed.
    int m_iAnswer = -1;
};

TEST_F(QEVQuitCmdTest, TheQuestionDependsOnUnsavedChanges)
{
    struct Case
    {
        const char* name;
        bool bOpen;
        bool bModified;
        std::string box;
    };
    const Case cases[] = {
        {"no project", false, false, "box 523 T581/T582 [3: nothing] [6: quit]"},
        {"unmodified project", true, false, "box 523 T581/T582 [3: nothing] [6: quit]"},
        {"modified project", true, true, "box 523 T659/T660 [3: nothing] [9: quit] [8: save, then quit]"},
    };
    for (const Case& c : cases)
    {
        if (c.bOpen)
            OpenProject(c.bModified);
        // Choosing the button without a command keeps the loop running.
        m_iAnswer = 0;
        EXPECT_FALSE(Quit()) << c.name;
        // Comparing the whole list also proves that the request asked exactly once.
        EXPECT_EQ(m_Boxes, std::vector<std::string>{c.box}) << c.name;
        if (c.bOpen)
            Project().Close(false);
        std::filesystem::remove_all(PathOf("base"));
    }
}

TEST_F(QEVQuitCmdTest, OnlyTheChosenQuitEndsTheEditorAndTheSaveComesFirst)
{
    struct Case
    {
        const char* name;
        bool bModified;
        int answer;
        bool bEnds;
        bool bSaved;
    };
    const Case cases[] = {
        {"unmodified, stay", false, 0, false, false},
        {"unmodified, quit", false, 1, true, false},
        {"unmodified, box closed", false, -1, false, false},
        {"modified, stay", true, 0, false, false},
        {"modified, quit without saving", true, 1, true, false},
        {"modified, save and quit", true, 2, true, true},
    };
    for (const Case& c : cases)
    {
        OpenProject(c.bModified);
        m_iAnswer = c.answer;
        EXPECT_EQ(Quit(), c.bEnds) << c.name;
        // The file must be read before the folder is removed below. Unmodified cases never set the
        // marker, hence false even when they quit.
        EXPECT_EQ(ReadFile("base/Demo/Demo.qvp").find("changed_export_path") != std::string::npos, c.bSaved) << c.name;
        Project().Close(false);
        std::filesystem::remove_all(PathOf("base"));
    }
}

TEST_F(QEVQuitCmdTest, AFailedSaveKeepsTheEditorRunning)
{
    OpenProject(true);
    // A stand-in for a file that cannot be written: a folder in its place.
    std::filesystem::remove(PathOf("base/Demo/Demo.qvp"));
    MakeFolder("base/Demo/Demo.qvp");
    m_iAnswer = 2;
    EXPECT_FALSE(Quit());
    ASSERT_EQ(m_Boxes.size(), 2u);
    // The first box is the question, the second reports the failed save. A result of 0 from rfind
    // means that the text starts with this prefix.
    EXPECT_EQ(m_Boxes[1].rfind("box 522 ", 0), 0u) << m_Boxes[1];
    // The failed save must leave the change marked and must not let the attached quit run.
    EXPECT_TRUE(Project().GetStateManager()->IsModified());
    Project().Close(false);
}

} // namespace
