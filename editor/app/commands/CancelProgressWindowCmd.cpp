/*
 * Looks the progress window up anew on each run, so no pointer to it is kept.
 */
#include "CancelProgressWindowCmd.h"

#include "ProgressDialog.h"

qev::CancelProgressWindowCmd::CancelProgressWindowCmd() : CGUICommand(0, 0, true) {}

qev::CancelProgressWindowCmd::~CancelProgressWindowCmd() = default;

void qev::CancelProgressWindowCmd::Do()
{
    if (ProgressDialog* pProgress = ProgressDialog::Find())
        pProgress->Cancel();
}
