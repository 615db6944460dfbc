#ifndef MESSAGEBOXWINDOW_H
#define MESSAGEBOXWINDOW_H

#include "Window.h"

namespace qev
{

// The window of an editor message box. Escape presses its title bar's close
// button, so that a box can always be left from the keyboard as well, even
// when none of its buttons cancels.
class MessageBoxWindow : public Window
{
public:
    using Window::Window;
    ~MessageBoxWindow() override;

    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
};

} // namespace qev

#endif
