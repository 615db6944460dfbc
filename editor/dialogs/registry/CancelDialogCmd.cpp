/*
 * Hands the dialog's ID to DialogManager::CancelDialog; without a manager nothing happens.
 */
#include "CancelDialogCmd.h"

#include "DialogManager.h"

qev::CancelDialogCmd::~CancelDialogCmd() = default;

void qev::CancelDialogCmd::Do()
{
    if (DialogManager* pDialogs = DialogManager::Find())
        pDialogs->CancelDialog(GetDialogID());
}
