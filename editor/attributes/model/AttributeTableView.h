#ifndef ATTRIBUTETABLEVIEW_H
#define ATTRIBUTETABLEVIEW_H

#include "Qo_Types.h"

namespace qev
{

class AttributeManager;

// The attribute window's tree view as its manager sees it, beside what the
// framework's table view gives: whom it hands the user's edits to, the
// refresh of its sub-trees, whether a group row is collapsed and the cells
// that take changes of the IDs they list.
class AttributeTableView
{
public:
    virtual ~AttributeTableView() = default;

    virtual void SetAttributeManager(AttributeManager* pManager) = 0;
    // False when nothing needed a refresh.
    virtual bool RefreshAllSubTrees() = 0;
    virtual bool IsGroupCollapsed(Qo_UInt32 uiRow) const = 0;
    // The IDs of the kind that the row's value cell lists changed: the cell
    // is made again, or takes the change when its list is opened next.
    virtual void TakeIDChange(Qo_UInt32 uiRow) = 0;
};

} // namespace qev

#endif
