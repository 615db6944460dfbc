/*
 * Readies a file-listing management dialog for picking one ID and then shows it modally, handing
 * it a command that applies the choice to the attribute.
 */
#include "ShowFileResourceSelectorCmd.h"

#include "ApplyResourceSelectionCmd.h"
#include "ManageFileResourcesDialog.h"
#include "ResourceDialogAccess.h"

qev::ShowFileResourceSelectorCmd::ShowFileResourceSelectorCmd(Qo_Int32 dialogID, Qo_Int32 typeCode,
                                                              AttributeManager* pManager,
                                                              const AttributeIndex& attribute, Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(dialogID, pManager, attribute, iIDToSelect), m_TypeCode(typeCode)
{
}

qev::ShowFileResourceSelectorCmd::~ShowFileResourceSelectorCmd() = default;

void qev::ShowFileResourceSelectorCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageFileResourcesDialog>(GetDialogID());
    if (pDialog == nullptr)
        return;
    // Must run before GetIDToSelect() is read below: with 3 given and an attribute value of "12",
    // the dialog is prepared with 12.
    TakeAttributeID();
    pDialog->PrepareSelecting(ManageFileResourcesDialog::Command_t(
                                  new ApplyResourceSelectionCmd(GetAttributeManager(), GetAttribute(), m_TypeCode)),
                              GetIDToSelect());
    // Shown last, so that the dialog already has its command and ID when it opens.
    ShowModalDialogCmd::Do();
}
