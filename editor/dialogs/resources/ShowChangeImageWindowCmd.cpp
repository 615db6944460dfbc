/*
 * Carries the image selected in the image manager over into the change dialog and then shows it.
 * The selected list entry gives the resource ID, and from that come the name, the stored record
 * and the resource manager's path and permanent flag. The controls are written before the base
 * class's Do shows the window, so each early return leaves the dialog unshown. The constructor
 * only fixes the dialog ID and the placement.
 */
#include "ShowChangeImageWindowCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ChangeImageIDDialog.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ManageImagesDialog.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace show_change_image_window_cmd
{
constexpr Qo_Int32 TEXT_STANDARD_TITLE = 669;
constexpr Qo_Int32 TEXT_STANDARD = 670;
} // namespace show_change_image_window_cmd

qev::ShowChangeImageWindowCmd::ShowChangeImageWindowCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW)
{
    SetTagName(Qo_String("ShowChangeImageWindowCmd"));
}

qev::ShowChangeImageWindowCmd::~ShowChangeImageWindowCmd() = default;

void qev::ShowChangeImageWindowCmd::Do()
{
    using namespace show_change_image_window_cmd;
    using Change = ChangeImageIDDialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    // Both results are dropped because the controls are reached by ID through the root object. The
    // calls have to stay ahead of those lookups, which count on the two dialogs being there.
    ResourceDialogAccess::FindBuiltDialog<ManageImagesDialog>(ManageImagesDialog::DIALOG_ID);
    ResourceDialogAccess::FindBuiltDialog<ChangeImageIDDialog>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pList = dynamic_cast<ManageResourcesListBox*>(pRoot->GetObjectByID(ManageImagesDialog::LIST, false));
    // The cast also yields null when the selected index has no item, so a missing list and a
    // missing selection end the same way, without a box.
    auto* pEntry =
        pList != nullptr ? dynamic_cast<ManageResourcesListItem*>(pList->GetItem(pList->GetSelectedIndex())) : nullptr;
    if (pEntry == nullptr)
        return;
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    const int id = pEntry->GetResourceID();
    const Qo_String name = images.GetIDName(id);
    // Only positive IDs can be changed: 12 goes on to the dialog, while 0 and -3 get the warning
    // box. The test comes before any control of the change dialog is touched.
    if (id <= 0)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_STANDARD_TITLE),
                             MessageBoxCmd::Text(TEXT_STANDARD));
        return;
    }

    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(DIALOG_ID, Qo_String("change image dialog")));
    if (pWindow == nullptr)
        return;
    // The record is filled only when the name is known to the image manager. bFound guards its
    // later uses, so an image without a record still opens the dialog, with the first format and
    // the marked box cleared.
    ImageResourceProperties record;
    const bool bFound = images.GetImageProperties(name, record);
    if (auto* pFormats = dynamic_cast<CGUIComboBox*>(
            pWindow->GetAndCheckObjectByID(Change::FORMAT_COMBO, Qo_String("export-format checkbox"))))
    {
        // Resets the choice first, because the dialog may still hold the format of the image shown
        // before and nothing below overwrites it when there is no record.
        pFormats->SetSelection(0);
        // The stored format: an image that follows the configuration's
        // default shows "default", not the format that stands for it now.
        if (bFound)
            pFormats->SetSelection(
                pFormats->GetItemIndex(ExportConfiguration::ImageExportFormatToString(record.GetOwnExportFormat())));
    }
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    const auto image = static_cast<ImageResource_t>(id);
    // The permanent flag is asked of the GUI's resource manager by ID, whereas the marked flag
    // below belongs to the project's record.
    if (auto* pPermanent = dynamic_cast<CGUIBaseCheckBox*>(
            pWindow->GetAndCheckObjectByID(Change::PERMANENT_BOX, Qo_String("permanent checkbox"))))
        pPermanent->SetSelected(pResources->IsImagePermanent(image));
    if (auto* pMarked = dynamic_cast<CGUIBaseCheckBox*>(
            pWindow->GetAndCheckObjectByID(Change::MARKED_BOX, Qo_String("marked checkbox"))))
        pMarked->SetSelected(bFound && record.IsMarkedAsUsed());
    // Both ID fields start with the current name, so the new ID equals the old one until the user
    // edits it.
    const struct
    {
        ObjectHandle_t id;
        const char* pName;
        Qo_String text;
    } fields[] = {{Change::FILE_FIELD, "file input field", pResources->GetImagePath(image)},
                  {Change::OLD_ID_FIELD, "Old ID input field", name},
                  {Change::NEW_ID_FIELD, "New ID input field", name}};
    for (const auto& field : fields)
        if (auto* pField =
                dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(field.id, Qo_String(field.pName))))
            pField->SetText(field.text);
    ShowModalDialogCmd::Do();
}
