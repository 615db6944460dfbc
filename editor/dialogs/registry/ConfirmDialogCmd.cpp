/*
 * Hands the dialog's ID to DialogManager::ConfirmDialog; without a manager nothing happens.
 */
#include "ConfirmDialogCmd.h"

#include "DialogManager.h"

qev::ConfirmDialogCmd::~ConfirmDialogCmd() = default;

void qev::ConfirmDialogCmd::Do()
{
    if (DialogManager* pDialogs = DialogManager::Find())
        pDialogs->ConfirmDialog(GetDialogID());
}
