/*
 * Gives the dialog actions their shared steps: finding the controllers, showing a dialog by name
 * and refreshing the undo manager's dialog state. Derived actions run these steps from their
 * constructors, Undo and Redo. The dialog list decides which dialog is current; the view and the
 * stored state follow it, so the list has to be switched first.
 */
#include "DialogUndoAction.h"

#include "EditedDialogList.h"
#include "EditedDialogView.h"
#include "ExportConfiguration.h"
#include "UndoManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

DialogUndoAction::~DialogUndoAction() = default;

EditedDialogList* DialogUndoAction::FindDialogList()
{
    return EditedDialogList::Find();
}

EditedDialogView* DialogUndoAction::FindWorkspaceView()
{
    return EditedDialogView::Find();
}

UndoManager* DialogUndoAction::FindUndoManager()
{
    Workspace* pWorkspace = FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetUndoManager() : nullptr;
}

CGUIObject* DialogUndoAction::FindCurrentDialog()
{
    EditedDialogList* pDialogs = FindDialogList();
    return pDialogs != nullptr ? pDialogs->GetCurrentDialog() : nullptr;
}

void DialogUndoAction::RefreshView(bool bSelect, bool bStoreBetween, bool bStoreAfter)
{
    EditedDialogView* pView = FindWorkspaceView();
    UndoManager* pUndoManager = FindUndoManager();
    if (pView == nullptr || pUndoManager == nullptr)
        return;
    CGUIObject* pShown = pView->GetCurrentDialog();
    // pShown was read above because this call replaces what the view shows; it is put back below
    // unless the view showed nothing.
    pView->SetCurrentDialog(FindCurrentDialog(), bSelect);
    if (bStoreBetween)
        pUndoManager->StoreDialogState();
    if (pShown != nullptr)
        pView->SetCurrentDialog(pShown, bSelect);
    if (bStoreAfter)
        pUndoManager->StoreDialogState();
}

bool DialogUndoAction::ShowAndStore(const Qo_String& name)
{
    EditedDialogList* pDialogs = FindDialogList();
    EditedDialogView* pView = FindWorkspaceView();
    UndoManager* pUndoManager = FindUndoManager();
    if (pDialogs == nullptr || pView == nullptr || pUndoManager == nullptr)
        return false;
    // From here on a failure leaves the earlier dialog closed, as it is closed before the named
    // one is known to be available.
    pDialogs->CloseCurrentDialog();
    pDialogs->ShowDialog(name);
    CGUIObject* pCurrent = pDialogs->GetCurrentDialog();
    if (pCurrent == nullptr)
        return false;
    pView->SetCurrentDialog(pCurrent, true);
    pUndoManager->StoreDialogState();
    return true;
}

void DialogUndoAction::RestoreSettingsAndStart(const AttributeVector& settings, const AttributeDiffList& diffs,
                                               bool bUndo)
{
    // The settings go first: the start dialog below is read from the active export configuration,
    // which the restored records may have changed.
    RestoreSettings(settings, diffs, bUndo);
    Workspace* pWorkspace = FindWorkspace();
    EditedDialogList* pDialogs = FindDialogList();
    if (pWorkspace == nullptr || pDialogs == nullptr)
        return;
    pDialogs->SetStartDialog(pWorkspace->GetSettings()->GetActiveExportConfiguration().GetStartDialog());
}

} // namespace qev
