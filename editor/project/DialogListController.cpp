/*
 * Adds, shows, renames, resizes and removes the project's dialogs and keeps the workspace view,
 * the export settings and the undo history in step with them. The shown dialog is held by name and
 * looked up in the open workspace's dialog manager when it is needed. AddDialog and ShowDialog
 * refuse to run while a dialog is shown, so callers go through CloseCurrentDialog first. Methods
 * such as SwitchToDialog and RemoveCurrentDialog wrap these basic steps and record an undo action
 * afterwards. Observers hear of a modification once an add, a removal or a rename has succeeded.
 */
#include "DialogListController.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "AttributeSelectionKeeper.h"
#include "AddDialogAction.h"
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

#include <algorithm>
#include <string>

namespace
{
// Texts of the controller's message boxes.
constexpr int CHECK_TITLE_TEXT = 750;
constexpr int FILE_EXISTS_TEXT = 755;
// The dialog's name goes between these two texts, in quotation marks.
constexpr int DIALOG_EXISTS_TEXT_BEFORE = 760;
constexpr int DIALOG_EXISTS_TEXT_AFTER = 761;
constexpr int NOT_SHOWN_TITLE_TEXT = 780;
constexpr int NOT_SHOWN_TEXT = 781;
// The suffix brings its own dot: the dialog Main belongs to the file Main.xml in the workspace
// directory.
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

// Gives null when the running application is not the editor or when there is none, since the cast
// of a null pointer is null too. Callers have to cope with having no view.
qev::WorkspaceController* FindControllerWorkspaceView()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pApplication != nullptr ? pApplication->GetQEVController()->GetWorkspaceController() : nullptr;
}

// CloseCurrentDialog passes null to leave the view without a dialog. Without a view the call does
// nothing.
void ShowInWorkspaceView(CGUIObject* pObject)
{
    if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
        pView->SetCurrentDialog(pObject, true);
}

// The box does not end the caller's work: a check that fails has to return by itself after calling
// this.
void DialogListShowCheckMessage(int iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::ERROR_ICON, qev::MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}

// The callers hand over a newly made action, after the change it stands for, and keep no pointer
// to it.
void DialogListRecordUndoStep(qev::UndoAction* pAction)
{
    qev::Workspace::GetOpenWorkspace()->GetUndoManager()->AddUndoAction(pAction);
}

void DialogListHideModalWindow(Qo_Int32 windowID)
{
    // The shared pointer owns the command, so nothing has to be deleted here.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new qev::HideModalDialogCmd(windowID)));
}

// The input field of the application's object tree, searched with the
// invisible windows; null when it is missing.
CGUIBaseInputField* DialogListFindWindowField(Qo_Int32 fieldID)
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return nullptr;
    // An object that is missing and one that is no input field both end as null, so the callers
    // need one check for the two cases.
    return dynamic_cast<CGUIBaseInputField*>(pApplication->GetObjectByID(ObjectHandle_t(fieldID), false));
}

// False also when no application is running. The window handlers ask this besides looking for the
// fields, and do nothing unless both are there.
bool DialogListHasWindow(Qo_Int32 windowID)
{
    CGUI* pApplication = CGUI::GetInstance();
    return pApplication != nullptr && pApplication->GetObjectByID(ObjectHandle_t(windowID), false) != nullptr;
}

// The value of the field's leading digits; 0 when there are none.
int DialogListFieldNumber(const CGUIBaseInputField& field)
{
    // The result of ToInt is not looked at. A field without a number counts as 0, which
    // DialogListReadSize then refuses.
    int value = 0;
    field.GetText().ToInt(value);
    return value;
}

// The size of the two fields; false, with the message box, unless both are
// positive.
bool DialogListReadSize(const CGUIBaseInputField& widthField, const CGUIBaseInputField& heightField, int& width,
                        int& height)
{
    // Both outputs are written even when the size is refused, so callers must not use them after a
    // false. A width of 240 with a height of 0 gives one message box, not one for each field.
    width = DialogListFieldNumber(widthField);
    height = DialogListFieldNumber(heightField);
    if (width > 0 && height > 0)
        return true;
    DialogListShowCheckMessage(INVALID_SIZE_TEXT);
    return false;
}

