/*
 * Records the adding of a dialog as a step of the history that can be taken back and repeated.
 * Construction captures what a repeat needs, while Undo and Redo follow one pattern: check the
 * helpers, snapshot the settings, change the dialog list, store the dialog state, then restore the
 * settings from snapshot and differences. The snapshot has to precede the list changes, and the
 * restore has to follow them.
 */
#include "AddDialogAction.h"

#include "CGUIObject.h"
#include "EditedDialogList.h"
#include "UndoManager.h"

namespace add_dialog_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_NEW_DIALOG = 113;
} // namespace add_dialog_action

namespace qev
{

AddDialogAction::AddDialogAction(const Qo_String& previousName, const Qo_String& name, float fWidth, float fHeight,
                                 ObjectHandle_t objectID, const AttributeVector& settingsBefore)
    : m_PreviousName(previousName),
      m_fWidth(fWidth),
      m_fHeight(fHeight),
      m_ObjectID(objectID),
      m_UUID()
{
    m_DialogName = name;
    m_bModifiesProject = true;
    using namespace add_dialog_action;
    m_Description = Describe(TEXT_NEW_DIALOG, name);
    // Compares against the settings as they are now, so the dialog must already have been added.
    m_SettingsDiffs = CreateAttributeDiffs(settingsBefore, TakeSettingsSnapshot());
    // The UUID is read from the current dialog, which must therefore still be the new one. Without
    // a current dialog it keeps its initial value.
    if (const CGUIObject* pDialog = FindCurrentDialog())
        m_UUID = pDialog->GetUUID();
    RefreshView(true, false, true);
}

AddDialogAction::~AddDialogAction() = default;

bool AddDialogAction::Undo()
{
    EditedDialogList* pDialogs = FindDialogList();
    UndoManager* pUndoManager = FindUndoManager();
    // Checked before anything is touched, so a refused undo leaves dialogs and settings alone.
    if (pDialogs == nullptr || pUndoManager == nullptr)
        return false;
    // The dialog-list steps touch the settings too; the differences apply to
    // the settings as they were before those steps.
    const AttributeVector settings = TakeSettingsSnapshot();
    pDialogs->RemoveDialog(m_DialogName);
    // An empty name means that no earlier dialog is to be shown again.
    if (!m_PreviousName.IsEmpty())
        pDialogs->ShowDialog(m_PreviousName);
    pUndoManager->StoreDialogState();
    RestoreSettingsAndStart(settings, m_SettingsDiffs, true);
    return true;
}

bool AddDialogAction::Redo()
{
    EditedDialogList* pDialogs = FindDialogList();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialogs == nullptr || pUndoManager == nullptr)
        return false;
    const AttributeVector settings = TakeSettingsSnapshot();
    pDialogs->CloseCurrentDialog();
    const bool bAdded = pDialogs->AddDialog(m_DialogName, m_fWidth, m_fHeight, m_ObjectID);
    // AddDialog takes the object ID but no UUID, so the UUID is set afterwards. If the add failed,
    // the current dialog may be a different one and must keep its own.
    if (CGUIObject* pDialog = pDialogs->GetCurrentDialog(); bAdded && pDialog != nullptr)
        pDialog->SetUUID(m_UUID);
    pUndoManager->StoreDialogState();
    // The settings are restored even after a failed add; the failure is reported through the
    // return value only.
    RestoreSettingsAndStart(settings, m_SettingsDiffs, false);
    return bAdded;
}

} // namespace qev
