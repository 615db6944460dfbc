#include "WorkspaceControllerCmd.h"

#include "CGUI.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "WorkspaceController.h"

qev::WorkspaceControllerCmd::WorkspaceControllerCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode) {}

qev::WorkspaceControllerCmd::~WorkspaceControllerCmd() = default;

void qev::WorkspaceControllerCmd::Do()
{
    // The other operations act on a selection, which the editor does not
    // keep yet.
    if (m_iCode != PASTE)
        return;
    if (auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pGui->GetQEVController()->GetWorkspaceController()->Paste();
}
