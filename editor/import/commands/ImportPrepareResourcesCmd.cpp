/*
 * Collects the six fields of the window and passes them to the shared importer in a single call.
 * Three outcomes follow: success queues the start of the import, an importer error or a false
 * result asks the user whether to go on, and a framework exception keeps the window. The first two
 * hide the window before anything else is queued.
 */
#include "ImportPrepareResourcesCmd.h"

#include "AbortDialogImportCmd.h"
#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"
#include "StartDialogImportCmd.h"

qev::ImportPrepareResourcesCmd::ImportPrepareResourcesCmd(const Qo_Int32& dialogID) : HideModalDialogCmd(dialogID)
{
}

qev::ImportPrepareResourcesCmd::~ImportPrepareResourcesCmd() = default;

void qev::ImportPrepareResourcesCmd::Do()
{
    bool bPrepared = false;
    try
    {
        CGUICompositeObject& window = ImportWindow::Find(GetDialogID(), "prepare resources window", false);
        auto text = [&window](ObjectHandle_t id, const char* pName) {
            return ImportWindow::Control<CGUIBaseInputField>(window, id, pName).GetText();
        };
        // All fields are read before the importer is called, so a missing control stops the
        // command before any list is read.
        const Qo_String root = text(569, "resource root field");
        const Qo_String images = text(572, "resource image field");
        const Qo_String fonts = text(575, "resource font field");
        const Qo_String sounds = text(578, "resource sound field");
        const Qo_String resources = text(581, "general resource field");
        const Qo_String language = text(584, "resource language field");
        bPrepared = DialogImporter::GetInstance()->PrepareResources(root, images, fonts, sounds, resources, language);
    }
    catch (const CGUIException&)
    {
        // The window stays for another try; the command handler logs what
        // went wrong.
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, FAILED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
        // Leaving by the exception skips the hide and the question below, which is what keeps the
        // window open.
        throw;
    }
    catch (const DialogImporterException&)
    {
        // Treated like a false result: both lead to the question at the end.
        bPrepared = false;
    }
    HideModalDialogCmd::Do();
    if (bPrepared)
    {
        ImportWindow::Queue(new StartDialogImportCmd());
        return;
    }
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    // Yes starts the import with whatever was prepared. No runs the abort command, which deletes
    // the importer and calls the hide for this window's ID once more.
    ImportWindow::Queue(new MessageBoxCmd(
        MessageBoxCmd::QUESTION_ICON, 0, READ_FAILED_TEXT,
        std::vector<MessageBoxCmd::Button_t>{{NO_TEXT, Command_t(new AbortDialogImportCmd(GetDialogID()))},
                                             {YES_TEXT, Command_t(new StartDialogImportCmd())}}));
}
