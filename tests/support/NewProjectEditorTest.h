#ifndef NEWPROJECTEDITORTEST_H
#define NEWPROJECTEDITORTEST_H

// The editor's application object over the window-less start-up with a new,
// empty project "List" in the test's own folder, and shortcuts to its dialog
// list.

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "DialogListController.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "UndoManager.h"
#include "Workspace.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NewProjectEditorTest : public EditorFolderTest
{
protected:
    // The graphics back end may be one of the test's own (taken over). The
    // hook runs between the framework's start and the editor's.
    void StartEditor(RecordingGfxWrap* pGfx = nullptr, int iWidth = 800, int iHeight = 600,
                     const std::function<void()>& beforeEditor = {})
    {
        m_pEditor =
            std::make_unique<HeadlessEditor>(pGfx != nullptr ? pGfx : new RecordingGfxWrap(iWidth, iHeight));
        if (beforeEditor)
            beforeEditor();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, static_cast<float>(iWidth), static_cast<float>(iHeight), 1,
                                              nullptr);
        MakeFolder("list");
        Workspace().Create(TextOf("list"), Utf8Text("List"));
        m_Log.lines.clear();
    }
    void SetUp() override { EditorFolderTest::SetUp(); }
    void TearDown() override
    {
        if (m_pGui != nullptr)
        {
            Workspace().GetUndoManager()->SetRecording(false);
            Workspace().GetUndoManager()->ClearUndoList(true);
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        }
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::QEVDialogManager& DialogList() { return *Workspace().GetDialogManager(); }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    std::string Shown() { return ToUtf8(Dialogs().GetCurrentDialogName()); }
    CGUIObject* Find(ObjectHandle_t id) { return m_pGui->GetObjectByID(id, false); }

    // Adds the dialogs in turn, each shown when it is added; none is shown
    // afterwards.
    void AddDialogs(const std::vector<std::string>& names, float fWidth = 400.0f, float fHeight = 300.0f)
    {
        for (const std::string& name : names)
        {
            Dialogs().CloseCurrentDialog();
            ASSERT_TRUE(Dialogs().AddDialog(Utf8Text(name), fWidth, fHeight, 0)) << name;
        }
        Dialogs().CloseCurrentDialog();
    }
    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < Dialogs().GetNumberOfDialogs(); ++i)
            names.push_back(ToUtf8(Dialogs().GetDialogName(i)));
        return names;
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

#endif
