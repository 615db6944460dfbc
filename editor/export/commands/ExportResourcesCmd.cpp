/*
 * Runs an export as a state machine that does one piece of work per Do call, so that the main loop
 * can go on in between. Prepare checks the dialog, the next states count the used resources and
 * start the exporter, and then each turn makes one exporter step until Finish sets the finished
 * flag and hides the window. The exporter, the export path and the status are members because they
 * must last from turn to turn. A cancel leads straight back to STATE_PREPARE, an exception leads
 * there by way of STATE_END.
 */
#include "ExportResourcesCmd.h"

#include "CGUI.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "ChangeStateManager.h"
#include "DialogManager.h"
#include "EditorTexts.h"
#include "ExportConfiguration.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ProgressDialog.h"
#include "Qo_Termination.h"
#include "ResourceExporter.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{

// The export window's controls the command reads.
constexpr Qo_Int32 EXPORTCMD_DIRECTORY_FIELD_ID = 504;
constexpr Qo_Int32 EXPORTCMD_OVERWRITE_PLAYER_ID = 512;
constexpr Qo_Int32 EXPORTCMD_COPY_PLAYER_ID = 513;
constexpr Qo_Int32 EXPORTCMD_STATISTICS_ID = 514;
constexpr Qo_Int32 EXPORTCMD_REPLACE_DUPLICATES_ID = 515;

// The texts of the editor's language file the command shows.
enum ExportCmdText_t
{
    EXPORTCMD_TEXT_NO_TITLE = 0,
    EXPORTCMD_TEXT_PROGRESS_TITLE = 433,
    EXPORTCMD_TEXT_PROGRESS_TEXT = 434,
    EXPORTCMD_TEXT_FAILURE_TITLE = 453,
    EXPORTCMD_TEXT_NO_START_DIALOG = 455,
    EXPORTCMD_TEXT_NO_SCREEN_SIZE = 456,
    EXPORTCMD_TEXT_NO_DIRECTORY = 715,
    EXPORTCMD_TEXT_NO_SIMULATOR_SOURCE = 716,
    EXPORTCMD_TEXT_EXCEPTION = 717,
    EXPORTCMD_TEXT_CANCELLED = 835
};

void ExportCmdBox(Qo_Int32 iIconID, int iTitleTextID, const Qo_String& message)
{
    qev::MessageBoxCmd::Queue(iIconID, qev::MessageBoxCmd::Text(iTitleTextID), message);
}

// An ExportCmdText_t promotes to int, so a message given as a text ID comes here, while a composed
// Qo_String goes to the overload above.
void ExportCmdBox(Qo_Int32 iIconID, int iTitleTextID, int iMessageTextID)
{
    ExportCmdBox(iIconID, iTitleTextID, qev::MessageBoxCmd::Text(iMessageTextID));
}

} // namespace

qev::ExportResourcesCmd::ExportResourcesCmd(const Qo_Int32& dialogID)
    : HideModalDialogCmd(dialogID),
      m_iState(STATE_PREPARE)
{
}

qev::ExportResourcesCmd::~ExportResourcesCmd() = default;

void qev::ExportResourcesCmd::Do()
{
    const Qo_Int32 iState = m_iState;
    // An exception from these two states passes on to the caller: in STATE_PREPARE this run has
    // not begun a count yet, and STATE_END only sets the flag and the state.
    if (iState == STATE_PREPARE || iState == STATE_END)
    {
        RunState();
        return;
    }
    try
    {
        RunState();
    }
    catch (const CGUIException&)
    {
        EndFailed(iState);
    }
}

