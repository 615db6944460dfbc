#include "ShowImageSelectorCmd.h"

#include "ApplyResourceSelectionCmd.h"
#include "AttributeManager.h"
#include "AttributeNotFound.h"
#include "AttributeRecord.h"
#include "CGUIBaseButton.h"
#include "DoubleClickBehaviour.h"
#include "HideModalDialogCmd.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "ResourceDialogAccess.h"

namespace show_image_selector_cmd
{
constexpr Qo_Int32 TEXT_SELECT = 2;
constexpr Qo_Int32 TEXT_CANCEL = 3;
} // namespace show_image_selector_cmd

qev::ShowImageSelectorCmd::ShowImageSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowImageSelectorCmd"));
}

qev::ShowImageSelectorCmd::~ShowImageSelectorCmd() = default;

void qev::ShowImageSelectorCmd::Do()
{
    using namespace show_image_selector_cmd;
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pDialog == nullptr || pRoot == nullptr)
        return;
    if (AttributeManager* pManager = GetAttributeManager())
    {
        try
        {
            int iID = 0;
            if (pManager->GetAttributeByIndex(GetAttribute().index).value.ToInt(iID))
                SetIDToSelect(iID);
        }
        catch (const AttributeNotFound&)
        {
            // The attribute is gone: the previous ID stays the one to select.
        }
    }
    NSmartPtr::SharedPtr<CGUICommand> pSelect(new HideModalDialogCmd(DIALOG_ID));
    pSelect->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new ApplyResourceSelectionCmd(
                                  GetAttributeManager(), GetAttribute(), ATTRIBUTE_IMAGE_ID)),
                              false);
    if (auto* pOk = dynamic_cast<CGUIBaseButton*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::OK_BUTTON, Qo_String("select button"))))
    {
        pOk->SetCommand(pSelect);
        pOk->SetInvisible(false);
        pOk->SetLabel(TEXT_SELECT);
    }
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::CANCEL_BUTTON, Qo_String("cancel button"))))
        pCancel->SetLabel(TEXT_CANCEL);
    if (auto* pList = dynamic_cast<ManageResourcesListBox*>(
            pRoot->GetAndCheckObjectByID(ManageImagesDialog::LIST, Qo_String("image selection list"))))
    {
        pList->SetBehaviour(new DoubleClickBehaviour(pList, ManageImagesDialog::OK_BUTTON));
        pList->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>());
    }
    ShowModalDialogCmd::Do();
    // After the refresh that showing the dialog makes, which selects what
    // was selected before: the attribute's image is selected last.
    pDialog->UpdateList(false, GetIDToSelect());
}
