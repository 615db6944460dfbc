#include "ConfirmDialogCmd.h"

#include "DialogManager.h"

qev::ConfirmDialogCmd::~ConfirmDialogCmd() = default;

void qev::ConfirmDialogCmd::Do()
{
    if (DialogManager* pDialogs = FindDialogManager())
        pDialogs->ConfirmDialog(GetDialogID());
}
