/*
 * Fills the change dialog from the single row selected in the property manager's table and shows
 * it. Each part it needs is looked up first and checked in one place, then the property is checked
 * for being changeable, and only then are the type, value and name written into the controls. The
 * base class's Do comes last, so the dialog appears with its contents complete and stays away on
 * each early return.
 */
#include "ShowChangePropertyWindowCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "ChangePropertyIDDialog.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "ManagePropertiesDialog.h"
#include "MessageBoxCmd.h"
#include "PropertyIDManager.h"
#include "PropertyView.h"
#include "ResourceDialogAccess.h"

namespace show_change_property_window_cmd
{
enum TextID_t : Qo_Int32
{
    TEXT_STANDARD_CHANGE_TITLE = 669,
    TEXT_STANDARD_CHANGE = 670,
};
} // namespace show_change_property_window_cmd

qev::ShowChangePropertyWindowCmd::ShowChangePropertyWindowCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowChangePropertyWindowCmd"));
}

qev::ShowChangePropertyWindowCmd::~ShowChangePropertyWindowCmd() = default;

void qev::ShowChangePropertyWindowCmd::Do()
{
    using namespace show_change_property_window_cmd;
    auto* pManage = ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(ManagePropertiesDialog::DIALOG_ID);
    auto* pChange = ResourceDialogAccess::FindBuiltDialog<ChangePropertyIDDialog>(DIALOG_ID);
    PropertyIDManager* pManager = ManagePropertiesDialog::FindManager();
    PropertyView* pTable = pManage != nullptr ? pManage->GetTable() : nullptr;
    // The controls are later searched below this object, the change dialog's own main object, not
    // from the GUI root.
    auto* pWindow = pChange != nullptr ? dynamic_cast<CGUICompositeObject*>(pChange->GetMainObject()) : nullptr;
    // The null tests stand first so that the selection is read only from an existing table.
    // Exactly one row must be selected, which also makes the call to front() below valid.
    if (pTable == nullptr || pWindow == nullptr || pManager == nullptr || pTable->GetSelectedIDNames().size() != 1)
        return;
    const Qo_String name = pTable->GetSelectedIDNames().front();
    // An ID of 0 or less means the property may not be changed: ID 5 passes, ID 0 gets the box.
    // The dialog's controls are still untouched at this point.
    if (pManager->GetID(name, true) <= 0)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_STANDARD_CHANGE_TITLE),
                             MessageBoxCmd::Text(TEXT_STANDARD_CHANGE));
        return;
    }
    PropertyResourceProperties record;
    pManager->GetProperty(name, record);
    // The type's entry, or none for a type the dialog does not offer.
    auto* pType = dynamic_cast<CGUIComboBox*>(
        pWindow->GetAndCheckObjectByID(ChangePropertyIDDialog::TYPE_COMBO, Qo_String("type combobox")));
    if (pType != nullptr)
        ControlHelpers::FillComboBox(pType, ChangePropertyIDDialog::TypeNames(),
                                     pManager->GetTypeName(record.GetValue().GetType()));
    const struct
    {
        ObjectHandle_t id;
        Qo_String text;
    } fields[] = {{ChangePropertyIDDialog::VALUE_FIELD, record.GetValue().ToString()},
                  {ChangePropertyIDDialog::OLD_ID_FIELD, name},
                  {ChangePropertyIDDialog::NEW_ID_FIELD, name}};
    // A field that is missing or of another class is skipped silently, as the lookup is made
    // without the check used for the type box.
    for (const auto& field : fields)
        if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(field.id, false)))
            pField->SetText(field.text);
    ShowModalDialogCmd::Do();
}
