/*
 * Shows items in a scrolling flow and tracks which of them are selected. m_Items gives the items
 * their indices, while the scrolled container holds them as children. The items' own flags are the
 * source of the selection; two lists of indices and texts cache it and are rebuilt on demand once
 * marked stale. Clicks and non-pointer focus changes go through HandleSelectionInput, drags and
 * hovering go straight to the selection methods, and those notify the observers. Changes to items
 * or size end in ArrangeItems, which lays out the flow and adjusts the scroll bars.
 */
#include "CGUIListBox.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayoutUtils.h"
#include "CGUIListItem.h"
#include "CGUIProperties.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

#include <algorithm>

namespace
{
// Written into the class header and checked on reading. A change to the order or set of streamed
// fields needs a higher number and a branch of its own in ReadFromStream.
constexpr unsigned LIST_BOX_CLASS_VERSION = 5;

CGUIEventHandler* ListBoxEvents()
{
    return Registry()->GetEventHandler();
}

// The properties hold plain ints; the cast keeps the bit pattern, so -1 becomes 0xFFFFFFFF.
Qo_UInt32 ListBoxPropertyColor(int iPropertyID)
{
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(iPropertyID));
}

// The part itself counts as inside, hence the equality test next to the ancestry test. A null on
// either side gives false, so a scroll bar that does not exist matches nothing.
bool ListBoxIsInside(const CGUIObject* pObject, const CGUIObject* pPart)
{
    return pObject != nullptr && pPart != nullptr && (pObject == pPart || CGUIObject::IsDescendantOf(pObject, pPart));
}

// Source and target must be different lists, because clearing the target first would empty the
// source as well.
template <typename T>
void CopyList(const Qo_TListDoubleLinked<T>& source, Qo_TListDoubleLinked<T>& target)
{
    target.RemoveAll();
    for (const Qo_TListNode<T>* pNode = source.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        target.AddAtEnd(pNode->m_Element);
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIListBox::CGUIListBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, int iDemonstrationMode, bool bMultiSelection,
                         const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID), m_iDemonstrationMode(iDemonstrationMode),
      m_bMultiSelection(bMultiSelection)
{
    InitListBox();
}

// Mode and multi-selection are placeholders until ReadFromStream replaces them.
CGUIListBox::CGUIListBox() : CGUIScrollView(), m_iDemonstrationMode(HOR_EXT), m_bMultiSelection(false)
{
    InitListBox();
}

void CGUIListBox::InitListBox()
{
    m_bSelectionStale = true;
    m_uiCurrentItem = 0;
    m_bUseKeyboard = false;
    m_bHoverSelection = false;
    m_bUnifyItemSize = true;
    m_fPressX = 0.0f;
    m_fPressY = 0.0f;
    // The property values are read here, at construction, and stored as colours.
    SetColorEntry(BACKGROUND_COLOR, false, ListBoxPropertyColor(GUI_PROP_DEFAULT_FOREGROUND_COLOR), 0);
    SetColorEntry(DRAGGED_FRAME_COLOR, false, ListBoxPropertyColor(GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR), 0);
    m_DraggedFrame = CGUIRect();
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (GetClippingContainer() != nullptr && pScrolled != nullptr)
    {
        GetClippingContainer()->SetDisabled(false);
        pScrolled->SetDisabled(false);
    }
    static const Qo_String& ClassTagName = MakeClassTagName("GUIListBox");
    SetClassTagName(ClassTagName);
}

// The items are children of the scrolled container, which the view deletes.
CGUIListBox::~CGUIListBox() = default;

// --- items -----------------------------------------------------------------------------

CGUIListItem* CGUIListBox::ItemAt(Qo_UInt32 uiIndex) const
{
    Qo_UInt32 i = 0;
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (i++ == uiIndex)
            return pNode->m_Element;
    return nullptr;
}

// Compares addresses, so a child of an item, such as its label, is not found and gives -1, as does
// null.
int CGUIListBox::GetItemIndex(const CGUIObject* pObject) const
{
    int i = 0;
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pObject != nullptr && pNode->m_Element == pObject)
            return i;
        ++i;
    }
    return -1;
}

bool CGUIListBox::ContainsItem(const CGUIObject* pObject) const
{
    return GetItemIndex(pObject) >= 0;
}

