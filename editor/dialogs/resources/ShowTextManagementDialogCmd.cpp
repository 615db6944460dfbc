/*
 * Adapts the text manager dialog for managing and shows it modally. The table is refreshed and the
 * buttons and table are changed before the base class's Do, while the focus is set after it.
 */
#include "ShowTextManagementDialogCmd.h"

#include "CGUIBaseButton.h"
#include "DialogManager.h"
#include "ManageTextsDialog.h"
#include "ResourceDialogAccess.h"

namespace show_text_management_dialog_cmd
{
constexpr Qo_Int32 TEXT_CLOSE = 7;
} // namespace show_text_management_dialog_cmd

qev::ShowTextManagementDialogCmd::ShowTextManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowTextManagementDialogCmd"));
}

qev::ShowTextManagementDialogCmd::~ShowTextManagementDialogCmd() = default;

void qev::ShowTextManagementDialogCmd::Do()
{
    using namespace show_text_management_dialog_cmd;
    using Texts = ManageTextsDialog;
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<Texts>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pDialog == nullptr || pRoot == nullptr)
        return;
    pDialog->UpdateTable(false, -1);
    pRoot->GetAndCheckObjectByID(Texts::OK_BUTTON, Qo_String("ok button"))->SetInvisible(true);
    // Kept in a variable because the button is needed twice: for its label now and for the focus
    // once the dialog is shown.
    auto* pCancel =
        dynamic_cast<CGUIBaseButton*>(pRoot->GetAndCheckObjectByID(Texts::CANCEL_BUTTON, Qo_String("cancel button")));
    if (pCancel != nullptr)
        pCancel->SetLabel(TEXT_CLOSE);
    // Without a behaviour the table no longer reacts to a double click by picking a text.
    pRoot->GetAndCheckObjectByID(Texts::TABLE, Qo_String("translation table view"))->SetBehaviour(nullptr);
    ShowModalDialogCmd::Do();
    // Requested last, so that showing the dialog cannot take the focus away from the button again.
    if (pCancel != nullptr)
        pCancel->RequestFocus();
}
