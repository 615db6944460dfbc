#include "MyGUITestSupport.h"

#include "AnimationView.h"
#include "AttributeManager.h"
#include "CGUICommandHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIGeometryObject.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIStandardFactory.h"
#include "CGUIText.h"
#include "CommandLineHandler.h"
#include "CustomExtensionFactory.h"
#include "ContextMenu.h"
#include "DialogListController.h"
#include "DockingManager.h"
#include "EditorAppTestSupport.h"
#include "EditorPaths.h"
#include "GlobalPropertyID.h"
#include "HeadlessEditorTestSupport.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "QEVController.h"
#include "QEVHotkeysBehaviour.h"
#include "RemoteConnection.h"
#include "SelectionPane.h"
#include "ToolTip.h"
#include "TrackingFactory.h"
#include "Workspace.h"
#include "WorkspaceController.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

TEST_F(MyGUITest, InitialisationSetsUpTheFrameworkForTheEditor)
{
    qev::MyGUI& gui = Start();
    EXPECT_EQ(CGUI::GetInstance(), &gui);
    EXPECT_TRUE(CGUIText::GetRightToLeftMode());
    EXPECT_EQ(Registry()->GetCommandHandler()->GetMaxActiveCommands(), 1000u);
    EXPECT_EQ(Registry()->GetEventHandler()->GetDragThreshold(), 10);
    EXPECT_EQ(static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(1)), 0xFF222222u);
    EXPECT_EQ(gui.GetScrollBarStep(), 30);

    // The top controller's extension manager adds the custom-extension
    // factory when the application object is constructed; the
    // initialisation then adds the tracking factory and the standard factory
    // after it. The custom factory builds only the classes of plug-ins, so
    // the tracking factory is asked first for every framework class.
    const auto& factories = Registry()->GetFactoryManager()->GetFactoryList();
    ASSERT_EQ(factories.GetCount(), 3u);
    const auto* pNode = factories.GetFirstNode();
    EXPECT_EQ(pNode->m_Element.pFactory, CustomExtensionFactory::GetInstance());
    EXPECT_TRUE(pNode->m_Element.bDeleteWithManager);
    pNode = pNode->m_pNext;
    EXPECT_NE(dynamic_cast<TrackingFactory*>(pNode->m_Element.pFactory), nullptr);
    EXPECT_TRUE(pNode->m_Element.bDeleteWithManager);
    pNode = pNode->m_pNext;
    EXPECT_NE(dynamic_cast<CGUIStandardFactory*>(pNode->m_Element.pFactory), nullptr);
    EXPECT_EQ(dynamic_cast<TrackingFactory*>(pNode->m_Element.pFactory), nullptr);
    EXPECT_TRUE(pNode->m_Element.bDeleteWithManager);

    // The menu-bar background is held for the life of the application.
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    EXPECT_EQ(pResources->GetImageRequestCount(45), 1);
    EXPECT_EQ(ToUtf8(pResources->GetImagePath(45)),
              ToUtf8(EditorPaths::GetResourcesDirectory()) + "Images/Default/Menu/MenuBarBackground.png");
    // The logo image holds the logo.
    EXPECT_EQ(pResources->GetImageRequestCount(672), 1);

    // One pixel more than the physical screen after the whole screen was
    // invalidated.
    const std::vector<std::string> areas = m_pEditor->Gfx().Areas();
    EXPECT_NE(std::find(areas.begin(), areas.end(), "0,0,320,240"), areas.end());
    EXPECT_EQ(m_pEditor->Gfx().CallsOf("SetScreenSize"), std::vector<std::string>{"SetScreenSize 321,241"});

    // No project: the editor starts empty, without errors.
    gui.RunOnce();
    for (const std::string& line : m_Log.lines)
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST_F(MyGUITest, ChildrenHotKeysAndControllers)
{
    qev::MyGUI& gui = Start();

    qev::ToolTip* pToolTip = gui.GetToolTip();
    ASSERT_NE(pToolTip, nullptr);
    EXPECT_EQ(pToolTip->GetParent(), &gui);
    EXPECT_EQ(pToolTip->GetObjectID(), 867);
    EXPECT_EQ(RectText(pToolTip->GetRect()), "0,0,60,22");
    EXPECT_EQ(pToolTip->GetDelay(), 1000u);

    qev::ContextMenu* pMenu = gui.GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->GetParent(), &gui);
    EXPECT_EQ(pMenu->GetObjectID(), 0);
    EXPECT_EQ(RectText(pMenu->GetRect()), "0,0,600,400");
    EXPECT_TRUE(pMenu->IsInvisible());

    // The main window adopts the docking manager and adds the drop
    // highlight.
    ASSERT_NE(gui.GetDockingManager(), nullptr);
    EXPECT_EQ(gui.GetDockingManager()->GetParent(), &gui);
    ASSERT_NE(gui.GetDropHighlight(), nullptr);
    EXPECT_EQ(gui.GetDropHighlight()->GetParent(), &gui);

    // Control+Tab (bits 2) to the next-dialog button 76, Control+Shift+Tab
    // (bits 3) to the previous-dialog button 75; exact, direct, active.
    ASSERT_NE(gui.GetHotkeysBehaviour(), nullptr);
    EXPECT_EQ(gui.GetBehaviour(), gui.GetHotkeysBehaviour());
    struct Mapping
    {
        int key;
        int modifiers;
        ObjectHandle_t object;
    };
    const Mapping expected[] = {{GK_TAB, 2, 76}, {GK_TAB, 3, 75}};
    // First, before the menu entries add theirs.
    const auto& mappings = gui.GetHotkeysBehaviour()->GetKeyMappings();
    ASSERT_GE(mappings.GetCount(), 2u);
    auto* pNode = mappings.GetFirstNode();
    for (const Mapping& m : expected)
    {
        const CGUIHotkeysBehaviour::HotKeyMap_t& mapping = pNode->m_Element;
        EXPECT_EQ(mapping.iKeyID, m.key) << m.object;
        EXPECT_EQ(mapping.iKeyModifiers, m.modifiers) << m.object;
        EXPECT_TRUE(mapping.bCheckForModifiers) << m.object;
        EXPECT_EQ(mapping.mappedObjectID, m.object) << m.object;
        EXPECT_TRUE(mapping.bObjectIsAbstract) << m.object;
        EXPECT_FALSE(mapping.pCommand) << m.object;
        EXPECT_TRUE(mapping.bIsActivated) << m.object;
        pNode = pNode->m_pNext;
    }

    // The controllers hang below the top controller; the hierarchy, the
    // workspace controller, then the canvas's selection pane and the
    // animation view follow the attribute model.
    qev::QEVController* pController = gui.GetQEVController();
    EXPECT_EQ(pController->GetDialogListController()->GetTopController(), pController);
    EXPECT_EQ(pController->GetWorkspaceController()->GetTopController(), pController);
    EXPECT_EQ(pController->GetAttributeManager()->GetAttributeObservers(),
              (std::vector<qev::AttributeObserver*>{
                  gui.GetWorkspace()->GetHierarchyManager(), pController->GetWorkspaceController(),
                  dynamic_cast<qev::SelectionPane*>(gui.GetObjectByID(qev::SelectionPane::OBJECT_ID, false)),
                  dynamic_cast<qev::AnimationView*>(gui.GetObjectByID(qev::AnimationView::VIEW_ID, false))}));
    EXPECT_NO_THROW(gui.GetDialogManager());
}

