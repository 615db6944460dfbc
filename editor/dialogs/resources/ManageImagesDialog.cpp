/*
 * Builds the image management dialog and keeps its list, combo boxes and buttons in step with the
 * workspace. OnShow creates the controls on first use, rebuilds the list and fills the set combo;
 * UpdateList in turn refreshes the controls pack combo and makes the filter run again. Selection
 * changes in the list come back through OnNotification, which grays the change and remove buttons.
 * The list pointer doubles as the sign that the controls exist, so the update methods return early
 * while it is null.
 */
#include "ManageImagesDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIScrollBar.h"
#include "ControlHelpers.h"
#include "ControlsPackManager.h"
#include "DialogManager.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ImageIDManager.h"
#include "ImageSelectionItem.h"
#include "ManageImagesFilterObserver.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "MessageBoxCmd.h"
#include "RemoveSelectedImageCmd.h"
#include "ResourceDialogAccess.h"
#include "SelectListItemCmd.h"
#include "ShowChangeImageWindowCmd.h"
#include "ShowManageSetsCmd.h"
#include "ShowModalDialogCmd.h"
#include "SwitchControlsPackDoCmd.h"
#include "SwitchSetCmd.h"
#include "Window.h"
#include "Workspace.h"

#include <vector>

namespace manage_images_dialog
{
using Self = qev::ManageImagesDialog;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr Qo_Int32 TITLE_TEXT = 79;
constexpr float MIN_HEIGHT = 260.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float LABEL_WIDTH = 95.0f;
constexpr float GAP = 10.0f;
constexpr Qo_UInt32 COMBO_SELECTED_COLOR = 0xFF363636u;
constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;
constexpr float ITEM_SIZE = 120.0f;
constexpr float ICON_OFFSET = 2.0f;
constexpr float SCROLL_BAR_SHIFT = 4.0f;
constexpr Qo_Int32 PLAIN_BACKGROUND = qev::ManageResourcesListItem::BACKGROUND_COLOR_PROPERTY;
constexpr Qo_Int32 UNREFERENCED_BACKGROUND = qev::ManageResourcesListItem::UNREFERENCED_COLOR_PROPERTY;
// The new-image dialog and the field that takes the focus there.
constexpr Qo_Int32 NEW_IMAGE_DIALOG = 708;
constexpr Qo_Int32 NEW_IMAGE_FILE_FIELD = 710;

enum TextID_t : Qo_Int32
{
    TEXT_IMAGE_SET = 390,
    TEXT_MANAGE_SETS = 179,
    TEXT_CONTROLS_PACK = 641,
    TEXT_FILTER = 579,
    TEXT_SHOW_STANDARD = 921,
    TEXT_MARK_UNREFERENCED = 580,
    TEXT_NEW = 576,
    TEXT_REMOVE = 578,
    TEXT_CHANGE = 575,
    TEXT_OK = 6,
    TEXT_CANCEL = 3,
    TEXT_REMOVE_TITLE = 586,
    TEXT_REMOVE_QUESTION = 587,
};

using Command_t = ControlHelpers::Command_t;

// The question before the selected images go; the remove button and the
// Delete key each hold one.
Command_t RemovalQuestion()
{
    // Only the OK entry carries the removal command; the one for Cancel is empty, so declining
    // leaves the images alone.
    return Command_t(new qev::MessageBoxCmd(
        qev::MessageBoxCmd::QUESTION_ICON, TEXT_REMOVE_TITLE, TEXT_REMOVE_QUESTION,
        {{TEXT_CANCEL, Command_t()}, {TEXT_OK, Command_t(new qev::RemoveSelectedImageCmd())}}));
}

Command_t ShowNewImageDialog()
{
    return Command_t(
        new qev::ShowModalDialogCmd(NEW_IMAGE_DIALOG, NEW_IMAGE_FILE_FIELD, qev::DialogManager::POSITION_INTO_VIEW));
}

// An image marked as used never counts as unreferenced, even with no references: a count of 0
// gives true when unmarked and false when marked. The count is read as it stands, so it has to be
// renewed beforehand, as UpdateList does.
bool IsUnreferenced(qev::ImageIDManager& images, int id, bool bMarked)
{
    return !bMarked && images.GetReferenceCount(id) == 0;
}

// The order in which the Tab key visits the controls, row by row from the top. IDs are used
// because the controls don't exist yet when this table is set up.
constexpr ObjectHandle_t FOCUS_ORDER[] = {Self::SET_COMBO,    Self::SETS_BUTTON,   Self::CONTROLS_PACK_COMBO,
                                          Self::FILTER_FIELD, Self::LIST,          Self::NEW_BUTTON,
                                          Self::REMOVE_BUTTON, Self::CHANGE_BUTTON, Self::OK_BUTTON,
                                          Self::CANCEL_BUTTON};
} // namespace manage_images_dialog

