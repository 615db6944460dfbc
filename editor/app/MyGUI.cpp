#include "MyGUI.h"

#include "AttributeManager.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIGeometryObject.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIProperties.h"
#include "CGUIQuitCmd.h"
#include "CGUIResourceManager.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamWriterJSON.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "CPSDImporter.h"
#include "Clipboard.h"
#include "CommandLineHandler.h"
#include "CommonHelpers.h"
#include "ContextMenu.h"
#include "DialogManager.h"
#include "DockingManager.h"
#include "GlobalPropertyID.h"
#include "LoadProjectCmd.h"
#include "MyGUIResources.h"
#include "OpenLastEditedProjectCmd.h"
#include "QEVController.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVQuitCmd.h"
#include "Qo_PlatformFile.h"
#include "RemoteConnection.h"
#include "ResourceExporter.h"
#include "ShowContextHelp.h"
#include "ToolTip.h"
#include "TrackingFactory.h"
#include "UserSettings.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <algorithm>
#include <cstring>

namespace
{
// The documentation server; the version and the editor's folder follow.
const char* const DOCUMENTATION_ADDRESS = "https://docs.example.org/";
const char* const MANUAL_STEM = "qev_manual";
const char* const BROWSE_CONTAINER_FILE = "BrowseContainerExport.json";

constexpr Qo_UInt32 MAX_ACTIVE_COMMANDS = 1000;
constexpr int DRAG_THRESHOLD = 10;
constexpr Qo_Int32 SCROLL_BAR_STEP = 30;
constexpr float MENU_BAR_HEIGHT = 34.0f;

// The two zero-sized buttons of the main window that show the previous and
// the next dialog of the project.
constexpr ObjectHandle_t PREVIOUS_DIALOG_BUTTON = 75;
constexpr ObjectHandle_t NEXT_DIALOG_BUTTON = 76;

constexpr float TOOL_TIP_WIDTH = 60.0f;
constexpr float TOOL_TIP_HEIGHT = 22.0f;
constexpr float CONTEXT_MENU_WIDTH = 600.0f;
constexpr float CONTEXT_MENU_HEIGHT = 400.0f;

Qo_String s_HelpBaseAddress;

CGUIComponentRegistry* Registry()
{
    return CGUIComponentRegistry::GetInstance();
}

void Log(const char* pPrefix, const Qo_String& message)
{
    Registry()->GetTrace()->Log(pPrefix, message, "", "");
}

template <typename T>
T* Checked(T* pMember, const char* pNullMessage)
{
    if (pMember == nullptr)
    {
        Log("ERROR: ", pNullMessage);
        throw CGUIException();
    }
    return pMember;
}

void Queue(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}
} // namespace

qev::MyGUI::MyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                  const ObjectHandle_t& objectID, CommandLineHandler* pCommandLineHandler)
    : CGUI(fX, fY, fWidth, fHeight, objectID),
      m_pHotkeysBehaviour(nullptr),
      m_iScrollBarStep(0),
      m_pToolTip(nullptr),
      m_pContextMenu(nullptr),
      m_pDropHighlight(nullptr),
      m_pCommandLineHandler(pCommandLineHandler),
      m_pDockingManager(nullptr),
      m_bMenuBarImageRequested(false),
      m_bCommandLineExportFailed(false)
{
    // The members hold what they own, so a throwing step leaves nothing
    // behind.
    m_pDialogManager.reset(new DialogManager());
    m_pController.reset(new QEVController());
    m_pWorkspace.reset(new Workspace());
    s_HelpBaseAddress = Qo_String(DOCUMENTATION_ADDRESS) + Qo_String(VERSION_MAJOR) + "." +
                        Qo_String(VERSION_MINOR) + "/qev/";
    Init();
}

qev::MyGUI::~MyGUI()
{
    // Nothing may escape a destructor: a run that failed before the user
    // settings existed has none to save.
    if (UserSettings::HasInstance())
        UserSettings::GetInstance()->Save();
    Shutdown();
    m_pController.reset();
    m_pWorkspace.reset();
    m_pRemoteConnection.reset();
}