TEST_F(MyGUITest, TheWorkspaceExistsWithoutAProject)
{
    qev::MyGUI& gui = Start();
    m_Log.lines.clear();
    qev::Workspace* pWorkspace = gui.GetWorkspace();
    ASSERT_NE(pWorkspace, nullptr);
    EXPECT_TRUE(pWorkspace->IsUninitialized());
    EXPECT_NE(pWorkspace->GetObjectIDM(), nullptr);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(MyGUITest, VersionAndHelpTexts)
{
    Start();
    EXPECT_EQ(ToUtf8(qev::MyGUI::GetVersionString(false)), "2.6");
    EXPECT_EQ(ToUtf8(qev::MyGUI::GetVersionString(true)), "2.6.7285");
    EXPECT_EQ(&qev::MyGUI::GetVersionString(true), &qev::MyGUI::GetVersionString(true));
    const std::string help = ToUtf8(qev::MyGUI::GetHelpBaseAddress());
    const std::string path = "/docs/docs/2.6/qev/";
    ASSERT_GT(help.size(), path.size()) << help;
    EXPECT_EQ(help.substr(help.size() - path.size()), path) << help;
    EXPECT_EQ(ToUtf8(qev::MyGUI::GetManualStem()), "qev_manual");
}

TEST_F(MyGUITest, DrawsTheBackgroundAndTheMenuBarStrip)
{
    // A back end of its own that notes the colours.
    m_pEditor.reset();
    auto* pGfx = new ColourRecordingGfx(320, 240);
    m_pEditor.reset(new HeadlessEditor(pGfx));
    ASSERT_EQ(Registry()->GetGfxWrap(), pGfx);
    qev::MyGUI& gui = Start();
    pGfx->calls.clear();

    EXPECT_TRUE(gui.DoDraw());
    EXPECT_EQ(pGfx->CallsOf("FilledRect"), std::vector<std::string>{"FilledRect 0,0,320,240"});
    EXPECT_EQ(pGfx->fillColours, std::vector<Qo_UInt32>{0xFF222222u});
    // Image 45 (the test back end loads every image as 8 x 8) stretched over
    // the top 34 pixels at full alpha.
    const std::vector<std::string> blits = pGfx->CallsOf("Blit");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].rfind("Blit 45,0,0,8,8,0,0,320,34,255,", 0), 0u) << blits[0];
    EXPECT_TRUE(gui.DoPostDraw());
}