// Turns the name My New Dialog into My_New_Dialog; other kinds of white space stay as they are.
Qo_String DialogListWithUnderscoresForBlanks(const Qo_String& text)
{
    // A std::u16string must not be built from a null pointer, so a text without a buffer is
    // replaced by an empty literal.
    std::u16string units(text.GetBuffer() != nullptr ? text.GetBuffer() : u"", text.GetLength());
    std::replace(units.begin(), units.end(), u' ', u'_');
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}
} // namespace

qev::DialogListController::~DialogListController() = default;

CGUIObject* qev::DialogListController::GetCurrentDialog() const
{
    // An empty name means that no dialog is shown; the manager is not asked then.
    if (m_CurrentDialogName.IsEmpty())
        return nullptr;
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialog(m_CurrentDialogName);
}

unsigned qev::DialogListController::LoadDialogs(const Qo_String& folder, const Qo_String& fileName)
{
    try
    {
        return Workspace::GetOpenWorkspace()->GetDialogManager()->ReadDialogList(folder, fileName);
    }
    catch (CGUIException&)
    {
        LogControllerError(Qo_String("DialogListController::LoadDialogs: Could not read the dialog list.\n"));
        // The same value as for a list without dialogs, so the caller cannot tell the two apart by
        // the result; the trace does.
        return 0;
    }
}

// Unlike LoadDialogs this catches nothing: an exception from loading a dialog reaches the caller.
bool qev::DialogListController::LoadNextDialog(Qo_String& loadingName)
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->LoadNextDialog(loadingName);
}

// With a dialog given, that one is put into the list and the size and the object ID are not used.
// With null, a new dialog is created from them. The added dialog becomes the shown one. False
// means refused or failed; no observer is told then.
bool qev::DialogListController::AddDialog(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                                          CGUICompositeObject* pDialog)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
    // A name that is taken is something the user can put right, so it gets a message box. A dialog
    // that is still shown is an error of the calling code and is only logged.
    if (pDialogs->HasDialog(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                             MessageBoxCmd::Text(DIALOG_EXISTS_TEXT_BEFORE) + " \"" + name + "\" " +
                                 MessageBoxCmd::Text(DIALOG_EXISTS_TEXT_AFTER));
        return false;
    }
    try
    {
        if (GetCurrentDialog() != nullptr)
        {
            LogControllerError(
                Qo_String("DialogListController::AddDialog: Close the current dialog before calling this method.\n"));
            // This lands in the handler at the end of this method, so the caller gets false and no
            // exception.
            throw CGUIException();
        }
        CGUIObject* pAdded = pDialog;
        if (pDialog != nullptr)
            pDialogs->AddDialog(pDialog, pWorkspace->GetWorkspaceDirectory(), name);
        else
        {
            pDialogs->CreateDialog(fWidth, fHeight, name, objectID);
            // The new dialog is fetched by its name, as its pointer is needed for the view and for
            // the screen size below.
            pAdded = pDialogs->GetDialog(name);
        }
        m_CurrentDialogName = name;
        ShowInWorkspaceView(pAdded);
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        // The first dialog of a project sets the screen of the active export configuration and
        // becomes the start dialog. With a dialog of 480 by 272 the screen becomes 480 by 272;
        // fractions are cut off. Later dialogs leave both alone.
        if (pDialogs->GetNumberOfDialogs() == 1 && pAdded != nullptr)
        {
            ExportConfiguration& active = pSettings->GetActiveExportConfiguration();
            active.SetScreenWidth(static_cast<Qo_Int32>(pAdded->GetWidth()));
            active.SetScreenHeight(static_cast<Qo_Int32>(pAdded->GetHeight()));
            SetStartDialog(name);
        }
        // The order matters: a configuration can mark just the sets it has a row for, so the
        // configurations take up the new name before it is marked as exported.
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

// Needs a closed view, as AddDialog does; otherwise the call is logged and changes nothing. It
// records no undo step and tells no observer, which is left to the callers.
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
        if (pDialog == nullptr)
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(NOT_SHOWN_TITLE_TEXT),
                                 MessageBoxCmd::Text(NOT_SHOWN_TEXT) + "\n - " + name);
            // The current name has not been set yet, so after this message no dialog counts as
            // shown.
            return;
        }
        m_CurrentDialogName = name;
        ShowInWorkspaceView(pDialog);
    }
    catch (...)
    {
        LogControllerError(Qo_String("DialogListController::ShowDialog(): Exception caught!"));
    }
}

