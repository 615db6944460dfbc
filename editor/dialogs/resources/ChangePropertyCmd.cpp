/*
 * Turns the texts of four controls into a value change followed by an optional rename in the
 * property manager. FieldText and ChangeValue reduce unusable controls and unknown names to an
 * empty text or false, so one condition in Do can answer them all with the same box. The value
 * goes in under the old name first, because the new name does not exist in the manager yet. The ID
 * is followed through the rename, so that the table update at the end gets the current one.
 */
#include "ChangePropertyCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "ChangePropertyIDDialog.h"
#include "CommonHelpers.h"
#include "HideModalDialogCmd.h"
#include "IDNotFoundException.h"
#include "ManagePropertiesDialog.h"
#include "MessageBoxCmd.h"
#include "PropertyIDManager.h"
#include "ResourceDialogAccess.h"

namespace change_property_cmd
{
enum TextID_t : Qo_Int32
{
    TEXT_INPUT_ERROR_TITLE = 596,
    TEXT_INPUT_ERROR = 597,
    TEXT_NOT_C_IDENTIFIER = 729,
    TEXT_INVALID_NAME_TITLE = 832,
};

// A control that is no input field reads as an empty text, which Do then refuses just as if the
// user had left the field blank.
Qo_String FieldText(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    auto* pField = dynamic_cast<CGUIBaseInputField*>(window.GetAndCheckObjectByID(id, Qo_String(pName)));
    return pField != nullptr ? pField->GetText() : Qo_String();
}

void QueueInputError()
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, qev::MessageBoxCmd::Text(TEXT_INPUT_ERROR_TITLE),
                              qev::MessageBoxCmd::Text(TEXT_INPUT_ERROR));
}

// Whether the manager took the value; a name without an ID counts as
// refused (the manager has logged it).
bool ChangeValue(qev::PropertyIDManager& manager, const Qo_String& name, const CGUIValue& value)
{
    // Only the unknown name is turned into false; other exceptions pass on to the caller.
    try
    {
        return manager.SetProperty(name, value);
    }
    catch (const qev::IDNotFoundException&)
    {
        return false;
    }
}
} // namespace change_property_cmd

qev::ChangePropertyCmd::ChangePropertyCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("ChangePropertyCmd"));
}

qev::ChangePropertyCmd::~ChangePropertyCmd() = default;

void qev::ChangePropertyCmd::Do()
{
    using namespace change_property_cmd;
    using Dialog_t = ChangePropertyIDDialog;
    PropertyIDManager* pManager = ManagePropertiesDialog::FindManager();
    CGUI* pRoot = CGUI::GetInstance();
    if (pManager == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(Dialog_t::DIALOG_ID, Qo_String("change property dialog")));
    if (pWindow == nullptr)
        return;
    const Qo_String oldName = FieldText(*pWindow, Dialog_t::OLD_ID_FIELD, "Old ID input field");
    const Qo_String newName = FieldText(*pWindow, Dialog_t::NEW_ID_FIELD, "New ID input field");
    const Qo_String valueText = FieldText(*pWindow, Dialog_t::VALUE_FIELD, "value input field");
    auto* pType =
        dynamic_cast<CGUIComboBox*>(pWindow->GetAndCheckObjectByID(Dialog_t::TYPE_COMBO, Qo_String("type combobox")));
    const Qo_String typeName = pType != nullptr ? pType->GetSelectedItemString() : Qo_String();

    // The last operand does the work: it runs only when all three texts are filled, and once this
    // condition is passed the value is already stored. With an empty new name, for example, the
    // evaluation stops at the second test and the manager is not touched.
    if (oldName.IsEmpty() || newName.IsEmpty() || valueText.IsEmpty() ||
        !ChangeValue(*pManager, oldName, PropertyIDManager::CreateValue(valueText, typeName)))
    {
        QueueInputError();
        return;
    }
    int id = pManager->GetID(oldName, false);
    // With equal names neither the identifier check nor the rename runs, and id stays as looked up
    // above.
    if (newName != oldName)
    {
        if (!CommonHelpers::IsValidCIdentifier(newName))
        {
            MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_INVALID_NAME_TITLE),
                                 MessageBoxCmd::Text(TEXT_NOT_C_IDENTIFIER));
            return;
        }
        try
        {
            // A refused rename (the name is another property's) keeps the
            // old name; the manager has logged why.
            if (pManager->RenameID(id, newName))
                id = pManager->GetID(newName, false);
        }
        catch (...)
        {
            // The return skips the table update and the hide command, so the dialog stays open
            // although the value has been changed.
            CommonHelpers::LogError(Qo_String("ChangePropertyCmd::Do: Caught an exception. Wrong Property ID?\n"));
            return;
        }
    }
    if (auto* pDialog =
            ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(ManagePropertiesDialog::DIALOG_ID))
        pDialog->UpdateTable(id);
    ResourceDialogAccess::Queue(new HideModalDialogCmd(Dialog_t::DIALOG_ID));
    pRoot->InvalidateArea();
}
