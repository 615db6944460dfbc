#ifndef HIERARCHYMANAGERVIEWS_H
#define HIERARCHYMANAGERVIEWS_H

namespace qev
{

class HierarchyManager;

// The tree view of the interface that shows a hierarchy manager's model and
// hands the user's choices to it. A manager that goes takes itself away
// from the view, so that the view calls no manager that is gone.
class HierarchyTableView
{
public:
    virtual ~HierarchyTableView() = default;

    virtual HierarchyManager* GetHierarchyManager() const = 0;
    virtual void SetHierarchyManager(HierarchyManager* pManager) = 0;
    // The manager has shown or hidden the command, behaviour and layouter
    // columns.
    virtual void DetailColumnsChanged() {}
};

// The hierarchy window of the interface as its manager sees it: the filter
// field the manager enables and empties, and the manager the window must
// forget when it goes.
class HierarchyWindowView
{
public:
    virtual ~HierarchyWindowView() = default;

    virtual void EnableFilter(bool bEnable) = 0;
    virtual void ClearFilter() = 0;
    virtual void ForgetHierarchyManager() = 0;
};

} // namespace qev

#endif
