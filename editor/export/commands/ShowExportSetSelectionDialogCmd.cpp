/*
 * Prepares the set selection window for one kind of set and then hands over to the base class,
 * which shows it. The kind and the asking dialog come from the target base class and are passed on
 * to newly made button commands at every opening, so one window serves several kinds and dialogs.
 */
#include "ShowExportSetSelectionDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CGUITableView.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "ExportResourcesCmd.h"
#include "ExportSetSelectionCmd.h"
#include "ExportSetSelectionDialog.h"
#include "HideExportSetSelectionDialogCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace ShowExportSetSelectionFile
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Dialog_t = qev::ExportSetSelectionDialog;

void SetButtonCommand(CGUICompositeObject& window, ObjectHandle_t buttonID, const char* pName, CGUICommand* pCommand)
{
    // The shared pointer owns the command before the button is looked up, so a lookup that throws
    // still frees it.
    Command_t command(pCommand);
    qev::ExportResourcesCmd::FindControl<CGUIBaseButton>(window, buttonID, pName).SetCommand(command);
}
} // namespace ShowExportSetSelectionFile

qev::ShowExportSetSelectionDialogCmd::ShowExportSetSelectionDialogCmd(Qo_Int32 askingDialogID, int iKind)
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW),
      ExportSetSelectionTarget(askingDialogID, iKind)
{
}

qev::ShowExportSetSelectionDialogCmd::~ShowExportSetSelectionDialogCmd() = default;

void qev::ShowExportSetSelectionDialogCmd::Do()
{
    using namespace ShowExportSetSelectionFile;
    if (CGUICompositeObject* pWindow = DialogManager::FindWindow(DIALOG_ID))
    {
        // The first missing control ends the filling: the controls handled before it have their
        // new commands, and those after it keep what they had.
        try
        {
            SetButtonCommand(*pWindow, Dialog_t::SET_ALL_BUTTON_ID, "set all button",
                             new ExportSetSelectionCmd(GetKind(), ExportSetSelectionCmd::MODE_SET_ALL));
            SetButtonCommand(*pWindow, Dialog_t::CLEAR_ALL_BUTTON_ID, "clear all button",
                             new ExportSetSelectionCmd(GetKind(), ExportSetSelectionCmd::MODE_CLEAR_ALL));
            SetButtonCommand(*pWindow, Dialog_t::OK_BUTTON_ID, "ok button",
                             new HideExportSetSelectionDialogCmd(GetAskingDialogID(), GetKind()));
            auto& table = ExportResourcesCmd::FindControl<CGUITableView>(*pWindow, Dialog_t::TABLE_ID,
                                                                         "set selection table view");
            // Without an open project the table keeps the model it had.
            if (Workspace* pWorkspace = Workspace::GetOpenWorkspace())
            {
                ExportConfiguration& config = pWorkspace->GetSettings()->GetActiveExportConfiguration();
                // Runs before the model is handed over, so the table is given a list that already
                // matches the project.
                config.SynchronizeSets(false, Qo_String(), Qo_String());
                table.SetModel(config.GetSetModel(GetKind()));
            }
        }
        catch (const CGUIException&)
        {
            LogError("ShowExportSetSelectionDialogCmd::Do: Failed while filling the dialog.\n");
        }
    }
    ShowModalDialogCmd::Do();
}
