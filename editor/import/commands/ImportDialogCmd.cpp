/*
 * Hands over from the window that collects the dialogs to the one that prepares their resources.
 * The dialogs themselves are already held by the importer, so only the path of the first one is
 * passed on. An empty list is the one case in which the window stays open.
 */
#include "ImportDialogCmd.h"

#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"
#include "ShowImportPrepareResourcesCmd.h"

qev::ImportDialogCmd::ImportDialogCmd(const Qo_Int32& dialogID) : HideModalDialogCmd(dialogID)
{
}

qev::ImportDialogCmd::~ImportDialogCmd() = default;

void qev::ImportDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& window = ImportWindow::Find(GetDialogID(), "import dialog", false);
        auto& list = ImportWindow::Control<CGUIListBox>(window, DIALOG_LIST_ID, "dialog list");
        CGUIListItem* pFirst = list.GetItem(0);
        if (list.GetNumberOfItems() == 0 || pFirst == nullptr)
        {
            ImportWindow::LogError("ImportDialogCmd::Do: No dialogs to import given.\n");
            ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, EMPTY_LIST_TEXT,
                                                  MessageBoxCmd::OK_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>()));
            // Returning here skips the hide at the end, so the user can still add dialogs.
            return;
        }
        Qo_String dialogPath;
        try
        {
            // The row's label is the name under which the dialog was added to the importer.
            dialogPath = DialogImporter::GetInstance()->GetDialogPath(pFirst->GetLabel()->GetText());
        }
        catch (const DialogImporterException&)
        {
            // The search then finds nothing and the user fills in the paths.
        }
        ImportWindow::Queue(new ShowImportPrepareResourcesCmd(dialogPath));
    }
    catch (const CGUIException&)
    {
        // Control then falls through to the hide below: after this failure the window closes as
        // well.
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, FAILED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
    }
    HideModalDialogCmd::Do();
}
