/*
 * Opens, places and closes a drop-down menu and leads focus and pointer through it. Open records
 * the opener and moves the menu from it to the bar; Close hides the menu and puts it back behind
 * its item. The entry list and the selection come from the base class, and the selection matters
 * for staying open: LoseFocus closes a menu that has nothing selected. Code that opens a sub-menu
 * therefore selects its item first. Left and right steps end either in a neighbouring menu level
 * or at the bar, where the root moves the focus on to the next title.
 */
#include "CGUIMenu.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIMenuItem.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

namespace
{
// ReadFromStream places the sub-menu flag by this number: up to 2 it precedes the base block, from
// 3 on it follows.
constexpr unsigned MENU_CLASS_VERSION = 3;

// Does nothing while there is no root object.
void MoveFocusOfRoot(Qo_UInt32 uiDirection)
{
    if (CGUI* pRoot = CGUI::GetInstance())
        pRoot->MoveFocus(uiDirection);
}
} // namespace

CGUIMenu::CGUIMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenuBase(pParent, fX, fY, fWidth, fHeight, BASE_POINT_TOP, objectID)
{
    InitMenu();
}

CGUIMenu::CGUIMenu() : CGUIMenuBase()
{
    InitMenu();
}

void CGUIMenu::InitMenu()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMenu");
    SetClassTagName(ClassTagName);
}

// --- opening and closing ---------------------------------------------------------------

void CGUIMenu::Open(CGUIMenuItem* pItem, CGUIMenuBase* pOpener)
{
    // Leaves before m_pOpener is touched, so an open menu keeps the opener it will return to.
    if (!IsInvisible())
        return;
    SetInvisible(false);
    // After the move below the parent is the bar, so this is the record by which Close finds the
    // way back.
    m_pOpener = pOpener;
    if (CGUIMenuBase* pBar = GetMenuBar())
        SetParent(pBar);
    // Must follow the change of parent, because the place is worked out in the coordinates and
    // size of the current parent.
    PositionAtItem(pItem);
    if (GetParent() != nullptr)
        GetParent()->BringToFront(this);
    InvalidateArea();
}

void CGUIMenu::Close()
{
    // Also ends the recursion: the loop below calls Close on sub-menus whether they are open or
    // not.
    if (IsInvisible())
        return;
    for (auto* pNode = GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIMenu* pSubMenu = pNode->m_Element.pSubMenu;
        if (pSubMenu != nullptr && pSubMenu->IsASubmenu())
            pSubMenu->Close();
    }
    CloseMenus();
    SetInvisible(true);
    // A menu that was never given an opener is just hidden and stays with its parent.
    if (m_pOpener == nullptr)
        return;
    // Back right after the item that opens it, where a menu read back from
    // a stream looks for it.
    const CGUIObject* pItem = nullptr;
    for (auto* pNode = m_pOpener->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pSubMenu == this)
            pItem = pNode->m_Element.pItem;
    }
    // With the item at child index 2 the menu goes in at 3. If no entry of the opener names this
    // menu any more, or its item is not a child of the opener, it is simply attached to the
    // opener.
    if (pItem != nullptr && m_pOpener->GetChildIndex(pItem) != NO_CHILD_INDEX)
        m_pOpener->InsertObjectAt(m_pOpener->GetChildIndex(pItem) + 1, this);
    else
        SetParent(m_pOpener);
}

