/*
 * Hands the general resource manager's ID and the change dialog's ID to the shared preparing
 * template, and goes on to the modal display only when that returns true.
 */
#include "ShowChangeGenResWindowCmd.h"

#include "ChangeGeneralResourceIDDialog.h"
#include "DialogManager.h"
#include "ManageGeneralResourcesDialog.h"

qev::ShowChangeGenResWindowCmd::ShowChangeGenResWindowCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowChangeGenResWindowCmd"));
}

qev::ShowChangeGenResWindowCmd::~ShowChangeGenResWindowCmd() = default;

void qev::ShowChangeGenResWindowCmd::Do()
{
    if (ManageFileResourcesDialog::OpenChangeDialog<ChangeGeneralResourceIDDialog>(
            ManageGeneralResourcesDialog::DIALOG_ID, DIALOG_ID))
        ShowModalDialogCmd::Do();
}
