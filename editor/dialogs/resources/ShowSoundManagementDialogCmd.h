#ifndef SHOWSOUNDMANAGEMENTDIALOGCMD_H
#define SHOWSOUNDMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the sound manager (DialogID 622) modally for managing the sounds: no
// select button, the cancel button closes, and a double click on an entry
// opens the change dialog.
class ShowSoundManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 622;

    ShowSoundManagementDialogCmd();
    ~ShowSoundManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
