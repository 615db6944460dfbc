/*
 * Runs a dialog that lists the file resources of one kind, for choosing, adding, changing and
 * removing them. Layout_t supplies the object IDs and texts, while hooks such as FindManager,
 * GetActiveSetEntries and RemoveResource supply the data. OnShow builds the controls once and
 * refills the list; selection changes arrive in OnNotification, which grays the buttons to match.
 * IDs up to 0 are standard entries, which can be neither changed nor removed, and IDs above 0
 * belong to the project. PrepareManaging and PrepareSelecting switch the same window between its
 * two uses, so each has to undo what the other set.
 */
#include "ManageFileResourcesDialog.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIScrollBar.h"
#include "CGUIText.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "DoubleClickBehaviour.h"
#include "FileResourceIDRows.h"
#include "FilterResourcesObserver.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "IDManager.h"
#include "ManageResourcesListBox.h"
#include "ManageResourcesListItem.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "ResourceDialogRows.h"
#include "SelectListItemCmd.h"
#include "ShowModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace manage_file_resources_dialog
{
constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr float GAP = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float ITEM_WIDTH = 400.0f;
constexpr float ITEM_HEIGHT = 40.0f;
// Place of the lock icon inside an item of 400 by 40: it starts 20 before the right end.
constexpr float LOCK_X = 380.0f;
constexpr float LOCK_Y = 12.0f;
constexpr float SCROLL_BAR_SHIFT = 4.0f;
constexpr ImageResource_t LOCK_IMAGE = 758;
constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;

// The OK and Cancel texts are what the two bottom buttons are built with. PrepareSelecting turns
// the first into Select, PrepareManaging turns the second into Close.
enum TextID_t : Qo_Int32
{
    TEXT_SELECT = 2,
    TEXT_CANCEL = 3,
    TEXT_OK = 6,
    TEXT_CLOSE = 7,
    TEXT_STANDARD_CHANGE_TITLE = 669,
    TEXT_STANDARD_CHANGE = 670,
    TEXT_STANDARD_REMOVE_TITLE = 671,
    TEXT_STANDARD_REMOVE = 672,
};

// The entry's ID name: its label.
Qo_String NameOf(const CGUIListItem& item)
{
    return item.GetLabel() != nullptr ? item.GetLabel()->GetText() : Qo_String();
}
} // namespace manage_file_resources_dialog

// Makes the window only. m_pList stays null until BuildControls has run, and the other methods
// take a null list as the sign that there are no controls to work on.
qev::ManageFileResourcesDialog::ManageFileResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                          const float& fY, const float& fWidth, const float& fHeight,
                                                          const ObjectHandle_t& dialogID, const Layout_t& layout,
                                                          std::unique_ptr<FilterResourcesObserver> pFilter)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_Layout(layout), m_pFilter(std::move(pFilter)),
      m_pList(nullptr)
{
    using namespace manage_file_resources_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, layout.titleText, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String(layout.pHelpPath));
}

qev::ManageFileResourcesDialog::~ManageFileResourcesDialog() = default;

// Returns a new command object at each call, which matters because PrepareSelecting appends to the
// one it gets: with a shared object, Cancel would apply the selection too. The hook's follow-up
// may be empty, in which case closing just hides the window.
qev::ManageFileResourcesDialog::Command_t qev::ManageFileResourcesDialog::CreateCloseCmd()
{
    Command_t pClose(new HideModalDialogCmd(GetDialogID()));
    if (Command_t pFollowUp = CreateCloseFollowUp(); pFollowUp.Get() != nullptr)
        pClose->AddAdditionalCmd(pFollowUp, false);
    return pClose;
}

// Cancel does nothing, OK runs the kind's removal command. The remove button and the keys each get
// a question of their own.
qev::ManageFileResourcesDialog::Command_t qev::ManageFileResourcesDialog::CreateRemoveQuestion()
{
    using namespace manage_file_resources_dialog;
    return Command_t(new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, m_Layout.removeTitleText,
                                       m_Layout.removeQuestionText,
                                       {{TEXT_CANCEL, Command_t()}, {TEXT_OK, CreateRemoveCmd()}}));
}