// Turns of the main loop over the time, the test clock advancing between
// them as the loop's waits would; the frames presented meanwhile.
std::vector<std::string> FramesOver(qev::MyGUI& gui, HeadlessEditor& editor, Qo_UInt32 uiMilliseconds)
{
    editor.Gfx().calls.clear();
    for (Qo_UInt32 uiWaited = 0; uiWaited < uiMilliseconds; uiWaited += 50)
    {
        editor.Clock().Advance(50);
        gui.RunOnce();
    }
    return editor.Gfx().CallsOf("Present");
}

// The editor on a window of the program's size, where the tool bar shows.
class MyGUIWindowSizeTest : public MyGUITest
{
protected:
    RecordingGfxWrap* NewGfx() override { return new RecordingGfxWrap(WIDTH, HEIGHT); }
    qev::MyGUI* Make(qev::CommandLineHandler* pHandler) override
    {
        return new qev::MyGUI(0.0f, 0.0f, static_cast<float>(WIDTH), static_cast<float>(HEIGHT), 1, pHandler);
    }
    static constexpr int WIDTH = 1200;
    static constexpr int HEIGHT = 800;
};

// The editor draws only after a change: left alone, it presents no frame,
// whatever timers come due meanwhile; with the pointer resting on a tool
// button, the button's tip is drawn when it shows, and nothing after it.
TEST_F(MyGUIWindowSizeTest, AnIdleEditorPresentsNoFrameAndATipShownIsDrawnOnce)
{
    qev::MyGUI& gui = Start();
    EXPECT_FALSE(FramesOver(gui, *m_pEditor, 1000).empty()) << "the start-up presents no frame";
    EXPECT_EQ(FramesOver(gui, *m_pEditor, 5000), std::vector<std::string>{}) << "the idle editor";

    constexpr ObjectHandle_t SETTINGS_TOOL_BUTTON_ID = 129;
    CGUIObject* pButton = gui.GetObjectByID(SETTINGS_TOOL_BUTTON_ID, false);
    ASSERT_NE(pButton, nullptr);
    const CGUIRect rect = pButton->GetAbsRect();
    PointAt(static_cast<int>((rect.x1 + rect.x2) / 2), static_cast<int>((rect.y1 + rect.y2) / 2));
    EXPECT_FALSE(FramesOver(gui, *m_pEditor, 3000).empty()) << "the tip is not drawn";
    ASSERT_FALSE(gui.GetToolTip()->IsInvisible()) << "no tip over the settings button";
    EXPECT_EQ(FramesOver(gui, *m_pEditor, 5000), std::vector<std::string>{}) << "the editor with the tip shown";
    EXPECT_FALSE(gui.GetToolTip()->IsInvisible()) << "the tip went while the pointer rested";
}

TEST_F(MyGUITest, QuitQueuesTheEditorsQuitWhichEndsTheLoop)
{
    qev::MyGUI& gui = Start();
    // The question is answered with its quit button.
    qev::MessageBoxCmd::SetPresenter([](const qev::MessageBoxCmd&) { return 1; });
    EXPECT_TRUE(gui.RunOnce());
    gui.Quit();
    EXPECT_TRUE(CGUI::IsRunning()) << "the quit is a queued command";
    bool bEnded = false;
    for (int turn = 0; turn < 4 && !bEnded; ++turn)
        bEnded = !gui.RunOnce();
    qev::MessageBoxCmd::ResetPresenter();
    EXPECT_TRUE(bEnded);
    EXPECT_FALSE(CGUI::IsRunning());
}

