#ifndef VIEWITEMGENERATORREPETITIONCONTROL_H
#define VIEWITEMGENERATORREPETITIONCONTROL_H

#include "CGUIViewItemGenerator.h"

namespace qev
{
class AttributeManager;

// Makes the remove and move buttons beside the first row of each entry of a
// repeated attribute group, from the marker that the attribute manager put
// into the cell: "-" a single entry, "v" the first, "^" the last and "o" one
// in between. Cells without a marker get none. The manager is not owned.
class ViewItemGeneratorRepetitionControl : public CGUIViewItemGenerator
{
public:
    explicit ViewItemGeneratorRepetitionControl(AttributeManager* pManager);
    ~ViewItemGeneratorRepetitionControl() override;

    // A marker row without a record throws AttributeNotFound.
    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // The buttons act themselves: none.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }

private:
    AttributeManager* m_pManager;
};
} // namespace qev

#endif