void qev::ManageFileResourcesDialog::BuildControls()
{
    using namespace manage_file_resources_dialog;
    if (m_pList != nullptr)
        return;
    // Without a client area m_pList remains null, so a later call starts over.
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), GetWidth(), m_Layout.fMinHeight);
    if (pClient == nullptr)
        return;
    const float fWidth = pClient->GetWidth();
    const float fHeight = pClient->GetHeight();
    const float fLabel = m_Layout.fLabelWidth;

    // The set and filter rows, with the play button at the set row's right
    // end where the kind has one.
    ResourceDialogRows::CreateTopRows(
        pClient, GetDialogID(),
        {fLabel, m_Layout.setLabelText, m_Layout.setCombo, m_Layout.setsButton, m_Layout.filterLabelText},
        m_pFilter.get());
    // A playButton ID of 0 means the kind has no such button; the focus order and OnNotification
    // make the same test.
    if (m_Layout.playButton != 0)
    {
        float fPlayWidth = 0.0f;
        float fPlayHeight = 0.0f;
        // The size is asked for before the button exists, because its position counts back from
        // the right edge: a button 30 wide in a client area 500 wide starts at 460.
        FileResourceIDRows::GetPlayButtonSize(fPlayWidth, fPlayHeight);
        CGUIButton* pPlay = FileResourceIDRows::CreatePlayButton(pClient, fWidth - fPlayWidth - GAP, 10.0f,
                                                                 m_Layout.playButton, CreatePlayCmd());
        ControlHelpers::AnchorObject(pPlay, true, false, false, true);
    }

    // The list, growing with the window.
    m_pList = new ManageResourcesListBox(pClient, GAP, 70.0f, fWidth - 2.0f * GAP, fHeight - 110.0f,
                                         CGUIListBox::VER_EXT, true, m_Layout.list);
    m_pList->SetDoubleClickCommand(CreateShowChangeWindowCmd());
    // The dialog itself is the observer; the list reports to OnNotification.
    m_pList->AddSelectionObserver(this);
    ControlHelpers::SkinScrollView(m_pList);
    m_pList->SetBackgroundColor(LIST_BACKGROUND);
    // Both bars are pushed outwards by the same 4, the vertical one to the right and the
    // horizontal one downwards.
    if (CGUIScrollBar* pBar = m_pList->GetVerticalScrollBar())
        pBar->SetXPos(pBar->GetXPos() + SCROLL_BAR_SHIFT);
    if (CGUIScrollBar* pBar = m_pList->GetHorizontalScrollBar())
        pBar->SetYPos(pBar->GetYPos() + SCROLL_BAR_SHIFT);
    ControlHelpers::AnchorObject(m_pList, true, true, true, true);

    // The buttons below it.
    const Command_t pShowNew(new ShowModalDialogCmd(m_Layout.newDialog, 0, DialogManager::POSITION_INTO_VIEW));
    ResourceDialogRows::CreateButtonBar(pClient,
                                        {{m_Layout.newButton, m_Layout.newText, pShowNew},
                                         {m_Layout.removeButton, m_Layout.removeText, CreateRemoveQuestion()},
                                         {m_Layout.changeButton, m_Layout.changeText, CreateShowChangeWindowCmd()}});
    // Two separate close commands, so that giving the OK button another one later leaves Cancel as
    // it is.
    ControlHelpers::CreateDialogButtons(pClient, m_Layout.okButton, m_Layout.cancelButton, CreateCloseCmd(),
                                        CreateCloseCmd(), TEXT_OK, TEXT_CANCEL);
    ResourceDialogRows::AddKeys(
        GetMainObject(), GetDialogID(), CreateRemoveQuestion(),
        Command_t(new ShowModalDialogCmd(m_Layout.newDialog, 0, DialogManager::POSITION_INTO_VIEW)));

    auto* pFocus = new TabFocusingBHVR(m_Layout.cancelButton, m_Layout.okButton);
    // The tab order follows the window from top to bottom. The play button sits at the end of the
    // set row, so it has to go in here, before the filter field.
    std::vector<ObjectHandle_t> order = {m_Layout.setCombo, m_Layout.setsButton};
    if (m_Layout.playButton != 0)
        order.push_back(m_Layout.playButton);
    for (const ObjectHandle_t id :
         {FilterResourcesObserver::FILTER_FIELD_ID, m_Layout.list, m_Layout.newButton, m_Layout.removeButton,
          m_Layout.changeButton, m_Layout.okButton, m_Layout.cancelButton})
        order.push_back(id);
    for (const ObjectHandle_t id : order)
        pFocus->AddObjectID(id);
    pClient->SetBehaviour(pFocus);
}

