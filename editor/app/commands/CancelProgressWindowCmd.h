#ifndef CANCELPROGRESSWINDOWCMD_H
#define CANCELPROGRESSWINDOWCMD_H

#include "CGUICommand.h"

namespace qev
{

// The command of the progress window's cancel button: it raises the cancel
// flag that long operations poll. Without a registered progress window it
// does nothing.
class CancelProgressWindowCmd : public CGUICommand
{
public:
    CancelProgressWindowCmd();
    ~CancelProgressWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
