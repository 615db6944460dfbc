#ifndef MESSAGEBOXWINDOWBUILDER_H
#define MESSAGEBOXWINDOWBUILDER_H

#include "MessageBoxCmd.h"

namespace qev
{

// Shows a queued message box as a modal editor window centred on the
// editor's window: the icon, the message (one line or, when too wide or
// broken, several), the buttons in their slots from the right, each closing
// the box with its answer, the title bar's close button closing it without
// one. A remote client is told the box's window ID.
class MessageBoxWindowBuilder : public MessageBoxCmd::View
{
public:
    // Makes the builder the boxes' view.
    static void Install();
    void Show(MessageBoxCmd& box) override;
};

} // namespace qev

#endif
