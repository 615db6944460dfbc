/*
 * Turns the image manager dialog into its managing form and shows it modally. The list is
 * refreshed first, then the buttons and the double click are adapted by control ID through the GUI
 * root, and the base class's Do ends the sequence. These settings are written again on each run,
 * before the dialog appears.
 */
#include "ShowImageManagementDialogCmd.h"

#include "CGUIBaseButton.h"
#include "DialogManager.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "ResourceDialogAccess.h"
#include "ShowChangeImageWindowCmd.h"

namespace show_image_management_dialog_cmd
{
constexpr Qo_Int32 TEXT_CLOSE = 7;
} // namespace show_image_management_dialog_cmd

qev::ShowImageManagementDialogCmd::ShowImageManagementDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowImageManagementDialogCmd"));
}

qev::ShowImageManagementDialogCmd::~ShowImageManagementDialogCmd() = default;

void qev::ShowImageManagementDialogCmd::Do()
{
    using namespace show_image_management_dialog_cmd;
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pDialog == nullptr || pRoot == nullptr)
        return;
    // Refreshes the entries before showing and asks for the selection to be kept, so the user
    // finds the same image chosen.
    pDialog->UpdateList(false, ManageImagesDialog::KEEP_SELECTION);
    pRoot->GetAndCheckObjectByID(ManageImagesDialog::OK_BUTTON, Qo_String("ok button"))->SetInvisible(true);
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::CANCEL_BUTTON, Qo_String("cancel button"))))
        pCancel->SetLabel(TEXT_CLOSE);
    if (auto* pList = dynamic_cast<ManageResourcesListBox*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::LIST, Qo_String("image selection list"))))
    {
        // The double click gets its own command here, and clearing the behaviour below takes away
        // the one the list had, so that only the change command answers.
        pList->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>(new ShowChangeImageWindowCmd()));
        pList->SetBehaviour(nullptr);
    }
    ShowModalDialogCmd::Do();
}
