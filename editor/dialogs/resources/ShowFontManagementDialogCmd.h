#ifndef SHOWFONTMANAGEMENTDIALOGCMD_H
#define SHOWFONTMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the font manager (DialogID 611) modally, kept inside the screen, without a focus object. So far the window
// shows as it is: filling its list of the project's fonts comes with the window's own contents.
class ShowFontManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 611;

    ShowFontManagementDialogCmd();
    ~ShowFontManagementDialogCmd() override;
};

} // namespace qev

#endif
