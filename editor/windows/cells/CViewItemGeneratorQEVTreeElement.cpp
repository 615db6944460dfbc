/*
 * Overrides the cell factory of the tree column's generator, so new cells carry the editor's
 * arrows; each cell is given this generator and its view index.
 */
#include "CViewItemGeneratorQEVTreeElement.h"

#include "CGUIViewItemQEVTreeElement.h"

qev::CViewItemGeneratorQEVTreeElement::CViewItemGeneratorQEVTreeElement() = default;

qev::CViewItemGeneratorQEVTreeElement::~CViewItemGeneratorQEVTreeElement() = default;

CGUIViewItem* qev::CViewItemGeneratorQEVTreeElement::CreateTreeViewItem(CGUITableView* pTableView,
                                                                        const CGUIViewIndex& index)
{
    return new CGUIViewItemQEVTreeElement(this, index, pTableView);
}
