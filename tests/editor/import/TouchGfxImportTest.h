#ifndef TOUCHGFXIMPORTTEST_H
#define TOUCHGFXIMPORTTEST_H

// The editor with the project "List" open and HOME a folder of the test's
// own, where the TouchGFX import puts its projects; a TouchGFX project is
// written into "tgfx" and opened through the file dialog's open-project
// action as the command handler runs it. Texts are "T<n>"; message boxes
// are noted as "<icon> <title>/<message>".

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "OpenProjectFileDialogActionCmd.h"
#include "ScopedEnvironmentVariable.h"
#include "WorkspaceSettings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TouchGfxImportTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        MakeFolder("home");
        m_Home.emplace("HOME", PathOf("home").c_str());
        StartEditor(MakeGfx());
        LoadNumberedTexts();
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                              ToUtf8(box.GetMessage()));
            return 0;
        });
        Handler().RemoveAllCommands();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
        m_Home.reset();
    }

    // The editor's graphics back end; null for the recording one.
    virtual RecordingGfxWrap* MakeGfx() { return nullptr; }

    CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }

    // The project file "tgfx/app.touchgfx" and, unless empty, its text
    // database.
    void WriteProject(const std::string& json, const std::string& texts = std::string()) const
    {
        MakeFolder("tgfx/assets/texts");
        MakeFolder("tgfx/assets/fonts");
        MakeFile("tgfx/app.touchgfx", json);
        if (!texts.empty())
            MakeFile("tgfx/assets/texts/texts.xml", texts);
    }
    // A font of Debian's DejaVu files under a path of the fonts folder.
    void CopyFont(const std::string& path, const char* pDejaVu = "DejaVuSans.ttf") const
    {
        const std::filesystem::path target = m_Dir / "tgfx/assets/fonts" / path;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / pDejaVu, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Chooses the file in the file dialog's open-project action and lets the
    // command handler run it and what it queues.
    void Import(const std::string& file = "tgfx/app.touchgfx")
    {
        auto* pAction = new qev::OpenProjectFileDialogActionCmd(false);
        pAction->SetSelectedPaths({TextOf(file)});
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pAction));
        for (int turn = 0; turn < 40; ++turn)
            Handler().Process();
    }

    std::string OpenName() { return ToUtf8(Workspace().GetSettings()->GetWorkspaceName()); }
    // The import folder below HOME.
    std::filesystem::path ImportFolder() const { return m_Dir / "home/workspace_import"; }
    std::vector<std::string> LinesStartingWith(const std::string& start) const
    {
        std::vector<std::string> found;
        std::copy_if(m_Log.lines.begin(), m_Log.lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        return found;
    }

    std::optional<ScopedEnvironmentVariable> m_Home;
    std::vector<std::string> m_Boxes;
};

#endif
