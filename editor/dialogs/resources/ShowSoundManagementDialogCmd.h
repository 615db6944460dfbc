#ifndef SHOWSOUNDMANAGEMENTDIALOGCMD_H
#define SHOWSOUNDMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the sound manager (DialogID 622) modally, kept inside the screen, without a focus object. So far the window
// shows as it is: filling its list of the project's sounds comes with the window's own contents.
class ShowSoundManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 622;

    ShowSoundManagementDialogCmd();
    ~ShowSoundManagementDialogCmd() override;
};

} // namespace qev

#endif
