/*
 * Looks up the progress dialog by its ID and cancels it. If the GUI is no MyGUI, or the lookup
 * yields no ProgressDialog, the casts give null and nothing happens.
 */
#include "CancelProgressWindowCmd.h"

#include "DialogManager.h"
#include "MyGUI.h"
#include "ProgressDialog.h"

qev::CancelProgressWindowCmd::CancelProgressWindowCmd() : CGUICommand(0, 0, true) {}

qev::CancelProgressWindowCmd::~CancelProgressWindowCmd() = default;

namespace
{
constexpr Qo_Int32 CANCEL_PROGRESS_DIALOG_ID = 871;
} // namespace

void qev::CancelProgressWindowCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    if (auto* pProgress = dynamic_cast<ProgressDialog*>(pGui->GetDialogManager()->GetDialog(CANCEL_PROGRESS_DIALOG_ID)))
        pProgress->Cancel();
}
