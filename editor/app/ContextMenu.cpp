/*
 * Collects menu entries and switches the menu between shown and hidden. AddItem and AddSubMenu
 * wrap each selectable entry's command in a close command before storing it. Open and Close leave
 * the entries alone; they stay until Clear.
 */
#include "ContextMenu.h"

#include "CloseContextMenuCmd.h"

namespace
{
// The entry's own command runs after the menu has closed.
NSmartPtr::SharedPtr<CGUICommand> ClosingFirst(const NSmartPtr::SharedPtr<CGUICommand>& pCommand)
{
    NSmartPtr::SharedPtr<CGUICommand> pClose(new qev::CloseContextMenuCmd());
    // An entry without a command still gets the close command, so it does no more than close the
    // menu.
    if (pCommand)
        pClose->AddAdditionalCmd(pCommand, false);
    return pClose;
}
} // namespace

qev::ContextMenu::ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                              const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID),
      m_bOpen(false)
{
}

qev::ContextMenu::~ContextMenu() = default;

void qev::ContextMenu::Clear()
{
    m_Items.clear();
}

void qev::ContextMenu::AddItem(const Qo_Int32& iIconID, const Qo_Int32& iTextID,
                               NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    m_Items.push_back(Item_t{ContextMenuEntry{iIconID, iTextID, ClosingFirst(pCommand)}, false, {}});
}

void qev::ContextMenu::AddSubMenu(const Qo_Int32& iIconID, const Qo_Int32& iTextID,
                                  const std::vector<ContextMenuEntry>& entries)
{
    // The submenu's own item keeps an empty, unwrapped command, so it carries nothing that closes
    // the menu; only its entries do.
    Item_t item{ContextMenuEntry{iIconID, iTextID, NSmartPtr::SharedPtr<CGUICommand>()}, true, {}};
    item.subEntries.reserve(entries.size());
    for (const ContextMenuEntry& entry : entries)
        item.subEntries.push_back(ContextMenuEntry{entry.iIconID, entry.iTextID, ClosingFirst(entry.pCommand)});
    m_Items.push_back(item);
}

void qev::ContextMenu::Open(const float& fX, const float& fY)
{
    // Invalidated at the old position and again at the new one, so both areas are repainted.
    InvalidateArea();
    SetXPos(fX);
    SetYPos(fY);
    InvalidateArea();
    SetInvisible(false);
    // Raised above its siblings, which could otherwise cover it; a menu without a parent skips
    // this.
    if (CGUICompositeObject* pParent = GetParent())
        pParent->BringToFront(this);
    m_bOpen = true;
}

void qev::ContextMenu::Close()
{
    SetInvisible(true);
    m_bOpen = false;
}
