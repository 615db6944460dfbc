#ifndef QEVHOTKEYSBEHAVIOUR_H
#define QEVHOTKEYSBEHAVIOUR_H

#include "CGUIHotkeysBehaviour.h"

namespace qev
{

// The behaviour of the application object that turns the editor's key
// combinations into clicks on hidden buttons of the main window. So far it
// acts as the framework's hot-key behaviour does.
class QEVHotkeysBehaviour : public CGUIHotkeysBehaviour
{
public:
    QEVHotkeysBehaviour();
    ~QEVHotkeysBehaviour() override;
};

} // namespace qev

#endif
