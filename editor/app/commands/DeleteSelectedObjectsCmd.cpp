#include "DeleteSelectedObjectsCmd.h"

#include "CGUI.h"
#include "HierarchyManager.h"
#include "ModifyDialogAction.h"
#include "MyGUI.h"
#include "UndoManager.h"
#include "Workspace.h"

namespace delete_selected_objects_cmd
{
// The command's text in the menus, which names the step in the project
// history.
constexpr Qo_Int32 TEXT_DELETE = 46;
} // namespace delete_selected_objects_cmd

qev::DeleteSelectedObjectsCmd::DeleteSelectedObjectsCmd(HierarchyManager* pHierarchyManager)
    : CGUICommand(0, 0, true),
      m_pHierarchyManager(pHierarchyManager)
{
}

qev::DeleteSelectedObjectsCmd::~DeleteSelectedObjectsCmd() = default;

void qev::DeleteSelectedObjectsCmd::Do()
{
    if (m_pHierarchyManager == nullptr)
        return;
    m_pHierarchyManager->DeleteSelectedObjects();
    // The undo manager drops the step when nothing was deleted.
    if (auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pApplication->GetWorkspace()->GetUndoManager()->AddUndoAction(new ModifyDialogAction(delete_selected_objects_cmd::TEXT_DELETE));
}
