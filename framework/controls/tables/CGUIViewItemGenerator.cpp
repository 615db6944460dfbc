/*
 * Default behaviour for derived generators: a tree column cell is made by the same CreateViewItem
 * as other cells, and objects are placed by turning a rectangle's corners into position and size.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemGenerator.h"

#include "CGUIObject.h"
#include "CGUIRect.h"

CGUIViewItemGenerator::CGUIViewItemGenerator() = default;

CGUIViewItemGenerator::~CGUIViewItemGenerator() = default;

CGUIViewItem* CGUIViewItemGenerator::CreateTreeViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return CreateViewItem(pTableView, index);
}

void CGUIViewItemGenerator::SetItemGeometry(CGUIObject* pObject, const CGUIRect& rect)
{
    if (pObject == nullptr)
        return;
    pObject->SetXPos(rect.x1);
    pObject->SetYPos(rect.y1);
    // The rectangle holds corners: x1 = 10 and x2 = 110 give a width of 100.
    pObject->SetWidth(rect.x2 - rect.x1);
    pObject->SetHeight(rect.y2 - rect.y1);
}

#endif // VELTRA_PLAYER_BUILD
