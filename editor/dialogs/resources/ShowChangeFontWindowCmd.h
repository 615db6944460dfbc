#ifndef QEV_SHOWCHANGEFONTWINDOWCMD_H
#define QEV_SHOWCHANGEFONTWINDOWCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the change dialog (727) for the font selected first in the font
// manager, its fields filled; a standard font is refused with a box.
class ShowChangeFontWindowCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 727;

    ShowChangeFontWindowCmd();
    ~ShowChangeFontWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
