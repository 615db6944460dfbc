/*
 * Runs a combo box made of two children, a header with an input field and a button, and a list
 * that is hidden while the box is closed. Open measures the room, may move the box to another
 * parent, and lets LayoutDropDown choose direction and height; UpdateHeaderString undoes this,
 * matches the header's text to an item and closes. Selections end in SetSelection, which tells
 * observers, the command, the header and the data pool. Either part can be missing after
 * RemoveObject or a read, so the methods check for them first.
 */
#include "CGUIComboBox.h"

#include "CDataPoolConnector.h"
#include "CDataPoolEntry.h"
#include "CGUI.h"
#include "CGUIButton.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIEdit.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayoutUtils.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIMouseEvent.h"
#include "CGUIProperties.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

#include <algorithm>
#include <string>

namespace
{
constexpr unsigned COMBO_BOX_CLASS_VERSION = 4;
// The drop-down shows this many items when there is room for them.
constexpr Qo_UInt32 DROP_DOWN_ITEMS = 3;

CGUIEventHandler* ComboBoxEvents()
{
    return Registry()->GetEventHandler();
}

void LogComboBoxError(const std::string& message)
{
    Registry()->GetTrace()->Log(Qo_String("ERROR: "), Qo_String(message.c_str()), Qo_String(), Qo_String());
}

const char* const NOT_CONSTRUCTED = ": The header or the list is not constructed.\n";

// The composite itself counts as inside; a null object does not.
bool ComboBoxIsInside(const CGUIObject* pObject, const CGUIObject* pComposite)
{
    return pObject != nullptr && (pObject == pComposite || CGUIObject::IsDescendantOf(pObject, pComposite));
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIComboBox::CGUIComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const float& fButtonWidth, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Build(fButtonWidth);
}

CGUIComboBox::CGUIComboBox() : CGUICompositeObject()
{
    Build(0.0f);
}

// Common to both constructors. The header is created before the list, and ReadFromStream relies on
// this order when it fetches them as child 0 and child 1.
void CGUIComboBox::Build(float fButtonWidth)
{
    m_pHeader = nullptr;
    m_pList = nullptr;
    m_iInputActionType = INPUT_SEARCHED;
    m_bHeaderEdited = false;
    m_fFrameBorderWidth = 1.0f;
    m_fSavedX = 0.0f;
    m_fSavedY = 0.0f;
    m_bOpenInTopDialog = false;
    m_iSelection = -1;

    const Qo_UInt32 uiBackground = static_cast<Qo_UInt32>(
        Registry()->GetProperties()->GetGlobalPropertyInt(GUI_PROP_DEFAULT_BACKGROUND_COLOR));
    // Copies the property's present value as a fixed colour: with false and ID 0 the slot does not
    // follow later changes of the property.
    SetColorEntry(FRAME_BACKGROUND_COLOR, false, uiBackground, 0);

    m_pHeader = new CGUIComboBoxHeader(this, 0.0f, 0.0f, GetWidth(), GetHeight(), Qo_String(), fButtonWidth, 0);
    ObserveHeader();

    const float fBorder = m_fFrameBorderWidth;
    // The list starts one border below the header with a border free at either side: a box of 100
    // by 20 with border 1 puts it at (1, 21), 98 wide. Its height stays 0 until Open sets it.
    m_pList = new CGUIListBox(this, fBorder, GetHeight() + fBorder, GetWidth() - 2 * fBorder, 0.0f,
                              CGUIListBox::VER_EXT, false, 0);
    CGUIScrollBar* pBar = m_pList->GetVerticalScrollBar();
    if (pBar != nullptr && pBar->GetFirstButton() != nullptr && pBar->GetSecondButton() != nullptr)
    {
        pBar->GetFirstButton()->SetInvisible(true);
        pBar->GetSecondButton()->SetInvisible(true);
        // Comes after the hiding, so that the bar is laid out with both buttons invisible.
        pBar->LayoutParts();
    }
    m_pList->SetHoverSelection(true);
    m_pList->SetUseKeyboard(true);
    // Tab and shift-tab stay among the items while the list is open.
    m_pList->SetFocusBoundary(true);
    // This flag is the closed state itself; IsOpen reads nothing else.
    m_pList->SetInvisible(true);
    m_pList->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    static const Qo_String& ClassTagName = MakeClassTagName("GUIComboBox");
    SetClassTagName(ClassTagName);
}

// The parts are children, which the composite deletes; the observer base
// leaves the input field's subjects before that.
CGUIComboBox::~CGUIComboBox() = default;

void CGUIComboBox::ObserveHeader()
{
    CGUIInputField* pField = m_pHeader != nullptr ? m_pHeader->GetInputField() : nullptr;
    if (pField == nullptr)
        return;
    // Both kinds of notice arrive in the same OnNotification, which tells them apart by the focus.
    // A new header needs this call again, as after ReadFromStream.
    pField->AddEditObserver(this);
    pField->AddCommitObserver(this);
}

bool CGUIComboBox::HasParts() const
{
    return m_pHeader != nullptr && m_pList != nullptr;
}

bool CGUIComboBox::RemoveObject(CGUIObject* pObject)
{
    // Clears the pointer before the base lets go of the part, so that HasParts fails from then on
    // and no method touches a removed child.
    if (pObject != nullptr && pObject == m_pHeader)
        m_pHeader = nullptr;
    if (pObject != nullptr && pObject == m_pList)
        m_pList = nullptr;
    return CGUICompositeObject::RemoveObject(pObject);
}

// --- items -----------------------------------------------------------------------------

bool CGUIComboBox::AddItem(const Qo_String& text, bool bAdjust)
{
    CGUIInputField* pField = m_pHeader != nullptr ? m_pHeader->GetInputField() : nullptr;
    if (pField == nullptr || m_pList == nullptr)
    {
        LogComboBoxError(std::string("CGUIComboBox::AddItem") + NOT_CONSTRUCTED);
        return false;
    }
    auto* pItem = new CGUIListItem();
    pItem->SetHeight(pField->GetHeight());
    // The item shows its text as the header does: same font and colours.
    CGUIText* pFieldText = pField->GetTextObject();
    CGUIText* pLabel = new CGUIText(nullptr, text, 0.0f, 0.0f, true);
    if (pFieldText != nullptr)
    {
        // The field's text is an editable one; the copy is a plain text and
        // streams as one.
        const Qo_String plainTag = pLabel->GetTagName();
        // The first label served only to learn the tag name of a plain text. The copy brings font
        // and colours along, but also the field's text and tag, and both are replaced.
        delete pLabel;
        pLabel = new CGUIText(*pFieldText);
        pLabel->SetTagName(plainTag);
    }
    pItem->SetTextObject(pLabel);
    pLabel->SetText(text);
    pLabel->SetTextXPos(0.0f);
    pLabel->SetTextWidth(pItem->GetWidth());
    pItem->SetXPos(0.0f);
    pItem->SetWidth(m_pList->GetWidth());
    if (!m_pList->AddItem(pItem, bAdjust))
    {
        // The item was made here, so it is deleted here when the list refuses it.
        delete pItem;
        return false;
    }
    if (bAdjust)
        AdjustHeight();
    return true;
}

bool CGUIComboBox::AddItem(CGUIListItem* pItem, bool bAdjust)
{
    if (pItem == nullptr)
        return false;
    if (m_pList == nullptr)
    {
        LogComboBoxError(std::string("CGUIComboBox::AddItem") + NOT_CONSTRUCTED);
        return false;
    }
    pItem->SetXPos(0.0f);
    pItem->SetWidth(m_pList->GetWidth());
    // A refused item is not deleted: on false it still belongs to the caller, unlike in AddItems.
    if (!m_pList->AddItem(pItem, bAdjust))
        return false;
    if (bAdjust)
        AdjustHeight();
    return true;
}

// Takes over the items: those the list refuses are deleted, and without a list the whole vector
// is. The caller must not use or delete them afterwards, whatever the count returned. Null entries
// are skipped.
Qo_UInt32 CGUIComboBox::AddItems(const std::vector<CGUIListItem*>& items, bool bAdjust)
{
    if (m_pList == nullptr)
    {
        LogComboBoxError(std::string("CGUIComboBox::AddItems") + NOT_CONSTRUCTED);
        for (CGUIListItem* pItem : items)
            delete pItem;
        return 0;
    }
    Qo_UInt32 uiAdded = 0;
    // Holds the scroll bar back during the loop, and each item is added without adjustment, so
    // that the layout is done once at the end and not for each item. The release below must match
    // this call.
    m_pList->HoldBarAdjustment();
    for (CGUIListItem* pItem : items)
    {
        if (pItem == nullptr)
            continue;
        pItem->SetXPos(0.0f);
        pItem->SetWidth(m_pList->GetWidth());
        if (m_pList->AddItem(pItem, false))
            ++uiAdded;
        else
            delete pItem;
    }
    m_pList->ReleaseBarAdjustment();
    // With bAdjust false the items stay unarranged, and the caller has to see to the layout.
    if (bAdjust && uiAdded != 0)
    {
        m_pList->ArrangeItems();
        m_pList->InvalidateArea();
        AdjustHeight();
    }
    return uiAdded;
}

bool CGUIComboBox::RemoveItem(CGUIListItem* pItem, bool bAdjust)
{
    if (!HasParts() || pItem == nullptr)
        return false;
    // The index must be taken before the removal, after which the item can no longer be found.
    const int iIndex = m_pList->GetItemIndex(pItem);
    // Losing the selected item empties the header and leaves nothing selected. No observer is told
    // and no command runs, since SetSelection is not involved.
    if (iIndex >= 0 && iIndex == m_iSelection)
    {
        m_pHeader->SetText(Qo_String());
        m_SelectionText = Qo_String();
        m_iSelection = -1;
    }
    // The list is told to adjust in any case; bAdjust governs just the height of the combo box.
    const bool bRemoved = m_pList->RemoveItem(pItem, true);
    if (!bRemoved)
        return false;
    // The selected item moved one place up with the removal.
    if (iIndex >= 0 && iIndex < m_iSelection)
        --m_iSelection;
    if (bAdjust)
        AdjustHeight();
    return true;
}

void CGUIComboBox::RemoveAllItems()
{
    // Resets the selection directly, without notice to the selection observers. The remembered
    // text is cleared as well, so that choosing an item with the same text later counts as a
    // change.
    m_iSelection = -1;
    if (m_pList != nullptr)
        m_pList->RemoveAllItems();
    if (m_pHeader != nullptr)
        m_pHeader->SetText(Qo_String());
    m_SelectionText = Qo_String();
    AdjustHeight();
}

CGUIListItem* CGUIComboBox::GetItem(Qo_UInt32 uiIndex)
{
    return m_pList != nullptr ? m_pList->GetItem(uiIndex) : nullptr;
}

Qo_UInt32 CGUIComboBox::GetNumberOfItems() const
{
    return m_pList != nullptr ? m_pList->GetNumberOfItems() : 0;
}

int CGUIComboBox::GetItemIndex(const Qo_String& text) const
{
    return m_pList != nullptr ? m_pList->GetItemIndexByText(text) : -1;
}

// --- selection and texts ---------------------------------------------------------------

void CGUIComboBox::SetSelection(int iIndex)
{
    if (!HasParts())
    {
        LogComboBoxError(std::string("CGUIComboBox::SetSelection") + NOT_CONSTRUCTED);
        return;
    }
    // An index the list does not hold would report an item that is not
    // there.
    if (iIndex == m_iSelection || iIndex < 0 || static_cast<Qo_UInt32>(iIndex) >= m_pList->GetNumberOfItems())
        return;
    // Stored before anyone is told, so an observer that sets the same index again returns at once.
    m_iSelection = iIndex;
    m_pList->SelectItem(static_cast<Qo_UInt32>(iIndex));
    const Qo_String text = m_pList->GetSelectedItemString();
    // Observers hear of each change of index, even if the text stays the same. With the text "A"
    // at both 0 and 1, going from 0 to 1 reports 1 here, but the return below then leaves out the
    // command, the header and the data pool.
    m_SelectionSubject.NotifyObservers(CGUIValue(iIndex), this, 0, 0);
    if (text == m_SelectionText)
        return;
    // Runs before m_SelectionText and the header take the new text, while the index and the list's
    // selection are already the new ones.
    if (m_pCommand)
        Registry()->GetCommandHandler()->ExecuteFor(this, m_pCommand);
    m_SelectionText = text;
    m_pHeader->SetText(text);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(text, CGUIValue::STRING), this, 0, 0);
}

