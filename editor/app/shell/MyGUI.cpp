#include "MyGUI.h"

#include "AboutDialog.h"
#include "AnimationView.h"
#include "AnimationWindow.h"
#include "AttributeManager.h"
#include "AttributeWindow.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUIProperties.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISplitContainer.h"
#include "CGUIQuitCmd.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamWriterJSON.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "CPSDImporter.h"
#include "ChangeFontIDDialog.h"
#include "ChangeGeneralResourceIDDialog.h"
#include "ChangeImageIDDialog.h"
#include "ChangeLayerConfigDialog.h"
#include "ChangePropertyIDDialog.h"
#include "ChangeSoundIDDialog.h"
#include "ChangeStateManager.h"
#include "Clipboard.h"
#include "CloseContextMenuCmd.h"
#include "ColorIDManager.h"
#include "ColorSelectionDialog.h"
#include "CommandLineHandler.h"
#include "CommonHelpers.h"
#include "ConsoleDialog.h"
#include "ContextMenu.h"
#include "ControlHelpers.h"
#include "ContextHelp.h"
#include "ControlsWindow.h"
#include "CustomExtensionDialog.h"
#include "DeleteSelectedObjectsCmd.h"
#include "DesignPreview.h"
#include "DetailedExportStatisticsDialog.h"
#include "DialogCanvas.h"
#include "ControlTemplates.h"
#include "CustomExtensions.h"
#include "DialogListController.h"
#include "DialogListControllerCmd.h"
#include "DialogListWindow.h"
#include "DialogManager.h"
#include "DockingManager.h"
#include "EditedDialogList.h"
#include "EditedDialogView.h"
#include "EditorPaths.h"
#include "ExportConfiguration.h"
#include "ExportDialog.h"
#include "ExportLanguageDialog.h"
#include "ExportSetSelectionDialog.h"
#include "ExtensionManager.h"
#include "FindUnusedResourcesDialog.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "GlobalPropertyID.h"
#include "HandleMainWindowIconsCmd.h"
#include "HierarchyManager.h"
#include "IDManager.h"
#include "ImageIDManager.h"
#include "ImportDialog.h"
#include "ImportLanguageDialog.h"
#include "ImportPSDFileDialog.h"
#include "ImportPrepareResourcesDialog.h"
#include "KeyboardEditorDialog.h"
#include "LoadProjectCmd.h"
#include "ManageDatapoolDialog.h"
#include "ManageExportConfigurationsDialog.h"
#include "ManageFontsDialog.h"
#include "ManageGeneralResourcesDialog.h"
#include "ManageImagesDialog.h"
#include "ManagePropertiesDialog.h"
#include "ManageSetsDialog.h"
#include "ManageSoundsDialog.h"
#include "ManageTextsDialog.h"
#include "MenuStateManager.h"
#include "MessageBoxWindowBuilder.h"
#include "MyGUIResources.h"
#include "NewDialogDialog.h"
#include "NewFontIDDialog.h"
#include "NewGeneralResourceIDDialog.h"
#include "NewImageIDDialog.h"
#include "NewObjectIDDialog.h"
#include "NewProjectDialog.h"
#include "NewPropertyIDDialog.h"
#include "NewSoundIDDialog.h"
#include "NewTextIDDialog.h"
#include "ObjectHierarchyWindow.h"
#include "ObjectIDManager.h"
#include "OpenLastEditedProjectCmd.h"
#include "OpenProjectFileDialogActionCmd.h"
#include "ProcessPSDFileDialog.h"
#include "ProgressReport.h"
#include "PropertyIDManager.h"
#include "ProgressDialog.h"
#include "ProjectViews.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVMouseCursorManager.h"
#include "QEVQuitCmd.h"
#include "QEVTrace.h"
#include "Qo_PlatformFile.h"
#include "RemoteConnection.h"
#include "RenameObjectIDDialog.h"
#include "ResizeDialog.h"
#include "ResourceExporter.h"
#include "ResourceProject.h"
#include "ResourceSetKinds.h"
#include "SaveProjectAsDialog.h"
#include "SearchDialog.h"
#include "SearchObjectDialog.h"
#include "SelectAllCmd.h"
#include "SelectionFrame.h"
#include "SelectionPane.h"
#include "SettingsDialog.h"
#include "ShowModalDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "SoundIDManager.h"
#include "TerminationRequestedException.h"
#include "TextTruncationDialog.h"
#include "ToolTip.h"
#include "UserSettingsWin.h"
#include "WindowTitle.h"
#include "WorkAreaScrollView.h"
#include "TrackingFactory.h"
#include "UndoActionsWindow.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerCmd.h"
#include "WorkspaceWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// The manual site; the documentation path with the version and the editor's
// folder follows.
const char* const MANUAL_SITE_ADDRESS = "https://docs.example.org/";
const char* const MANUAL_STEM = "qev_manual";
const char* const BROWSE_CONTAINER_FILE = "BrowseContainerExport.json";

constexpr Qo_UInt32 MAX_ACTIVE_COMMANDS = 1000;
constexpr int DRAG_THRESHOLD = 10;
constexpr Qo_Int32 SCROLL_BAR_STEP = 30;
constexpr float MENU_BAR_HEIGHT = 34.0f;

// The ID managers that tell the attribute manager of their changes, in the
// order it registers; the image and colour managers do not tell it.
constexpr qev::IDManagerKind_t ATTRIBUTE_ID_KINDS[] = {
    qev::KIND_ANIMATION,          qev::KIND_OBJECT, qev::KIND_FONT,     qev::KIND_SOUND,
    qev::KIND_GENERAL_RESOURCE,   qev::KIND_TEXT,   qev::KIND_DATAPOOL, qev::KIND_PROPERTY};
// The ID managers whose changes modify the project: all but the colours.
constexpr qev::IDManagerKind_t CHANGE_STATE_ID_KINDS[] = {
    qev::KIND_ANIMATION,        qev::KIND_OBJECT, qev::KIND_IMAGE,    qev::KIND_FONT,    qev::KIND_SOUND,
    qev::KIND_GENERAL_RESOURCE, qev::KIND_TEXT,   qev::KIND_DATAPOOL, qev::KIND_PROPERTY};

// The two zero-sized buttons of the main window that show the previous and
// the next dialog of the project.
constexpr ObjectHandle_t PREVIOUS_DIALOG_BUTTON = 75;
constexpr ObjectHandle_t NEXT_DIALOG_BUTTON = 76;