// Creates the bare window only; a null list pointer tells BuildControls that the rest is still to
// be made. The filter observer can exist before the list because it knows it by ID.
qev::ManageImagesDialog::ManageImagesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pList(nullptr),
      m_pFilter(std::make_unique<ManageImagesFilterObserver>(LIST))
{
    using namespace manage_images_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/resources/images"));
}

qev::ManageImagesDialog::~ManageImagesDialog() = default;

// Runs its body once: after the list has been made, later calls return at the first check, so
// showing the dialog again doesn't add a second set of controls. If the client area is missing,
// the list pointer stays null and the next call tries again.
void qev::ManageImagesDialog::BuildControls()
{
    using namespace manage_images_dialog;
    if (m_pList != nullptr)
        return;
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), GetWidth(), MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    const float fWidth = pClient->GetWidth();
    // The list and the button row are placed from this height. With 400, the list is 400 - 110 =
    // 290 high and reaches from 70 to 360, exactly where the row of 40 begins. A change to one of
    // these numbers needs a matching change to the others.
    const float fHeight = pClient->GetHeight();

    // The top row: image set, set management, controls pack.
    float fX = GAP;
    ControlHelpers::CreateTextField(pClient, fX, 10.0f, LABEL_WIDTH, ROW_HEIGHT, TEXT_IMAGE_SET, false);
    fX += LABEL_WIDTH + GAP;
    CGUIComboBox* pSets = ControlHelpers::CreateComboBox(pClient, fX, 10.0f, 95.0f, SET_COMBO, true);
    if (CGUIListBox* pDropDown = pSets->GetListBox())
        pDropDown->SetSelectedColor(COMBO_SELECTED_COLOR);
    pSets->SetCommand(Command_t(new SwitchSetCmd(SET_COMBO)));
    fX += 95.0f + GAP;
    ControlHelpers::CreateButton(pClient, fX, 10.0f, 95.0f, ROW_HEIGHT, TEXT_MANAGE_SETS, SETS_BUTTON, Qo_String(),
                                 Command_t(new ShowManageSetsCmd(DIALOG_ID)));
    // Steps over the button's width of 95 and a wide gap of 90 that sets the pack controls apart.
    // The button starts at 220, so the label lands at 405 and its combo at 510, ending at 675.
    fX += 95.0f + 90.0f;
    ControlHelpers::CreateTextField(pClient, fX, 10.0f, LABEL_WIDTH, ROW_HEIGHT, TEXT_CONTROLS_PACK, false);
    fX += LABEL_WIDTH + GAP;
    CGUIComboBox* pPacks = ControlHelpers::CreateComboBox(pClient, fX, 10.0f, 165.0f, CONTROLS_PACK_COMBO, true);
    if (CGUIListBox* pDropDown = pPacks->GetListBox())
        pDropDown->SetSelectedColor(COMBO_SELECTED_COLOR);
    pPacks->SetCommand(Command_t(new SwitchControlsPackDoCmd()));

    // The filter row.
    fX = GAP;
    ControlHelpers::CreateTextField(pClient, fX, 40.0f, LABEL_WIDTH, ROW_HEIGHT, TEXT_FILTER, false);
    fX += LABEL_WIDTH + GAP;
    CGUIInputField* pFilter = ControlHelpers::CreateInputField(pClient, fX, 40.0f, 200.0f, FILTER_FIELD, Qo_String());
    // The field and the two check boxes below share this one observer, so a change in any of the
    // three reaches the same filter. They get a bare pointer; the dialog keeps the ownership.
    pFilter->AddEditObserver(m_pFilter.get());
    fX += 200.0f + GAP;
    // The two boxes take what their labels need, so that the row stays
    // inside the window.
    CGUICheckBox* pStandard =
        ControlHelpers::CreateCheckBox(pClient, fX, 40.0f, 200.0f, TEXT_SHOW_STANDARD, SHOW_STANDARD_BOX, true);
    ControlHelpers::FitToLabel(pStandard, 200.0f);
    pStandard->AddSelectionObserver(m_pFilter.get());
    // Uses the width after fitting, not the 200 given at creation. The first box starts at 325, so
    // a fitted width of 150 puts the second at 485.
    fX += pStandard->GetWidth() + GAP;
    CGUICheckBox* pUnreferenced = ControlHelpers::CreateCheckBox(pClient, fX, 40.0f, 200.0f, TEXT_MARK_UNREFERENCED,
                                                                 MARK_UNREFERENCED_BOX, false);
    ControlHelpers::FitToLabel(pUnreferenced, 200.0f);
    pUnreferenced->AddSelectionObserver(m_pFilter.get());

    // The list, growing with the window.
    m_pList = new ManageResourcesListBox(pClient, GAP, 70.0f, fWidth - 2.0f * GAP, fHeight - 110.0f,
                                         CGUIListBox::VER_EXT, true, LIST);
    m_pList->SetBackgroundColor(LIST_BACKGROUND);
    m_pList->SetDoubleClickCommand(Command_t(new ShowChangeImageWindowCmd()));
    ControlHelpers::AnchorObject(m_pList, true, true, true, true);
    ControlHelpers::SkinScrollView(m_pList);
    if (CGUIScrollBar* pBar = m_pList->GetVerticalScrollBar())
        pBar->SetXPos(pBar->GetXPos() + SCROLL_BAR_SHIFT);
    if (CGUIScrollBar* pBar = m_pList->GetHorizontalScrollBar())
        pBar->SetYPos(pBar->GetYPos() + SCROLL_BAR_SHIFT);
    // Makes the list report its selection to OnNotification; without this the change and remove
    // buttons would not follow it.
    m_pList->AddSelectionObserver(this);

    // The buttons below it.
    auto* pRow = new CGUICompositeObject(pClient, 0.0f, fHeight - 40.0f, fWidth, 40.0f, 0);
    ControlHelpers::AnchorObject(pRow, false, true, true, false);
    ControlHelpers::CreateButton(pRow, 10.0f, 8.0f, 130.0f, ROW_HEIGHT, TEXT_NEW, NEW_BUTTON, Qo_String(),
                                 ShowNewImageDialog());
    ControlHelpers::CreateButton(pRow, 150.0f, 8.0f, 60.0f, ROW_HEIGHT, TEXT_REMOVE, REMOVE_BUTTON, Qo_String(),
                                 RemovalQuestion());
    ControlHelpers::CreateButton(pRow, 220.0f, 8.0f, 60.0f, ROW_HEIGHT, TEXT_CHANGE, CHANGE_BUTTON, Qo_String(),
                                 Command_t(new ShowChangeImageWindowCmd()));
    // Both buttons get the same hiding command here, so Cancel is no undo for images already
    // added, changed or removed.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON, Command_t(new HideModalDialogCmd(DIALOG_ID)),
                                        Command_t(new HideModalDialogCmd(DIALOG_ID)), TEXT_OK, TEXT_CANCEL);

    // The keys hold command objects of their own, made by the same functions as those of the new
    // and remove buttons, so an edit to either function changes key and button alike.
    auto* pKeys = new CGUIHotkeysBehaviour();
    pKeys->AddKeyMapping(GK_DELETE, 0, false, DIALOG_ID, true, RemovalQuestion(), true);
    pKeys->AddKeyMapping(GK_INSERT, 0, false, DIALOG_ID, true, ShowNewImageDialog(), true);
    GetMainObject()->SetBehaviour(pKeys);

    ControlHelpers::SetTabFocus(pClient, CANCEL_BUTTON, OK_BUTTON, FOCUS_ORDER);
}

