#include "ShowRunSimulationDialogCmd.h"

#include "DialogManager.h"

qev::ShowRunSimulationDialogCmd::ShowRunSimulationDialogCmd(const Qo_Int32& dialogID)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowRunSimulationDialogCmd::~ShowRunSimulationDialogCmd() = default;
