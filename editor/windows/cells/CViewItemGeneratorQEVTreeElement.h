#ifndef CVIEWITEMGENERATORQEVTREEELEMENT_H
#define CVIEWITEMGENERATORQEVTREEELEMENT_H

#include "CGUIViewItemGeneratorTreeElement.h"

namespace qev
{
// The generator of the tree column of the editor's own trees: its cells are
// tree elements with the editor's expand arrows; it keeps the text style
// the dialog sets for the elements' text part.
class CViewItemGeneratorQEVTreeElement : public CGUIViewItemGeneratorTreeElement
{
public:
    CViewItemGeneratorQEVTreeElement();
    ~CViewItemGeneratorQEVTreeElement() override;

    CGUIViewItem* CreateTreeViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
};
} // namespace qev

#endif
