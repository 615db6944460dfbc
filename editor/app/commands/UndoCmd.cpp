/*
 * Counterpart of the redo command: reaches the project's undo manager through the application at
 * run time and undoes there.
 */
#include "UndoCmd.h"

#include "MyGUI.h"
#include "UndoManager.h"
#include "Workspace.h"

#include "CGUI.h"

qev::UndoCmd::UndoCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("UndoCmd"));
}

qev::UndoCmd::~UndoCmd() = default;

void qev::UndoCmd::Do()
{
    if (auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pApplication->GetWorkspace()->GetUndoManager()->Undo(true);
}
