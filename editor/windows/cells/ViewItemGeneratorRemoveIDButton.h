#ifndef VIEWITEMGENERATORREMOVEIDBUTTON_H
#define VIEWITEMGENERATORREMOVEIDBUTTON_H

#include "CGUIViewItemGenerator.h"

namespace qev
{
// Makes the remove buttons of a table of unused resource IDs: each cell an
// icon button that removes the ID of its own row.
class ViewItemGeneratorRemoveIDButton : public CGUIViewItemGenerator
{
public:
    ViewItemGeneratorRemoveIDButton();
    ~ViewItemGeneratorRemoveIDButton() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The button acts by itself: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;
};
} // namespace qev

#endif
