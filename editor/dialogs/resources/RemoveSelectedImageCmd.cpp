/*
 * Removes the images selected in the image manager's list and then, where allowed, their files on
 * disk. For each selected ID the path is read, the image is taken out of the ID manager, and only
 * then is the file examined, because the check for other users reads the manager's remaining
 * records. Entries that may not be removed are skipped and reported in one box at the end, and the
 * list is rebuilt in any case.
 */
#include "RemoveSelectedImageCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "ImageIDManager.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace remove_selected_image_cmd
{
constexpr Qo_Int32 TEXT_STANDARD_TITLE = 671;
constexpr Qo_Int32 TEXT_STANDARD = 672;
constexpr int IMAGES_FOLDER = 18;

// Whether an image of any set still shows the file.
bool IsFileStillUsed(qev::ImageIDManager& images, const Qo_String& normalisedPath)
{
    // Both sides are compared in normalised form, so two spellings of one path count as the same
    // file; the argument must therefore be normalised already. Records without a file name are
    // passed over.
    for (const Qo_String& set : images.GetSetNames())
        for (const auto& entry : images.GetPropertyMap(set))
            if (!entry.second.GetFileName().IsEmpty() &&
                CommonHelpers::NormalisedPath(entry.second.GetFileName()) == normalisedPath)
                return true;
    return false;
}

// The removed image's file goes only when it is the project's own: inside
// the images folder and shown by no other image, so that neither another
// image nor a file outside the project is lost.
void DeleteFileOfRemovedImage(qev::Workspace& workspace, const Qo_String& path)
{
    if (path.IsEmpty())
        return;
    Qo_String folder;
    workspace.GetPath(folder, IMAGES_FOLDER, true);
    const Qo_String normalised = CommonHelpers::NormalisedPath(path);
    // Stays null while the file may be deleted. The texts start with the quote that closes the
    // path in the log line.
    const char* pReason = nullptr;
    // A path equal to the folder itself counts as outside, so the folder is never handed to the
    // removal. Without a known folder the file is kept as well.
    if (folder.IsEmpty() || !CommonHelpers::IsInsideFolder(normalised, folder) ||
        CommonHelpers::NormalisedPath(folder) == normalised)
        pReason = "' lies outside the images folder";
    else if (IsFileStillUsed(*workspace.GetImageIDM(), normalised))
        pReason = "' is still used by another image";
    if (pReason != nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("INFO: "), "RemoveSelectedImageCmd::Do: The file '" + path + pReason + " and is kept.\n",
            Qo_String(), Qo_String());
        return;
    }
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    if (pFiles->Exists(normalised) && pFiles->IsFile(normalised))
        pFiles->RemoveFile(normalised);
}
} // namespace remove_selected_image_cmd

qev::RemoveSelectedImageCmd::RemoveSelectedImageCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedImageCmd"));
}

qev::RemoveSelectedImageCmd::~RemoveSelectedImageCmd() = default;

void qev::RemoveSelectedImageCmd::Do()
{
    using namespace remove_selected_image_cmd;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(ManageImagesDialog::DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pDialog == nullptr || pRoot == nullptr)
        return;
    auto* pList = dynamic_cast<ManageResourcesListBox*>(pRoot->GetObjectByID(ManageImagesDialog::LIST, false));
    if (pList == nullptr)
        return;
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    bool bSkipped = false;
    for (const Qo_Int32 id : pList->GetSelectedResourceIDs())
    {
        // IDs of 0 and below are the entries that must stay. The loop goes on, so a mixed
        // selection still loses its project images.
        if (id <= 0)
        {
            bSkipped = true;
            continue;
        }
        // Must be read before the removal, while the ID still has its image.
        const Qo_String path = pResources->GetImagePath(static_cast<ImageResource_t>(id));
        // The file is looked at only after a successful removal, or the image's own record would
        // count as a user. If A and B both show x.png and both are selected, the file survives the
        // removal of A and goes with B.
        if (images.RemoveImage(images.GetIDName(id)))
            DeleteFileOfRemovedImage(*pWorkspace, path);
    }
    if (bSkipped)
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_STANDARD_TITLE),
                             MessageBoxCmd::Text(TEXT_STANDARD));
    pDialog->UpdateList(true, ManageImagesDialog::KEEP_SELECTION);
}
