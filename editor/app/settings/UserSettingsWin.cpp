/*
 * Ties the stored user settings to the platform: finds the settings folder from the environment,
 * moves the main window's placement between its stored rectangle and the real window, and builds
 * the window title. CreateInstance comes first, since it hands over the window that the placement
 * methods use; with a null window they do nothing. Capturing stores the placement as two corners,
 * and applying turns these back into a position and a size, corrected for the current screen. The
 * title comes from the open workspace through static functions, so it needs no settings object.
 */
#include "UserSettingsWin.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "ChangeStateManager.h"
#include "MyGUI.h"
#include "Qo_UserAccount.h"
#include "Qo_Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <memory>
#include <string>

namespace
{
// The window rectangle's corners stay within what an int holds.
int Truncate(float fValue)
{
    // The comparison is negated so that NaN, which fails every ordered comparison, lands here too:
    // NaN gives 0, and anything from -2147483648 down gives the smallest int.
    if (!(fValue > -2147483648.0f))
        return fValue != fValue ? 0 : -2147483647 - 1;
    // A float cannot hold 2147483647 exactly, so the limit is the next power of two. Casting a
    // value from there up would be undefined behaviour.
    if (fValue >= 2147483648.0f)
        return 2147483647;
    return static_cast<int>(fValue);
}
} // namespace

void qev::UserSettingsWin::CreateInstance(Qo_Window* pMainWindow)
{
    // Checked before the new object is built, so a refused call leaves nothing to clean up.
    if (HasInstance())
    {
        LogError("UserSettingsWin::CreateInstance: Instance already exists.\n");
        throw CGUIException();
    }
    RegisterInstance(new UserSettingsWin(pMainWindow));
}

// The window is borrowed, not owned: the defaulted destructor leaves it alone, and it must stay
// alive as long as placement calls are made.
qev::UserSettingsWin::UserSettingsWin(Qo_Window* pMainWindow) : m_pMainWindow(pMainWindow)
{
}

qev::UserSettingsWin::~UserSettingsWin() = default;

Qo_String qev::UserSettingsWin::GetOSUserName() const
{
    std::string name;
    Qo_GetUserName(name);
    return Qo_String(name.c_str(), 0, Qo_String::ENCODING_UTF8);
}

void qev::UserSettingsWin::ShowMainWindowDefault()
{
    if (m_pMainWindow != nullptr)
        m_pMainWindow->ShowMaximized();
}

Qo_String qev::UserSettingsWin::GetPlatformSettingsDirectory() const
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    const Qo_String configHome = pFileSystem->GetEnvStr(Qo_String("XDG_CONFIG_HOME"));
    // Only an absolute folder counts; anything else means the default.
    if (!configHome.IsEmpty() && pFileSystem->IsAbsolutePath(configHome))
        return configHome;
    const Qo_String home = pFileSystem->GetEnvStr(Qo_String("HOME"));
    // A HOME of /home/user gives /home/user/.config. When neither variable helps, the caller gets
    // an empty string and has to cope with it.
    if (!home.IsEmpty())
        return home + pFileSystem->GetPathSeparator() + ".config";
    LogError("UserSettings::GetPlatformSettingsDirectory: APPDATA environment variable not found.\n");
    return Qo_String();
}

Qo_String qev::UserSettingsWin::GetSettingsFolderName() const
{
    return Qo_String("QEV");
}

// With a 1920 x 1080 primary display and the origin at (0, 0), x1 = -900 and x2 = -100 give a
// width of 800; the right edge at -100 is left of 0, so the window moves to x = 0. With x1 = -700
// and x2 = 100 the right edge reaches the screen and -700 stays.
qev::UserSettingsWin::Placement_t qev::UserSettingsWin::PlaceMainWindow(const CGUIRect& rect, int iFullWidth,
                                                                       int iFullHeight, int iVirtualX, int iVirtualY)
{
    Placement_t placement{};
    const int iX = Truncate(rect.x1);
    const int iWidth = Truncate(rect.x2 - rect.x1);
    const int iY = Truncate(rect.y1);
    const int iHeight = Truncate(rect.y2 - rect.y1);
    // In 64 bits: the sum of a far corner and a size must not overflow.
    placement.iX = iX <= iFullWidth && static_cast<long long>(iX) + iWidth >= iVirtualX ? iX : iVirtualX;
    placement.iY = iY <= iFullHeight && static_cast<long long>(iY) + iHeight >= iVirtualY ? iY : iVirtualY;
    // Tested after truncation, so a stored width of 0.6 also counts as zero and becomes the full
    // width.
    placement.iWidth = iWidth != 0 ? iWidth : iFullWidth;
    placement.iHeight = iHeight != 0 ? iHeight : iFullHeight;
    return placement;
}

void qev::UserSettingsWin::ApplyMainWindowPlacement()
{
    if (m_pMainWindow == nullptr)
        return;
    int iFullWidth = 0;
    int iFullHeight = 0;
    int iVirtualX = 0;
    int iVirtualY = 0;
    Qo_Window::GetPrimaryDisplaySize(iFullWidth, iFullHeight);
    Qo_Window::GetVirtualScreenOrigin(iVirtualX, iVirtualY);
    const Placement_t placement = PlaceMainWindow(m_MainWindowRect, iFullWidth, iFullHeight, iVirtualX, iVirtualY);
    m_pMainWindow->MoveAndSize(placement.iX, placement.iY, placement.iWidth, placement.iHeight);
    m_pMainWindow->Show();
    // Maximizing comes last, after the window has been given its stored rectangle and shown.
    if (m_bMaximized)
        m_pMainWindow->ShowMaximized();
}

void qev::UserSettingsWin::CaptureMainWindowPlacement()
{
    if (m_pMainWindow == nullptr)
        return;
    m_bMaximized = m_pMainWindow->IsMaximized();
    int iX = 0;
    int iY = 0;
    int iWidth = 0;
    int iHeight = 0;
    // The far corner is position plus size, which PlaceMainWindow subtracts again: x = 100 with
    // width 800 is stored as 100 and 900.
    m_pMainWindow->GetWindowRect(iX, iY, iWidth, iHeight);
    m_MainWindowRect = CGUIRect(static_cast<float>(iX), static_cast<float>(iY), static_cast<float>(iX + iWidth),
                                static_cast<float>(iY + iHeight));
}

void qev::UserSettingsWin::UpdateWindowTitle()
{
    // A dynamic_cast of a null pointer gives null, so a missing application takes the same path as
    // one without a workspace.
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    Qo_String title;
    if (pWorkspace != nullptr)
    {
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        title = ComposeWindowTitle(pSettings->GetWorkspaceName(), pSettings->GetActiveExportConfigurationName(),
                                   pWorkspace->GetStateManager()->IsModified());
    }
    else
    {
        title = ComposeWindowTitle(Qo_String(), Qo_String(), false);
    }
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasGfxWrap())
        pRegistry->GetGfxWrap()->SetWindowTitle(title);
}

// "Demo" with the configuration "Release" and unsaved changes gives "Demo (ExportConfig: Release)
// - QEV", then the version and " *". With an empty project name the configuration is left out as
// well.
Qo_String qev::UserSettingsWin::ComposeWindowTitle(const Qo_String& projectName, const Qo_String& exportConfiguration,
                                                   bool bModified)
{
    Qo_String title = projectName;
    if (!title.IsEmpty())
        title += Qo_String(" (ExportConfig: ") + exportConfiguration + ") - ";
    title += Qo_String("QEV ") + MyGUI::GetVersionString(false);
    if (bModified)
        title += " *";
    return title;
}
