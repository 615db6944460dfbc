// The words of the editor's questions and buttons as its English files give
// them: the boxes that the command classes build when they run, every box
// that a button or a key of a window holds, and every button of every
// window answer in words that fit what they do. "Save" and "Don't save"
// answer only a question about saving.

#include "ResourceDialogTestSupport.h"

#include "CGUIBaseButton.h"
#include "CGUIHotkeysBehaviour.h"
#include "ChangeFontCmd.h"
#include "ChangeGenResCmd.h"
#include "ChangeSoundCmd.h"
#include "ChangeStateManager.h"
#include "ConfirmSaveProjectCmd.h"
#include "EditorPaths.h"
#include "EditorTexts.h"
#include "KeyboardEditorDialog.h"
#include "LoadProjectCmd.h"
#include "NewProjectCmd.h"
#include "NewProjectDialog.h"
#include "SaveProjectAsCmd.h"
#include "SaveProjectAsDialog.h"
#include "QEVQuitCmd.h"
#include "ShowTextTruncationDialogCmd.h"
#include "ShownTexts.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace question_wording_test
{

// A box as the user reads it.
struct ReadBox
{
    std::string source;
    std::string title;
    std::string message;
    std::vector<std::string> labels;
};

// The conflict questions of the file-changing commands, which they build
// when the chosen file meets another of its name.
template <class TCommand>
struct Conflict : TCommand
{
    using TCommand::TCommand;
    using TCommand::CreateConflictQuestion;
};

class QuestionWordingTest : public ResourceDialogTest
{
protected:
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        // The words the user reads, not the numbered stand-ins.
        CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->LoadLanguageFile(
            EditorPaths::GetResourcesDirectory() + "LanguageFiles/English.lng");
        qev::EditorTexts::LoadForLanguage(Qo_String("English.lng"));
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Shown.push_back(Read(box, m_Source));
            return -1;
        });
    }

    static ReadBox Read(const qev::MessageBoxCmd& box, const std::string& source)
    {
        ReadBox read{source, ToUtf8(box.GetTitle()), ToUtf8(box.GetMessage()), {}};
        for (int slot = 0; slot < box.GetButtonCount(); ++slot)
            read.labels.push_back(ToUtf8(box.GetButtonLabel(slot)));
        return read;
    }

    // The boxes that the command shows when it runs, with what it queues.
    std::vector<ReadBox> BoxesOf(const std::string& source, CGUICommand* pCommand)
    {
        m_Source = source;
        m_Shown.clear();
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        // An open runs one step a turn.
        for (int turn = 0; turn < 10; ++turn)
            Run();
        return m_Shown;
    }

    // The boxes that the command and the commands run after it are.
    static void CollectBoxes(const CGUICommand* pCommand, const std::string& source, std::vector<ReadBox>& boxes)
    {
        if (pCommand == nullptr)
            return;
        if (const auto* pBox = dynamic_cast<const qev::MessageBoxCmd*>(pCommand))
            boxes.push_back(Read(*pBox, source));
        for (auto* pNode = pCommand->GetAdditionalCmds().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            CollectBoxes(pNode->m_Element.pCommand.Get(), source, boxes);
    }

    // Every box that a button or a key of the object tree holds.
    static void CollectHeldBoxes(const CGUIObject* pObject, const std::string& where, std::vector<ReadBox>& boxes)
    {
        if (pObject == nullptr)
            return;
        const std::string source = where + " object " + std::to_string(pObject->GetObjectID());
        if (const auto* pButton = dynamic_cast<const CGUIBaseButton*>(pObject))
            CollectBoxes(pButton->GetCommand(), source + " button", boxes);
        if (const auto* pKeys = dynamic_cast<const CGUIHotkeysBehaviour*>(pObject->GetBehaviour()))
            for (auto* pNode = pKeys->GetKeyMappings().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                CollectBoxes(pNode->m_Element.pCommand.Get(), source + " key " + std::to_string(pNode->m_Element.iKeyID),
                             boxes);
        if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
            for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
                CollectHeldBoxes(pChild, where, boxes);
    }

    // Every window of the editor, shown once as a user opens it, so that the
    // windows that build their controls on showing have them.
    std::vector<Qo_Int32> ShowEveryWindow()
    {
        std::vector<Qo_Int32> ids;
        for (Qo_Int32 id = 1; id < 2000; ++id)
        {
            if (Registered().GetDialog(id) == nullptr)
                continue;
            ids.push_back(id);
            Registered().ShowDialog(id, 4, 1, 0);
            Run();
            Registered().HideDialog(id);
            Run();
        }
        m_Shown.clear();
        return ids;
    }

    static bool AsksAboutSaving(const ReadBox& box)
    {
        return std::regex_search(box.message, std::regex("\\b[Ss]ave"));
    }

    // The rules every box keeps.
    static void ExpectWellWorded(const ReadBox& box)
    {
        const std::string name = box.source + ": " + box.title + " / " + box.message;
        EXPECT_FALSE(box.message.empty()) << name;
        // A question says in its title what it is about.
        EXPECT_FALSE(box.title.empty()) << name << ": no title";
        EXPECT_FALSE(box.labels.empty()) << name;
        const std::regex unworded("Text [0-9]+");
        EXPECT_FALSE(std::regex_search(box.title + box.message, unworded)) << name;
        std::set<std::string> seen;
        for (const std::string& label : box.labels)
        {
            EXPECT_FALSE(label.empty()) << name;
            EXPECT_FALSE(std::regex_match(label, unworded)) << name;
            // Two buttons of the same words leave the user guessing.
            EXPECT_TRUE(seen.insert(label).second) << name << ": \"" << label << "\" twice";
            if (label == "Save" || label == "Don't save")
            {
                EXPECT_TRUE(AsksAboutSaving(box)) << name << ": \"" << label << "\" answers no question about saving";
            }
        }
    }

    // The project window shown, its folder and name fields filled as the
    // user types them, then the command of its OK button.
    std::vector<ReadBox> BoxesOfProjectWindow(const std::string& source, Qo_Int32 window, ObjectHandle_t folderField,
                                              ObjectHandle_t nameField, CGUICommand* pCommand)
    {
        Registered().ShowDialog(window, 4, 1, 0);
        Run();
        SetFieldText(window, folderField, PathOf("other"));
        SetFieldText(window, nameField, "Old");
        std::vector<ReadBox> boxes = BoxesOf(source, pCommand);
        Registered().HideDialog(window);
        Run();
        return boxes;
    }

    std::string m_Source;
    std::vector<ReadBox> m_Shown;
};

TEST_F(QuestionWordingTest, EveryBoxThatTheCommandsShowAnswersInWordsThatFitTheQuestion)
{
    qev::ChangeStateManager& states = *Workspace().GetStateManager();
    struct Case
    {
        const char* command;
        std::function<std::vector<ReadBox>()> show;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> yesNo{"No", "Yes"};
    // A project that the new one or the copy would replace.
    MakeFolder("other/Old");
    MakeFile("other/Old/Old.qvp", "<project/>");
    const Case cases[] = {
        {"NewProjectCmd",
         [&] {
             return BoxesOfProjectWindow("NewProjectCmd", 679, qev::NewProjectDialog::FOLDER_FIELD_ID,
                                         qev::NewProjectDialog::NAME_FIELD_ID,
                                         new qev::NewProjectCmd(qev::NewProjectCmd::MODE_CHECK));
         },
         yesNo},
        {"SaveProjectAsCmd",
         [&] {
             return BoxesOfProjectWindow("SaveProjectAsCmd", 691, qev::SaveProjectAsDialog::FOLDER_FIELD_ID,
                                         qev::SaveProjectAsDialog::NAME_FIELD_ID,
                                         new qev::SaveProjectAsCmd(qev::SaveProjectAsCmd::STEP_CHECK));
         },
         yesNo},
        {"QEVQuitCmd",
         [&] {
             states.MarkModified();
             return BoxesOf("QEVQuitCmd", new qev::QEVQuitCmd());
         },
         {"Cancel", "No", "Yes"}},
        {"ConfirmSaveProjectCmd (recent project)",
         [&] {
             states.MarkModified();
             return BoxesOf("ConfirmSaveProjectCmd", new qev::ConfirmSaveProjectCmd(TextOf("elsewhere"),
                                                                                   Utf8Text("Other")));
         },
         {"Cancel", "No", "Yes"}},
        {"ShowTextTruncationDialogCmd",
         [&] {
             states.MarkModified();
             return BoxesOf("ShowTextTruncationDialogCmd", new qev::ShowTextTruncationDialogCmd(607, true));
         },
         yesNo},
        {"ChangeSoundCmd", [&] { return BoxesOf("ChangeSoundCmd", Conflict<qev::ChangeSoundCmd>(false).CreateConflictQuestion()); },
         {"Yes", "No"}},
        {"ChangeFontCmd", [&] { return BoxesOf("ChangeFontCmd", Conflict<qev::ChangeFontCmd>(false, false).CreateConflictQuestion()); },
         {"Keep Existing", "Overwrite", "Cancel"}},
        {"ChangeGenResCmd",
         [&] { return BoxesOf("ChangeGenResCmd", Conflict<qev::ChangeGenResCmd>(false).CreateConflictQuestion()); },
         {"Overwrite", "Cancel"}},
        // Last: it closes the project and opens it again.
        {"LoadProjectCmd (a folder nobody answered for)",
         [&] {
             const Qo_String folder = Workspace().GetWorkspaceDirectory();
             Workspace().Close(false);
             qev::UserSettings::GetInstance()->ForgetProjectFolderTrust(folder);
             return BoxesOf("LoadProjectCmd", new qev::LoadProjectCmd(folder, Utf8Text("List")));
         },
         {"Trust", "Do not trust"}},
    };
    for (const Case& c : cases)
    {
        const std::vector<ReadBox> boxes = c.show();
        ASSERT_EQ(boxes.size(), 1u) << c.command;
        ExpectWellWorded(boxes.front());
        EXPECT_EQ(boxes.front().labels, c.labels) << c.command;
    }
}

TEST_F(QuestionWordingTest, EveryBoxThatAButtonOrAKeyOfAWindowHoldsAnswersInWordsThatFitTheQuestion)
{
    const std::vector<Qo_Int32> windows = ShowEveryWindow();
    ASSERT_GT(windows.size(), 50u);
    std::vector<ReadBox> boxes;
    for (Qo_Int32 id : windows)
        CollectHeldBoxes(Registered().GetDialogWindow(id), "window " + std::to_string(id), boxes);
    // The questions of the settings, the project history, the dialog list
    // and the resource windows among them.
    EXPECT_GE(boxes.size(), 8u);
    for (const ReadBox& box : boxes)
        ExpectWellWorded(box);
}

TEST_F(QuestionWordingTest, EveryButtonOfEveryWindowSaysWhatItDoes)
{
    // The buttons that save what their window edits: the keyboard editor's.
    const std::set<std::pair<Qo_Int32, std::string>> saving = {{qev::KeyboardEditorDialog::DIALOG_ID, "Save"}};
    const std::vector<Qo_Int32> windows = ShowEveryWindow();
    ASSERT_GT(windows.size(), 50u);
    const std::regex unworded("Text [0-9]+");
    for (Qo_Int32 id : windows)
        for (const ShownText& shown : ShownTextsOf(Registered().GetDialogWindow(id)))
        {
            const std::string name = "window " + std::to_string(id) + " object " + std::to_string(shown.objectID) +
                                     ": \"" + shown.text + "\"";
            EXPECT_FALSE(std::regex_match(shown.text, unworded)) << name;
            if (!shown.bButton || (shown.text != "Save" && shown.text != "Don't save"))
                continue;
            EXPECT_TRUE(saving.count({id, shown.text}) == 1) << name << " saves nothing";
        }
}

} // namespace question_wording_test
