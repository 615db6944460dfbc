/*
 * Has the change dialog prepared by the template shared with the general resource and sound
 * commands, and shows it modally only when that call returns true.
 */
#include "ShowChangeFontWindowCmd.h"

#include "ChangeFontIDDialog.h"
#include "DialogManager.h"
#include "ManageFontsDialog.h"

qev::ShowChangeFontWindowCmd::ShowChangeFontWindowCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowChangeFontWindowCmd"));
}

qev::ShowChangeFontWindowCmd::~ShowChangeFontWindowCmd() = default;

void qev::ShowChangeFontWindowCmd::Do()
{
    if (ManageFileResourcesDialog::OpenChangeDialog<ChangeFontIDDialog>(ManageFontsDialog::DIALOG_ID, DIALOG_ID))
        ShowModalDialogCmd::Do();
}
