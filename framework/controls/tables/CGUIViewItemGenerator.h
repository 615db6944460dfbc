#ifndef CGUIVIEWITEMGENERATOR_H
#define CGUIVIEWITEMGENERATOR_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewIndex.h"

class CGUIObject;
class CGUIRect;
class CGUITableView;
class CGUIViewItem;

// Makes the view items of table cells, and the editor controls that open
// over cells whose items do not edit by themselves. The view owns its
// generators.
class CGUIViewItemGenerator
{
public:
    CGUIViewItemGenerator();
    virtual ~CGUIViewItemGenerator();
    CGUIViewItemGenerator(const CGUIViewItemGenerator&) = delete;
    CGUIViewItemGenerator& operator=(const CGUIViewItemGenerator&) = delete;

    virtual CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) = 0;
    // The item of a tree view's tree column; a plain item here.
    virtual CGUIViewItem* CreateTreeViewItem(CGUITableView* pTableView, const CGUIViewIndex& index);
    // A new editor over the item's cell, or null.
    virtual CGUIObject* CreateEditor(CGUIViewItem* pItem) = 0;
    // The object covers the rectangle.
    virtual void SetItemGeometry(CGUIObject* pObject, const CGUIRect& rect);
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMGENERATOR_H
