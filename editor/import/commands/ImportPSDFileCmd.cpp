/*
 * Runs the import as a small state machine: every call of Do performs one step, stores the next
 * one in the member and returns, so that the main loop can draw in between. The file name read in
 * the first step is kept for the later ones. The importer singleton carries the result of the
 * reading from one turn to the next. Each ending marks the command finished and sets the step back
 * to the start, so the same object can run again.
 */
#include "ImportPSDFileCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "CPSDImporter.h"
#include "DialogManager.h"
#include "MessageBoxCmd.h"
#include "ImportWindow.h"
#include "ProgressDialog.h"
#include "ShowProcessPSDFileDialogCmd.h"
#include "TerminationRequestedException.h"

void qev::ImportPSDFileCmd::QueueWarning(Qo_Int32 iMessageTextID)
{
    ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, TITLE_TEXT, iMessageTextID,
                                          MessageBoxCmd::OK_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>()));
}

qev::ImportPSDFileCmd::ImportPSDFileCmd(const Qo_Int32& dialogID)
    : HideModalDialogCmd(dialogID), m_iStep(STEP_START), m_bError(false)
{
}

qev::ImportPSDFileCmd::~ImportPSDFileCmd() = default;

void qev::ImportPSDFileCmd::Do()
{
    // Looked up anew on each turn, as the steps below use it without a further check.
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr)
        return;
    // Unfinished is the default of a turn, which keeps the command queued; the branches that end
    // the import set it back to true.
    SetFinished(false);
    switch (m_iStep)
    {
    case STEP_START:
        // Clears the outcome of an earlier run, which stays readable after that run has ended.
        m_bError = false;
        try
        {
            CGUICompositeObject& dialog = ImportWindow::Find(GetDialogID(), "import dialog", false);
            const Qo_String path =
                ImportWindow::Control<CGUIBaseInputField>(dialog, FILE_FIELD_ID, "input field").GetText();
            if (path.IsEmpty())
            {
                // The step is still the first one and the progress window is not up yet, so there
                // is nothing to undo; the next OK reads the field again.
                SetFinished(true);
                QueueWarning(NO_FILE_TEXT);
                return;
            }
            m_FileName = ImportWindow::Utf8(path);
            const Qo_String reading("reading file...");
            pProgress->Show(Qo_String("import psd"), Qo_String("import psd"), reading, READ_PROGRESS_STEPS, true);
            pProgress->Step();
            pProgress->SetStepText(reading);
            m_iStep = STEP_SHOW_PROGRESS;
        }
        catch (const CGUIException&)
        {
            // The failure is reported by the next turn, in the same branch that reports a file
            // that could not be read.
            m_iStep = STEP_FAILED;
            m_bError = true;
        }
        break;
    case STEP_SHOW_PROGRESS:
        m_iStep = STEP_READ;
        break;
    case STEP_READ:
        try
        {
            // The whole file is read within this one turn; the result only selects the branch of
            // the next turn.
            m_iStep = CPSDImporter::GetInstance()->ReadPSD(m_FileName) ? STEP_DONE : STEP_FAILED;
        }
        catch (const TerminationRequestedException&)
        {
            // No box: the editor's quit follows, and ends with a failure.
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                "INFO: ", Qo_String("ImportPSDFileCmd::Do: The import stops: the system asked the editor to end.\n"),
                "", "");
            TerminationRequestedException::NoteWorkStopped();
            // A stopped reading leaves nothing for a later import to find. The base command is not
            // called, so the import dialog is not hidden here.
            CPSDImporter::GetInstance()->Reset();
            SetFinished(true);
            m_iStep = STEP_START;
            pProgress->Hide();
            return;
        }
        catch (const CGUIException&)
        {
            // The reader has logged why.
            m_iStep = STEP_FAILED;
        }
        m_bError = m_iStep == STEP_FAILED;
        break;
    case STEP_DONE:
        // The importer is not reset on this path, unlike on the other endings after a reading, so
        // what it has read remains available.
        ImportWindow::Queue(new ShowProcessPSDFileDialogCmd(m_FileName));
        pProgress->Hide();
        HideModalDialogCmd::Do();
        SetFinished(true);
        m_iStep = STEP_START;
        break;
    case STEP_FAILED:
    default:
    {
        // The box names the file and why it was not read, as the log does.
        const Qo_String reason = CPSDImporter::GetInstance()->GetReadFailure();
        // The reason is copied before this call, since the reset may clear it along with the rest
        // of the reader's state.
        CPSDImporter::GetInstance()->Reset();
        SetFinished(true);
        m_iStep = STEP_START;
        // With the file "a.psd" and the reason "bad header", the box shows the general text and
        // below it "a.psd: bad header"; without a reason it shows the general text alone.
        if (reason.IsEmpty())
            QueueWarning(FAILED_TEXT);
        else
            ImportWindow::Queue(new MessageBoxCmd(
                MessageBoxCmd::WARNING_ICON, TITLE_TEXT,
                MessageBoxCmd::Text(FAILED_TEXT) + "\n" + Qo_String(m_FileName.c_str(), 0, Qo_String::ENCODING_UTF8) +
                    ": " + reason,
                MessageBoxCmd::OK_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>()));
        pProgress->Hide();
        break;
    }
    }
}
