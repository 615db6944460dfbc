/*
 * Finds the font manager dialog, switches it to managing through PrepareManaging and then shows it
 * modally. Without the dialog nothing is shown.
 */
#include "ShowFontManagementDialogCmd.h"

#include "DialogManager.h"
#include "ManageFontsDialog.h"

qev::ShowFontManagementDialogCmd::ShowFontManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowFontManagementDialogCmd"));
}

qev::ShowFontManagementDialogCmd::~ShowFontManagementDialogCmd() = default;

void qev::ShowFontManagementDialogCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageFontsDialog>(DIALOG_ID);
    if (pDialog == nullptr)
        return;
    // Must precede the base call, so that the dialog is already set up for managing when it
    // appears.
    pDialog->PrepareManaging();
    ShowModalDialogCmd::Do();
}
