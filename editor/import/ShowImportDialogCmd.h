#ifndef SHOWIMPORTDIALOGCMD_H
#define SHOWIMPORTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the dialog that imports dialogs and resources of another project (DialogID 524) modally, kept inside the
// screen, without a focus object. So far the window shows as it is: filling its file chooser and import command
// comes with the window's own contents.
class ShowImportDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 524;

    ShowImportDialogCmd();
    ~ShowImportDialogCmd() override;
};

} // namespace qev

#endif
