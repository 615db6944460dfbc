#ifndef QEV_SHOWCHANGESOUNDWINDOWCMD_H
#define QEV_SHOWCHANGESOUNDWINDOWCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the change dialog (792) for the sound selected first in the sound
// manager, its fields filled; the dummy sound is refused with a box.
class ShowChangeSoundWindowCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 792;

    ShowChangeSoundWindowCmd();
    ~ShowChangeSoundWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
