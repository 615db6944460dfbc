/*
 * Keeps a project's dialogs in step across the places that show them: the dialog manager, which
 * sets their order and names, a two-column table model, a group of thumbnails, the workspace view
 * and the export configurations. Row i, thumbnail i and the manager's dialog i belong together, so
 * a change goes to the manager first and its index then places the row. The shown dialog is held
 * by name and has to be closed before another is shown. AddDialog, ShowDialog and RemoveDialog do
 * the plain work without an undo step; SwitchToDialog, RemoveCurrentDialog, ResizeCurrentDialog
 * and CreateDialogFromNewDialogWindow build on the same state and also hand an action to the undo
 * manager.
 */
#include "DialogListController.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "AttributeSelectionKeeper.h"
#include "AddDialogAction.h"
#include "AttributeManager.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUILayoutUtils.h"
#include "HideModalDialogCmd.h"
#include "ModifyDialogAction.h"
#include "RemoveDialogAction.h"
#include "SwitchDialogAction.h"
#include "UndoManager.h"
#include "ExportConfiguration.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ProjectStateObserver.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Workspace.h"
#include "WorkspaceController.h"
#include "WorkspaceSettings.h"
#include "BitmapPlaneView.h"
#include "CGUIButton.h"
#include "CGUILayouter.h"
#include "CGUIModelItem.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIScrollView.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "SelectionPane.h"
#include "ToolTip.h"

#include <algorithm>
#include <string>

namespace
{
// Texts of the controller's message boxes.
constexpr int CHECK_TITLE_TEXT = 750;
constexpr int FILE_EXISTS_TEXT = 755;
// The two halves of one sentence: AddDialog puts the quoted dialog name between them, with a blank
// on either side, so the texts need no blanks of their own.
constexpr int DIALOG_EXISTS_TEXT_BEFORE = 760;
constexpr int DIALOG_EXISTS_TEXT_AFTER = 761;
constexpr int NOT_SHOWN_TITLE_TEXT = 780;
constexpr int NOT_SHOWN_TEXT = 781;
constexpr const char* DIALOG_FILE_SUFFIX = ".xml";
constexpr int INVALID_NAME_TEXT = 753;
constexpr int INVALID_SIZE_TEXT = 754;
// The new-dialog window with its name, width and height fields, and the
// resize window with its width and height fields.
constexpr Qo_Int32 NEW_DIALOG_WINDOW_ID = 210;
constexpr Qo_Int32 NEW_DIALOG_NAME_FIELD_ID = 211;
constexpr Qo_Int32 NEW_DIALOG_WIDTH_FIELD_ID = 214;
constexpr Qo_Int32 NEW_DIALOG_HEIGHT_FIELD_ID = 215;
constexpr Qo_Int32 RESIZE_WINDOW_ID = 220;
constexpr Qo_Int32 RESIZE_WIDTH_FIELD_ID = 221;
constexpr Qo_Int32 RESIZE_HEIGHT_FIELD_ID = 222;

void LogControllerError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}

// Null when the running application is not the editor's; the callers test for it and skip the
// view's part of their work, while the dialog list itself is still updated.
qev::WorkspaceController* FindControllerWorkspaceView()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pApplication != nullptr ? pApplication->GetQEVController()->GetWorkspaceController() : nullptr;
}

// The attribute window's records of its object read again, after the object
// was changed behind its back.
void RereadShownAttributes()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pApplication != nullptr && pApplication->GetQEVController()->GetAttributeManager() != nullptr)
        pApplication->GetQEVController()->GetAttributeManager()->RefreshAttributes();
}

void ShowInWorkspaceView(CGUIObject* pObject)
{
    if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
        pView->SetCurrentDialog(pObject, true);
}

// A dialog listed without being shown waits where a shown one goes when it is closed: in the view's
// holder, among the objects of the application.
void ParkInWorkspaceView(CGUIObject* pObject)
{
    qev::WorkspaceController* pView = FindControllerWorkspaceView();
    if (pView != nullptr && pObject != nullptr && pView->GetDialogParent() != nullptr && pView->GetHolder() != nullptr)
        pObject->SetParent(pView->GetHolder());
}

void DialogListShowCheckMessage(int iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::ERROR_ICON, qev::MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}

void DialogListRecordUndoStep(qev::UndoAction* pAction)
{
    qev::Workspace::GetOpenWorkspace()->GetUndoManager()->AddUndoAction(pAction);
}

void DialogListHideModalWindow(Qo_Int32 windowID)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new qev::HideModalDialogCmd(windowID)));
}

// The input field inside the window, searched also while the window is
// invisible; null when either is missing. Other windows use the same field
// IDs, so the field is looked for in its own window only.
CGUIBaseInputField* DialogListFindWindowField(Qo_Int32 windowID, Qo_Int32 fieldID)
{
    CGUI* pApplication = CGUI::GetInstance();
    auto* pWindow = pApplication != nullptr ? dynamic_cast<CGUICompositeObject*>(
                                                  pApplication->GetObjectByID(ObjectHandle_t(windowID), false))
                                            : nullptr;
    if (pWindow == nullptr)
        return nullptr;
    return dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(ObjectHandle_t(fieldID), false));
}

