/*
 * Prepares the dialog import window and then shows it through the base class. Do finds the window,
 * resets its path field and list, and gives its buttons new commands that carry the window's ID.
 * The first CGUIException ends the preparation and is logged, after which the window is still
 * shown.
 */
#include "ShowImportDialogCmd.h"

#include "AbortDialogImportCmd.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "DialogImporter.h"
#include "DialogManager.h"
#include "ImportDialogCmd.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"

qev::ShowImportDialogCmd::ShowImportDialogCmd() : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowImportDialogCmd::~ShowImportDialogCmd() = default;

void qev::ShowImportDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& dialog = ImportWindow::Find(GetDialogID(), "import dialog", true);
        ImportWindow::Control<CGUIBaseInputField>(dialog, PATH_FIELD_ID, "input field").SetText(Qo_String());

        auto& ok = ImportWindow::Control<CGUIBaseButton>(dialog, OK_BUTTON_ID, "ok button");
        ok.SetLabel(static_cast<int>(MessageBoxCmd::OK_TEXT_ID));
        // A new command on each opening replaces the one from the previous opening, so no state is
        // carried over in it.
        ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ImportDialogCmd(GetDialogID())));
        auto& cancel = ImportWindow::Control<CGUIBaseButton>(dialog, CANCEL_BUTTON_ID, "cancel button");
        cancel.SetLabel(static_cast<int>(CANCEL_TEXT));
        cancel.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new AbortDialogImportCmd(GetDialogID())));

        // The file dialog opens in the folder of the path in the field, or
        // in the project's import folder while the field is empty.
        ImportWindow::SetBrowseCommand(dialog, BROWSE_BUTTON_ID, PATH_FIELD_ID, GetDialogID(), FILE_TYPE_TEXT,
                                       "*.xml");

        // The list and the DialogImporter instance are cleared together, so the window does not
        // open with entries of an import that has ended.
        ImportWindow::Control<CGUIListBox>(dialog, DIALOG_LIST_ID, "dialog list").RemoveAllItems();
        DialogImporter::DeleteInstance();
    }
    catch (const CGUIException& exception)
    {
        ImportWindow::LogError("ShowImportDialogCmd::Do: Failed filling the import dialog: " +
                               exception.GetDescription() + "\n");
    }
    // Outside the try block, so a failed preparation cannot keep the window from opening.
    ShowModalDialogCmd::Do();
}
