/*
 * Serves seven buttons of the set dialog with one command class; m_ButtonID picks the branch in
 * Do, and m_Kind picks the set manager to work on. Three buttons choose a mode by hiding the mode
 * controls and showing those needed. Three others carry the mode out through DoCreate, DoRemove or
 * DoRename, and the last closes the dialog. Between a mode button and its action button the state
 * lives in the controls alone: name field, copy box and set combo. The Do... methods return true
 * only after the manager has accepted the change, and then the dialog is queued to be shown again
 * for the same kind.
 */
#include "CreateRemoveRenameSetCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComboBox.h"
#include "CGUIException.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "HideModalDialogCmd.h"
#include "ManageSetsDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceSetKinds.h"
#include "ShowManageSetsCmd.h"
#include "WorkspaceSettings.h"

namespace create_remove_rename_set_cmd
{
using Dialog_t = qev::ManageSetsDialog;

void Queue(CGUICommand* pCommand)
{
    qev::ResourceDialogAccess::Queue(pCommand);
}

void Show(CGUICompositeObject& dialog, ObjectHandle_t id)
{
    dialog.GetAndCheckObjectByID(id, Qo_String("manage sets dialog"))->SetInvisible(false);
}

// Returns a reference so that callers need no null test; without the application object it throws
// instead.
CGUICompositeObject& Root()
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        throw CGUIException();
    return *pRoot;
}

// Throws as well when the object found is no composite, so Do and its helpers can use the result
// at once.
CGUICompositeObject& FindDialog()
{
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(
        Root().GetAndCheckObjectByID(Dialog_t::DIALOG_ID, Qo_String("manage sets dialog")));
    if (pDialog == nullptr)
        throw CGUIException();
    return *pDialog;
}

Qo_String NameFieldText(CGUICompositeObject& dialog)
{
    auto* pField = dynamic_cast<CGUIBaseInputField*>(
        dialog.GetAndCheckObjectByID(Dialog_t::NAME_FIELD, Qo_String("set name input field")));
    return pField != nullptr ? pField->GetText() : Qo_String();
}

// Null when the combo is missing.
CGUIComboBox* SetCombo()
{
    return dynamic_cast<CGUIComboBox*>(Root().GetObjectByID(Dialog_t::SET_COMBO, false));
}

// Does nothing without a workspace. DoRename passes the old and new name, DoRemove two empty ones.
void SynchronizeExportConfigurations(const Qo_String& oldName, const Qo_String& newName)
{
    if (qev::Workspace* pWorkspace = qev::ResourceDialogAccess::FindWorkspace())
        pWorkspace->GetSettings()->SynchronizeAllExportConfigurations(oldName, newName);
}

Qo_String Text(Qo_Int32 iTextID)
{
    return qev::MessageBoxCmd::Text(iTextID);
}
} // namespace create_remove_rename_set_cmd

qev::CreateRemoveRenameSetCmd::CreateRemoveRenameSetCmd(Qo_Int32 kind, ObjectHandle_t buttonID)
    : CGUICommand(0, 0, true), m_Kind(kind), m_ButtonID(buttonID)
{
    SetTagName(Qo_String("CreateRemoveRenameSetCmd"));
}

qev::CreateRemoveRenameSetCmd::~CreateRemoveRenameSetCmd() = default;

// Must run before a mode shows its controls, or those of the previous mode stay visible: going
// from rename to create would leave the rename caption and the set combo on screen.
void qev::CreateRemoveRenameSetCmd::ResetControls(CGUICompositeObject& dialog)
{
    for (const ObjectHandle_t id :
         {ManageSetsDialog::CREATE_NAME_CAPTION, ManageSetsDialog::RENAME_NAME_CAPTION, ManageSetsDialog::NAME_FIELD,
          ManageSetsDialog::COPY_CHECK_BOX, ManageSetsDialog::COPY_CAPTION, ManageSetsDialog::REMOVE_CAPTION,
          ManageSetsDialog::RENAME_CAPTION, ManageSetsDialog::SET_COMBO, ManageSetsDialog::CREATE_BUTTON,
          ManageSetsDialog::RENAME_BUTTON, ManageSetsDialog::REMOVE_BUTTON})
        dialog.GetAndCheckObjectByID(id, Qo_String("manage sets dialog"))->SetInvisible(true);
    // The sets' list takes the modes' place while none is chosen.
    if (CGUIObject* pList = dialog.GetObjectByID(ManageSetsDialog::SET_LIST, false))
        pList->SetInvisible(true);
}