// The value of the field's leading digits; 0 when there are none.
int DialogListFieldNumber(const CGUIBaseInputField& field)
{
    // Preset to 0, so that text without a number ends up as a size that DialogListReadSize
    // refuses.
    int value = 0;
    field.GetText().ToInt(value);
    return value;
}

// The size of the two fields; false, with the message box, unless both are
// positive.
bool DialogListReadSize(const CGUIBaseInputField& widthField, const CGUIBaseInputField& heightField, int& width,
                        int& height)
{
    // Both results are written before the check, so they hold the rejected numbers when the return
    // value is false. Width 300 with an empty height gives 300 and 0, the message box and false.
    width = DialogListFieldNumber(widthField);
    height = DialogListFieldNumber(heightField);
    if (width > 0 && height > 0)
        return true;
    DialogListShowCheckMessage(INVALID_SIZE_TEXT);
    return false;
}

// Makes a typed name usable as a dialog and file name: "my new dialog" becomes "my_new_dialog".
// Tabs and other white space stay as they are and are left to the file name check that follows in
// the caller.
Qo_String DialogListWithUnderscoresForBlanks(const Qo_String& text)
{
    // A string cannot be built from a null pointer, so a text without buffer is replaced by an
    // empty literal; this counts on its length being 0 then.
    std::u16string units(text.GetBuffer() != nullptr ? text.GetBuffer() : u"", text.GetLength());
    std::replace(units.begin(), units.end(), u' ', u'_');
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}
} // namespace

qev::DialogListController::DialogListController() : m_pTableModel(new CGUITableModel())
{
    // The order of these two calls decides the column numbers, which START_COLUMN and NAME_COLUMN
    // have to match.
    m_pTableModel->AddColumn(Qo_String("Start"));
    m_pTableModel->AddColumn(Qo_String("Name"));
}

// Gives null instead of failing when the application is not the editor's or has no top controller
// yet, so callers have to test the result.
qev::DialogListController* qev::DialogListController::Find()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    QEVController* pTop = pApplication != nullptr ? pApplication->GetQEVController() : nullptr;
    return pTop != nullptr ? pTop->GetDialogListController() : nullptr;
}

// The model detaches the view that still shows it.
qev::DialogListController::~DialogListController() = default;

// Looks the dialog up by its name on each call instead of keeping a pointer, so no stale object is
// handed out after the manager has dropped one. An empty name means that no dialog is shown.
CGUIObject* qev::DialogListController::GetCurrentDialog() const
{
    if (m_CurrentDialogName.IsEmpty())
        return nullptr;
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialog(m_CurrentDialogName);
}

// Returns what the manager reports for the list it read, and 0 when reading throws a
// CGUIException. Exceptions of other types pass through to the caller.
unsigned qev::DialogListController::LoadDialogs(const Qo_String& folder, const Qo_String& fileName)
{
    try
    {
        return Workspace::GetOpenWorkspace()->GetDialogManager()->ReadDialogList(folder, fileName);
    }
    catch (CGUIException&)
    {
        LogControllerError(Qo_String("DialogListController::LoadDialogs: Could not read the dialog list.\n"));
        return 0;
    }
}

// One step of loading, to be called until it returns true. As long as the manager returns false,
// the table and the thumbnails stay untouched; the call that returns true fills both for the whole
// list at once.
bool qev::DialogListController::LoadNextDialog(Qo_String& loadingName)
{
    QEVDialogManager* pDialogs = Workspace::GetOpenWorkspace()->GetDialogManager();
    if (!pDialogs->LoadNextDialog(loadingName))
        return false;
    for (unsigned i = 0; i < pDialogs->GetNumberOfDialogs(); ++i)
    {
        const Qo_String name = pDialogs->GetDialogName(i);
        // Inserting at the current row count appends, so the rows take the manager's order.
        InsertNameRow(m_pTableModel->GetRowCount(), name);
        AddThumbnail(name);
    }
    return true;
}