Qo_String CGUIListBox::TextOf(CGUIListItem* pItem)
{
    return pItem != nullptr && pItem->GetLabel() != nullptr ? pItem->GetLabel()->GetText() : Qo_String();
}

// Exact comparison; of several items with the same text the first one wins. Items without a label
// are skipped but still counted, so the result stays a valid item index.
int CGUIListBox::GetItemIndexByText(const Qo_String& text) const
{
    int i = 0;
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIText* pLabel = pNode->m_Element->GetLabel();
        if (pLabel != nullptr && pLabel->GetText() == text)
            return i;
        ++i;
    }
    return -1;
}

// Prefers a label that starts with the text, else takes the one where the text occurs earliest.
// Searching "an" in "Loan", "Banana", "Mandarin" sees positions 2, 1, 1 and returns 1, since the
// strict comparison keeps the first of equals. If nothing matches, NOT_FOUND is not smaller than
// itself and the result stays -1.
int CGUIListBox::FindItemByPrefix(const Qo_String& text) const
{
    constexpr unsigned NOT_FOUND = 0xFFFFFFFFu;
    int iBest = -1;
    unsigned uiBestPosition = NOT_FOUND;
    int i = 0;
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIText* pLabel = pNode->m_Element->GetLabel();
        const unsigned uiPosition = pLabel != nullptr ? pLabel->GetText().Find(text, 0) : NOT_FOUND;
        if (uiPosition == 0)
            return i;
        if (uiPosition < uiBestPosition)
        {
            uiBestPosition = uiPosition;
            iBest = i;
        }
        ++i;
    }
    return iBest;
}

bool CGUIListBox::AddItem(CGUIListItem* pItem, bool bArrange)
{
    // The view's AddObject is called directly, because the override in this class would arrange
    // the items regardless of bArrange.
    if (pItem == nullptr || !CGUIScrollView::AddObject(pItem))
        return false;
    m_Items.AddAtEnd(pItem);
    // A new item takes over the selection colour of the first one, which keeps the box uniform.
    // For the very first item this sets its own colour again.
    pItem->SetSelectedColor(m_Items.GetFirst()->GetSelectedColor());
    if (bArrange)
        ArrangeItems();
    InvalidateArea();
    return true;
}

// The object joins the layout but not m_Items, so index lookups and the selection do not see it.
bool CGUIListBox::AddObject(CGUIObject* pObject)
{
    if (!CGUIScrollView::AddObject(pObject))
        return false;
    ArrangeItems();
    return true;
}

void CGUIListBox::MarkStale()
{
    m_bSelectionStale = true;
}

void CGUIListBox::ForgetCurrentItem()
{
    m_uiCurrentItem = 0;
}

// Deletes the item, so the caller's pointer is dead after a true result. An item that is not in
// m_Items is refused and left untouched.
bool CGUIListBox::RemoveItem(CGUIListItem* pItem, bool bArrange)
{
    if (pItem == nullptr || m_Items.GetCount() == 0 || !m_Items.Remove(pItem))
        return false;
    // The later items move down by one, which makes the cached indices wrong; the next query
    // rebuilds them from the flags. Observers are not told about a removal.
    MarkStale();
    ForgetCurrentItem();
    // Detached before the delete, so that the parent's child list holds no pointer to freed
    // memory.
    if (pItem->GetParent() != nullptr)
        pItem->GetParent()->RemoveObject(pItem);
    delete pItem;
    InvalidateArea();
    if (bArrange)
        ArrangeItems();
    return true;
}

bool CGUIListBox::RemoveItems(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, bool bArrange)
{
    const Qo_UInt32 uiCount = m_Items.GetCount();
    if (uiCount == 0 || uiFirst >= uiCount || uiLast < uiFirst)
        return false;
    // A range reaching past the end is cut off. With 5 items, removing 1 to 9 becomes 1 to 4: four
    // passes, each taking the item then at index 1, and item 0 remains.
    uiLast = std::min(uiLast, uiCount - 1);
    // The items after the range move down as the range goes.
    for (Qo_UInt32 i = uiFirst; i <= uiLast; ++i)
    {
        CGUIListItem* pItem = ItemAt(uiFirst);
        m_Items.Remove(pItem);
        if (pItem->GetParent() != nullptr)
            pItem->GetParent()->RemoveObject(pItem);
        delete pItem;
    }
    MarkStale();
    ForgetCurrentItem();
    InvalidateArea();
    if (bArrange)
        ArrangeItems();
    return true;
}

