#ifndef SHOWCOLORSELECTIONCMD_H
#define SHOWCOLORSELECTIONCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{
class ColorSelectionDialog;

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

protected:
    // The picker registered under the command's DialogID; null when there
    // is none.
    ColorSelectionDialog* FindPicker() const;
    // Modal and centred, whatever position the command was made with.
    void ShowPicker() const;
};

} // namespace qev

#endif
