/*
 * Refreshes the property table after a rename: through the dialog when its table exists, otherwise
 * directly through the property manager.
 */
#include "RenameSelectedPropertyCmd.h"

#include "ManagePropertiesDialog.h"
#include "PropertyIDManager.h"
#include "ResourceDialogAccess.h"

qev::RenameSelectedPropertyCmd::RenameSelectedPropertyCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RenameSelectedPropertyCmd"));
}

qev::RenameSelectedPropertyCmd::~RenameSelectedPropertyCmd() = default;

void qev::RenameSelectedPropertyCmd::Do()
{
    // Goes to the dialog manager itself and not through FindBuiltDialog, which would make the
    // dialog's controls just for this refresh.
    MyGUI* pEditor = ResourceDialogAccess::FindEditor();
    auto* pDialog = pEditor != nullptr ? dynamic_cast<ManagePropertiesDialog*>(
                                             pEditor->GetDialogManager()->GetDialog(ManagePropertiesDialog::DIALOG_ID))
                                       : nullptr;
    if (pDialog != nullptr && pDialog->GetTable() != nullptr)
        pDialog->UpdateTable(ManagePropertiesDialog::NO_PROPERTY);
    else if (PropertyIDManager* pManager = ManagePropertiesDialog::FindManager())
        pManager->UpdatePropertyTable();
}