constexpr float TOOL_TIP_WIDTH = 60.0f;
constexpr float TOOL_TIP_HEIGHT = 22.0f;
constexpr float CONTEXT_MENU_WIDTH = 600.0f;
constexpr float CONTEXT_MENU_HEIGHT = 400.0f;

// The main window's frame: the logo cell at the top left, the tool-bar
// column below it, the menu-bar strip to its right.
constexpr float LOGO_CELL_WIDTH = 84.0f;
constexpr float LOGO_CELL_HEIGHT = 34.0f;
constexpr Qo_Int32 MAIN_SCROLL_VIEW_ID = 866;
constexpr Qo_Int32 DROP_HIGHLIGHT_ID = 74;
constexpr Qo_UByte DROP_HIGHLIGHT_ALPHA = 127;
// The user setting's default; loading the settings recolours it.
constexpr Qo_UInt32 DROP_HIGHLIGHT_COLOR = 0xFF0596F4;

// The tool windows' DialogIDs.
constexpr Qo_Int32 DIALOG_LIST_WINDOW_ID = 371;
constexpr Qo_Int32 WORKSPACE_WINDOW_ID = 345;
constexpr Qo_Int32 ATTRIBUTE_WINDOW_ID = 761;
constexpr Qo_Int32 CONTROLS_WINDOW_ID = 2;
constexpr Qo_Int32 OBJECT_HIERARCHY_WINDOW_ID = 750;
constexpr Qo_Int32 CONSOLE_WINDOW_ID = 868;
constexpr Qo_Int32 ANIMATION_WINDOW_ID = 764;
// Half the width of the docking splitters.
constexpr float DOCK_SPLITTER_HALF = 2.5f;

// The context menu's dialogs: settings and export.
constexpr Qo_Int32 SETTINGS_DIALOG_ID = 379;
constexpr Qo_Int32 EXPORT_DIALOG_ID = 502;

// The names of the framework's standard and dummy IDs that the standard
// tables do not hold, by kind, in the order they are added.
struct StandardName_t
{
    Qo_Int32 id;
    const char* pName;
};
constexpr StandardName_t STANDARD_FONT_NAMES[] = {{-2, "FNT_KEYBOARD"}, {-1, "FNT_DEFAULT"}, {0, "DUMMY_FONT"}};
constexpr StandardName_t STANDARD_OBJECT_NAMES[] = {{-4, "OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL"},
                                                    {-3, "OBJ_KEYBOARD_LAYOUT_ABC"},
                                                    {-2, "OBJ_KEYBOARD_LAYOUT_123"},
                                                    {-1, "OBJ_KEYBOARD_LAYOUT_SYM"},
                                                    {0, "NO_HANDLE"}};

void AnchorAll(CGUIObject* pObject)
{
    auto* pLayouter = new CGUILayouterAnchor(pObject);
    pObject->SetLayouter(pLayouter);
    pLayouter->SetAnchors(true, true, true, true);
}

// The first arrangement of the tool windows: the 8 x 5 grid of their
// floating rectangles, docked, so that the windows share the work area
// whatever size the main window takes. The left column holds the dialog
// list over the hierarchy; the right column the controls; between them the
// canvas and the attributes over the console. Each splitter position is
// measured in the pane its container fills. The animation window stays
// floating and hidden.
// The left column is as wide as its windows' minimum widths need where
// that is more than one column; the canvas gives the room up.
std::vector<qev::DockLayoutRecord_t> FirstDockLayout(float fWidth, float fHeight, float fLeftMinimum)
{
    using Record = qev::DockLayoutRecord_t;
    const float fA = std::floor(fWidth * 0.125f);
    const float fB = std::floor(fHeight / 5.0f);
    const float fLeft = std::max(fA, std::ceil(fLeftMinimum) + DOCK_SPLITTER_HALF);
    // Where the pane after the left column's splitter begins.
    const float fSecondPane = std::floor(fLeft + DOCK_SPLITTER_HALF);
    auto container = [](Qo_Int32 iOrientation, float fPosition) {
        return Record{Record::TYPE_CONTAINER, iOrientation, fPosition, 0};
    };
    auto window = [](ObjectHandle_t objectID) { return Record{Record::TYPE_WINDOW, 0, 0.0f, objectID}; };
    return {container(CGUISplitContainer::VERTICAL, fLeft),
            container(CGUISplitContainer::HORIZONTAL, 2.0f * fB),
            window(DIALOG_LIST_WINDOW_ID),
            window(OBJECT_HIERARCHY_WINDOW_ID),
            container(CGUISplitContainer::VERTICAL, 7.0f * fA - fSecondPane),
            container(CGUISplitContainer::HORIZONTAL, 4.0f * fB),
            container(CGUISplitContainer::VERTICAL, 5.0f * fA - fSecondPane),
            window(WORKSPACE_WINDOW_ID),
            window(ATTRIBUTE_WINDOW_ID),
            window(CONSOLE_WINDOW_ID),
            window(CONTROLS_WINDOW_ID)};
}

// The registry owns the record from the moment it holds it; a refused
// record is deleted here, with its window.
void Register(qev::DialogManager& dialogs, std::unique_ptr<qev::Dialog> pDialog, bool bCentre)
{
    qev::Dialog* pRecord = pDialog.release();
    const ObjectHandle_t dialogID = pRecord->GetDialogID();
    try
    {
        dialogs.AddDialog(dialogID, pRecord, bCentre);
    }
    catch (...)
    {
        if (dialogs.GetDialog(dialogID) != pRecord)
            delete pRecord;
        throw;
    }
}

// One modal dialog of the editor: made at (0, 0) with its size.
struct DialogRow_t
{
    qev::Dialog* (*pMake)(CGUICompositeObject* pParent, float fWidth, float fHeight, ObjectHandle_t dialogID);
    float fWidth;
    float fHeight;
    ObjectHandle_t dialogID;
};

template <typename T>
qev::Dialog* MakeDialog(CGUICompositeObject* pParent, float fWidth, float fHeight, ObjectHandle_t dialogID)
{
    return new T(pParent, 0.0f, 0.0f, fWidth, fHeight, dialogID);
}