void qev::MyGUI::Init()
{
    CGUIText::SetRightToLeftMode(true);
    Registry()->GetCommandHandler()->SetMaxActiveCommands(MAX_ACTIVE_COMMANDS);
    Registry()->GetEventHandler()->SetDragThreshold(DRAG_THRESHOLD);
    try
    {
        InitEditor();
    }
    catch (...)
    {
        Log("ERROR: ", "Failed to initialize the application.\n");
        Shutdown();
        throw;
    }
    try
    {
        // DoDraw blits the menu-bar background on every redraw.
        Registry()->GetResourceManager()->RequestImageResource(MyGUIResources::IMAGE_MENU_BAR_BACKGROUND);
        m_bMenuBarImageRequested = true;
        ActOnCommandLine();
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws.
        Shutdown();
        throw;
    }
}

void qev::MyGUI::InitEditor()
{
    CGUIComponentRegistry* pRegistry = Registry();
    pRegistry->GetProperties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, false);

    // The tracking factory is asked first; it builds nothing, so the
    // standard factory builds every object.
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager* pFactories = pRegistry->GetFactoryManager();
    pFactories->AddFactory(new TrackingFactory(), true);
    pFactories->AddFactory(new CGUIStandardFactory(), true);

    RegisterEditorResources();
    RegisterStandardControlImages();

    m_pDockingManager = new DockingManager(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);

    try
    {
        UserSettings* pSettings = UserSettings::GetInstance();
        pSettings->Load();
        pSettings->ApplyLanguageFile();
    }
    catch (...)
    {
        Log("ERROR: ", "MyGUI::Init: Could not load locale settings.\n");
        throw;
    }
    m_iScrollBarStep = SCROLL_BAR_STEP;

    m_pHotkeysBehaviour = new QEVHotkeysBehaviour();
    SetBehaviour(m_pHotkeysBehaviour);
    // Control+Tab shows the next dialog of the project, Control+Shift+Tab the
    // previous one: exact modifiers, delivered to the button itself.
    m_pHotkeysBehaviour->AddKeyMapping(GK_TAB, CGUIEvent::MOD_CONTROL, true, NEXT_DIALOG_BUTTON, true,
                                       NSmartPtr::SharedPtr<CGUICommand>(), true);
    m_pHotkeysBehaviour->AddKeyMapping(GK_TAB, CGUIEvent::MOD_SHIFT | CGUIEvent::MOD_CONTROL, true,
                                       PREVIOUS_DIALOG_BUTTON, true, NSmartPtr::SharedPtr<CGUICommand>(), true);

    // The hierarchy manager joins the attribute observers once it follows
    // attribute edits.
    m_pController->GetAttributeManager()->AddAttributeObserver(m_pController->GetWorkspaceController());

    CreateMainWindow();
    m_pController->Init();

    m_pToolTip = new ToolTip(this, 0.0f, 0.0f, TOOL_TIP_WIDTH, TOOL_TIP_HEIGHT);
    m_pToolTip->SetDelay(ToolTip::DEFAULT_DELAY);
    m_pContextMenu = new ContextMenu(this, 0.0f, 0.0f, CONTEXT_MENU_WIDTH, CONTEXT_MENU_HEIGHT, 0);
    m_pContextMenu->SetInvisible(true);

    // One pixel more than the screen makes the back end take the new size
    // and redraw everything.
    CGfxWrap* pGfx = pRegistry->GetGfxWrap();
    const Qo_UInt32 uiWidth = pGfx->GetPhysicalScreenWidth();
    const Qo_UInt32 uiHeight = pGfx->GetPhysicalScreenHeight();
    pGfx->InvalidateRect(CGUIRect(0.0f, 0.0f, static_cast<float>(uiWidth), static_cast<float>(uiHeight)));
    pGfx->SetScreenSize(static_cast<int>(uiWidth) + 1, static_cast<int>(uiHeight) + 1);
}