TEST_F(MyGUITest, CommandLineExportReportsTheFailureAndEndsAfterOneTurn)
{
    qev::MyGUI& gui = Start({"export", "$F/demo.qvp"});
    const std::string folder = m_Dir.string();
    // The project file is no project: nothing is open for the export.
    EXPECT_TRUE(gui.GetWorkspace()->IsUninitialized());
    EXPECT_TRUE(Logged("ERROR: demo was not exported to " + folder + "/temp\n"));
    EXPECT_FALSE(Logged("INFO: demo was exported successfully to " + folder + "/temp\n"));
    EXPECT_TRUE(gui.HasCommandLineExportFailed());
    // The queued quit ends the loop after its first turn.
    EXPECT_FALSE(gui.Run());
}

TEST_F(MyGUITest, WithoutACommandTheLastProjectIsReopenedOnlyWhenTheSettingAsks)
{
    struct Case
    {
        const char* name;
        bool autoOpen;
        bool queued;
    };
    const Case cases[] = {{"setting on", true, true}, {"setting off", false, false}};
    for (const Case& c : cases)
    {
        qev::UserSettings::GetInstance()->SetAutoOpenLastProject(c.autoOpen);
        Start();
        // A queued command is due at once; an empty queue reports the cap.
        EXPECT_EQ(Registry()->GetCommandHandler()->GetNextDueTime() == 0, c.queued) << c.name;
        m_pGui.reset();
    }
}

TEST_F(MyGUITest, AnExportConfigurationThatTheProjectLacksIsLoggedAndTheExportStillRuns)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        const char* error; // null: no line
    };
    const Case cases[] = {
        {"no configuration named", {}, nullptr},
        {"a configuration the project lacks",
         {"--export_config=Debug build"},
         "ERROR: Specified export-configuration 'Debug build' does not exist. Using default\n"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments{"export", "$F/demo.qvp", "$F", "XML"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        m_Log.lines.clear();
        // Without a project there is no configuration of any name.
        Start(arguments);
        bool bAnyError = false;
        for (const std::string& line : m_Log.lines)
            bAnyError = bAnyError || line.find("export-configuration") != std::string::npos;
        if (c.error != nullptr)
            EXPECT_TRUE(Logged(c.error)) << c.name;
        else
            EXPECT_FALSE(bAnyError) << c.name;
        // The export itself still runs and reports its outcome.
        EXPECT_TRUE(Logged("ERROR: demo was not exported to " + m_Dir.string() + "\n")) << c.name;
        m_pGui.reset();
    }
}

TEST_F(MyGUITest, OpenModeQueuesTheProjectOnlyWithDirectoryAndName)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        bool opened;
    };
    const Case cases[] = {
        {"directory and name", {"open", "/p", "demo"}, true},
        {"empty name", {"open", "/p", ""}, false},
        {"project file", {"/p/demo.qvp"}, true},
    };
    for (const Case& c : cases)
    {
        qev::MyGUI& gui = Start(c.arguments);
        // The opening waits for the main loop: a queued command is due at
        // once, an empty queue reports the cap.
        EXPECT_EQ(Registry()->GetCommandHandler()->GetNextDueTime() == 0, c.opened) << c.name;
        gui.RunOnce();
        // There is no project in "/p": nothing opens.
        EXPECT_TRUE(gui.GetWorkspace()->IsUninitialized()) << c.name;
        EXPECT_FALSE(gui.HasCommandLineExportFailed()) << c.name;
        m_pGui.reset();
        m_Log.lines.clear();
    }
}

TEST_F(MyGUITest, RemoteModeOpensTheRemoteConnection)
{
    qev::MyGUI& gui = Start({"remote"});
    ASSERT_NE(gui.GetRemoteConnection(), nullptr);
    EXPECT_EQ(gui.GetRemoteConnection()->GetState() == ComDeviceNetwork::STATE_LISTENING,
              gui.GetRemoteConnection()->IsRegistered());
    // Nothing to send to while no client is connected.
    gui.SendRemoteMessage("diagid:2");
    EXPECT_EQ(gui.GetRemoteConnection()->GetOutputLength(), 0u);
}

TEST_F(MyGUITest, AFailingInitialisationIsLoggedAndThrown)
{
    qev::UserSettings::DeleteInstance();
    EXPECT_THROW(Start(), CGUIException);
    const std::vector<std::string> expected = {"ERROR: UserSettings::GetInstance: No instance created.\n",
                                               "ERROR: MyGUI::Init: Could not load locale settings.\n",
                                               "ERROR: Failed to initialize the application.\n"};
    EXPECT_EQ(m_Log.lines, expected);
    EXPECT_EQ(CGUI::GetInstance(), nullptr);
}

} // namespace
