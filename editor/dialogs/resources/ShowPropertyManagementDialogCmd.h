#ifndef SHOWPROPERTYMANAGEMENTDIALOGCMD_H
#define SHOWPROPERTYMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the property manager (DialogID 645) modally for managing the
// properties: no select button, the cancel button closes and has the
// focus, and a double click on a row opens the change dialog.
class ShowPropertyManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 645;

    ShowPropertyManagementDialogCmd();
    ~ShowPropertyManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
