#ifndef VIEWITEMGENERATORTREECONTROL_H
#define VIEWITEMGENERATORTREECONTROL_H

#include "ViewItemGeneratorAttributeCell.h"

namespace qev
{
// Makes the expanders of the attribute view's group rows; every other row
// gets no cell in that column.
class ViewItemGeneratorTreeControl : public ViewItemGeneratorAttributeCell
{
public:
    explicit ViewItemGeneratorTreeControl(AttributeManager* pManager);
    ~ViewItemGeneratorTreeControl() override;

    // A row without a record throws AttributeNotFound.
    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
};
} // namespace qev

#endif
