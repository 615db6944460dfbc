#ifndef QEV_SHOWCHANGEGENRESWINDOWCMD_H
#define QEV_SHOWCHANGEGENRESWINDOWCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the change dialog (801) for the general resource selected first in its
// manager, its fields filled; a standard one is refused with a box.
class ShowChangeGenResWindowCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 801;

    ShowChangeGenResWindowCmd();
    ~ShowChangeGenResWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
