/*
 * Runs the editor's application object without a real window and checks what needs the whole
 * application: manual pages on F1, cursors over window borders, the dialog registry and the
 * loading of projects. The fixture starts the editor first and the application object on top of
 * it, and diverts opened manual pages into a list. Project tests create a project on disk, close
 * it, and then drive a queued command turn by turn. Log lines, opened pages and the list of recent
 * projects outlive a single step, so they are cleared before the part that is checked.
 */
#include "CGUICommandHandler.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "ContextHelp.h"
#include "DialogManager.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "HelpLinkMap.h"
#include "LoadProjectCmd.h"
#include "MyGUI.h"
#include "OpenLastEditedProjectCmd.h"
#include "QEVMouseCursorManager.h"
#include "Qo_TestCursors.h"
#include "UserSettings.h"
#include "Window.h"
#include "WindowCloseBHVR.h"
#include "WindowMaximizeBHVR.h"
#include "WindowMinimizeBHVR.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The launcher is a free function without access to the fixture, so the pages are collected at
// file level. SetUp empties the list, and the F1 test does so again for each case.
std::vector<std::string> g_EditorWindowOpenedUrls;

void RecordEditorWindowUrl(const Qo_String& url)
{
    g_EditorWindowOpenedUrls.push_back(ToUtf8(url));
}

// The editor's application object over the window-less start-up; the
// manual's pages are recorded instead of opened.
class EditorWindowTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pPreviousLauncher = ContextHelp::SetUrlLauncher(&RecordEditorWindowUrl);
        g_EditorWindowOpenedUrls.clear();
        // Cleared last, so that messages from the start-up above do not count as output of the
        // test.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // Goes back in the reverse order of SetUp: the launcher is restored first, then the
        // application object goes before the editor it was started on.
        ContextHelp::SetUrlLauncher(m_pPreviousLauncher);
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    CGUICommandHandler* Commands() { return CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }

    // A new project "Demo" in the folder "base", closed again; its file.
    std::string MakeProject()
    {
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        Workspace().Close(false);
        // Whatever creating and closing the project left in the queue is dropped, so that the
        // turns counted later belong to the command under test.
        Commands()->RemoveAllCommands();
        m_Log.lines.clear();
        return PathOf("base/Demo/Demo.qvp");
    }

    // Runs the queued command turn by turn until it is done (at most
    // enough turns for a small project); the number of turns.
    int RunUntilDone(NSmartPtr::SharedPtr<CGUICommand> pCommand)
    {
        // The shared pointer keeps the command alive after the queue is done with it, so it can
        // still be asked whether it has finished. Reaching 200 turns also ends the loop, without
        // any failure here; callers therefore check IsFinished themselves.
        Commands()->Execute(pCommand);
        int turns = 0;
        do
        {
            Commands()->Process();
            ++turns;
        } while (!pCommand->IsFinished() && turns < 200);
        return turns;
    }

    std::string WorkspaceName() { return ToUtf8(Workspace().GetSettings()->GetWorkspaceName()); }

    // Before the application object, whose cursor manager loads them.
    Qo_TestCursors m_Cursors;
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    ContextHelp::UrlLauncher_t m_pPreviousLauncher = nullptr;
};

TEST_F(EditorWindowTest, F1OverAControlOpensThePageOfItsWindow)
{
    HelpLinkMap::SetLink(761, Qo_String("qev-manual/windows/attribute"));
    // With a plain frame the client area starts 1 to the right and 1 + 25 below the window's
    // corner, at (101, 126). The child at (10, 10) in it covers 111..141 x 136..156, so the
    // pointer at (120, 140) is over the child and the page has to be found through the window
    // around it.
    auto* pWindow = new qev::Window(m_pGui.get(), 100, 100, 200, 120, Qo_String("Attributes"), 0x0, 761);
    new CGUIObject(pWindow->GetClientArea(), 10, 10, 30, 20, 0);
    new CGUIObject(m_pGui.get(), 10, 200, 20, 20, 0);
    const std::string base = ToUtf8(ContextHelp::GetBaseAddress());
    EXPECT_EQ(base, "https://docs.example.org/docs/docs/2.6/qev/");

    struct Case
    {
        const char* name;
        int x;
        int y;
        int type;
        int key;
        // The pages expected in order; an empty list means that nothing may be opened.
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"a control inside the window", 120, 140, CGUIEvent::KEY_UP, GK_F1,
         {base + "qev-manual/windows/attribute"}},
        {"an object outside every linked window", 15, 205, CGUIEvent::KEY_UP, GK_F1, {base + "qev_manual"}},
        {"the key pressed, not released", 120, 140, CGUIEvent::KEY_DOWN, GK_F1, {}},
        {"another key", 120, 140, CGUIEvent::KEY_UP, GK_F2, {}},
    };
    for (const Case& c : cases)
    {
        g_EditorWindowOpenedUrls.clear();
        m_pGui->RunOnce();
        // Both F1 releases send the same key event, so the pointer position set by this move is
        // what tells the window's page from the general one.
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, c.x, c.y, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
        CGUIKeyboardEvent key(c.type, 0, 0, c.key);
        m_pGui->DoUserEvent(key);
        EXPECT_EQ(g_EditorWindowOpenedUrls, c.urls) << c.name;
    }
}

