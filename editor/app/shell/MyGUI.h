#ifndef MYGUI_H
#define MYGUI_H

#include "CGUI.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIGeometryObject;
class CGUIScrollView;

namespace qev
{
class CommandLineHandler;
class ContextMenu;
class DialogManager;
class DockingManager;
class QEVController;
class QEVMouseCursorManager;
class QEVHotkeysBehaviour;
class QEVMenu;
class QEVTrace;
struct RecentProject_t;
class RemoteConnection;
class ToolTip;
class Workspace;

// The editor's application object: the root of every visible object and the
// owner of the editor's models. Its constructor builds the whole editor and
// then does what the command line asked for (open a project, export one and
// quit, run the self test, serve the remote control); its destructor saves
// the user settings and tears the editor down in a fixed order. GUI thread
// only.
class MyGUI : public CGUI
{
public:
    static constexpr Qo_UInt32 VERSION_MAJOR = 2;
    static constexpr Qo_UInt32 VERSION_MINOR = 6;
    static constexpr Qo_UInt32 VERSION_BUILD = 7285;

    // The command-line handler is not owned; it outlives the object. A
    // failing initialisation is logged, torn down again and thrown on.
    MyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID,
          CommandLineHandler* pCommandLineHandler);
    ~MyGUI() override;

    // The tool tip follows the object now under the pointer.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    // The help key (F1), the browse-container export (Control+F9) and the
    // canvas context menu.
    bool DoUserEvent(const CGUIEvent& event) override;
    // The window background and the menu-bar strip; the children draw over
    // them.
    bool DoDraw() override;
    bool DoPostDraw() override;
    // Queues the editor's quit command, which asks to save first.
    void Quit() override;
    // Nobody can be asked: unsaved changes are not saved but named in the
    // log, the run ends with exit code 1 and writes no file on its way out.
    void QuitUnattended() override;
    void ObjectDestroyed(CGUIObject* pObject) override;
    // A dialog of the open project by name, without parent; null for an
    // unknown name and for a name that is being loaded already (a dialog
    // that shows itself in a fragment container).
    CGUICompositeObject* LoadDialog(const Qo_String& name, bool& bOutFlag, int& iOutValue) override;

    // Each logs "ERROR: MyGUI::<accessor>: NULL.\n" and throws CGUIException
    // when its member is missing. The workspace exists whether or not a
    // project is open in it.
    DialogManager* GetDialogManager() const;
    QEVController* GetQEVController() const;
    Workspace* GetWorkspace() const;
    // The same without the log line: null before the application made it.
    Workspace* FindWorkspace() const { return m_pWorkspace.get(); }

    // May be null.
    ToolTip* GetToolTip() const { return m_pToolTip; }
    QEVHotkeysBehaviour* GetHotkeysBehaviour() const { return m_pHotkeysBehaviour; }
    ContextMenu* GetContextMenu() const { return m_pContextMenu; }
    CGUIGeometryObject* GetDropHighlight() const { return m_pDropHighlight; }
    DockingManager* GetDockingManager() const { return m_pDockingManager; }
    QEVMouseCursorManager* GetMouseCursorManager() const { return m_pMouseCursorManager.get(); }
    // The main window's work area (object 866), whose container holds the
    // modal dialogs; null before the main window exists.
    CGUIScrollView* GetMainScrollView() const { return m_pMainScrollView; }
    CGUICompositeObject* GetDialogContainer() const { return m_pDialogContainer; }
    RemoteConnection* GetRemoteConnection() const { return m_pRemoteConnection.get(); }
    // The step that the editor's skinned scroll bars take.
    Qo_Int32 GetScrollBarStep() const { return m_iScrollBarStep; }
    // True after a command-line export that did not succeed.
    bool HasCommandLineExportFailed() const { return m_bCommandLineExportFailed; }
    // True after an unattended quit left changes unsaved.
    bool HasDroppedUnsavedChanges() const { return m_bDroppedUnsavedChanges; }
    // The program's exit code for the run: 1 after a failed command-line
    // export or dropped changes, else 0.
    // 1 after a failed command-line export, unsaved changes dropped, or an
    // import the system's request to end stopped unfinished.
    int GetExitCode() const;

    // Enters the names of the framework's standard and dummy IDs into the
    // workspace's ID managers, which request the standard images, fonts and
    // keyboard layouts for the rest of the run. Once per set of managers: a
    // name held already is logged and throws IllegalResourceIDException.
    void AddStandardIDNames();

    // Major and minor version joined by "."; the long form adds "." and the
    // build number.
    static const Qo_String& GetVersionString(bool bLongForm);
    // Where the context help finds the manual: the documentation address,
    // the version and "/qev/"; and the manual's file stem.
    static const Qo_String& GetHelpBaseAddress();
    static const Qo_String& GetManualStem();

    // Shows the line in the status line of the work area, where the editor
    // tells what it did beside a box; nothing without the editor's window.
    static void ShowStatusLine(const Qo_String& text);

    // Sends the text's bytes to the remote-control client; nothing without a
    // remote connection.
    void SendRemoteMessage(const char* pText);
    // True when it opened the context menu for the object under the pointer.
    bool ShowContextMenu(CGUIObject* pObject);
    void CloseContextMenu();

