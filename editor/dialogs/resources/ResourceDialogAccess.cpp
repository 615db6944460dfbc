/*
 * Gives the resource commands the current workspace and a way into the command queue.
 */
#include "ResourceDialogAccess.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

qev::Workspace* qev::ResourceDialogAccess::FindWorkspace()
{
    MyGUI* pEditor = FindEditor();
    return pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
}

void qev::ResourceDialogAccess::Queue(CGUICommand* pCommand)
{
    // The shared pointer takes ownership, so callers pass a new command and never delete it.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}
