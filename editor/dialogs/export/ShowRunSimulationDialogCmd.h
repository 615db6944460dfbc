#ifndef SHOWRUNSIMULATIONDIALOGCMD_H
#define SHOWRUNSIMULATIONDIALOGCMD_H

#include "ShowExportDialogCmd.h"

namespace qev
{

// Shows the export dialog as the dialog that exports the project into its
// "temp" folder and starts the player: the export flavour filled and shown,
// then relabelled, with a StartSimulationCmd on its OK button and the export
// directory hidden. The export flavour sets all of it back.
class ShowRunSimulationDialogCmd : public ShowExportDialogCmd
{
public:
    explicit ShowRunSimulationDialogCmd(const Qo_Int32& dialogID);
    ~ShowRunSimulationDialogCmd() override;

    // A missing control is logged and thrown as CGUIException; the dialog
    // is then already shown in its export flavour.
    void Do() override;
};

} // namespace qev

#endif