void CGUIMenu::PositionAtItem(CGUIMenuItem* pItem)
{
    CGUICompositeObject* pParent = GetParent();
    if (pParent == nullptr || pItem == nullptr)
        return;
    // Turned from screen to parent coordinates: an item at absolute x 120 in a parent at 100 gives
    // 20.
    const CGUIRect item = pItem->GetAbsRect();
    const float fX1 = item.x1 - pParent->GetAbsXPos();
    const float fY1 = item.y1 - pParent->GetAbsYPos();
    const float fX2 = item.x2 - pParent->GetAbsXPos();
    const float fY2 = item.y2 - pParent->GetAbsYPos();
    const float fW = GetWidth();
    const float fH = GetHeight();
    const float fPW = pParent->GetWidth();
    const float fPH = pParent->GetHeight();

    // Below the item, else above it, else below it all the same.
    const auto belowOrAbove = [&]() {
        // In a parent 100 high with the item from 60 to 80, a menu 30 high finds only 20 below but
        // 60 above, so it goes to y 30.
        if (fH <= fPH - fY2)
            return fY2;
        if (fH <= fY1)
            return fY1 - fH;
        return fY2;
    };
    float fX = 0.0f;
    float fY = 0.0f;
    if (IsASubmenu())
    {
        bool bBeside = true;
        // Right of the item is tried first, then left. In a parent 300 wide with the item from 200
        // to 260, a menu 80 wide has 40 on the right and 200 on the left, so it lands at x 120.
        if (fW <= fPW - fX2)
            fX = fX2;
        else if (fW <= fX1)
            fX = fX1 - fW;
        else
        {
            // Neither side has room, so the menu is pushed against the parent's right edge, or
            // starts at 0 when wider than the parent. It could then cover the item, hence the
            // switch to below or above.
            fX = fW > fPW ? 0.0f : fPW - fW;
            bBeside = false;
        }
        // Beside the item the tops line up if the menu fits downwards. Otherwise the bottoms line
        // up, and failing that the menu is held against the parent's lower edge, or at 0 when it
        // is taller than the parent.
        if (!bBeside)
            fY = belowOrAbove();
        else if (fH <= fPH - fY1)
            fY = fY1;
        else if (fH <= fY1)
            fY = fY2 - fH;
        else
            fY = fH > fPH ? 0.0f : fPH - fH;
    }
    else
    {
        fY = belowOrAbove();
        // Lines up with the item's left edge unless the menu would stick out. With a parent 300
        // wide, the item at 250 and a menu 80 wide, x becomes 220.
        fX = fW <= fPW - fX1 ? fX1 : fPW - fW;
    }
    SetXPos(fX);
    SetYPos(fY);
}

// --- focus -----------------------------------------------------------------------------

void CGUIMenu::FocusUsableItem(bool bFirst)
{
    // Searches inwards from the chosen end. Each entry needs an item, as it is used unchecked;
    // without a usable one the focus stays where it is.
    auto* pNode = bFirst ? GetEntries().GetFirstNode() : GetEntries().GetLastNode();
    for (; pNode != nullptr; pNode = bFirst ? pNode->m_pNext : pNode->m_pPrevious)
    {
        CGUIMenuItem* pItem = pNode->m_Element.pItem;
        if (!pItem->IsGrayedOut() && !pItem->IsInvisible())
        {
            pItem->RequestFocus();
            return;
        }
    }
}

void CGUIMenu::FocusFirstItem()
{
    FocusUsableItem(true);
}

void CGUIMenu::FocusLastItem()
{
    FocusUsableItem(false);
}

void CGUIMenu::GetFocus()
{
    CloseMenus();
}

void CGUIMenu::LoseFocus()
{
    // An open sub-menu is a child of the bar, not of this menu, so focus inside it counts as
    // having left. The selection made before opening it is what keeps this menu open.
    if (!ContainsObject(FocussedObject()) && GetSelectedIndex() == -1)
        Close();
}

bool CGUIMenu::StepLeft()
{
    const bool bSubmenu = IsASubmenu();
    if (bSubmenu)
        Close();
    // Close leaves m_pOpener set, so the opener can still be focussed after a sub-menu has closed.
    if (m_pOpener != nullptr)
        m_pOpener->RequestFocusRecursive();
    if (!bSubmenu)
    {
        if (CGUIMenuBase* pBar = GetMenuBar())
        {
            pBar->CloseMenus();
            // The focus was handed to the opener above, so for a menu of the bar the root's step
            // to the left starts from the bar and not from a hidden item.
            MoveFocusOfRoot(FOCUS_LEFT);
        }
    }
    return true;
}

