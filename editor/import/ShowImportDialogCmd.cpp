/*
 * Fixes the dialog ID, null focus object and position that the base command shows the dialog with.
 */
#include "ShowImportDialogCmd.h"

#include "DialogManager.h"

qev::ShowImportDialogCmd::ShowImportDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowImportDialogCmd::~ShowImportDialogCmd() = default;