// The controls have to come first, since both updates do nothing without the list. The rebuild
// picks up whatever changed in the image set while the dialog was hidden.
void qev::ManageImagesDialog::OnShow()
{
    BuildControls();
    UpdateList(true, KEEP_SELECTION);
    UpdateSetCombo();
}

// Either recreates all items or, when the list has entries and no rebuild is asked, only reads
// their marked flags again. Both ways look for the index of the wanted ID, which may be
// KEEP_SELECTION for the image selected now. The pack combo and the filter are refreshed in either
// case.
void qev::ManageImagesDialog::UpdateList(bool bRebuild, int iIDToSelect)
{
    using namespace manage_images_dialog;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (m_pList == nullptr || pWindow == nullptr || pWorkspace == nullptr)
        return;
    auto* pStandard = dynamic_cast<CGUICheckBox*>(
        pWindow->GetAndCheckObjectByID(SHOW_STANDARD_BOX, Qo_String("show standard images")));
    auto* pUnreferenced = dynamic_cast<CGUICheckBox*>(
        pWindow->GetAndCheckObjectByID(MARK_UNREFERENCED_BOX, Qo_String("mark unref images")));
    auto* pFilter =
        dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(FILTER_FIELD, Qo_String("filter")));
    const bool bMarkUnreferenced = pUnreferenced != nullptr && pUnreferenced->IsSelected();
    // Has to run before the items are coloured, since IsUnreferenced reads the reference counts.
    // With the box off no colour depends on them, so the counting is skipped.
    if (bMarkUnreferenced && !pWorkspace->IsUninitialized())
        pWorkspace->CountResourceUsage(false);

    ImageIDManager& images = *pWorkspace->GetImageIDM();
    // Must be settled before the items are removed below. The selection is remembered by ID
    // because indexes shift: the first project image has index 1 when only entry 0 precedes it,
    // but 4 when three more standard entries are shown. If no item is found, the constant stays.
    if (iIDToSelect == KEEP_SELECTION)
    {
        auto* pSelected = dynamic_cast<ManageResourcesListItem*>(m_pList->GetItem(m_pList->GetSelectedIndex()));
        if (pSelected != nullptr)
            iIDToSelect = pSelected->GetResourceID();
    }
    Qo_UInt32 uiToSelect = CGUIListBox::NO_SELECTION;
    if (bRebuild || m_pList->GetNumberOfItems() == 0)
    {
        // Saved while the old items are still there, and restored only after ArrangeItems has laid
        // out the new ones, so that a rebuild doesn't throw the user back to the top.
        m_pList->SaveScrollPositions();
        m_pList->RemoveAllItems();
        std::vector<int> standard;
        if (pStandard != nullptr && pStandard->IsSelected())
            for (int id = FIRST_STANDARD_IMAGE; id < 0; ++id)
                standard.push_back(id);
        // Entry 0 is listed even when the standard images are switched off. It follows the
        // negative IDs, so a first ID of -3 would give -3, -2, -1, 0.
        standard.push_back(0);
        const ImageResource_t lock = ControlHelpers::RegisteredImage(LOCK_ICON);
        for (const int id : standard)
        {
            auto* pItem = new ImageSelectionItem(nullptr, 0.0f, 0.0f, ITEM_SIZE, ITEM_SIZE, images.GetIDName(id), id,
                                                 true, static_cast<ImageResource_t>(id), 0);
            // Only the standard entries get the lock icon; the project images in the next loop go
            // without.
            pItem->SetIcons(lock, lock);
            pItem->SetIconPosition(ICON_OFFSET, ICON_OFFSET);
            // The number of items before the insertion is the index the new item will get: with
            // two items in the list, the third gets index 2. The check therefore has to stay ahead
            // of AddItem.
            if (id == iIDToSelect)
                uiToSelect = m_pList->GetNumberOfItems();
            m_pList->AddItem(pItem, false);
        }
        for (const auto& [name, record] : images.GetPropertyMap(images.GetActiveSetName()))
        {
            // The property map is keyed by name, while the items and the selection work with IDs.
            const int id = images.GetID(name, false);
            auto* pItem = new ImageSelectionItem(nullptr, 0.0f, 0.0f, ITEM_SIZE, ITEM_SIZE, name, id, true,
                                                 static_cast<ImageResource_t>(id), 0);
            pItem->m_bMarked = record.IsMarkedAsUsed();
            // Colours are assigned only here, to freshly made items, so with the box off there is
            // no old colour to reset. A change of the box needs a rebuild for this method to show
            // it.
            if (bMarkUnreferenced)
                pItem->SetBackgroundColorProperty(IsUnreferenced(images, id, record.IsMarkedAsUsed())
                                                      ? UNREFERENCED_BACKGROUND
                                                      : PLAIN_BACKGROUND);
            if (id == iIDToSelect)
                uiToSelect = m_pList->GetNumberOfItems();
            m_pList->AddItem(pItem, false);
        }
        m_pList->ArrangeItems();
        m_pList->RestoreScrollPositions();
    }
    else
    {
        // Keeps the items, their order and their colours. Standard entries, with IDs of 0 or
        // below, have no record to read and are passed over; an image whose record can't be found
        // keeps its previous flag.
        for (Qo_UInt32 i = 0; i < m_pList->GetNumberOfItems(); ++i)
        {
            auto* pItem = dynamic_cast<ManageResourcesListItem*>(m_pList->GetItem(i));
            if (pItem == nullptr)
                continue;
            if (pItem->GetResourceID() == iIDToSelect)
                uiToSelect = i;
            ImageResourceProperties record;
            if (pItem->GetResourceID() > 0 && images.GetImageProperties(pItem->GetResourceID(), record))
                pItem->m_bMarked = record.IsMarkedAsUsed();
        }
    }
    // Queued instead of done at once, so that it comes after the filter run triggered at the end
    // of this method. Nothing is queued when the wanted ID isn't listed.
    if (uiToSelect != CGUIListBox::NO_SELECTION)
        ResourceDialogAccess::Queue(new SelectListItemCmd(m_pList, uiToSelect, SelectListItemCmd::SCROLL_INTO_VIEW));

    UpdateControlsPackCombo();
    // Two edits of the filter text make the filter run, the last one with
    // the text as it was.
    if (pFilter != nullptr)
    {
        const Qo_String text = pFilter->GetText();
        // The interim text must differ from the real one, or there would be no edit: "sun" goes to
        // empty and back, an empty field to "a" and back.
        pFilter->SetText(text.IsEmpty() ? Qo_String("a") : Qo_String());
        pFilter->SetText(text);
    }
}

