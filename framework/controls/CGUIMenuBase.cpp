/*
 * Keeps a list of entries over the composite's children, each tying an item to its optional
 * sub-menu and separator, plus one index that says which entry is selected. AddItem and RemoveItem
 * change the children and the list together, while reading a stream replaces the children and
 * derives the list again from their order and the items' flags. SelectItem starts a selection and
 * CloseMenus ends it, so the index has to match the list at any time between them. The link to the
 * opener starts as null and is otherwise only read here: Escape and the search for the bar follow
 * it upwards.
 */
#include "CGUIMenuBase.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMenu.h"
#include "CGUIMenuItem.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_ClassName.h"

#include <typeinfo>

namespace
{
// Written in front of the block and checked when reading; from 2 on the background image follows
// the arrangement block instead of preceding it.
constexpr unsigned MENU_BASE_CLASS_VERSION = 2;

// The framework has no separator class; an application that streams
// separators supplies a class of this name.
bool IsSeparator(const CGUIObject* pObject)
{
    // typeid on the dereferenced pointer gives the dynamic class, so a class derived from the
    // separator does not match. The null test has to come first, because typeid of a dereferenced
    // null pointer throws.
    return pObject != nullptr && Qo_GetClassName(typeid(*pObject)) == Qo_String("CGUIMenuItemSeparator");
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIMenuBase::CGUIMenuBase(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const int& iBasePoint, const ObjectHandle_t& objectID)
    : CGUIRepositionCompositeObject(pParent, fX, fY, fWidth, fHeight, iBasePoint, 0.0f, objectID)
{
    InitMenuBase();
}

CGUIMenuBase::CGUIMenuBase() : CGUIRepositionCompositeObject()
{
    InitMenuBase();
}

// Shared by both constructors, so a menu built for streaming starts in the same state as one built
// in code: no opener, nothing selected, not a sub-menu.
void CGUIMenuBase::InitMenuBase()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMenuBase");
    SetClassTagName(ClassTagName);
    m_pOpener = nullptr;
    m_iSelectedIndex = -1;
    m_bIsASubmenu = false;
    SetFocusBoundary(true);
}

CGUIMenuBase::~CGUIMenuBase()
{
    // Only the list goes here. The entries hold plain pointers, and the items, menus and
    // separators behind them are children of the composite.
    m_Entries.RemoveAll();
}

// --- entries ---------------------------------------------------------------------------

CGUIMenuAndItem* CGUIMenuBase::FindEntry(const std::function<bool(const CGUIMenuAndItem&)>& test)
{
    // The pointer returned leads into the list node itself: changes made through it change the
    // entry, and it is invalid once that node is removed.
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (test(pNode->m_Element))
            return &pNode->m_Element;
    }
    return nullptr;
}

CGUIMenuAndItem* CGUIMenuBase::FindEntryOf(const CGUIObject* pItem)
{
    return FindEntry([pItem](const CGUIMenuAndItem& entry) { return entry.pItem == pItem; });
}

CGUIMenuAndItem* CGUIMenuBase::GetSelectedEntry()
{
    // The index is a position in the list and not a child index, since sub-menus and separators
    // are children as well. At -1 no position matches and the result is null.
    Qo_Int32 iIndex = 0;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++iIndex)
    {
        if (iIndex == m_iSelectedIndex)
            return &pNode->m_Element;
    }
    return nullptr;
}

CGUIObject* CGUIMenuBase::FocussedObject()
{
    return CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
}

CGUIObject* CGUIMenuBase::PressedObject()
{
    return CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetPressedObject();
}

bool CGUIMenuBase::AddItem(CGUIMenuItem* pItem, CGUIMenu* pSubMenu, CGUIObject* pSeparator)
{
    if (pItem == nullptr)
    {
        LogError("CGUIMenu::AddItem: Item pointer is NULL.\n");
        return false;
    }
    // An item that cannot be adopted leaves the list and the flags of the sub-menu untouched.
    if (!AddObject(pItem))
        return false;
    if (pSubMenu != nullptr)
    {
        // The flag on the item is what RebuildEntries later goes by to expect a menu as the next
        // child. The flag on the menu makes GetMenuBar climb past it, and the menu stays hidden
        // until it is opened.
        pItem->SetIsToOpenMenu(true);
        pSubMenu->SetIsASubmenu(true);
        pSubMenu->SetInvisible(true);
        // Right after its item, which is what reading the children back
        // relies on.
        InsertObjectAt(GetChildIndex(pItem) + 1, pSubMenu);
    }
    if (pSeparator != nullptr && AddObject(pSeparator))
        pItem->SetHasSeparator(true);
    m_Entries.AddAtEnd(CGUIMenuAndItem{pItem, pSubMenu, pSeparator});
    RepositionChildren();
    return true;
}

