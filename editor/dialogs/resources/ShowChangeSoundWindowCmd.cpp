/*
 * Passes the sound manager's and the change dialog's IDs to the preparing template shared with
 * fonts and general resources, and shows the dialog only if that succeeds.
 */
#include "ShowChangeSoundWindowCmd.h"

#include "ChangeSoundIDDialog.h"
#include "DialogManager.h"
#include "ManageSoundsDialog.h"

qev::ShowChangeSoundWindowCmd::ShowChangeSoundWindowCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowChangeSoundWindowCmd"));
}

qev::ShowChangeSoundWindowCmd::~ShowChangeSoundWindowCmd() = default;

void qev::ShowChangeSoundWindowCmd::Do()
{
    if (ManageFileResourcesDialog::OpenChangeDialog<ChangeSoundIDDialog>(ManageSoundsDialog::DIALOG_ID, DIALOG_ID))
        ShowModalDialogCmd::Do();
}
