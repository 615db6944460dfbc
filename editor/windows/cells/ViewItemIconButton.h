#ifndef VIEWITEMICONBUTTON_H
#define VIEWITEMICONBUTTON_H

#include "CGUIViewItemButton.h"
#include "ImageResource_t.h"

namespace qev
{
// An icon button cell in the editor's skin: it shows its icon and no label
// (the model value only names the row it acts on); a click runs the cell's
// command.
class ViewItemIconButton : public CGUIViewItemButton
{
public:
    ViewItemIconButton(const CGUIViewIndex& index, CGUITableView* pTableView,
                       NSmartPtr::SharedPtr<CGUICommand> pCommand, ImageResource_t icon);
    ~ViewItemIconButton() override;

    // Makes the button when there is none yet.
    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    void InitObject() override;

    ImageResource_t GetIcon() const { return m_Icon; }

private:
    ImageResource_t m_Icon;
};
} // namespace qev

#endif
