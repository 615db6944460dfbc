/*
 * Hands dialog ID, focus object and position mode unchanged to the modal show, whose Do it
 * inherits.
 */
#include "ShowColorSelectionCmd.h"

qev::ShowColorSelectionCmd::ShowColorSelectionCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID,
                                                  const Qo_Int32& iPositionMode)
    : ShowModalDialogCmd(dialogID, focusObjectID, iPositionMode)
{
}

qev::ShowColorSelectionCmd::~ShowColorSelectionCmd() = default;
