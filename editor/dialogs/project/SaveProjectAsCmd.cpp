#include "SaveProjectAsCmd.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ProgressDialog.h"
#include "ProjectLocationFields.h"
#include "QEVFixedNames.h"
#include "SaveProjectAsDialog.h"
#include "SoundIDManager.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <vector>

namespace
{
using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

constexpr int SAVE_AS_ERROR_TITLE = 750;
constexpr int SAVE_AS_QUESTION_TITLE = 751;
constexpr int SAVE_AS_INVALID_NAME = 757;
constexpr int SAVE_AS_REPLACE_QUESTION = 758;
constexpr int SAVE_AS_OWN_FOLDER = 759;
constexpr int SAVE_AS_KEEP_TEXT = 9;
constexpr int SAVE_AS_REPLACE_TEXT = 8;
// The copy steps come in pairs, one pair per resource kind, from step 2 on.
constexpr int SAVE_AS_FIRST_COPY_STEP = 2;
// Save and finish, and the first step of each kind.
constexpr unsigned SAVE_AS_STEPS_BESIDE_SETS = 5;

// The kinds in the order of their steps.
enum SaveAsKind_t
{
    SAVE_AS_IMAGES,
    SAVE_AS_FONTS,
    SAVE_AS_SOUNDS,
    SAVE_AS_GENERAL_RESOURCES
};
struct SaveAsKindInfo_t
{
    const char* pStepText;
    int folderKind;
};
constexpr SaveAsKindInfo_t SAVE_AS_KINDS[] = {
    {"copy images", qev::WORKSPACE_IMAGES_FOLDER},
    {"copy fonts", qev::WORKSPACE_FONTS_FOLDER},
    {"copy sounds", qev::WORKSPACE_SOUNDS_FOLDER},
    {"copy generic resources", qev::WORKSPACE_OTHER_RESOURCES_FOLDER},
};

void SaveAsError(int iMessageTextID)
{
    qev::ProjectLocationFields::QueueError(SAVE_AS_ERROR_TITLE, iMessageTextID);
}

void SaveAsQueue(CommandPtr pCommand)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
}

qev::Workspace& SaveAsWorkspace()
{
    return *static_cast<qev::MyGUI*>(CGUI::GetInstance())->GetWorkspace();
}

qev::IDManager& SaveAsManager(int iKind)
{
    qev::Workspace& workspace = SaveAsWorkspace();
    switch (iKind)
    {
    case SAVE_AS_IMAGES:
        return *workspace.GetImageIDM();
    case SAVE_AS_FONTS:
        return *workspace.GetFontIDM();
    case SAVE_AS_SOUNDS:
        return *workspace.GetSoundIDM();
    default:
        return *workspace.GetGenResIDM();
    }
}

// The file names of a set's records, from a copy of its map: the copy may
// not change what the set holds.
template <typename Manager_t>
std::vector<Qo_String> SaveAsSetFiles(Manager_t& manager, const Qo_String& setName)
{
    manager.SelectSet(setName);
    const auto records = manager.GetPropertyMap(setName);
    std::vector<Qo_String> files;
    for (const auto& entry : records)
        if (!entry.second.GetFileName().IsEmpty())
            files.push_back(entry.second.GetFileName());
    return files;
}

// Makes the set active and lists its files.
std::vector<Qo_String> SaveAsFilesOfSet(int iKind, const Qo_String& setName)
{
    qev::Workspace& workspace = SaveAsWorkspace();
    switch (iKind)
    {
    case SAVE_AS_IMAGES:
        return SaveAsSetFiles(*workspace.GetImageIDM(), setName);
    case SAVE_AS_FONTS:
        return SaveAsSetFiles(*workspace.GetFontIDM(), setName);
    case SAVE_AS_SOUNDS:
        return SaveAsSetFiles(*workspace.GetSoundIDM(), setName);
    default:
        return SaveAsSetFiles(*workspace.GetGenResIDM(), setName);
    }
}

// The set of the kind that was active before the copy becomes active again.
void SaveAsSelectSet(int iKind, const Qo_String& setName)
{
    if (setName.IsEmpty())
        return;
    qev::Workspace& workspace = SaveAsWorkspace();
    switch (iKind)
    {
    case SAVE_AS_IMAGES:
        workspace.GetImageIDM()->SelectSet(setName);
        break;
    case SAVE_AS_FONTS:
        workspace.GetFontIDM()->SelectSet(setName);
        break;
    case SAVE_AS_SOUNDS:
        workspace.GetSoundIDM()->SelectSet(setName);
        break;
    default:
        workspace.GetGenResIDM()->SelectSet(setName);
        break;
    }
}

unsigned SaveAsSetCount()
{
    unsigned uiCount = 0;
    for (int iKind = SAVE_AS_IMAGES; iKind <= SAVE_AS_GENERAL_RESOURCES; ++iKind)
        uiCount += static_cast<unsigned>(SaveAsManager(iKind).GetSetNames().size());
    return uiCount;
}
} // namespace

qev::SaveProjectAsCmd::SaveProjectAsCmd(int iStep) : HideModalDialogCmd(DIALOG_ID), m_iStep(iStep), m_uiPosition(0)
{
    SetTagName(Qo_String("SaveProjectAsCmd"));
}

qev::SaveProjectAsCmd::~SaveProjectAsCmd() = default;

void qev::SaveProjectAsCmd::Do()
{
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr)
        return;
    const Qo_String folder =
        ProjectLocationFields::ReadField(SaveProjectAsDialog::FOLDER_FIELD_ID, "save project path input field");
    const Qo_String name =
        ProjectLocationFields::ReadField(SaveProjectAsDialog::NAME_FIELD_ID, "save project name input field");
    if (!CommonHelpers::IsValidFileName(name))
    {
        SaveAsError(SAVE_AS_INVALID_NAME);
        SetFinished(true);
        pProgress->Hide();
        return;
    }
    SetFinished(false);
    try
    {
        RunStep(*pProgress, folder, name);
    }
    catch (...)
    {
        // The progress window has no cancel button: left up, it would keep
        // the editor waiting for a save that no longer runs.
        SetFinished(true);
        pProgress->Hide();
        throw;
    }
}

