#include "StartDialogImportCmd.h"

#include "CGUIException.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"

qev::StartDialogImportCmd::StartDialogImportCmd() : CGUICommand(0, 0, true)
{
}

qev::StartDialogImportCmd::~StartDialogImportCmd() = default;

void qev::StartDialogImportCmd::Do()
{
    bool bDone = false;
    try
    {
        DialogImporter::GetInstance()->ImportDialogs();
        bDone = true;
    }
    catch (const DialogImporterException&)
    {
    }
    catch (const CGUIException&)
    {
        // A dialog file that cannot be opened ends the import as well, and the
        // user hears of it.
    }
    if (bDone)
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, DONE_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
    else
    {
        ImportWindow::LogError(
            "StartDialogImportCmd::Do: Critical import error, maybe broken paths, files or resources.");
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, 0, FAILED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
    }
    DialogImporter::DeleteInstance();
}
