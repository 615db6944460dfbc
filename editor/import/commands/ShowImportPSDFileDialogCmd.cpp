/*
 * Equips the PSD file window with its OK and browse commands and then shows it through the base
 * class. A CGUIException ends the preparation early and is logged.
 */
#include "ShowImportPSDFileDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "DialogManager.h"
#include "ImportPSDFileCmd.h"
#include "MessageBoxCmd.h"
#include "ImportWindow.h"


qev::ShowImportPSDFileDialogCmd::ShowImportPSDFileDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowImportPSDFileDialogCmd::~ShowImportPSDFileDialogCmd() = default;

void qev::ShowImportPSDFileDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& dialog = ImportWindow::Find(GetDialogID(), "import dialog", true);
        auto& ok = ImportWindow::Control<CGUIBaseButton>(dialog, OK_BUTTON_ID, "ok button");
        ok.SetLabel(static_cast<int>(MessageBoxCmd::OK_TEXT_ID));
        // The command gets the window's ID, so it can find the same window when OK is pressed.
        ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ImportPSDFileCmd(GetDialogID())));

        ImportWindow::SetBrowseCommand(dialog, BROWSE_BUTTON_ID, FILE_FIELD_ID, GetDialogID(), FILE_TYPE_TEXT, "*.psd");
    }
    catch (const CGUIException& exception)
    {
        ImportWindow::LogError("ShowImportPSDFileDialogCmd::Do: Failed filling the import dialog: " +
                               exception.GetDescription() + "\n");
    }
    // Comes last, so the buttons have their commands before the user can press them.
    ShowModalDialogCmd::Do();
}
