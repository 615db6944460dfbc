#ifndef CGUIVIEWITEMGENERATORTREEELEMENT_H
#define CGUIVIEWITEMGENERATORTREEELEMENT_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItemGeneratorText.h"

// The generator of a tree view's tree column: tree elements there, plain
// text cells wherever else it is asked. Its text style is the style of the
// elements' text part.
class CGUIViewItemGeneratorTreeElement : public CGUIViewItemGeneratorText
{
public:
    CGUIViewItemGeneratorTreeElement();
    ~CGUIViewItemGeneratorTreeElement() override;

    CGUIViewItem* CreateTreeViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMGENERATORTREEELEMENT_H
