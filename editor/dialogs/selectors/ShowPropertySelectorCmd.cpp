/*
 * Hands the property manager an apply command and the ID to start on, then shows it modally.
 */
#include "ShowPropertySelectorCmd.h"

#include "ApplyResourceSelectionCmd.h"
#include "ManagePropertiesDialog.h"
#include "ResourceDialogAccess.h"

qev::ShowPropertySelectorCmd::ShowPropertySelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                      Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowPropertySelectorCmd"));
}

qev::ShowPropertySelectorCmd::~ShowPropertySelectorCmd() = default;

void qev::ShowPropertySelectorCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(GetDialogID());
    if (pDialog == nullptr)
        return;
    TakeAttributeID();
    // The type code is the attribute's own type rather than a constant, because both colour and
    // property attributes can be the target. GetIDToSelect() gives the attribute's current ID here
    // only because TakeAttributeID() ran first.
    pDialog->PrepareSelecting(ManagePropertiesDialog::Command_t(new ApplyResourceSelectionCmd(
                                  GetAttributeManager(), GetAttribute(), GetAttribute().type)),
                              GetIDToSelect());
    ShowModalDialogCmd::Do();
}