void CGUIListBox::RemoveAllItems()
{
    if (m_Items.GetCount() == 0)
        return;
    while (m_Items.GetCount() != 0)
    {
        CGUIListItem* pItem = m_Items.GetFirst();
        m_Items.Remove(pItem);
        delete pItem;
    }
    // With no items left, empty lists are the correct selection, whether or not they were stale
    // before.
    m_SelectedIndices.RemoveAll();
    m_SelectedTexts.RemoveAll();
    ForgetCurrentItem();
    InvalidateArea();
}

// Also sets the position from which GetNextItem goes on; a failed lookup leaves that position
// alone.
CGUIListItem* CGUIListBox::GetItem(Qo_UInt32 uiIndex)
{
    CGUIListItem* pItem = ItemAt(uiIndex);
    if (pItem != nullptr)
        m_uiCurrentItem = uiIndex;
    return pItem;
}

CGUIListItem* CGUIListBox::GetNextItem()
{
    // Steps before it reads, so the item at the current position is not returned. With 3 items and
    // position 2, the call moves to 3 and returns null; later calls stop at this test and the
    // position does not run further.
    if (m_uiCurrentItem >= m_Items.GetCount())
        return nullptr;
    ++m_uiCurrentItem;
    return ItemAt(m_uiCurrentItem);
}

void CGUIListBox::ArrangeItems()
{
    // Other modes have no flow: the items stay where they are and just the scroll bars follow.
    if (m_iDemonstrationMode != VER_EXT && m_iDemonstrationMode != HOR_EXT)
    {
        AdjustScrollBars();
        return;
    }
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    const bool bRows = m_iDemonstrationMode == VER_EXT;
    CGUIRect area(0.0f, 0.0f, GetWidth(), GetHeight());
    CGUILayoutUtils::ArrangeInFlow(pScrolled, area, m_bUnifyItemSize, bRows ? 0 : 1);
    AdjustScrollBars();
    // A bar that the first flow needed takes its room from the flow.
    CGUIScrollBar* pBar = bRows ? GetVerticalScrollBar() : GetHorizontalScrollBar();
    // Whether the bar shows is known only after the first flow and AdjustScrollBars. In a box 200
    // wide with a vertical bar of 16, the second flow gets 184, so that no item lies under the
    // bar.
    if (pBar != nullptr && !pBar->IsInvisible())
    {
        if (bRows)
            area.x2 -= pBar->GetWidth();
        else
            area.y2 -= pBar->GetHeight();
        CGUILayoutUtils::ArrangeInFlow(pScrolled, area, m_bUnifyItemSize, bRows ? 0 : 1);
        AdjustScrollBars();
    }
    InvalidateArea();
}

// --- selection -------------------------------------------------------------------------

bool CGUIListBox::IsIndexSelected(Qo_UInt32 uiIndex) const
{
    for (const Qo_TListNode<Qo_UInt32>* pNode = m_SelectedIndices.GetFirstNode(); pNode != nullptr;
         pNode = pNode->m_pNext)
        if (pNode->m_Element == uiIndex)
            return true;
    return false;
}

// An item without a label adds an empty text, so both lists grow by one entry per selected item.
void CGUIListBox::AppendSelection(Qo_UInt32 uiIndex, CGUIListItem* pItem)
{
    m_SelectedIndices.AddAtEnd(uiIndex);
    m_SelectedTexts.AddAtEnd(TextOf(pItem));
}

void CGUIListBox::RemoveSelection(Qo_UInt32 uiIndex, CGUIListItem* pItem)
{
    m_SelectedIndices.Remove(uiIndex);
    m_SelectedTexts.Remove(TextOf(pItem));
}

