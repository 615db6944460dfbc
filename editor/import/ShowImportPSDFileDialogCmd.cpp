#include "ShowImportPSDFileDialogCmd.h"

#include "DialogManager.h"

qev::ShowImportPSDFileDialogCmd::ShowImportPSDFileDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowImportPSDFileDialogCmd::~ShowImportPSDFileDialogCmd() = default;
