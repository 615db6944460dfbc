/*
 * Runs one action of the hierarchy window, picked by the type given at construction. Do looks up
 * the open workspace, sends the action to the workspace controller or the hierarchy manager, and
 * lets the manager update its buttons whichever action ran.
 */
#include "ManageHierarchyCmd.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "Workspace.h"
#include "WorkspaceController.h"

qev::ManageHierarchyCmd::ManageHierarchyCmd(Qo_Int32 iType) : CGUICommand(0, 0, true), m_iType(iType) {}

qev::ManageHierarchyCmd::~ManageHierarchyCmd() = default;

void qev::ManageHierarchyCmd::Do()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr)
        return;
    HierarchyManager* pManager = pWorkspace->GetHierarchyManager();
    QEVController* pTop = pApplication->GetQEVController();
    switch (m_iType)
    {
    case SHOW_DIALOG:
        // Without a current dialog the view stays as it is.
        if (CGUIObject* pDialog = pTop->GetDialogListController()->GetCurrentDialog())
            pTop->GetWorkspaceController()->SetCurrentDialog(pDialog, true);
        break;
    case SHOW_NAVIGATED:
    {
        // The composite chosen in the tree leads the way into the dialog.
        const Qo_TListDoubleLinked<CGUIObject*>& selection = pManager->GetSelection();
        CGUIObject* pFirst = selection.GetCount() > 0 ? selection.GetFirst() : nullptr;
        // Only the first selected object counts. The cast gives null for an empty selection as
        // well as for an object that is no composite, so both leave the view unchanged.
        if (dynamic_cast<CGUICompositeObject*>(pFirst) != nullptr)
            pTop->GetWorkspaceController()->SetCurrentDialog(pFirst, true);
        break;
    }
    case EXPAND:
        pManager->ExpandSelected();
        break;
    case COLLAPSE:
        pManager->CollapseSelected();
        break;
    case TOGGLE_DETAILS:
        pManager->ToggleDetailColumns();
        break;
    default:
        break;
    }
    pManager->UpdateButtons();
}