// Adds the given dialog or, when pDialog is null, creates one of the given size and ID. With bShow
// the new dialog becomes the shown one, which requires that the previous one was closed before.
// Returns false for a name already in use and for any exception on the way; observers are told
// only after success.
bool qev::DialogListController::AddDialog(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                                          CGUICompositeObject* pDialog, bool bShow)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
    if (pDialogs->HasDialog(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                             MessageBoxCmd::Text(DIALOG_EXISTS_TEXT_BEFORE) + " \"" + name + "\" " +
                                 MessageBoxCmd::Text(DIALOG_EXISTS_TEXT_AFTER));
        return false;
    }
    try
    {
        // Checked before the manager is touched, so this refusal leaves the list as it was. The
        // exception does not leave the method: the handler below turns it into false.
        if (bShow && GetCurrentDialog() != nullptr)
        {
            LogControllerError(
                Qo_String("DialogListController::AddDialog: Close the current dialog before calling this method.\n"));
            throw CGUIException();
        }
        CGUIObject* pAdded = pDialog;
        if (pDialog != nullptr)
            pDialogs->AddDialog(pDialog, pWorkspace->GetWorkspaceDirectory(), name);
        else
        {
            pDialogs->CreateDialog(fWidth, fHeight, name, objectID);
            pAdded = pDialogs->GetDialog(name);
        }
        if (bShow)
        {
            // The name is set before the row and the thumbnail exist; selecting those has to wait
            // until they have been inserted further down.
            m_CurrentDialogName = name;
            ShowInWorkspaceView(pAdded);
        }
        else
            ParkInWorkspaceView(pAdded);
        // The position is asked for after the dialog was added, because the manager decides where
        // it goes, and the row must be inserted at that same place.
        const int index = pDialogs->GetDialogIndex(name);
        InsertNameRow(static_cast<unsigned>(index), name);
        AddThumbnail(name);
        if (bShow)
        {
            SelectNameRow(index);
            SelectThumbnail(name);
        }
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        // The first dialog of a project sets the defaults: the active configuration takes its size
        // as the screen size, with fractions cut off (640.5 becomes 640), and it becomes the start
        // dialog. Later dialogs leave these settings alone.
        if (pDialogs->GetNumberOfDialogs() == 1 && pAdded != nullptr)
        {
            ExportConfiguration& active = pSettings->GetActiveExportConfiguration();
            active.SetScreenWidth(static_cast<Qo_Int32>(pAdded->GetWidth()));
            active.SetScreenHeight(static_cast<Qo_Int32>(pAdded->GetHeight()));
            SetStartDialog(name);
        }
        // Synchronizing comes first so that the configurations know the new dialog by the time the
        // next call marks it as exported in all of them.
        pSettings->SynchronizeAllExportConfigurations(Qo_String(), Qo_String());
        pSettings->SetSetExportedInAllConfigurations(EXPORT_SET_DIALOGS, name, true);
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::AddDialog(): Exception caught!"));
        return false;
    }
    NotifyProjectModified();
    return true;
}

// Makes a listed dialog the shown one and selects its row and thumbnail. The caller has to close
// the current dialog first; otherwise this is logged and nothing changes. Exceptions are logged
// and end here, so a caller that must know the outcome has to ask GetCurrentDialog afterwards.
void qev::DialogListController::ShowDialog(const Qo_String& name)
{
    try
    {
        if (GetCurrentDialog() != nullptr)
        {
            LogControllerError(
                Qo_String("DialogListController::ShowDialog: Close the current dialog before calling this method.\n"));
            throw CGUIException();
        }
        CGUIObject* pDialog = Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialog(name);
        // Reached when the manager cannot supply the dialog. The user gets a message with the
        // name, and since the current name is set only below, no dialog counts as shown.
        if (pDialog == nullptr)
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(NOT_SHOWN_TITLE_TEXT),
                                 MessageBoxCmd::Text(NOT_SHOWN_TEXT) + "\n - " + name);
            return;
        }
        m_CurrentDialogName = name;
        ShowInWorkspaceView(pDialog);
        SelectNameRow(Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogIndex(name));
        SelectThumbnail(name);
        if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
            if (SelectionPane* pPane = pView->GetSelectionPane())
                pPane->HideHoverFrame();
        if (CGUI* pApplication = CGUI::GetInstance())
            if (auto* pTip = dynamic_cast<ToolTip*>(pApplication->GetObjectByID(ToolTip::OBJECT_ID, false)))
                pTip->SetHoveredObject(nullptr);
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::ShowDialog(): Exception caught!"));
    }
}

// Takes the shown dialog out of the view and leaves no dialog current. May also be called when
// none is shown; the view is then simply emptied again.
void qev::DialogListController::CloseCurrentDialog()
{
    qev::WorkspaceController* pView = FindControllerWorkspaceView();
    if (CGUITableView* pTextView = GetTextView(); pTextView != nullptr && GetCurrentDialog() != nullptr)
        pTextView->ClearSelection(true);
    if (pView != nullptr)
    {
        // A composite shown on its own goes back into its dialog first.
        pView->ReleaseShownObject();
        // The dialog leaves the view for the holder, which keeps it while it
        // is not shown.
        CGUIObject* pDialog = GetCurrentDialog();
        if (pView->GetDialogParent() != nullptr && pDialog != nullptr && pView->GetHolder() != nullptr)
            pDialog->SetParent(pView->GetHolder());
    }
    // Cleared only now, because GetCurrentDialog resolves this name and the steps above still need
    // the object. From here on ShowDialog and AddDialog accept a new dialog.
    m_CurrentDialogName = Qo_String();
    ShowInWorkspaceView(nullptr);
}

