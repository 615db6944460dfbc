#ifndef EXPORTRESOURCESCMD_H
#define EXPORTRESOURCESCMD_H

#include "CGUICompositeObject.h"
#include "HideModalDialogCmd.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class CGUIBaseInputField;
class ResourceExporter;

namespace qev
{
class ProgressDialog;

// The export dialog's OK: checks the dialog, lets the project count which
// resources its dialogs use, then runs the resource exporter one step per
// main-loop turn behind the progress window, whose cancel button stops it.
// A run over several turns keeps the command's finished flag clear, so that
// the command handler runs it again in the next turn; the state says where
// it stands. The export window is the one of the DialogID the command
// hides at the end. GUI thread only.
class ExportResourcesCmd : public HideModalDialogCmd
{
public:
    enum State_t
    {
        STATE_PREPARE = 0,
        STATE_BEGIN_COUNT = 1,
        STATE_COUNT = 2,
        STATE_START = 3,
        STATE_EXPORT = 4,
        STATE_END = 5
    };

    explicit ExportResourcesCmd(const Qo_Int32& dialogID);
    ~ExportResourcesCmd() override;

    void Do() override;
    // Checks the dialog and takes its settings over; false, after a message
    // box, when the export cannot start.
    virtual bool Prepare();
    // Stores the dialog's switches, starts the exporter and shows the
    // progress window.
    virtual void Start();
    // One step of the exporter; after the last one Finish.
    virtual void ExportStep();
    // The command is done and the export window hidden.
    virtual void Finish();

    // The checks of the dialog, which make the exporter when there is none;
    // true at once while the exporter runs. A failed check shows its message
    // box and gives false.
    bool ValidateExportDialog();
    // Whether the check box (or radio button) of that ID in the window is
    // selected; a missing one is logged and thrown as CGUIException.
    static bool IsCheckBoxSelected(CGUICompositeObject* pWindow, const Qo_Int32& objectID);

    // The control of that ID below the parent, of the kind the caller
    // needs; a missing one, or one of another kind, is logged with the name
    // and thrown as CGUIException.
    template <class T>
    static T& FindControl(CGUICompositeObject& parent, const Qo_Int32& objectID, const char* pName)
    {
        T* pControl = dynamic_cast<T*>(parent.GetAndCheckObjectByID(objectID, Qo_String(pName)));
        if (pControl == nullptr)
            ThrowWrongKind(objectID, pName);
        return *pControl;
    }
    // The application object, the root of every lookup.
    static CGUICompositeObject& Application();

    Qo_Int32 GetState() const { return m_iState; }
    const Qo_String& GetExportPath() const { return m_ExportPath; }
    ResourceExporter* GetExporter() const { return m_pExporter.get(); }

protected:
    // Logs how the export ended, as the command-line export does, and shows
    // where it wrote.
    void ReportEnd() const;
    // Whether a successful export ends with a box that names the folder it
    // wrote; the simulation starts the player instead.
    virtual bool ShowsExportFolder() const { return true; }
    // The export window and its export directory field; a missing one is
    // logged and thrown as CGUIException.
    CGUICompositeObject* FindExportWindow() const;
    CGUIBaseInputField* FindExportDirectoryField() const;
    // The check of the player's source folder when the ID headers are to go
    // there (check box 512); false after the error box.
    bool CheckSimulatorSourcePath(CGUICompositeObject* pWindow) const;
    // The progress window of the editor's dialog registry; null when it is
    // missing.
    virtual ProgressDialog* FindProgressDialog() const;

private:
    [[noreturn]] static void ThrowWrongKind(const Qo_Int32& objectID, const char* pName);
    void RunState();
    // The progress window ended by its cancel button.
    void EndCancelled();
    // An exception ended the export.
    void EndFailed(Qo_Int32 iFailedState);

    std::unique_ptr<ResourceExporter> m_pExporter;
    Qo_Int32 m_iState;
    Qo_String m_ExportPath;
    // The status of the step under way: a step that has none of its own
    // keeps it, in the progress window and in the log, as the command-line
    // export does.
    Qo_String m_Status;
};

} // namespace qev

#endif