// In the order of their creation.
const DialogRow_t MODAL_DIALOGS[] = {
    {&MakeDialog<qev::SearchDialog>, 610.0f, 540.0f, 225},
    {&MakeDialog<qev::SearchObjectDialog>, 400.0f, 440.0f, 237},
    {&MakeDialog<qev::FindUnusedResourcesDialog>, 610.0f, 380.0f, 247},
    {&MakeDialog<qev::NewProjectDialog>, 400.0f, 200.0f, 679},
    {&MakeDialog<qev::SaveProjectAsDialog>, 400.0f, 200.0f, 691},
    {&MakeDialog<qev::ImportLanguageDialog>, 400.0f, 300.0f, 288},
    {&MakeDialog<qev::ExportLanguageDialog>, 400.0f, 220.0f, 297},
    {&MakeDialog<qev::ManageSetsDialog>, 330.0f, 250.0f, 254},
    {&MakeDialog<qev::ManageExportConfigurationsDialog>, 330.0f, 250.0f, 271},
    {&MakeDialog<qev::ManageDatapoolDialog>, 715.0f, 500.0f, 876},
    {&MakeDialog<qev::ManageFontsDialog>, 505.0f, 400.0f, 611},
    {&MakeDialog<qev::NewFontIDDialog>, 505.0f, 200.0f, 306},
    {&MakeDialog<qev::ChangeFontIDDialog>, 645.0f, 220.0f, 727},
    {&MakeDialog<qev::ManageGeneralResourcesDialog>, 505.0f, 400.0f, 634},
    {&MakeDialog<qev::NewGeneralResourceIDDialog>, 505.0f, 150.0f, 324},
    {&MakeDialog<qev::ChangeGeneralResourceIDDialog>, 645.0f, 200.0f, 801},
    {&MakeDialog<qev::ManageImagesDialog>, 715.0f, 600.0f, 698},
    {&MakeDialog<qev::NewImageIDDialog>, 505.0f, 170.0f, 708},
    {&MakeDialog<qev::ChangeImageIDDialog>, 645.0f, 200.0f, 717},
    {&MakeDialog<qev::ManageSoundsDialog>, 505.0f, 400.0f, 622},
    {&MakeDialog<qev::NewSoundIDDialog>, 505.0f, 170.0f, 316},
    {&MakeDialog<qev::ChangeSoundIDDialog>, 645.0f, 200.0f, 792},
    {&MakeDialog<qev::ManagePropertiesDialog>, 715.0f, 450.0f, 645},
    {&MakeDialog<qev::NewPropertyIDDialog>, 505.0f, 170.0f, 332},
    {&MakeDialog<qev::ChangePropertyIDDialog>, 505.0f, 220.0f, 738},
    {&MakeDialog<qev::NewObjectIDDialog>, 505.0f, 140.0f, 656},
    {&MakeDialog<qev::RenameObjectIDDialog>, 505.0f, 170.0f, 745},
    {&MakeDialog<qev::ManageTextsDialog>, 715.0f, 600.0f, 592},
    {&MakeDialog<qev::NewTextIDDialog>, 505.0f, 140.0f, 660},
    {&MakeDialog<qev::TextTruncationDialog>, 610.0f, 300.0f, 607},
    {&MakeDialog<qev::ExportDialog>, 715.0f, 850.0f, 502},
    {&MakeDialog<qev::ExportSetSelectionDialog>, 400.0f, 350.0f, 518},
    {&MakeDialog<qev::ProgressDialog>, 505.0f, 180.0f, 871},
    {&MakeDialog<qev::ImportDialog>, 505.0f, 330.0f, 524},
    {&MakeDialog<qev::ImportPrepareResourcesDialog>, 505.0f, 370.0f, 567},
    {&MakeDialog<qev::ImportPSDFileDialog>, 505.0f, 120.0f, 533},
    {&MakeDialog<qev::ProcessPSDFileDialog>, 715.0f, 320.0f, 539},
    {&MakeDialog<qev::KeyboardEditorDialog>, 1000.0f, 700.0f, 552},
    {&MakeDialog<qev::SettingsDialog>, 715.0f, 800.0f, 379},
    {&MakeDialog<qev::CustomExtensionDialog>, 505.0f, 250.0f, 810},
    {&MakeDialog<qev::ColorSelectionDialog>, 540.0f, 600.0f, 891},
    {&MakeDialog<qev::AboutDialog>, 400.0f, 630.0f, 832},
    {&MakeDialog<qev::DetailedExportStatisticsDialog>, 645.0f, 640.0f, 864},
    {&MakeDialog<qev::NewDialogDialog>, 400.0f, 200.0f, 210},
    {&MakeDialog<qev::ChangeLayerConfigDialog>, 435.0f, 180.0f, 493},
    {&MakeDialog<qev::ResizeDialog>, 400.0f, 100.0f, 220},
    {&MakeDialog<qev::UndoActionsWindow>, 540.0f, 600.0f, 901},
};

// A sub-menu entry: icon, text and the code of the entry's command.
struct MenuRow_t
{
    Qo_Int32 iIconID;
    Qo_Int32 iTextID;
    Qo_Int32 iCode;
};

// The arrange and align sub-menus run the workspace controller's
// operations, the view sub-menu toggles the view options.
const MenuRow_t ARRANGE_ENTRIES[] = {
    {423, 57, qev::WorkspaceControllerCmd::GROUP},         {428, 58, qev::WorkspaceControllerCmd::UNGROUP},
    {353, 64, qev::WorkspaceControllerCmd::RAISE},         {358, 65, qev::WorkspaceControllerCmd::LOWER},
    {363, 66, qev::WorkspaceControllerCmd::TO_FOREGROUND}, {368, 67, qev::WorkspaceControllerCmd::TO_BACKGROUND},
};
const MenuRow_t ALIGN_ENTRIES[] = {
    {373, 68, qev::WorkspaceControllerCmd::ALIGN_LEFT},
    {378, 69, qev::WorkspaceControllerCmd::ALIGN_RIGHT},
    {383, 70, qev::WorkspaceControllerCmd::ALIGN_TOP},
    {388, 71, qev::WorkspaceControllerCmd::ALIGN_BOTTOM},
    {398, 72, qev::WorkspaceControllerCmd::ALIGN_VERTICALLY},
    {393, 73, qev::WorkspaceControllerCmd::ALIGN_HORIZONTALLY},
    {408, 76, qev::WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY},
    {403, 77, qev::WorkspaceControllerCmd::DISTRIBUTE_HORIZONTALLY},
};
const MenuRow_t VIEW_ENTRIES[] = {
    {433, 108, qev::HandleMainWindowIconsCmd::TOGGLE_GUIDELINES},
    {439, 110, qev::HandleMainWindowIconsCmd::TOGGLE_SNAP_TO_GUIDELINES},
    {445, 109, qev::HandleMainWindowIconsCmd::TOGGLE_GRID},
    {451, 111, qev::HandleMainWindowIconsCmd::TOGGLE_COORDINATES},
};

