#ifndef VIEWITEMGENERATORCHECKBOX_H
#define VIEWITEMGENERATORCHECKBOX_H

#include "CGUIViewItemGenerator.h"

namespace qev
{
// Makes skinned check-box cells, all disabled or all enabled.
class ViewItemGeneratorCheckBox : public CGUIViewItemGenerator
{
public:
    explicit ViewItemGeneratorCheckBox(bool bDisabled = false);
    ~ViewItemGeneratorCheckBox() override;

    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The check box is the cell's editor: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    bool IsDisabled() const { return m_bDisabled; }

private:
    bool m_bDisabled;
};
} // namespace qev

#endif
