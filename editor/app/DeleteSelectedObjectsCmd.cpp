#include "DeleteSelectedObjectsCmd.h"

qev::DeleteSelectedObjectsCmd::DeleteSelectedObjectsCmd(HierarchyManager* pHierarchyManager)
    : CGUICommand(0, 0, true),
      m_pHierarchyManager(pHierarchyManager)
{
}

qev::DeleteSelectedObjectsCmd::~DeleteSelectedObjectsCmd() = default;

void qev::DeleteSelectedObjectsCmd::Do()
{
    // The hierarchy keeps no selection yet, so there is nothing to delete.
}
