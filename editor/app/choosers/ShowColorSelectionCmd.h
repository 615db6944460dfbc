#ifndef SHOWCOLORSELECTIONCMD_H
#define SHOWCOLORSELECTIONCMD_H

#include "Dialog.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// The common base of the commands that open the colour picker for a target:
// a modal show of the picker's window. Its subclasses hand the picker its
// target through the dialog registry before they show it.
class ShowColorSelectionCmd : public ShowModalDialogCmd
{
public:
    // The colour picker's DialogID.
    static constexpr Qo_Int32 COLOR_DIALOG_ID = 891;

    ShowColorSelectionCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID, const Qo_Int32& iPositionMode);
    ~ShowColorSelectionCmd() override;

protected:
    // The target under its parameter name, then the picker's window, modal
    // and centred whatever position the command was made with. Nothing
    // without the editor's dialog registry; a DialogID that no dialog has
    // takes neither.
    void ShowPicker(const char* pParameterName, const DialogValue_t& target) const;
};

} // namespace qev

#endif
