#ifndef QEVQUITCMD_H
#define QEVQUITCMD_H

#include "CGUIQuitCmd.h"

namespace qev
{

// The command every request to end the editor goes through (closing the
// main window, the application's quit). The save question belongs to an
// open project; without one the editor ends after the current turn.
class QEVQuitCmd : public CGUIQuitCmd
{
public:
    QEVQuitCmd();
    ~QEVQuitCmd() override;

    void Do() override;
};

} // namespace qev

#endif
