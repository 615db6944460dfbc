#ifndef QEV_HIDEEXPORTSETSELECTIONDIALOGCMD_H
#define QEV_HIDEEXPORTSETSELECTIONDIALOGCMD_H

#include "ExportSetSelectionTarget.h"
#include "HideModalDialogCmd.h"

namespace qev
{

// The OK of the set-selection window: when the kind has sets and none is
// ticked, a box says so and the window stays open. Otherwise the asking
// dialog's combo box of the kind is filled with the ticked sets and the
// window is hidden.
class HideExportSetSelectionDialogCmd : public HideModalDialogCmd, public ExportSetSelectionTarget
{
public:
    HideExportSetSelectionDialogCmd(Qo_Int32 askingDialogID, int iKind);
    ~HideExportSetSelectionDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
