/*
 * Checks the name typed into the new-property dialog, adds the property and ends in the base
 * class's Do, which hides the dialog. That call is the last step and is reached only on success,
 * so each refusal returns with the dialog and its input still in place.
 */
#include "CreatePropertyIDCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CommonHelpers.h"
#include "ManagePropertiesDialog.h"
#include "MessageBoxCmd.h"
#include "NewPropertyIDDialog.h"
#include "PropertyIDManager.h"
#include "ResourceDialogAccess.h"

namespace create_property_id_cmd
{
enum TextID_t : Qo_Int32
{
    TEXT_NAME_TITLE = 594,
    TEXT_NAME_TAKEN = 595,
    TEXT_NOT_C_IDENTIFIER = 729,
};
} // namespace create_property_id_cmd

// The base class gets the dialog's ID here, which is why Do needs no ID to hide it.
qev::CreatePropertyIDCmd::CreatePropertyIDCmd() : HideModalDialogCmd(NewPropertyIDDialog::DIALOG_ID)
{
    SetTagName(Qo_String("CreatePropertyIDCmd"));
}

qev::CreatePropertyIDCmd::~CreatePropertyIDCmd() = default;

void qev::CreatePropertyIDCmd::Do()
{
    using namespace create_property_id_cmd;
    using Dialog_t = NewPropertyIDDialog;
    PropertyIDManager* pManager = ManagePropertiesDialog::FindManager();
    CGUI* pRoot = CGUI::GetInstance();
    if (pManager == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(Dialog_t::DIALOG_ID, Qo_String("new property dialog")));
    if (pWindow == nullptr)
        return;
    // A missing control is tolerated in these three lookups and reads as an empty text.
    auto* pName = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(Dialog_t::ID_FIELD, false));
    auto* pValue = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(Dialog_t::VALUE_FIELD, false));
    auto* pType = dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(Dialog_t::TYPE_COMBO, false));
    const Qo_String name = pName != nullptr ? pName->GetText() : Qo_String();
    const Qo_String valueText = pValue != nullptr ? pValue->GetText() : Qo_String();
    const Qo_String typeName = pType != nullptr ? pType->GetSelectedItemString() : Qo_String();

    // Has to come before AddProperty, as does the identifier test: both boxes promise that nothing
    // was added.
    if (pManager->HasName(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_NAME_TITLE),
                             MessageBoxCmd::Text(TEXT_NAME_TAKEN));
        return;
    }
    if (!CommonHelpers::IsValidCIdentifier(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_NAME_TITLE),
                             MessageBoxCmd::Text(TEXT_NOT_C_IDENTIFIER));
        return;
    }
    // Only the name is checked above; an empty value text is not refused here but goes to
    // CreateValue as it is, unlike in ChangePropertyCmd.
    pManager->AddProperty(PropertyIDManager::CreateValue(valueText, typeName), name);
    // The manager dialog may not be built; the property is in the project all the same. The table
    // is rebuilt without naming a property to select.
    if (auto* pDialog =
            ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(ManagePropertiesDialog::DIALOG_ID))
        pDialog->UpdateTable(ManagePropertiesDialog::NO_PROPERTY);
    HideModalDialogCmd::Do();
}