// With the keyboard option on, the item replaces the whole selection and stays selected when
// chosen again. With it off, a multi-selection box toggles the item, while a single-selection box
// clears everything first, so that the toggle ends in selected. Observers may be called twice,
// once for the clearing and once for the new state.
void CGUIListBox::SelectItem(Qo_UInt32 uiIndex)
{
    CGUIListItem* pItem = ItemAt(uiIndex);
    if (pItem == nullptr)
        return;
    m_uiCurrentItem = uiIndex;
    if (m_bUseKeyboard)
    {
        DeselectAllItems();
        pItem->SetSelected(true);
    }
    else
    {
        if (!m_bMultiSelection)
            DeselectAllItems();
        pItem->SetSelected(!pItem->IsSelected());
    }
    // The lists are not refreshed beforehand. If they were stale and nothing cleared them, the
    // flag is still set and the next query rebuilds them from the items.
    if (pItem->IsSelected())
        AppendSelection(uiIndex, pItem);
    else
        RemoveSelection(uiIndex, pItem);
    m_SelectionSubject.NotifyObservers(static_cast<const CGUIObject*>(this));
}

bool CGUIListBox::SelectItemByObject(const CGUIObject* pObject)
{
    const int iIndex = GetItemIndex(pObject);
    if (iIndex < 0)
        return false;
    SelectItem(static_cast<Qo_UInt32>(iIndex));
    return true;
}

// True means that an item was added to a multi-selection. In a single-selection box the call falls
// back to SelectItem and returns false although the selection may have changed.
bool CGUIListBox::AddToSelection(Qo_UInt32 uiIndex)
{
    if (!m_bMultiSelection)
    {
        SelectItem(uiIndex);
        return false;
    }
    // IsIndexSelected looks at the cached list, so that list has to be current before the test.
    RefreshSelectionLists();
    CGUIListItem* pItem = ItemAt(uiIndex);
    if (pItem == nullptr)
        return false;
    m_uiCurrentItem = uiIndex;
    if (IsIndexSelected(uiIndex))
        return false;
    AppendSelection(uiIndex, pItem);
    pItem->SetSelected(true);
    m_SelectionSubject.NotifyObservers(static_cast<const CGUIObject*>(this));
    return true;
}

// An index that is out of range or not selected notifies nobody, but a valid one still becomes the
// current item.
void CGUIListBox::DeselectIndex(Qo_UInt32 uiIndex)
{
    RefreshSelectionLists();
    CGUIListItem* pItem = ItemAt(uiIndex);
    if (pItem == nullptr)
        return;
    m_uiCurrentItem = uiIndex;
    if (!IsIndexSelected(uiIndex))
        return;
    m_SelectedIndices.Remove(uiIndex);
    pItem->SetSelected(false);
    if (pItem->GetLabel() != nullptr)
        m_SelectedTexts.Remove(TextOf(pItem));
    m_SelectionSubject.NotifyObservers(static_cast<const CGUIObject*>(this));
}

void CGUIListBox::DeselectAllItems()
{
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->SetSelected(false);
    m_SelectedTexts.RemoveAll();
    // Nothing is selected now, which is what the empty lists say.
    m_bSelectionStale = false;
    // Observers hear of the clearing only if indices were listed. The texts and the stale flag are
    // dealt with before this return, so the caches are consistent on both paths.
    if (m_SelectedIndices.GetCount() == 0)
        return;
    m_SelectedIndices.RemoveAll();
    m_SelectionSubject.NotifyObservers(static_cast<const CGUIObject*>(this));
}

// Rebuilding lists the selection in item order and loses the order of choosing. Choosing 4 and
// then 1 gives 4, 1; after a rebuild it is 1, 4. That changes which entry counts as first or last
// for the callers below.
void CGUIListBox::RefreshSelectionLists()
{
    if (!m_bSelectionStale)
        return;
    m_SelectedIndices.RemoveAll();
    m_SelectedTexts.RemoveAll();
    Qo_UInt32 i = 0;
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element->IsSelected())
            AppendSelection(i, pNode->m_Element);
        ++i;
    }
    m_bSelectionStale = false;
}

// The first entry of the list, not necessarily the lowest index. It also serves as the anchor of a
// Shift selection.
Qo_UInt32 CGUIListBox::GetSelectedIndex()
{
    RefreshSelectionLists();
    return m_SelectedIndices.GetCount() != 0 ? m_SelectedIndices.GetFirst() : NO_SELECTION;
}

