/*
 * Passes the confirmed removal to the sound manager dialog, along with this command's name;
 * without that dialog nothing happens.
 */
#include "RemoveSelectedSoundCmd.h"

#include "ManageSoundsDialog.h"

qev::RemoveSelectedSoundCmd::RemoveSelectedSoundCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedSoundCmd"));
}

qev::RemoveSelectedSoundCmd::~RemoveSelectedSoundCmd() = default;

void qev::RemoveSelectedSoundCmd::Do()
{
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageSoundsDialog>(ManageSoundsDialog::DIALOG_ID))
        pDialog->RemoveSelected("RemoveSelectedSoundCmd");
}
