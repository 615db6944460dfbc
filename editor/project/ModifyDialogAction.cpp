/*
 * Turns one edit of the current dialog into attribute differences and replays them in either
 * direction. The constructor compares the undo manager's stored dialog state with a freshly stored
 * one. Undo and Redo both go through Restore, which rewrites the current records and hands them to
 * an ObjectDuplicator. Undo manager and dialog are looked up anew for each use, so the action
 * keeps no pointer to them.
 */
#include "ModifyDialogAction.h"

#include "CGUI.h"
#include "DialogListController.h"
#include "MyGUI.h"
#include "ObjectDuplicator.h"
#include "QEVController.h"
#include "UndoManager.h"
#include "Workspace.h"

namespace qev
{

ModifyDialogAction::ModifyDialogAction()
{
    m_bModifiesProject = true;
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    UndoManager* pUndoManager = FindUndoManager();
    if (pApplication == nullptr || pUndoManager == nullptr)
    {
        m_bHasEffect = false;
        return;
    }
    m_DialogName = pApplication->GetQEVController()->GetDialogListController()->GetCurrentDialogName();
    m_Description = Qo_String("Modify Dialog '") + m_DialogName + "'";
    // A copy, since StoreDialogState below refreshes the state that a reference would show.
    const AttributeVector before = pUndoManager->GetDialogState();
    pUndoManager->StoreDialogState();
    const AttributeVector& after = pUndoManager->GetDialogState();
    // Different sizes already prove a change and skip the loop; otherwise it stops at the first
    // record that differs.
    bool bEqual = before.size() == after.size();
    for (size_t i = 0; bEqual && i < before.size(); ++i)
        bEqual = AreAttributeRecordsEqual(before[i], after[i]);
    if (bEqual)
    {
        m_bHasEffect = false;
        return;
    }
    m_Diffs = CreateAttributeDiffs(before, after);
}

ModifyDialogAction::~ModifyDialogAction() = default;

bool ModifyDialogAction::Undo()
{
    return Restore(true);
}

bool ModifyDialogAction::Redo()
{
    return Restore(false);
}

bool ModifyDialogAction::Restore(bool bUndo)
{
    CGUIObject* pDialog = FindCurrentDialog();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialog == nullptr || pUndoManager == nullptr)
        return false;
    if (m_Diffs.empty())
        return true;
    // The differences are applied to the dialog's present records, so the state is refreshed
    // first.
    pUndoManager->StoreDialogState();
    AttributeVector records = pUndoManager->GetDialogState();
    if (bUndo)
        UnApplyAttributeDiffs(records, m_Diffs);
    else
        ApplyAttributeDiffs(records, m_Diffs);
    ObjectDuplicator duplicator;
    duplicator.CreateObject(pDialog, records);
    // Stored again so that the next edit is measured from the restored dialog and not from the
    // state before it.
    pUndoManager->StoreDialogState();
    return true;
}

UndoManager* ModifyDialogAction::FindUndoManager()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetUndoManager() : nullptr;
}

CGUIObject* ModifyDialogAction::FindCurrentDialog()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    return pApplication != nullptr ? pApplication->GetQEVController()->GetDialogListController()->GetCurrentDialog()
                                   : nullptr;
}

} // namespace qev