void CGUIListBox::GetSelectedIndices(Qo_TListDoubleLinked<Qo_UInt32>& indices)
{
    RefreshSelectionLists();
    CopyList(m_SelectedIndices, indices);
}

void CGUIListBox::GetSelectedStrings(Qo_TListDoubleLinked<Qo_String>& strings)
{
    RefreshSelectionLists();
    CopyList(m_SelectedTexts, strings);
}

Qo_String CGUIListBox::GetSelectedItemString()
{
    RefreshSelectionLists();
    return m_SelectedTexts.GetCount() != 0 ? m_SelectedTexts.GetFirst() : Qo_String();
}

bool CGUIListBox::FocusLastSelectedItem()
{
    RefreshSelectionLists();
    if (m_SelectedIndices.GetCount() == 0)
        return false;
    // The last entry is the one chosen most recently, as long as the lists have not been rebuilt
    // since.
    const Qo_UInt32 uiIndex = m_SelectedIndices.GetLast();
    CGUIListItem* pItem = ItemAt(uiIndex);
    if (pItem == nullptr)
        return false;
    m_uiCurrentItem = uiIndex;
    return pItem->RequestFocus();
}

void CGUIListBox::AddSelectionObserver(CGUIObserver* pObserver)
{
    m_SelectionSubject.AddObserver(pObserver);
}

// Turns an input on an object into a selection change. An object outside the box clears the
// selection; one inside that is not an item, such as a scroll bar, gives index -1 and keeps it.
// Control and Shift have an effect only with the keyboard option on; otherwise SelectItem decides.
void CGUIListBox::HandleSelectionInput(CGUIObject* pObject, const CGUIEvent* pEvent)
{
    if (pObject == nullptr || !IsDescendantOf(pObject, this))
    {
        DeselectAllItems();
        return;
    }
    const int iModifiers = pEvent != nullptr ? pEvent->GetModifiers() : 0;
    const bool bControl = (iModifiers & CGUIEvent::MOD_CONTROL) != 0;
    const bool bShift = (iModifiers & CGUIEvent::MOD_SHIFT) != 0;
    const int iIndex = GetItemIndex(pObject);
    if (m_bUseKeyboard && bControl)
    {
        if (iIndex >= 0)
        {
            if (ItemAt(static_cast<Qo_UInt32>(iIndex))->IsSelected())
                DeselectIndex(static_cast<Qo_UInt32>(iIndex));
            else
                AddToSelection(static_cast<Qo_UInt32>(iIndex));
        }
    }
    else if (m_bUseKeyboard && bShift)
    {
        // Read before DeselectAllItems, which empties the list the anchor comes from. Without a
        // selection there is no anchor and Shift changes nothing.
        const Qo_UInt32 uiAnchor = GetSelectedIndex();
        if (uiAnchor != NO_SELECTION && iIndex >= 0)
        {
            const Qo_UInt32 uiTarget = static_cast<Qo_UInt32>(iIndex);
            DeselectAllItems();
            // The anchor stays the first entry.
            if (uiAnchor <= uiTarget)
                for (Qo_UInt32 i = uiAnchor; i <= uiTarget; ++i)
                    AddToSelection(i);
            else
                for (Qo_UInt32 i = uiAnchor + 1; i-- > uiTarget;)
                    AddToSelection(i);
        }
    }
    else if (iIndex >= 0)
    {
        SelectItem(static_cast<Qo_UInt32>(iIndex));
    }
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIListBox::DoClick(const float&, const float&)
{
    // Goes by the object that was pressed, not by the position of the click.
    HandleSelectionInput(ListBoxEvents()->GetPressedObject(), ListBoxEvents()->GetCurrentEvent());
    m_DraggedFrame = CGUIRect();
    return false;
}

void CGUIListBox::GetFocus()
{
    // Pointer input is left to DoClick. Handling it here too would call SelectItem twice, and in a
    // multi-selection without the keyboard option the second call would undo the first.
    if (!ListBoxEvents()->LastInputWasPointer())
        HandleSelectionInput(ListBoxEvents()->GetFocussedObject(), ListBoxEvents()->GetCurrentEvent());
    AdjustScrollBars();
}

bool CGUIListBox::DoButtonDown(const float& fX, const float& fY)
{
    // The fixed corner of the frame that DoDrag spans.
    m_fPressX = fX;
    m_fPressY = fY;
    return true;
}

bool CGUIListBox::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (!m_bMultiSelection || pClipping == nullptr)
        return false;
    CGUIObject* pDragged = ListBoxEvents()->GetDragObject();
    // Dragging a scroll bar must scroll, not open a selection frame.
    if (ListBoxIsInside(pDragged, GetHorizontalScrollBar()) || ListBoxIsInside(pDragged, GetVerticalScrollBar()))
        return false;
    // Minimum and maximum make the frame valid for every drag direction: pressed at (50, 80) and
    // dragged to (20, 30), it runs from (20, 30) to (50, 80). The intersection then keeps it
    // within the visible part.
    CGUIRect frame(std::min(fX, m_fPressX), std::min(fY, m_fPressY), std::max(fX, m_fPressX),
                   std::max(fY, m_fPressY));
    m_DraggedFrame = frame.Intersect(pClipping->GetCurrentAbsRect());
    CGUIObject* pHit = GetObjectAt(fX, fY);
    // While the pointer is still over the object where the drag began, no items are selected. The
    // scrolled container is exempt, as a drag from the empty background starts there.
    if (pHit != nullptr && pHit == pDragged && pHit != GetScrolledContainer())
        return false;

    if (m_bUseKeyboard && m_Items.GetCount() != 0)
    {
        const CGUIEvent* pEvent = ListBoxEvents()->GetCurrentEvent();
        const int iModifiers = pEvent != nullptr ? pEvent->GetModifiers() : 0;
        const bool bModified = (iModifiers & (CGUIEvent::MOD_SHIFT | CGUIEvent::MOD_CONTROL)) != 0;
        RefreshSelectionLists();
        // Without a modifier the selection is built anew at each drag step, so items that the
        // frame has left drop out again. With Shift or Control the frame adds to what was
        // selected.
        if (m_SelectedIndices.GetCount() != 0 && !bModified)
            DeselectAllItems();
        Qo_UInt32 i = 0;
        for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr;
             pNode = pNode->m_pNext, ++i)
        {
            const CGUIRect itemRect = pNode->m_Element->GetCurrentAbsRect();
            if (itemRect.Overlaps(m_DraggedFrame))
            {
                AddToSelection(i);
                continue;
            }
            // Stops the walk once an item begins beyond the frame. This relies on the flow's
            // order: later items do not start further left in HOR_EXT, nor higher up in rows.
            const bool bPast = m_iDemonstrationMode == HOR_EXT ? itemRect.x1 > m_DraggedFrame.x2
                                                               : itemRect.y1 > m_DraggedFrame.y2;
            if (bPast)
                break;
        }
    }
    pClipping->InvalidateArea();
    return true;
}

