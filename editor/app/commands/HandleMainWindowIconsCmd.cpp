/*
 * Inverts one view option in the user settings, then has the application refresh its menu, tool
 * bar and drawing. The new value comes from the setting as it stands when the command runs, not
 * from one remembered at construction.
 */
#include "HandleMainWindowIconsCmd.h"

#include "MyGUI.h"
#include "UserSettings.h"

qev::HandleMainWindowIconsCmd::HandleMainWindowIconsCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode)
{
}

qev::HandleMainWindowIconsCmd::~HandleMainWindowIconsCmd() = default;

void qev::HandleMainWindowIconsCmd::Do()
{
    if (UserSettings::HasInstance())
    {
        UserSettings* pSettings = UserSettings::GetInstance();
        switch (m_iCode)
        {
        case TOGGLE_GUIDELINES:
            pSettings->SetShowGuidelines(!pSettings->GetShowGuidelines());
            break;
        case TOGGLE_GRID:
            // The settings redraw the workspace window on the change.
            pSettings->SetShowGrid(!pSettings->GetShowGrid());
            break;
        case TOGGLE_COORDINATES:
            pSettings->SetShowCoordinates(!pSettings->GetShowCoordinates());
            break;
        case TOGGLE_SNAP_TO_GUIDELINES:
            pSettings->SetSnapToGuidelines(!pSettings->GetSnapToGuidelines());
            break;
        default:
            break;
        }
    }
    // Comes after the switch so that the refresh sees the changed option. It also runs when there
    // are no settings or the code is unknown.
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
    {
        pGui->UpdateViewOptionMenuItems();
        pGui->UpdateToolBarToggleButtons();
        pGui->InvalidateArea();
    }
}