// The position is counted along with the search, because the selection is kept as a position and
// has to be compared with the one that leaves.
void CGUIMenuBase::RemoveItem(CGUIMenuItem* pItem)
{
    Qo_Int32 iIndex = 0;
    auto* pNode = m_Entries.GetFirstNode();
    while (pNode != nullptr && pNode->m_Element.pItem != pItem)
    {
        pNode = pNode->m_pNext;
        ++iIndex;
    }
    if (pNode == nullptr)
        return;
    // What is open closes before the sub-menu goes: closing it afterwards
    // would reach a deleted menu.
    if (iIndex == m_iSelectedIndex)
        CloseMenus();
    const CGUIMenuAndItem entry = pNode->m_Element;
    // Deleting null does nothing, so an entry without sub-menu or separator needs no test.
    delete entry.pSubMenu;
    delete entry.pSeparator;
    delete entry.pItem;
    m_Entries.RemoveNode(pNode);
    // The selection stays on its entry when one before it leaves.
    if (m_iSelectedIndex > iIndex)
        --m_iSelectedIndex;
    InvalidateArea();
    RepositionChildren();
}

void CGUIMenuBase::RemoveAllItems()
{
    // Each pass removes the first entry, as the search in RemoveItem starts there, so the count
    // falls until the list is empty.
    while (m_Entries.GetCount() > 0)
        RemoveItem(m_Entries.GetFirst().pItem);
}

bool CGUIMenuBase::SelectItem(CGUIMenuItem* pItem)
{
    // The old selection has to end while the index still points to it; overwriting the index first
    // would leave the old item selected and its menu open.
    CloseMenus();
    Qo_Int32 iIndex = 0;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++iIndex)
    {
        if (pNode->m_Element.pItem == pItem)
        {
            // The entry counts as selected from here on, even when a grayed-out item ignores
            // SetSelected or the focus is refused. False therefore does not mean that the
            // selection was undone.
            m_iSelectedIndex = iIndex;
            pItem->SetSelected(true);
            return pItem->RequestFocus();
        }
    }
    return false;
}

void CGUIMenuBase::CloseMenus()
{
    CGUIMenuAndItem* pEntry = GetSelectedEntry();
    if (pEntry == nullptr)
        return;
    // The sub-menu closes while its entry is still the selected one; the index is cleared last.
    if (pEntry->pSubMenu != nullptr)
        pEntry->pSubMenu->Close();
    // Deselect and not SetSelected(false), which a grayed-out item would ignore.
    pEntry->pItem->Deselect();
    m_iSelectedIndex = -1;
}

CGUIMenuBase* CGUIMenuBase::GetMenuBar()
{
    // Climbs to the first menu that is not a sub-menu; the opener of that one is the bar. From a
    // sub-menu B opened by top-level menu A, the loop steps from B to A and the result is A's
    // opener. A missing opener anywhere on the way ends in the logged null.
    CGUIMenuBase* pMenu = this;
    while (pMenu != nullptr && pMenu->m_bIsASubmenu)
        pMenu = pMenu->m_pOpener;
    if (pMenu != nullptr && pMenu->m_pOpener != nullptr)
        return pMenu->m_pOpener;
    LogError("CGUIMenuBase::GetMenuBar()   Unable to find MenuBar. Menus MUST have a MenuBar. \n");
    return nullptr;
}

void CGUIMenuBase::SetBackgroundImage(ImageResource_t id)
{
    m_BackgroundImage.Set(id);
}

// --- input -----------------------------------------------------------------------------

bool CGUIMenuBase::DoKeyDown(const int& iKey, const int&)
{
    if (iKey != GK_ESCAPE)
        return false;
    // Must come before the closing: the opener passes the focus to its selected item, and closing
    // the menus clears that selection.
    if (m_pOpener != nullptr)
        m_pOpener->RequestFocusRecursive();
    // A top-level menu has the bar close everything. A sub-menu, or a top-level menu without a
    // bar, calls its own CloseMenus and leaves the bar alone.
    CGUIMenuBase* pBar = m_bIsASubmenu ? nullptr : GetMenuBar();
    if (pBar != nullptr)
        pBar->CloseMenus();
    else
        CloseMenus();
    return true;
}