bool CGUIListBox::DoDragEnd(const float&, const float&)
{
    // An empty frame fails the validity test in DoPostDraw, so the repaint below wipes the old
    // one.
    m_DraggedFrame = CGUIRect();
    if (GetClippingContainer() != nullptr)
        GetClippingContainer()->InvalidateArea();
    return true;
}

bool CGUIListBox::DoMouseEnter(const float&, const float&)
{
    if (!m_bHoverSelection)
        return false;
    RefreshSelectionLists();
    // A selection of two or more items is kept, as SelectItem could replace it just because the
    // pointer passed over.
    if (m_SelectedIndices.GetCount() > 1)
        return false;
    const int iIndex = GetItemIndex(ListBoxEvents()->GetHighlightedObject());
    if (iIndex >= 0)
    {
        SelectItem(static_cast<Qo_UInt32>(iIndex));
        FocusLastSelectedItem();
    }
    FocusLastSelectedItem();
    return true;
}

// Moves the focus along the flow's line: up and down in HOR_EXT, left and right otherwise. Other
// keys return false. The selection is not changed here; GetFocus does that for focus changes
// without the pointer.
bool CGUIListBox::DoKeyDown(const int& iKey, const int&)
{
    if (!m_bUseKeyboard)
        return false;
    Qo_UInt32 uiDirection = 0;
    bool bForward = false;
    if (m_iDemonstrationMode == HOR_EXT && iKey == GK_DOWN)
    {
        uiDirection = FOCUS_DOWN;
        bForward = true;
    }
    else if (m_iDemonstrationMode == HOR_EXT && iKey == GK_UP)
    {
        uiDirection = FOCUS_UP;
    }
    else if (m_iDemonstrationMode != HOR_EXT && iKey == GK_LEFT)
    {
        uiDirection = FOCUS_LEFT;
    }
    else if (m_iDemonstrationMode != HOR_EXT && iKey == GK_RIGHT)
    {
        uiDirection = FOCUS_RIGHT;
        bForward = true;
    }
    else
    {
        return false;
    }
    // Remembered before the move, since an unchanged focus afterwards is how the end of the line
    // is recognised.
    CGUIObject* pFocussed = ListBoxEvents()->GetFocussedObject();
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication != nullptr)
        pApplication->MoveFocus(uiDirection);
    // At the end of the flow's line the focus goes on in the tab order.
    if (pFocussed != nullptr && ListBoxEvents()->GetFocussedObject() == pFocussed)
    {
        if (bForward)
            pFocussed->FocusNext(nullptr, false);
        else
            pFocussed->FocusPrevious(nullptr, false);
    }
    return true;
}