void qev::MyGUI::ActOnCommandLine()
{
    const Qo_Int32 iMode =
        m_pCommandLineHandler != nullptr ? m_pCommandLineHandler->GetMode() : CommandLineHandler::MODE_NOT_PARSED;
    switch (iMode)
    {
    case CommandLineHandler::MODE_NONE:
        if (UserSettings::GetInstance()->GetAutoOpenLastProject())
            Queue(new OpenLastEditedProjectCmd());
        break;
    case CommandLineHandler::MODE_OPEN:
        if (!m_pCommandLineHandler->GetProjectDirectory().IsEmpty() &&
            !m_pCommandLineHandler->GetProjectName().IsEmpty())
            Queue(new LoadProjectCmd(m_pCommandLineHandler->GetProjectDirectory(),
                                     m_pCommandLineHandler->GetProjectName()));
        break;
    case CommandLineHandler::MODE_EXPORT:
        RunCommandLineExport();
        break;
    case CommandLineHandler::MODE_SELF_TEST:
        Test();
        break;
    case CommandLineHandler::MODE_REMOTE:
        m_pRemoteConnection.reset(new RemoteConnection());
        break;
    default:
        break;
    }

    if (iMode == CommandLineHandler::MODE_EXPORT)
    {
        // The export ran already; the main loop ends after its first turn.
        Queue(new CGUIQuitCmd());
        return;
    }
    // The second load places the tool windows, which exist by now.
    UserSettings* pSettings = UserSettings::GetInstance();
    pSettings->Load();
    pSettings->ApplyLanguageFile();
    UpdateViewOptionMenuItems();
    UpdateToolBarToggleButtons();
}

void qev::MyGUI::RunCommandLineExport()
{
    const Qo_String& directory = m_pCommandLineHandler->GetProjectDirectory();
    const Qo_String& name = m_pCommandLineHandler->GetProjectName();
    const Qo_String& exportDirectory = m_pCommandLineHandler->GetExportDirectory();
    // Each call is one step of the opening.
    while (LoadProjectCmd::OpenProjectStep(directory, name))
    {
    }
    const Qo_String& configuration = m_pCommandLineHandler->GetExportConfigurationName();
    if (!configuration.IsEmpty() && !SelectExportConfiguration(configuration))
        Log("ERROR: ", Qo_String("Specified export-configuration '") + configuration +
                           "' does not exist. Using default\n");
    ResourceExporter exporter;
    if (exporter.CommandLineExport(exportDirectory))
    {
        Log("INFO: ", name + " was exported successfully to " + exportDirectory + "\n");
    }
    else
    {
        Log("ERROR: ", name + " was not exported to " + exportDirectory + "\n");
        m_bCommandLineExportFailed = true;
    }
}

void qev::MyGUI::Shutdown()
{
    CPSDImporter::DeleteInstance();
    CGUIComponentRegistry* pRegistry = Registry();
    if (m_bMenuBarImageRequested && pRegistry->HasResourceManager())
        pRegistry->GetResourceManager()->FreeImageResource(MyGUIResources::IMAGE_MENU_BAR_BACKGROUND);
    m_bMenuBarImageRequested = false;
    CGUIFactoryManager::DeleteInstance();
    if (m_pController != nullptr)
        m_pController->DeInit();
    m_pDialogManager.reset();
    // Not adopted by a main window: nobody else deletes it.
    if (m_pDockingManager != nullptr && m_pDockingManager->GetParent() == nullptr)
        delete m_pDockingManager;
    m_pDockingManager = nullptr;
    DeleteChildren();
}

void qev::MyGUI::RegisterEditorResources()
{
    MyGUIResources::RegisterBuiltInResources();
}

void qev::MyGUI::RegisterStandardControlImages()
{
    // The editor's own controls run with GUI_PROP_USE_STANDARD_IMAGES off,
    // so they request none of the standard-control images.
}

void qev::MyGUI::CreateMainWindow()
{
}

void qev::MyGUI::UpdateViewOptionMenuItems()
{
}

void qev::MyGUI::UpdateToolBarToggleButtons()
{
}

void qev::MyGUI::RebuildRecentProjectsMenu(const std::vector<RecentProject_t>& /*projects*/)
{
    // The menu bar, which holds the recent-projects menu, is not built yet.
}

void qev::MyGUI::Test()
{
    // The test project is a workspace made and saved in the user's home
    // folder; no project can be created.
    Log("ERROR: ", "MyGUI::Test: no project: the test project cannot be created.\n");
    throw CGUIException();
}

qev::DialogManager* qev::MyGUI::GetDialogManager() const
{
    return Checked(m_pDialogManager.get(), "MyGUI::GetDialogManager: NULL.\n");
}