void qev::CreateRemoveRenameSetCmd::Do()
{
    using namespace create_remove_rename_set_cmd;
    CGUICompositeObject& dialog = FindDialog();
    switch (m_ButtonID)
    {
    case ManageSetsDialog::NEW_SET_BUTTON:
    {
        ResetControls(dialog);
        Show(dialog, ManageSetsDialog::CREATE_NAME_CAPTION);
        Show(dialog, ManageSetsDialog::NAME_FIELD);
        // The box is unticked whenever this mode is entered, so a tick from an earlier visit
        // cannot make DoCreate copy a set unasked. The source combo, hidden by ResetControls,
        // stays hidden to match.
        auto* pCopy = dynamic_cast<CGUIBaseCheckBox*>(
            Root().GetAndCheckObjectByID(ManageSetsDialog::COPY_CHECK_BOX, Qo_String("copy set checkbox")));
        if (pCopy != nullptr)
        {
            pCopy->SetInvisible(false);
            pCopy->SetSelected(false);
        }
        Show(dialog, ManageSetsDialog::CREATE_BUTTON);
        break;
    }
    case ManageSetsDialog::REMOVE_SET_BUTTON:
        ResetControls(dialog);
        Show(dialog, ManageSetsDialog::REMOVE_CAPTION);
        Show(dialog, ManageSetsDialog::SET_COMBO);
        Show(dialog, ManageSetsDialog::REMOVE_BUTTON);
        break;
    case ManageSetsDialog::RENAME_SET_BUTTON:
        ResetControls(dialog);
        for (const ObjectHandle_t id : {ManageSetsDialog::RENAME_NAME_CAPTION, ManageSetsDialog::NAME_FIELD,
                                        ManageSetsDialog::RENAME_CAPTION, ManageSetsDialog::SET_COMBO,
                                        ManageSetsDialog::RENAME_BUTTON})
            Show(dialog, id);
        break;
    // On false nothing is queued, so the dialog keeps its mode and the typed name for another try.
    case ManageSetsDialog::CREATE_BUTTON:
        if (DoCreate())
            Queue(new ShowManageSetsCmd(m_Kind));
        break;
    case ManageSetsDialog::REMOVE_BUTTON:
        if (DoRemove())
            Queue(new ShowManageSetsCmd(m_Kind));
        break;
    case ManageSetsDialog::RENAME_BUTTON:
        if (DoRename())
            Queue(new ShowManageSetsCmd(m_Kind));
        break;
    case ManageSetsDialog::CLOSE_BUTTON:
        // The next opening starts without a mode, listing the sets.
        ResetControls(dialog);
        Show(dialog, ManageSetsDialog::SET_LIST);
        Queue(new HideModalDialogCmd(ManageSetsDialog::DIALOG_ID));
        break;
    default:
        break;
    }
    // Reached from each branch, a failed action included, so that changed visibility gets painted.
    Root().InvalidateArea();
}

// The name stands in quotes before the message, so for a set "A" the box begins with 'A'. Text
// sets have their own wording, since there a set is a language.
void qev::CreateRemoveRenameSetCmd::ShowNameTaken(const Qo_String& name) const
{
    using namespace create_remove_rename_set_cmd;
    MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(),
                         "'" + name + "' " + Text(m_Kind == ResourceSetKinds::TEXTS ? TEXT_LANGUAGE_TAKEN
                                                                                   : TEXT_NAME_TAKEN));
}

