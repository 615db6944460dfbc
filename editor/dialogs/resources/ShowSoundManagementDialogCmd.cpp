/*
 * Finds the sound manager dialog, switches it to managing and only then shows it modally. Without
 * the dialog nothing is shown.
 */
#include "ShowSoundManagementDialogCmd.h"

#include "DialogManager.h"
#include "ManageSoundsDialog.h"

qev::ShowSoundManagementDialogCmd::ShowSoundManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowSoundManagementDialogCmd"));
}

qev::ShowSoundManagementDialogCmd::~ShowSoundManagementDialogCmd() = default;

void qev::ShowSoundManagementDialogCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageSoundsDialog>(DIALOG_ID);
    if (pDialog == nullptr)
        return;
    // Done ahead of the base call, so the dialog appears with its managing setup in place.
    pDialog->PrepareManaging();
    ShowModalDialogCmd::Do();
}