// --- geometry and focus ----------------------------------------------------------------

void CGUIListBox::SetWidth(const float& fWidth)
{
    // An equal width skips the layout, which may flow the items twice. Otherwise the view must
    // take the width first, because ArrangeItems reads it back through GetWidth.
    if (fWidth == GetWidth())
        return;
    CGUIScrollView::SetWidth(fWidth);
    ArrangeItems();
}

void CGUIListBox::SetHeight(const float& fHeight)
{
    if (fHeight == GetHeight())
        return;
    CGUIScrollView::SetHeight(fHeight);
    ArrangeItems();
}

bool CGUIListBox::RequestFocusRecursive()
{
    // A box with a selection gives the focus back to the last selected item; without one the view
    // chooses.
    RefreshSelectionLists();
    if (m_SelectedIndices.GetCount() != 0 && m_SelectedIndices.GetFirst() != NO_SELECTION)
        return FocusLastSelectedItem();
    return CGUIScrollView::RequestFocusRecursive();
}

// --- settings --------------------------------------------------------------------------

void CGUIListBox::SetBackgroundColor(Qo_UInt32 uiColor)
{
    SetColor(BACKGROUND_COLOR, uiColor);
}

void CGUIListBox::SetBackgroundColorProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(BACKGROUND_COLOR, iPropertyID);
}

