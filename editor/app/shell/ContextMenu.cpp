#include "ContextMenu.h"

#include "CGUIText.h"
#include "CloseContextMenuCmd.h"
#include "ControlHelpers.h"
#include "QEVMenu.h"
#include "QEVMenuBarItem.h"
#include "QEVMenuItem.h"

namespace
{
constexpr Qo_Int32 CONTEXT_MENU_ROOT_TEXT = 517;
constexpr float CONTEXT_MENU_ROOT_HEIGHT = 20.0f;
constexpr FontResource_t CONTEXT_MENU_ROOT_FONT = 3;
constexpr float CONTEXT_MENU_GAP = 10.0f;
constexpr float CONTEXT_MENU_DROP_DOWN_WIDTH = 200.0f;

// The entry's own command runs after the menu has closed.
NSmartPtr::SharedPtr<CGUICommand> ClosingFirst(const NSmartPtr::SharedPtr<CGUICommand>& pCommand)
{
    NSmartPtr::SharedPtr<CGUICommand> pClose(new qev::CloseContextMenuCmd());
    if (pCommand)
        pClose->AddAdditionalCmd(pCommand, false);
    return pClose;
}
} // namespace

qev::ContextMenu::ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                              const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenuBar(pParent, fX, fY, fWidth, fHeight, objectID),
      m_pDropDown(nullptr),
      m_pRootItem(nullptr)
{
    SetGapBetweenChildren(CONTEXT_MENU_GAP);
    // Skinned as a bar entry, but lower and in the menus' font.
    m_pRootItem = ControlHelpers::CreateMenuBarItem(CONTEXT_MENU_ROOT_TEXT, NSmartPtr::SharedPtr<CGUICommand>(), 0);
    m_pRootItem->SetHeight(CONTEXT_MENU_ROOT_HEIGHT);
    if (CGUIText* pLabel = m_pRootItem->GetLabel())
        pLabel->SetFont(CONTEXT_MENU_ROOT_FONT);
    m_pRootItem->FitWidthToLabel();
    m_pDropDown = ControlHelpers::CreateMenu(CONTEXT_MENU_DROP_DOWN_WIDTH, 0);
    CGUIMenuBar::AddItem(m_pRootItem, m_pDropDown);
    Clear();
    // Arranging the entry fitted the bar to it; it keeps the size it was
    // made with until it opens.
    SetWidth(fWidth);
    SetHeight(fHeight);
}

qev::ContextMenu::~ContextMenu() = default;

bool qev::ContextMenu::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    return false;
}

bool qev::ContextMenu::DoDraw()
{
    return true;
}

void qev::ContextMenu::Clear()
{
    m_Items.clear();
    m_pDropDown->RemoveAllItems();
    // The drop-down always begins with this spacer.
    m_pDropDown->AddItem(ControlHelpers::CreateMenuSpacer(0.0f), nullptr, nullptr);
}

void qev::ContextMenu::AddItem(const Qo_Int32& iIconID, const Qo_Int32& iTextID,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    const NSmartPtr::SharedPtr<CGUICommand> pClose = ClosingFirst(pCommand);
    m_pDropDown->AddItem(ControlHelpers::CreateContextMenuItem(iIconID, iTextID, pClose, 0, 0), nullptr, nullptr);
    m_Items.push_back(Item_t{ContextMenuEntry{iIconID, iTextID, pClose}, false, {}});
}

void qev::ContextMenu::AddSubMenu(const Qo_Int32& iIconID, const Qo_Int32& iTextID,
                                  const std::vector<ContextMenuEntry>& entries)
{
    QEVMenu* pSubMenu = ControlHelpers::CreateMenu(CONTEXT_MENU_DROP_DOWN_WIDTH, 0);
    Item_t item{ContextMenuEntry{iIconID, iTextID, NSmartPtr::SharedPtr<CGUICommand>()}, true, {}};
    item.subEntries.reserve(entries.size());
    for (const ContextMenuEntry& entry : entries)
    {
        const NSmartPtr::SharedPtr<CGUICommand> pClose = ClosingFirst(entry.pCommand);
        pSubMenu->AddItem(ControlHelpers::CreateContextMenuItem(entry.iIconID, entry.iTextID, pClose, 0, 0), nullptr,
                          nullptr);
        item.subEntries.push_back(ContextMenuEntry{entry.iIconID, entry.iTextID, pClose});
    }
    m_pDropDown->AddItem(ControlHelpers::CreateContextMenuItem(iIconID, iTextID, NSmartPtr::SharedPtr<CGUICommand>(),
                                                               0, IMAGE_SUB_MENU_ARROW),
                         pSubMenu, nullptr);
    m_Items.push_back(item);
}

void qev::ContextMenu::Open(const float& fX, const float& fY)
{
    // Closing first brings an open menu back to the place of its entries,
    // so that the drop-down opens from there again.
    CloseMenus();
    SelectItem(m_pRootItem);
    OpenMenu(m_pDropDown, m_pRootItem);
    InvalidateArea();
    SetXPos(fX);
    SetYPos(fY);
    InvalidateArea();
    SetInvisible(false);
    if (CGUICompositeObject* pParent = GetParent())
        pParent->BringToFront(this);
}

void qev::ContextMenu::Close()
{
    SetInvisible(true);
    // The drop-down closes also when its entry lost the selection on the
    // way, and the bar returns to the place and height of its entries.
    m_pDropDown->Close();
    CloseMenus();
}

bool qev::ContextMenu::IsOpen() const
{
    return !IsInvisible() && GetSelectedIndex() == 0;
}
