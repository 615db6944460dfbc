/*
 * Refreshes the view-option menu entries and tool-bar toggles through the application object,
 * whichever code the command carries; without a MyGUI instance it does nothing.
 */
#include "HandleMainWindowIconsCmd.h"

#include "MyGUI.h"

qev::HandleMainWindowIconsCmd::HandleMainWindowIconsCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode)
{
}

qev::HandleMainWindowIconsCmd::~HandleMainWindowIconsCmd() = default;

void qev::HandleMainWindowIconsCmd::Do()
{
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
    {
        pGui->UpdateViewOptionMenuItems();
        pGui->UpdateToolBarToggleButtons();
    }
}
