/*
 * Reads the controls of the open dialog, imports the chosen file, stores it under the image's old
 * name and only then renames the image. The order matters: the import yields the path that
 * ChangeImage stores, and the rename works on the ID looked up after that. An early return comes
 * before the hide command is queued, so the dialog stays open with its input. The overwrite answer
 * runs a new command of the same class, which reads the controls again instead of carrying values
 * over. Nothing is rolled back when a later step is refused.
 */
#include "ChangeImageCmd.h"

#include "CGUI.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "ChangeImageIDDialog.h"
#include "CommonHelpers.h"
#include "EditorTexts.h"
#include "ExportConfiguration.h"
#include "FileException.h"
#include "HideModalDialogCmd.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ManageImagesDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace change_image_cmd
{
constexpr Qo_Int32 TEXT_CANNOT_ADD_TITLE = 596;
constexpr Qo_Int32 TEXT_CANNOT_ADD = 597;
constexpr Qo_Int32 TEXT_FILES_EXIST_TITLE = 712;
constexpr Qo_Int32 TEXT_OVERWRITE = 8;
constexpr Qo_Int32 TEXT_KEEP = 9;
constexpr Qo_Int32 TEXT_WARNING_TITLE = 751;
constexpr Qo_Int32 TEXT_RLE = 590;
constexpr Qo_Int32 TEXT_INVALID_NAME_TITLE = 832;
constexpr Qo_Int32 TEXT_INVALID_NAME = 729;

// Only queues the box and does not end the command: a caller that refuses must return by itself,
// while the RLE warning in Do relies on carrying on.
void Refuse(Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, qev::MessageBoxCmd::Text(iTitleTextID),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}
} // namespace change_image_cmd

qev::ChangeImageCmd::ChangeImageCmd(bool bOverwrite) : CGUICommand(0, 0, true), m_bOverwrite(bOverwrite)
{
    SetTagName(Qo_String("ChangeImageCmd"));
}

qev::ChangeImageCmd::~ChangeImageCmd() = default;

void qev::ChangeImageCmd::Do()
{
    using namespace change_image_cmd;
    using Change = ChangeImageIDDialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    ResourceDialogAccess::FindBuiltDialog<ChangeImageIDDialog>(Change::DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(Change::DIALOG_ID, Qo_String("change image dialog")));
    if (pWindow == nullptr)
        return;
    auto* pOldID =
        dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(Change::OLD_ID_FIELD, "Old ID input field"));
    auto* pNewID =
        dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(Change::NEW_ID_FIELD, "New ID input field"));
    auto* pFile =
        dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(Change::FILE_FIELD, "file input field"));
    auto* pPermanent =
        dynamic_cast<CGUIBaseCheckBox*>(pWindow->GetAndCheckObjectByID(Change::PERMANENT_BOX, "permanent checkbox"));
    auto* pMarked =
        dynamic_cast<CGUIBaseCheckBox*>(pWindow->GetAndCheckObjectByID(Change::MARKED_BOX, "marked checkbox"));
    auto* pFormat =
        dynamic_cast<CGUIComboBox*>(pWindow->GetAndCheckObjectByID(Change::FORMAT_COMBO, "export-format checkbox"));
    // dynamic_cast also gives null for a control of another type; the command then ends without a
    // box, before anything was changed.
    if (pOldID == nullptr || pNewID == nullptr || pFile == nullptr || pPermanent == nullptr || pMarked == nullptr ||
        pFormat == nullptr)
        return;
    const Qo_String oldName = pOldID->GetText();
    const Qo_String newName = pNewID->GetText();
    // Tested before the import, so that an incomplete input copies no file into the project.
    if (oldName.IsEmpty() || newName.IsEmpty() || pFile->GetText().IsEmpty())
    {
        Refuse(TEXT_CANNOT_ADD_TITLE, TEXT_CANNOT_ADD);
        return;
    }

    Qo_String path;
    try
    {
        // False stands for a name conflict and leads to the question; other failures arrive as a
        // FileException. The flag is what keeps the second run, started by the overwrite answer,
        // from being a plain repeat of the first.
        if (!pWorkspace->TryImportWorkspaceResourceFile(pFile->GetText(), Qo_String("images"), path, m_bOverwrite))
        {
            ResourceDialogAccess::Queue(
                new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE,
                                  EditorText(EditorTextID::CHANGE_FILE_OVERWRITE_QUESTION),
                                  {{TEXT_OVERWRITE, NSmartPtr::SharedPtr<CGUICommand>(new ChangeImageCmd(true))},
                                   {TEXT_KEEP, NSmartPtr::SharedPtr<CGUICommand>()}}));
            return;
        }
    }
    catch (const FileException& e)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(), e.GetFileName());
        return;
    }

    const Qo_Int32 format = ExportConfiguration::ImageExportFormatFromString(pFormat->GetSelectionString());
    // This is a warning, not a refusal: the image still gets the format below.
    if (format == ImageResourceProperties::RLE_FORMAT)
        Refuse(TEXT_WARNING_TITLE, TEXT_RLE);
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    // Uses the old name, since the manager does not know the new one until RenameID has run.
    if (!images.ChangeImage(oldName, path, pPermanent->IsSelected(), pMarked->IsSelected(), format, true))
    {
        Refuse(TEXT_CANNOT_ADD_TITLE, TEXT_CANNOT_ADD);
        return;
    }
    int id = images.GetID(oldName, false);
    bool bRenamed = false;
    // An unchanged name skips the identifier check as well, so changing just the file or flags
    // never fails on the name.
    if (newName != oldName)
    {
        if (!CommonHelpers::IsValidCIdentifier(newName))
        {
            Refuse(TEXT_INVALID_NAME_TITLE, TEXT_INVALID_NAME);
            return;
        }
        try
        {
            // A false result is no error here: id stays that of the old name, bRenamed stays
            // false, and the dialog still closes.
            bRenamed = images.RenameID(id, newName);
            if (bRenamed)
                id = images.GetID(newName, false);
        }
        catch (...)
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                Qo_String("ERROR: "), Qo_String("ChangeImageCmd::Do: Caught an exception. Wrong Image ID?\n"),
                Qo_String(), Qo_String());
            return;
        }
    }
    // Without a built manager dialog just the list update is skipped; the change itself is already
    // stored.
    if (auto* pManager = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(ManageImagesDialog::DIALOG_ID))
        // The entries carry the names: a renamed image needs its entry anew.
        pManager->UpdateList(bRenamed, id);
    ResourceDialogAccess::Queue(new HideModalDialogCmd(Change::DIALOG_ID));
    pRoot->InvalidateArea();
}
