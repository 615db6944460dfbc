/*
 * Runs a PSD import as a state machine in which a call of Do performs at most one step, chosen by
 * m_iStep. Start hands the window's options and selection to the CPSDImporter singleton and takes
 * the totals. The image, object and dialog states then ask the importer for one item per call,
 * Count shows the progress, and a false from the importer moves the state on. A noticed cancel or
 * a CGUIException sets m_bError and leads to STEP_REPORT, where Report picks the result box,
 * closes the windows and returns the state to STEP_START.
 */
#include "ProcessPSDFileCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUITrace.h"
#include "CPSDImporter.h"
#include "MessageBoxCmd.h"
#include "ImportWindow.h"
#include "ProgressDialog.h"
#include "Qo_Termination.h"
#include "TerminationRequestedException.h"
#include "Workspace.h"

namespace process_psd_file_cmd
{
// The options' boxes in the order the importer takes them.
struct Option_t
{
    ObjectHandle_t id;
    const char* pName;
    // The setter that Start calls with the box's state; as a member pointer it lets one loop serve
    // all the options, so a new option needs only a new row below.
    void (CPSDImporter::*pSet)(bool);
};
const Option_t OPTIONS[] = {
    {540, "import images checkbox", &CPSDImporter::SetImportImages},
    {541, "overwrite images checkbox", &CPSDImporter::SetOverwriteImages},
    {542, "import layer checkbox", &CPSDImporter::SetImportDialogs},
    {543, "apply text correction checkbox", &CPSDImporter::SetApplyTextCorrection},
    {544, "create textids checkbox", &CPSDImporter::SetCreateTextIDs},
    {545, "create controls checkbox", &CPSDImporter::SetCreateControls},
    {546, "overwrite dialogs checkbox", &CPSDImporter::SetOverwriteDialogs},
};
} // namespace process_psd_file_cmd

qev::ProcessPSDFileCmd::ProcessPSDFileCmd(const Qo_Int32& dialogID)
    : HideModalDialogCmd(dialogID),
      m_iStep(STEP_START),
      m_uiImagesDone(0),
      m_uiObjectsDone(0),
      m_uiDialogsDone(0),
      m_bError(false),
      m_uiImagesTotal(0),
      m_uiObjectsTotal(0),
      m_uiDialogsTotal(0)
{
}

qev::ProcessPSDFileCmd::~ProcessPSDFileCmd() = default;

void qev::ProcessPSDFileCmd::Do()
{
    // Looked up anew on each call, before the finished flag is touched, so without the window
    // neither the flag nor the step changes.
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr)
        return;
    // Clears the finished flag for this turn; only Report sets it again, so each path that ends
    // before Report leaves the command waiting for another turn.
    SetFinished(false);
    if (m_iStep == STEP_START)
    {
        Start();
        return;
    }
    // STEP_LAST_DIALOG is exempt because only counting and the report remain by then: a late
    // cancel must not turn a completed import into a failed one.
    if (m_iStep != STEP_REPORT && m_iStep != STEP_LAST_DIALOG && pProgress->IsCancelled())
    {
        m_iStep = STEP_REPORT;
        m_bError = true;
        // Stopped by the system's request to end: the log says so, and the
        // editor that follows ends with a failure.
        if (Qo_IsTerminationRequested())
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                "INFO: ",
                Qo_String("ProcessPSDFileCmd::Do: The import stops: the system asked the editor to end.\n"), "", "");
            TerminationRequestedException::NoteWorkStopped();
        }
        return;
    }
    CPSDImporter& importer = *CPSDImporter::GetInstance();
    const bool bDialogs = importer.GetImportDialogs();
    try
    {
        switch (m_iStep)
        {
        // A true counts an item and keeps the state; a false only changes it. With 3 images and a
        // false on the third call, two are counted here and the third in STEP_LAST_IMAGE. Had all
        // three calls returned true, Count would ignore the extra one.
        case STEP_IMAGES:
            if (importer.WriteNextLayerImage())
                Count(m_uiImagesDone, m_uiImagesTotal, "importing image ");
            else
                m_iStep = STEP_LAST_IMAGE;
            break;
        case STEP_LAST_IMAGE:
            Count(m_uiImagesDone, m_uiImagesTotal, "importing image ");
            m_iStep = STEP_OBJECTS;
            break;
        // Entered after the images even if dialogs are not imported. In that case the first false
        // jumps to STEP_LAST_DIALOG, so CreateNextDialog is not called.
        case STEP_OBJECTS:
            if (importer.CreateLayerObjects())
                Count(m_uiObjectsDone, m_uiObjectsTotal, "importing object ");
            else
                m_iStep = bDialogs ? STEP_LAST_OBJECT : STEP_LAST_DIALOG;
            break;
        case STEP_LAST_OBJECT:
            Count(m_uiObjectsDone, m_uiObjectsTotal, "importing object ");
            m_iStep = STEP_DIALOGS;
            break;
        case STEP_DIALOGS:
            if (importer.CreateNextDialog())
                Count(m_uiDialogsDone, m_uiDialogsTotal, "creating dialog ");
            else
                m_iStep = STEP_LAST_DIALOG;
            break;
        case STEP_LAST_DIALOG:
            Count(m_uiDialogsDone, m_uiDialogsTotal, "creating dialog ");
            m_iStep = STEP_REPORT;
            break;
        // An unexpected step value also lands here, so the command ends with a report instead of
        // staying queued.
        case STEP_REPORT:
        default:
            Report();
            break;
        }
    }
    catch (const CGUIException& exception)
    {
        // The step's own failure has been logged; the import ends with its
        // report, so the progress window does not stay.
        ImportWindow::LogError("ProcessPSDFileCmd::Do: The import stopped: " + exception.GetDescription() + "\n");
        // The report itself waits for the next turn, when m_bError makes it choose the failure
        // box.
        m_iStep = STEP_REPORT;
        m_bError = true;
    }
}

