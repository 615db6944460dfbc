/*
 * Decides what follows when the user wants a new, another or a recent project, and puts a question
 * first if the open project has unsaved changes. Do prepares the follow-up command for the case at
 * hand and queues it directly when nothing can be lost. Otherwise AskToSave queues a message box
 * whose buttons carry that command, either alone or behind a save. The commands run through the
 * command handler, so Do itself neither loads nor saves a project.
 */
#include "ConfirmSaveProjectCmd.h"

#include "ChangeStateManager.h"
#include "LoadProjectCmd.h"
#include "MessageBoxCmd.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "NewProjectDialog.h"
#include "OpenProjectFileDialogActionCmd.h"
#include "SaveProjectCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowModalDialogCmd.h"
#include "UserSettings.h"
#include "Workspace.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUIException.h"

#include <vector>

namespace
{
using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

constexpr ObjectHandle_t NEW_PROJECT_PATH_FIELD_ID = 681;
constexpr Qo_Int32 NEW_PROJECT_DIALOG_ID = 679;
constexpr Qo_Int32 KEEP_ON_SCREEN = 4;
constexpr int PROJECT_FILE_TYPE_TEXT = 791;
constexpr int TOUCHGFX_FILE_TYPE_TEXT = 792;
constexpr Qo_Int32 QUESTION_ICON = 523;
constexpr Qo_Int32 NEW_PROJECT_TITLE = 655;
constexpr Qo_Int32 NEW_PROJECT_MESSAGE = 656;
constexpr Qo_Int32 OPEN_PROJECT_TITLE = 657;
constexpr Qo_Int32 OPEN_PROJECT_MESSAGE = 658;
// The question's buttons: back, go on without saving, save and go on.
constexpr Qo_Int32 BACK_BUTTON_TEXT = 3;
constexpr Qo_Int32 DISCARD_BUTTON_TEXT = 9;
constexpr Qo_Int32 SAVE_BUTTON_TEXT = 8;

void QueueConfirmCommand(const CommandPtr& pCommand)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
}

// A save that runs the command after it, when it succeeded.
CommandPtr SaveFollowedBy(const CommandPtr& pFollowUp)
{
    CommandPtr pSave(new qev::SaveProjectCmd());
    pSave->AddAdditionalCmd(pFollowUp, false);
    return pSave;
}

// The callers pass the same follow-up as pGoOn and inside pSave, so discarding and saving lead to
// the same next step. The back button carries an empty command and so leads to neither.
void AskToSave(Qo_Int32 iTitle, Qo_Int32 iMessage, const CommandPtr& pGoOn, const CommandPtr& pSave)
{
    const std::vector<qev::MessageBoxCmd::Button_t> buttons = {
        {BACK_BUTTON_TEXT, CommandPtr()}, {DISCARD_BUTTON_TEXT, pGoOn}, {SAVE_BUTTON_TEXT, pSave}};
    QueueConfirmCommand(CommandPtr(new qev::MessageBoxCmd(QUESTION_ICON, iTitle, iMessage, buttons)));
}

qev::QEVFileDialog::FileType_t ConfirmFileType(int iTextID, const char* pPattern)
{
    qev::QEVFileDialog::FileType_t type;
    type.description = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(iTextID);
    type.patterns.push_back(Qo_String(pPattern));
    return type;
}
} // namespace

qev::ConfirmSaveProjectCmd::ConfirmSaveProjectCmd(Qo_Int32 iMode) : CGUICommand(0, 0, true), m_iMode(iMode)
{
    SetTagName(Qo_String("ConfirmSaveProjectCmd"));
}

// Names a project to load. Do looks at the directory and name before the mode, so the mode set
// here counts only when both are empty; the command then acts as one for a new project.
qev::ConfirmSaveProjectCmd::ConfirmSaveProjectCmd(const Qo_String& directory, const Qo_String& name)
    : CGUICommand(0, 0, true),
      m_iMode(MODE_NEW_PROJECT),
      m_Directory(directory),
      m_Name(name)
{
    SetTagName(Qo_String("ConfirmSaveProjectCmd"));
}

qev::ConfirmSaveProjectCmd::~ConfirmSaveProjectCmd() = default;

void qev::ConfirmSaveProjectCmd::Do()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    const std::vector<QEVFileDialog::FileType_t> fileTypes = {
        ConfirmFileType(PROJECT_FILE_TYPE_TEXT, "*.qvp"), ConfirmFileType(TOUCHGFX_FILE_TYPE_TEXT, "*.touchgfx")};
    const Qo_String projectPath = UserSettings::GetInstance()->GetProjectPath();
    // The window makes its controls when it is first needed; the folder
    // field is needed before the window shows.
    if (auto* pNewProject =
            dynamic_cast<NewProjectDialog*>(pApplication->GetDialogManager()->GetDialog(NEW_PROJECT_DIALOG_ID)))
        pNewProject->BuildControls();
    CGUIObject* pPathObject =
        pApplication->GetAndCheckObjectByID(NEW_PROJECT_PATH_FIELD_ID, Qo_String("input field"));
    // The folder field is filled in every mode, even when the new-project window is not the one
    // that follows.
    if (auto* pPathField = dynamic_cast<CGUIBaseInputField*>(pPathObject))
        pPathField->SetText(projectPath);
    const CommandPtr pNewProject(new ShowModalDialogCmd(NEW_PROJECT_DIALOG_ID, 0, KEEP_ON_SCREEN));
    Workspace* pWorkspace = pApplication->GetWorkspace();
    const bool bProjectOpen = !pWorkspace->IsUninitialized();
    const Qo_String start = bProjectOpen ? pWorkspace->GetWorkspaceDirectory() : projectPath;
    // The final 1 and 0 make the dialog's file list single-selection, so that one project is
    // chosen at a time.
    const CommandPtr pChooseFile(new ShowChooseFileDlgCmd(
        NSmartPtr::SharedPtr<FileDialogActionCmd>(new OpenProjectFileDialogActionCmd(false)), fileTypes, start, 1, 0));
    // One non-empty part is enough to count as a named project.
    const bool bRecent = !m_Directory.IsEmpty() || !m_Name.IsEmpty();
    // The order matters: a named project comes first, then the open mode, and any other mode falls
    // through to the new-project window.
    const CommandPtr pGoOn = bRecent                           ? CommandPtr(new LoadProjectCmd(m_Directory, m_Name))
                             : m_iMode == MODE_OPEN_PROJECT ? pChooseFile
                                                            : pNewProject;
    // The state manager is asked only when a project is open; with none open, or with an
    // unmodified one, there is nothing to save and the question is skipped.
    if (!bProjectOpen || !pWorkspace->GetStateManager()->IsModified())
    {
        QueueConfirmCommand(pGoOn);
        return;
    }
    if (bRecent)
        AskToSave(NEW_PROJECT_TITLE, OPEN_PROJECT_MESSAGE, pGoOn, SaveFollowedBy(pGoOn));
    else if (m_iMode == MODE_OPEN_PROJECT)
        AskToSave(OPEN_PROJECT_TITLE, OPEN_PROJECT_MESSAGE, pGoOn, SaveFollowedBy(pGoOn));
    else
        AskToSave(NEW_PROJECT_TITLE, NEW_PROJECT_MESSAGE, pGoOn, SaveFollowedBy(pGoOn));
}
