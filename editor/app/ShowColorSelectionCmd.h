#ifndef SHOWCOLORSELECTIONCMD_H
#define SHOWCOLORSELECTIONCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// The common base of the commands that open the colour picker for a target:
// a modal show of the picker's window. Its subclasses tell the picker what it
// colours before they show it.
class ShowColorSelectionCmd : public ShowModalDialogCmd
{
public:
    // The colour picker's DialogID.
    static constexpr Qo_Int32 COLOR_DIALOG_ID = 891;

    ShowColorSelectionCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID, const Qo_Int32& iPositionMode);
    ~ShowColorSelectionCmd() override;
};

} // namespace qev

#endif
