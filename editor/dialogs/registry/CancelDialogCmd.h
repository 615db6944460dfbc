#ifndef CANCELDIALOGCMD_H
#define CANCELDIALOGCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{

// The cancel button of a registered dialog: the dialog's cancel hook runs,
// then the dialog is hidden. An unregistered DialogID does nothing.
class CancelDialogCmd : public HideModalDialogCmd
{
public:
    using HideModalDialogCmd::HideModalDialogCmd;
    ~CancelDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