// Removes the dialog from the manager, the table, the thumbnails and the configurations, and tells
// the observers. The shown dialog is closed even if it is not the one being removed, and none is
// shown in its place; RemoveCurrentDialog does that itself. No undo step is recorded here.
bool qev::DialogListController::RemoveDialog(const Qo_String& name)
{
    try
    {
        Workspace* pWorkspace = Workspace::GetOpenWorkspace();
        QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
        if (!pDialogs->HasDialog(name))
        {
            LogControllerError(Qo_String("DialogListController::RemoveDialog: Dialog with name ") + name +
                               " does not exist.\n");
            return false;
        }
        CloseCurrentDialog();
        // Has to be read before the removal, as the manager can no longer give the index of a
        // dialog it has dropped, and the table row is found by it.
        const int index = pDialogs->GetDialogIndex(name);
        {
            // The dialog's objects go with it.
            const AttributeSelectionKeeper keeper(pDialogs->GetDialog(name));
            pDialogs->RemoveDialog(name);
        }
        // The second argument is the end of the range and is not removed itself: index 2 gives the
        // range 2 to 3, which is row 2 alone.
        m_pTableModel->RemoveRows(static_cast<Qo_UInt32>(index), static_cast<Qo_UInt32>(index) + 1);
        // Which thumbnail goes does not matter, because the rest are named anew by position. With
        // A, B and C, removing B deletes the first thumbnail, and the two left over are then
        // labelled A and C.
        DeleteFirstThumbnail();
        RelabelThumbnails();
        if (name == m_StartDialogName)
            SetStartDialog(pDialogs->GetNumberOfDialogs() > 0 ? pDialogs->GetDialogName(0) : Qo_String());
        // The configurations drop the dialog's row now, as an add brings
        // them in step: a row of a dialog that is gone would be dropped by
        // the next reading of the settings and so could not be restored.
        pWorkspace->GetSettings()->SynchronizeAllExportConfigurations(Qo_String(), Qo_String());
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::RemoveDialog(): Exception caught!"));
        return false;
    }
    NotifyProjectModified();
    return true;
}

// Returns the dialog's index under its new name, or its unchanged index when the rename is refused
// because the new name or its file already exists. An unknown old name gives a negative index.
// Observers hear of it only after a completed rename.
int qev::DialogListController::RenameDialog(const Qo_String& oldName, const Qo_String& newName)
{
    int index = 0;
    try
    {
        Workspace* pWorkspace = Workspace::GetOpenWorkspace();
        QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
        index = pDialogs->GetDialogIndex(oldName);
        if (index < 0)
        {
            LogControllerError(Qo_String("DialogListController::RenameDialog: Dialog with name ") + oldName +
                               " does not exist.\n");
            return index;
        }
        if (pDialogs->HasDialog(newName))
        {
            LogControllerError(Qo_String("DialogListController::RenameDialog: Dialog with name ") + newName +
                               " does already exist.\n");
            return index;
        }
        // The list may not know of a file that lies in the project folder, so the disk is checked
        // as well. The folder and the name are joined without a separator, so the folder has to
        // end with one.
        if (FileSysWrap()->IsFile(pWorkspace->GetWorkspaceDirectory() + newName + DIALOG_FILE_SUFFIX))
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                                 MessageBoxCmd::Text(FILE_EXISTS_TEXT));
            return index;
        }
        // The stored names follow only after the manager has renamed the dialog, so an exception
        // thrown here leaves them at the old name.
        pDialogs->RenameDialog(oldName, newName);
        // The shown dialog keeps being the shown one under its new name.
        if (oldName == m_CurrentDialogName)
            m_CurrentDialogName = newName;
        if (oldName == m_StartDialogName)
            m_StartDialogName = newName;
        RelabelThumbnails();
        // All names are written again rather than one cell, because a new name can move the dialog
        // to another position. The loop stops at the shorter of the two lists.
        for (Qo_UInt32 row = 0; row < m_pTableModel->GetRowCount() && row < pDialogs->GetNumberOfDialogs(); ++row)
            m_pTableModel->SetValue(row, NAME_COLUMN,
                                    CGUIValue(pDialogs->GetDialogName(row), CGUIValue::STRING));
        // The marker follows the start dialog to its new row.
        MarkStartRow();
        index = pDialogs->GetDialogIndex(newName);
        if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
            pView->UpdateTitle();
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        // Any configuration may name this dialog as its start, not just the active one, which is
        // all that SetStartDialog would write to. Configurations that start with another dialog
        // are left alone.
        for (const Qo_String& configuration : pSettings->GetExportConfigurationNames())
        {
            ExportConfiguration& exportConfiguration = pSettings->GetExportConfiguration(configuration);
            if (exportConfiguration.GetStartDialog() == oldName)
                exportConfiguration.SetStartDialog(newName);
        }
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::RenameDialog(): Exception caught!"));
        return index;
    }
    NotifyProjectModified();
    return index;
}

