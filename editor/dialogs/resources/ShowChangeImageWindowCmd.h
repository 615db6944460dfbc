#ifndef SHOWCHANGEIMAGEWINDOWCMD_H
#define SHOWCHANGEIMAGEWINDOWCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the change-image dialog (717) for the image selected in the image
// manager, its file, name, export format and flags filled in. Standard
// images and the entry for no image cannot be changed: a box says so.
class ShowChangeImageWindowCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 717;

    ShowChangeImageWindowCmd();
    ~ShowChangeImageWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
