/*
 * Closes the menu through the application object, and does nothing when that is no MyGUI.
 */
#include "CloseContextMenuCmd.h"

#include "MyGUI.h"

qev::CloseContextMenuCmd::CloseContextMenuCmd() : CGUICommand(0, 0, true) {}

qev::CloseContextMenuCmd::~CloseContextMenuCmd() = default;

void qev::CloseContextMenuCmd::Do()
{
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pGui->CloseContextMenu();
}
