/*
 * Finds the project's undo manager through the application at run time and redoes there; without a
 * MyGUI instance it does nothing.
 */
#include "RedoCmd.h"

#include "MyGUI.h"
#include "UndoManager.h"
#include "Workspace.h"

#include "CGUI.h"

qev::RedoCmd::RedoCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RedoCmd"));
}

qev::RedoCmd::~RedoCmd() = default;

void qev::RedoCmd::Do()
{
    if (auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pApplication->GetWorkspace()->GetUndoManager()->Redo(true);
}