Qo_String CGUIComboBox::GetSelectedItemString()
{
    return m_pList != nullptr ? m_pList->GetSelectedItemString() : Qo_String();
}

Qo_String CGUIComboBox::GetHeaderString() const
{
    return m_pHeader != nullptr ? m_pHeader->GetText() : Qo_String();
}

void CGUIComboBox::SetHeaderText(const Qo_String& text)
{
    // Leaves m_iSelection alone; if the list is open, closing it matches this text to an item.
    if (m_pHeader != nullptr)
        m_pHeader->SetText(text);
}

bool CGUIComboBox::FocusSelectedItem()
{
    if (!HasParts())
    {
        LogComboBoxError(std::string("CGUIComboBox::FocusSelectedItem") + NOT_CONSTRUCTED);
        return false;
    }
    // Asks the list for its own selection, which can be ahead of m_iSelection: DoChar marks an
    // item there without committing it.
    const Qo_UInt32 uiIndex = m_pList->GetSelectedIndex();
    CGUIListItem* pItem = uiIndex != CGUIListBox::NO_SELECTION ? m_pList->GetItem(uiIndex) : nullptr;
    if (pItem == nullptr)
        return false;
    const bool bFocussed = pItem->RequestFocus();
    // Scrolls even if the item refused the focus; the result tells of the focus alone.
    m_pList->ScrollToFocussed();
    return bFocussed;
}

