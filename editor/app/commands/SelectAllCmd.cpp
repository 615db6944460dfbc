/*
 * Builds a list of the current dialog's direct children and hands it to the hierarchy as the new
 * selection. The old selection is cleared first, and the selection pane then decides which
 * children go into the list.
 */
#include "SelectAllCmd.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIEdit.h"
#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "Qo_TIterator.h"
#include "Qo_TListDoubleLinked.h"
#include "SelectionPane.h"
#include "Workspace.h"
#include "WorkspaceController.h"

qev::SelectAllCmd::SelectAllCmd() : CGUICommand(0, 0, true) {}

qev::SelectAllCmd::~SelectAllCmd() = default;

void qev::SelectAllCmd::Do()
{
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    // The cast also gives null when no object has the focus, so that case carries on with the
    // selection.
    if (pEvents != nullptr && dynamic_cast<CGUIEdit*>(pEvents->GetFocussedObject()) != nullptr)
        return;
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    // The pane may lie in a hidden window; it still keeps the selection.
    auto* pPane = dynamic_cast<SelectionPane*>(
        pApplication->GetObjectByID(WorkspaceController::SELECTION_PANE_ID, false));
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(
        pApplication->GetQEVController()->GetDialogListController()->GetCurrentDialog());
    if (pPane == nullptr || pDialog == nullptr)
        return;
    HierarchyManager* pHierarchy = pApplication->GetWorkspace()->GetHierarchyManager();
    // Clearing comes before the loop because IsOutsideSelection() depends on what is selected at
    // that moment.
    pHierarchy->SelectObject(nullptr);
    Qo_TListDoubleLinked<CGUIObject*> children;
    Qo_TIterator<CGUIObject*> it;
    // Adding at the front reverses the order: children A, B, C become C, B, A, which puts the last
    // child first.
    for (it.IterateFromBegin(pDialog->GetChildList()); it.IsValid(); it.Next())
        if (pPane->IsOutsideSelection(it.GetElement()))
            children.AddAtBegin(it.GetElement());
    pHierarchy->SetSelection(children);
}
