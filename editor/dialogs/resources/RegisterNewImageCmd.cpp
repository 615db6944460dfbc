/*
 * Imports the image files named in the new-image dialog into the project and registers each under
 * the ID name at the same position. The input is validated first; if files of the same names
 * exist, a question is queued and the run ends there. Two of its answers are new commands of this
 * class with one flag set, which read the dialog again from the start, so the dialog has to stay
 * open until the images are registered. Only a run that adds every pair hides it.
 */
#include "RegisterNewImageCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIStreamTextHelpers.h"
#include "ExportConfiguration.h"
#include "FileException.h"
#include "HideModalDialogCmd.h"
#include "ImageIDManager.h"
#include "ManageImagesDialog.h"
#include "MessageBoxCmd.h"
#include "NewImageIDDialog.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace register_new_image_cmd
{
constexpr Qo_Int32 TEXT_FILES_EXIST_TITLE = 712;
constexpr Qo_Int32 TEXT_FILES_EXIST = 786;
constexpr Qo_Int32 TEXT_KEEP = 787;
constexpr Qo_Int32 TEXT_OVERWRITE = 788;
constexpr Qo_Int32 TEXT_CANCEL = 3;
// The workspace's folder kind for GetPath; the import call names its target by the word "images"
// instead, and the two must mean the same folder.
constexpr int IMAGES_FOLDER = 18;
} // namespace register_new_image_cmd

qev::RegisterNewImageCmd::RegisterNewImageCmd(bool bOverwrite, bool bKeepExisting)
    : RegisterNewResourceCmd(bOverwrite, bKeepExisting)
{
    SetTagName(Qo_String("RegisterNewImageCmd"));
}

qev::RegisterNewImageCmd::~RegisterNewImageCmd() = default;

void qev::RegisterNewImageCmd::Do()
{
    using namespace register_new_image_cmd;
    using New = NewImageIDDialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    // The result is dropped on purpose: the call makes the dialog's controls, which the lookups
    // below need.
    ResourceDialogAccess::FindBuiltDialog<NewImageIDDialog>(New::DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pWindow =
        dynamic_cast<CGUICompositeObject*>(pRoot->GetAndCheckObjectByID(New::DIALOG_ID, Qo_String("new image dialog")));
    if (pWindow == nullptr)
        return;
    auto* pIDs = dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(New::ID_FIELD, "ID input field"));
    auto* pFiles =
        dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(New::FILE_FIELD, "file input field"));
    auto* pPermanent =
        dynamic_cast<CGUIBaseCheckBox*>(pWindow->GetAndCheckObjectByID(New::PERMANENT_BOX, "permanent checkbox"));
    auto* pMarked = dynamic_cast<CGUIBaseCheckBox*>(pWindow->GetAndCheckObjectByID(New::MARKED_BOX, "marked checkbox"));
    auto* pFormat =
        dynamic_cast<CGUIComboBox*>(pWindow->GetAndCheckObjectByID(New::FORMAT_COMBO, "export-format checkbox"));
    if (pIDs == nullptr || pFiles == nullptr || pPermanent == nullptr || pMarked == nullptr || pFormat == nullptr)
        return;

    // Both fields hold lists separated by semicolons and are paired by position: "A;B" with
    // "a.png;b.png" registers a.png as A and b.png as B.
    const Qo_TListDoubleLinked<Qo_String> ids = SplitStringToList(pIDs->GetText(), ';');
    const Qo_TListDoubleLinked<Qo_String> files = SplitStringToList(pFiles->GetText(), ';');
    Qo_String folder;
    pWorkspace->GetPath(folder, IMAGES_FOLDER, true);
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    // Nothing has been copied or registered up to here, so a refused input leaves the project as
    // it was.
    if (!ValidateNewResources(images, folder, files, ids))
        return;
    if (GetConflictingFiles().GetCount() != 0)
    {
        // Keep and overwrite each carry a command with just their own flag set. Cancel carries an
        // empty pointer, so nothing runs and the dialog keeps its input.
        ResourceDialogAccess::Queue(new MessageBoxCmd(
            MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE,
            MessageBoxCmd::Text(TEXT_FILES_EXIST) + ": \n\n" + GetConflictingFilesText(),
            {{TEXT_KEEP, NSmartPtr::SharedPtr<CGUICommand>(new RegisterNewImageCmd(false, true))},
             {TEXT_OVERWRITE, NSmartPtr::SharedPtr<CGUICommand>(new RegisterNewImageCmd(true, false))},
             {TEXT_CANCEL, NSmartPtr::SharedPtr<CGUICommand>()}}));
        return;
    }

    // Read once, since one format applies to all images of this run.
    const Qo_Int32 format = ExportConfiguration::ImageExportFormatFromString(pFormat->GetSelectionString());
    // The image added last is selected and scrolled into sight: otherwise
    // the user would look for the new entries at the end of a long list.
    Qo_Int32 lastID = ManageImagesDialog::KEEP_SELECTION;
    bool bAllAdded = true;
    const auto* pFile = files.GetFirstNode();
    // Walks both lists in step and ends with the shorter one, so no ID name is used without a
    // file.
    for (const auto* pID = ids.GetFirstNode(); pID != nullptr && pFile != nullptr;
         pID = pID->m_pNext, pFile = pFile->m_pNext)
    {
        Qo_String path;
        try
        {
            // Refused only when the folder holds another file of that name:
            // after the answer to keep it, the image uses that file.
            if (!pWorkspace->TryImportWorkspaceResourceFile(pFile->m_Element, Qo_String("images"), path,
                                                            IsOverwrite()))
            {
                CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
                // The import did not take place, so the path of the file already in the folder is
                // put together here from the folder and the bare file name, with nothing between
                // them.
                path = folder + pFileSys->GetFileName(pFileSys->MakePlatformPath(pFile->m_Element));
            }
        }
        catch (const FileException& e)
        {
            // Later pairs are not tried after a failed copy.
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(), e.GetFileName());
            bAllAdded = false;
            break;
        }
        const Qo_Int32 id =
            images.AddImage(pID->m_Element, path, pPermanent->IsSelected(), pMarked->IsSelected(), format);
        // Checked before lastID is set, so a refusal keeps the ID of the last good image. With
        // three pairs and the second refused, the first stays registered and gets selected, the
        // third is never tried, and the dialog stays open.
        if (id == 0)
        {
            bAllAdded = false;
            break;
        }
        lastID = id;
    }
    // The pairs before a failure stay registered, so the list shows them.
    if (auto* pManager = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(ManageImagesDialog::DIALOG_ID))
        pManager->UpdateList(true, lastID);
    if (!bAllAdded)
        return;
    ResourceDialogAccess::Queue(new HideModalDialogCmd(New::DIALOG_ID));
}
