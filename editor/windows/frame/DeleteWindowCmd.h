#ifndef DELETEWINDOWCMD_H
#define DELETEWINDOWCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

class CGUIObject;

namespace qev
{

// Deletes a window from the command handler's turn, after the callback that
// asked for it has returned: a window's own button or behaviour must not
// delete the window (and with it itself) while it still runs. A window that
// is gone by then is left alone.
class DeleteWindowCmd : public CGUICommand
{
public:
    explicit DeleteWindowCmd(CGUIObject* pWindow);
    ~DeleteWindowCmd() override;

    // Queues a command for the window through the command handler.
    static void Queue(CGUIObject* pWindow);

    void Do() override;

    CGUIObject* GetWindow() const { return m_pWindow.Get(); }

private:
    CSafeGUIObjectPtr m_pWindow;
};

} // namespace qev

#endif
