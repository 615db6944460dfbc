#ifndef VIEWITEMBUTTON_H
#define VIEWITEMBUTTON_H

#include "CGUIViewItemButton.h"

namespace qev
{
// A button cell in the editor's skin: the model value is its label, a click
// runs the cell's command.
class ViewItemButton : public CGUIViewItemButton
{
public:
    ViewItemButton(const CGUIViewIndex& index, CGUITableView* pTableView, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    ~ViewItemButton() override;

    CGUIObject* CreateObject() override;
    // Shows the model value.
    void InitObject() override;
};
} // namespace qev

#endif
