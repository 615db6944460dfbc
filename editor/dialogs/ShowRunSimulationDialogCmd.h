#ifndef SHOWRUNSIMULATIONDIALOGCMD_H
#define SHOWRUNSIMULATIONDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the export dialog as the dialog that exports the project and starts
// the player, placed into view and without a focus object. So far the
// export dialog has no controls to turn, so it shows as it is.
class ShowRunSimulationDialogCmd : public ShowModalDialogCmd
{
public:
    explicit ShowRunSimulationDialogCmd(const Qo_Int32& dialogID);
    ~ShowRunSimulationDialogCmd() override;
};

} // namespace qev

#endif
