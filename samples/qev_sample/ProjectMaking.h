// What the editor's sample and the project benchmark's generator share when
// they make a project with the editor's own project model, without a window.
#ifndef QEV_SAMPLE_PROJECTMAKING_H
#define QEV_SAMPLE_PROJECTMAKING_H

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "DialogListController.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "NStartup.h"
#include "ObjectIDManager.h"
#include "Qo_String.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <string>

namespace project_making
{

inline Qo_String Text(const std::string& text)
{
    return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
}

// The editor's window-less start-up, as its command-line export has it, up
// to the editor itself: the trace on standard output, no main window.
inline void StartWithoutWindow()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddStdOutTrace();
    NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    services.pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
    services.uiMainWindowWidth = 0;
    services.uiMainWindowHeight = 0;
    NStartup::InitConsole();
}

// What the start-up and the editor leave, once the editor is gone.
inline void Finish()
{
    qev::UserSettings::DeleteInstance();
    NStartup::DeleteWrapperClasses();
}

// The languages name the framework's standard font, whose ID the editor does
// not register at start-up yet.
inline void RegisterDefaultFont(qev::Workspace& workspace)
{
    if (!workspace.GetFontIDM()->HasName(Text("FNT_DEFAULT")))
        workspace.GetFontIDM()->AddFont(Text("FNT_DEFAULT"), -1);
}

// The dialogs' root objects carry no ID of their own.
inline void RegisterNoHandle(qev::Workspace& workspace)
{
    qev::ObjectIDManager* pObjects = workspace.GetObjectIDM();
    if (!pObjects->HasID(0))
        pObjects->AddObjectID(Text("NO_HANDLE"), 0, false);
}

// Dark grey in the font; a new text's colours are fully transparent.
inline void StyleLabel(CGUIText* pLabel, int font)
{
    if (pLabel == nullptr)
        return;
    pLabel->SetFont(font);
    pLabel->SetTextColors(0xFF202020u, 0xFF202020u, 0xFF808080u, 0xFF202020u);
}

// The root becomes the project's dialog of that name, after the one open.
inline void AddDialog(qev::DialogListController& dialogs, const std::string& name, float fWidth, float fHeight,
                      CGUICompositeObject* pRoot)
{
    dialogs.CloseCurrentDialog();
    dialogs.AddDialog(Text(name), fWidth, fHeight, 0, pRoot);
}

// The export configuration exports every set, at the screen size, starting
// with the dialog "Start" on its background, images in the format; then the
// project is saved.
inline void ConfigureAndSave(qev::Workspace& workspace, float fScreenWidth, float fScreenHeight, int imageFormat)
{
    qev::ExportConfiguration& config = workspace.GetSettings()->GetActiveExportConfiguration();
    config.SynchronizeSets(true, Qo_String(), Qo_String());
    config.SetScreenWidth(static_cast<Qo_Int32>(fScreenWidth));
    config.SetScreenHeight(static_cast<Qo_Int32>(fScreenHeight));
    config.SetStartDialog(Text("Start"));
    config.SetBackgroundEnabled(true);
    config.SetDefaultImageExportFormat(imageFormat);
    workspace.Save(Qo_String(), Qo_String());
}

} // namespace project_making

#endif
