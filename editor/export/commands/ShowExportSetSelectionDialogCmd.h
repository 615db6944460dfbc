#ifndef QEV_SHOWEXPORTSETSELECTIONDIALOGCMD_H
#define QEV_SHOWEXPORTSETSELECTIONDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the window that ticks which sets of one kind the active export
// configuration includes (518), pulled inside the visible area. Before
// showing it brings the configuration's set lists in line with the project,
// gives the window's table the list of the kind and its buttons commands for
// the kind and the asking dialog, whose combo box of the kind is refilled
// when the window closes. A control of the window missing is logged; the
// window is shown all the same.
class ShowExportSetSelectionDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 518;

    ShowExportSetSelectionDialogCmd(Qo_Int32 askingDialogID, int iKind);
    ~ShowExportSetSelectionDialogCmd() override;

    void Do() override;

    Qo_Int32 GetAskingDialogID() const { return m_AskingDialogID; }
    int GetKind() const { return m_iKind; }

private:
    Qo_Int32 m_AskingDialogID;
    int m_iKind;
};

} // namespace qev

#endif
