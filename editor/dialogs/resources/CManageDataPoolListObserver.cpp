/*
 * Turns a selection change in either list into a button state and, for the entries list, also into
 * a queued command that refreshes the details. The notifying object supplies only its ID: the list
 * is looked up again under the GUI root, and notifications from other objects are dropped.
 */
#include "CManageDataPoolListObserver.h"

#include "CGUI.h"
#include "CGUIListBox.h"
#include "DataPoolIDManager.h"
#include "ManageDataPoolCmd.h"
#include "ManageDatapoolDialog.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

qev::CManageDataPoolListObserver::CManageDataPoolListObserver() = default;

qev::CManageDataPoolListObserver::~CManageDataPoolListObserver() = default;

void qev::CManageDataPoolListObserver::OnNotification(const CGUIObject* pObject)
{
    CGUICompositeObject* pRoot = CGUI::GetInstance();
    if (pObject == nullptr || pRoot == nullptr)
        return;
    const ObjectHandle_t id = pObject->GetObjectID();
    if (id != ManageDatapoolDialog::ENTRIES_LIST && id != ManageDatapoolDialog::OBSERVERS_LIST)
        return;
    auto* pList = dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(id, false));
    if (pList == nullptr)
        return;
    const Qo_String first = ManageDataPoolCmd::FirstSelectedName(*pList);
    const bool bNothing = first.IsEmpty();
    if (id == ManageDatapoolDialog::OBSERVERS_LIST)
    {
        if (CGUIObject* pUnbind = pRoot->GetObjectByID(ManageDatapoolDialog::UNBIND_BUTTON, false))
            pUnbind->SetGrayedOut(bNothing);
        // Selecting an observer leaves the entry details as they are.
        return;
    }
    if (CGUIObject* pRemove = pRoot->GetObjectByID(ManageDatapoolDialog::REMOVE_BUTTON, false))
        pRemove->SetGrayedOut(bNothing);
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    // Without a workspace or a selection the ID is 0, and the details command is still queued with
    // it.
    const Qo_Int32 iEntryID =
        pWorkspace != nullptr && !first.IsEmpty() ? pWorkspace->GetDataPoolIDM()->GetID(first, false) : 0;
    ResourceDialogAccess::Queue(new ManageDataPoolCmd(ManageDataPoolCmd::SHOW_DETAILS, iEntryID));
}
