#ifndef VIEWITEMGENERATORTREECONTROL_H
#define VIEWITEMGENERATORTREECONTROL_H

#include "CGUIViewItemGenerator.h"

namespace qev
{
class AttributeManager;

// Makes the expanders of the attribute view's group rows; every other row
// gets no cell in that column. The manager is not owned.
class ViewItemGeneratorTreeControl : public CGUIViewItemGenerator
{
public:
    explicit ViewItemGeneratorTreeControl(AttributeManager* pManager);
    ~ViewItemGeneratorTreeControl() override;

    // A row without a record throws AttributeNotFound.
    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The expander changes the value itself: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }

private:
    AttributeManager* m_pManager;
};
} // namespace qev

#endif
