#include "NewProjectCmd.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "DirectoryNotFoundException.h"
#include "InvalidArgumentException.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "NewProjectDialog.h"
#include "ProjectLocationFields.h"
#include "Workspace.h"
#include "WorkspaceNotEmptyException.h"
#include "WorkspaceNotInitializedException.h"

#include <vector>

namespace
{
using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

constexpr int NEW_PROJECT_ERROR_TITLE = 750;
constexpr int NEW_PROJECT_QUESTION_TITLE = 751;
constexpr int NEW_PROJECT_INVALID_NAME = 757;
constexpr int NEW_PROJECT_REPLACE_QUESTION = 758;
constexpr int NEW_PROJECT_NOT_EMPTY = 762;
constexpr int NEW_PROJECT_FOLDER_BEFORE = 763;
constexpr int NEW_PROJECT_FOLDER_AFTER = 764;
constexpr int NEW_PROJECT_INVALID_ARGUMENT = 765;
constexpr int NEW_PROJECT_KEEP_TEXT = 9;
constexpr int NEW_PROJECT_REPLACE_TEXT = 8;

void NewProjectError(int iMessageTextID)
{
    qev::ProjectLocationFields::QueueError(NEW_PROJECT_ERROR_TITLE, iMessageTextID);
}

void NewProjectFolderError(const Qo_String& folder)
{
    const Qo_String message = qev::MessageBoxCmd::Text(NEW_PROJECT_FOLDER_BEFORE) + " \"" + folder + "\" " +
                              qev::MessageBoxCmd::Text(NEW_PROJECT_FOLDER_AFTER);
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::ERROR_ICON, qev::MessageBoxCmd::Text(NEW_PROJECT_ERROR_TITLE),
                              message);
}

void NewProjectQueue(CommandPtr pCommand)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
}
} // namespace

qev::NewProjectCmd::NewProjectCmd(int iMode) : HideModalDialogCmd(DIALOG_ID), m_iMode(iMode)
{
    SetTagName(Qo_String("NewProjectCmd"));
}

qev::NewProjectCmd::~NewProjectCmd() = default;

void qev::NewProjectCmd::Do()
{
    const Qo_String folder =
        ProjectLocationFields::ReadField(NewProjectDialog::FOLDER_FIELD_ID, "create project path input field");
    const Qo_String name =
        ProjectLocationFields::ReadField(NewProjectDialog::NAME_FIELD_ID, "create project name input field");
    if (!CommonHelpers::IsValidFileName(name))
    {
        NewProjectError(NEW_PROJECT_INVALID_NAME);
        return;
    }
    if (m_iMode == MODE_CHECK)
    {
        auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
        const Qo_String separator = FileSysWrap()->GetPathSeparator();
        const CommandPtr pCreate(new NewProjectCmd(MODE_CREATE));
        if (pApplication != nullptr && pApplication->GetWorkspace()->WorkspaceExists(folder + separator + name, name))
        {
            const std::vector<MessageBoxCmd::Button_t> buttons = {{NEW_PROJECT_KEEP_TEXT, CommandPtr()},
                                                                  {NEW_PROJECT_REPLACE_TEXT, pCreate}};
            NewProjectQueue(CommandPtr(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, NEW_PROJECT_QUESTION_TITLE,
                                                         NEW_PROJECT_REPLACE_QUESTION, buttons)));
        }
        else
        {
            NewProjectQueue(pCreate);
        }
        return;
    }
    if (m_iMode == MODE_CREATE && CreateProject(folder, name))
        HideModalDialogCmd::Do();
}

bool qev::NewProjectCmd::CreateProject(const Qo_String& folder, const Qo_String& name)
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return false;
    Workspace* pWorkspace = pApplication->GetWorkspace();
    try
    {
        pWorkspace->Close(false);
        pWorkspace->Create(folder, name);
        pWorkspace->WriteToMemFiles();
        return true;
    }
    catch (WorkspaceNotEmptyException&)
    {
        NewProjectError(NEW_PROJECT_NOT_EMPTY);
    }
    catch (InvalidArgumentException&)
    {
        NewProjectError(NEW_PROJECT_INVALID_ARGUMENT);
    }
    catch (DirectoryNotFoundException&)
    {
        NewProjectFolderError(folder);
    }
    catch (WorkspaceNotInitializedException&)
    {
        // The workspace reports every failure of the making this way; the
        // user still learns what went wrong.
        if (folder.IsEmpty() || name.IsEmpty())
            NewProjectError(NEW_PROJECT_INVALID_ARGUMENT);
        else
            NewProjectFolderError(folder);
    }
    return false;
}
