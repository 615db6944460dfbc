/*
 * Puts the property manager dialog into its managing form, shows it modally and then moves the
 * focus to the cancel button.
 */
#include "ShowPropertyManagementDialogCmd.h"

#include "DialogManager.h"
#include "ManagePropertiesDialog.h"
#include "ResourceDialogAccess.h"

qev::ShowPropertyManagementDialogCmd::ShowPropertyManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowPropertyManagementDialogCmd"));
}

qev::ShowPropertyManagementDialogCmd::~ShowPropertyManagementDialogCmd() = default;

void qev::ShowPropertyManagementDialogCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(DIALOG_ID);
    if (pDialog == nullptr)
        return;
    pDialog->PrepareManaging();
    ShowModalDialogCmd::Do();
    // Comes after the base call so that nothing done while showing the dialog can override this
    // focus request. A missing window or button just leaves the focus alone.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(pDialog->GetMainObject());
    if (CGUIObject* pCancel =
            pWindow != nullptr ? pWindow->GetObjectByID(ManagePropertiesDialog::CANCEL_BUTTON, false) : nullptr)
        pCancel->RequestFocus();
}
