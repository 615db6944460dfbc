#include "MessageBoxWindow.h"

#include "CGUIButton.h"
#include "CGUIKeyboardEvent.h"
#include "TabFocusingBHVR.h"
#include "WindowBar.h"

qev::MessageBoxWindow::~MessageBoxWindow() = default;

bool qev::MessageBoxWindow::DoKeyDown(const int& iKey, const int& iModifiers)
{
    if (iKey == GK_ESCAPE && GetWindowBar() != nullptr && GetWindowBar()->GetCloseButton() != nullptr)
    {
        TabFocusingBHVR::ClickObject(GetWindowBar()->GetCloseButton());
        return true;
    }
    return Window::DoKeyDown(iKey, iModifiers);
}
