/*
 * Holds a window until the command handler runs the command, then deletes it. If the window is
 * already gone, the pointer is null and the delete does nothing.
 */
#include "DeleteWindowCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIObject.h"
#include "CGUIServices.h"

qev::DeleteWindowCmd::DeleteWindowCmd(CGUIObject* pWindow) : CGUICommand(0, 0, true), m_pWindow(pWindow)
{
}

qev::DeleteWindowCmd::~DeleteWindowCmd() = default;

void qev::DeleteWindowCmd::Queue(CGUIObject* pWindow)
{
    if (pWindow != nullptr)
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new DeleteWindowCmd(pWindow)));
}

void qev::DeleteWindowCmd::Do()
{
    CGUIObject* pWindow = m_pWindow.Get();
    // Cleared first, so the member is already empty while the window's destructor runs.
    m_pWindow = nullptr;
    delete pWindow;
}
