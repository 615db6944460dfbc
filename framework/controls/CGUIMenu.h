#ifndef CGUIMENU_H
#define CGUIMENU_H

#include "CGUIMenuBase.h"

class CGUIMenuItem;

// A drop-down menu: its items in a column from the top. Closed it is an
// invisible child of the menu (or bar) that holds its opening item; open it
// is a visible child of the menu bar, placed beside its item (a sub-menu) or
// below or above it (a menu of the bar), so that it shows over everything
// the bar covers.
class CGUIMenu : public CGUIMenuBase
{
public:
    CGUIMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
             const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIMenu();

    void ReadFromStream() override;
    // Closes the menu first: it is written invisible, as its opener's child.
    void WriteToStream(const bool& bWriteClassID) override;
    // An item with a sub-menu opens it; any other closes the whole tree.
    bool DoClick(const float& fX, const float& fY) override;
    // The item under the pointer takes the focus and the selection.
    bool DoMouseEnter(const float& fX, const float& fY) override;
    void GetFocus() override;
    // Closes when the focus left the menu while nothing is selected.
    void LoseFocus() override;
    // Left and right cross into the opener, a sub-menu or the bar.
    bool CheckFocusCandidate(const Qo_UInt32& uiDirection) override;

    // --- new virtual operation ---------------------------------------------------

    // Places the open menu beside or below the item, inside its parent.
    virtual void PositionAtItem(CGUIMenuItem* pItem);

    // Shows a closed menu for the item as a child of the bar; an open menu
    // stays as it is.
    void Open(CGUIMenuItem* pItem, CGUIMenuBase* pOpener);
    // Closes the open sub-menus first, then the menu; it goes back to its
    // opener.
    void Close();
    // The first (last) item that is neither grayed out nor invisible asks
    // for the focus.
    void FocusFirstItem();
    void FocusLastItem();

private:
    void InitMenu();
    void FocusUsableItem(bool bFirst);
    // The left and right steps of the directional focus search.
    bool StepLeft();
    bool StepRight();
};

#endif // CGUIMENU_H
