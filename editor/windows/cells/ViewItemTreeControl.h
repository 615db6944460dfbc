#ifndef VIEWITEMTREECONTROL_H
#define VIEWITEMTREECONTROL_H

#include "CGUIViewItemCheckBox.h"

namespace qev
{
// The expander of a group row in the attribute view: a small check box over
// the group's collapsed flag, set while the group is collapsed, drawn as an
// arrow to the right (collapsed) or down (expanded).
class ViewItemTreeControl : public CGUIViewItemCheckBox
{
public:
    ViewItemTreeControl(const CGUIViewIndex& index, CGUITableView* pTableView);
    ~ViewItemTreeControl() override;

    CGUIObject* CreateObject() override;
};
} // namespace qev

#endif