template <typename Cmd, size_t N>
std::vector<qev::ContextMenuEntry> Entries(const MenuRow_t (&rows)[N])
{
    std::vector<qev::ContextMenuEntry> entries;
    for (const MenuRow_t& row : rows)
        entries.push_back({row.iIconID, row.iTextID, NSmartPtr::SharedPtr<CGUICommand>(new Cmd(row.iCode))});
    return entries;
}

Qo_String s_HelpBaseAddress;

void LogLine(const char* pPrefix, const Qo_String& message)
{
    Registry()->GetTrace()->Log(pPrefix, message, "", "");
}

template <typename T>
T* CheckedMember(T* pMember, const char* pNullMessage)
{
    if (pMember == nullptr)
    {
        LogLine("ERROR: ", pNullMessage);
        throw CGUIException();
    }
    return pMember;
}

void Queue(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

qev::MyGUI* EditorApplication()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

// The objects of the edited project only show in the editor: what they run
// (their behaviours' commands, their own, those of their animations) the
// player and the simulation run. Held are the objects in the canvas (and
// those that a move holds in the selection pane), those being read or kept
// outside the editor's windows (no way up to the application), and commands
// of no object; the editor's own windows run theirs.
bool EditorRunsCommandsOf(const CGUIObject* pSource)
{
    const CGUI* pApplication = EditorApplication();
    if (pApplication == nullptr)
        return true;
    const CGUIObject* pTop = nullptr;
    for (const CGUIObject* pObject = pSource; pObject != nullptr; pObject = pObject->GetParent())
    {
        if (dynamic_cast<const qev::DialogCanvas*>(pObject) != nullptr ||
            dynamic_cast<const qev::SelectionPane*>(pObject) != nullptr)
            return false;
        pTop = pObject;
    }
    return pTop == pApplication;
}

// The windows that the open project tells of what it did.
class EditorProjectViews final : public qev::ProjectViews
{
public:
    void ShowStatusLine(const Qo_String& text) override { qev::MyGUI::ShowStatusLine(text); }
    void RefreshResourceDialogs() override { qev::ResourceSetKinds::RefreshAllKindDialogs(); }
    void CloseCanvas() override
    {
        if (qev::MyGUI* pApplication = EditorApplication())
            pApplication->GetQEVController()->GetWorkspaceController()->DeInit();
    }
};
} // namespace

qev::MyGUI::MyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                  const ObjectHandle_t& objectID, CommandLineHandler* pCommandLineHandler)
    : CGUI(fX, fY, fWidth, fHeight, objectID),
      m_pHotkeysBehaviour(nullptr),
      m_iScrollBarStep(0),
      m_pToolTip(nullptr),
      m_pContextMenu(nullptr),
      m_pDropHighlight(nullptr),
      m_pMainScrollView(nullptr),
      m_pDialogContainer(nullptr),
      m_pCommandLineHandler(pCommandLineHandler),
      m_pDockingManager(nullptr),
      m_bMenuBarImageRequested(false),
      m_bCommandLineExportFailed(false)
{
    // The model reaches the user through the views the interface gives it.
    MessageBoxWindowBuilder::Install();
    ProgressReport::SetFinder([]() -> ProgressReport* { return ProgressDialog::Find(); });
    ResourceProject::SetFinder([]() -> ResourceProject* {
        auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
        return pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    });
    AttributeManager::SetEditorFinder([]() -> AttributeManager* {
        auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
        return pApplication != nullptr ? pApplication->GetQEVController()->GetAttributeManager() : nullptr;
    });
    WindowTitle::SetWriter([]() { UserSettingsWin::UpdateWindowTitle(); });
    ModalDialogs::SetFinder([]() -> ModalDialogs* { return DialogManager::Find(); });
    ExportStatistics::SetFinder([]() -> ExportStatistics* {
        DialogManager* pDialogs = DialogManager::Find();
        return pDialogs != nullptr ? dynamic_cast<DetailedExportStatisticsDialog*>(
                                         pDialogs->GetDialog(ExportStatistics::DIALOG_ID))
                                   : nullptr;
    });
    ProjectViews::SetFinder([]() -> ProjectViews* {
        static EditorProjectViews views;
        return EditorApplication() != nullptr ? &views : nullptr;
    });
    EditedDialogList::SetFinder([]() -> EditedDialogList* { return DialogListController::Find(); });
    CustomExtensions::SetFinder([]() -> CustomExtensions* {
        MyGUI* pApplication = EditorApplication();
        return pApplication != nullptr ? pApplication->GetQEVController()->GetExtensionManager() : nullptr;
    });
    ControlTemplates::SetFinder([]() -> ControlTemplates* {
        MyGUI* pApplication = EditorApplication();
        return pApplication != nullptr
                   ? dynamic_cast<ControlsWindow*>(pApplication->GetDialogManager()->GetDialog(CONTROLS_WINDOW_ID))
                   : nullptr;
    });
    EditedDialogView::SetFinder([]() -> EditedDialogView* {
        auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
        return pApplication != nullptr ? pApplication->GetQEVController()->GetWorkspaceController() : nullptr;
    });
    // The animation window's timeline is what shows the objects other than
    // designed.
    DesignPreview::SetFinder([]() -> DesignPreview* {
        MyGUI* pApplication = EditorApplication();
        DialogManager* pDialogs = pApplication != nullptr ? pApplication->m_pDialogManager.get() : nullptr;
        auto* pWindow =
            pDialogs != nullptr ? dynamic_cast<AnimationWindow*>(pDialogs->GetDialog(ANIMATION_WINDOW_ID)) : nullptr;
        return pWindow != nullptr ? pWindow->GetAnimationView() : nullptr;
    });
    // The members hold what they own, so a throwing step leaves nothing
    // behind.
    m_pDialogManager.reset(new DialogManager());
    m_pController.reset(new QEVController());
    m_pWorkspace.reset(new Workspace());
    s_HelpBaseAddress = Qo_String(MANUAL_SITE_ADDRESS) + "docs/docs/" + Qo_String(VERSION_MAJOR) + "." +
                        Qo_String(VERSION_MINOR) + "/qev/";
    ContextHelp::SetManualAddress(s_HelpBaseAddress, GetManualStem());
    Init();
}

