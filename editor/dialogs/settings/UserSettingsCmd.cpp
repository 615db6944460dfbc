/*
 * Carries out one of two actions on the user settings, picked by the mode given at construction,
 * and does nothing while no settings instance exists.
 */
#include "UserSettingsCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "DialogManager.h"
#include "SettingsDialog.h"
#include "ShowModalDialogCmd.h"
#include "UserSettings.h"

qev::UserSettingsCmd::UserSettingsCmd(Qo_Int32 iMode) : CGUICommand(0, 0, true), m_iMode(iMode) {}

qev::UserSettingsCmd::~UserSettingsCmd() = default;

void qev::UserSettingsCmd::Do()
{
    if (!UserSettings::HasInstance())
        return;
    UserSettings& user = *UserSettings::GetInstance();
    if (m_iMode == MODE_RESET)
    {
        user.ResetToDefaults();
        // Must follow the reset, because the window reads the user settings when it is shown.
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new ShowModalDialogCmd(SettingsDialog::DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)));
    }
    else if (m_iMode == MODE_CLEAR_RECENT_PROJECTS)
    {
        user.ClearRecentProjects();
    }
}
