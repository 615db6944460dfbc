#ifndef SHOWIMAGEMANAGEMENTDIALOGCMD_H
#define SHOWIMAGEMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the image manager (DialogID 698) modally for managing the images:
// no select button, the cancel button closes, and a double click on an
// entry opens the change dialog.
class ShowImageManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 698;

    ShowImageManagementDialogCmd();
    ~ShowImageManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
