#ifndef SHOWGENRESMANAGEMENTDIALOGCMD_H
#define SHOWGENRESMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the general-resource manager (DialogID 634) modally, kept inside the screen, without a focus object. So far
// the window shows as it is: filling its list of the project's general resources comes with the window's own
// contents.
class ShowGenResManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 634;

    ShowGenResManagementDialogCmd();
    ~ShowGenResManagementDialogCmd() override;
};

} // namespace qev

#endif
