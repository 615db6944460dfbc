#ifndef SHOWFONTMANAGEMENTDIALOGCMD_H
#define SHOWFONTMANAGEMENTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the font manager (DialogID 611) modally for managing the fonts: no
// select button, the cancel button closes, and a double click on an entry
// opens the change dialog.
class ShowFontManagementDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 611;

    ShowFontManagementDialogCmd();
    ~ShowFontManagementDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