qev::MyGUI::~MyGUI()
{
    // Nothing may escape a destructor: a run that failed before the user
    // settings existed has none to save.
    if (UserSettings::HasInstance() && !m_bWritesNothingOnExit)
        UserSettings::GetInstance()->Save();
    Shutdown();
    // The ID managers outlive the attribute manager, which they must not
    // tell of anything after it is gone.
    if (m_pController != nullptr && m_pWorkspace != nullptr)
    {
        try
        {
            for (const IDManagerKind_t kind : ATTRIBUTE_ID_KINDS)
                m_pWorkspace->GetIDManager(kind)->RemoveObserver(m_pController->GetAttributeManager());
        }
        catch (...)
        {
            // The accessors have logged what was missing.
        }
    }
    m_pController.reset();
    m_pWorkspace.reset();
    m_pRemoteConnection.reset();
    // The dialogs the workspace kept are gone with it, without running what
    // their deletion would run.
    if (Registry()->HasCommandHandler())
        Registry()->GetCommandHandler()->SetObjectGate(CGUICommandHandler::ObjectGate_t());
}

void qev::MyGUI::Init()
{
    CGUIText::SetRightToLeftMode(true);
    Registry()->GetCommandHandler()->SetMaxActiveCommands(MAX_ACTIVE_COMMANDS);
    Registry()->GetCommandHandler()->SetObjectGate(EditorRunsCommandsOf);
    Registry()->GetEventHandler()->SetDragThreshold(DRAG_THRESHOLD);
    try
    {
        InitEditor();
    }
    catch (...)
    {
        LogLine("ERROR: ", "Failed to initialize the application.\n");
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
        LogLine("ERROR: ", "MyGUI::Init: Could not load locale settings.\n");
        throw;
    }
    TakeStoredMainWindowSize();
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
    for (const IDManagerKind_t kind : ATTRIBUTE_ID_KINDS)
        m_pWorkspace->GetIDManager(kind)->AddObserver(m_pController->GetAttributeManager());
    // The change state follows the project state of the workspace, of the
    // undo history and of the dialog list, and every ID change; the menu
    // state follows the same senders.
    ChangeStateManager* pStateManager = m_pWorkspace->GetStateManager();
    UndoManager* pUndoManager = m_pWorkspace->GetUndoManager();
    m_pWorkspace->AddProjectStateObserver(pStateManager);
    m_pWorkspace->AddProjectStateObserver(m_pWorkspace->GetMenuStateManager());
    pUndoManager->AddProjectStateObserver(pStateManager);
    pUndoManager->AddProjectStateObserver(m_pWorkspace->GetMenuStateManager());
    m_pController->GetDialogListController()->AddObserver(pStateManager);
    m_pController->GetDialogListController()->AddObserver(m_pWorkspace->GetMenuStateManager());
    pUndoManager->AddUndoStackObserver(m_pWorkspace->GetMenuStateManager());
    m_pController->GetWorkspaceController()->GetClipboard()->AddObserver(m_pWorkspace->GetMenuStateManager());
    for (const IDManagerKind_t kind : CHANGE_STATE_ID_KINDS)
        m_pWorkspace->GetIDManager(kind)->AddObserver(pStateManager);

    CreateMainWindow();
    m_pController->Init();
    // Without a project every entry and button that needs one is grayed.
    m_pWorkspace->NotifyProjectStateObservers();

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

void qev::MyGUI::TakeStoredMainWindowSize()
{
    // The settings have just placed the main window; its size reaches this
    // object only with the window's next size message, after the tool
    // windows are laid out. Laid out in the smaller start-up size, the
    // splitter positions stored from the larger window are cut off at the
    // edges, and the panes beyond them shrink to nothing for good.
    if (!UserSettings::HasInstance())
        return;
    const CGUIRect& rect = UserSettings::GetInstance()->GetMainWindowRect();
    const float fWidth = rect.x2 - rect.x1;
    const float fHeight = rect.y2 - rect.y1;
    if (fWidth <= 0.0f || fHeight <= 0.0f)
        return;
    SetWidth(fWidth);
    SetHeight(fHeight);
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
        if (!m_pCommandLineHandler->GetTouchGfxProjectFile().IsEmpty())
        {
            // The file dialog's open action, as if the file had been chosen.
            auto* pImport = new OpenProjectFileDialogActionCmd(false);
            pImport->SetSelectedPaths({m_pCommandLineHandler->GetTouchGfxProjectFile()});
            Queue(pImport);
        }
        else if (!m_pCommandLineHandler->GetProjectDirectory().IsEmpty() &&
            !m_pCommandLineHandler->GetProjectName().IsEmpty())
            Queue(new LoadProjectCmd(m_pCommandLineHandler->GetProjectDirectory(),
                                     m_pCommandLineHandler->GetProjectName()));
        break;
    case CommandLineHandler::MODE_EXPORT:
        RunCommandLineExport();
        break;
    case CommandLineHandler::MODE_SELF_TEST:
        Test(EditorPaths::GetResourcesDirectory());
        break;
    case CommandLineHandler::MODE_REMOTE:
        m_pRemoteConnection.reset(
            new RemoteConnection(RemoteConnection::REMOTE_PORT, m_pCommandLineHandler->GetRemoteAddress()));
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
    // A directory the command line named but that does not exist leaves the
    // export directory empty; the export's refusal then names the one given.
    const Qo_String& exportDirectory = m_pCommandLineHandler->GetExportDirectory().IsEmpty()
                                           ? m_pCommandLineHandler->GetGivenExportDirectory()
                                           : m_pCommandLineHandler->GetExportDirectory();
    // Nobody can be asked in a run without a window: the command line says
    // whether the project's own programs may run.
    m_pWorkspace->SetProjectFolderTrusted(m_pCommandLineHandler->IsLoadExtensions());
    // The export only reads the project: another editor may have it open,
    // and nothing marks it as open here.
    m_pWorkspace->SetOnlyReading(true);
    // Each call is one step of the opening.
    while (LoadProjectCmd::OpenProjectStep(directory, name))
    {
    }
    const Qo_String& configuration = m_pCommandLineHandler->GetExportConfigurationName();
    if (!configuration.IsEmpty() && !SelectExportConfiguration(configuration))
        LogLine("ERROR: ", Qo_String("Specified export-configuration '") + configuration +
                           "' does not exist. Using default\n");
    ApplyCommandLineExportOptions();
    ResourceExporter exporter;
    const bool bExported = exporter.CommandLineExport(exportDirectory);
    ResourceExporter::LogOutcome(name, exportDirectory, bExported);
    if (!bExported)
        m_bCommandLineExportFailed = true;
}

void qev::MyGUI::ApplyCommandLineExportOptions()
{
    // Without a project there is nothing to apply them to; the export then
    // fails on its own.
    if (m_pWorkspace->IsUninitialized())
        return;
    ExportConfiguration& config = m_pWorkspace->GetSettings()->GetActiveExportConfiguration();
    config.SetStreamingMode(m_pCommandLineHandler->GetExportType());
    if (m_pCommandLineHandler->IsForceHeader())
        config.SetExportHeader(true);
    if (m_pCommandLineHandler->IsForceResourceFile())
        config.SetExportFile(true);
    if (m_pCommandLineHandler->IsImageFormatGiven())
    {
        m_pWorkspace->ResetImageExportFormats(false);
        config.SetDefaultImageExportFormat(m_pCommandLineHandler->GetImageFormat());
    }
    if (m_pCommandLineHandler->IsFontFormatGiven())
    {
        m_pWorkspace->ResetFontExportFormats(false);
        config.SetDefaultFontExportFormat(m_pCommandLineHandler->GetFontFormat());
    }
}

void qev::MyGUI::Shutdown()
{
    // The console goes with the children; no line may look for it then.
    m_pTrace.reset();
    CPSDImporter::DeleteInstance();
    CGUIComponentRegistry* pRegistry = Registry();
    if (m_bMenuBarImageRequested && pRegistry->HasResourceManager())
        pRegistry->GetResourceManager()->FreeImageResource(MyGUIResources::IMAGE_MENU_BAR_BACKGROUND);
    m_bMenuBarImageRequested = false;
    CGUIFactoryManager::DeleteInstance();
    if (m_pController != nullptr)
        m_pController->DeInit();
    // The records delete their windows while the parents still exist.
    m_pDialogManager.reset();
    m_pMouseCursorManager.reset();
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
    AddStandardIDNames();
}

void qev::MyGUI::AddStandardIDNames()
{
    // The standard images, fonts and layouts are requested by their names:
    // they stay loaded for the whole run, and a controls-pack switch reloads
    // an image at once.
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        GetWorkspace()->GetImageIDM()->AddImage(Qo_String(image.pName), image.id);
    GetWorkspace()->GetImageIDM()->AddImage(Qo_String("DUMMY_IMAGE"), 0);
    for (const StandardName_t& font : STANDARD_FONT_NAMES)
        GetWorkspace()->GetFontIDM()->AddFont(Qo_String(font.pName), font.id);
    GetWorkspace()->GetSoundIDM()->AddSound(Qo_String("DUMMY_SOUND"), 0);
    for (const MyGUIResources::StandardFile_t& layout : MyGUIResources::GetStandardKeyboardLayouts())
        GetWorkspace()->GetGenResIDM()->AddResource(Qo_String(layout.pName), layout.id);
    GetWorkspace()->GetGenResIDM()->AddResource(Qo_String("DUMMY_RESOURCE"), 0);
    // The property table ends with the dummy property.
    for (const MyGUIResources::StandardProperty_t& property : MyGUIResources::GetStandardProperties())
        GetWorkspace()->GetPropertyIDM()->AddProperty(Qo_String(property.pName), property.id);
    GetWorkspace()->GetColorIDM()->AddColor(Qo_String("DUMMY_COLOR"), 0);
    for (const StandardName_t& object : STANDARD_OBJECT_NAMES)
        GetWorkspace()->GetObjectIDM()->AddObjectID(Qo_String(object.pName), object.id, false);
}

void qev::MyGUI::CreateMainWindow()
{
    m_pMouseCursorManager.reset(new QEVMouseCursorManager());

    // Control+Tab and Control+Shift+Tab press these buttons.
    new CGUIButton(
        this, 0.0f, 0.0f, 0.0f, 0.0f, Qo_String(),
        NSmartPtr::SharedPtr<CGUICommand>(new DialogListControllerCmd(DialogListControllerCmd::PREVIOUS_DIALOG)),
        PREVIOUS_DIALOG_BUTTON);
    new CGUIButton(this, 0.0f, 0.0f, 0.0f, 0.0f, Qo_String(),
                   NSmartPtr::SharedPtr<CGUICommand>(new DialogListControllerCmd(DialogListControllerCmd::NEXT_DIALOG)),
                   NEXT_DIALOG_BUTTON);

    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    // The work area over the docked windows; clicks pass through it to
    // them. Its scrolled container holds the modal dialogs, so that a dialog
    // larger than the window can be scrolled into view; its scroll bars stay
    // usable while a dialog is modal.
    m_pMainScrollView = new WorkAreaScrollView(this, LOGO_CELL_WIDTH, LOGO_CELL_HEIGHT, fWidth - LOGO_CELL_WIDTH,
                                               fHeight - LOGO_CELL_HEIGHT, MAIN_SCROLL_VIEW_ID);
    // Only the view itself: its containers are click-through as the view
    // builds them, its scroll bars are not.
    m_pMainScrollView->SetClickThrough(true);
    ControlHelpers::SkinScrollView(m_pMainScrollView);
    m_pMainScrollView->SetVerticalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    m_pMainScrollView->SetHorizontalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    pEvents->AddModalExemption(m_pMainScrollView->GetHorizontalScrollBar());
    pEvents->AddModalExemption(m_pMainScrollView->GetVerticalScrollBar());
    AnchorAll(m_pMainScrollView);
    m_pDialogContainer = m_pMainScrollView->GetScrolledContainer();

    auto* pLogoFrame = new CGUIGeometryObject(this, 1.0f, 1.0f, LOGO_CELL_WIDTH - 2.0f, LOGO_CELL_HEIGHT - 2.0f, 0,
                                              CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    pLogoFrame->SetFillColorProperty(MyGUIResources::PROPERTY_WINDOW_BACKGROUND);
    // The logo is held by its image object; the request here only measures
    // it.
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    pResources->RequestImageResource(MyGUIResources::IMAGE_LOGO);
    const int iLogoWidth = static_cast<int>(pGfx->GetImgWidth(MyGUIResources::IMAGE_LOGO));
    const int iLogoHeight = static_cast<int>(pGfx->GetImgHeight(MyGUIResources::IMAGE_LOGO));
    pResources->FreeImageResource(MyGUIResources::IMAGE_LOGO);
    new CGUIImage(this, static_cast<float>((static_cast<int>(LOGO_CELL_WIDTH) - iLogoWidth) / 2),
                  static_cast<float>((static_cast<int>(LOGO_CELL_HEIGHT) - iLogoHeight) / 2),
                  MyGUIResources::IMAGE_LOGO, 0);

    auto* pToolBarArea =
        new CGUICompositeObject(this, 0.0f, LOGO_CELL_HEIGHT, LOGO_CELL_WIDTH, fHeight - LOGO_CELL_HEIGHT, 0);
    auto* pToolBarLayouter = new CGUILayouterAnchor(pToolBarArea);
    pToolBarArea->SetLayouter(pToolBarLayouter);
    pToolBarLayouter->SetAnchors(true, true, true, false);
    CreateToolBar(pToolBarArea);

    m_pDockingManager->SetParent(this);
    SendToBack(m_pDockingManager);
    m_pDockingManager->SetXPos(m_pMainScrollView->GetXPos());
    m_pDockingManager->SetYPos(m_pMainScrollView->GetYPos());
    m_pDockingManager->SetWidth(m_pMainScrollView->GetWidth());
    m_pDockingManager->SetHeight(m_pMainScrollView->GetHeight());
    AnchorAll(m_pDockingManager);

    // An 8 x 5 grid over the work area.
    const float fA = std::floor(m_pMainScrollView->GetWidth() * 0.125f);
    const float fB = std::floor(m_pMainScrollView->GetHeight() / 5.0f);
    DialogManager& dialogs = *GetDialogManager();
    CGUICompositeObject* pDock = m_pDockingManager;
    Register(dialogs, std::make_unique<DialogListWindow>(pDock, 0.0f, 0.0f, fA, 2.0f * fB, DIALOG_LIST_WINDOW_ID),
             false);
    Register(dialogs, std::make_unique<WorkspaceWindow>(pDock, fA, 0.0f, 4.0f * fA, 4.0f * fB, WORKSPACE_WINDOW_ID),
             false);
    Register(dialogs,
             std::make_unique<AttributeWindow>(m_pController->GetAttributeManager(), pDock, 5.0f * fA, 0.0f, 2.0f * fA,
                                               4.0f * fB, ATTRIBUTE_WINDOW_ID),
             false);
    Register(dialogs, std::make_unique<ControlsWindow>(pDock, 7.0f * fA, 0.0f, fA, 5.0f * fB, CONTROLS_WINDOW_ID),
             false);
    Register(dialogs,
             std::make_unique<ObjectHierarchyWindow>(pDock, 0.0f, 2.0f * fB, fA, 3.0f * fB, OBJECT_HIERARCHY_WINDOW_ID),
             false);
    Register(dialogs, std::make_unique<ConsoleDialog>(pDock, fA, 4.0f * fB, 6.0f * fA, fB, CONSOLE_WINDOW_ID), false);
    m_pTrace = std::make_unique<QEVTrace>(*this);
    Register(dialogs,
             std::make_unique<AnimationWindow>(pDock, 2.0f * fA, fB, 4.0f * fA, 2.0f * fB, ANIMATION_WINDOW_ID), false);
    // The docked layout read by the first settings load, now that its
    // windows exist; a user without settings gets the first arrangement.
    if (UserSettings::HasInstance() && UserSettings::GetInstance()->FoundNoSettingsFile())
    {
        float fLeftMinimum = 0.0f;
        for (const Qo_Int32 dialogID : {DIALOG_LIST_WINDOW_ID, OBJECT_HIERARCHY_WINDOW_ID})
            if (const auto* pWindow = dynamic_cast<const Window*>(dialogs.GetDialogWindow(dialogID)))
                fLeftMinimum = std::max(fLeftMinimum, pWindow->GetMinWidth());
        m_pDockingManager->SetStoredLayout(
            FirstDockLayout(m_pDockingManager->GetWidth(), m_pDockingManager->GetHeight(), fLeftMinimum));
    }
    m_pDockingManager->BuildDockLayout();

    CreateDialogs(m_pDialogContainer);
    CreateMenuBar(this);

    m_pDropHighlight = new CGUIGeometryObject(this, 0.0f, 0.0f, 0.0f, 0.0f, DROP_HIGHLIGHT_COLOR,
                                              CGUIGeometryObject::RECTANGLE, 0.0f, true, DROP_HIGHLIGHT_ID);
    m_pDropHighlight->SetAlpha(DROP_HIGHLIGHT_ALPHA);
    m_pDropHighlight->SetInvisible(true);
}

void qev::MyGUI::CreateDialogs(CGUICompositeObject* pParent)
{
    if (pParent == nullptr)
        return;
    DialogManager& dialogs = *GetDialogManager();
    for (const DialogRow_t& row : MODAL_DIALOGS)
        Register(dialogs, std::unique_ptr<Dialog>(row.pMake(pParent, row.fWidth, row.fHeight, row.dialogID)), true);
}

qev::DialogManager* qev::MyGUI::GetDialogManager() const
{
    return CheckedMember(m_pDialogManager.get(), "MyGUI::GetDialogManager: NULL.\n");
}

void qev::MyGUI::ShowStatusLine(const Qo_String& text)
{
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pEditor == nullptr || pEditor->m_pController == nullptr)
        return;
    if (WorkspaceController* pCanvas = pEditor->m_pController->GetWorkspaceController())
        if (SelectionPane* pPane = pCanvas->GetSelectionPane())
            pPane->SetStatus(text);
}

qev::QEVController* qev::MyGUI::GetQEVController() const
{
    return CheckedMember(m_pController.get(), "MyGUI::GetQEVController: NULL.\n");
}

qev::Workspace* qev::MyGUI::GetWorkspace() const
{
    return CheckedMember(m_pWorkspace.get(), "MyGUI::GetWorkspace: NULL.\n");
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
    m_pRemoteConnection->QueueReply(pText, uiLength);
}

bool qev::MyGUI::ShowContextMenu(CGUIObject* pObject)
{
    if (pObject == nullptr || m_pContextMenu == nullptr)
        return false;
    int iX = 0;
    int iY = 0;
    Registry()->GetEventHandler()->GetLastMousePosition(iX, iY);
    const float fX = static_cast<float>(iX);
    const float fY = static_cast<float>(iY);

    if (pObject->GetObjectID() == SelectionPane::OBJECT_ID)
    {
        // The canvas: the edit entries on a selected object, the view options
        // and the dialog-wide commands beside the selection.
        const auto* pPane = dynamic_cast<const SelectionPane*>(pObject);
        const SelectionFrame* pFrame = pPane != nullptr ? pPane->FrameAt(fX, fY) : nullptr;
        const CGUIObject* pEdited = pFrame != nullptr ? pFrame->GetObject() : nullptr;
        m_pContextMenu->Clear();
        if (pEdited != nullptr)
        {
            AddEditEntries();
            m_pContextMenu->AddSubMenu(125, 55, Entries<WorkspaceControllerCmd>(ARRANGE_ENTRIES));
            m_pContextMenu->AddSubMenu(128, 56, Entries<WorkspaceControllerCmd>(ALIGN_ENTRIES));
        }
        else
        {
            m_pContextMenu->AddSubMenu(373, 22, Entries<HandleMainWindowIconsCmd>(VIEW_ENTRIES));
            m_pContextMenu->AddItem(
                534, 122,
                NSmartPtr::SharedPtr<CGUICommand>(new DialogListControllerCmd(DialogListControllerCmd::RESIZE_DIALOG)));
            m_pContextMenu->AddItem(457, 36,
                                    NSmartPtr::SharedPtr<CGUICommand>(new ShowModalDialogCmd(
                                        SETTINGS_DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)));
            m_pContextMenu->AddItem(
                462, 37, NSmartPtr::SharedPtr<CGUICommand>(new ShowRunSimulationDialogCmd(EXPORT_DIALOG_ID)));
        }
        m_pContextMenu->Open(fX, fY);
        return true;
    }

    const CGUIObject* pDialog = GetEditedDialog();
    if (pDialog == nullptr || (pObject != pDialog && !CGUIObject::IsDescendantOf(pObject, pDialog)))
        return false;
    m_pContextMenu->Clear();
    AddEditEntries();
    m_pContextMenu->Open(fX, fY);
    return true;
}

void qev::MyGUI::AddEditEntries()
{
    HierarchyManager* pHierarchy = m_pWorkspace != nullptr ? m_pWorkspace->GetHierarchyManager() : nullptr;
    m_pContextMenu->AddItem(
        333, 43, NSmartPtr::SharedPtr<CGUICommand>(new WorkspaceControllerCmd(WorkspaceControllerCmd::COPY)));
    m_pContextMenu->AddItem(343, 44,
                            NSmartPtr::SharedPtr<CGUICommand>(new WorkspaceControllerCmd(WorkspaceControllerCmd::CUT)));
    m_pContextMenu->AddItem(
        338, 45, NSmartPtr::SharedPtr<CGUICommand>(new WorkspaceControllerCmd(WorkspaceControllerCmd::PASTE)));
    m_pContextMenu->AddItem(348, 46, NSmartPtr::SharedPtr<CGUICommand>(new DeleteSelectedObjectsCmd(pHierarchy)));
    m_pContextMenu->AddItem(99, 47, NSmartPtr::SharedPtr<CGUICommand>(new SelectAllCmd()));
}

CGUIObject* qev::MyGUI::GetEditedDialog() const
{
    return m_pWorkspace != nullptr ? m_pWorkspace->GetHierarchyManager()->GetRootObject() : nullptr;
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
            OpenContextHelp(pEvents->GetObjectUnderPointer());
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
            // A dump of what runs, not a design: typed passwords stay out.
            writer.SetRunTimeExport(true);
            file.Write("{\n", 2);
            writer.SetStreamingFile(&file);
            pObject->WriteToStream(true);
            file.Write("\n}", 2);
        }
        else
        {
            LogLine("ERROR: ", Qo_String("MyGUI: could not create ") + BROWSE_CONTAINER_FILE + ".\n");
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

int qev::MyGUI::GetExitCode() const
{
    return m_bCommandLineExportFailed || m_bDroppedUnsavedChanges || TerminationRequestedException::WasWorkStopped()
               ? 1
               : 0;
}

void qev::MyGUI::QuitUnattended()
{
    m_bWritesNothingOnExit = true;
    if (m_pWorkspace != nullptr && !m_pWorkspace->IsUninitialized() && m_pWorkspace->GetStateManager()->IsModified())
    {
        LogLine("ERROR: ", Qo_String("MyGUI::QuitUnattended: The editor was asked to end while no window can be "
                                     "seen; the unsaved changes of the project '") +
                               m_pWorkspace->GetSettings()->GetWorkspaceName() + "' in '" +
                               m_pWorkspace->GetWorkspaceDirectory() + "' are not saved.\n");
        m_bDroppedUnsavedChanges = true;
    }
    CGUI::Quit();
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
    if (pObject == m_pMainScrollView)
        m_pMainScrollView = nullptr;
    if (pObject == m_pDialogContainer)
        m_pDialogContainer = nullptr;
    if (!CGUI::IsRunning())
        return;
    if (m_pToolTip != nullptr)
        m_pToolTip->ForgetObject(pObject);
}

CGUICompositeObject* qev::MyGUI::LoadDialog(const Qo_String& name, bool& bOutFlag, int& iOutValue)
{
    const NestedLoadGuard guard(*this, name);
    if (guard.IsRefused())
        return nullptr;
    bOutFlag = true;
    iOutValue = 0;
    return LoadProjectDialog(name, iOutValue);
}

bool qev::MyGUI::SelectExportConfiguration(const Qo_String& name)
{
    WorkspaceSettings* pSettings = m_pWorkspace->GetSettings();
    if (m_pWorkspace->IsUninitialized() || !pSettings->HasExportConfiguration(name))
        return false;
    pSettings->SetActiveExportConfigurationName(name);
    return true;
}

CGUICompositeObject* qev::MyGUI::LoadProjectDialog(const Qo_String& name, int& iOutPreview)
{
    // The project's dialog list holds the dialogs; without a project there
    // is none. The dialog's preview shows it where it is embedded.
    iOutPreview = 0;
    if (m_pWorkspace == nullptr || m_pWorkspace->IsUninitialized())
        return nullptr;
    QEVDialogManager* pDialogs = m_pWorkspace->GetDialogManager();
    CGUICompositeObject* pDialog = pDialogs->LoadDialogByName(name);
    if (pDialog != nullptr)
        iOutPreview = static_cast<int>(pDialogs->GetDialogPreview(name));
    return pDialog;
}
