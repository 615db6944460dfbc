#ifndef SHOWTEXTMANAGEMENTDIALOGCMD_H
#define SHOWTEXTMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the text manager (DialogID 592) modally, kept inside the screen, without a focus object. So far the window
// shows as it is: filling its list of the project's texts comes with the window's own contents.
class ShowTextManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 592;

    ShowTextManagementDialogCmd();
    ~ShowTextManagementDialogCmd() override;
};

} // namespace qev

#endif