// Does the work of one turn and sets the state for the next. The state changes only after the
// calls of its case have returned, so a throwing call leaves the old state for EndFailed to
// replace.
void qev::ExportResourcesCmd::RunState()
{
    switch (m_iState)
    {
    case STATE_PREPARE:
        if (Prepare())
        {
            // The flag is cleared only after the checks have passed. When they fail the state
            // stays STATE_PREPARE, so the next OK checks the dialog again.
            SetFinished(false);
            m_iState = STATE_BEGIN_COUNT;
        }
        break;
    case STATE_BEGIN_COUNT:
        // The dialogs read for the count are those the export writes.
        Workspace::GetOpenWorkspace()->BeginResourceUsageCount(true, true);
        m_iState = STATE_COUNT;
        break;
    case STATE_COUNT:
    {
        Workspace& workspace = *Workspace::GetOpenWorkspace();
        // The system's request to end the editor stops the count as the
        // progress window's cancel stops the export.
        if (Qo_IsTerminationRequested())
        {
            // The count has to be closed here, because EndCancelled deals only with the exporter
            // and the progress window.
            workspace.EndResourceUsageCount();
            EndCancelled();
            break;
        }
        // One dialog per turn.
        if (!workspace.CollectResourcesFromDialogs())
        {
            // A false result ends the count, which is closed before the exporter starts in the
            // next turn.
            workspace.EndResourceUsageCount();
            m_iState = STATE_START;
        }
        break;
    }
    case STATE_START:
        Start();
        m_iState = STATE_EXPORT;
        break;
    case STATE_EXPORT:
    {
        ProgressDialog* pProgress = FindProgressDialog();
        if (pProgress == nullptr)
        {
            // Without the window nothing could ever end the export: the
            // command would come back every turn for ever.
            LogError("ExportResourcesCmd::Do: Progress window missing.\n");
            SetFinished(true);
            if (m_pExporter != nullptr)
                m_pExporter->Finish();
            m_iState = STATE_PREPARE;
            break;
        }
        if (pProgress->IsCancelled())
        {
            EndCancelled();
            break;
        }
        // An exporter that did not start or is no longer initialised leads to STATE_END, whose
        // turn sets the flag and goes back to STATE_PREPARE.
        if (m_pExporter != nullptr && m_pExporter->IsInitialized() && !IsFinished())
            ExportStep();
        else
            m_iState = STATE_END;
        break;
    }
    // STATE_END lands here. EndFailed does not set the finished flag itself, so this further turn
    // is what ends the command after an exception.
    default:
        SetFinished(true);
        m_iState = STATE_PREPARE;
        break;
    }
}

void qev::ExportResourcesCmd::EndCancelled()
{
    SetFinished(true);
    if (m_pExporter != nullptr)
        m_pExporter->Finish();
    ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_NO_TITLE, EXPORTCMD_TEXT_CANCELLED);
    if (ProgressDialog* pProgress = FindProgressDialog())
        pProgress->Hide();
    // The export dialog stays open with this command on its OK button: the
    // next OK starts a new export at once.
    m_iState = STATE_PREPARE;
}

void qev::ExportResourcesCmd::EndFailed(Qo_Int32 iFailedState)
{
    // Set before the clean-up, so that the next turn ends the command instead of repeating the
    // state that failed. This is also why the failed state comes in as a parameter.
    m_iState = STATE_END;
    try
    {
        // The counting reader must not outlive a count that broke off.
        if (iFailedState == STATE_COUNT)
            Workspace::GetOpenWorkspace()->EndResourceUsageCount();
        if (m_pExporter != nullptr && m_pExporter->IsInitialized())
            m_pExporter->Finish();
    }
    catch (const CGUIException&)
    {
        // Logged where it arose; the box below tells the user.
    }
    ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_FAILURE_TITLE, EXPORTCMD_TEXT_EXCEPTION);
    if (ProgressDialog* pProgress = FindProgressDialog())
        pProgress->Hide();
}

qev::ProgressDialog* qev::ExportResourcesCmd::FindProgressDialog() const
{
    return ProgressDialog::Find();
}

CGUICompositeObject& qev::ExportResourcesCmd::Application()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
    {
        LogError("ExportResourcesCmd: No application object.\n");
        throw CGUIException();
    }
    return *pApplication;
}

void qev::ExportResourcesCmd::ThrowWrongKind(const Qo_Int32& objectID, const char* pName)
{
    LogError("ExportResourcesCmd: The object with ID " + Qo_String(static_cast<int>(objectID)) + " (" +
             Qo_String(pName) + ") is not of the kind the export dialog needs.\n");
    throw CGUIException();
}

// The result is never null, since FindControl throws when the window is missing or of another
// kind; callers use it without a test. The window is looked up anew at each call, so no pointer is
// kept between turns.
CGUICompositeObject* qev::ExportResourcesCmd::FindExportWindow() const
{
    return &FindControl<CGUICompositeObject>(Application(), GetDialogID(), "export window");
}

