#ifndef QEVQUITCMD_H
#define QEVQUITCMD_H

#include "CGUIQuitCmd.h"

namespace qev
{

// The command every request to end the editor goes through (closing the
// main window, the File menu's quit entry). It asks first: a modified
// project is offered to be saved, and only the framework's quit that the
// chosen button carries ends the main loop.
class QEVQuitCmd : public CGUIQuitCmd
{
public:
    QEVQuitCmd();
    ~QEVQuitCmd() override;

    // Queues the question; ends nothing itself.
    void Do() override;
};

} // namespace qev

#endif