// Building comes first, since the two updates return at once without a list. The list is rebuilt
// at each showing to pick up entries that changed while the window was hidden; noEntryID asks for
// no particular selection.
void qev::ManageFileResourcesDialog::OnShow()
{
    BuildControls();
    UpdateList(true, m_Layout.noEntryID);
    UpdateSetCombo();
}

// Looks a control up in the dialog's window; the name is passed on to the checked lookup. Null if
// the main object is no composite.
CGUIObject* qev::ManageFileResourcesDialog::Control(ObjectHandle_t id, const char* pName) const
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    return pWindow != nullptr ? pWindow->GetAndCheckObjectByID(id, Qo_String(pName)) : nullptr;
}

// Either refills the list (on request, or when it is empty) or keeps the items and only refreshes
// their marks. In both cases the entry with the given ID, if present, is selected afterwards. The
// refresh neither adds nor drops entries, so after a change to the set of entries a rebuild is
// needed.
void qev::ManageFileResourcesDialog::UpdateList(bool bRebuild, int iIDToSelect)
{
    using namespace manage_file_resources_dialog;
    if (m_pList == nullptr)
        return;
    auto* pList = dynamic_cast<ManageResourcesListBox*>(Control(m_Layout.list, m_Layout.pListName));
    IDManager* pManager = FindManager();
    if (pList == nullptr || pManager == nullptr)
        return;
    Qo_UInt32 uiToSelect = CGUIListBox::NO_SELECTION;
    if (bRebuild || pList->GetNumberOfItems() == 0)
    {
        // The scroll position is kept across the rebuild. It is restored after ArrangeItems, when
        // the new items have been laid out and the list has its full extent again.
        pList->SaveScrollPositions();
        pList->RemoveAllItems();
        const ImageResource_t lock = ControlHelpers::RegisteredImage(LOCK_IMAGE);
        // The standard entries come first and count up to 0: a firstStandardID of -2 gives the
        // three IDs -2, -1 and 0.
        for (int id = m_Layout.firstStandardID; id <= 0; ++id)
        {
            auto* pItem = new ManageResourcesListItem(nullptr, 0.0f, 0.0f, ITEM_WIDTH, ITEM_HEIGHT,
                                                      pManager->GetIDName(id), id, false, LOCK_X, LOCK_Y, 0, 0);
            pItem->SetIcons(lock, lock);
            // The count before AddItem is the index the new item will get: with the IDs -2, -1 and
            // 0, the entry 0 is found at index 2.
            if (id == iIDToSelect)
                uiToSelect = pList->GetNumberOfItems();
            pList->AddItem(pItem, false);
        }
        // The entries are pairs of a name and its used mark. The ID is looked up by name, and
        // these items get no lock.
        std::vector<Entry_t> entries;
        GetActiveSetEntries(entries);
        for (const Entry_t& entry : entries)
        {
            const int id = pManager->GetID(entry.first, false);
            auto* pItem = new ManageResourcesListItem(nullptr, 0.0f, 0.0f, ITEM_WIDTH, ITEM_HEIGHT, entry.first, id,
                                                      false, 0.0f, 0.0f, 0, 0);
            pItem->m_bMarked = entry.second;
            if (id == iIDToSelect)
                uiToSelect = pList->GetNumberOfItems();
            pList->AddItem(pItem, false);
        }
        pList->ArrangeItems();
        pList->RestoreScrollPositions();
        // The rebuilt list has nothing selected: the buttons that act on a
        // selection are grayed out until the selection below arrives.
        OnNotification(pList);
        // A filter typed before stays in force over the rebuilt list.
        auto* pFilter =
            dynamic_cast<CGUIBaseInputField*>(Control(FilterResourcesObserver::FILTER_FIELD_ID, "filter input field"));
        // Filtering hides items without taking them out, so the index noted in uiToSelect still
        // fits.
        if (pFilter != nullptr && !pFilter->GetText().IsEmpty())
            FilterList(pList, pFilter->GetText());
    }
    else
    {
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
        {
            auto* pItem = dynamic_cast<ManageResourcesListItem*>(pList->GetItem(i));
            if (pItem == nullptr)
                continue;
            if (pItem->GetResourceID() == iIDToSelect)
                uiToSelect = i;
            // An entry left over from a removal has no record to read.
            if (pItem->GetResourceID() > 0 && pManager->HasName(NameOf(*pItem)))
                pItem->m_bMarked = IsMarkedAsUsed(pItem->GetResourceID());
        }
    }
    // Queued instead of done at once, so it comes after the selection FilterList may have made
    // above. The index counts the items as they are now.
    if (uiToSelect != CGUIListBox::NO_SELECTION)
        ResourceDialogAccess::Queue(new SelectListItemCmd(pList, uiToSelect, SelectListItemCmd::SCROLL_INTO_VIEW));
}