CGUIBaseInputField* qev::ExportResourcesCmd::FindExportDirectoryField() const
{
    return &FindControl<CGUIBaseInputField>(*FindExportWindow(), EXPORTCMD_DIRECTORY_FIELD_ID, "input field");
}

// The window must not be null: it is dereferenced without a test.
bool qev::ExportResourcesCmd::IsCheckBoxSelected(CGUICompositeObject* pWindow, const Qo_Int32& objectID)
{
    return FindControl<CGUIBaseCheckBox>(*pWindow, objectID, "check box").IsSelected();
}

bool qev::ExportResourcesCmd::CheckSimulatorSourcePath(CGUICompositeObject* pWindow) const
{
    // With the box clear the source path is not looked at, so an empty or outdated setting does
    // not stop the export.
    if (!IsCheckBoxSelected(pWindow, EXPORTCMD_OVERWRITE_PLAYER_ID))
        return true;
    const Qo_String source = Workspace::GetOpenWorkspace()->GetSettings()->GetSimulatorSourcePath();
    if (!source.IsEmpty() && FileSysWrap()->IsDirectory(source))
        return true;
    ExportCmdBox(MessageBoxCmd::ERROR_ICON, EXPORTCMD_TEXT_FAILURE_TITLE, EXPORTCMD_TEXT_NO_SIMULATOR_SOURCE);
    return false;
}

// The checks run in a fixed order: start dialog, screen size, export directory, player source
// folder. The first that fails shows its box and ends the method, so the user sees one problem at
// a time. On success m_ExportPath holds the directory that Prepare stores and Start hands to the
// exporter.
bool qev::ExportResourcesCmd::ValidateExportDialog()
{
    try
    {
        if (m_pExporter == nullptr)
            m_pExporter = std::make_unique<ResourceExporter>();
        // Returning before the window is read keeps the path and the settings of a running export
        // as they are.
        if (m_pExporter->IsInitialized())
            return true;

        WorkspaceSettings& settings = *Workspace::GetOpenWorkspace()->GetSettings();
        const ExportConfiguration& config = settings.GetActiveExportConfiguration();
        if (config.GetStartDialog().IsEmpty())
        {
            ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_FAILURE_TITLE, EXPORTCMD_TEXT_NO_START_DIALOG);
            return false;
        }
        if (config.GetScreenWidth() == 0 || config.GetScreenHeight() == 0)
        {
            ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_FAILURE_TITLE, EXPORTCMD_TEXT_NO_SCREEN_SIZE);
            return false;
        }
        CGUICompositeObject* pWindow = FindExportWindow();
        // Stored before it is tested, because the box for a bad directory names it; after such a
        // failure GetExportPath gives the refused path.
        m_ExportPath = FindExportDirectoryField()->GetText();
        if (!m_ExportPath.IsEmpty() && FileSysWrap()->IsDirectory(m_ExportPath))
        {
            // This check shows its own box, so nothing is added here.
            if (!CheckSimulatorSourcePath(pWindow))
                return false;
            settings.SetOverwriteRavelrun(IsCheckBoxSelected(pWindow, EXPORTCMD_OVERWRITE_PLAYER_ID));
            return true;
        }
        ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_FAILURE_TITLE,
                     MessageBoxCmd::Text(EXPORTCMD_TEXT_NO_DIRECTORY) + " " + m_ExportPath + ".");
        return false;
    }
    catch (const CGUIException&)
    {
        // An exception thrown during these checks becomes a box and a false result here, as Do
        // does not catch in STATE_PREPARE.
        ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_FAILURE_TITLE, EXPORTCMD_TEXT_EXCEPTION);
        return false;
    }
}

bool qev::ExportResourcesCmd::Prepare()
{
    if (!ValidateExportDialog())
        return false;
    // The exporter exists at this point: ValidateExportDialog makes it before any path that
    // returns true. For one already running nothing is stored again.
    if (m_pExporter->IsInitialized())
        return true;
    Workspace& workspace = *Workspace::GetOpenWorkspace();
    ChangeStateManager* pStates = workspace.GetStateManager();
    if (pStates->GetIDsChanged())
        pStates->ResetIDsChanged();
    CGUICompositeObject* pWindow = FindExportWindow();
    if (!CheckSimulatorSourcePath(pWindow))
        return false;
    WorkspaceSettings& settings = *workspace.GetSettings();
    settings.SetExportPath(m_ExportPath);
    settings.SetOverwriteRavelrun(IsCheckBoxSelected(pWindow, EXPORTCMD_OVERWRITE_PLAYER_ID));
    return true;
}

