#include "ShowImageManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowImageManagementDialogCmd::ShowImageManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowImageManagementDialogCmd::~ShowImageManagementDialogCmd() = default;
