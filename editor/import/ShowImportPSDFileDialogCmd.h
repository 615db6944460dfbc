#ifndef SHOWIMPORTPSDFILEDIALOGCMD_H
#define SHOWIMPORTPSDFILEDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the Photoshop import dialog (DialogID 533) modally, kept inside the screen, without a focus object. So far
// the window shows as it is: filling its file chooser and import command comes with the window's own contents.
class ShowImportPSDFileDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 533;

    ShowImportPSDFileDialogCmd();
    ~ShowImportPSDFileDialogCmd() override;
};

} // namespace qev

#endif