void qev::SaveProjectAsCmd::RunStep(ProgressDialog& progress, const Qo_String& folder, const Qo_String& name)
{
    if (m_iStep == STEP_CHECK)
    {
        Check(folder, name);
        return;
    }
    if (m_iStep == STEP_SAVE)
    {
        Save(progress, folder, name);
        return;
    }
    if (m_iStep >= STEP_FINISH)
    {
        Finish(progress);
        return;
    }
    const int iKind = (m_iStep - SAVE_AS_FIRST_COPY_STEP) / 2;
    if ((m_iStep - SAVE_AS_FIRST_COPY_STEP) % 2 == 0)
        BeginKind(progress, iKind);
    else
        CopyNextSet(progress, iKind);
}

void qev::SaveProjectAsCmd::Check(const Qo_String& folder, const Qo_String& name)
{
    const Qo_String separator = FileSysWrap()->GetPathSeparator();
    const Qo_String target = folder + separator + name + separator;
    Workspace& workspace = SaveAsWorkspace();
    // Written as the project folder is: another spelling of the same folder
    // is not recognised.
    if (target == workspace.GetWorkspaceDirectory())
    {
        SaveAsError(SAVE_AS_OWN_FOLDER);
    }
    else if (workspace.WorkspaceExists(folder + separator + name, name))
    {
        const std::vector<MessageBoxCmd::Button_t> buttons = {
            {SAVE_AS_KEEP_TEXT, CommandPtr()}, {SAVE_AS_REPLACE_TEXT, CommandPtr(new SaveProjectAsCmd(STEP_SAVE))}};
        SaveAsQueue(CommandPtr(
            new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, SAVE_AS_QUESTION_TITLE, SAVE_AS_REPLACE_QUESTION, buttons)));
    }
    else
    {
        SaveAsQueue(CommandPtr(new SaveProjectAsCmd(STEP_SAVE)));
    }
    SetFinished(true);
}

void qev::SaveProjectAsCmd::Save(ProgressDialog& progress, const Qo_String& folder, const Qo_String& name)
{
    Workspace& workspace = SaveAsWorkspace();
    m_OldFolder = workspace.GetWorkspaceDirectory();
    m_bOldTrustKnown = workspace.FindProjectFolderTrustAnswer(m_bOldTrusted);
    const Qo_String title("Save As");
    progress.Show(title, Qo_String("Saving project..."), SaveAsSetCount() + SAVE_AS_STEPS_BESIDE_SETS, false);
    progress.SetUpperText(title);
    progress.SetStepText(Qo_String("save project"));
    progress.Step();
    workspace.Save(folder, name);
    ++m_iStep;
}

void qev::SaveProjectAsCmd::BeginKind(ProgressDialog& progress, int iKind)
{
    const SaveAsKindInfo_t& kind = SAVE_AS_KINDS[iKind];
    progress.SetStepText(Qo_String(kind.pStepText));
    progress.Step();
    Workspace& workspace = SaveAsWorkspace();
    CommonHelpers::CreateSubdir(workspace.GetWorkspaceDirectory(), Qo_String(WORKSPACE_FILE_NAMES[kind.folderKind]));
    IDManager& manager = SaveAsManager(iKind);
    m_SetNames = manager.GetSetNames();
    m_ActiveSet = manager.GetActiveSetName();
    m_uiPosition = 0;
    ++m_iStep;
}

void qev::SaveProjectAsCmd::CopyNextSet(ProgressDialog& progress, int iKind)
{
    if (m_uiPosition >= m_SetNames.size())
    {
        SaveAsSelectSet(iKind, m_ActiveSet);
        ++m_iStep;
        return;
    }
    progress.SetStepText(Qo_String(SAVE_AS_KINDS[iKind].pStepText));
    progress.Step();
    Workspace& workspace = SaveAsWorkspace();
    for (const Qo_String& fileName : SaveAsFilesOfSet(iKind, m_SetNames[m_uiPosition]))
        CopyResourceFile(workspace, fileName);
    ++m_uiPosition;
}

void qev::SaveProjectAsCmd::CopyResourceFile(Workspace& workspace, const Qo_String& fileName) const
{
    // Only what lies below the old project folder has a place in the new
    // one; anything else keeps being used where it is.
    Qo_String below;
    if (!CommonHelpers::GetPathBelowFolder(fileName, m_OldFolder, below))
    {
        CommonHelpers::LogError(Qo_String("SaveProjectAsCmd::Do: '") + fileName +
                                "' lies outside the project folder '" + m_OldFolder + "' and is not copied.\n");
        return;
    }
    Qo_String copied;
    workspace.TryImportWorkspaceResourceFile(fileName, FileSysWrap()->GetDirectoryPart(below), copied, true);
}

void qev::SaveProjectAsCmd::Finish(ProgressDialog& progress)
{
    Workspace& workspace = SaveAsWorkspace();
    workspace.ReloadResourceIDFiles();
    if (m_bOldTrustKnown)
        workspace.SetProjectFolderTrustAnswer(m_bOldTrusted);
    UserSettingsWin::UpdateWindowTitle();
    UserSettings::GetInstance()->AddRecentProject(workspace.GetWorkspaceDirectory(),
                                                  workspace.GetSettings()->GetWorkspaceName());
    SetFinished(true);
    progress.Hide();
    HideModalDialogCmd::Do();
}
