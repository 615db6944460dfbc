// The one helper that reaches into the open project and its windows: it is
// built with the editor's interface, the rest of CommonHelpers with the model.
#include "CommonHelpers.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

bool CommonHelpers::SelectObjectByPath(const Qo_String& dialogName, const std::vector<Qo_UInt32>& childIndices)
{
    // Outside the editor there is no project to show.
    qev::DialogListController* pDialogList = qev::DialogListController::Find();
    if (pDialogList == nullptr)
        return false;
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr || !pWorkspace->GetDialogManager()->HasDialog(dialogName))
        return false;
    if (pDialogList->GetCurrentDialogName() != dialogName)
    {
        pDialogList->CloseCurrentDialog();
        pDialogList->ShowDialog(dialogName);
    }
    CGUIObject* pObject = pWorkspace->GetDialogManager()->GetDialog(dialogName);
    for (const Qo_UInt32 uiIndex : childIndices)
    {
        if (pObject == nullptr || !pObject->IsComposite())
            return false;
        pObject = static_cast<CGUICompositeObject*>(pObject)->GetChild(uiIndex);
    }
    if (pObject == nullptr)
        return false;
    pWorkspace->GetHierarchyManager()->SelectObject(pObject);
    return true;
}
