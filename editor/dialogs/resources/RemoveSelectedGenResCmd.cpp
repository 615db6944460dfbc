/*
 * Passes the confirmed removal to the general resource manager dialog, along with this command's
 * name; it does nothing if that dialog is not registered.
 */
#include "RemoveSelectedGenResCmd.h"

#include "ManageGeneralResourcesDialog.h"

qev::RemoveSelectedGenResCmd::RemoveSelectedGenResCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedGenResCmd"));
}

qev::RemoveSelectedGenResCmd::~RemoveSelectedGenResCmd() = default;

void qev::RemoveSelectedGenResCmd::Do()
{
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageGeneralResourcesDialog>(
            ManageGeneralResourcesDialog::DIALOG_ID))
        pDialog->RemoveSelected("RemoveSelectedGenResCmd");
}
