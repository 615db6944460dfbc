/*
 * Runs a row of titles whose menus open as children of the bar. Because an open menu is placed
 * within its parent's area, the bar grows to its parent's size while a menu is open and shrinks
 * back in CloseMenus. The flag m_bExpanded and the height m_fClosedHeight carry what that return
 * needs. Clicks, hovering and the up and down keys all select an entry first and then call
 * OpenMenu, which ignores calls without a selection. A press outside the bar, or focus on another
 * title, leads to CloseMenus.
 */
#include "CGUIMenuBar.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUILayoutUtils.h"
#include "CGUIMenu.h"
#include "CGUIMenuItem.h"
#include "CGUIMouseEvent.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned MENU_BAR_CLASS_VERSION = 2;
} // namespace

CGUIMenuBar::CGUIMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenuBase(pParent, fX, fY, fWidth, fHeight, BASE_POINT_LEFT, objectID)
{
    InitMenuBar(fHeight);
}

CGUIMenuBar::CGUIMenuBar() : CGUIMenuBase()
{
    // The closed height is unknown until ReadFromStream takes it from the height read.
    InitMenuBar(0.0f);
}

void CGUIMenuBar::InitMenuBar(float fClosedHeight)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMenuBar");
    SetClassTagName(ClassTagName);
    m_fClosedHeight = fClosedHeight;
    m_bExpanded = false;
    // While expanded the bar spans its whole parent, so its empty area must not hold back clicks
    // meant for what lies there.
    SetClickThrough(true);
}

CGUIMenuBase* CGUIMenuBar::GetMenuBar()
{
    return this;
}

// --- items and menus -------------------------------------------------------------------

bool CGUIMenuBar::AddItem(CGUIMenuItem* pItem, CGUIMenu* pMenu)
{
    if (!CGUIMenuBase::AddItem(pItem, pMenu, nullptr))
        return false;
    // Makes PositionAtItem drop the menu below or above its title instead of beside it.
    if (pMenu != nullptr)
        pMenu->SetIsASubmenu(false);
    // Holds the bar at its closed height whatever adding the item did to its size.
    SetHeight(m_fClosedHeight);
    return true;
}

// Places the row inside the bar: the border space gives the horizontal start, and the first
// child's y is the one the others are aligned to. A bar without children only gets its border
// space.
void CGUIMenuBar::ArrangeRow(float fBorderSpace, float fY)
{
    SetBorderSpace(fBorderSpace);
    CGUIObject* pFirst = GetChild(0);
    if (pFirst == nullptr)
        return;
    pFirst->SetYPos(fY);
    CGUILayoutUtils::ObjectList children;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        children.AddAtEnd(pNode->m_Element);
    CGUILayoutUtils::AlignObjectsToObject(children, CGUILayoutUtils::ALIGN_TOP, pFirst);
    RepositionChildren();
}

void CGUIMenuBar::OpenMenu(CGUIMenu* pMenu, CGUIMenuItem* pItem)
{
    if (pMenu == nullptr || pItem == nullptr || GetSelectedIndex() == -1)
        return;
    // Runs once per expansion; changing from one open menu to another finds the bar already grown.
    if (!m_bExpanded)
    {
        // The items keep their places on the screen while the bar moves to
        // its parent's corner and takes its size.
        ArrangeRow(GetXPos(), GetYPos());
        // ArrangeRow had to read the old position before it is cleared. A bar at 10, 5 gives its
        // row a border space of 10 and a y of 5, then moves to 0, 0, and the titles stay in place.
        SetXPos(0.0f);
        SetYPos(0.0f);
        if (GetParent() != nullptr)
        {
            SetWidth(GetParent()->GetWidth());
            SetHeight(GetParent()->GetHeight());
        }
        m_bExpanded = true;
    }
    // Opened after the bar has grown, since the menu measures the room around its item by the
    // bar's width and height.
    pMenu->Open(pItem, this);
}

