#ifndef CGUIMENUBASE_H
#define CGUIMENUBASE_H

#include "CGUIRepositionCompositeObject.h"
#include "CGUIMenuAndItem.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <functional>

class CGUIMenu;
class CGUIMenuItem;

// What the menu bar and the drop-down menus share: the ordered entries
// (item, the menu it opens, a separator), the selected entry, the menu or bar
// that opened this one, a background image and the arrangement of the
// children in one row or column, which the arranging composite does. A menu
// is a focus-cycle boundary, so moving the focus stays inside it.
class CGUIMenuBase : public CGUIRepositionCompositeObject
{
public:
    // The arrangement of the visible children; the bar stacks them from the
    // left, a menu from the top. Any other value arranges nothing.
    enum BasePoint_t
    {
        BASE_POINT_TOP = 0,
        BASE_POINT_BOTTOM = 1,
        BASE_POINT_LEFT = 2,
        BASE_POINT_RIGHT = 3,
        BASE_POINT_NONE = 4
    };

    // No gap between the children, no space before the first.
    CGUIMenuBase(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const int& iBasePoint, const ObjectHandle_t& objectID);
    // For streaming: arranges nothing until a stream sets the base point.
    CGUIMenuBase();
    // Frees the background image and the entries; the objects go as
    // children.
    ~CGUIMenuBase() override;

    // Reading rebuilds the entries from the children read.
    void ReadFromStream() override;
    // Always without class ID and footer: the bar and the menu wrap it.
    void WriteToStream(const bool& bWriteClassID) override;
    // GK_ESCAPE gives the focus back to the opening item and closes; true
    // for it, false for every other key.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // The selected item, else as a composite.
    bool RequestFocusRecursive() override;
    // The background stretched over the menu.
    bool DoDraw() override;

    // --- new virtual operations, in their fixed order ---------------------------

    // Closes the selected entry's menu and deselects its item.
    virtual void CloseMenus();
    // The bar the menu hangs from, found along the openers; null (logged)
    // when there is none.
    virtual CGUIMenuBase* GetMenuBar();

    // --- entries -------------------------------------------------------------------

    // Adopts the item, then the sub-menu (closed, right after the item) and
    // the separator, and arranges the children. False for a null item
    // (logged) and for one that cannot be adopted.
    bool AddItem(CGUIMenuItem* pItem, CGUIMenu* pSubMenu, CGUIObject* pSeparator);
    // Deletes the item with its sub-menu and separator; an item without
    // entry changes nothing.
    void RemoveItem(CGUIMenuItem* pItem);
    void RemoveAllItems();
    // Closes what is open, selects the item and asks the focus for it;
    // false when the item has no entry or does not get the focus.
    bool SelectItem(CGUIMenuItem* pItem);

    void SetBackgroundImage(ImageResource_t id);
    ImageResource_t GetBackgroundImage() const { return m_BackgroundImage.Get(); }

    const Qo_TListDoubleLinked<CGUIMenuAndItem>& GetEntries() const { return m_Entries; }
    // -1 while no entry is selected.
    Qo_Int32 GetSelectedIndex() const { return m_iSelectedIndex; }
    bool IsASubmenu() const { return m_bIsASubmenu; }
    void SetIsASubmenu(bool bIsASubmenu) { m_bIsASubmenu = bIsASubmenu; }
    // Null until the menu was opened the first time.
    CGUIMenuBase* GetOpener() const { return m_pOpener; }
protected:
    // The first entry that passes the test; null when none does.
    CGUIMenuAndItem* FindEntry(const std::function<bool(const CGUIMenuAndItem&)>& test);
    CGUIMenuAndItem* FindEntryOf(const CGUIObject* pItem);
    // Null while nothing is selected.
    CGUIMenuAndItem* GetSelectedEntry();
    // The event handler's objects that the menus' input follows.
    static CGUIObject* FocussedObject();
    static CGUIObject* PressedObject();

    CGUIMenuBase* m_pOpener;

private:
    void InitMenuBase();
    // The entries again from the children read (see the source).
    void RebuildEntries();

    Qo_TListDoubleLinked<CGUIMenuAndItem> m_Entries;
    Qo_Int32 m_iSelectedIndex;
    bool m_bIsASubmenu;
    CGUIRequestedImage m_BackgroundImage;
};

#endif // CGUIMENUBASE_H
