#ifndef CONTEXTMENU_H
#define CONTEXTMENU_H

#include "CGUICommand.h"
#include "CGUICompositeObject.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{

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
// filled anew before each opening and opened at the pointer. Choosing an
// entry closes the menu first and then runs the entry's command. So far the
// menu keeps its entries as records; they are not drawn yet.
class ContextMenu : public CGUICompositeObject
{
public:
    // One line of the drop-down: a plain entry, or the head of a sub-menu
    // with the sub-menu's entries.
    struct Item_t
    {
        ContextMenuEntry entry;
        bool bSubMenu;
        std::vector<ContextMenuEntry> subEntries;
    };

    ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& objectID);
    ~ContextMenu() override;

    // Removes every entry.
    void Clear();
    // Appends an entry whose command closes the menu and then runs the
    // given command.
    void AddItem(const Qo_Int32& iIconID, const Qo_Int32& iTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // Appends an entry that opens a sub-menu of the given entries, in their
    // order; each of them closes the menu before its own command.
    void AddSubMenu(const Qo_Int32& iIconID, const Qo_Int32& iTextID, const std::vector<ContextMenuEntry>& entries);
    // Shows the menu at (x, y) in its parent's coordinates, above its
    // siblings; a menu that is open already moves there.
    void Open(const float& fX, const float& fY);
    // Hides the menu; a closed menu stays closed.
    void Close();

    bool IsOpen() const { return m_bOpen; }
    const std::vector<Item_t>& GetItems() const { return m_Items; }

    // The head of a sub-menu shows this arrow at its right.
    static constexpr ImageResource_t IMAGE_SUB_MENU_ARROW = 26;

private:
    std::vector<Item_t> m_Items;
    bool m_bOpen;
};

} // namespace qev

#endif
