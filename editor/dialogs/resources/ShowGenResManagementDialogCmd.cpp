/*
 * Finds the general resource manager dialog, switches it to managing and shows it modally, in that
 * order. Without the dialog nothing is shown.
 */
#include "ShowGenResManagementDialogCmd.h"

#include "DialogManager.h"
#include "ManageGeneralResourcesDialog.h"

qev::ShowGenResManagementDialogCmd::ShowGenResManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowGenResManagementDialogCmd"));
}

qev::ShowGenResManagementDialogCmd::~ShowGenResManagementDialogCmd() = default;

void qev::ShowGenResManagementDialogCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageGeneralResourcesDialog>(DIALOG_ID);
    if (pDialog == nullptr)
        return;
    // Set up before the base call, so that the user does not see the dialog in another mode first.
    pDialog->PrepareManaging();
    ShowModalDialogCmd::Do();
}
