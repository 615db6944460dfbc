#pragma once

// What the targets of the editor's project readers share: the editor's application object over the
// command-line export's start-up, whose workspace the project readers resolve names through, and a
// folder of this process for the readers that take their file from the disk.

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "FontIDManager.h"
#include "FuzzResourceInput.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "NStartup.h"
#include "Qo_FileSystem.h"
#include "ObjectIDManager.h"
#include "QEVTrace.h"
#include "Qo_String.h"
#include "TextIDManager.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"
#include "Workspace.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

// The open workspace, with a few IDs of each kind that dialogs name. Made once per process, by the
// first input; the application object and the user settings are torn down when the process ends, as
// the program does. The console window takes no log lines: every refused input logs its ERROR lines,
// and the console's text, laid out again for each, cost most of an input's time.
class FuzzEditor
{
public:
    static qev::Workspace& Workspace()
    {
        static FuzzEditor s_Editor;
        return *s_Editor.m_pGui->GetWorkspace();
    }
    ~FuzzEditor()
    {
        m_pGui.reset();
        qev::UserSettings::DeleteInstance();
    }
    FuzzEditor(const FuzzEditor&) = delete;
    FuzzEditor& operator=(const FuzzEditor&) = delete;

private:
    FuzzEditor()
    {
        NStartup::GetProgramServices().pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;
        FuzzResourceInput::StartConsoleMode();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
        CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
        for (CGUIObserver* pSink : pTrace->GetObservers())
        {
            if (dynamic_cast<qev::QEVTrace*>(pSink) != nullptr)
                pTrace->RemoveObserver(pSink);
        }
        qev::Workspace* pWorkspace = m_pGui->GetWorkspace();
        pWorkspace->GetObjectIDM()->AddObjectID(Qo_String("AID_OK"), false);
        pWorkspace->GetImageIDM()->AddID(800, Qo_String("IMG_LOGO"), false);
        pWorkspace->GetTextIDM()->AddID(930, Qo_String("TXT_HELLO"), false);
        pWorkspace->GetFontIDM()->AddID(8, Qo_String("FNT_BODY"), false);
    }

    std::unique_ptr<qev::MyGUI> m_pGui;
};

inline qev::Workspace& FuzzEditorWorkspace()
{
    return FuzzEditor::Workspace();
}

// A folder of this process, removed when the process ends; its path ends in the separator.
class FuzzProjectFolder
{
public:
    static const FuzzProjectFolder& Get()
    {
        static const FuzzProjectFolder s_Folder;
        return s_Folder;
    }
    ~FuzzProjectFolder()
    {
        Qo_EndDeferredFlush(m_Path.c_str(), false);
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    FuzzProjectFolder(const FuzzProjectFolder&) = delete;
    FuzzProjectFolder& operator=(const FuzzProjectFolder&) = delete;

    Qo_String Text() const { return Qo_String(Path().c_str(), 0, Qo_String::ENCODING_UTF8); }
    std::string Path() const { return m_Path.string() + "/"; }
    void Write(const std::string& name, const uint8_t* data, size_t size) const
    {
        std::ofstream(m_Path / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    // What the readers write below the folder (projects, copies, bitmaps) is scratch: it never waits
    // for the disk, and it lies in memory where the system offers a folder there.
    FuzzProjectFolder()
    {
        const std::string name = "qev_fuzz_" + std::to_string(std::random_device{}());
        std::error_code error;
        m_Path = std::filesystem::path("/dev/shm") / name;
        if (!std::filesystem::create_directories(m_Path, error))
        {
            m_Path = std::filesystem::temp_directory_path() / name;
            std::filesystem::create_directories(m_Path);
        }
        Qo_DeferFlush(m_Path.c_str());
    }

    std::filesystem::path m_Path;
};

// Drops what an input queued (message boxes), so that inputs do not pile up commands.
inline void FuzzForgetQueuedCommands()
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
}
