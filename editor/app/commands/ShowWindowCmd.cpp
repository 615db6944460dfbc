/*
 * Asks the application's dialog manager to show the window with the stored ID; without a MyGUI
 * instance it does nothing.
 */
#include "ShowWindowCmd.h"

#include "DialogManager.h"
#include "MyGUI.h"

qev::ShowWindowCmd::ShowWindowCmd(const Qo_Int32& dialogID) : CGUICommand(0, 0, true), m_DialogID(dialogID) {}

qev::ShowWindowCmd::~ShowWindowCmd() = default;

void qev::ShowWindowCmd::Do()
{
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pGui->GetDialogManager()->ShowDialog(m_DialogID, DialogManager::POSITION_INTO_VIEW, 0, 0);
}
