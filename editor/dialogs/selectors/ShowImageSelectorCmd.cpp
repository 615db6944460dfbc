/*
 * Sets up the image dialog's buttons and list for picking one attribute's image, shows it modally
 * and only then selects the entry.
 */
#include "ShowImageSelectorCmd.h"

#include "AttributeRecord.h"
#include "DoubleClickBehaviour.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "ResourceDialogAccess.h"

qev::ShowImageSelectorCmd::ShowImageSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowImageSelectorCmd"));
}

qev::ShowImageSelectorCmd::~ShowImageSelectorCmd() = default;

void qev::ShowImageSelectorCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    // Tested before any control is changed, so an early return leaves the dialog as it was.
    if (pDialog == nullptr || pRoot == nullptr)
        return;
    TakeAttributeID();
    MakeSelectButton(ManageImagesDialog::OK_BUTTON, ManageImagesDialog::CANCEL_BUTTON, ATTRIBUTE_IMAGE_ID);
    // If the object found is no ManageResourcesListBox, only the double-click setup is skipped;
    // the dialog is still shown.
    if (auto* pList = dynamic_cast<ManageResourcesListBox*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::LIST, Qo_String("image selection list"))))
    {
        pList->SetBehaviour(new DoubleClickBehaviour(pList, ManageImagesDialog::OK_BUTTON));
        // An empty command takes the place of the list's own, leaving the double click to the
        // behaviour set above.
        pList->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>());
    }
    ShowModalDialogCmd::Do();
    // After the refresh that showing the dialog makes, which selects what
    // was selected before: the attribute's image is selected last.
    pDialog->UpdateList(false, GetIDToSelect());
}
