#ifndef DELETESELECTEDOBJECTSCMD_H
#define DELETESELECTEDOBJECTSCMD_H

#include "CGUICommand.h"

namespace qev
{
class HierarchyManager;

// Deletes the selected objects of the edited dialog through the project's
// hierarchy (not owned; null while no project is open, and then the command
// does nothing) and records the change as one undo step. The shown dialog
// itself is never deleted, and an object inside another selected composite
// goes with that composite.
class DeleteSelectedObjectsCmd : public CGUICommand
{
public:
    explicit DeleteSelectedObjectsCmd(HierarchyManager* pHierarchyManager);
    ~DeleteSelectedObjectsCmd() override;

    void Do() override;

    HierarchyManager* GetHierarchyManager() const { return m_pHierarchyManager; }

private:
    HierarchyManager* m_pHierarchyManager;
};

} // namespace qev

#endif
