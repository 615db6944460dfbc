/*
 * Takes back and repeats the removal of a dialog. The constructor collects the removed dialog's
 * records from the undo manager and the settings' differences; Undo adds the dialog and fills it
 * from the records, Redo removes it by name. Both take a settings snapshot before touching the
 * dialog list and restore the settings last.
 */
#include "RemoveDialogAction.h"

#include "EditedDialogList.h"
#include "ObjectDuplicator.h"
#include "UndoManager.h"
#include "EditedDialogView.h"

namespace remove_dialog_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_REMOVE_DIALOG = 584;
} // namespace remove_dialog_action

namespace qev
{

RemoveDialogAction::RemoveDialogAction(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                                       const Qo_String& nextName, const AttributeVector& settingsBefore)
    : m_fWidth(fWidth),
      m_fHeight(fHeight),
      m_ObjectID(objectID),
      m_NextName(nextName)
{
    m_DialogName = name;
    m_bModifiesProject = true;
    using namespace remove_dialog_action;
    m_Description = Describe(TEXT_REMOVE_DIALOG, name);
    m_SettingsDiffs = CreateAttributeDiffs(settingsBefore, TakeSettingsSnapshot());
    // Both store flags are false on purpose: a store here would overwrite the removed dialog's
    // records before they are copied below.
    RefreshView(true, false, false);
    if (UndoManager* pUndoManager = FindUndoManager())
    {
        m_Records = pUndoManager->GetDialogState();
        // Now that the records are kept, the manager takes those of the dialog shown next, so that
        // a later edit is compared with the right dialog.
        pUndoManager->StoreDialogState();
    }
}

RemoveDialogAction::~RemoveDialogAction() = default;

bool RemoveDialogAction::Undo()
{
    EditedDialogList* pDialogs = FindDialogList();
    EditedDialogView* pView = FindWorkspaceView();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialogs == nullptr || pView == nullptr || pUndoManager == nullptr)
        return false;
    // Taken before the list changes, so that the differences are applied to records which
    // AddDialog has not influenced.
    const AttributeVector settings = TakeSettingsSnapshot();
    pDialogs->CloseCurrentDialog();
    // The stored object ID: a new one would be registered at every undo.
    pDialogs->AddDialog(m_DialogName, m_fWidth, m_fHeight, m_ObjectID);
    CGUIObject* pCurrent = pDialogs->GetCurrentDialog();
    if (pCurrent == nullptr)
        return false;
    pView->SetCurrentDialog(pCurrent, true);
    ObjectDuplicator duplicator;
    // Passed without std::move, because the action needs its records again at the next undo.
    duplicator.CreateObject(pCurrent, m_Records);
    pUndoManager->StoreDialogState();
    RestoreSettingsAndStart(settings, m_SettingsDiffs, true);
    return true;
}

bool RemoveDialogAction::Redo()
{
    EditedDialogList* pDialogs = FindDialogList();
    if (pDialogs == nullptr)
        return false;
    const AttributeVector settings = TakeSettingsSnapshot();
    pDialogs->RemoveDialog(m_DialogName);
    // An empty next name means that no dialog followed the removed one, which counts as success.
    // The settings are restored even when the next dialog cannot be shown.
    const bool bShown = m_NextName.IsEmpty() || ShowAndStore(m_NextName);
    RestoreSettingsAndStart(settings, m_SettingsDiffs, false);
    return bShown;
}

} // namespace qev
