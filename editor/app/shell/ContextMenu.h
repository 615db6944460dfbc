#ifndef CONTEXTMENU_H
#define CONTEXTMENU_H

#include "CGUICommand.h"
#include "CGUIMenuBar.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{
class QEVMenu;
class QEVMenuBarItem;

// One entry of a context menu: its icon, its label's text ID and the
// command that choosing it runs (may be empty: the entry only closes the
// menu).
struct ContextMenuEntry
{
    Qo_Int32 iIconID;
    Qo_Int32 iTextID;
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
};

// The editor's pop-up menu, one instance owned by the application object,
// filled anew before each opening and opened at the pointer. It is a menu
// bar with a single entry, the root entry, whose drop-down holds the
// entries; the bar itself neither draws nor reacts to clicks, so only the
// root entry and the drop-down show. Choosing an entry closes the menu first
// and then runs the entry's command.
class ContextMenu : public CGUIMenuBar
{
public:
    // What the drop-down holds after its spacer, in order: a plain entry,
    // or the head of a sub-menu with the sub-menu's entries. The entries'
    // commands are the closing commands that the menu items carry.
    struct Item_t
    {
        ContextMenuEntry entry;
        bool bSubMenu;
        std::vector<ContextMenuEntry> subEntries;
    };

    ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& objectID);
    ~ContextMenu() override;

    // A click on the root entry neither opens nor closes the drop-down.
    bool DoClick(const float& fX, const float& fY) override;
    // The bar has no background of its own.
    bool DoDraw() override;

    // Removes every entry; the drop-down keeps only its leading spacer.
    void Clear();
    // Appends an entry whose command closes the menu and then runs the
    // given command.
    void AddItem(const Qo_Int32& iIconID, const Qo_Int32& iTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // Appends an entry that opens a sub-menu of the given entries, in their
    // order; each of them closes the menu before its own command, one
    // without command only closes it.
    void AddSubMenu(const Qo_Int32& iIconID, const Qo_Int32& iTextID, const std::vector<ContextMenuEntry>& entries);
    // Shows the root entry at (x, y) in the parent's coordinates with the
    // drop-down below it, above its siblings; a menu that is open already
    // moves there.
    void Open(const float& fX, const float& fY);
    // Hides the menu and closes the drop-down and any sub-menu; a closed
    // menu stays closed.
    void Close();

    // Visible with the root entry open.
    bool IsOpen() const;
    const std::vector<Item_t>& GetItems() const { return m_Items; }
    QEVMenu* GetDropDown() const { return m_pDropDown; }
    QEVMenuBarItem* GetRootItem() const { return m_pRootItem; }

    // The head of a sub-menu shows this arrow at its right.
    static constexpr ImageResource_t IMAGE_SUB_MENU_ARROW = 26;

private:
    // Owned by the bar as its children.
    QEVMenu* m_pDropDown;
    QEVMenuBarItem* m_pRootItem;
    std::vector<Item_t> m_Items;
};

} // namespace qev

#endif