void qev::ManageFileResourcesDialog::UpdateSetCombo()
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    IDManager* pManager = FindManager();
    if (m_pList == nullptr || pWindow == nullptr || pManager == nullptr)
        return;
    ControlHelpers::ShowStateInComboBoxByID(pWindow, m_Layout.setCombo, pManager->GetSetNames(),
                                            pManager->GetActiveSetName());
}

// Reacts to the dialog's own list and also serves UpdateList, which calls it directly after a
// rebuild. One project entry enables change, play and remove; three enable remove only; no
// selection or a standard entry first in the selection grays all of them.
void qev::ManageFileResourcesDialog::OnNotification(const CGUIObject* pObject)
{
    if (m_pList == nullptr || pObject != m_pList)
        return;
    IDManager* pManager = FindManager();
    const std::vector<Qo_String> names = ControlHelpers::GetSelectedTexts(*m_pList);
    bool bStandard = false;
    // Only the first name is looked at, so a mixed selection may still enable the remove button;
    // RemoveSelected passes over standard entries by itself. Without a manager a named entry
    // counts as standard, which keeps the buttons gray.
    if (!names.empty() && !names.front().IsEmpty())
        bStandard = pManager == nullptr || pManager->GetID(names.front(), false) <= 0;
    const bool bOne = !bStandard && names.size() == 1;
    const bool bAny = !bStandard && !names.empty();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (pWindow == nullptr)
        return;
    for (const ObjectHandle_t id : {m_Layout.changeButton, m_Layout.playButton})
        if (CGUIObject* pButton = id != 0 ? pWindow->GetObjectByID(id, false) : nullptr)
            pButton->SetGrayedOut(!bOne);
    if (CGUIObject* pRemove = pWindow->GetObjectByID(m_Layout.removeButton, false))
        pRemove->SetGrayedOut(!bAny);
}

