/*
 * Sets up the one set dialog for the resource kind given to the constructor and shows it modally.
 * The buttons are bound to that kind first. The set names and the active name are then read once
 * from the kind's manager, and the combo, the list and the name field are all filled from that
 * same pair, so they agree with each other.
 */
#include "ShowManageSetsCmd.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIComponentRegistry.h"
#include "CGUIListBox.h"
#include "CGUILocalisationHandler.h"
#include "ControlHelpers.h"
#include "CreateRemoveRenameSetCmd.h"
#include "DialogManager.h"
#include "ManageSetsDialog.h"
#include "ResourceDialogAccess.h"
#include "ResourceSetKinds.h"
#include "Window.h"

#include <vector>

// The kind is stored unchecked; Do finds out whether it names a set manager.
qev::ShowManageSetsCmd::ShowManageSetsCmd(Qo_Int32 kind)
    : ShowModalDialogCmd(ManageSetsDialog::DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW), m_Kind(kind)
{
    SetTagName(Qo_String("ShowManageSetsCmd"));
}

qev::ShowManageSetsCmd::~ShowManageSetsCmd() = default;

// Rebuilds the list from scratch. Items are added in the order of names, so an index into names is
// also the index of its row: with A, B, C and B active, row 1 is selected. If no name equals the
// active one, nothing is selected here.
void qev::ShowManageSetsCmd::FillSetList(CGUIListBox& list, const std::vector<Qo_String>& names,
                                         const Qo_String& active)
{
    list.RemoveAllItems();
    for (const Qo_String& name : names)
        list.AddItem(ControlHelpers::CreateListItem(0.0f, name, 0, list.GetWidth()), false);
    // The rows are laid out once, after all have been added and before one is selected.
    list.ArrangeItems();
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i] == active)
            list.SelectItem(static_cast<Qo_UInt32>(i));
    }
    list.InvalidateArea();
}

void qev::ShowManageSetsCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    // Called for its effect only: the lookups by ID below rely on the dialog being there.
    ResourceDialogAccess::FindBuiltDialog<ManageSetsDialog>(ManageSetsDialog::DIALOG_ID);
    const struct
    {
        ObjectHandle_t id;
        const char* pName;
    } buttons[] = {{ManageSetsDialog::CREATE_BUTTON, "manage sets create new set button"},
                   {ManageSetsDialog::REMOVE_BUTTON, "manage sets remove set button"},
                   {ManageSetsDialog::RENAME_BUTTON, "manage sets rename set button"},
                   {ManageSetsDialog::CLOSE_BUTTON, "manage sets close button"}};
    for (const auto& button : buttons)
    {
        auto* pButton = dynamic_cast<CGUIBaseButton*>(pRoot->GetAndCheckObjectByID(button.id, Qo_String(button.pName)));
        // Each button gets a new command with the current kind and its own ID, by which the
        // command can tell the four apart. Without this rebinding, the buttons would go on acting
        // on the kind the dialog was last opened for.
        if (pButton != nullptr)
            pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CreateRemoveRenameSetCmd(m_Kind, button.id)));
    }

    CGUIObject* pDialog = pRoot->GetAndCheckObjectByID(ManageSetsDialog::DIALOG_ID, Qo_String("manage sets window"));
    std::vector<Qo_String> names;
    Qo_String active;
    // The generic lambda lets the same two reads work on whichever manager class belongs to the
    // kind. For an unknown kind bKind is false, so names and active stay empty and the title is
    // left alone.
    const bool bKind = ResourceSetKinds::WithSetManager(m_Kind, [&names, &active](auto& manager) {
        names = manager.GetSetNames();
        active = manager.GetActiveSetName();
    });
    auto* pWindow = dynamic_cast<Window*>(pDialog);
    if (bKind && pWindow != nullptr)
        pWindow->SetTitle(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(
            ResourceSetKinds::GetSetDialogTitle(m_Kind)));
    // Runs for an unknown kind too, so that the empty names clear out what an earlier kind left in
    // the controls.
    ControlHelpers::FillComboBoxByID(pRoot, ManageSetsDialog::SET_COMBO, names, active);
    if (auto* pList = dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(ManageSetsDialog::SET_LIST, false)))
        FillSetList(*pList, names, active);
    if (auto* pName = dynamic_cast<CGUIBaseInputField*>(
            pRoot->GetAndCheckObjectByID(ManageSetsDialog::NAME_FIELD, Qo_String("set name input field"))))
        pName->SetText(active);
    ShowModalDialogCmd::Do();
}
