/*
 * Gives the import commands one way to their windows, to the log and to the command queue.
 * Look-ups either return a usable reference or log and throw, so callers need no null checks but
 * must expect CGUIException. The open project is the exception: it is returned as a pointer that
 * may be null.
 */
#include "ImportWindow.h"

#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "DialogManager.h"
#include "FileDialogActionCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ShowChooseFileDlgCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <memory>

CGUICompositeObject& qev::ImportWindow::Find(ObjectHandle_t dialogID, const char* pName, bool bPrepare)
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
    {
        LogError("ImportWindow::Find: No editor for the " + Qo_String(pName) + ".\n");
        throw CGUIException();
    }
    // Has to precede the look-up: a window that was never shown has no controls yet for the caller
    // to find.
    if (bPrepare)
        pApplication->GetDialogManager()->ShowDialog(dialogID, DialogManager::POSITION_HOOK_ONLY, 0, 0);
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(pApplication->GetAndCheckObjectByID(dialogID, pName));
    // Reached when an object has this ID but is no composite, and so cannot hold controls.
    if (pWindow == nullptr)
        Fail(dialogID, pName);
    return *pWindow;
}

CGUIObject* qev::ImportWindow::FindControl(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName)
{
    return window.GetAndCheckObjectByID(objectID, pName);
}

// Serves windows and controls alike. It does not return, which lets its callers dereference the
// pointer right after their check.
void qev::ImportWindow::Fail(ObjectHandle_t objectID, const char* pName)
{
    LogError("ImportWindow::Control: The object with ID " + Qo_String(static_cast<int>(objectID)) + " (" +
             Qo_String(pName) + ") is not of the kind the import uses.\n");
    throw CGUIException();
}

void qev::ImportWindow::LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}

void qev::ImportWindow::Queue(CGUICommand* pCommand)
{
    // The raw pointer gets its shared owner here, so pass a newly created command and never one
    // that another shared pointer already holds.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

qev::Workspace* qev::ImportWindow::FindProject()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    // A workspace that exists but is still uninitialized counts as no project.
    return pWorkspace != nullptr && !pWorkspace->IsUninitialized() ? pWorkspace : nullptr;
}

std::string qev::ImportWindow::Utf8(const Qo_String& text)
{
    // The copy is an array owned here and is freed on return; a null copy becomes an empty string.
    const std::unique_ptr<char[]> pCopy(text.ToUTF8Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

void qev::ImportWindow::SetBrowseCommand(CGUICompositeObject& window, ObjectHandle_t buttonID, ObjectHandle_t fieldID,
                                         ObjectHandle_t dialogID, int iDescriptionTextID, const char* pPattern)
{
    auto& browse = Control<CGUIBaseButton>(window, buttonID, "ellipsis button");
    const std::vector<QEVFileDialog::FileType_t> types = {
        {MessageBoxCmd::Text(iDescriptionTextID), {Qo_String(pPattern)}}};
    const Workspace* pProject = FindProject();
    // Read when the button is set up, not when it is pressed: a later change of the import path
    // needs another call. Without a project the start is empty.
    const Qo_String start = pProject != nullptr ? pProject->GetSettings()->GetImportPath() : Qo_String();
    // The action names both the field and its dialog, as the same field ID can occur in several
    // windows.
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new FileDialogActionCmd(fieldID, dialogID, NSmartPtr::SharedPtr<CGUICommand>()));
    browse.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseFileDlgCmd(pAction, types, start, true, false)));
}