// Hides the items whose name and path both lack the text, ignoring case, and moves the selection
// to the first item still shown. An empty filter shows everything again.
void qev::ManageFileResourcesDialog::FilterList(CGUIListBox* pList, const Qo_String& filter)
{
    CGUICompositeObject* pItems = pList != nullptr ? pList->GetScrolledContainer() : nullptr;
    IDManager* pManager = FindManager();
    if (pItems == nullptr || pManager == nullptr)
        return;
    const Qo_String sought = CommonHelpers::ToLower(filter);
    constexpr unsigned NOT_FOUND = 0xFFFFFFFFu;
    Qo_UInt32 uiFirstShown = CGUIListBox::NO_SELECTION;
    Qo_UInt32 uiPosition = 0;
    for (CGUIObject* pChild : pItems->GetChildrenInOrder())
    {
        // Counts each child, also those that are no resource items, so that the position stays in
        // step with the list's index.
        const Qo_UInt32 uiHere = uiPosition++;
        auto* pItem = dynamic_cast<ManageResourcesListItem*>(pChild);
        if (pItem == nullptr)
            continue;
        bool bShown = true;
        if (!sought.IsEmpty())
        {
            const Qo_String name = manage_file_resources_dialog::NameOf(*pItem);
            const int id = pManager->GetID(name, false);
            Qo_String path;
            // Standard entries have no record, so their path comes from the framework; project
            // entries use the file name of their record. A leftover entry without a record keeps
            // an empty path and is matched by name alone.
            if (id <= 0)
                path = GetRegisteredPath(id);
            else if (pManager->HasName(name))
                path = GetRecordFileName(id);
            // A match at the very start is position 0, so the test is against NOT_FOUND: "ARI" is
            // lowered to "ari" and found in "arial" at 0.
            bShown = CommonHelpers::ToLower(name).Find(sought) != NOT_FOUND ||
                     CommonHelpers::ToLower(path).Find(sought) != NOT_FOUND;
        }
        pItem->SetInvisible(!bShown);
        // A hidden entry must not stay selected, or the next removal would take it along unseen.
        if (!bShown && pItem->IsSelected())
            pList->DeselectIndex(uiHere);
        if (bShown && uiFirstShown == CGUIListBox::NO_SELECTION)
            uiFirstShown = uiHere;
    }
    pList->ArrangeItems();
    if (uiFirstShown == CGUIListBox::NO_SELECTION)
        pList->DeselectAllItems();
    else
        pList->SelectItem(uiFirstShown);
}

// Removes the selected project entries one by one, with their files, and leaves standard entries
// alone. An entry whose removal fails keeps its file and its place in the list, and the loop goes
// on with the next.
void qev::ManageFileResourcesDialog::RemoveSelected(const char* pCommandName)
{
    using namespace manage_file_resources_dialog;
    IDManager* pManager = FindManager();
    if (m_pList == nullptr || pManager == nullptr)
        return;
    // The names are collected up front, because the loop takes items out of the list and so shifts
    // the indices.
    const std::vector<Qo_String> names = ControlHelpers::GetSelectedTexts(*m_pList);
    const Qo_UInt32 uiFirst = m_pList->GetSelectedIndex();
    // Signed and wider than the list's index, so that it can drop below 0. It goes down by one per
    // removed entry: removing one at index 4 gives 3, the entry above it, and removing the one at
    // index 0 gives -1, which selects nothing.
    long long index = uiFirst == CGUIListBox::NO_SELECTION ? -1 : static_cast<long long>(uiFirst);
    bool bStandard = false;
    for (const Qo_String& name : names)
    {
        // An entry left over from an earlier removal stands for nothing.
        if (!pManager->HasName(name))
            continue;
        const int id = pManager->GetID(name, false);
        if (id <= 0)
        {
            bStandard = true;
            continue;
        }
        // Read before the removal, as the path is looked up by the ID that the removal takes away.
        const Qo_String path = GetRegisteredPath(id);
        if (!RemoveResource(name))
            continue;
        if (m_Layout.bRemovesEntries)
        {
            const int entry = m_pList->GetItemIndexByText(name);
            if (entry >= 0)
                m_pList->RemoveItem(m_pList->GetItem(static_cast<Qo_UInt32>(entry)), true);
        }
        // Comes after the entry's removal: ManageFileResourceKindDialog passes on a check for sets
        // that still refer to the file, and the entry just removed must not be counted there.
        DeleteRemovedFile(path, pCommandName);
        --index;
    }
    if (index >= 0 && index < static_cast<long long>(m_pList->GetNumberOfItems()))
        m_pList->SelectItem(static_cast<Qo_UInt32>(index));
    // With a standard entry in the selection a warning is shown and the list is not rebuilt. If
    // the layout also keeps removed entries in the list, their items stay behind; these are the
    // leftovers that the HasName tests pass over.
    if (bStandard)
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_STANDARD_REMOVE_TITLE),
                             MessageBoxCmd::Text(TEXT_STANDARD_REMOVE));
    else
        UpdateList(true, m_Layout.noEntryID);
}