    // The main window's fixed furniture, tool windows and dialogs.
    void CreateMainWindow();
    // Creates every modal dialog of the editor in the parent and registers
    // it centred; nothing for a null parent. A DialogID that is taken throws
    // std::runtime_error.
    void CreateDialogs(CGUICompositeObject* pParent);
    // The main tool bar: a window over the parent with the command buttons
    // in two columns. The workspace and its menu state manager must exist.
    void CreateToolBar(CGUICompositeObject* pParent);
    // The main menu bar across the top of the parent, with its menus, hot
    // keys and help links. The workspace and its menu state manager must
    // exist.
    void CreateMenuBar(CGUICompositeObject* pParent);
    // Bring the View menu's entries and the tool bar's view toggles in line
    // with the user settings; a missing entry or button is skipped.
    void UpdateViewOptionMenuItems();
    void UpdateToolBarToggleButtons();
    // Rebuilds the recent-projects menu from the list, with an entry for
    // each project that still exists, and grays its opening entry while the
    // menu has none; nothing while the menu does not exist.
    void RebuildRecentProjectsMenu(const std::vector<RecentProject_t>& projects);
    // The command-line self test: creates the project "TestGUI" in the
    // folder "QEV_TestWorkspace" of the user's home directory (both reused
    // when they exist), fills it from the test files of the resources
    // directory and saves it. Throws CGUIException after a log line when the
    // folder cannot be used; the failures of creating and saving the project
    // pass on.
    void Test(const Qo_String& resourcesDirectory);
    // Fills the freshly created self-test project with its test dialogs and
    // resources (images, fonts and sounds copied from the resources
    // directory) and checks that the dialog list renames and removes a
    // dialog. A failed check is logged; an exception is logged as
    // "ERROR: Exception thrown\n" and ends the filling, keeping what was
    // built.
    void AddTestResources(const Qo_String& resourcesDirectory);

protected:
    // Builds the named dialog of the open project; null when there is none
    // of that name. The preview is the dialog's bitmap plane, 0 when none.
    virtual CGUICompositeObject* LoadProjectDialog(const Qo_String& name, int& iOutPreview);
    // The root object of the dialog that the project's hierarchy shows; null
    // while no project is open.
    virtual CGUIObject* GetEditedDialog() const;

private:
    void Init();
    // The guarded part of the initialisation: factories, resources, user
    // settings, hot keys, observers, main window, tool tip, context menu.
    void InitEditor();
    // Takes the size the user settings have just given the main window.
    void TakeStoredMainWindowSize();
    void ActOnCommandLine();
    void RunCommandLineExport();
    // Makes the open project's export configuration of that name the active
    // one; false when the project has none of that name (without a project
    // there is none).
    bool SelectExportConfiguration(const Qo_String& name);
    // The command line's stream type, header and resource-file switches and
    // formats, on the active export configuration of the open project.
    void ApplyCommandLineExportOptions();
    void Shutdown();
    void RegisterEditorResources();
    void RegisterStandardControlImages();
    // Writes the object under the pointer (or its container) as an
    // annotated screenshot and a JSON file, then ends a remote connection.
    void ExportBrowseContainer(int iModifiers);
    bool IsInContextMenu(const CGUIObject* pObject) const;
    // The Edit menu's Find entry, when the search window with its controls
    // exists.
    void AddFindEntry(QEVMenu* pEdit);
    // The Windows menu with its arrangement sub-menu.
    QEVMenu* CreateWindowsMenu();
    // The copy, cut, paste, delete and select-all entries of the context
    // menu.
    void AddEditEntries();

    std::unique_ptr<DialogManager> m_pDialogManager;
    // Made after the top controller and deleted after it.
    std::unique_ptr<Workspace> m_pWorkspace;
    std::unique_ptr<QEVController> m_pController;
    // Owned as the application object's behaviour.
    QEVHotkeysBehaviour* m_pHotkeysBehaviour;
    // The console's log sink, made with the console window.
    std::unique_ptr<QEVTrace> m_pTrace;
    Qo_Int32 m_iScrollBarStep;
    // Children of the application object.
    ToolTip* m_pToolTip;
    ContextMenu* m_pContextMenu;
    CGUIGeometryObject* m_pDropHighlight;
    std::unique_ptr<RemoteConnection> m_pRemoteConnection;
    std::unique_ptr<QEVMouseCursorManager> m_pMouseCursorManager;
    // Children of the application object once the main window exists.
    CGUIScrollView* m_pMainScrollView;
    CGUICompositeObject* m_pDialogContainer;
    CommandLineHandler* m_pCommandLineHandler;
    // A child once the main window adopts it; deleted by the shut-down while
    // it has no parent.
    DockingManager* m_pDockingManager;
    bool m_bMenuBarImageRequested;
    bool m_bCommandLineExportFailed;
    bool m_bDroppedUnsavedChanges = false;
    // An unattended quit writes nothing, the user settings neither.
    bool m_bWritesNothingOnExit = false;
};

} // namespace qev

#endif
