#include "ShowGenResManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowGenResManagementDialogCmd::ShowGenResManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowGenResManagementDialogCmd::~ShowGenResManagementDialogCmd() = default;