// Can be called with no dialog shown: the lookup gives null then, and the name and the view are
// simply cleared once more. AddDialog and ShowDialog depend on this having run.
void qev::DialogListController::CloseCurrentDialog()
{
    qev::WorkspaceController* pView = FindControllerWorkspaceView();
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
    // Cleared after the dialog has moved to the holder, because GetCurrentDialog finds the dialog
    // through this name.
    m_CurrentDialogName = Qo_String();
    ShowInWorkspaceView(nullptr);
}

// Takes the dialog out of the list, the view and the export configurations. It records no undo
// step; RemoveCurrentDialog does that around this call. False means an unknown name or an
// exception, both logged.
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
        // Closes whichever dialog is shown, even if another one is being removed. Afterwards none
        // is shown, and the caller chooses the next one.
        CloseCurrentDialog();
        {
            // The dialog's objects go with it.
            const AttributeSelectionKeeper keeper(pDialogs->GetDialog(name));
            pDialogs->RemoveDialog(name);
        }
        // The dialog is already out of the list here, so index 0 is the first of those that are
        // left. Asked before the removal, it could give the dialog that goes.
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

// Gives the dialog's index after the call: the new one on success, the old one when the new name
// is taken by a dialog or a file, and a negative number when the old name is unknown. A caller
// that must know whether the rename took place has to compare the names.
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
        // A file can lie in the workspace directory without being in the list, so the name check
        // above does not cover it.
        if (FileSysWrap()->IsFile(pWorkspace->GetWorkspaceDirectory() + newName + DIALOG_FILE_SUFFIX))
        {
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(CHECK_TITLE_TEXT),
                                 MessageBoxCmd::Text(FILE_EXISTS_TEXT));
            return index;
        }
        pDialogs->RenameDialog(oldName, newName);
        // The shown dialog keeps being the shown one under its new name.
        if (oldName == m_CurrentDialogName)
            m_CurrentDialogName = newName;
        // Set directly and not through SetStartDialog, which would change the active configuration
        // alone. The loop below takes care of every configuration.
        if (oldName == m_StartDialogName)
            m_StartDialogName = newName;
        // Asked again, since the manager may keep the dialog at another place under its new name.
        index = pDialogs->GetDialogIndex(newName);
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        for (const Qo_String& configuration : pSettings->GetExportConfigurationNames())
        {
            ExportConfiguration& exportConfiguration = pSettings->GetExportConfiguration(configuration);
            // Configurations may start with different dialogs, so those that name another one are
            // left alone.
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

// Changes the remembered name and the active export configuration; the other configurations keep
// their own start dialog. A name that is already set or an empty dialog list makes the call do
// nothing. Observers are not told, so a caller has to report the modification.
void qev::DialogListController::SetStartDialog(const Qo_String& name)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (name == m_StartDialogName || pWorkspace->GetDialogManager()->GetNumberOfDialogs() == 0)
        return;
    m_StartDialogName = name;
    pWorkspace->GetSettings()->GetActiveExportConfiguration().SetStartDialog(name);
}

// Ignores null and an observer that is already there, so one notice calls each observer once. The
// observers are kept as plain pointers and must stay alive while notices are sent.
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

// Closes the dialog first, so that the view lets go of it before the manager empties its list.
void qev::DialogListController::Reset()
{
    CloseCurrentDialog();
    m_StartDialogName = Qo_String();
    Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
}

unsigned qev::DialogListController::GetNumberOfDialogs() const
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetNumberOfDialogs();
}

