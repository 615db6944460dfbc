#include "ShowFontManagementDialogCmd.h"

#include "DialogManager.h"

qev::ShowFontManagementDialogCmd::ShowFontManagementDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowFontManagementDialogCmd::~ShowFontManagementDialogCmd() = default;
