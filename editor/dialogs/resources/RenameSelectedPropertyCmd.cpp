#include "RenameSelectedPropertyCmd.h"

#include "MyGUI.h"
#include "PropertyIDManager.h"
#include "Workspace.h"

qev::RenameSelectedPropertyCmd::RenameSelectedPropertyCmd() : CGUICommand(0, 0, true) {}

qev::RenameSelectedPropertyCmd::~RenameSelectedPropertyCmd() = default;

void qev::RenameSelectedPropertyCmd::Do()
{
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        if (Workspace* pWorkspace = pGui->GetWorkspace())
            pWorkspace->GetPropertyIDM()->UpdatePropertyTable();
}
