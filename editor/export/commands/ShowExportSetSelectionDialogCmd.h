#ifndef QEV_SHOWEXPORTSETSELECTIONDIALOGCMD_H
#define QEV_SHOWEXPORTSETSELECTIONDIALOGCMD_H

#include "ExportSetSelectionTarget.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the window that ticks which sets of one kind the active export
// configuration includes, pulled inside the visible area. Before showing it
// brings the configuration's set lists in line with the project, gives the
// window's table the list of the kind and its buttons commands for the kind
// and the asking dialog, whose combo box of the kind is refilled when the
// window closes. A control of the window missing is logged; the window is
// shown all the same.
class ShowExportSetSelectionDialogCmd : public ShowModalDialogCmd, public ExportSetSelectionTarget
{
public:
    ShowExportSetSelectionDialogCmd(Qo_Int32 askingDialogID, int iKind);
    ~ShowExportSetSelectionDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