bool CGUIMenuBase::RequestFocusRecursive()
{
    if (CGUIMenuAndItem* pEntry = GetSelectedEntry())
        return pEntry->pItem->RequestFocus();
    return CGUICompositeObject::RequestFocusRecursive();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIMenuBase::DoDraw()
{
    if (m_BackgroundImage.Get() != 0)
    {
        const float fX = GetCurrentAbsXPos();
        const float fY = GetCurrentAbsYPos();
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(
            m_BackgroundImage.Get(), CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()), true, 255);
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIMenuBase::WriteToStream(const bool&)
{
    // The caller's flag is ignored, as the derived class writes the class ID. The order of header,
    // arrangement block and image is the one ReadFromStream expects for version 2.
    WriteClassHeader(false, "ControlClassID", 0, MENU_BASE_CLASS_VERSION);
    CGUIRepositionCompositeObject::WriteToStream(false);
    CGUIStreamWriter::GetInstance()->WriteImageID(m_BackgroundImage.Get(), "ImageIDBackgroundImage");
}

void CGUIMenuBase::ReadFromStream()
{
    // Read before anything else, because it decides on which side of the arrangement block the
    // image is found.
    const uint32_t uiVersion = ReadAndCheckClassVersion(MENU_BASE_CLASS_VERSION, 0);
    // An open sub-menu hangs from the bar; closed, it is one of the children
    // that reading replaces, and no entry points to a child that is gone.
    CloseMenus();
    m_Entries.RemoveAll();
    m_iSelectedIndex = -1;
    m_BackgroundImage.Release();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Held locally until all reads have succeeded. When one throws, the menu is left without a
    // background, since the old image has been released already.
    ImageResource_t background = 0;
    try
    {
        // Version 1 carries the image before the arrangement block.
        if (uiVersion <= 1)
            background = pReader->ReadImageID("ImageIDBackgroundImage");
        CGUIRepositionCompositeObject::ReadFromStream();
        if (uiVersion >= 2)
            background = pReader->ReadImageID("ImageIDBackgroundImage");
    }
    catch (...)
    {
        // The entries of whatever children there are now.
        RebuildEntries();
        throw;
    }
    m_BackgroundImage.Set(background);
    RebuildEntries();
}

// Walks the children in order and turns each item, with the child that belongs to it, into one
// entry. Children item A, its menu, item B, its separator, item C give three entries at positions
// 0, 1 and 2, although C is child 4.
void CGUIMenuBase::RebuildEntries()
{
    m_Entries.RemoveAll();
    m_iSelectedIndex = -1;
    const Qo_UInt32 uiCount = GetChildCount();
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        CGUIMenuItem* pItem = dynamic_cast<CGUIMenuItem*>(GetChild(i));
        if (pItem == nullptr)
        {
            LogError("CGUIMenuBase::ReadFromStream: Could not find any menu items. Streaming File for GUIMenuBase "
                     "corrupt.\n");
            // A child that is no item where one is due ends the walk; the entries found before it
            // stay.
            return;
        }
        if (pItem->IsToOpenMenu())
        {
            // The next child is the item's menu; it is passed over either way.
            CGUIMenu* pSubMenu = dynamic_cast<CGUIMenu*>(GetChild(++i));
            if (pSubMenu != nullptr)
                m_Entries.AddAtEnd(CGUIMenuAndItem{pItem, pSubMenu, nullptr});
            else
                LogError("CGUIMenuBase::ReadFromStream: Menu item should open a menu, but no corresponding menu "
                         "was found.\n");
        }
        else if (pItem->HasSeparator())
        {
            // Advancing the index here uses up the separator, so the loop goes on with the next
            // item. When the child is no separator, the item gets no entry either.
            CGUIObject* pSeparator = GetChild(++i);
            if (IsSeparator(pSeparator))
                m_Entries.AddAtEnd(CGUIMenuAndItem{pItem, nullptr, pSeparator});
            else
                LogError("CGUIMenuBase::ReadFromStream: Menu item should have a separator, but no corresponding "
                         "separator was found.\n");
        }
        else
        {
            m_Entries.AddAtEnd(CGUIMenuAndItem{pItem, nullptr, nullptr});
        }
    }
}
