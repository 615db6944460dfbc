#include "ShowTextManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowTextManagementDialogCmd::ShowTextManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowTextManagementDialogCmd::~ShowTextManagementDialogCmd() = default;
