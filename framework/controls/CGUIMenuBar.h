#ifndef CGUIMENUBAR_H
#define CGUIMENUBAR_H

#include "CGUIMenuBase.h"

class CGUIEvent;
class CGUIMenu;
class CGUIMenuItem;

// A horizontal bar of items, each opening a drop-down menu. Collapsed it
// keeps its own place and its closed height; while a menu is open it covers
// its whole parent, its items staying where they were on the screen, and the
// open menus hang from it. The bar itself lets clicks through; a press
// outside the bar and its menus closes them.
class CGUIMenuBar : public CGUIMenuBase
{
public:
    CGUIMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIMenuBar();

    // Reading takes the height read as the closed height.
    void ReadFromStream() override;
    // Closes the menus first, so the bar is written collapsed with every
    // menu behind its item.
    void WriteToStream(const bool& bWriteClassID) override;
    // A click on an item opens its menu, on the item with the open menu
    // closes it.
    bool DoClick(const float& fX, const float& fY) override;
    // While a menu is open, pointing at another item switches to its menu.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    // Another item of the bar got the focus: the menus close.
    void GetFocus() override;
    // A press outside the bar and its menus closes them; the press goes on
    // as usual.
    bool DoUserEvent(const CGUIEvent& event) override;
    // The background unscaled at the bar's corner.
    bool DoDraw() override;
    // Up and down lead into the open menu or open the focussed item's.
    bool CheckFocusCandidate(const Qo_UInt32& uiDirection) override;
    // Also collapses the bar when a menu was open.
    void CloseMenus() override;
    CGUIMenuBase* GetMenuBar() override;

    // The menu becomes a top-level menu; the bar keeps its closed height.
    bool AddItem(CGUIMenuItem* pItem, CGUIMenu* pMenu);
    // Expands the bar over its parent and opens the menu below the item;
    // nothing without menu, item or selection.
    void OpenMenu(CGUIMenu* pMenu, CGUIMenuItem* pItem);
    float GetClosedHeight() const { return m_fClosedHeight; }

private:
    void InitMenuBar(float fClosedHeight);
    // The items in their row from the border space, top-aligned with the
    // first child at y.
    void ArrangeRow(float fBorderSpace, float fY);

    float m_fClosedHeight;
    // Only an expanded bar collapses: an item without menu can be selected
    // while the bar keeps its place.
    bool m_bExpanded;
};

#endif // CGUIMENUBAR_H
