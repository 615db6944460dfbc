#include "ShowSoundManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowSoundManagementDialogCmd::ShowSoundManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowSoundManagementDialogCmd::~ShowSoundManagementDialogCmd() = default;