// Sets the start dialog, moves its marker and writes it to the active export configuration.
// Repeating the current name returns early, so it does not mark the project as changed; the same
// holds while the list has no dialogs.
void qev::DialogListController::SetStartDialog(const Qo_String& name)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (name == m_StartDialogName || pWorkspace->GetDialogManager()->GetNumberOfDialogs() == 0)
        return;
    // A change the history does not hold; the opening of a project, which
    // names its start dialog here too, ends unmodified all the same.
    pWorkspace->GetStateManager()->MarkChanged();
    m_StartDialogName = name;
    MarkStartRow();
    pWorkspace->GetSettings()->GetActiveExportConfiguration().SetStartDialog(name);
}

// Null and repeated observers are ignored, so each is told once per event. The plain pointers are
// called without a check later, so an observer has to outlive its use here.
void qev::DialogListController::AddObserver(ProjectStateObserver* pObserver)
{
    if (pObserver != nullptr && std::find(m_Observers.begin(), m_Observers.end(), pObserver) == m_Observers.end())
        m_Observers.push_back(pObserver);
}

void qev::DialogListController::NotifyProjectModified()
{
    for (ProjectStateObserver* pObserver : m_Observers)
        pObserver->OnProjectModified();
}

// Empties the project's list and its views. The dialog is closed first, so that the view has let
// go of it before the manager clears its dialogs.
void qev::DialogListController::Reset()
{
    CloseCurrentDialog();
    // Assigned directly, since SetStartDialog would mark the project as changed and write to the
    // active configuration.
    m_StartDialogName = Qo_String();
    Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
    m_pTableModel->RemoveAllRows();
    DeleteAllThumbnails();
}

unsigned qev::DialogListController::GetNumberOfDialogs() const
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetNumberOfDialogs();
}

Qo_String qev::DialogListController::GetDialogName(unsigned index) const
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogName(index);
}

void qev::DialogListController::DeInit()
{
    // Controllers also stop outside the editor application, which then has
    // no project model to empty.
    if (dynamic_cast<MyGUI*>(CGUI::GetInstance()) != nullptr)
        Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
}

// Shows another dialog as a step that can be undone. The undo manager stores its state while the
// old dialog is still the current one. Opening a dialog when none was shown records no step, as
// there is none to go back to.
void qev::DialogListController::SwitchToDialog(const Qo_String& name)
{
    // A copy is needed, because closing the dialog empties the member.
    const Qo_String oldName = m_CurrentDialogName;
    Workspace::GetOpenWorkspace()->GetUndoManager()->StoreDialogState();
    CloseCurrentDialog();
    ShowDialog(name);
    if (!oldName.IsEmpty() && !name.IsEmpty())
        DialogListRecordUndoStep(new SwitchDialogAction(oldName, name));
}

// Steps through the list and wraps at both ends. With three dialogs, next goes from index 2 to (2
// + 1) % 3 = 0, and previous goes from 0 to 3 - 1 = 2. With a single dialog both directions end at
// that dialog.
void qev::DialogListController::ShowDialogAtOffset(bool bNext)
{
    const unsigned count = GetNumberOfDialogs();
    if (count == 0)
        return;
    const int current =
        m_CurrentDialogName.IsEmpty() ? -1 : Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogIndex(
                                                 m_CurrentDialogName);
    unsigned target = 0;
    // Without a shown dialog, next goes to the second entry, as if the first had been current, or
    // to the first if it is the only one; previous goes to the last.
    if (bNext)
    {
        if (m_CurrentDialogName.IsEmpty())
            target = count > 1 ? 1 : 0;
        else if (current >= 0)
            target = (static_cast<unsigned>(current) + 1) % count;
    }
    else
        target = current > 0 ? static_cast<unsigned>(current) - 1 : count - 1;
    SwitchToDialog(GetDialogName(target));
}

void qev::DialogListController::ShowNextDialog()
{
    ShowDialogAtOffset(true);
}

void qev::DialogListController::ShowPreviousDialog()
{
    ShowDialogAtOffset(false);
}

// Has the manager bring the in-memory file of the shown dialog up to date; does nothing when no
// dialog is shown, and an exception is only logged.
void qev::DialogListController::UpdateCurrentDialog()
{
    if (GetCurrentDialog() == nullptr)
        return;
    try
    {
        Workspace::GetOpenWorkspace()->GetDialogManager()->UpdateDialogToMemFile(m_CurrentDialogName);
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::UpdateCurrentDialog(): Exception caught!"));
    }
}

