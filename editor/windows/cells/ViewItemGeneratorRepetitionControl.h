#ifndef VIEWITEMGENERATORREPETITIONCONTROL_H
#define VIEWITEMGENERATORREPETITIONCONTROL_H

#include "ViewItemGeneratorAttributeCell.h"

namespace qev
{
// Makes the remove and move buttons beside the first row of each entry of a
// repeated attribute group, from the marker that the attribute manager put
// into the cell: "-" a single entry, "v" the first, "^" the last and "o" one
// in between. Cells without a marker get none.
class ViewItemGeneratorRepetitionControl : public ViewItemGeneratorAttributeCell
{
public:
    explicit ViewItemGeneratorRepetitionControl(AttributeManager* pManager);
    ~ViewItemGeneratorRepetitionControl() override;

    // A marker row without a record throws AttributeNotFound.
    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
};
} // namespace qev

#endif