// The three switches are read in this turn, after the count, and are stored before WriteToMemFiles
// and Init so that both calls find the dialog's choices in the settings.
void qev::ExportResourcesCmd::Start()
{
    Workspace& workspace = *Workspace::GetOpenWorkspace();
    WorkspaceSettings& settings = *workspace.GetSettings();
    CGUICompositeObject* pWindow = FindExportWindow();
    settings.SetCopySimulator(IsCheckBoxSelected(pWindow, EXPORTCMD_COPY_PLAYER_ID));
    settings.SetShowExportStatistics(IsCheckBoxSelected(pWindow, EXPORTCMD_STATISTICS_ID));
    settings.SetReplaceDuplicates(IsCheckBoxSelected(pWindow, EXPORTCMD_REPLACE_DUPLICATES_ID));
    workspace.WriteToMemFiles();
    // Emptied so that no status of an earlier run is logged as the first step of this one.
    m_Status = Qo_String();
    const Qo_Int32 iSteps = m_pExporter->Init(m_ExportPath, m_Status);
    // No progress window is shown for -1. RunState still goes on to STATE_EXPORT, and an exporter
    // that is not initialised there ends the command by way of STATE_END, with the export window
    // left open.
    if (iSteps == -1)
        return;
    ResourceExporter::LogStep(m_Status);
    // The step count becomes the unsigned size of the progress display; -1 has to be sorted out
    // before, as the cast would turn it into 4294967295.
    if (ProgressDialog* pProgress = FindProgressDialog())
        pProgress->Show(MessageBoxCmd::Text(EXPORTCMD_TEXT_PROGRESS_TITLE),
                        MessageBoxCmd::Text(EXPORTCMD_TEXT_PROGRESS_TEXT),
                        MessageBoxCmd::Text(EXPORTCMD_TEXT_PROGRESS_TEXT), static_cast<unsigned>(iSteps), true);
}

void qev::ExportResourcesCmd::ExportStep()
{
    // RunState has tested this already; the guard is for other callers of this public method.
    if (m_pExporter == nullptr || !m_pExporter->IsInitialized())
    {
        LogError("ExportResourceCmd::ExportStep: unexpected exporter-state.\n");
        return;
    }
    ProgressDialog* pProgress = FindProgressDialog();
    // True means that a step was made and another turn is to follow. False is the end, good or
    // bad, and ReportEnd asks HasFinished which of the two it was.
    if (m_pExporter->Export(m_Status))
    {
        ResourceExporter::LogStep(m_Status);
        if (pProgress != nullptr)
        {
            pProgress->Step();
            pProgress->SetStepText(m_Status);
        }
        return;
    }
    // The outcome is logged and its box queued before Finish hides the export window. A failed
    // export goes the same way, so the window closes then too.
    ReportEnd();
    Finish();
    if (pProgress != nullptr)
        pProgress->Hide();
}

void qev::ExportResourcesCmd::ReportEnd() const
{
    const bool bExported = m_pExporter->HasFinished();
    const Qo_String& directory = m_pExporter->GetExportDirectory();
    ResourceExporter::LogOutcome(Workspace::GetOpenWorkspace()->GetSettings()->GetWorkspaceName(), directory,
                                 bExported);
    // A failed export has told the user already.
    if (bExported && ShowsExportFolder())
        ExportCmdBox(MessageBoxCmd::WARNING_ICON, EXPORTCMD_TEXT_PROGRESS_TITLE,
                     EditorText(EditorTextID::EXPORT_DONE_MESSAGE) + "\n" + directory);
}

void qev::ExportResourcesCmd::Finish()
{
    // The base's Do is named in full because a plain Do() would enter this class's state machine
    // again instead of hiding the window.
    SetFinished(true);
    HideModalDialogCmd::Do();
}
