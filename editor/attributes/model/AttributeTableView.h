#ifndef ATTRIBUTETABLEVIEW_H
#define ATTRIBUTETABLEVIEW_H

#include "Qo_Types.h"

namespace qev
{

class AttributeManager;

// The attribute window's tree view as its manager sees it, beside what the
// framework's table view gives: whom it hands the user's edits to, the
// refresh of its sub-trees and whether a group row is collapsed.
class AttributeTableView
{
public:
    virtual ~AttributeTableView() = default;

    virtual void SetAttributeManager(AttributeManager* pManager) = 0;
    // False when nothing needed a refresh.
    virtual bool RefreshAllSubTrees() = 0;
    virtual bool IsGroupCollapsed(Qo_UInt32 uiRow) const = 0;
};

} // namespace qev

#endif