// Reaches the present items only; later ones copy the colour from the first item in AddItem.
// Called on an empty box, it has no effect.
void CGUIListBox::SetSelectedColor(Qo_UInt32 uiColor)
{
    for (const Qo_TListNode<CGUIListItem*>* pNode = m_Items.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->SetSelectedColor(uiColor);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIListBox::DoDraw()
{
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    pGfx->SetForegroundColor(GetColor(BACKGROUND_COLOR));
    pGfx->FilledRect(GetCurrentAbsRect());
    return true;
}

bool CGUIListBox::DoPostDraw()
{
    // The frame belongs to multi-selection and is valid only between a drag step and the end of
    // the drag or a click.
    if (m_bMultiSelection && m_DraggedFrame.valid)
    {
        CGfxWrap* pGfx = Registry()->GetGfxWrap();
        pGfx->SetForegroundColor(GetColor(DRAGGED_FRAME_COLOR));
        pGfx->FilledRect(m_DraggedFrame);
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIListBox::WriteToStream(const bool& bWriteClassID)
{
    // The order of the writes must match the version 5 branch of ReadFromStream: the view's data
    // first, then the fields between the comment tags.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_LISTBOX, LIST_BOX_CLASS_VERSION);
    CGUIScrollView::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIListBox");
    pWriter->WriteColor(GetColorOrProperty(BACKGROUND_COLOR), "BackgroundColor");
    pWriter->WriteColor(GetColorOrProperty(DRAGGED_FRAME_COLOR), "DraggedFrameColor");
    pWriter->WriteBool(m_bUnifyItemSize, "UnifyItemSize");
    pWriter->WriteBool(m_bMultiSelection, "MultiSelection");
    pWriter->WriteBool(m_bUseKeyboard, "UseKeyboard");
    pWriter->WriteBool(m_bHoverSelection, "HoverSelection");
    pWriter->WriteInt(m_iDemonstrationMode, "DemonstrationMode");
    pWriter->WriteCommentTag("/GUIListBox");
    WriteClassFooter(bWriteClassID);
}

void CGUIListBox::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(LIST_BOX_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The items go with the children the view reads anew; the lists must not
    // point at them meanwhile, also when the read fails.
    m_Items.RemoveAll();
    m_SelectedIndices.RemoveAll();
    m_SelectedTexts.RemoveAll();
    m_bSelectionStale = true;
    m_uiCurrentItem = 0;
    m_DraggedFrame = CGUIRect();

    // The locals start with the current settings, so a field that an older version lacks keeps its
    // value; UseKeyboard, for instance, is read from version 5 on. The members are assigned after
    // the reads have finished.
    ColorOrProperty_t background = GetColorOrProperty(BACKGROUND_COLOR);
    ColorOrProperty_t frame = GetColorOrProperty(DRAGGED_FRAME_COLOR);
    bool bUnify = m_bUnifyItemSize;
    bool bMulti = m_bMultiSelection;
    bool bUseKeyboard = m_bUseKeyboard;
    bool bHover = m_bHoverSelection;
    int iMode = m_iDemonstrationMode;
    // Versions up to 2 store colours as bare hexadecimal values, which are wrapped with 0 as the
    // first member; later ones are read as a colour or property.
    const auto readColor = [&](const char* pTag, bool bHex) {
        return bHex ? ColorOrProperty_t{0, pReader->ReadHex(pTag)} : pReader->ReadColor(pTag);
    };
    // The oldest layout has the box's own fields in front of the view's data and no comment tags.
    // From version 2 on the view comes first, so the two calls cannot be merged.
    if (uiVersion <= 1)
    {
        background = readColor("BackgroundColor", true);
        frame = readColor("BackgroundColorOfDraggedFrame", true);
        bMulti = pReader->ReadBool("IsMultipleSelection");
        bHover = pReader->ReadBool("SelectedByHighlighting");
        iMode = pReader->ReadInt("DemonstrationMode");
        CGUIScrollView::ReadFromStream();
    }
    else
    {
        CGUIScrollView::ReadFromStream();
        pReader->DeleteCommentTag("GUIListBox");
        const bool bHex = uiVersion == 2;
        background = readColor("BackgroundColor", bHex);
        if (uiVersion <= 4)
        {
            frame = readColor("BackgroundColorOfDraggedFrame", bHex);
            bMulti = pReader->ReadBool("IsMultipleSelection");
            if (uiVersion == 4)
                bUnify = pReader->ReadBool("UnifyItemSize");
            bHover = pReader->ReadBool("SelectedByHighlighting");
        }
        else
        {
            frame = readColor("DraggedFrameColor", false);
            bUnify = pReader->ReadBool("UnifyItemSize");
            bMulti = pReader->ReadBool("MultiSelection");
            bUseKeyboard = pReader->ReadBool("UseKeyboard");
            bHover = pReader->ReadBool("HoverSelection");
        }
        iMode = pReader->ReadInt("DemonstrationMode");
        pReader->DeleteCommentTag("/GUIListBox");
    }
    SetColorOrProperty(BACKGROUND_COLOR, background);
    SetColorOrProperty(DRAGGED_FRAME_COLOR, frame);
    m_bUnifyItemSize = bUnify;
    m_bMultiSelection = bMulti;
    m_bUseKeyboard = bUseKeyboard;
    m_bHoverSelection = bHover;
    m_iDemonstrationMode = iMode;

    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (pScrolled == nullptr)
        return;
    // Item indices follow the order of the children. Children of other types are passed over, and
    // an item already listed is not added again. The stale flag set above lets the next query take
    // the selection from the items' flags.
    const Qo_TListDoubleLinked<CGUIObject*>& children = pScrolled->GetChildList();
    for (const Qo_TListNode<CGUIObject*>* pNode = children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        auto* pItem = dynamic_cast<CGUIListItem*>(pNode->m_Element);
        if (pItem != nullptr && !ContainsItem(pItem))
            m_Items.AddAtEnd(pItem);
    }
    ArrangeItems();
}