qev::QEVController* qev::MyGUI::GetQEVController() const
{
    return Checked(m_pController.get(), "MyGUI::GetQEVController: NULL.\n");
}

qev::Workspace* qev::MyGUI::GetWorkspace() const
{
    return Checked(m_pWorkspace.get(), "MyGUI::GetWorkspace: NULL.\n");
}

const Qo_String& qev::MyGUI::GetVersionString(bool bLongForm)
{
    static const Qo_String s_Short = Qo_String(VERSION_MAJOR) + "." + Qo_String(VERSION_MINOR);
    static const Qo_String s_Long = s_Short + "." + Qo_String(VERSION_BUILD);
    return bLongForm ? s_Long : s_Short;
}

const Qo_String& qev::MyGUI::GetHelpBaseAddress()
{
    return s_HelpBaseAddress;
}

const Qo_String& qev::MyGUI::GetManualStem()
{
    static const Qo_String s_Stem(MANUAL_STEM);
    return s_Stem;
}

void qev::MyGUI::SendRemoteMessage(const char* pText)
{
    if (m_pRemoteConnection == nullptr || pText == nullptr)
        return;
    const unsigned uiLength = static_cast<unsigned>(std::strlen(pText));
    m_pRemoteConnection->Send(pText, uiLength);
}

bool qev::MyGUI::ShowContextMenu(CGUIObject* pObject)
{
    // The menu offers the edit entries of the canvas and of the edited
    // dialog; neither exists while no project is open.
    (void)pObject;
    return false;
}

void qev::MyGUI::CloseContextMenu()
{
    if (m_pContextMenu != nullptr)
        m_pContextMenu->Close();
}

bool qev::MyGUI::IsInContextMenu(const CGUIObject* pObject) const
{
    return m_pContextMenu != nullptr &&
           (pObject == m_pContextMenu || CGUIObject::IsDescendantOf(pObject, m_pContextMenu));
}

bool qev::MyGUI::DoMouseEnter(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pToolTip != nullptr)
        m_pToolTip->SetHoveredObject(nullptr);
    return false;
}

bool qev::MyGUI::DoMouseLeave(const float& fX, const float& fY)
{
    return DoMouseEnter(fX, fY);
}

bool qev::MyGUI::DoUserEvent(const CGUIEvent& event)
{
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    switch (event.GetType())
    {
    case CGUIEvent::KEY_DOWN:
    case CGUIEvent::KEY_UP:
    {
        const auto* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
        if (pKey == nullptr)
            break;
        if (event.GetType() == CGUIEvent::KEY_UP && pKey->GetKeyIdentifier() == GK_F1)
            ShowContextHelp(pEvents->GetObjectUnderPointer());
        else if (event.GetType() == CGUIEvent::KEY_DOWN && pKey->GetKeyIdentifier() == GK_F9 &&
                 (event.GetModifiers() & CGUIEvent::MOD_CONTROL) != 0)
            ExportBrowseContainer(event.GetModifiers());
        break;
    }
    case CGUIEvent::RBUTTON_UP:
    {
        CGUIObject* pObject = pEvents->GetObjectUnderPointer();
        // A modal dialog blocks the object: no menu for it.
        if (!pEvents->IsObjectAccessible(pObject))
            break;
        if (IsInContextMenu(pObject))
            return true;
        if (!ShowContextMenu(pObject))
            CloseContextMenu();
        break;
    }
    case CGUIEvent::LBUTTON_DOWN:
    {
        CGUIObject* pObject = pEvents->GetObjectUnderPointer();
        if (pObject != nullptr && !IsInContextMenu(pObject))
            CloseContextMenu();
        break;
    }
    default:
        break;
    }
    return false;
}

