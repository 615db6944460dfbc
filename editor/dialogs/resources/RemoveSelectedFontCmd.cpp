/*
 * Passes the confirmed removal to the font manager dialog, along with this command's name; without
 * that dialog nothing happens.
 */
#include "RemoveSelectedFontCmd.h"

#include "ManageFontsDialog.h"

qev::RemoveSelectedFontCmd::RemoveSelectedFontCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedFontCmd"));
}

qev::RemoveSelectedFontCmd::~RemoveSelectedFontCmd() = default;

void qev::RemoveSelectedFontCmd::Do()
{
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageFontsDialog>(ManageFontsDialog::DIALOG_ID))
        pDialog->RemoveSelected("RemoveSelectedFontCmd");
}