// Reads the window while it is still open and chooses the first working state. A CGUIException on
// the way, such as for a missing control, skips the rest and sends the next turn straight to the
// failure report.
void qev::ProcessPSDFileCmd::Start()
{
    ProgressDialog* pProgress = ProgressDialog::Find();
    // The same command object can run again, since Report puts it back to STEP_START, so the
    // counts and the error of the previous run must go first.
    m_uiImagesDone = 0;
    m_uiObjectsDone = 0;
    m_uiDialogsDone = 0;
    m_bError = false;
    CPSDImporter& importer = *CPSDImporter::GetInstance();
    try
    {
        CGUICompositeObject& dialog = ImportWindow::Find(GetDialogID(), "process dialog", false);
        for (const process_psd_file_cmd::Option_t& option : process_psd_file_cmd::OPTIONS)
        {
            const auto& box = ImportWindow::Control<CGUIBaseCheckBox>(dialog, option.id, option.pName);
            (importer.*option.pSet)(box.IsSelected());
        }
        CGUITableModel* pModel =
            ImportWindow::Control<CGUITableView>(dialog, TABLE_ID, "tableview").GetModel();
        if (importer.GetImportDialogs() && pModel != nullptr)
        {
            // Row numbers serve as the importer's entry indices. This holds because
            // ShowProcessPSDFileDialogCmd adds one row per top-level entry in index order; sorting
            // or filtering the rows would select the wrong entries.
            for (Qo_UInt32 row = 0; row < pModel->GetRowCount(); ++row)
            {
                const CGUIModelItem* pItem = pModel->GetItemAt(pModel->GetIndex(row, 0));
                // A row without an item in column 0 counts as not selected.
                importer.SelectTopLevelEntry(row, pItem != nullptr && pItem->GetValue().ToBool());
            }
        }
        // The options and the selection are already with the importer here, so the totals are
        // asked for only after both are known.
        importer.RewindImageCursor();
        m_uiImagesTotal = importer.GetImageCount();
        m_uiObjectsTotal = importer.GetObjectCount();
        m_uiDialogsTotal = importer.GetDialogCount();
        // Only the chosen kinds add to the length of the progress bar. With 4 images, 6 objects
        // and 2 dialogs it is 12 for both options, 4 for images alone and 8 for dialogs alone.
        const unsigned steps = (importer.GetImportImages() ? m_uiImagesTotal : 0) +
                               (importer.GetImportDialogs() ? m_uiObjectsTotal + m_uiDialogsTotal : 0);
        const Qo_String importing("importing...");
        pProgress->Show(Qo_String("import psd"), Qo_String("import psd"), importing, steps, true);
        pProgress->Step();
        pProgress->SetStepText(importing);
        m_iStep = importer.GetImportImages() ? STEP_IMAGES : STEP_OBJECTS;
    }
    catch (const CGUIException&)
    {
        m_iStep = STEP_REPORT;
        m_bError = true;
    }
}

// Advances the bar and the counter together. The counter is raised before the text is built, so
// the first of five images reads "importing image 1 of 5."; uiDone refers to the member of the
// kind being counted.
void qev::ProcessPSDFileCmd::Count(Qo_UInt32& uiDone, Qo_UInt32 uiTotal, const char* pWhat)
{
    // A last step after an empty kind has no item of its own.
    if (uiDone >= uiTotal)
        return;
    ProgressDialog* pProgress = ProgressDialog::Find();
    pProgress->Step();
    ++uiDone;
    pProgress->SetStepText(pWhat + Qo_String(uiDone) + " of " + Qo_String(uiTotal) + ".");
}

// Shows exactly one box, for the first case that applies: failure, missing fonts, skipped dialogs,
// then success. The importer must be questioned before the window is hidden, because hiding drops
// the document.
void qev::ProcessPSDFileCmd::Report()
{
    const CPSDImporter& importer = *CPSDImporter::GetInstance();
    const Workspace* pProject = ImportWindow::FindProject();
    const Qo_String folder = pProject != nullptr ? pProject->GetWorkspaceDirectory() : Qo_String();
    const Qo_String lead = MessageBoxCmd::Text(PROJECT_FOLDER_TEXT) + folder;
    const NSmartPtr::SharedPtr<CGUICommand> none;
    const Qo_Int32 ok = MessageBoxCmd::OK_TEXT_ID;
    MessageBoxCmd* pBox = nullptr;
    if (!m_bError)
        importer.ReportLayersWithoutResult();
    if (m_bError)
        pBox = new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, TITLE_TEXT, FAILED_TEXT, ok, none);
    else if (importer.HasMissingFonts())
        pBox = new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, FONTS_MISSING_TITLE_TEXT,
                                 lead + "\nSome referenced fonts could not be found.\nPlease be sure to place all "
                                        "used font-files next to the PSD-File.\n",
                                 ok, none);
    else if (importer.HasSkippedDialogs())
        pBox = new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, SKIPPED_TITLE_TEXT,
                                 lead + "\nSome dialogs were not imported, because they already existed.\nUse "
                                        "'overwrite dialogs-option'.",
                                 ok, none);
    else
        pBox = new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, DONE_TITLE_TEXT, lead + "\nSuccessfully imported.", ok,
                                 none);
    ImportWindow::Queue(pBox);
    ProgressDialog::Find()->Hide();
    // The window's hide hook drops the document.
    HideModalDialogCmd::Do();
    SetFinished(true);
    // Makes the next press of the OK button begin with Start again.
    m_iStep = STEP_START;
}
