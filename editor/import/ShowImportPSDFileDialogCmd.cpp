/*
 * Prepares the Photoshop import dialog and then shows it modally. Do() finds the window, gives its
 * ok button the import command and its browse button a file chooser, and leaves the showing to the
 * base class.
 */
#include "ShowImportPSDFileDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "DialogManager.h"
#include "FileDialogActionCmd.h"
#include "ImportPSDFileCmd.h"
#include "MessageBoxCmd.h"
#include "ImportWindow.h"
#include "ShowChooseFileDlgCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"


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
        // The import command gets the dialog's ID rather than a reference to the window found
        // above.
        ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ImportPSDFileCmd(GetDialogID())));

        auto& browse = ImportWindow::Control<CGUIBaseButton>(dialog, BROWSE_BUTTON_ID, "ellipsis button");
        const std::vector<QEVFileDialog::FileType_t> types = {
            {MessageBoxCmd::Text(FILE_TYPE_TEXT), {Qo_String("*.psd")}}};
        const Workspace* pProject = ImportWindow::FindProject();
        // Without a project the chooser is given an empty start path.
        const Qo_String start = pProject != nullptr ? pProject->GetSettings()->GetImportPath() : Qo_String();
        // The action carries the file field and this dialog's ID; the null pointer stands where a
        // further command could be given.
        NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
            new FileDialogActionCmd(FILE_FIELD_ID, GetDialogID(), NSmartPtr::SharedPtr<CGUICommand>()));
        browse.SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseFileDlgCmd(pAction, types, start, true, false)));
    }
    catch (const CGUIException& exception)
    {
        // An exception ends the preparation at the control that raised it, and is only logged: the
        // dialog still opens below, with the buttons set up before that point.
        ImportWindow::LogError("ShowImportPSDFileDialogCmd::Do: Failed filling the import dialog: " +
                               exception.GetDescription() + "\n");
    }
    ShowModalDialogCmd::Do();
}
