#include "StartDialogImportCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "DialogImporter.h"
#include "DialogImporterException.h"
#include "EditorTexts.h"
#include "ImportResourceType.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"
#include "ResourceAnimationChainImporter.h"
#include "ResourceImportHandler.h"
#include "TerminationRequestedException.h"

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
    catch (const TerminationRequestedException&)
    {
        // No box: the editor's quit follows, and ends with a failure. The
        // dialogs imported so far stay.
        TerminationRequestedException::NoteWorkStopped();
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "INFO: ", Qo_String("StartDialogImportCmd::Do: The import stops: the system asked the editor to end.\n"),
            "", "");
        DialogImporter::DeleteInstance();
        return;
    }
    catch (const CGUIException&)
    {
        // A dialog file that cannot be opened ends the import as well, and the
        // user hears of it.
    }
    if (bDone)
    {
        // The objects whose chain did not come along are named: their start
        // and stop commands name no chain now.
        Qo_String result = MessageBoxCmd::Text(DONE_TEXT);
        DialogImporter* pImporter = DialogImporter::GetInstance();
        auto* pChains = pImporter->HasHandler() ? dynamic_cast<ResourceAnimationChainImporter*>(
                                                      pImporter->GetHandler().GetImporter(IMPORT_ANIMATION_CHAIN))
                                                : nullptr;
        if (pChains != nullptr && !pChains->GetDroppedChainObjects().empty())
        {
            result += Qo_String("\n") + EditorText(EditorTextID::IMPORT_DROPPED_CHAINS);
            for (const Qo_String& object : pChains->GetDroppedChainObjects())
                result += Qo_String("\n") + object;
        }
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, result, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
    }
    else
    {
        ImportWindow::LogError(
            "StartDialogImportCmd::Do: Critical import error, maybe broken paths, files or resources.");
        ImportWindow::Queue(new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, 0, FAILED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                              NSmartPtr::SharedPtr<CGUICommand>()));
    }
    DialogImporter::DeleteInstance();
}