// Shows the set names with the active one selected; returns early while the controls, and with
// them the combo, are not built.
void qev::ManageImagesDialog::UpdateSetCombo()
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (m_pList == nullptr || pWorkspace == nullptr || pWindow == nullptr)
        return;
    ImageIDManager& images = *pWorkspace->GetImageIDM();
    ControlHelpers::ShowStateInComboBoxByID(pWindow, SET_COMBO, images.GetSetNames(), images.GetActiveSetName());
}

void qev::ManageImagesDialog::UpdateControlsPackCombo()
{
    using namespace manage_images_dialog;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (m_pList == nullptr || pWorkspace == nullptr || pWindow == nullptr)
        return;
    auto* pCombo = dynamic_cast<CGUIComboBox*>(
        pWindow->GetAndCheckObjectByID(CONTROLS_PACK_COMBO, Qo_String("combo box controls packs")));
    if (pCombo == nullptr)
        return;
    ControlsPackManager& packs = *pWorkspace->GetControlsPackManager();
    std::vector<Qo_String> names;
    // Every pack gets an entry, also one without a folder name, which is shown under the standard
    // name. Skipping one would break the match between entry and pack index that the selection
    // below relies on.
    for (auto* pNode = packs.GetControlsPacks().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        names.push_back(pNode->m_Element.folderName.IsEmpty() ? Qo_String(STANDARD_PACK_NAME)
                                                              : pNode->m_Element.folderName);
    pCombo->RemoveAllItems();
    if (!names.empty())
        ControlHelpers::FillComboBox(pCombo, names, Qo_String());
    // With three packs, indexes 0 to 2 are selected; -1 or 3 falls outside the names and makes no
    // selection.
    if (packs.GetCurrentIndex() >= 0 && static_cast<size_t>(packs.GetCurrentIndex()) < names.size())
        pCombo->SetSelection(packs.GetCurrentIndex());
}

void qev::ManageImagesDialog::OnNotification(const CGUIObject* pObject)
{
    if (m_pList == nullptr || pObject != m_pList)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (pWindow == nullptr)
        return;
    const std::vector<Qo_Int32> selected = m_pList->GetSelectedResourceIDs();
    const size_t count = selected.size();
    // Looks at the first selected ID only. Standard entries stand before the project images in the
    // list, so a mixed selection taken in list order starts with a standard one: -2 and 5 count as
    // standard.
    const bool bStandard = count > 0 && selected.front() <= 0;
    // One project image allows both change and remove, several allow only remove, and an empty or
    // standard selection grays both buttons.
    if (CGUIObject* pChange = pWindow->GetAndCheckObjectByID(CHANGE_BUTTON, Qo_String("change button")))
        pChange->SetGrayedOut(!(count == 1 && !bStandard));
    if (CGUIObject* pRemove = pWindow->GetAndCheckObjectByID(REMOVE_BUTTON, Qo_String("remove button")))
        pRemove->SetGrayedOut(!(count >= 1 && !bStandard));
}
