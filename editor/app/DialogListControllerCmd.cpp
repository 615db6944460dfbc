/*
 * Opens the resize dialog through the running application's dialog manager, with its first input
 * field named as the focus.
 */
#include "DialogListControllerCmd.h"

#include "DialogManager.h"
#include "MyGUI.h"

qev::DialogListControllerCmd::DialogListControllerCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode)
{
}

qev::DialogListControllerCmd::~DialogListControllerCmd() = default;

void qev::DialogListControllerCmd::Do()
{
    MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    // The other codes end here, as does a GUI instance that is not MyGUI.
    if (pGui == nullptr || m_iCode != RESIZE_DIALOG)
        return;
    pGui->GetDialogManager()->ShowDialog(RESIZE_DIALOG_ID, DialogManager::POSITION_INTO_VIEW, 1,
                                         RESIZE_DIALOG_FOCUS_ID);
}
