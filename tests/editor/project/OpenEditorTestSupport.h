#ifndef OPENEDITORTESTSUPPORT_H
#define OPENEDITORTESTSUPPORT_H

// The application object over the window-less start-up, whose workspace the
// project streams and the dialog list resolve names through, with a project
// folder "demo" in the test's own folder.

#include "CGUICommandHandler.h"
#include "CGUILocalisationHandler.h"
#include "CommandLineHandler.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "ProjectBytesTestSupport.h"
#include "ProjectLock.h"
#include "UndoManager.h"
#include "Workspace.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class OpenEditorTest : public EditorFolderTest, public ProjectBytes
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        Workspace().CreateFolders(FolderText(), Utf8Text("demo"));
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    // Stops recording, forgets the history and drops the queued commands,
    // so that nothing of a test reaches the next one.
    void ForgetEditing()
    {
        Workspace().GetUndoManager()->SetRecording(false);
        Workspace().GetUndoManager()->ClearUndoList(true);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
    }

    std::string ProjectPath(const std::string& name) const { return "demo/" + name; }
    // Numbered texts, and project images get IDs of their own; only
    // existing files load.
    void LoadProjectResources()
    {
        LoadNumberedTexts();
        m_pEditor->Gfx().growImageTable = true;
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return std::filesystem::exists(ToUtf8(path)); };
    }

    // Calls Open as the project-loading command does, once per turn, until
    // it ends; the number of calls.
    int OpenAll(const std::string& folder, const std::string& name)
    {
        int calls = 0;
        while (Workspace().Open(Utf8Text(folder), Utf8Text(name), false))
            ++calls;
        return calls + 1;
    }

    // Runs the queued commands; the message boxes among them, as their log
    // lines ("INFO: <title>: <message>").
    std::vector<std::string> Boxes()
    {
        m_Log.lines.clear();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        return m_Log.lines;
    }
    static std::string Box(const std::string& title, const std::string& message)
    {
        return "INFO: " + title + ": " + message + "\n";
    }

    // The names in a folder of the test's folder, but the mark of an open
    // project.
    std::set<std::string> Files(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            if (entry.path().filename() != qev::ProjectLock::FILE_NAME)
                names.insert(entry.path().filename().string());
        return names;
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

#endif
