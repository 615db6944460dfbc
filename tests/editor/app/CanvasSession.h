#ifndef CANVASSESSION_H
#define CANVASSESSION_H

// The editor with the back ends of its window (OpenGL on the SDL driver of
// the tests, FreeType fonts), opening a saved project from its command line
// as "qev open <folder> <name>" does, and the editor's screenshot of its
// canvas (Control+Shift+F9 over the dialog, without annotations) cut to the
// dialog it shows. The screenshot draws the whole canvas, whatever part of
// it the window shows. The session lives in a working folder of its
// own, where the screenshot lands, with user settings of its own.

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUITrace.h"
#include "CommandLineHandler.h"
#include "DialogListController.h"
#include "DialogPictures.h"
#include "LogCapture.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "NStartup.h"
#include "Qo_ClassName.h"
#include "QEVController.h"
#include "Qo_TestClock.h"
#include "ScopedEnvironmentVariable.h"
#include "SelectionPane.h"
#include "TempWorkingFolder.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class CanvasSession
{
public:
    // The size of the display of SDL's offscreen driver; the screenshot of
    // the canvas holds the whole dialog, whatever part of it the window shows.
    static constexpr Qo_UInt32 WINDOW_WIDTH = 1024;
    static constexpr Qo_UInt32 WINDOW_HEIGHT = 768;
    // Where the pointer is put inside the dialog.
    static constexpr int POINTER_INSET = 2;
    // Main-loop turns the opening of a project may take.
    static constexpr int OPENING_TURNS = 400;

    CanvasSession(const std::string& folder, const std::string& projectName)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
        services.pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
        services.uiMainWindowWidth = WINDOW_WIDTH;
        services.uiMainWindowHeight = WINDOW_HEIGHT;
        NStartup::ConstructWrapperClasses();
        // The boxes the opening may ask (whether to trust the project's
        // folder) are answered with their first button.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(ToUtf8(box.GetTitle()) + " / " + ToUtf8(box.GetMessage()));
            return 0;
        });
        const std::vector<Qo_String> arguments{Text("qev"), Text("open"), Text(folder), Text(projectName)};
        m_Handler.Parse(arguments.data(), static_cast<unsigned>(arguments.size()));
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, static_cast<float>(WINDOW_WIDTH),
                                              static_cast<float>(WINDOW_HEIGHT), 1, &m_Handler);
        for (int i = 0; i < OPENING_TURNS && Workspace().IsUninitialized(); ++i)
            Turn();
    }
    ~CanvasSession()
    {
        m_pGui.reset();
        qev::MessageBoxCmd::ResetPresenter();
        qev::UserSettings::DeleteInstance();
        NStartup::DeleteWrapperClasses();
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        NStartup::GetProgramServices() = NStartup::ProgramServices_t();
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
    }
    CanvasSession(const CanvasSession&) = delete;
    CanvasSession& operator=(const CanvasSession&) = delete;

    qev::MyGUI& Gui() { return *m_pGui; }
    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    const std::vector<std::string>& LogLines() const { return m_Log.lines; }
    // The title and message of each box the session answered.
    const std::vector<std::string>& Boxes() const { return m_Boxes; }

    // One turn of the main loop, a frame's time later.
    void Turn()
    {
        m_Clock.Advance(40);
        m_pGui->RunOnce();
    }

    // The dialog on the canvas as the editor's screenshot of the canvas
    // shows it; its controls, the direct children, placed in the dialog.
    // Empty when the canvas shows no dialog.
    dialog_pictures::Picture DialogPicture(const std::string& dialogName,
                                           std::vector<dialog_pictures::PlacedControl>* pControls = nullptr)
    {
        qev::DialogListController& dialogs = *m_pGui->GetQEVController()->GetDialogListController();
        // The opening reads the dialogs in the turns after the project and
        // ends showing one.
        for (int i = 0; i < OPENING_TURNS && dialogs.GetCurrentDialog() == nullptr; ++i)
            Turn();
        if (dialogs.GetCurrentDialog() == nullptr || dialogs.GetCurrentDialogName() != Text(dialogName))
        {
            dialogs.CloseCurrentDialog();
            dialogs.ShowDialog(Text(dialogName));
        }
        qev::WorkspaceController& canvas = *m_pGui->GetQEVController()->GetWorkspaceController();
        // The designer sees the dialog as it is, without a selection frame.
        if (canvas.GetSelectionPane() != nullptr)
            canvas.GetSelectionPane()->SelectSingle(nullptr);
        for (int i = 0; i < 5; ++i)
            Turn();
        CGUICompositeObject* pParent = canvas.GetDialogParent();
        if (pParent == nullptr || pParent->GetChildCount() == 0)
            return dialog_pictures::Picture();
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(pParent->GetChild(0));
        if (pDialog == nullptr)
            return dialog_pictures::Picture();
        if (pControls != nullptr)
        {
            pControls->clear();
            for (Qo_UInt32 i = 0; i < pDialog->GetChildCount(); ++i)
            {
                const CGUIObject* pChild = pDialog->GetChild(i);
                if (pChild->IsInvisible())
                    continue;
                pControls->push_back({ToUtf8(Qo_GetClassName(typeid(*pChild))), static_cast<int>(pChild->GetObjectID()),
                                      static_cast<int>(pChild->GetXPos()), static_cast<int>(pChild->GetYPos()),
                                      static_cast<int>(pChild->GetWidth()), static_cast<int>(pChild->GetHeight())});
            }
        }
        // The pointer over the dialog's top left corner, which the window
        // shows, then the shortcut: the screenshot shows the parent of the
        // object under the pointer from its top left corner.
        const CGUIRect shown = pDialog->GetAbsRect();
        CGUIEventHandler& events = *CGUIComponentRegistry::GetInstance()->GetEventHandler();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(shown.x1) + POINTER_INSET,
                            static_cast<int>(shown.y1) + POINTER_INSET, false, false);
        events.HandleEvent(&move);
        // The frame that marks the object under the pointer is no part of
        // the dialog.
        if (canvas.GetSelectionPane() != nullptr)
            canvas.GetSelectionPane()->HideHoverFrame();
        Turn();
        const CGUIObject* pPointed = events.GetObjectUnderPointer();
        if (pPointed == nullptr || pPointed->GetParent() == nullptr)
            return dialog_pictures::Picture();
        const CGUIRect pictured = pPointed->GetParent()->GetAbsRect();
        const CGUIKeyboardEvent key(CGUIEvent::KEY_DOWN, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_SHIFT, 0, GK_F9);
        const std::vector<std::filesystem::path> before = Screenshots();
        m_pGui->DoUserEvent(key);
        std::filesystem::path shot;
        for (const std::filesystem::path& file : Screenshots())
            if (std::find(before.begin(), before.end(), file) == before.end())
                shot = file;
        dialog_pictures::Picture picture;
        if (shot.empty() || !picture.Read(dialog_pictures::FileBytes(shot)))
            return dialog_pictures::Picture();
        return picture.Part(static_cast<int>(shown.x1 - pictured.x1), static_cast<int>(shown.y1 - pictured.y1),
                            static_cast<int>(shown.x2 - shown.x1), static_cast<int>(shown.y2 - shown.y1));
    }

private:
    static Qo_String Text(const std::string& text) { return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8); }

    std::vector<std::filesystem::path> Screenshots() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path()))
            if (entry.path().filename().string().rfind("AnnotatedScreenshot_", 0) == 0)
                files.push_back(entry.path());
        return files;
    }

    TempWorkingFolder m_WorkingFolder;
    ScopedEnvironmentVariable m_Settings{"XDG_CONFIG_HOME", m_WorkingFolder.PathOf("config").c_str()};
    Qo_TestClock m_Clock{1000};
    LogCapture m_Log;
    std::vector<std::string> m_Boxes;
    qev::CommandLineHandler m_Handler;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

#endif
