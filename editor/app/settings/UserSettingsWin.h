#ifndef USERSETTINGSWIN_H
#define USERSETTINGSWIN_H

#include "UserSettings.h"

class Qo_Window;

namespace qev
{

// The user settings of this platform: the settings live in
// $XDG_CONFIG_HOME/QEV (by default ~/.config/QEV), the user name is the login
// name of the process's account, and the main window's placement is read
// from and given to the platform window.
class UserSettingsWin : public UserSettings
{
public:
    // The start-up's creator of the settings (null window: no main window,
    // as in the command-line export). A second creation is logged and throws
    // CGUIException; the existing object stays.
    static void CreateInstance(Qo_Window* pMainWindow);

    ~UserSettingsWin() override;

    Qo_String GetOSUserName() const override;
    void ShowMainWindowDefault() override;
    Qo_String GetPlatformSettingsDirectory() const override;
    Qo_String GetSettingsFolderName() const override;
    // Both act only when a main window was given.
    void ApplyMainWindowPlacement() override;
    void CaptureMainWindowPlacement() override;

    Qo_Window* GetMainWindow() const { return m_pMainWindow; }

    // Where a stored placement puts the main window on a screen whose
    // primary display is fullWidth x fullHeight and whose displays start at
    // (virtualX, virtualY): a corner off the screen goes to the screen's
    // edge, a zero size becomes the full size.
    struct Placement_t
    {
        int iX;
        int iY;
        int iWidth;
        int iHeight;
    };
    static Placement_t PlaceMainWindow(const CGUIRect& rect, int iFullWidth, int iFullHeight, int iVirtualX,
                                       int iVirtualY);

    // The main window's title from the open project: its name with the
    // active export configuration, the editor's name and version, and " *"
    // while the project has unsaved changes.
    static void UpdateWindowTitle();
    // The title for a project name (empty: no project), its active export
    // configuration and its modified state.
    static Qo_String ComposeWindowTitle(const Qo_String& projectName, const Qo_String& exportConfiguration,
                                        bool bModified);

private:
    explicit UserSettingsWin(Qo_Window* pMainWindow);

    Qo_Window* m_pMainWindow;
};

} // namespace qev

#endif
