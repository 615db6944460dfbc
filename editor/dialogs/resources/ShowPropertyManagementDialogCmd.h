#ifndef SHOWPROPERTYMANAGEMENTDIALOGCMD_H
#define SHOWPROPERTYMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the property manager (DialogID 645) modally, kept inside the screen, without a focus object. So far the
// window shows as it is: filling its list of the project's properties comes with the window's own contents.
class ShowPropertyManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 645;

    ShowPropertyManagementDialogCmd();
    ~ShowPropertyManagementDialogCmd() override;
};

} // namespace qev

#endif
