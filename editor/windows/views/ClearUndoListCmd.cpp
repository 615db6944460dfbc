/*
 * Looks up the workspace each time the command runs, not when it is made, so it keeps no pointer
 * to a project that may have closed.
 */
#include "ClearUndoListCmd.h"

#include "CGUI.h"
#include "MyGUI.h"
#include "UndoManager.h"
#include "Workspace.h"

qev::ClearUndoListCmd::ClearUndoListCmd() : CGUICommand(0, 0, true) {}

qev::ClearUndoListCmd::~ClearUndoListCmd() = default;

void qev::ClearUndoListCmd::Do()
{
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    if (pWorkspace != nullptr)
        pWorkspace->GetUndoManager()->ClearUndoList(false);
}
