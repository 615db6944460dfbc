#include "ModifyDialogAction.h"

#include "CGUIObject.h"
#include "DialogEditDescription.h"
#include "EditedDialogList.h"
#include "ObjectDuplicator.h"
#include "UndoManager.h"
#include "EditedDialogView.h"

#include <utility>

namespace qev
{

ModifyDialogAction::ModifyDialogAction(Qo_Int32 iCommandTextID)
{
    m_bModifiesProject = true;
    EditedDialogList* pDialogs = FindDialogList();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialogs == nullptr || pUndoManager == nullptr)
    {
        m_bHasEffect = false;
        return;
    }
    m_DialogName = pDialogs->GetCurrentDialogName();
    // The records from before the edit leave the manager, which takes the
    // dialog's new ones; without a dialog to take them from it keeps the old.
    AttributeVector before;
    if (pDialogs->GetCurrentDialog() != nullptr && FindWorkspaceView() != nullptr)
        pUndoManager->ExchangeDialogState(before);
    else
        before = pUndoManager->GetDialogState();
    RefreshView(false, true, false);
    const AttributeVector& after = pUndoManager->GetDialogState();
    bool bEqual = before.size() == after.size();
    for (size_t i = 0; bEqual && i < before.size(); ++i)
        bEqual = AreAttributeRecordsEqual(before[i], after[i]);
    if (bEqual)
    {
        m_bHasEffect = false;
        return;
    }
    m_Diffs = CreateAttributeDiffs(before, after);
    m_Description = DescribeDialogEdit(before, after, iCommandTextID, m_DialogName);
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
    EditedDialogList* pDialogs = FindDialogList();
    EditedDialogView* pView = FindWorkspaceView();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialogs == nullptr || pView == nullptr || pUndoManager == nullptr)
        return false;
    if (pDialogs->GetCurrentDialog() == nullptr)
        return false;
    // The differences fit only the dialog they were taken of; applied to
    // another one they would corrupt it.
    if (pDialogs->GetCurrentDialogName() != m_DialogName && !ShowAndStore(m_DialogName))
        return false;
    CGUIObject* pDialog = pDialogs->GetCurrentDialog();
    if (m_Diffs.empty())
        return true;
    // A composite shown on its own is shown again once the dialog is rebuilt.
    pView->RememberShownObject();
    pView->SetCurrentDialog(pDialog, false);
    pUndoManager->StoreDialogState();
    // The stored records become the restored ones, read back by the dialog;
    // the manager stores the dialog's records anew afterwards.
    AttributeVector records;
    pUndoManager->ExchangeDialogState(records);
    if (bUndo)
        UnApplyAttributeDiffs(records, m_Diffs);
    else
        ApplyAttributeDiffs(records, m_Diffs);
    ObjectDuplicator duplicator;
    duplicator.CreateObject(pDialog, std::move(records));
    pUndoManager->StoreDialogState();
    pView->RestoreShownObject();
    pView->LayoutView();
    return true;
}

} // namespace qev