TEST_F(EditorWindowTest, TheToolWindowsRegisterTheirManualPages)
{
    struct Case
    {
        ObjectHandle_t id;
        const char* link;
    };
    const Case cases[] = {
        {901, "qev-manual/windows/project_history"}, {371, "qev-manual/windows/dialoglist"},
        {345, "qev-manual/windows/workspace"},       {764, "qev-manual/windows/animation"},
    };
    // The test sets no links itself: they have to be registered once the fixture is up.
    for (const Case& c : cases)
    {
        Qo_String link;
        EXPECT_TRUE(HelpLinkMap::GetLink(c.id, link)) << c.id;
        EXPECT_EQ(ToUtf8(link), c.link) << c.id;
    }
}

TEST_F(EditorWindowTest, TheCursorShowsTheBorderZoneOfAResizableUnlockedWindow)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        bool locked;
        float x;
        float y;
        // The zones are 5 wide at the left and top and 7 at the right and bottom. In the first row
        // x = 218 is beyond 219 - 7 = 212 and y = 158 beyond 159 - 7 = 152, so the corner wins
        // over both edges. The last two rows use the same point and expect the default cursor 0.
        int cursor;
    };
    // The window at (20, 40), 200 x 120: its frame layer covers 21..219 x
    // 41..159.
    const Case cases[] = {
        {"bottom-right corner", 0x100, false, 218, 158, 1},
        {"left edge", 0x100, false, 22, 100, 2},
        {"bottom edge", 0x100, false, 100, 158, 3},
        {"inside", 0x100, false, 100, 100, 0},
        {"locked", 0x100, true, 218, 158, 0},
        {"not resizable", 0x0, false, 218, 158, 0},
    };
    qev::QEVMouseCursorManager* pCursors = m_pGui->GetMouseCursorManager();
    ASSERT_NE(pCursors, nullptr);
    for (const Case& c : cases)
    {
        auto* pWindow = new qev::Window(m_pGui.get(), 20, 40, 200, 120, Qo_String(), c.flags, 0);
        pWindow->SetLocked(c.locked);
        // Another cursor is shown first, so the expected one has to come from the move, also where
        // it is 0.
        pCursors->SetCursor(qev::QEVMouseCursorManager::CURSOR_HAND);
        EXPECT_FALSE(pWindow->DoMouseMove(c.x, c.y)) << c.name;
        EXPECT_EQ(pCursors->GetCurrentCursor(), c.cursor) << c.name;
        delete pWindow;
    }

    // A resize gesture shows its zone's cursor to its end.
    auto* pWindow = new qev::Window(m_pGui.get(), 20, 40, 200, 120, Qo_String(), 0x100, 0);
    // An offset of zero is enough to start the gesture: the position alone picks the zone.
    EXPECT_TRUE(pWindow->DoDrag(0, 0, 218, 158));
    EXPECT_EQ(pCursors->GetCurrentCursor(), 1);
    EXPECT_TRUE(pWindow->DoDragEnd(218, 158));
    // The pointer is still in the corner here, yet the end of the gesture puts the default cursor
    // back; the next move would choose again.
    EXPECT_EQ(pCursors->GetCurrentCursor(), 0);
    // Leaving the window must also clear a sizing cursor, or it would stay on over whatever comes
    // next.
    pCursors->SetCursor(qev::QEVMouseCursorManager::CURSOR_SIZE_WE);
    EXPECT_FALSE(pWindow->DoMouseLeave(0, 0));
    EXPECT_EQ(pCursors->GetCurrentCursor(), 0);
}

TEST_F(EditorWindowTest, CloseHidesTheRegisteredWindowEvenWhenLocked)
{
    auto* pWindow = dynamic_cast<qev::Window*>(m_pGui->GetDialogManager()->GetDialogWindow(761));
    ASSERT_NE(pWindow, nullptr);
    m_pGui->GetDialogManager()->ShowDialog(761, 0, 0, 0);
    ASSERT_FALSE(pWindow->IsInvisible());
    // The lock stops moving, resizing, minimising and maximising, but closing has to work
    // regardless.
    pWindow->SetLocked(true);
    pWindow->Close();
    EXPECT_TRUE(pWindow->IsInvisible());
}

