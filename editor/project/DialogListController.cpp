#include "DialogListController.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "AttributeSelectionKeeper.h"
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

namespace
{
// Texts of the controller's message boxes.
constexpr int CHECK_TITLE_TEXT = 750;
constexpr int FILE_EXISTS_TEXT = 755;
constexpr int DIALOG_EXISTS_TEXT_BEFORE = 760;
constexpr int DIALOG_EXISTS_TEXT_AFTER = 761;
constexpr int NOT_SHOWN_TITLE_TEXT = 780;
constexpr int NOT_SHOWN_TEXT = 781;
constexpr const char* DIALOG_FILE_SUFFIX = ".xml";

void LogControllerError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}

qev::WorkspaceController* FindControllerWorkspaceView()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pApplication != nullptr ? pApplication->GetQEVController()->GetWorkspaceController() : nullptr;
}

void ShowInWorkspaceView(CGUIObject* pObject)
{
    if (qev::WorkspaceController* pView = FindControllerWorkspaceView())
        pView->SetCurrentDialog(pObject, true);
}
} // namespace

qev::DialogListController::~DialogListController() = default;

CGUIObject* qev::DialogListController::GetCurrentDialog() const
{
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
        return 0;
    }
}

bool qev::DialogListController::LoadNextDialog(Qo_String& loadingName)
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->LoadNextDialog(loadingName);
}

bool qev::DialogListController::AddDialog(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                                          CGUICompositeObject* pDialog)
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
        if (GetCurrentDialog() != nullptr)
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
        m_CurrentDialogName = name;
        ShowInWorkspaceView(pAdded);
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
        if (pDialogs->GetNumberOfDialogs() == 1 && pAdded != nullptr)
        {
            ExportConfiguration& active = pSettings->GetActiveExportConfiguration();
            active.SetScreenWidth(static_cast<Qo_Int32>(pAdded->GetWidth()));
            active.SetScreenHeight(static_cast<Qo_Int32>(pAdded->GetHeight()));
            SetStartDialog(name);
        }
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

void qev::DialogListController::CloseCurrentDialog()
{
    m_CurrentDialogName = Qo_String();
    ShowInWorkspaceView(nullptr);
}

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
        {
            // The dialog's objects go with it.
            const AttributeSelectionKeeper keeper(pDialogs->GetDialog(name));
            pDialogs->RemoveDialog(name);
        }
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
        if (oldName == m_StartDialogName)
            m_StartDialogName = newName;
        index = pDialogs->GetDialogIndex(newName);
        WorkspaceSettings* pSettings = pWorkspace->GetSettings();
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

void qev::DialogListController::SetStartDialog(const Qo_String& name)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (name == m_StartDialogName || pWorkspace->GetDialogManager()->GetNumberOfDialogs() == 0)
        return;
    m_StartDialogName = name;
    pWorkspace->GetSettings()->GetActiveExportConfiguration().SetStartDialog(name);
}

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

void qev::DialogListController::Reset()
{
    CloseCurrentDialog();
    m_StartDialogName = Qo_String();
    Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
}