// Removes the shown dialog, shows the first one left, if any, and records the step for undo.
// Nothing is recorded when the removal fails.
void qev::DialogListController::RemoveCurrentDialog()
{
    // A copy, not a reference to the member: RemoveDialog closes the current dialog, which empties
    // the member while the name is still in use.
    const Qo_String name = m_CurrentDialogName;
    const CGUIObject* pDialog = GetCurrentDialog();
    if (pDialog == nullptr)
    {
        // Refused, logged, and with nothing to record.
        RemoveDialog(name);
        return;
    }
    // Size and ID are read now because the object is gone after the removal, and the undo action
    // needs them.
    const float fWidth = pDialog->GetWidth();
    const float fHeight = pDialog->GetHeight();
    const ObjectHandle_t objectID = pDialog->GetObjectID();
    // Taken before the removal, which drops the dialog's rows from the export configurations; the
    // undo action keeps the settings as they were with the dialog.
    const AttributeVector settingsBefore = UndoAction::TakeSettingsSnapshot();
    Workspace::GetOpenWorkspace()->GetUndoManager()->StoreDialogState();
    if (!RemoveDialog(name))
        return;
    const Qo_String nextName = GetNumberOfDialogs() > 0 ? GetDialogName(0) : Qo_String();
    if (!nextName.IsEmpty())
        ShowDialog(nextName);
    DialogListRecordUndoStep(new RemoveDialogAction(name, fWidth, fHeight, objectID, nextName, settingsBefore));
}

// Gives the shown dialog a new size, scales its children along and records an undo step. An
// unchanged size returns early and so leaves no empty step in the history.
void qev::DialogListController::ResizeCurrentDialog(float fWidth, float fHeight)
{
    CGUIObject* pDialog = GetCurrentDialog();
    if (pDialog == nullptr)
        return;
    const float fOldWidth = pDialog->GetWidth();
    const float fOldHeight = pDialog->GetHeight();
    if (fWidth == fOldWidth && fHeight == fOldHeight)
        return;
    // Invalidated before and after the change, so that both the old and the new area are redrawn;
    // after shrinking, the second call alone would miss the strip that was given up.
    pDialog->InvalidateArea();
    pDialog->SetWidth(fWidth);
    pDialog->SetHeight(fHeight);
    pDialog->InvalidateArea();
    // A dialog without size has no proportions to keep: its children stay.
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pDialog);
    // Children are scaled by the ratio of new to old size: from 400 x 300 to 800 x 300 the factors
    // are 2 and 1. A dialog with a layouter is left out, since the layouter places its children.
    // The size checks also prevent a division by zero.
    if (pComposite != nullptr && pDialog->GetLayouter() == nullptr && fOldWidth > 0.0f && fOldHeight > 0.0f)
        CGUILayoutUtils::ScaleChildren(pComposite, fWidth / fOldWidth, fHeight / fOldHeight);
    // The canvas, its selection frames and its background take the new size.
    if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
        pView->LayoutView();
    // An attribute edit writes all shown records back: they must hold the
    // new geometry, or the edit would undo the resize.
    RereadShownAttributes();
    DialogListRecordUndoStep(new ModifyDialogAction());
}

// Checks the name, the file and the size before anything is changed. A failed check shows its
// message and leaves both the window and the shown dialog as they are, so the user can correct the
// entry.
void qev::DialogListController::CreateDialogFromNewDialogWindow()
{
    CGUIBaseInputField* pNameField = DialogListFindWindowField(NEW_DIALOG_WINDOW_ID, NEW_DIALOG_NAME_FIELD_ID);
    CGUIBaseInputField* pWidthField = DialogListFindWindowField(NEW_DIALOG_WINDOW_ID, NEW_DIALOG_WIDTH_FIELD_ID);
    CGUIBaseInputField* pHeightField = DialogListFindWindowField(NEW_DIALOG_WINDOW_ID, NEW_DIALOG_HEIGHT_FIELD_ID);
    if (pNameField == nullptr || pWidthField == nullptr || pHeightField == nullptr)
        return;
    const Qo_String name = DialogListWithUnderscoresForBlanks(pNameField->GetText());
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (!CommonHelpers::IsValidFileName(name))
    {
        DialogListShowCheckMessage(INVALID_NAME_TEXT);
        return;
    }
    if (FileSysWrap()->IsFile(pWorkspace->GetWorkspaceDirectory() + name + DIALOG_FILE_SUFFIX))
    {
        DialogListShowCheckMessage(FILE_EXISTS_TEXT);
        return;
    }
    int width = 0;
    int height = 0;
    if (!DialogListReadSize(*pWidthField, *pHeightField, width, height))
        return;
    // Remembered before closing, which empties the current name; the undo action needs it to know
    // which dialog was shown before. It is empty if there was none.
    const Qo_String previousName = m_CurrentDialogName;
    CloseCurrentDialog();
    // Taken before AddDialog, which changes the export configurations and, for a first dialog,
    // also the screen size and the start dialog.
    const AttributeVector settingsBefore = UndoAction::TakeSettingsSnapshot();
    if (!AddDialog(name, static_cast<float>(width), static_cast<float>(height), ObjectHandle_t(0)))
        return;
    // The dialog was requested with ID 0, so the ID for the undo action is read from the dialog
    // that now exists.
    const CGUIObject* pAdded = GetCurrentDialog();
    DialogListRecordUndoStep(new AddDialogAction(previousName, name, static_cast<float>(width), static_cast<float>(height),
                                       pAdded != nullptr ? pAdded->GetObjectID() : ObjectHandle_t(0),
                                       settingsBefore));
    DialogListHideModalWindow(NEW_DIALOG_WINDOW_ID);
}