void qev::MyGUI::ExportBrowseContainer(int iModifiers)
{
    CGUIObject* pObject = Registry()->GetEventHandler()->GetObjectUnderPointer();
    if (pObject != nullptr)
    {
        if (pObject->GetParent() != nullptr)
            pObject = pObject->GetParent();
        if ((iModifiers & CGUIEvent::MOD_ALT) != 0)
        {
            // The enclosing editor window, else the top of the tree.
            CGUIObject* pWindow = pObject;
            while (pWindow != nullptr && dynamic_cast<Window*>(pWindow) == nullptr)
                pWindow = pWindow->GetParent();
            if (pWindow == nullptr)
            {
                while (pObject->GetParent() != nullptr)
                    pObject = pObject->GetParent();
            }
            else
            {
                pObject = pWindow;
            }
        }
        CommonHelpers::TakeAnnotatedScreenshot(pObject, (iModifiers & CGUIEvent::MOD_SHIFT) == 0);

        Qo_PlatformFile file(BROWSE_CONTAINER_FILE, Qo_File::MODE_WRITE);
        if (file.IsOpen())
        {
            // The writer is current while it exists and is gone before the
            // file closes.
            CGUIStreamWriterJSON writer;
            file.Write("{\n", 2);
            writer.SetStreamingFile(&file);
            pObject->WriteToStream(true);
            file.Write("\n}", 2);
        }
        else
        {
            Log("ERROR: ", Qo_String("MyGUI: could not create ") + BROWSE_CONTAINER_FILE + ".\n");
        }
    }
    // The export ends the remote-control connection.
    m_pRemoteConnection.reset();
}

bool qev::MyGUI::DoDraw()
{
    m_pController->GetWorkspaceController()->GetClipboard()->NotifyObservers();
    CGUIComponentRegistry* pRegistry = Registry();
    CGfxWrap* pGfx = pRegistry->GetGfxWrap();
    const int iBackground = pRegistry->GetProperties()->GetGlobalPropertyInt(MyGUIResources::PROPERTY_WINDOW_BACKGROUND);
    pGfx->SetForegroundColor(static_cast<Qo_UInt32>(iBackground));
    const float fWidth = GetCurrentWidth();
    pGfx->FilledRect(CGUIRect(0.0f, 0.0f, fWidth, GetCurrentHeight()));
    pGfx->BlitImgExt(MyGUIResources::IMAGE_MENU_BAR_BACKGROUND, CGUIRect(0.0f, 0.0f, fWidth, MENU_BAR_HEIGHT), true,
                     255);
    return true;
}

bool qev::MyGUI::DoPostDraw()
{
    CGUI::DoPostDraw();
    return true;
}

void qev::MyGUI::Quit()
{
    Queue(new QEVQuitCmd());
}

void qev::MyGUI::ObjectDestroyed(CGUIObject* pObject)
{
    // The children are deleted with the application object or earlier;
    // their pointers must not outlive them.
    if (pObject == m_pToolTip)
        m_pToolTip = nullptr;
    if (pObject == m_pContextMenu)
        m_pContextMenu = nullptr;
    if (pObject == m_pDropHighlight)
        m_pDropHighlight = nullptr;
    if (pObject == m_pDockingManager)
        m_pDockingManager = nullptr;
    if (!CGUI::IsRunning())
        return;
    if (m_pToolTip != nullptr)
        m_pToolTip->ForgetObject(pObject);
}

CGUICompositeObject* qev::MyGUI::LoadDialog(const Qo_String& name, bool& bOutFlag, int& iOutValue)
{
    if (std::find(m_LoadingDialogs.begin(), m_LoadingDialogs.end(), name) != m_LoadingDialogs.end())
    {
        Log("ERROR: ", "recursion detected.\n");
        return nullptr;
    }
    // Each call takes out only its own name, however the load ends.
    struct LoadingScope
    {
        std::vector<Qo_String>& rNames;
        ~LoadingScope() { rNames.pop_back(); }
    };
    m_LoadingDialogs.push_back(name);
    LoadingScope scope{m_LoadingDialogs};
    bOutFlag = true;
    iOutValue = 0;
    return LoadProjectDialog(name, iOutValue);
}

bool qev::MyGUI::SelectExportConfiguration(const Qo_String& /*name*/)
{
    // The project's settings hold the export configurations; without a
    // project there is none.
    return false;
}

CGUICompositeObject* qev::MyGUI::LoadProjectDialog(const Qo_String& /*name*/, int& iOutPreview)
{
    // The project's dialog list holds the dialogs; without a project there
    // is none.
    iOutPreview = 0;
    return nullptr;
}