void CGUIMenuBar::CloseMenus()
{
    CGUIMenuBase::CloseMenus();
    // Makes repeated calls harmless to the layout: a bar that is not expanded keeps its position
    // and size.
    if (!m_bExpanded)
        return;
    m_bExpanded = false;
    if (CGUIObject* pFirst = GetChild(0))
    {
        // The expanded bar sits at its parent's corner, so the first title's place inside it is
        // the place the closed bar returns to. A title at 10, 5 puts the bar back at 10, 5.
        SetXPos(pFirst->GetXPos());
        SetYPos(pFirst->GetYPos());
        SetHeight(m_fClosedHeight);
        pFirst->SetXPos(0.0f);
    }
    ArrangeRow(0.0f, 0.0f);
    // Set again after the row was arranged; for a bar without children this is the only place that
    // restores the height.
    SetHeight(m_fClosedHeight);
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIMenuBar::DoClick(const float&, const float&)
{
    const CGUIMenuAndItem* pEntry = FindEntryOf(PressedObject());
    if (pEntry == nullptr)
        return false;
    // Copied so that item and menu stay at hand whatever closing or selecting does to the entry
    // list.
    const CGUIMenuAndItem entry = *pEntry;
    // The bar's own selection decides, not the item's look: a click on the
    // title of the open menu closes it, one on any other title opens that.
    if (pEntry == GetSelectedEntry())
    {
        CloseMenus();
    }
    else
    {
        SelectItem(entry.pItem);
        OpenMenu(entry.pSubMenu, entry.pItem);
    }
    // Asked for once the selection is settled: GetFocus then finds the focussed title to be the
    // selected one and leaves its menu open.
    entry.pItem->RequestFocus();
    return false;
}

bool CGUIMenuBar::DoMouseEnter(const float&, const float&)
{
    // Hovering only switches between titles once one has been selected; it does not open the first
    // menu.
    if (GetSelectedIndex() == -1)
        return false;
    const CGUIMenuAndItem* pEntry =
        FindEntry([](const CGUIMenuAndItem& entry) { return entry.pItem->IsHighlighted(); });
    if (pEntry == nullptr || pEntry == GetSelectedEntry())
        return false;
    const CGUIMenuAndItem entry = *pEntry;
    SelectItem(entry.pItem);
    if (entry.pSubMenu != nullptr)
        OpenMenu(entry.pSubMenu, entry.pItem);
    return false;
}

void CGUIMenuBar::GetFocus()
{
    const CGUIObject* pFocussed = FocussedObject();
    // An item inside an open menu has that menu as its parent, so focus there does not close
    // anything.
    if (pFocussed == nullptr || pFocussed->GetParent() != this)
        return;
    const CGUIMenuAndItem* pSelected = GetSelectedEntry();
    if (pSelected == nullptr || pSelected->pItem != pFocussed)
        CloseMenus();
}

bool CGUIMenuBar::DoUserEvent(const CGUIEvent& event)
{
    if (event.GetType() != CGUIEvent::LBUTTON_DOWN)
        return false;
    const CGUIMouseEvent* pMouse = dynamic_cast<const CGUIMouseEvent*>(&event);
    CGUI* pRoot = CGUI::GetInstance();
    if (pMouse == nullptr || pRoot == nullptr)
        return false;
    const CGUIObject* pTarget =
        pRoot->GetObjectAt(static_cast<float>(pMouse->GetX()), static_cast<float>(pMouse->GetY()));
    // Open menus hang from the bar and so count as its descendants; a press in one of them leaves
    // it open.
    if (pTarget != this && !IsDescendantOf(pTarget, this))
        CloseMenus();
    return false;
}

bool CGUIMenuBar::CheckFocusCandidate(const Qo_UInt32& uiDirection)
{
    if (uiDirection != FOCUS_UP && uiDirection != FOCUS_DOWN)
        return CGUICompositeObject::CheckFocusCandidate(uiDirection);
    const CGUIMenuAndItem* pSelected = GetSelectedEntry();
    // Down enters the selected title's menu at its first usable item, up at its last. The focus is
    // set directly here, so no candidate search follows.
    if (pSelected != nullptr && pSelected->pSubMenu != nullptr)
    {
        if (uiDirection == FOCUS_UP)
            pSelected->pSubMenu->FocusLastItem();
        else
            pSelected->pSubMenu->FocusFirstItem();
        return false;
    }
    // With no menu selected, up or down opens the one of the focussed title and leaves the focus
    // there. Pressing down twice thus opens the menu, then enters it.
    const CGUIMenuAndItem* pFocussed = FindEntryOf(FocussedObject());
    if (pFocussed != nullptr && pFocussed->pSubMenu != nullptr)
    {
        const CGUIMenuAndItem entry = *pFocussed;
        SelectItem(entry.pItem);
        OpenMenu(entry.pSubMenu, entry.pItem);
    }
    return false;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIMenuBar::DoDraw()
{
    // Draws the image alone; a colour fill would cover the whole parent while the bar is expanded.
    if (GetBackgroundImage() != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(GetBackgroundImage(), GetCurrentAbsXPos(),
                                                                       GetCurrentAbsYPos());
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIMenuBar::WriteToStream(const bool& bWriteClassID)
{
    // An open menu hangs from the bar; closed, it is written behind its item.
    // A dump of what runs (a remote client's read) leaves the user's menu
    // open and shows it where it hangs.
    if (!CGUIStreamWriter::GetInstance()->IsRunTimeExport())
        CloseMenus();
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_MENU_BAR, MENU_BAR_CLASS_VERSION);
    CGUIMenuBase::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIMenuBar::ReadFromStream()
{
    // The version number is not used further, since versions 0 to 2 are read the same way.
    ReadAndCheckClassVersion(MENU_BAR_CLASS_VERSION, 0);
    CGUIMenuBase::ReadFromStream();
    // A design is written with its menus closed, so the height read is the closed one.
    m_fClosedHeight = GetHeight();
    m_bExpanded = false;
}
