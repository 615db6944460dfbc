/*
 * Walks the entries of the image list once per call, showing or hiding each one, colouring it, and
 * then setting the selection. An entry's background image doubles as its image ID, and the sign of
 * that ID steers the pass: above zero is a project image looked up through the workspace's
 * ImageIDManager, below zero a standard one. FileNameOf and IsUnreferenced answer what the pass
 * needs to know about an ID. Visibility is settled first, then the layout, then the selection.
 */
#include "ManageImagesFilterObserver.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIListBox.h"
#include "CGUIResourceManager.h"
#include "CommonHelpers.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ImageSelectionItem.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListItem.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace manage_images_filter_observer
{
// The background colour properties of an entry: plain, and that of an image
// that nothing uses while such images are marked.
constexpr Qo_Int32 PLAIN_BACKGROUND = qev::ManageResourcesListItem::BACKGROUND_COLOR_PROPERTY;
constexpr Qo_Int32 UNREFERENCED_BACKGROUND = qev::ManageResourcesListItem::UNREFERENCED_COLOR_PROPERTY;

// The file name of the image, after the path's last separator: the active
// set's file for a project image, the registered file for any other.
Qo_String FileNameOf(qev::ImageIDManager& images, int id)
{
    Qo_String path;
    // Zero takes the second branch together with the negative IDs. A project ID without a record
    // leaves the path empty.
    if (id > 0)
    {
        qev::ImageResourceProperties record;
        if (images.GetImageProperties(id, record))
            path = record.GetFileName();
    }
    else
        path = CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetImagePath(
            static_cast<ImageResource_t>(id));
    return CGUIFileSysWrapWin::GetInstance()->GetFileName(path);
}

bool IsUnreferenced(qev::ImageIDManager& images, int id)
{
    qev::ImageResourceProperties record;
    // Without a record the reference count alone decides. A record marked as used keeps the image
    // out even at a count of 0.
    const bool bMarked = images.GetImageProperties(id, record) && record.IsMarkedAsUsed();
    return !bMarked && images.GetReferenceCount(id) == 0;
}
} // namespace manage_images_filter_observer

qev::ManageImagesFilterObserver::ManageImagesFilterObserver(Qo_Int32 listBoxID) : FilterResourcesObserver(listBoxID) {}

qev::ManageImagesFilterObserver::~ManageImagesFilterObserver() = default;

void qev::ManageImagesFilterObserver::ApplyFilter(CGUIListBox* pList, const Qo_String& filter,
                                                  const CGUIObject* pSource)
{
    using namespace manage_images_filter_observer;
    CGUICompositeObject* pItems = pList != nullptr ? pList->GetScrolledContainer() : nullptr;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pItems == nullptr || pWorkspace == nullptr)
        return;
    // Done before the children are read, so that the pass works on the list as the dialog leaves
    // it.
    if (pSource != nullptr && pSource->GetObjectID() == SHOW_STANDARD_ID)
    {
        if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(ManageImagesDialog::DIALOG_ID))
            pDialog->UpdateList(true, ManageImagesDialog::KEEP_SELECTION);
    }
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    const Qo_String sought = CommonHelpers::ToLower(filter);
    const Qo_UInt32 NONE = 0xFFFFFFFFu;
    // Position 0 is a valid entry, so "none yet" needs a value of its own.
    Qo_UInt32 uiFirstShown = NONE;
    Qo_UInt32 uiPosition = 0;
    for (CGUIObject* pChild : pItems->GetChildrenInOrder())
    {
        // Counts every child, also those skipped below, because the list is addressed by child
        // position: with a foreign child at 0, the first image entry is 1.
        const Qo_UInt32 uiHere = uiPosition++;
        auto* pItem = dynamic_cast<ImageSelectionItem*>(pChild);
        if (pItem == nullptr)
            continue;
        const int id = static_cast<int>(pItem->GetBackgroundImage());
        bool bShown = true;
        if (!sought.IsEmpty())
        {
            const unsigned NOT_FOUND = 0xFFFFFFFFu;
            bShown = CommonHelpers::ToLower(images.GetIDName(id)).Find(sought) != NOT_FOUND ||
                     CommonHelpers::ToLower(FileNameOf(images, id)).Find(sought) != NOT_FOUND;
        }
        // Overrules a text match: an entry with ID -5 stays hidden while standard images are off,
        // even if its name fits. ID 0 is not affected.
        if (id < 0 && !IsShowStandardResources())
            bShown = false;
        pItem->SetInvisible(!bShown);
        // A hidden entry must not stay selected, or the user would act on something out of sight.
        if (!bShown && pItem->IsSelected())
            pList->DeselectIndex(uiHere);
        if (bShown && uiFirstShown == NONE)
            uiFirstShown = uiHere;
        if (id >= 0)
        {
            // Both colours are set on each pass, so an entry marked earlier turns plain again once
            // marking is off or the image gains a reference. ID 0 is always plain.
            const bool bUnreferenced = IsMarkUnreferenced() && id > 0 && IsUnreferenced(images, id);
            pItem->SetBackgroundColorProperty(bUnreferenced ? UNREFERENCED_BACKGROUND : PLAIN_BACKGROUND);
            pItem->InvalidateArea();
        }
    }
    pList->ArrangeItems();
    if (uiFirstShown == NONE)
        pList->DeselectAllItems();
    else
        pList->SelectItem(uiFirstShown);
}
