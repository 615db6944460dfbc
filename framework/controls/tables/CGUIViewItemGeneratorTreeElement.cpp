#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemGeneratorTreeElement.h"

#include "CGUIViewItemTreeElement.h"

CGUIViewItemGeneratorTreeElement::CGUIViewItemGeneratorTreeElement() = default;

CGUIViewItemGeneratorTreeElement::~CGUIViewItemGeneratorTreeElement() = default;

CGUIViewItem* CGUIViewItemGeneratorTreeElement::CreateTreeViewItem(CGUITableView* pTableView,
                                                                   const CGUIViewIndex& index)
{
    return new CGUIViewItemTreeElement(this, index, pTableView);
}

#endif // VELTRA_PLAYER_BUILD
