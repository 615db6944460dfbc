#include "ShowPropertyManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowPropertyManagementDialogCmd::ShowPropertyManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowPropertyManagementDialogCmd::~ShowPropertyManagementDialogCmd() = default;
