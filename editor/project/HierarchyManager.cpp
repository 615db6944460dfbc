/*
 * Starts the manager without a root object and passes an object's lock on to the open workspace.
 */
#include "HierarchyManager.h"

#include "Workspace.h"

namespace qev
{

HierarchyManager::HierarchyManager(ObjectIDManager* pObjectIDManager)
    : m_pObjectIDManager(pObjectIDManager),
      m_pRootObject(nullptr)
{
}

HierarchyManager::~HierarchyManager() = default;

void HierarchyManager::RebuildHierarchy() {}

void HierarchyManager::TriggerRebuild() {}

void HierarchyManager::SetObjectLocked(const UUID_t& uuid, bool bLocked, bool /*bUpdateRow*/)
{
    // GetOpenWorkspace throws when there is no MyGUI application, so a lock can't be set without
    // one.
    Workspace::GetOpenWorkspace()->SetObjectLocked(uuid, bLocked);
}

} // namespace qev
