#ifndef SHOWIMAGEMANAGEMENTDIALOGCMD_H
#define SHOWIMAGEMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the image manager (DialogID 698) modally, kept inside the screen, without a focus object. So far the window
// shows as it is: filling its list of the project's images comes with the window's own contents.
class ShowImageManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 698;

    ShowImageManagementDialogCmd();
    ~ShowImageManagementDialogCmd() override;
};

} // namespace qev

#endif