// Fetches the name and ID of the selected entry for changing it. Both are already written when a
// standard entry is refused, so the caller has to go by the result and not by the values.
bool qev::ManageFileResourcesDialog::TakeEntryToChange(Qo_String& name, int& id)
{
    using namespace manage_file_resources_dialog;
    IDManager* pManager = FindManager();
    if (m_pList == nullptr || pManager == nullptr)
        return false;
    CGUIListItem* pItem = m_pList->GetItem(m_pList->GetSelectedIndex());
    if (pItem == nullptr)
        return false;
    name = NameOf(*pItem);
    id = pManager->GetID(name, false);
    // Graying the change button does not cover the list's double click, so standard entries are
    // turned away here as well, with a message.
    if (id <= 0)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_STANDARD_CHANGE_TITLE),
                             MessageBoxCmd::Text(TEXT_STANDARD_CHANGE));
        return false;
    }
    return true;
}

// Sets the window up for managing: a single Close button and a double click that opens the change
// window. Controls are built first, because the buttons touched here would not exist otherwise.
void qev::ManageFileResourcesDialog::PrepareManaging()
{
    using namespace manage_file_resources_dialog;
    BuildControls();
    UpdateList(false, m_Layout.noEntryID);
    if (CGUIObject* pOk = Control(m_Layout.okButton, "ok button"))
        pOk->SetInvisible(true);
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(Control(m_Layout.cancelButton, "cancel button")))
        pCancel->SetLabel(static_cast<int>(TEXT_CLOSE));
    if (auto* pList = dynamic_cast<ManageResourcesListBox*>(Control(m_Layout.list, m_Layout.pListName)))
    {
        pList->SetDoubleClickCommand(CreateShowChangeWindowCmd());
        // Takes off the double-click behaviour that PrepareSelecting may have installed; otherwise
        // a double click would still go to the hidden OK button.
        pList->SetBehaviour(nullptr);
    }
}

// Sets the window up for choosing one entry: OK becomes Select and is shown again, in case
// managing had hidden it. Cancel keeps the plain close command from BuildControls, so it leaves
// without applying anything.
void qev::ManageFileResourcesDialog::PrepareSelecting(Command_t pApplySelection, int iIDToSelect)
{
    using namespace manage_file_resources_dialog;
    BuildControls();
    UpdateList(false, iIDToSelect);
    // Built anew for each use, so the action of an earlier caller does not linger on the button.
    // Without an action to apply, Select merely closes the dialog.
    Command_t pSelect = CreateCloseCmd();
    if (pApplySelection.Get() != nullptr)
        pSelect->AddAdditionalCmd(pApplySelection, false);
    if (auto* pOk = dynamic_cast<CGUIBaseButton*>(Control(m_Layout.okButton, "select button")))
    {
        pOk->SetCommand(pSelect);
        pOk->SetInvisible(false);
        pOk->SetLabel(static_cast<int>(TEXT_SELECT));
    }
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(Control(m_Layout.cancelButton, "cancel button")))
        pCancel->SetLabel(static_cast<int>(TEXT_CANCEL));
    if (auto* pList = dynamic_cast<ManageResourcesListBox*>(Control(m_Layout.list, m_Layout.pListName)))
    {
        // A double click now stands for the OK button. The list's own double-click command is
        // emptied along with it, or the change window would open too.
        pList->SetBehaviour(new DoubleClickBehaviour(pList, m_Layout.okButton));
        pList->SetDoubleClickCommand(Command_t());
    }
}