TEST_F(EditorWindowTest, TheBarButtonsOfARegisteredWindowGoThroughTheDialogRegistry)
{
    qev::DialogManager* pDialogs = m_pGui->GetDialogManager();
    auto* pWindow = dynamic_cast<qev::Window*>(pDialogs->GetDialogWindow(761));
    ASSERT_NE(pWindow, nullptr);
    pDialogs->ShowDialog(761, 0, 0, 0);
    // The behaviours know the dialog ID only: the registry finds the window.
    qev::WindowMaximizeBHVR maximize(nullptr, 761, nullptr);
    qev::WindowMinimizeBHVR minimize(nullptr, 761, nullptr);
    qev::WindowCloseBHVR close(nullptr, 761, pWindow);
    EXPECT_TRUE(maximize.DoClick(-1, -1));
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_MAXIMIZED);
    // A double click counts as one more click, so it takes the window back from maximised to
    // normal.
    EXPECT_TRUE(maximize.DoDoubleClick(-1, -1));
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_NORMAL);
    EXPECT_TRUE(minimize.DoClick(-1, -1));
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_MINIMIZED);
    EXPECT_TRUE(minimize.DoClick(-1, -1));
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_NORMAL);
    // Closing a registered window hides it and deletes nothing.
    EXPECT_TRUE(close.DoClick(-1, -1));
    EXPECT_TRUE(pWindow->IsInvisible());
    // An unregistered window is deleted by a queued command after its close button was clicked.
    // Running the queue here shows that no such command was left for a registered one.
    Commands()->Process();
    EXPECT_EQ(pDialogs->GetDialogWindow(761), pWindow);
    // An unknown dialog ID changes nothing.
    pDialogs->MaximizeDialog(12345);
    pDialogs->MinimizeDialog(12345);
}

TEST_F(EditorWindowTest, LoadingAProjectOpensItOverSeveralTurns)
{
    MakeProject();
    ASSERT_TRUE(Workspace().IsUninitialized());
    NSmartPtr::SharedPtr<CGUICommand> pCommand(new qev::LoadProjectCmd(TextOf("base/Demo"), Utf8Text("Demo")));
    const int turns = RunUntilDone(pCommand);
    EXPECT_TRUE(pCommand->IsFinished());
    // The result of a single turn would mean that the whole opening blocked the application's
    // loop.
    EXPECT_GT(turns, 1) << "the opening takes one step per turn";
    EXPECT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(WorkspaceName(), "Demo");
}

TEST_F(EditorWindowTest, LoadingAMissingProjectEndsWithNothingOpen)
{
    NSmartPtr::SharedPtr<CGUICommand> pCommand(new qev::LoadProjectCmd(TextOf("nowhere"), Utf8Text("Demo")));
    RunUntilDone(pCommand);
    // Rules out that the loop merely gave up at its limit of turns.
    EXPECT_TRUE(pCommand->IsFinished());
    EXPECT_TRUE(Workspace().IsUninitialized());
}

TEST_F(EditorWindowTest, ReopeningTheLastProjectOpensItOnlyWhenItsFileIsThere)
{
    struct Case
    {
        const char* name;
        bool recent;
        bool deleted;
        bool opened;
    };
    // An empty list and a missing file both have to end the command normally, with no project
    // open.
    const Case cases[] = {
        {"the last project", true, false, true},
        {"an empty recent list", false, false, false},
        {"a deleted last project", true, true, false},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, since the folder is removed at the end of the loop body.
        const std::string file = MakeProject();
        qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
        // The settings are one shared instance, so an entry from the case before would otherwise
        // still be in the list.
        pSettings->ClearRecentProjects();
        if (c.recent)
            pSettings->AddRecentProject(TextOf("base/Demo/"), Utf8Text("Demo"));
        if (c.deleted)
            std::filesystem::remove(file);
        // The plain pointer is kept for GetPath, which the base command type held by the shared
        // pointer is not asked for; ownership lies with the shared pointer.
        auto* pReopen = new qev::OpenLastEditedProjectCmd();
        NSmartPtr::SharedPtr<CGUICommand> pCommand(pReopen);
        // The path is known before the command runs and is also given for the deleted project, so
        // the file's absence is dealt with when the command runs.
        EXPECT_EQ(ToUtf8(pReopen->GetPath()), c.recent ? file : std::string()) << c.name;
        RunUntilDone(pCommand);
        EXPECT_TRUE(pCommand->IsFinished()) << c.name;
        EXPECT_EQ(!Workspace().IsUninitialized(), c.opened) << c.name;
        if (!c.opened)
        {
            // MakeProject emptied the log, so any line found here was written after the project
            // had been set up.
            EXPECT_TRUE(m_Log.lines.empty()) << c.name << ": skipped without a message";
        }
        Workspace().Close(false);
        std::filesystem::remove_all(m_Dir / "base");
    }
}

} // namespace
