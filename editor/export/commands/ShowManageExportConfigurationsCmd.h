#ifndef QEV_SHOWMANAGEEXPORTCONFIGURATIONSCMD_H
#define QEV_SHOWMANAGEEXPORTCONFIGURATIONSCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the dialog that manages the project's export configurations (271)
// modally, pulled inside the visible area, and remembers which dialog asked
// for it. Before showing it gives the manager's buttons their commands for
// the asking dialog, lists the configurations with the active one selected
// and empties the name field.
class ShowManageExportConfigurationsCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 271;

    explicit ShowManageExportConfigurationsCmd(Qo_Int32 askingDialogID);
    ~ShowManageExportConfigurationsCmd() override;

    // A control of the manager missing is logged and thrown; the dialog is
    // not shown then.
    void Do() override;

    Qo_Int32 GetAskingDialogID() const { return m_AskingDialogID; }

private:
    Qo_Int32 m_AskingDialogID;
};

} // namespace qev

#endif
