#ifndef SHOWTEXTMANAGEMENTDIALOGCMD_H
#define SHOWTEXTMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the text manager (DialogID 592) modally, kept inside the screen, to
// manage the texts: its select button hidden, its cancel button labelled
// close, a double click on the table picks nothing.
class ShowTextManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 592;

    ShowTextManagementDialogCmd();
    ~ShowTextManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