Qo_String qev::DialogListController::GetDialogName(unsigned index) const
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogName(index);
}

// Empties the list without touching the view or the remembered names, which Reset does as well.
void qev::DialogListController::DeInit()
{
    // Controllers also stop outside the editor application, which then has
    // no project model to empty.
    if (dynamic_cast<MyGUI*>(CGUI::GetInstance()) != nullptr)
        Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
}

// The shown dialog's state is stored while it is still current, then it is closed and the other
// one shown.
void qev::DialogListController::SwitchToDialog(const Qo_String& name)
{
    // A copy, because CloseCurrentDialog empties the member and the undo action needs the old
    // name.
    const Qo_String oldName = m_CurrentDialogName;
    Workspace::GetOpenWorkspace()->GetUndoManager()->StoreDialogState();
    CloseCurrentDialog();
    ShowDialog(name);
    // A switch from or to no dialog is not recorded, as the action needs a name for both
    // directions. The first dialog shown after opening a project is such a case.
    if (!oldName.IsEmpty() && !name.IsEmpty())
        DialogListRecordUndoStep(new SwitchDialogAction(oldName, name));
}

// Moves one place through the list and wraps around at both ends. With three dialogs, next from
// index 2 gives (2 + 1) % 3 = 0, and previous from index 0 gives 3 - 1 = 2.
void qev::DialogListController::ShowDialogAtOffset(bool bNext)
{
    const unsigned count = GetNumberOfDialogs();
    if (count == 0)
        return;
    // Stays signed, so that -1 can mean that no dialog is shown; it is cast to unsigned below
    // after a check against negative values.
    const int current =
        m_CurrentDialogName.IsEmpty() ? -1 : Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialogIndex(
                                                 m_CurrentDialogName);
    unsigned target = 0;
    if (bNext)
    {
        // With none shown, next goes to index 1 if there are two or more dialogs. A current name
        // that is not in the list leaves the target at 0.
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

// Brings the manager's memory file of the shown dialog up to date. A failure is logged and not
// passed on, so the caller does not learn of it.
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

void qev::DialogListController::RemoveCurrentDialog()
{
    // A copy is needed: RemoveDialog takes the name by reference and closes the dialog, which
    // empties the member while the name is still in use.
    const Qo_String name = m_CurrentDialogName;
    const CGUIObject* pDialog = GetCurrentDialog();
    if (pDialog == nullptr)
    {
        // Refused, logged, and with nothing to record.
        RemoveDialog(name);
        return;
    }
    // Size, ID and settings are taken now, for the undo action. After the removal the dialog must
    // not be touched any more, and the export settings have changed.
    const float fWidth = pDialog->GetWidth();
    const float fHeight = pDialog->GetHeight();
    const ObjectHandle_t objectID = pDialog->GetObjectID();
    const AttributeVector settingsBefore = UndoAction::TakeSettingsSnapshot();
    Workspace::GetOpenWorkspace()->GetUndoManager()->StoreDialogState();
    // Without a removal there is nothing to undo, so no action is recorded.
    if (!RemoveDialog(name))
        return;
    const Qo_String nextName = GetNumberOfDialogs() > 0 ? GetDialogName(0) : Qo_String();
    // RemoveDialog has closed the view, so ShowDialog may be called directly. With the last dialog
    // gone the name is empty and nothing is shown.
    if (!nextName.IsEmpty())
        ShowDialog(nextName);
    DialogListRecordUndoStep(new RemoveDialogAction(name, fWidth, fHeight, objectID, nextName, settingsBefore));
}

// Does nothing when no dialog is shown or the size stays the same, which keeps empty steps out of
// the undo history.
void qev::DialogListController::ResizeCurrentDialog(float fWidth, float fHeight)
{
    CGUIObject* pDialog = GetCurrentDialog();
    if (pDialog == nullptr)
        return;
    const float fOldWidth = pDialog->GetWidth();
    const float fOldHeight = pDialog->GetHeight();
    if (fWidth == fOldWidth && fHeight == fOldHeight)
        return;
    // Invalidated before and after the change, so that both the old and the new area are drawn
    // again, whichever is larger.
    pDialog->InvalidateArea();
    pDialog->SetWidth(fWidth);
    pDialog->SetHeight(fHeight);
    pDialog->InvalidateArea();
    // A dialog without size has no proportions to keep: its children stay.
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pDialog);
    // The children are scaled just when no layouter is set. From 240 by 320 to 480 by 320 the
    // factors are 2 and 1. The checks for a positive old size also keep the division from having a
    // zero below the line.
    if (pComposite != nullptr && pDialog->GetLayouter() == nullptr && fOldWidth > 0.0f && fOldHeight > 0.0f)
        CGUILayoutUtils::ScaleChildren(pComposite, fWidth / fOldWidth, fHeight / fOldHeight);
    DialogListRecordUndoStep(new ModifyDialogAction());
}

// Reads the name and the size from the window, checks them and adds the dialog as one undoable
// step. Each refusal returns before the window is hidden, so the user can correct the input.
void qev::DialogListController::CreateDialogFromNewDialogWindow()
{
    CGUIBaseInputField* pNameField = DialogListFindWindowField(NEW_DIALOG_NAME_FIELD_ID);
    CGUIBaseInputField* pWidthField = DialogListFindWindowField(NEW_DIALOG_WIDTH_FIELD_ID);
    CGUIBaseInputField* pHeightField = DialogListFindWindowField(NEW_DIALOG_HEIGHT_FIELD_ID);
    if (!DialogListHasWindow(NEW_DIALOG_WINDOW_ID) || pNameField == nullptr || pWidthField == nullptr ||
        pHeightField == nullptr)
        return;
    const Qo_String name = DialogListWithUnderscoresForBlanks(pNameField->GetText());
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (!CommonHelpers::IsValidFileName(name))
    {
        DialogListShowCheckMessage(INVALID_NAME_TEXT);
        return;
    }
    // Checked with the underscores already in place, since that is the name the file would get.
    if (FileSysWrap()->IsFile(pWorkspace->GetWorkspaceDirectory() + name + DIALOG_FILE_SUFFIX))
    {
        DialogListShowCheckMessage(FILE_EXISTS_TEXT);
        return;
    }
    int width = 0;
    int height = 0;
    if (!DialogListReadSize(*pWidthField, *pHeightField, width, height))
        return;
    // Kept for the undo action before the dialog is closed; AddDialog needs the closed view.
    const Qo_String previousName = m_CurrentDialogName;
    CloseCurrentDialog();
    // Taken before AddDialog, which changes the export configurations and perhaps the start
    // dialog.
    const AttributeVector settingsBefore = UndoAction::TakeSettingsSnapshot();
    if (!AddDialog(name, static_cast<float>(width), static_cast<float>(height), ObjectHandle_t(0)))
        return;
    // AddDialog was given the ID 0, so the ID the dialog really has is read back from it for the
    // undo action.
    const CGUIObject* pAdded = GetCurrentDialog();
    DialogListRecordUndoStep(new AddDialogAction(previousName, name, static_cast<float>(width), static_cast<float>(height),
                                       pAdded != nullptr ? pAdded->GetObjectID() : ObjectHandle_t(0),
                                       settingsBefore));
    DialogListHideModalWindow(NEW_DIALOG_WINDOW_ID);
}

// Works like the new-dialog window: a refused size keeps the window open. An unchanged size
// records no undo step, but the window is hidden all the same.
void qev::DialogListController::ResizeFromResizeWindow()
{
    CGUIBaseInputField* pWidthField = DialogListFindWindowField(RESIZE_WIDTH_FIELD_ID);
    CGUIBaseInputField* pHeightField = DialogListFindWindowField(RESIZE_HEIGHT_FIELD_ID);
    if (!DialogListHasWindow(RESIZE_WINDOW_ID) || pWidthField == nullptr || pHeightField == nullptr)
        return;
    int width = 0;
    int height = 0;
    if (!DialogListReadSize(*pWidthField, *pHeightField, width, height))
        return;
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
