#ifndef SHOWGENRESMANAGEMENTDIALOGCMD_H
#define SHOWGENRESMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the general-resource manager (DialogID 634) modally for managing the general resources: no
// select button, the cancel button closes, and a double click on an entry
// opens the change dialog.
class ShowGenResManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 634;

    ShowGenResManagementDialogCmd();
    ~ShowGenResManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