bool CGUIMenu::StepRight()
{
    CGUIMenuAndItem* pEntry = FindEntry(
        [](const CGUIMenuAndItem& entry) { return entry.pItem->IsFocussed() && entry.pSubMenu != nullptr; });
    if (pEntry != nullptr)
    {
        // Selected before the focus moves on, or LoseFocus would find nothing selected and close
        // this menu behind its sub-menu.
        SelectItem(pEntry->pItem);
        pEntry->pSubMenu->Open(pEntry->pItem, this);
        pEntry->pSubMenu->RequestFocusRecursive();
        return true;
    }
    // The focussed item opens nothing, so the step leaves the menu tree: focus to the bar, menus
    // closed, then one title to the right.
    if (ContainsObject(FocussedObject()))
    {
        if (CGUIMenuBase* pBar = GetMenuBar())
        {
            pBar->RequestFocusRecursive();
            pBar->CloseMenus();
            MoveFocusOfRoot(FOCUS_RIGHT);
            return true;
        }
    }
    return CGUICompositeObject::CheckFocusCandidate(FOCUS_RIGHT);
}

// A closed menu, and up and down in an open one, use the ordinary search.
bool CGUIMenu::CheckFocusCandidate(const Qo_UInt32& uiDirection)
{
    if (!IsInvisible())
    {
        if (uiDirection == FOCUS_LEFT)
            return StepLeft();
        if (uiDirection == FOCUS_RIGHT)
            return StepRight();
    }
    return CGUICompositeObject::CheckFocusCandidate(uiDirection);
}

// --- pointer ---------------------------------------------------------------------------

bool CGUIMenu::DoClick(const float&, const float&)
{
    CGUIMenuAndItem* pEntry = FindEntryOf(PressedObject());
    if (pEntry == nullptr)
        return false;
    if (pEntry->pSubMenu == nullptr)
    {
        // The item ran its command already; the whole tree closes.
        if (CGUIMenuBase* pBar = GetMenuBar())
            pBar->CloseMenus();
    }
    else if (pEntry->pSubMenu->IsASubmenu())
    {
        SelectItem(pEntry->pItem);
        pEntry->pSubMenu->Open(pEntry->pItem, this);
    }
    return false;
}

bool CGUIMenu::DoMouseEnter(const float&, const float&)
{
    CGUIMenuAndItem* pEntry = FindEntry([](const CGUIMenuAndItem& entry) { return entry.pItem->IsHighlighted(); });
    if (pEntry == nullptr)
        return false;
    pEntry->pItem->RequestFocus();
    // The selection is in place before the sub-menu opens, as LoseFocus needs it.
    SelectItem(pEntry->pItem);
    if (pEntry->pSubMenu != nullptr)
        pEntry->pSubMenu->Open(pEntry->pItem, this);
    return false;
}

// --- streaming -------------------------------------------------------------------------

void CGUIMenu::WriteToStream(const bool& bWriteClassID)
{
    // A design holds the menu closed, behind its opener; a dump of what runs
    // (a remote client's read) shows it as the user sees it and leaves it so.
    if (!CGUIStreamWriter::GetInstance()->IsRunTimeExport())
        Close();
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_MENU, MENU_CLASS_VERSION);
    // The flag comes after the base block, which is the order of version 3.
    CGUIMenuBase::WriteToStream(false);
    CGUIStreamWriter::GetInstance()->WriteBool(IsASubmenu(), "IsASubmenu");
    WriteClassFooter(bWriteClassID);
}

void CGUIMenu::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(MENU_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    bool bIsASubmenu = IsASubmenu();
    // Versions up to 2 carry the flag before the menu block.
    if (uiVersion <= 2)
        bIsASubmenu = pReader->ReadBool("IsASubmenu");
    CGUIMenuBase::ReadFromStream();
    if (uiVersion >= 3)
        bIsASubmenu = pReader->ReadBool("IsASubmenu");
    SetIsASubmenu(bIsASubmenu);
}
