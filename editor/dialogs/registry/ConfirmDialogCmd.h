#ifndef CONFIRMDIALOGCMD_H
#define CONFIRMDIALOGCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{

// The confirm button of a registered dialog: the dialog's confirm hook runs,
// then the dialog is hidden. An unregistered DialogID does nothing.
class ConfirmDialogCmd : public HideModalDialogCmd
{
public:
    using HideModalDialogCmd::HideModalDialogCmd;
    ~ConfirmDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