void qev::DialogListController::ResizeFromResizeWindow()
{
    CGUIBaseInputField* pWidthField = DialogListFindWindowField(RESIZE_WINDOW_ID, RESIZE_WIDTH_FIELD_ID);
    CGUIBaseInputField* pHeightField = DialogListFindWindowField(RESIZE_WINDOW_ID, RESIZE_HEIGHT_FIELD_ID);
    if (pWidthField == nullptr || pHeightField == nullptr)
        return;
    int width = 0;
    int height = 0;
    if (!DialogListReadSize(*pWidthField, *pHeightField, width, height))
        return;
    // An unchanged size is no error here: ResizeCurrentDialog returns without a step and the
    // window closes all the same.
    ResizeCurrentDialog(static_cast<float>(width), static_cast<float>(height));
    DialogListHideModalWindow(RESIZE_WINDOW_ID);
}

void qev::DialogListController::NotifyDialogSelected()
{
    for (ProjectStateObserver* pObserver : m_Observers)
        pObserver->OnDialogSelected();
}

void qev::DialogListController::NotifyNoDialogSelected()
{
    for (ProjectStateObserver* pObserver : m_Observers)
        pObserver->OnNoDialogSelected();
}

// --- the dialog list window's views ---------------------------------------------------

void qev::DialogListController::SetTextView(CGUITableView* pView)
{
    m_TextView = pView;
    if (pView != nullptr)
        pView->SetModel(m_pTableModel.get());
}

CGUITableView* qev::DialogListController::GetTextView() const
{
    return static_cast<CGUITableView*>(m_TextView.Get());
}

// The view may arrive after the dialogs were loaded, when AddThumbnail had no container to fill.
// An empty container is therefore filled from the open project here; one that has children is left
// alone, so that no thumbnail appears twice.
void qev::DialogListController::SetThumbView(CGUIScrollView* pView)
{
    m_ThumbView = pView;
    CGUICompositeObject* pContainer = ThumbnailContainer();
    if (pContainer == nullptr || pContainer->GetChildCount() > 0)
        return;
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr)
        return;
    const QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
    for (unsigned i = 0; i < pDialogs->GetNumberOfDialogs(); ++i)
        AddThumbnail(pDialogs->GetDialogName(i));
}

CGUIScrollView* qev::DialogListController::GetThumbView() const
{
    return static_cast<CGUIScrollView*>(m_ThumbView.Get());
}

CGUICompositeObject* qev::DialogListController::ThumbnailContainer() const
{
    CGUIScrollView* pView = GetThumbView();
    return pView != nullptr ? pView->GetScrolledContainer() : nullptr;
}

// To be called after thumbnails were added, removed or renamed. The container is redrawn even when
// it has no layouter to place its children.
void qev::DialogListController::ArrangeThumbnails() const
{
    CGUICompositeObject* pContainer = ThumbnailContainer();
    if (pContainer == nullptr)
        return;
    if (CGUILayouter* pLayouter = pContainer->GetLayouter())
        pLayouter->DoLayout(0);
    pContainer->InvalidateArea();
}

// Adds one thumbnail at the origin and leaves its placing to the layout pass in RelabelThumbnails.
// Does nothing unless the scrolled container is a radio button group, which SelectThumbnail relies
// on as well.
void qev::DialogListController::AddThumbnail(const Qo_String& name)
{
    auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(ThumbnailContainer());
    if (pGroup == nullptr)
        return;
    auto* pThumbnail = new BitmapPlaneView(pGroup, 0.0f, 0.0f, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, 0);
    pThumbnail->SetCheckBoxLayout(CGUIBaseCheckBox::MANUAL_LAYOUT);
    pThumbnail->SetDialogName(name);
    pThumbnail->SetLabel(name);
    if (CGUIText* pLabel = pThumbnail->GetLabel())
    {
        // Places the label at the bottom of the thumbnail, from 10 to 90 across and from 88 to 110
        // down.
        pLabel->SetTextXPos(10.0f);
        pLabel->SetTextYPos(88.0f);
        pLabel->SetTextWidth(80.0f);
        pLabel->SetTextHeight(22.0f);
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
        pLabel->SetTextColorsProperty(35, 36, 37, 38);
    }
    // The new thumbnail need not stand where its dialog stands in the manager's order. Naming all
    // of them again by position corrects that, so the name set above is not necessarily the one it
    // keeps.
    RelabelThumbnails();
}

// Restores the rule that thumbnail i shows the manager's dialog i, then arranges the group. The
// loop is limited by both counts, because the two differ while the thumbnails are being added one
// by one.
void qev::DialogListController::RelabelThumbnails()
{
    CGUICompositeObject* pContainer = ThumbnailContainer();
    if (pContainer == nullptr)
        return;
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    const QEVDialogManager* pDialogs = pWorkspace != nullptr ? pWorkspace->GetDialogManager() : nullptr;
    for (Qo_UInt32 i = 0; pDialogs != nullptr && i < pContainer->GetChildCount() && i < pDialogs->GetNumberOfDialogs();
         ++i)
        if (auto* pThumbnail = dynamic_cast<BitmapPlaneView*>(pContainer->GetChild(i)))
        {
            const Qo_String name = pDialogs->GetDialogName(i);
            pThumbnail->SetDialogName(name);
            pThumbnail->SetLabel(name);
        }
    if (ControlHelpers::HasControlSkins())
        ControlHelpers::SkinScrollView(GetThumbView());
    ArrangeThumbnails();
}

