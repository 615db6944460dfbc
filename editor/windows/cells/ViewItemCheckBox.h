#ifndef VIEWITEMCHECKBOX_H
#define VIEWITEMCHECKBOX_H

#include "CGUIViewItemCheckBox.h"

namespace qev
{
// A check-box cell in the editor's skin; a disabled one shows the value but
// does not let the user change it.
class ViewItemCheckBox : public CGUIViewItemCheckBox
{
public:
    ViewItemCheckBox(const CGUIViewIndex& index, CGUITableView* pTableView, bool bDisabled);
    ~ViewItemCheckBox() override;

    CGUIObject* CreateObject() override;

    bool IsDisabled() const { return m_bDisabled; }

private:
    bool m_bDisabled;
};
} // namespace qev

#endif
