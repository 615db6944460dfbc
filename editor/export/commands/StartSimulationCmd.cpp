/*
 * Runs an export with the project's temp folder standing in for the export directory, then starts
 * a player on the result. Prepare remembers the typed directory, swaps in the temp folder and
 * settles the player and its parameters in members. Finish relies on those members, so it must
 * come after a successful Prepare. Whichever way Finish returns, it calls the base class's Finish
 * once.
 */
#include "StartSimulationCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "EditorPaths.h"
#include "MessageBoxCmd.h"
#include "QEVFixedNames.h"
#include "ResourceExporter.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
constexpr Qo_Int32 SIMULATIONCMD_DIRECTORY_FIELD_ID = 504;
constexpr Qo_Int32 SIMULATIONCMD_CUSTOM_PLAYER_ID = 510;
constexpr int SIMULATIONCMD_TEXT_FAILURE_TITLE = 453;
constexpr int SIMULATIONCMD_TEXT_NO_PLAYER = 457;
// The trust question's explanation and the title of the trust settings.
constexpr int SIMULATIONCMD_TEXT_TRUST_EXPLANATION = 838;
constexpr int SIMULATIONCMD_TEXT_TRUST_TITLE = 841;
const char* const SIMULATIONCMD_PLAYER_PROGRAM = "ravelrun";
} // namespace

qev::StartSimulationCmd::StartSimulationCmd(const Qo_Int32& dialogID) : ExportResourcesCmd(dialogID) {}

qev::StartSimulationCmd::~StartSimulationCmd() = default;

// After a successful return the temp folder's path is still in the field; Finish puts the typed
// one back. On failure or an exception this method restores it itself.
bool qev::StartSimulationCmd::Prepare()
{
    CGUIBaseInputField* pField = FindExportDirectoryField();
    m_TypedExportPath = pField->GetText();

    Workspace& workspace = *Workspace::GetOpenWorkspace();
    workspace.GetPath(m_WorkingDirectory, WORKSPACE_TEMP_FOLDER, true);
    pField->SetText(m_WorkingDirectory);
    bool bPrepared = false;
    try
    {
        bPrepared = PrepareInTempFolder();
    }
    catch (...)
    {
        // An exception skips the check further down, so the field is restored here before the
        // exception goes on to the caller.
        pField->SetText(m_TypedExportPath);
        throw;
    }
    // Else the next export would go into the "temp" folder.
    if (!bPrepared)
        pField->SetText(m_TypedExportPath);
    return bPrepared;
}

bool qev::StartSimulationCmd::PrepareInTempFolder()
{
    Workspace& workspace = *Workspace::GetOpenWorkspace();
    // The folder is prepared before the validation, which runs with its path in the directory
    // field.
    if (!FileSysWrap()->IsDirectory(m_WorkingDirectory))
        workspace.PrepareTempFolder();
    if (!ValidateExportDialog())
        return false;

    WorkspaceSettings& settings = *workspace.GetSettings();
    // The editor's own player is the default; only a ticked box together with a non-empty path in
    // the settings replaces it.
    Qo_String player = EditorPaths::GetSimulatorDirectory() + SIMULATIONCMD_PLAYER_PROGRAM;
    if (IsCheckBoxSelected(FindExportWindow(), SIMULATIONCMD_CUSTOM_PLAYER_ID))
    {
        // Without a path of its own the editor's player stands in, and the
        // project keeps its choice.
        const Qo_String custom = settings.GetCustomizedSimulator();
        if (!custom.IsEmpty())
        {
            // The project's own player is program code of the project: it
            // runs only from a folder the user trusts, as its scripts do.
            if (!workspace.IsProjectFolderTrusted())
            {
                LogError("StartSimulationCmd::Do: The project folder is not trusted; its own simulator " + custom +
                         " is not started.\n");
                MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(SIMULATIONCMD_TEXT_TRUST_TITLE),
                                     MessageBoxCmd::Text(SIMULATIONCMD_TEXT_TRUST_EXPLANATION) + "\n" + custom);
                return false;
            }
            player = custom;
            // Set only after the trust check, so a refused start leaves the project's setting as
            // it was.
            settings.SetUseCustomizedSimulator(true);
        }
    }
    else
    {
        settings.SetUseCustomizedSimulator(false);
    }
    // Covers both players, the editor's own and the project's. The members for Finish are set only
    // once the file is known to exist.
    if (!FileSysWrap()->IsFile(player))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(SIMULATIONCMD_TEXT_FAILURE_TITLE),
                             MessageBoxCmd::Text(SIMULATIONCMD_TEXT_NO_PLAYER) + "\n" + player);
        return false;
    }
    m_PlayerPath = player;
    m_PlayerParameters = settings.GetSimulatorParameters();
    return true;
}

void qev::StartSimulationCmd::Finish()
{
    Workspace& workspace = *Workspace::GetOpenWorkspace();
    // Comes first, so the settings hold the typed path again before WriteToMemFiles runs and
    // whatever the export's outcome was.
    workspace.GetSettings()->SetExportPath(m_TypedExportPath);
    // A window that lost its field does not keep the player from starting.
    CGUI* pApplication = CGUI::GetInstance();
    // The window is looked up again by its ID, and the casts turn a missing or different object
    // into null, which skips the field.
    auto* pWindow = pApplication != nullptr
                        ? dynamic_cast<CGUICompositeObject*>(pApplication->GetObjectByID(GetDialogID(), false))
                        : nullptr;
    if (pWindow != nullptr)
    {
        if (auto* pField =
                dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(SIMULATIONCMD_DIRECTORY_FIELD_ID, false)))
            pField->SetText(m_TypedExportPath);
    }
    workspace.WriteToMemFiles();
    // An export that ended in its failure step left nothing to play.
    if (GetExporter() == nullptr || !GetExporter()->HasFinished())
    {
        ExportResourcesCmd::Finish();
        return;
    }

    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    Qo_String player;
    // The player is started in another folder, the temp folder, so its path is made absolute
    // first. If that fails, the path is tried as Prepare stored it.
    if (!pFiles->MakeAbsolutePath(m_PlayerPath, player))
    {
        LogError("StartSimulationCmd::Do: Error creating absolute path\n");
        player = m_PlayerPath;
    }
    if (!pFiles->Exists(m_WorkingDirectory))
    {
        LogError("StartSimulationCmd::Do: Temp-folder for project was not created\n");
        ExportResourcesCmd::Finish();
        return;
    }
    // A failed start is only logged; the export itself has ended by now and is finished as usual.
    if (!CommonHelpers::StartProcess(player, m_WorkingDirectory, m_PlayerParameters))
        LogError("StartSimulationCmd::Do: Execution failed. " + player + " " + m_PlayerParameters + " " +
                 m_WorkingDirectory + "\n");
    ExportResourcesCmd::Finish();
}