// Checks the name, picks the source, adds the set, selects it and refreshes, in that order; each
// failure returns false before the refresh.
bool qev::CreateRemoveRenameSetCmd::DoCreate()
{
    using namespace create_remove_rename_set_cmd;
    CGUICompositeObject& dialog = FindDialog();
    auto* pCopy = dynamic_cast<CGUIBaseCheckBox*>(
        Root().GetAndCheckObjectByID(ManageSetsDialog::COPY_CHECK_BOX, Qo_String("copy set checkbox")));
    const Qo_String name = NameFieldText(dialog);
    if (name.IsEmpty())
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(), Text(TEXT_NAME_EMPTY));
        return false;
    }
    // Stays empty when the copy box is not ticked, and AddSet gets it in that form.
    Qo_String source;
    if (pCopy != nullptr && pCopy->IsSelected())
    {
        CGUIComboBox* pSets = SetCombo();
        if (pSets == nullptr)
            return false;
        source = pSets->GetHeaderString();
    }
    bool bCreated = false;
    // The parameter is auto& so that one body fits the manager type of each kind. A return inside
    // leaves just the lambda, not DoCreate; bCreated carries the outcome out and is set as the
    // very last step.
    const bool bKind = ResourceSetKinds::WithSetManager(m_Kind, [&](auto& manager) {
        if (manager.HasSet(name))
        {
            ShowNameTaken(name);
            return;
        }
        if (!manager.AddSet(name, source))
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Qo_String(), Text(TEXT_REFUSED));
            return;
        }
        // Done before the refresh below, so that the kind's dialog is updated with the new set
        // already selected.
        manager.SelectSet(name);
        bCreated = true;
    });
    if (!bKind || !bCreated)
        return false;
    ResourceSetKinds::RefreshKindDialog(m_Kind, true, true);
    return true;
}

bool qev::CreateRemoveRenameSetCmd::DoRemove()
{
    using namespace create_remove_rename_set_cmd;
    CGUIComboBox* pSets = SetCombo();
    if (pSets == nullptr)
        return false;
    // The last set cannot be removed. The count comes from the combo, not from the manager, so the
    // combo has to be up to date here.
    if (pSets->GetNumberOfItems() == 1)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Text(TEXT_LAST_SET_TITLE), Text(TEXT_LAST_SET));
        return false;
    }
    const Qo_String name = pSets->GetHeaderString();
    if (name.IsEmpty())
        return false;
    Qo_String active;
    bool bRemoved = false;
    const bool bKind = ResourceSetKinds::WithSetManager(m_Kind, [&](auto& manager) {
        try
        {
            manager.RemoveSet(name);
        }
        catch (...)
        {
            // The manager has logged why; the dialog stays as it is.
            return;
        }
        // Read after the removal, because the removed set may have been the active one and its
        // name would then be out of date.
        active = manager.GetActiveSetName();
        bRemoved = true;
    });
    if (!bKind || !bRemoved)
        return false;
    // Moves the combo off the removed name, so that its header no longer names a set that is gone.
    pSets->SetSelection(pSets->GetItemIndex(active));
    ResourceSetKinds::RefreshKindDialog(m_Kind, true, true);
    // Runs only after a successful removal; the returns above leave the export configurations
    // untouched.
    SynchronizeExportConfigurations(Qo_String(), Qo_String());
    return true;
}

// Takes the new name from the input field and the old one from the combo's header, so both
// controls must still hold the user's choice when the button is pressed.
bool qev::CreateRemoveRenameSetCmd::DoRename()
{
    using namespace create_remove_rename_set_cmd;
    CGUICompositeObject& dialog = FindDialog();
    const Qo_String newName = NameFieldText(dialog);
    if (newName.IsEmpty())
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(), Text(TEXT_NAME_EMPTY));
        return false;
    }
    CGUIComboBox* pSets = SetCombo();
    if (pSets == nullptr)
        return false;
    const Qo_String oldName = pSets->GetHeaderString();
    bool bRenamed = false;
    const bool bKind = ResourceSetKinds::WithSetManager(m_Kind, [&](auto& manager) {
        // This also catches an unchanged name: renaming "A" to "A" finds the existing set and
        // shows the name-taken box.
        if (manager.HasSet(newName))
        {
            ShowNameTaken(newName);
            return;
        }
        if (!manager.RenameSet(oldName, newName))
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Qo_String(), Text(TEXT_REFUSED));
            return;
        }
        bRenamed = true;
    });
    if (!bKind || !bRenamed)
        return false;
    // The IDs are the same in every set: the list keeps its content.
    ResourceSetKinds::RefreshKindDialog(m_Kind, true, false);
    // Comes after the manager has accepted the new name, so that a refused rename does not reach
    // the export configurations.
    SynchronizeExportConfigurations(oldName, newName);
    return true;
}
