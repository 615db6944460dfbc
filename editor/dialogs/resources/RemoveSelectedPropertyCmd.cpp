/*
 * Removes each property selected in the property table through the property manager, then has the
 * dialog rebuild its table. The names are collected before the first removal, and the rebuild
 * comes once after the last one. If the dialog, its window, the manager or the table is not found,
 * nothing is changed.
 */
#include "RemoveSelectedPropertyCmd.h"

#include "ManagePropertiesDialog.h"
#include "PropertyIDManager.h"
#include "PropertyView.h"
#include "ResourceDialogAccess.h"

qev::RemoveSelectedPropertyCmd::RemoveSelectedPropertyCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedPropertyCmd"));
}

qev::RemoveSelectedPropertyCmd::~RemoveSelectedPropertyCmd() = default;

void qev::RemoveSelectedPropertyCmd::Do()
{
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(ManagePropertiesDialog::DIALOG_ID);
    PropertyIDManager* pManager = ManagePropertiesDialog::FindManager();
    auto* pWindow = pDialog != nullptr ? dynamic_cast<CGUICompositeObject*>(pDialog->GetMainObject()) : nullptr;
    if (pWindow == nullptr || pManager == nullptr)
        return;
    auto* pTable = dynamic_cast<PropertyView*>(
        pWindow->GetAndCheckObjectByID(ManagePropertiesDialog::TABLE, Qo_String("property table")));
    if (pTable == nullptr)
        return;
    // A copy: the rebuilt table forgets its selection.
    const std::vector<Qo_String> names = pTable->GetSelectedIDNames();
    for (const Qo_String& name : names)
        pManager->RemoveProperty(name);
    // Runs even with an empty selection or after a refusal; no row is selected afterwards, as the
    // former selection may be gone.
    pDialog->UpdateTable(ManagePropertiesDialog::NO_PROPERTY);
}
