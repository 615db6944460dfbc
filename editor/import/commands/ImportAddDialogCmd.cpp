/*
 * Checks the path and the name typed in the window, registers the pair with the shared importer
 * and mirrors it as a row of the window's list. The name ties the two together: a row's label is
 * the key under which the importer finds the path. Each refusal queues a message box and leaves
 * the list as it was. A missing control ends the command in the outer handler, an importer error
 * in the inner one.
 */
#include "ImportAddDialogCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"

namespace
{
void QueueBox(Qo_Int32 iIcon, Qo_Int32 iTitle, Qo_Int32 iMessage)
{
    qev::ImportWindow::Queue(new qev::MessageBoxCmd(iIcon, iTitle, iMessage, qev::MessageBoxCmd::OK_TEXT_ID,
                                                    NSmartPtr::SharedPtr<CGUICommand>()));
}
} // namespace

qev::ImportAddDialogCmd::ImportAddDialogCmd(Qo_Int32 dialogID, bool bConfirmed)
    : CGUICommand(0, 0, true), m_DialogID(dialogID), m_bConfirmed(bConfirmed)
{
}

qev::ImportAddDialogCmd::~ImportAddDialogCmd() = default;

void qev::ImportAddDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& window = ImportWindow::Find(m_DialogID, "import dialog", false);
        const Qo_String path =
            ImportWindow::Control<CGUIBaseInputField>(window, PATH_FIELD_ID, "input path field").GetText();
        const Qo_String name =
            ImportWindow::Control<CGUIBaseInputField>(window, DIALOG_NAME_FIELD_ID, "dialog name field").GetText();
        auto& list = ImportWindow::Control<CGUIListBox>(window, DIALOG_LIST_ID, "dialog list");

        CGUIFileSysWrapWin* pFiles = FileSysWrap();
        if (!pFiles->IsFile(path))
        {
            QueueBox(MessageBoxCmd::ERROR_ICON, CHECK_TITLE_TEXT, NO_FILE_TEXT);
            return;
        }
        if (!CommonHelpers::IsValidFileName(name))
        {
            QueueBox(MessageBoxCmd::ERROR_ICON, CHECK_TITLE_TEXT, BAD_NAME_TEXT);
            return;
        }
        try
        {
            DialogImporter& importer = *DialogImporter::GetInstance();
            CGUIListItem* pFirst = list.GetItem(0);
            // The first row alone stands for the folder of the list. With a first entry from "a/"
            // and a path in "b/" the question is asked; an empty list or a confirmed run skips the
            // comparison.
            if (!m_bConfirmed && list.GetNumberOfItems() > 0 && pFirst != nullptr &&
                pFiles->GetDirectoryPart(path) !=
                    pFiles->GetDirectoryPart(importer.GetDialogPath(pFirst->GetLabel()->GetText())))
            {
                using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
                // The confirmed run gets just the window's ID and the flag, so it reads the fields
                // again and repeats both checks above.
                ImportWindow::Queue(new MessageBoxCmd(
                    MessageBoxCmd::QUESTION_ICON, 0, OTHER_FOLDER_TEXT,
                    std::vector<MessageBoxCmd::Button_t>{
                        {NO_TEXT, Command_t()}, {YES_TEXT, Command_t(new ImportAddDialogCmd(m_DialogID, true))}}));
                return;
            }
            // Comes before the row is made, so that an exception here leaves no row behind.
            importer.AddDialog(path, name);
            CGUIListItem* pItem = ControlHelpers::CreateListItem(0.0f, name, 0, list.GetWidth());
            if (!list.AddItem(pItem, true))
            {
                // A row that the list did not take is still owned here; the importer's entry goes
                // too, so that list and importer stay in step.
                delete pItem;
                importer.RemoveDialog(name);
            }
        }
        catch (const DialogImporterException&)
        {
            QueueBox(MessageBoxCmd::WARNING_ICON, NAME_TAKEN_TITLE_TEXT, NAME_TAKEN_TEXT);
        }
    }
    catch (const CGUIException&)
    {
        // The look-up has logged the missing control.
    }
}