// Finds the thumbnail by the dialog's index, so it is right only while the thumbnails are in the
// manager's order. An unknown name leaves the selection unchanged.
void qev::DialogListController::SelectThumbnail(const Qo_String& name)
{
    auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(ThumbnailContainer());
    if (pGroup == nullptr)
        return;
    const int index = Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogIndex(name);
    if (index < 0)
        return;
    if (auto* pThumbnail = dynamic_cast<CGUIBaseRadioButton*>(pGroup->GetChild(static_cast<Qo_UInt32>(index))))
        pGroup->SelectRadioButton(pThumbnail);
    ArrangeThumbnails();
}

void qev::DialogListController::DeleteFirstThumbnail()
{
    CGUICompositeObject* pContainer = ThumbnailContainer();
    if (pContainer != nullptr && pContainer->GetChildCount() > 0)
        delete pContainer->GetChild(0);
}

void qev::DialogListController::DeleteAllThumbnails()
{
    CGUICompositeObject* pContainer = ThumbnailContainer();
    if (pContainer != nullptr && pContainer->GetChildCount() > 0)
    {
        pContainer->DeleteChildren();
        ArrangeThumbnails();
    }
}

// Switches between the name list and the thumbnails, of which one is shown at a time. The list's
// own visibility is the only state: if it is hidden now, it is shown next. Without both views
// nothing happens.
void qev::DialogListController::ToggleViews()
{
    CGUITableView* pNames = GetTextView();
    CGUIScrollView* pThumbnails = GetThumbView();
    if (pNames == nullptr || pThumbnails == nullptr)
        return;
    const bool bShowNames = pNames->IsInvisible();
    CGUI* pApplication = CGUI::GetInstance();
    auto* pToggle = pApplication != nullptr
                        ? dynamic_cast<CGUIButton*>(pApplication->GetObjectByID(TOGGLE_BUTTON_ID, false))
                        : nullptr;
    if (pToggle != nullptr)
    {
        // Normal and focused, pressed, highlighted, grayed out.
        const ImageResource_t first = ControlHelpers::RegisteredImage(bShowNames ? SHOW_THUMBNAILS_IMAGES
                                                                                 : SHOW_NAMES_IMAGES);
        if (first != 0)
            pToggle->SetImages(first, first + 2, first + 1, first + 4, first + 3);
    }
    pNames->SetInvisible(!bShowNames);
    pThumbnails->SetInvisible(bShowNames);
}

// Inserts a row without the start marker and moves the marker here if the name is the start
// dialog's. During loading the start name may already be known before its row exists, which is why
// it is checked for each new row.
void qev::DialogListController::InsertNameRow(unsigned index, const Qo_String& name)
{
    const Qo_UInt32 row = m_pTableModel->InsertRow(index);
    m_pTableModel->SetValue(row, START_COLUMN, CGUIValue(0));
    m_pTableModel->SetItem(row, NAME_COLUMN, new CGUIModelItem(CGUIValue(name, CGUIValue::STRING), true, true));
    if (name == m_StartDialogName)
        MarkStartRow();
}

// Replaces the selection with the dialog's name cell and scrolls to it. An index of -1, as for an
// unknown name, or one past the last row is ignored.
void qev::DialogListController::SelectNameRow(int index)
{
    CGUITableView* pView = GetTextView();
    if (pView == nullptr || index < 0 || static_cast<Qo_UInt32>(index) >= pView->GetRowCount())
        return;
    CGUIViewIndex cell;
    cell.column = NAME_COLUMN;
    cell.row = static_cast<Qo_UInt32>(index);
    pView->ClearSelection(false);
    pView->SelectItem(cell);
    pView->ScrollToLastSelected();
}

// Rewrites the whole start column, so the old marker vanishes without its row being remembered.
// Without a start name the first row is marked; a name the manager does not know gives a negative
// index, which matches no row, so no marker is shown.
void qev::DialogListController::MarkStartRow()
{
    const int start = m_StartDialogName.IsEmpty()
                          ? 0
                          : Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogIndex(m_StartDialogName);
    // The cell requests the image it shows: an unregistered one would only
    // log errors.
    const int marker = static_cast<int>(ControlHelpers::RegisteredImage(START_MARKER_IMAGE));
    for (Qo_UInt32 row = 0; row < m_pTableModel->GetRowCount(); ++row)
        m_pTableModel->SetValue(row, START_COLUMN, CGUIValue(static_cast<int>(row) == start ? marker : 0));
}