bool CGUIComboBox::IsOpen() const
{
    // A missing list is logged as an error, so callers that may lack the parts check for them
    // before they ask.
    if (m_pList == nullptr)
    {
        LogComboBoxError("CGUIComboBox::IsOpen: The list is not constructed.\n");
        return false;
    }
    return !m_pList->IsInvisible();
}

void CGUIComboBox::AddSelectionObserver(CGUIObserver* pObserver)
{
    m_SelectionSubject.AddObserver(pObserver);
}

// --- settings --------------------------------------------------------------------------

void CGUIComboBox::SetHeaderFocussable(bool bFocussable)
{
    if (m_pHeader != nullptr)
        m_pHeader->SetFocussable(bFocussable);
}

void CGUIComboBox::SetButtonImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                                   ImageResource_t grayedOut, ImageResource_t focussed)
{
    if (m_pHeader != nullptr)
        m_pHeader->SetButtonImages(normal, pressed, highlighted, grayedOut, focussed);
}

void CGUIComboBox::SetSelectedColor(Qo_UInt32 uiColor)
{
    if (m_pList != nullptr)
        m_pList->SetSelectedColor(uiColor);
}

// --- geometry --------------------------------------------------------------------------

void CGUIComboBox::SetWidth(const float& fWidth)
{
    if (fWidth == GetWidth())
        return;
    // Called before and after the change, so that both the old and the new area are repainted.
    InvalidateArea();
    CGUICompositeObject::SetWidth(fWidth);
    // Kept from going negative: a width of 1 with border 1 would give -1. A width of 100 gives 98
    // for the list and its items.
    const float fInner = std::max(0.0f, fWidth - 2 * m_fFrameBorderWidth);
    if (m_pHeader != nullptr)
        m_pHeader->SetWidth(fWidth);
    if (m_pList != nullptr)
    {
        const Qo_TListDoubleLinked<CGUIListItem*>& items = m_pList->GetItems();
        for (const Qo_TListNode<CGUIListItem*>* pNode = items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            pNode->m_Element->SetWidth(fInner);
        // The last item stays the list's current one, as after walking to it by index.
        if (items.GetCount() != 0)
            m_pList->GetItem(items.GetCount() - 1);
        m_pList->SetWidth(fInner);
    }
    InvalidateArea();
}

void CGUIComboBox::SetHeight(const float& fHeight)
{
    if (!HasParts())
        return;
    // The height given is that of the header, not of the whole box; AdjustHeight derives the total
    // from it.
    m_pHeader->SetHeight(fHeight);
    AdjustHeight();
}

void CGUIComboBox::AdjustHeight()
{
    if (!HasParts())
        return;
    // Closed, the box is as high as its header. Open, the list and two borders are added: header
    // 20, list 60 and border 1 make 82.
    const float fHeaderHeight = m_pHeader->GetHeight();
    if (IsOpen())
        CGUICompositeObject::SetHeight(m_pList->GetHeight() + fHeaderHeight + 2 * m_fFrameBorderWidth);
    else
        CGUICompositeObject::SetHeight(fHeaderHeight);
    InvalidateArea();
}

// Gives the visible part of the parent in the parent's own coordinates; the parent must not be
// null. A parent at y 100, 500 high and shown from 150 to 300, yields 50 to 200.
void CGUIComboBox::ShownParentBand(float& fTop, float& fBottom) const
{
    // A parent taller than what shows it (the container of a scroll view)
    // offers only its shown part: a list below the view's edge could not be
    // chosen from.
    CGUIRect shown = m_pParent->GetCurrentAbsRect();
    m_pParent->ClipRectToParents(shown);
    const float fParentY = m_pParent->GetCurrentAbsYPos();
    fTop = std::max(0.0f, shown.y1 - fParentY);
    fBottom = std::min(m_pParent->GetHeight(), shown.y2 - fParentY);
}

float CGUIComboBox::RoomBelow() const
{
    if (m_pParent == nullptr)
        return 0.0f;
    float fTop = 0.0f;
    float fBottom = 0.0f;
    ShownParentBand(fTop, fBottom);
    // Measured from the lower edge of the box: with a band ending at 200 and a box at y 60 that is
    // 20 high, 120 remain. The result is negative when that edge lies below the band.
    return fBottom - (GetYPos() + GetHeight());
}

float CGUIComboBox::RoomAbove() const
{
    if (m_pParent == nullptr)
        return GetYPos() + GetHeight();
    float fTop = 0.0f;
    float fBottom = 0.0f;
    ShownParentBand(fTop, fBottom);
    // Also measured from the lower edge, so the height of the box itself counts as room: with a
    // band from 50 and a box at y 60 that is 20 high, the result is 30.
    return GetYPos() + GetHeight() - fTop;
}

float CGUIComboBox::WantedHeight()
{
    // The first item's height stands for the others. Ten items of 20 with border 1 want 3 * 20 + 2
    // = 62, two items 42, and an empty list just the borders. The list must exist.
    const Qo_UInt32 uiShown = std::min(DROP_DOWN_ITEMS, m_pList->GetNumberOfItems());
    CGUIListItem* pFirst = m_pList->GetItem(0);
    const float fItemHeight = pFirst != nullptr ? pFirst->GetHeight() : 0.0f;
    return static_cast<float>(uiShown) * fItemHeight + 2 * m_fFrameBorderWidth;
}

void CGUIComboBox::MoveTo(CGUICompositeObject* pNewParent, float fX, float fY)
{
    // The position is relative to the parent, so it is set after the change of parent. Callers
    // work out fX and fY for the new parent beforehand.
    if (pNewParent != m_pParent)
        pNewParent->AddObject(this);
    SetXPos(fX);
    SetYPos(fY);
}

// --- opening and closing ---------------------------------------------------------------

void CGUIComboBox::Open()
{
    if (!HasParts())
    {
        LogComboBoxError(std::string("CGUIComboBox::Open") + NOT_CONSTRUCTED);
        return;
    }
    // An empty list does not open, so the code below can count on a first item.
    if (m_pList->GetNumberOfItems() == 0 || IsOpen())
        return;

    const float fBorder = m_fFrameBorderWidth;
    bool bHasLimit = false;
    float fHeightLimit = 0.0f;
    // An already saved parent means the box has been moved and not yet put back; saving again
    // would lose the original place.
    if (m_bOpenInTopDialog && m_SavedParent.Get() == nullptr && m_pParent != nullptr)
    {
        CGUIListItem* pFirst = m_pList->GetItem(0);
        // Up to three items, both borders and the header: 3 * 20 + 2 + 20 = 82. If this fits
        // below, the box stays with its parent for now.
        const float fNeeded =
            static_cast<float>(std::min(DROP_DOWN_ITEMS, m_pList->GetNumberOfItems())) * pFirst->GetHeight() +
            2 * fBorder + m_pHeader->GetHeight();
        bHasLimit = true;
        fHeightLimit = std::max(RoomBelow(), GetYPos());
        if (fNeeded > RoomBelow())
        {
            CGUICompositeObject* pTarget = ComboBoxEvents()->GetTopModalDialog();
            if (pTarget == nullptr)
                pTarget = CGUI::GetInstance();
            // Nothing has changed up to here, so the box simply stays closed.
            if (pTarget == nullptr)
            {
                LogComboBoxError("CGUIComboBox::Open: Opening dialog is NULL.\n");
                return;
            }
            // Kept in a local because MoveTo changes the parent, and the old one's position is
            // needed for the conversion.
            CGUICompositeObject* pOld = m_pParent;
            m_SavedParent = pOld;
            m_fSavedX = GetXPos();
            m_fSavedY = GetYPos();
            // Goes by way of absolute positions, so the box stays put on screen: x 10 in a parent
            // at 100 becomes 10 + 100 - 30 = 80 in a target at 30.
            MoveTo(pTarget, GetXPos() + pOld->GetCurrentAbsXPos() - pTarget->GetCurrentAbsXPos(),
                   GetYPos() + pOld->GetCurrentAbsYPos() - pTarget->GetCurrentAbsYPos());
            // The first limit was measured in the old parent and no longer holds.
            fHeightLimit = std::max(RoomBelow(), GetYPos() + GetHeight());
        }
    }

    CGUICompositeObject* pScrolled = m_pList->GetScrolledContainer();
    // Brings the container to the size of its items first, because its height serves as the
    // content height below.
    if (pScrolled != nullptr)
        CGUILayoutUtils::SizeToChildren(pScrolled);
    if (m_bOpenInTopDialog)
    {
        const float fContent = pScrolled != nullptr ? pScrolled->GetHeight() : 0.0f;
        // LayoutDropDown reads this height as the most the list can use. In the other mode it
        // works from the wanted height alone, so 0 will do there.
        m_pList->SetHeight(bHasLimit ? std::min(fContent, fHeightLimit) : fContent);
    }
    else
    {
        m_pList->SetHeight(0.0f);
    }
    // Must run while the box still has its closed height, from which the room above and below is
    // measured.
    LayoutDropDown();

    // Shown before AdjustHeight, which adds the list's height only while IsOpen is true.
    m_pList->SetInvisible(false);
    AdjustHeight();
    if (m_pParent != nullptr)
        m_pParent->BringToFront(this);
    // Typing in the header goes on while the list follows the text.
    if (!m_bHeaderEdited)
        RequestFocusRecursive();
    InvalidateArea();
}

// Chooses direction and height of the drop-down and places header and list inside the box. Expects
// the box closed in height and, in top-dialog mode, the list already set to its content height.
void CGUIComboBox::LayoutDropDown()
{
    if (!HasParts() || m_pParent == nullptr)
        return;
    const float fBorder = m_fFrameBorderWidth;
    const float fWanted = WantedHeight();
    float fBelow = RoomBelow();
    float fAbove = RoomAbove();
    float fHeight = 0.0f;
    bool bDownwards = true;
    if (!m_bOpenInTopDialog)
    {
        // Limited by the larger room: wanted 62 with 50 below and 30 above gives 50. The list
        // opens towards the larger side even if both would do, and upwards when they are equal.
        fHeight = std::min(fWanted, std::max(fAbove, fBelow));
        bDownwards = fBelow > fAbove;
    }
    else
    {
        // Up to the topmost ancestor, which has no parent to climb into.
        while (fBelow <= fWanted && fAbove <= fWanted && m_pParent->GetParent() != nullptr)
        {
            CGUICompositeObject* pOld = m_pParent;
            // Saves the first parent alone, be it from here or from Open, so that closing returns
            // the box to its original place and not to an ancestor passed on the way.
            if (m_SavedParent.Get() == nullptr)
            {
                m_SavedParent = pOld;
                m_fSavedX = GetXPos();
                m_fSavedY = GetYPos();
            }
            // One level up, the old parent's own position is added: y 10 in a parent at y 40
            // becomes 50.
            MoveTo(pOld->GetParent(), GetXPos() + pOld->GetXPos(), GetYPos() + pOld->GetYPos());
            fBelow = RoomBelow();
            fAbove = RoomAbove();
        }
        // The list may grow past three items where there is room, but not past its content. Wanted
        // 62, 150 below, 80 above and a list of 200 with border 1 give min(150, 202) = 150; a list
        // of 40 gives 42.
        const float fLimit = std::min(std::max(fWanted, std::max(fAbove, fBelow)), m_pList->GetHeight() + 2 * fBorder);
        const bool bFits = fBelow > fWanted || fAbove > fWanted;
        // Fitting neither way, the list opens towards the larger room.
        bDownwards = bFits ? fBelow > fWanted : fBelow >= fAbove;
        fHeight = std::min(bDownwards ? fBelow : fAbove, fLimit);
    }
    if (bDownwards)
    {
        m_pHeader->SetYPos(0.0f);
        m_pList->SetYPos(m_pHeader->GetHeight() + fBorder);
    }
    else
    {
        // Moves the top of the box up by the height of the drop-down and the header down by the
        // same amount, so the header stays where it was: y 100 with a height of 62 gives a box at
        // 38 and a header at 62 within it.
        SetYPos(GetYPos() - fHeight);
        m_pHeader->SetYPos(fHeight);
        m_pList->SetYPos(fBorder);
    }
    // fHeight includes both borders: 62 with border 1 leaves 60 for the list. With a header of 20
    // the box is 82 high, the same total AdjustHeight finds.
    m_pList->SetHeight(fHeight - 2 * fBorder);
    CGUICompositeObject::SetHeight(fHeight + m_pHeader->GetHeight());
}

// Closes an open list and commits the item that suits the header's text. On a closed box it does
// nothing, so the input handlers can call it freely.
void CGUIComboBox::UpdateHeaderString()
{
    if (!HasParts() || !IsOpen())
        return;
    InvalidateArea();
    // A header away from the top shows that the list was opened upwards. The box goes down by list
    // height and borders, 38 + 60 + 2 = 100, which undoes the shift made in LayoutDropDown.
    if (m_pHeader->GetYPos() > 0.0f)
    {
        m_pHeader->SetYPos(0.0f);
        if (m_pList->GetHeight() > 0.0f)
            SetYPos(GetYPos() + m_pList->GetHeight() + 2 * m_fFrameBorderWidth);
    }
    CGUICompositeObject::SetHeight(m_pHeader->GetHeight());
    // Hidden before the selection is set, so a command or observer that calls back finds the box
    // closed and cannot close it a second time.
    m_pList->SetInvisible(true);

    const Qo_String text = m_pHeader->GetText();
    int iIndex = m_pList->GetItemIndexByText(text);
    // An exact match comes first, then the first hit by prefix, then item 0. Closing can therefore
    // change the selection and run the command, also on Escape. With an empty list SetSelection
    // turns down the 0.
    if (iIndex < 0)
        iIndex = m_pList->FindItemByPrefix(text);
    SetSelection(iIndex < 0 ? 0 : iIndex);

    if (m_pHeader->GetButton() != nullptr)
        m_pHeader->GetButton()->RequestFocus();

    if (m_SavedParent.Get() != nullptr)
    {
        // Repaints the area under the borrowed parent before leaving it and the area at the old
        // place after. Clearing the saved parent lets the next opening save afresh.
        InvalidateArea();
        MoveTo(static_cast<CGUICompositeObject*>(m_SavedParent.Get()), m_fSavedX, m_fSavedY);
        m_SavedParent = nullptr;
        InvalidateArea();
    }
}

// --- input -----------------------------------------------------------------------------

bool CGUIComboBox::DoClick(const float&, const float&)
{
    if (!HasParts())
        return false;
    CGUIObject* pPressed = ComboBoxEvents()->GetPressedObject();
    if (pPressed == nullptr)
        return false;
    const CGUIInputField* pField = m_pHeader->GetInputField();
    // A header that takes no focus cannot be typed into; clicking it opens
    // the list as the button does.
    const bool bHeaderOpens = m_iInputActionType == INPUT_SEARCHED && ComboBoxIsInside(pPressed, m_pHeader) &&
                              (pField == nullptr || !pField->CanGetFocus());
    if ((m_pHeader->GetButton() != nullptr && pPressed == m_pHeader->GetButton()) || bHeaderOpens)
    {
        // The button works as a switch: the same click opens or closes.
        if (IsOpen())
            UpdateHeaderString();
        else
            Open();
        return true;
    }
    if (m_pList->ContainsItem(pPressed))
    {
        // Takes the index from the list's own selection, not from the pressed object. The closing
        // that follows finds the committed text in the header.
        SetSelection(static_cast<int>(m_pList->GetSelectedIndex()));
        UpdateHeaderString();
    }
    return false;
}

bool CGUIComboBox::DoChar(const int&, const int&, const int&)
{
    if (!HasParts() || m_iInputActionType != INPUT_SEARCHED)
        return false;
    const Qo_String text = m_pHeader->GetText();
    const int iFound = m_pList->FindItemByPrefix(text);
    if (iFound >= 0)
    {
        // Marks the item in the list only; m_iSelection and the command wait until the list is
        // closed.
        m_pList->SelectItem(static_cast<Qo_UInt32>(iFound));
        m_pList->ScrollToObject(m_pList->GetItem(static_cast<Qo_UInt32>(iFound)));
    }
    // Opens as long as the text is not exactly that of an item; with the list already open this
    // has no effect.
    if (m_pList->GetItemIndexByText(text) < 0)
        Open();
    return false;
}

bool CGUIComboBox::DoKeyDown(const int& iKey, const int&)
{
    if (!HasParts())
        return false;
    switch (iKey)
    {
    case GK_DOWN:
    case GK_UP:
        // Hands the focus to the selected item, but returns false as if the key had not been used.
        if (IsOpen())
            FocusSelectedItem();
        return false;
    case GK_ESCAPE:
        if (!IsOpen())
            return false;
        // Escape closes like the button does and restores no earlier selection. The key counts as
        // handled only if the list was open.
        UpdateHeaderString();
        return true;
    default:
        return false;
    }
}

bool CGUIComboBox::DoUserEvent(const CGUIEvent& event)
{
    const int iType = event.GetType();
    if (iType != CGUIEvent::LBUTTON_DOWN && iType != CGUIEvent::RBUTTON_DOWN)
        return false;
    const auto* pMouse = dynamic_cast<const CGUIMouseEvent*>(&event);
    // A press that hits no object of the box closes the list. The result stays false, so the press
    // is not claimed.
    if (pMouse != nullptr &&
        GetObjectAt(static_cast<float>(pMouse->GetX()), static_cast<float>(pMouse->GetY())) == nullptr)
        UpdateHeaderString();
    return false;
}

void CGUIComboBox::LoseFocus()
{
    // Focus that passes from the header to an item or the button stays within the box and must not
    // close the list.
    if (m_pList != nullptr && !ComboBoxIsInside(ComboBoxEvents()->GetFocussedObject(), this))
        UpdateHeaderString();
}

bool CGUIComboBox::RequestFocusRecursive()
{
    if (m_pHeader == nullptr || m_pHeader->GetButton() == nullptr)
        return false;
    // The selected item comes first; the button is the fallback when nothing is selected or the
    // item refuses.
    if (FocusSelectedItem())
        return true;
    return m_pHeader->GetButton()->RequestFocus();
}

void CGUIComboBox::OnNotification(const CGUIValue&, const CGUIObject* pSender, unsigned, unsigned)
{
    const CGUIInputField* pField = m_pHeader != nullptr ? m_pHeader->GetInputField() : nullptr;
    if (pField == nullptr || pSender != pField)
        return;
    // The field tells of every text change while it is edited and of the
    // commit after its edit lost the focus: whether its edit holds the focus
    // says which.
    const bool bWasEdited = m_bHeaderEdited;
    // Open reads this flag to leave the focus in a header being typed into. The text is inserted
    // on the step from edited to not edited, so one edit inserts at most once.
    m_bHeaderEdited = pField->GetEdit() != nullptr && pField->GetEdit()->IsFocussed();
    if (bWasEdited && !m_bHeaderEdited && m_iInputActionType == INPUT_INSERTED)
        InsertHeaderText();
}

void CGUIComboBox::InsertHeaderText()
{
    if (m_pList == nullptr)
        return;
    // The header must exist; OnNotification has checked it. Empty text and text that an item
    // already has add nothing, which keeps typed entries from doubling.
    const Qo_String text = m_pHeader->GetText();
    if (text.IsEmpty() || m_pList->GetItemIndexByText(text) >= 0)
        return;
    auto* pItem =
        new CGUIListItem(nullptr, 0.0f, 0.0f, m_pList->GetWidth(), m_pHeader->GetHeight(), text, false, 0, 0, 0, 0);
    const Qo_UInt32 uiCount = m_pList->GetNumberOfItems();
    if (uiCount > 0)
    {
        CGUIListItem* pLast = m_pList->GetItem(uiCount - 1);
        // Takes the height of the last item and a place right under it: an item at y 40 that is 20
        // high puts the new one at 60. In an empty list the header's height stays.
        pItem->SetHeight(pLast->GetHeight());
        pItem->SetYPos(pLast->GetYPos() + pLast->GetHeight());
    }
    if (!m_pList->AddItem(pItem, true))
    {
        delete pItem;
        return;
    }
    SetSelection(m_pList->GetItemIndexByText(text));
    if (IsOpen())
        AdjustHeight();
}

// --- values and the data pool ----------------------------------------------------------

bool CGUIComboBox::SetValue(const CGUIValue& value)
{
    // Changes the text shown but not m_iSelection, and neither selection observers nor the command
    // are involved.
    if (m_pHeader != nullptr)
        m_pHeader->SetText(value.ToString());
    InvalidateArea();
    CGUIObject::SetValue(value);
    return true;
}

void CGUIComboBox::OnDataPoolEntryChanged(CDataPoolEntry& entry)
{
    if (!HasParts())
        return;
    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    entry.GetMaxSize(uiColumns, uiRows);
    // Widened before multiplying, since 65536 * 65536 would wrap to 0 in 32 bits. An entry with
    // fewer than two values leaves the items as they are and reaches the header alone.
    if (static_cast<unsigned long long>(uiColumns) * uiRows >= 2)
    {
        m_iSelection = -1;
        m_pList->RemoveAllItems();
        m_pHeader->SetText(Qo_String());
        m_SelectionText = Qo_String();
        AdjustHeight();
        // Makes one item per row from column 0; further columns are not used.
        for (unsigned y = 0; y < uiRows; ++y)
            AddItem(entry.Get(0, y).ToString(), true);
    }
    // The first value goes to the header.
    CGUIObject::OnDataPoolEntryChanged(entry);
}

// --- state of the subtree --------------------------------------------------------------

void CGUIComboBox::SetOnSubtree(SubtreeSetter_t pSubtreeSetter, FlagSetter_t pFlagSetter, const bool& bValue)
{
    for (const Qo_TListNode<CGUIObject*>* pNode = GetChildList().GetFirstNode(); pNode != nullptr;
         pNode = pNode->m_pNext)
    {
        CGUIObject* pChild = pNode->m_Element;
        // The cast rests on IsComposite. Composites take the value twice, through the setter with
        // two arguments, while plain children take it once.
        if (pChild->IsComposite())
            (static_cast<CGUICompositeObject*>(pChild)->*pSubtreeSetter)(bValue, bValue);
        else
            (pChild->*pFlagSetter)(bValue);
    }
}

void CGUIComboBox::SetGrayedOut(const bool& bGrayedOut)
{
    SetOnSubtree(&CGUICompositeObject::SetGrayedOut, &CGUIObject::SetGrayedOut, bGrayedOut);
    CGUICompositeObject::SetGrayedOut(bGrayedOut);
}

void CGUIComboBox::SetDisabled(const bool& bDisabled)
{
    SetOnSubtree(&CGUICompositeObject::SetDisabled, &CGUIObject::SetDisabled, bDisabled);
    CGUICompositeObject::SetDisabled(bDisabled);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIComboBox::DoDraw()
{
    if (m_pList == nullptr || m_pList->IsInvisible())
        return true;
    // The filled area reaches one border beyond the list on each side: a list from x 1 to 99 with
    // border 1 gives 0 to 100. A closed box draws nothing of its own.
    const CGUIRect list = m_pList->GetCurrentAbsRect();
    const float fBorder = m_fFrameBorderWidth;
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    pGfx->SetForegroundColor(GetColor(FRAME_BACKGROUND_COLOR));
    pGfx->FilledRect(CGUIRect(list.x1 - fBorder, list.y1 - fBorder, list.x2 + fBorder, list.y2 + fBorder));
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIComboBox::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_COMBOBOX, COMBO_BOX_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIComboBox");
    pWriter->WriteInt(m_iInputActionType, "InputActionType");
    pWriter->WriteColor(GetColorOrProperty(FRAME_BACKGROUND_COLOR), "FrameBackgroundColor");
    pWriter->WriteFloat(m_fFrameBorderWidth, "FrameBorderWidth");
    // May be -1 when nothing is selected; ReadFromStream allows that value.
    pWriter->WriteInt(m_iSelection, "Selection");
    pWriter->WriteGUICommand(m_pCommand);
    pWriter->WriteCommentTag("/GUIComboBox");
    WriteClassFooter(bWriteClassID);
}

void CGUIComboBox::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(COMBO_BOX_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    int iType = m_iInputActionType;
    ColorOrProperty_t background = GetColorOrProperty(FRAME_BACKGROUND_COLOR);
    float fBorder = m_fFrameBorderWidth;
    // Streams before version 4 hold no selection, so their first item gets selected at the end.
    int iSelection = 0;
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    if (uiVersion <= 1)
    {
        // Versions 0 and 1 hold the box's own values ahead of the base part; later ones hold them
        // after it, between the comment tags.
        iType = pReader->ReadInt("InputActionType");
        background = ColorOrProperty_t{0, pReader->ReadHex("FrameBackgroundColor")};
        fBorder = pReader->ReadFloat("FrameBorderWidth");
        pCommand = pFactories->LoadCommandFromStream();
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIComboBox");
        iType = pReader->ReadInt("InputActionType");
        // Version 2 stores a plain colour, which becomes kind 0; from version 3 on the field may
        // also name a property.
        background = uiVersion == 2 ? ColorOrProperty_t{0, pReader->ReadHex("FrameBackgroundColor")}
                                    : pReader->ReadColor("FrameBackgroundColor");
        fBorder = pReader->ReadFloat("FrameBorderWidth");
        if (uiVersion >= 4)
            iSelection = pReader->ReadInt("Selection");
        pCommand = pFactories->LoadCommandFromStream();
        pReader->DeleteCommentTag("/GUIComboBox");
    }
    m_iInputActionType = iType;
    SetColorOrProperty(FRAME_BACKGROUND_COLOR, background);
    m_fFrameBorderWidth = fBorder;
    m_pCommand = pCommand;
    // The items are new: nothing of them is selected yet.
    m_iSelection = -1;
    m_SelectionText = Qo_String();
    m_bHeaderEdited = false;
    m_SavedParent = nullptr;

    // The children now come from the stream, so the pointers are fetched again. A child of another
    // type gives null, and methods that need both parts then do nothing.
    m_pHeader = dynamic_cast<CGUIComboBoxHeader*>(GetChild(0));
    ObserveHeader();
    m_pList = dynamic_cast<CGUIListBox*>(GetChild(1));
    if (m_pList != nullptr)
    {
        const float fInner = std::max(0.0f, GetWidth() - 2 * m_fFrameBorderWidth);
        m_pList->SetWidth(fInner);
        m_pList->SetXPos(m_fFrameBorderWidth);
        for (Qo_UInt32 i = 0; i < m_pList->GetNumberOfItems(); ++i)
            m_pList->GetItem(i)->SetWidth(fInner);
    }
    AdjustHeight();
    if (m_pDataPoolConnector != nullptr)
        CGUIDataPool::UpdateConnector(m_pDataPoolConnector);
    if (m_pList != nullptr)
        m_pList->ArrangeItems();
    // Closes a list that was stored open. It may select an item by the header's text, which a
    // valid stored index replaces below.
    UpdateHeaderString();
    // A stored index must name one of the items read.
    if (uiVersion >= 4 && iSelection != -1 &&
        (iSelection < 0 || static_cast<Qo_UInt32>(iSelection) >= GetNumberOfItems()))
    {
        LogComboBoxError("CGUIComboBox::ReadFromStream: The selection " + std::to_string(iSelection) +
                 " lies outside the list of " + std::to_string(GetNumberOfItems()) + " items.\n");
        return;
    }
    // A stored -1 is turned down by SetSelection and leaves the selection as it is; so is the 0
    // for older versions when the list is empty.
    SetSelection(iSelection);
}
